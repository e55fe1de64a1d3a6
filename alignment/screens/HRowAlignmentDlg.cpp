/*
 * Turns scroll bar, up-down, edit and PTT messages into calls of the hooks that a derived screen
 * supplies. Scroll messages become a position within the bar's range and go to OnBarMoved, and
 * up-down changes go to OnUpDownMoved. The base sends nothing to the radio itself: PressPtt, OnOK
 * and OnCancel call the command hooks. SetLegacyImage has to come before the dialog opens, because
 * OnInitDialog reads the channel's frequency from that image. m_transmitting is the shared state,
 * and it decides what the next PTT press does and whether OK is enabled.
 */
#include "alignment/screens/HRowAlignmentDlg.h"

#include "alignment/commands/AlignmentScreenId.h"
#include "alignment/points/AlignmentChannels.h"
#include "platform/sys/core/VirtualKeyCodes.h"
#include "platform/win/controls/CSpinButtonCtrl.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/help/ContextHelp.h"

#include <algorithm>
#include <climits>
#include <cstdint>

HS_IMPLEMENT_DYNAMIC(HRowAlignmentDlg, CDialog);

namespace {

constexpr int kLineStep = 1;

} // namespace

HRowAlignmentDlg::HRowAlignmentDlg(RadioDataImage* image, int kind, int recordIndex, int channelNumber,
                                   const std::string& title, CWnd* parent)
    : CDialog(IDD, parent), m_image(image), m_kind(kind), m_recordIndex(recordIndex),
      m_channelNumber(channelNumber), m_title(title) {
    ON_WM_HSCROLL(&HRowAlignmentDlg::OnHScroll);
    ON_WM_VSCROLL(&HRowAlignmentDlg::OnVScroll);
    ON_EN_KILLFOCUS(kValueEdit, &HRowAlignmentDlg::OnValueEditKillFocus);
    ON_BN_CLICKED(kPtt, &HRowAlignmentDlg::PressPtt);
    ON_WM_CTLCOLOR(&HRowAlignmentDlg::OnCtlColor);
    ON_WM_HELPINFO(&HRowAlignmentDlg::OnHelpInfo);
    ON_BN_CLICKED(kHelpButtonId, &HRowAlignmentDlg::OnHelpButton);
}

int HRowAlignmentDlg::GetScreenId() const {
    return GetAlignmentScreenId(this, m_kind, IDD);
}

// ---- Opening -------------------------------------------------------------------

BOOL HRowAlignmentDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_title);
    InitDialogControls(this, 0, GetScreenId());
    m_stateLabel.Attach(this);
    // StateText is called here before InitScreenControls, so an override cannot rely on anything
    // that hook sets up.
    m_stateLabel.Show(false, StateText(false));
    SetDlgItemTextFormat(this, kChannelLabel, "%d", m_channelNumber);
    SetDlgItemText(kFrequency,
                   FormatAlignmentFrequency(GetAlignmentChannelFrequency(m_legacy, m_recordIndex)));
    InitScreenControls();
    // Set last, because OnHScroll drops messages until m_row is 0 and so ignores a bar that moves
    // while InitScreenControls fills it.
    m_row = 0;
    return TRUE;
}

// The result is dereferenced without a test, so call this only while the dialog's window exists.
CScrollBar& HRowAlignmentDlg::Bar() const {
    return *static_cast<CScrollBar*>(GetDlgItem(kScrollBar));
}

// Both controls get the same range, so a position of one means the same value in the other.
void HRowAlignmentDlg::SetRanges(int lowest, int highest) {
    Bar().SetScrollRange(lowest, highest);
    static_cast<CSpinButtonCtrl*>(GetDlgItem(kUpDown))->SetRange32(lowest, highest);
}

void HRowAlignmentDlg::RedrawRow() {
    for (const int id : {kScrollBar, kValueEdit}) {
        GetDlgItem(id)->Invalidate(TRUE);
        GetDlgItem(id)->UpdateWindow();
    }
}

void HRowAlignmentDlg::SetScaleLabels(const char* const (&labels)[kScaleLabels]) {
    for (int i = 0; i < kScaleLabels; ++i)
        SetDlgItemText(kFirstScaleLabel + i, labels[i]);
}

void HRowAlignmentDlg::HideControls(std::initializer_list<int> ids, bool disable) {
    for (const int id : ids) {
        GetDlgItem(id)->ShowWindow(SW_HIDE);
        if (disable)
            GetDlgItem(id)->EnableWindow(FALSE);
    }
}

// Takes the common extent of the controls and shifts each by the same amount, which keeps their
// spacing. With an extent of 20 to 120 in a client area 300 wide, the shift is (300 - 100) / 2 -
// 20 = 80, giving 100 to 200. The list must name at least one control, as the extent starts out
// inverted.
void HRowAlignmentDlg::CentreControls(std::initializer_list<int> ids) {
    int left = INT_MAX, right = INT_MIN;
    for (const int id : ids) {
        CRect r;
        GetDlgItem(id)->GetWindowRect(&r);
        // GetWindowRect gives screen coordinates, while MoveWindow places a child in its parent's
        // client coordinates.
        ScreenToClient(&r);
        left = std::min(left, static_cast<int>(r.left));
        right = std::max(right, static_cast<int>(r.right));
    }
    CRect client;
    GetClientRect(&client);
    const int shift = (client.Width() - (right - left)) / 2 - left;
    for (const int id : ids) {
        CRect r;
        GetDlgItem(id)->GetWindowRect(&r);
        ScreenToClient(&r);
        GetDlgItem(id)->MoveWindow(r.left + shift, r.top, r.Width(), r.Height());
    }
}

// ---- Input -------------------------------------------------------------------------

// Home and End are not steps of a value. A thumb position is a signed
// 16-bit number, as the bar's range may start below zero.
void HRowAlignmentDlg::OnHScroll(UINT code, UINT pos, CWnd* bar) {
    // Codes above SB_THUMBTRACK are Home, End and the end-of-scroll notice.
    if (bar == nullptr || bar->GetDlgCtrlID() != kScrollBar || m_row != 0 || code > SB_THUMBTRACK)
        return;
    int next = Bar().GetScrollPos();
    switch (code) {
    case SB_LINELEFT:
        next -= kLineStep;
        break;
    case SB_LINERIGHT:
        next += kLineStep;
        break;
    case SB_PAGELEFT:
        next -= PageStep();
        break;
    case SB_PAGERIGHT:
        next += PageStep();
        break;
    default:
        // For example, 0xFFF6 arrives as 65526 and becomes -10.
        next = static_cast<std::int16_t>(pos & 0xFFFF);
        break;
    }
    int lowest = 0, highest = 0;
    Bar().GetScrollRange(&lowest, &highest);
    // A page step of 10 from 98 in a range of 0 to 100 gives 108 and is passed on as 100. The bar
    // is not moved here: OnBarMoved has to do it, or the next step starts from the old position
    // again.
    OnBarMoved(std::clamp(next, lowest, highest));
}

void HRowAlignmentDlg::OnVScroll(UINT code, UINT, CWnd* upDown) {
    if (upDown == nullptr || upDown->GetDlgCtrlID() != kUpDown || code != SB_THUMBPOSITION)
        return;
    // The position is read from the control because the message carries only 16 bits of it.
    OnUpDownMoved(static_cast<CSpinButtonCtrl*>(upDown)->GetPos());
}

void HRowAlignmentDlg::OnValueEditKillFocus() {
    // Closing the dialog can take the focus from the edit, and the value must not be applied after
    // the closing commands.
    if (!HasEnded())
        ApplyValueEdit();
}

// Up and Down do nothing in the scroll bar, Space is PTT in the scroll bar
// and the value edit, and Enter applies the value edit.
BOOL HRowAlignmentDlg::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN) {
        CWnd* control = FromHandle(pMsg->hwnd);
        // A key press for a window outside this dialog gets id 0 and falls through to the base
        // class.
        const int id = control && IsChild(control) ? control->GetDlgCtrlID() : 0;
        const auto key = static_cast<UINT>(pMsg->wParam);
        if (id == kScrollBar && (key == VK_UP || key == VK_DOWN))
            return TRUE;
        if ((id == kScrollBar || id == kValueEdit) && key == VK_SPACE) {
            PressPtt();
            return TRUE;
        }
        if (id == kValueEdit && key == VK_RETURN) {
            // Handled here so that Enter does not go on to the default button.
            ApplyValueEdit();
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}

// ---- PTT ---------------------------------------------------------------------------

void HRowAlignmentDlg::PressPtt() {
    if (!m_transmitting) {
        // The flag changes before the hook runs, so IsTransmitting already gives the new state
        // inside KeyCommands and UnkeyCommands.
        m_transmitting = true;
        KeyCommands();
    } else {
        m_transmitting = false;
        for (const int id : {kScrollBar, kUpDown, kValueEdit, kPtt})
            GetDlgItem(id)->EnableWindow(TRUE);
        UnkeyCommands();
    }
    // OK stays disabled while transmitting, so the screen cannot finish with the transmitter
    // keyed; Cancel unkeys by itself.
    GetDlgItem(IDOK)->EnableWindow(!m_transmitting);
    m_stateLabel.Show(m_transmitting, StateText(m_transmitting));
    // Moves the focus from the button to the bar, where the arrow keys change the value and Space
    // still works as PTT.
    if (IsDlgItemFocused(this, kPtt))
        GotoDlgCtrl(GetDlgItem(kScrollBar));
}

// ---- Closing -----------------------------------------------------------------------

void HRowAlignmentDlg::OnOK() {
    if (!IsDlgItemFocused(this, IDOK))
        return;
    // Runs before the base class closes the dialog, while the controls can still be read.
    FinishCommands();
    CDialog::OnOK();
}

void HRowAlignmentDlg::OnCancel() {
    // Sent even when PTT was not pressed, so UnkeyCommands must accept a call without a matching
    // KeyCommands.
    UnkeyCommands();
    CDialog::OnCancel();
}

// ---- Colours and help ---------------------------------------------------------

HBRUSH HRowAlignmentDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT) {
    return m_stateLabel.OnCtlColor(dc, wnd);
}

BOOL HRowAlignmentDlg::OnHelpInfo(HELPINFO*) {
    ShowScreenHelp(GetScreenId(), this);
    return TRUE;
}

void HRowAlignmentDlg::OnHelpButton() {
    ShowControlHelp(this, GetScreenId(), 0);
}
