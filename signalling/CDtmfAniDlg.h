#pragma once
// Signaling > DTMF > DTMF ANI (dialog 401), also "ANI Setting" of the
// channel grid's ANI popup: when the radio sends its DTMF ANI code (PTT
// pressed, released or both), the delay and speed, the code itself (up to
// 16 digits) and whether the radio keeps a DTMF ID record (only on radios
// whose display is of type 2, 5 or 6).
#include "resources/ResourceIds.h"
#include "settings/SettingsDialog.h"
#include "ui/edits/HEditDtmf.h"

class CDtmfAniDlg : public SettingsDialog {
public:
    static constexpr UINT IDD = IDD_DTMF_ANI;
    static constexpr int kAniType = IDC_DTMF_ANI_TYPE;
    static constexpr int kTransmit = IDC_DTMF_ANI_TRANSMIT;
    static constexpr int kDelayTime = IDC_DTMF_ANI_DELAY_TIME;
    static constexpr int kSpeed = IDC_DTMF_ANI_SPEED;
    static constexpr int kCode = IDC_DTMF_ANI_CODE;
    static constexpr int kIdRecord = IDC_DTMF_ANI_ID_RECORD;
    static constexpr int kCodeDigits = 16;

    explicit CDtmfAniDlg(RadioDataImage* image, CWnd* parent = nullptr);
    // The dialog on the image, modal; its result (the channel screens'
    // runner of "ANI Setting", entry unused).
    static INT_PTR RunModal(RadioDataImage* image, int entry, CWnd* parent);

    void StoreToImage() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    std::unique_ptr<CRestraction> MakeRestraction() override;
    void LoadFromImage() override;

private:
    HEditDtmf m_code;
};
