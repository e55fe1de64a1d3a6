/*
 * Runs a screen of kPoints rows, each with a scroll bar, an edit and an up-down for one value; the
 * scroll bar's position is the working value. Input from all three goes through SetPointValue,
 * which limits All Freq moves, and then ShowPointValue, which updates the controls and, while
 * transmitting, has the value sent to the radio. m_selectedPoint is the row the radio is set to,
 * and m_transmitting holds it there. Basic mode adjusts the base points, and leaving it
 * interpolates the others. Derived screens supply the stored values and the radio commands.
 */
#include "alignment/screens/HPointAlignmentDlg.h"

#include "alignment/commands/AlignmentScreenId.h"
#include "alignment/points/AlignmentChannels.h"
#include "alignment/points/CBasePoint.h"
#include "alignment/points/InterpPointSet.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "platform/sys/core/VirtualKeyCodes.h"
#include "platform/win/controls/CSpinButtonCtrl.h"
#include "share/language/Translation.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/help/ContextHelp.h"

#include <algorithm>
#include <cmath>
#include <vector>

HS_IMPLEMENT_DYNAMIC(HPointAlignmentDlg, CDialog);

namespace {

constexpr int kScaleLabels = 5;
constexpr int kLineStep = 1;
constexpr int kPageStep = 10;
// The ADJ type as EnableRows takes it.
constexpr int kAdjNone = -1;
constexpr int kAdjBasic = 0;

} // namespace

HPointAlignmentDlg::HPointAlignmentDlg(UINT templateId, RadioDataImage* image, int kind, int alignChannelBase,
                                       const std::string& title, const PointScale& scale, CWnd* parent)
    : CDialog(templateId, parent), m_kind(kind), m_alignChannelBase(alignChannelBase), m_image(image),
      m_title(title), m_scale(scale) {
    ON_WM_HSCROLL(&HPointAlignmentDlg::OnHScroll);
    ON_WM_VSCROLL(&HPointAlignmentDlg::OnVScroll);
    ON_CONTROL_RANGE(EN_SETFOCUS, kValueEdit, kValueEdit + kPoints - 1,
                     &HPointAlignmentDlg::OnValueEditSetFocus);
    ON_CONTROL_RANGE(EN_KILLFOCUS, kValueEdit, kValueEdit + kPoints - 1,
                     &HPointAlignmentDlg::OnValueEditKillFocus);
    ON_WM_SETFOCUS(&HPointAlignmentDlg::OnSetFocus);
    ON_CONTROL_RANGE(BN_CLICKED, kPtt, kPtt + kPoints - 1, &HPointAlignmentDlg::OnPttButton);
    ON_CONTROL_RANGE(BN_CLICKED, kBasic, kSingle, &HPointAlignmentDlg::OnAdjTypeButton);
    ON_WM_CTLCOLOR(&HPointAlignmentDlg::OnCtlColor);
    ON_WM_HELPINFO(&HPointAlignmentDlg::OnHelpInfo);
    ON_BN_CLICKED(kHelpButtonId, &HPointAlignmentDlg::OnHelpButton);
}

int HPointAlignmentDlg::GetScreenId() const {
    return GetAlignmentScreenId(this, m_kind, static_cast<int>(m_nIDTemplate));
}

// ---- Opening -------------------------------------------------------------------

BOOL HPointAlignmentDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_title);
    InitDialogControls(this, 0, GetScreenId());
    for (int i = 0; i < kPoints; ++i) {
        m_edits[i].SubclassDlgItem(kValueEdit + i, this);
        m_edits[i].SetFormat(HEditFormat{kValueEdit + i, m_scale.digits, 0,
                                         static_cast<double>(m_scale.maximum), kCharModeHex});
        m_bars[i].SubclassDlgItem(kScrollBar + i, this);
    }

    m_stateLabel.Attach(this);
    m_stateLabel.Show(false, GetCommonWordText("RX"));

    for (int i = 0; i < kScaleLabels; ++i)
        SetDlgItemText(kFirstScaleLabel + i, m_scale.labels[static_cast<std::size_t>(i)]);
    // Basic is checked before the rows are filled, so IsAllFreq is false and InitPointRows sets
    // each row without moving the others.
    CheckDlgButton(kBasic, BST_CHECKED);
    InitPointRows();
    InitScreenControls();

    CenterWindow();
    ShowWindow(SW_SHOW);
    // Entering Basic mode selects the first base point.
    SendMessage(WM_COMMAND, MAKEWPARAM(kBasic, BN_CLICKED),
                reinterpret_cast<LPARAM>(GetDlgItem(kBasic)->GetSafeHwnd()));
    for (int i = 0; i < kPoints; ++i)
        SetDlgItemTextFormat(this, kLastProgrammed + i, "%X", StoredValue(i));
    // SelectPoint sends nothing for the point already selected, so the commands for point 0 are
    // sent directly.
    m_selectedPoint = 0;
    SelectPointCommands(0);

    GetDlgItem(kLastProgrammedHeader)->ShowWindow(SW_HIDE);
    for (int i = 0; i < kPoints; ++i)
        GetDlgItem(kLastProgrammed + i)->ShowWindow(SW_HIDE);
    HideRowsOutsideBand();
    return TRUE;
}

void HPointAlignmentDlg::InitPointRows() {
    for (int i = 0; i < kPoints; ++i) {
        // A base of 20 gives 20 % 16 = 4, so the rows are numbered from 5; a base of 16 numbers
        // them from 1.
        SetDlgItemTextFormat(this, kChannelLabel + i, "%d", m_alignChannelBase % 16 + i + 1);
        // SaveBasicStart reads this text back as a number for the interpolation, so it has to stay
        // numeric.
        SetDlgItemText(kFrequency + i, FormatAlignmentFrequency(
                                           GetAlignmentChannelFrequency(m_legacy, m_alignChannelBase + i)));
        // The ranges come before the value, because the controls keep a position within the range
        // they have at that time.
        m_bars[i].SetScrollRange(0, m_scale.maximum);
        static_cast<CSpinButtonCtrl*>(GetDlgItem(kUpDown + i))->SetRange32(0, m_scale.maximum);
        SetPointValue(StoredValue(i), i);
    }
}

// Points outside the radio's band have no row: band types 1-3 lack the
// first and the last two, band type 4 of frequency type 0 or 3 the last two.
void HPointAlignmentDlg::HideRowsOutsideBand() {
    const std::uint32_t band = GetRadioInfoBandType(m_image);
    const std::uint32_t frequencyType = GetRadioInfoFrequencyType(m_image);
    // Hiding does not take a row out of the calculations: its value still limits All Freq moves
    // and can still be interpolated.
    std::vector<int> hidden;
    if (band >= 1 && band <= 3)
        hidden = {0, 15, 16};
    else if (band == 4 && (frequencyType == 0 || frequencyType == 3))
        hidden = {15, 16};
    for (const int row : hidden)
        for (const int first : {kChannelLabel, kFrequency, kScrollBar, kValueEdit, kPtt, kUpDown})
            GetDlgItem(first + row)->ShowWindow(SW_HIDE);
}

// ---- Values ----------------------------------------------------------------------

int HPointAlignmentDlg::ScrollPosition(int point) const {
    return m_bars[point].GetScrollPos();
}

int HPointAlignmentDlg::EditValue(int point) const {
    return static_cast<int>(GetDlgItemIntBase(const_cast<HPointAlignmentDlg*>(this), kValueEdit + point, 16));
}

// Outside All Freq the value goes to the one row as given. In All Freq, take a maximum of 1023,
// positions from 10 to 1000 and the point at 500: a value of 600 asks for a shift of 100, but 1000
// + 100 is too high, so the value becomes 500 + 1023 - 1000 = 523 and the rows all move by 23.
void HPointAlignmentDlg::SetPointValue(int value, int point) {
    if (IsAllFreq()) {
        // Every point moves by the same amount, as far as the one nearest an
        // end of the scale can go; while transmitting the move belongs to
        // the point on the air.
        const int delta = value - ScrollPosition(point);
        if (m_transmitting) {
            point = m_selectedPoint;
            value = ScrollPosition(point) + delta;
        }
        int lowest = ScrollPosition(0), highest = lowest;
        for (int i = 1; i < kPoints; ++i) {
            lowest = std::min(lowest, ScrollPosition(i));
            highest = std::max(highest, ScrollPosition(i));
        }
        if (lowest + delta < 0)
            value = ScrollPosition(point) - lowest;
        if (highest + delta > m_scale.maximum)
            value = ScrollPosition(point) + m_scale.maximum - highest;
    }
    ShowPointValue(value, point);
    if (IsAllFreq())
        m_bars[point].SetScrollPos(value, TRUE);
}

void HPointAlignmentDlg::ShowPointValue(int value, int point) {
    if (point < 0 || point >= kPoints)
        return;
    // ShiftOtherPoints needs the distance moved, so the old position is read before it is
    // overwritten.
    const int old = ScrollPosition(point);
    SetDlgItemTextFormat(this, kValueEdit + point, "%X", value);
    static_cast<CSpinButtonCtrl*>(GetDlgItem(kUpDown + point))->SetPos(value);
    m_bars[point].SetScrollPos(value, TRUE);
    // Before the window is shown, as when the rows are first filled, there is no shift of the
    // others, no redraw and no command to the radio.
    if (!IsWindowVisible())
        return;
    if (IsAllFreq())
        ShiftOtherPoints(point, value - old);
    RedrawRows();
    // The command is for the point on the air, whichever row was changed.
    if (m_transmitting)
        LiveValueCommands(m_selectedPoint);
}

// Sets the controls directly; going through SetPointValue would shift all the rows again for each
// one. SetPointValue has already limited the shift, so the clamp does not alter the distances
// between the points.
void HPointAlignmentDlg::ShiftOtherPoints(int point, int delta) {
    for (int i = 0; i < kPoints; ++i) {
        if (i == point)
            continue;
        const int value = std::clamp(ScrollPosition(i) + delta, 0, m_scale.maximum);
        SetDlgItemTextFormat(this, kValueEdit + i, "%X", value);
        static_cast<CSpinButtonCtrl*>(GetDlgItem(kUpDown + i))->SetPos(value);
        m_bars[i].SetScrollPos(value, TRUE);
    }
}

// UpdateWindow paints at once instead of waiting for an idle message queue, so the new values are
// on the screen before the radio commands that may follow.
void HPointAlignmentDlg::RedrawRows() {
    for (int i = 0; i < kPoints; ++i) {
        for (CWnd* control : {static_cast<CWnd*>(&m_bars[i]), static_cast<CWnd*>(&m_edits[i])}) {
            control->Invalidate(TRUE);
            control->UpdateWindow();
        }
    }
}

void HPointAlignmentDlg::ApplyValueEdit(int point) {
    m_edits[point].NormalizeText();
    SetPointValue(EditValue(point), point);
}

// ---- Rows and modes -------------------------------------------------------------

bool HPointAlignmentDlg::IsAllFreq() const {
    return IsDlgButtonChecked(kAllFreq) == BST_CHECKED;
}

int HPointAlignmentDlg::CheckedAdjType() const {
    if (IsDlgButtonChecked(kBasic) == BST_CHECKED)
        return kAdjBasic;
    if (IsDlgButtonChecked(kSingle) == BST_CHECKED)
        return 1;
    return IsAllFreq() ? 2 : kAdjNone;
}

void HPointAlignmentDlg::EnableRowInputs(int row, bool enable) {
    for (const int first : {kValueEdit, kUpDown, kPtt})
        GetDlgItem(first + row)->EnableWindow(enable);
}

// While transmitting only the point on the air may change: the other rows'
// inputs are disabled (their scroll bars stay, for All Freq). In Basic mode
// only the base points have rows to work with.
void HPointAlignmentDlg::EnableRows(int point, bool transmitting, int adjType) {
    // All rows start enabled and are then restricted, so the row given as point stays usable; a
    // point of -1 singles out none.
    for (int row = 0; row < kPoints; ++row) {
        m_bars[row].EnableWindow(TRUE);
        EnableRowInputs(row, true);
    }
    if (adjType == kAdjBasic) {
        const CBasePoint basePoints(m_image);
        // j walks the base points in step with the rows, which needs them in ascending order and
        // point to be a base point or -1. With base points 0, 4 and 8 and point 4 on the air, row
        // 0 is matched and its inputs disabled, row 4 stays usable while j moves on to 8, and the
        // rows in between lose their scroll bars too.
        int j = 0;
        for (int row = 0; row < kPoints; ++row) {
            if (row == point) {
                ++j;
            } else if (row == basePoints.GetPoint(j)) {
                EnableRowInputs(row, !transmitting);
                ++j;
            } else {
                m_bars[row].EnableWindow(FALSE);
                EnableRowInputs(row, false);
            }
        }
    } else if (adjType != kAdjNone) {
        for (int row = 0; row < kPoints; ++row)
            if (row != point)
                EnableRowInputs(row, !transmitting);
    }
    EnableAdjTypeButtons(!transmitting);
}

void HPointAlignmentDlg::EnableAdjTypeButtons(bool enable) {
    for (const int id : {kBasic, kAllFreq, kSingle})
        GetDlgItem(id)->EnableWindow(enable);
}

void HPointAlignmentDlg::SelectPoint(int point) {
    // On the air the radio has to stay on its point, so a focus change selects nothing.
    if (m_transmitting || point == m_selectedPoint)
        return;
    SelectPointCommands(point);
    m_selectedPoint = point;
}

// ---- PTT ---------------------------------------------------------------------------

void HPointAlignmentDlg::PressPtt(int point) {
    const int adjType = CheckedAdjType();
    if (!m_transmitting) {
        m_transmitting = true;
        EnableRows(point, true, adjType);
        KeyCommands(point);
        m_selectedPoint = point;
    } else {
        m_transmitting = false;
        EnableRows(point, false, adjType);
        UnkeyCommands(point);
        // The other rows' PTT buttons are disabled, but Space in their scroll bars still gets
        // here. Once unkeyed, the radio moves to the row where it was pressed.
        if (point != m_selectedPoint) {
            SelectPointCommands(point);
            m_selectedPoint = point;
        }
    }
    GetDlgItem(IDOK)->EnableWindow(!m_transmitting);
    EnableAdjTypeButtons(!m_transmitting);
    m_stateLabel.Show(m_transmitting, GetCommonWordText(m_transmitting ? "TX" : "RX"));
    if (IsDlgItemFocused(this, kPtt + point))
        GotoDlgCtrl(&m_bars[point]);
}

void HPointAlignmentDlg::OnPttButton(UINT id) {
    PressPtt(static_cast<int>(id) - kPtt);
}

// ---- ADJ type and the interpolation ------------------------------------------

// Only entering Basic mode or leaving it changes anything; leaving it
// recomputes every point that is not a base point.
void HPointAlignmentDlg::OnAdjTypeButton(UINT id) {
    const bool entering = id == kBasic && !m_basicMode;
    const bool leaving = id != kBasic && m_basicMode;
    if (!entering && !leaving)
        return;
    m_basicMode = !m_basicMode;
    if (entering) {
        // The values at this moment are the reference that the interpolation is given later.
        SaveBasicStart();
        EnableRows(-1, m_transmitting, kAdjBasic);
    } else {
        // The other points must not move along while they are recomputed.
        const bool allFreq = id == static_cast<UINT>(kAllFreq);
        if (allFreq)
            CheckDlgButton(kAllFreq, BST_UNCHECKED);
        InterpolateFromBasePoints();
        EnableRows(m_selectedPoint, m_transmitting, static_cast<int>(id) - kBasic);
        if (allFreq)
            CheckDlgButton(kAllFreq, BST_CHECKED);
    }
    // Entering and leaving both put the radio on the first base point, except while OK is closing
    // the screen.
    if (!m_closing) {
        const int first = CBasePoint(m_image).GetPoint(0);
        if (first != m_selectedPoint && !m_transmitting) {
            SelectPointCommands(first);
            m_selectedPoint = first;
        }
    }
}

void HPointAlignmentDlg::SaveBasicStart() {
    for (int i = 0; i < kPoints; ++i)
        m_basicStart[i] = {GetDlgItemDouble(this, kFrequency + i), static_cast<double>(EditValue(i))};
}

void HPointAlignmentDlg::InterpolateFromBasePoints() {
    std::array<InterpPoint, kPoints> points;
    for (int i = 0; i < kPoints; ++i) {
        ClearInterpPoint(&points[i]);
        points[i].frequency = m_basicStart[i].frequency;
        points[i].reference = m_basicStart[i].value;
    }
    const CBasePoint basePoints(m_image);
    for (int j = 0; j < basePoints.GetCount(); ++j) {
        // Base points are marked in use and carry their present value; for the rest, the value is
        // what the interpolation fills in.
        const int p = basePoints.GetPoint(j);
        points[p].inUse = 1;
        points[p].value = EditValue(p);
    }
    // The set works on the array itself: the results are read from points below.
    InterpPointSet set(points);
    InterpolatePoints(set);
    // Base points keep what was set by hand. The others are rounded to the nearest whole number,
    // 41.5 becoming 42, and kept within the scale.
    for (int i = 0; i < kPoints; ++i)
        if (points[i].inUse == 0)
            ShowPointValue(
                static_cast<int>(std::clamp(std::floor(points[i].value + 0.5), 0.0, double(m_scale.maximum))),
                i);
}

// ---- Input -------------------------------------------------------------------------

// Only the selected point's bar moves, unless All Freq moves them all;
// Home and End are not steps of a value.
void HPointAlignmentDlg::OnHScroll(UINT code, UINT pos, CWnd* bar) {
    const int id = bar ? bar->GetDlgCtrlID() : 0;
    // SB_THUMBTRACK is 5; the codes above it are the two ends of the bar and the end of a scroll.
    if (!IsRowControl(id, kScrollBar) || code > SB_THUMBTRACK)
        return;
    const int point = id - kScrollBar;
    if (!IsAllFreq() && point != m_selectedPoint)
        return;
    const int current = ScrollPosition(point);
    int next = current;
    switch (code) {
    case SB_LINELEFT:
        next -= kLineStep;
        break;
    case SB_LINERIGHT:
        next += kLineStep;
        break;
    case SB_PAGELEFT:
        next -= kPageStep;
        break;
    case SB_PAGERIGHT:
        next += kPageStep;
        break;
    default:
        // Both thumb codes end here. Their position takes 16 bits in the message, hence the mask.
        next = static_cast<int>(pos & 0xFFFF);
        break;
    }
    int lowest = 0, highest = 0;
    m_bars[point].GetScrollRange(&lowest, &highest);
    next = std::clamp(next, lowest, highest);
    // At an end of the scale nothing changes, and returning here spares the radio a repeated
    // value.
    if (point == m_selectedPoint && next == current)
        return;
    SetPointValue(next, point);
}

void HPointAlignmentDlg::OnVScroll(UINT code, UINT, CWnd* upDown) {
    const int id = upDown ? upDown->GetDlgCtrlID() : 0;
    if (!IsRowControl(id, kUpDown) || code != SB_THUMBPOSITION)
        return;
    // The up-down has already moved while the scroll bar still has the old position, so
    // SetPointValue can work out the shift from the two.
    SetPointValue(static_cast<CSpinButtonCtrl*>(upDown)->GetPos(), id - kUpDown);
}

void HPointAlignmentDlg::OnValueEditSetFocus(UINT id) {
    SelectPoint(static_cast<int>(id) - kValueEdit);
}

void HPointAlignmentDlg::OnValueEditKillFocus(UINT id) {
    // Closing the dialog also takes the focus from an edit; no value is applied then.
    if (!HasEnded())
        ApplyValueEdit(static_cast<int>(id) - kValueEdit);
}

// A scroll bar that gained the focus reports it here (HScrollBar).
void HPointAlignmentDlg::OnSetFocus(CWnd*) {
    CWnd* focus = GetFocus();
    const int id = focus ? focus->GetDlgCtrlID() : 0;
    if (IsRowControl(id, kScrollBar) && IsChild(focus))
        SelectPoint(id - kScrollBar);
}

// Up and Down walk the scroll bars (not while transmitting), Space is PTT
// in a row's scroll bar or edit, and Enter applies a value edit.
BOOL HPointAlignmentDlg::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN) {
        CWnd* control = FromHandle(pMsg->hwnd);
        const int id = control && IsChild(control) ? control->GetDlgCtrlID() : 0;
        const auto key = static_cast<UINT>(pMsg->wParam);
        if (IsRowControl(id, kScrollBar)) {
            if (key == VK_UP || key == VK_DOWN) {
                if (!m_transmitting)
                    MoveBarFocus(id - kScrollBar, key == VK_UP ? -1 : 1);
                // The arrows are swallowed even on the air, so the scroll bar does not take them
                // as steps of its value.
                return TRUE;
            }
            if (key == VK_SPACE) {
                PressPtt(id - kScrollBar);
                return TRUE;
            }
        } else if (IsRowControl(id, kValueEdit)) {
            // Enter is passed on and may come back as IDOK, which OnOK ignores while the focus is
            // in the edit.
            if (key == VK_RETURN)
                ApplyValueEdit(id - kValueEdit);
            if (key == VK_SPACE) {
                PressPtt(id - kValueEdit);
                return TRUE;
            }
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}

// The next scroll bar up or down that can take the focus, wrapping round; a
// hidden row's bar never takes it.
void HPointAlignmentDlg::MoveBarFocus(int point, int step) {
    for (int i = 1; i < kPoints; ++i) {
        // Adding kPoints * kPoints keeps the sum positive, since % of a negative number is not
        // positive in C++. With 17 points, up from 0 gives 0 - 1 + 289 = 288, and 288 % 17 = 16,
        // the last row. In Basic mode the disabled bars are passed over, so the walk goes from
        // base point to base point.
        HScrollBar& bar = m_bars[(point + step * i + kPoints * kPoints) % kPoints];
        if (bar.IsWindowEnabled() && bar.IsWindowVisible()) {
            GotoDlgCtrl(&bar);
            return;
        }
    }
}

// ---- Closing -----------------------------------------------------------------------

void HPointAlignmentDlg::OnOK() {
    if (!IsDlgItemFocused(this, IDOK))
        return;
    m_closing = true;
    // Leaves Basic mode when it is on: the other points are recomputed.
    SendMessage(WM_COMMAND, MAKEWPARAM(kAllFreq, BN_CLICKED),
                reinterpret_cast<LPARAM>(GetDlgItem(kAllFreq)->GetSafeHwnd()));
    // This comes after the interpolation, so the commands find the final values in the rows.
    FinishCommands();
    CDialog::OnOK();
}

void HPointAlignmentDlg::OnCancel() {
    // Cancel is not disabled on the air as OK is, so the transmitter is unkeyed before the dialog
    // goes; m_selectedPoint is then the point on the air. The commands are sent even when nothing
    // was transmitting.
    UnkeyCommands(m_selectedPoint);
    CDialog::OnCancel();
}

// ---- Colours and help ---------------------------------------------------------

HBRUSH HPointAlignmentDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT) {
    return m_stateLabel.OnCtlColor(dc, wnd);
}

BOOL HPointAlignmentDlg::OnHelpInfo(HELPINFO*) {
    ShowScreenHelp(GetScreenId(), this);
    return TRUE;
}

void HPointAlignmentDlg::OnHelpButton() {
    ShowControlHelp(this, GetScreenId(), 0);
}
