#pragma once
// The radio's identity strip at the top left of the main window (template
// 101): serial number, frequency band and range, product type, CPU/DSP
// firmware versions, maximum channels and destination of the working image,
// shown again after every change of the image. It only shows; the one thing
// it writes into the image is the home market's limit of the band's upper
// edge. A value read from a block the data do not hold shows blank. In a
// cell narrower than its template its values take three rows
// (MainInfoArrangement).
#include "groups/MainInfoArrangement.h"
#include "resources/ResourceIds.h"
#include "ui/panes/HPainBaseDlg.h"

#include <memory>

class HEditFirmwareVersion;
struct RadioDataImage;

constexpr UINT kMainInfoTemplate = IDD_MAIN_INFO;
// The controls of template 101: each value's label and its text.
constexpr int kSerialNumberLabel = IDC_MAIN_INFO_SERIAL_NO_LABEL;
constexpr int kSerialNumberText = IDC_MAIN_INFO_SERIAL_NO;
constexpr int kFreqBandLabel = IDC_MAIN_INFO_FREQ_BAND_LABEL;
constexpr int kFreqBandText = IDC_MAIN_INFO_FREQ_BAND;
constexpr int kProductTypeLabel = IDC_MAIN_INFO_PRODUCT_TYPE_LABEL;
constexpr int kProductTypeText = IDC_MAIN_INFO_PRODUCT_TYPE;
constexpr int kFirmwareLabel = IDC_MAIN_INFO_FW_VER_LABEL;
constexpr int kFirmwareText = IDC_MAIN_INFO_FW_VER;
// The firmware version as an edit over the text; no radio shows it.
constexpr int kFirmwareEdit = IDC_MAIN_INFO_FW_VER_EDIT;
constexpr int kMaxChannelLabel = IDC_MAIN_INFO_MAX_CH_LABEL;
constexpr int kMaxChannelText = IDC_MAIN_INFO_MAX_CH;
constexpr int kDestinationLabel = IDC_MAIN_INFO_DESTINATION_LABEL;
constexpr int kDestinationText = IDC_MAIN_INFO_DESTINATION;

class CMainInfoDlg : public HPainBaseDlg {
public:
    explicit CMainInfoDlg(RadioDataImage* image);
    ~CMainInfoDlg() override;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void RefreshFromImage() override;
    int GetNarrowestWidth() override;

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
    // Empties each value that reads a block the data do not hold.
    void BlankValuesNotHeld();
    void OnSize(UINT type, int cx, int cy);

    RadioDataImage* m_image;
    std::unique_ptr<HEditFirmwareVersion> m_firmwareEdit;
    MainInfoArrangement m_arrangement;
};
