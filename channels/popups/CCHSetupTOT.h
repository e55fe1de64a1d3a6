#pragma once
// The time-out popup of a channel grid cell (template 222): the channel's
// time-out, penalty and release timers. It works on the caller's scratch
// copy of the image. DoModal gives IDOK after OK (the timers stored) and
// IDCANCEL after Cancel.
#include "platform/win/dialogs/CDialog.h"
#include "resources/ResourceIds.h"

#include <vector>

struct RadioDataImage;

class CCHSetupTOT : public CDialog {
public:
    enum { IDD = IDD_CH_SETUP_TOT };
    static constexpr int kChannelLabel = IDC_CH_SETUP_TOT_CHANNEL;
    static constexpr int kTimeOutCombo = IDC_CH_SETUP_TOT_TIME_OUT_TIMER;
    static constexpr int kPenaltyCombo = IDC_CH_SETUP_TOT_PENALTY_TIMER;
    static constexpr int kReleaseCombo = IDC_CH_SETUP_TOT_RELEASE_TIMER;

    CCHSetupTOT(RadioDataImage* image, int channel, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    // Stores every timer that has a selection and ends with IDOK, only while
    // the OK button has the focus.
    void OnOK() override;

private:
    void LoadFromImage();
    // Penalty and release timers apply only while a time-out is set.
    void EnableByTimeOut();
    void OnComboSetFocus(UINT controlId);
    void OnComboSelChange();
    BOOL OnHelpInfo(HELPINFO* info);

    RadioDataImage* m_pImage;
    int m_nChannel;
    std::vector<int> m_clearIds;
};
