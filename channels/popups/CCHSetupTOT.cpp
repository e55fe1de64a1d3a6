/*
 * Edits a channel's time-out, penalty and release timers in three combos. The time-out governs the
 * other two, which are enabled only while it is not 0. The image is written in OnOK alone, so
 * closing the popup any other way changes nothing.
 */
#include "channels/popups/CCHSetupTOT.h"

#include "channels/options/ChannelPopupOptionTables.h"
#include "channels/popups/PopupControls.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "ui/controls/ControlClearing.h"
#include "ui/controls/DialogHelpers.h"

#include <cstdint>

namespace {

constexpr int kTimeOutDisabled = 0;
constexpr int kHighestTimeOut = 255;

} // namespace

CCHSetupTOT::CCHSetupTOT(RadioDataImage* image, int channel, CWnd* parent)
    : CDialog(IDD, parent), m_pImage(image), m_nChannel(channel) {
    // The focus range runs from the time-out combo to the release combo, so the penalty combo's id
    // must lie between them to get its help.
    ON_CONTROL_RANGE(CBN_SETFOCUS, kTimeOutCombo, kReleaseCombo, &CCHSetupTOT::OnComboSetFocus);
    ON_CBN_SELCHANGE(kTimeOutCombo, &CCHSetupTOT::OnComboSelChange);
    ON_WM_HELPINFO(&CCHSetupTOT::OnHelpInfo);
}

BOOL CCHSetupTOT::OnInitDialog() {
    CDialog::OnInitDialog();
    InitDialogControls(this, 0, IDD);
    SetDlgItemTextFormat(this, kChannelLabel, "%d", m_nChannel + 1);
    LoadFromImage();
    // Comes after the load, which is given m_clearIds for each combo.
    ClearDialogControls(this, m_clearIds);
    return TRUE;
}

void CCHSetupTOT::LoadFromImage() {
    LoadPopupCombo(this, kTimeOutCombo, TimeOutTimerOptions().data(),
                   static_cast<int>(GetChannelTot(m_pImage, m_nChannel)), IDD, &m_clearIds);
    LoadPopupCombo(this, kPenaltyCombo, PenaltyTimerOptions().data(),
                   static_cast<int>(GetChannelPenaltyTimer(m_pImage, m_nChannel)), IDD, &m_clearIds);
    LoadPopupCombo(this, kReleaseCombo, ReleaseTimerOptions().data(),
                   static_cast<int>(GetChannelReleaseTimer(m_pImage, m_nChannel)), IDD, &m_clearIds);
    // Reads the time-out combo's selection, so that combo must be filled by now.
    EnableByTimeOut();
}

void CCHSetupTOT::EnableByTimeOut() {
    const bool timed =
        GetPopupComboKey(this, kTimeOutCombo, TimeOutTimerOptions().data()) != kTimeOutDisabled;
    GetDlgItem(kPenaltyCombo)->EnableWindow(timed);
    GetDlgItem(kReleaseCombo)->EnableWindow(timed);
}

void CCHSetupTOT::OnOK() {
    if (!IsOkButtonFocused(this))
        return;
    const int timeOut = GetPopupComboKey(this, kTimeOutCombo, TimeOutTimerOptions().data());
    // The highest value stored is 255: 255 is kept, while 256 becomes 0, the disabled time-out.
    if (timeOut >= 0)
        SetChannelTot(m_pImage, m_nChannel,
                      static_cast<std::uint32_t>(timeOut > kHighestTimeOut ? 0 : timeOut));
    // Penalty and release are stored whatever the time-out is, so their values survive while it is
    // disabled. A negative key skips the store and keeps the old value.
    const int penalty = GetPopupComboKey(this, kPenaltyCombo, PenaltyTimerOptions().data());
    if (penalty >= 0)
        SetChannelPenaltyTimer(m_pImage, m_nChannel, static_cast<std::uint32_t>(penalty));
    const int release = GetPopupComboKey(this, kReleaseCombo, ReleaseTimerOptions().data());
    if (release >= 0)
        SetChannelReleaseTimer(m_pImage, m_nChannel, static_cast<std::uint32_t>(release));
    EndDialog(IDOK);
}

void CCHSetupTOT::OnComboSelChange() {
    EnableByTimeOut();
}

void CCHSetupTOT::OnComboSetFocus(UINT controlId) {
    ShowPopupItemHelp(0, IDD, static_cast<int>(controlId));
}

BOOL CCHSetupTOT::OnHelpInfo(HELPINFO*) {
    ShowPopupHelp(this, 0, IDD);
    return TRUE;
}
