#pragma once
// The radio's identity strip at the top left of the main window (template
// 101): serial number, frequency band and range, product type, CPU/DSP
// firmware versions, maximum channels and destination of the working image,
// shown again after every change of the image. It only shows; the one thing
// it writes into the image is the home market's limit of the band's upper
// edge.
#include "resources/ResourceIds.h"
#include "ui/panes/HPainBaseDlg.h"

#include <memory>

class HEditFirmwareVersion;
struct RadioDataImage;

constexpr UINT kMainInfoTemplate = IDD_MAIN_INFO;
// The controls of template 101: each value's label and its text.
constexpr int kSerialNumberLabel = 1000;
constexpr int kSerialNumberText = 1002;
constexpr int kFreqBandLabel = 1001;
constexpr int kFreqBandText = 1003;
constexpr int kProductTypeLabel = 1004;
constexpr int kProductTypeText = 1006;
constexpr int kFirmwareLabel = 1005;
constexpr int kFirmwareText = 1104;
// The firmware version as an edit over the text; no radio shows it.
constexpr int kFirmwareEdit = 2301;
constexpr int kMaxChannelLabel = 1008;
constexpr int kMaxChannelText = 1009;
constexpr int kDestinationLabel = 1270;
constexpr int kDestinationText = 1271;

class CMainInfoDlg : public HPainBaseDlg {
public:
    explicit CMainInfoDlg(RadioDataImage* image);
    ~CMainInfoDlg() override;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void RefreshFromImage() override;

    // Every value from the working image, then the restriction.
    void RefreshTexts();
    // The labels and the option tables in the display language, each
    // translated from the template's texts (kept for the whole run), never
    // from an earlier translation.
    void LocalizeTexts();
    // The firmware edit stays hidden; the destination shows only when it
    // has a text.
    void ApplyMainInfoRestriction();

    HEditFirmwareVersion& FirmwareEdit() { return *m_firmwareEdit; }

private:
    void ShowSerialNumber();
    void ShowFreqBand();
    void ShowProductType();
    void ShowDestination();

    RadioDataImage* m_image;
    std::unique_ptr<HEditFirmwareVersion> m_firmwareEdit;
};
