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
    static constexpr int kChannelLabel = 1149;
    static constexpr int kTimeOutCombo = 2101;
    static constexpr int kPenaltyCombo = 2102;
    static constexpr int kReleaseCombo = 2103;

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
