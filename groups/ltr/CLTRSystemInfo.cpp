/*
 * Shows one LTR system of the radio image in a pane of edits, combos and check boxes and writes
 * the user's changes back. A binding table ties control ids to getters and setters: loading goes
 * through ShowValue, storing through StoreValue, and SetFieldValue makes the table-driven writes.
 * The combos must be filled before a load, because loading selects rows in them. m_unlisted holds
 * the combos whose stored value has no row to show, so that storing leaves them alone;
 * m_colourless tells which of two lists the LED colour combo holds. A negative system number
 * leaves the pane blank and disabled.
 */
#include "groups/ltr/CLTRSystemInfo.h"

#include "data/fields/ErasedFieldValue.h"
#include "data/fields/settings/FlashAreaFields.h"
#include "groups/ZoneListPaneHost.h"
#include "groups/ltr/LtrSystemBindingTable.h"
#include "groups/ltr/LtrSystemOptionTables.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/sys/core/VirtualKeyCodes.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "platform/win/messages/WinMessages.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/edits/HEditDtmf.h"
#include "ui/help/ContextHelp.h"
#include "ui/panes/ZoneInformationPane.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kFirstEdit = 2301;
// The edits Edit() hands out end here. The focus handlers are registered up to 2310, so a kill
// focus from 2310 gets a null edit and is ignored.
constexpr int kLastFormattedEdit = 2309;
// The number shown is the stored one plus 5: a stored 3 reads "8", and typing 8 stores 3.
constexpr int kScanWordsOffset = 5;
// A key of the list only: it stands for the primary high power flag being 0, whatever the power
// field holds.
constexpr int kPowerHighNone = 4;
constexpr std::uint32_t kDeviationShownAsHigh = 3;
constexpr int kInterconnectDisabled = 3;
constexpr int kLedModeNone = 0;
// A key of the list, not a stored mode. It lies above the four bits kept for the mode, so it
// cannot be mistaken for a stored value from 0 to 15.
constexpr int kLedModeOff = 16;
constexpr std::uint32_t kLedColourYellow = 3;
constexpr int kIdMinimum = 1;
constexpr int kIdMaximum = 250;
// F2 from this pane counts as a step from the group list, F4 as one from a channel grid.
constexpr int kNextZoneFlag = 1;
constexpr int kPreviousZoneFlag = 0;

// Base 10 parse; false means that the text gave no number and the value must not be used.
bool IsWholeNumber(const std::string& text, long long* value) {
    return ParseWholeLong(text, 10, value);
}

} // namespace

CLTRSystemInfo::CLTRSystemInfo(RadioDataImage* image, int system)
    : HPainBaseDlg(kLtrSystemTemplate), m_image(image), m_system(system) {
    // The edit objects must exist before DoDataExchange dereferences them. The index in m_edits is
    // the control id less 2301, which DoDataExchange and Edit() rely on as well.
    for (std::size_t i = 0; i < m_edits.size(); ++i) {
        if (kFirstEdit + static_cast<int>(i) == kLtrDisconnectCodeEdit)
            m_edits[i] = std::make_unique<HEditDtmf>();
        else
            m_edits[i] = std::make_unique<HEditBase>();
    }
    ON_CONTROL_RANGE(CBN_SELCHANGE, 2101, 2121, &CLTRSystemInfo::OnSelChangeCombo);
    ON_CONTROL_RANGE(BN_CLICKED, 2201, 2209, &CLTRSystemInfo::OnClickedCheck);
    ON_CONTROL_RANGE(EN_KILLFOCUS, 2301, 2310, &CLTRSystemInfo::OnKillFocusEdit);
    ON_CONTROL_RANGE(CBN_SETFOCUS, 2101, 2120, &CLTRSystemInfo::OnControlFocus);
    ON_CONTROL_RANGE(BN_SETFOCUS, 2201, 2209, &CLTRSystemInfo::OnControlFocus);
    ON_CONTROL_RANGE(EN_SETFOCUS, 2301, 2310, &CLTRSystemInfo::OnControlFocus);
    ON_WM_HELPINFO(&CLTRSystemInfo::OnHelpInfo);
}

CLTRSystemInfo::~CLTRSystemInfo() = default;

void CLTRSystemInfo::DoDataExchange(CDataExchange* pDX) {
    HPainBaseDlg::DoDataExchange(pDX);
    for (std::size_t i = 0; i < m_edits.size(); ++i)
        DDX_Control(pDX, kFirstEdit + static_cast<int>(i), *m_edits[i]);
}

int CLTRSystemInfo::GetPaneKind() {
    return kPaneKindLtrSystemInfo;
}

// Returns null for an id outside 2301 to 2309. Callers that pass an id from a message range must
// check for it.
HEditBase* CLTRSystemInfo::Edit(int id) {
    if (id < kFirstEdit || id > kLastFormattedEdit)
        return nullptr;
    return m_edits[static_cast<std::size_t>(id - kFirstEdit)].get();
}

// The cast is unchecked, so the id must be that of a combo.
CComboBox* CLTRSystemInfo::Combo(int id) {
    return static_cast<CComboBox*>(GetDlgItem(id));
}

// The order counts. The formats are set before any text is loaded, FillControls gives the combos
// the rows LoadFromImage selects from, and RaiseStopMinimum reads the start IDs that the load has
// just written into the edits.
BOOL CLTRSystemInfo::OnInitDialog() {
    HPainBaseDlg::OnInitDialog();
    InitDialogControls(this, 0, kLtrSystemTemplate);
    for (const HEditFormat& format : LtrSystemEditFormats())
        Edit(format.controlId)->SetFormat(format);
    BuildLtrTimeTables();
    FillControls();
    LoadFromImage();
    RaiseStopMinimum(kLtrRxStartEdit, kLtrRxStopEdit);
    RaiseStopMinimum(kLtrTxInhibitStartEdit, kLtrTxInhibitStopEdit);
    return TRUE;
}

void CLTRSystemInfo::FillControls() {
    // Systems count from 0 in the image and from 1 on screen, so system 0 shows as "1". Without a
    // system, ClearControls blanks the number again during the load.
    SetDlgItemTextFormat(this, kLtrSystemNumberEdit, "%d", m_system + 1);
    if (CWnd* number = GetDlgItem(kLtrSystemNumberEdit))
        number->EnableWindow(FALSE);
    for (const LtrSystemBinding& row : LtrSystemBindingTable()) {
        if (row.kind != LtrSystemControlKind::Combo)
            continue;
        OptionItem* table = LtrSystemOptionTable(row.controlId)->data();
        // The base texts are saved before the translation works on the same rows, and the combo is
        // filled last so that it takes the translated labels.
        SaveOptionBaseTexts(table);
        TranslateOptionTable(MakeRid(0, kLtrSystemTemplate, row.controlId), table);
        FillComboFromTable(Combo(row.controlId), table, 0);
    }
}

// ---- showing a system ------------------------------------------------------------

void CLTRSystemInfo::LoadFromImage() {
    m_unlisted.clear();
    if (m_system < 0) {
        ClearControls();
        return;
    }
    // While this is set, FillLedColorCombo leaves the image alone. Otherwise merely showing a
    // system would overwrite its stored LED colour with yellow or 0.
    m_loading = true;
    // Everything is enabled first; the steps below then disable what the system's values rule out.
    for (const LtrSystemBinding& row : LtrSystemBindingTable())
        if (CWnd* control = GetDlgItem(row.controlId))
            control->EnableWindow(TRUE);
    for (const LtrSystemBinding& row : LtrSystemBindingTable()) {
        ShowValue(row);
        // The colour is the last row of the table, so the mode has been shown by then. Its
        // dependency must run at once, as it decides which list the colour combo holds when the
        // colour's own row is shown.
        if (row.controlId == kLtrDecodeLedModeCombo)
            ApplyDependencies(kLtrDecodeLedModeCombo);
    }
    UpdateIdRanges();
    // Runs after the LED mode has been applied, because it needs m_colourless to keep the colour
    // combo disabled when there is no colour to pick.
    ApplyDependencies(kLtrInterconnectCombo);
    // Blanked only now: SelectKey put a key without a row on row 0, so that the dependencies above
    // had a selection to read.
    for (int id : m_unlisted)
        Combo(id)->SetCurSel(-1);
    m_loading = false;
}

void CLTRSystemInfo::ClearControls() {
    for (const LtrSystemBinding& row : LtrSystemBindingTable()) {
        CWnd* control = GetDlgItem(row.controlId);
        if (!control)
            continue;
        if (row.kind == LtrSystemControlKind::Edit)
            control->SetWindowText("");
        else if (row.kind == LtrSystemControlKind::Combo)
            Combo(row.controlId)->SetCurSel(-1);
        else
            CheckDlgButton(row.controlId, BST_UNCHECKED);
        control->EnableWindow(FALSE);
    }
    SetDlgItemText(kLtrSystemNumberEdit, "");
}

// Gives the value as the controls know it. A nonzero LED mode with colour 0 comes back as 16, the
// Off row: mode 1 with colour 0 gives 16, mode 1 with colour 3 gives 1. Without a getter or a
// system the result is 0.
std::uint32_t CLTRSystemInfo::GetFieldValue(const LtrSystemBinding& row) const {
    if (!row.get || m_system < 0)
        return 0;
    const std::uint32_t value = row.get(m_image, m_system);
    if (row.controlId != kLtrDecodeLedModeCombo || value == kLedModeNone)
        return value;
    return GetFlashLtrSystemDecodeLEDColor(m_image, m_system) == 0 ? kLedModeOff : value;
}

// A field of whole bytes that still holds the erased bytes of a system
// nobody set up: no setting anyone chose.
bool CLTRSystemInfo::IsErased(const LtrSystemBinding& row) const {
    // A row without a field description never counts as erased.
    return row.field && m_system >= 0 &&
           IsErasedAreaField(*row.field, m_image, static_cast<std::uint32_t>(m_system));
}

const LtrSystemBinding* CLTRSystemInfo::BindingOf(int controlId) {
    for (const LtrSystemBinding& row : LtrSystemBindingTable())
        if (row.controlId == controlId)
            return &row;
    return nullptr;
}

// An erased value shows blank (a list shows its own word for none, where it
// has one) and stays erased until the user sets it.
void CLTRSystemInfo::ShowValue(const LtrSystemBinding& row) {
    const std::uint32_t value = GetFieldValue(row);
    const bool erased = IsErased(row);
    switch (row.kind) {
    case LtrSystemControlKind::Edit:
        if (erased)
            SetDlgItemText(row.controlId, "");
        else if (row.controlId == kLtrDisconnectCodeEdit)
            SetDlgItemText(row.controlId,
                           GetOptionLabel(LtrDisconnectDigitOptions().data(), static_cast<int>(value)));
        else
            SetDlgItemTextFormat(this, row.controlId, "%d",
                                 static_cast<int>(value) +
                                     (row.controlId == kLtrScanWordsEdit ? kScanWordsOffset : 0));
        break;
    case LtrSystemControlKind::Combo: {
        if (erased && !IsRowForErasedValue(LtrSystemOptionTable(row.controlId)->data(), value)) {
            // Being in the set does two things: the load blanks the combo at its end, and
            // StoreValue skips it until the user picks a row.
            m_unlisted.insert(row.controlId);
            break;
        }
        int key = static_cast<int>(value);
        if (row.controlId == kLtrPowerHighCombo &&
            GetFlashLtrSystemPrimaryTXPowerHighFlag(m_image, m_system) == 0)
            key = kPowerHighNone;
        // A stored 3 has no display of its own here and selects the row of key 0. The record keeps
        // the 3 until this combo is stored.
        if ((row.controlId == kLtrDeviationWideCombo || row.controlId == kLtrDeviationNarrowCombo) &&
            value == kDeviationShownAsHigh)
            key = 0;
        SelectKey(row.controlId, key);
        break;
    }
    case LtrSystemControlKind::Check:
        // Any value other than the first key of the table counts as checked. A row without a
        // getter is passed over; the two ID range checks take their state from UpdateIdControls.
        if (row.get)
            CheckDlgButton(row.controlId,
                           static_cast<int>(value) != LtrSystemOptionTable(row.controlId)->front().key
                               ? BST_CHECKED
                               : BST_UNCHECKED);
        break;
    }
}

// The combo shows the row of the key; a key without a row shows nothing and
// the stored value is kept. The colour combo showing "------" has one row.
void CLTRSystemInfo::SelectKey(int comboId, int key) {
    CComboBox* combo = Combo(comboId);
    if (comboId == kLtrDecodeLedColorCombo && m_colourless) {
        combo->SetCurSel(0);
        return;
    }
    const int row = FindOptionRowByKey(LtrSystemOptionTable(comboId)->data(), key);
    if (row < 0)
        m_unlisted.insert(comboId);
    combo->SetCurSel(std::max(row, 0));
}

// Returns -1 when nothing is selected or the selection lies past the table's rows. In the
// colourless list the single row counts as key 0, since its position says nothing about the colour
// table.
int CLTRSystemInfo::SelectedKey(int comboId) {
    const int selected = Combo(comboId)->GetCurSel();
    if (comboId == kLtrDecodeLedColorCombo && m_colourless)
        return selected < 0 ? -1 : 0;
    const OptionTable& table = *LtrSystemOptionTable(comboId);
    if (selected < 0 || selected >= OptionRowCount(table.data()))
        return -1;
    return table[static_cast<std::size_t>(selected)].key;
}

void CLTRSystemInfo::UpdateIdRanges() {
    UpdateIdControls(kLtrRxIdCheck, kLtrRxStartEdit, kLtrRxStopEdit, kLtrDecodeResumeEdit);
    UpdateIdControls(kLtrTxInhibitIdCheck, kLtrTxInhibitStartEdit, kLtrTxInhibitStopEdit,
                     kLtrTxInhibitResumeEdit);
}

// A range is on while both of its IDs are stored nonzero; erased IDs set
// no range.
void CLTRSystemInfo::UpdateIdControls(int checkId, int startEdit, int stopEdit, int resumeEdit) {
    if (m_system < 0)
        return;
    const LtrSystemBinding* start = BindingOf(startEdit);
    const LtrSystemBinding* stop = BindingOf(stopEdit);
    // Decided from the image and not from the texts, so edits must be stored before this is
    // called.
    const bool on = start->get(m_image, m_system) != 0 && stop->get(m_image, m_system) != 0 &&
                    !IsErased(*start) && !IsErased(*stop);
    CheckDlgButton(checkId, on ? BST_CHECKED : BST_UNCHECKED);
    for (int id : {startEdit, stopEdit, resumeEdit})
        Edit(id)->EnableWindow(on ? TRUE : FALSE);
}

// Lets the stop edit accept nothing below the start, held within 1 to 250: a start of 0 gives a
// minimum of 1, 40 gives 40 and 300 gives 250. If the start is no whole number, the old minimum
// stays.
void CLTRSystemInfo::RaiseStopMinimum(int startEdit, int stopEdit) {
    long long start = 0;
    if (!IsWholeNumber(GetDlgItemText(startEdit), &start))
        return;
    HEditFormat format = Edit(stopEdit)->GetFormat();
    format.min = static_cast<double>(std::clamp<long long>(start, kIdMinimum, kIdMaximum));
    Edit(stopEdit)->SetFormat(format);
}

// ---- dependencies between controls -------------------------------------------------

void CLTRSystemInfo::ApplyDependencies(int comboId) {
    if (comboId == kLtrInterconnectCombo) {
        const BOOL enable = SelectedKey(kLtrInterconnectCombo) != kInterconnectDisabled ? TRUE : FALSE;
        for (int id : LtrInterconnectControls())
            if (CWnd* control = GetDlgItem(id))
                control->EnableWindow(id == kLtrDecodeLedColorCombo && m_colourless ? FALSE : enable);
    } else if (comboId == kLtrDecodeLedModeCombo) {
        // Off and no mode both take the colour away. Going from one coloured mode to another
        // leaves the list alone, so the colour the user picked survives; only coming from the
        // colourless list brings back yellow.
        const int mode = SelectedKey(kLtrDecodeLedModeCombo);
        if (mode == kLedModeNone || mode == kLedModeOff)
            FillLedColorCombo(false);
        else if (m_colourless)
            FillLedColorCombo(true);
    }
}

// With the colours the LED lights yellow until the user picks another, and
// the combo shows that colour; without, the combo shows "------", disabled.
void CLTRSystemInfo::FillLedColorCombo(bool withColours) {
    // Relies on the colour being the last row of the binding table. Loading needs that order too,
    // so a new row must go before it.
    const LtrSystemBinding& colour = LtrSystemBindingTable().back();
    const std::uint32_t stored = withColours ? kLedColourYellow : 0;
    if (!m_loading)
        SetFieldValue(colour, stored);
    m_colourless = !withColours;
    CComboBox* combo = Combo(kLtrDecodeLedColorCombo);
    if (withColours)
        FillComboFromTable(combo, LtrDecodeLedColorOptions().data(), static_cast<int>(stored));
    else
        FillComboFromTable(combo, LtrNoColorOptions().data(), 0);
    combo->EnableWindow(withColours ? TRUE : FALSE);
}

// ---- storing ---------------------------------------------------------------------

void CLTRSystemInfo::StoreToImage() {
    if (m_system < 0)
        return;
    for (const LtrSystemBinding& row : LtrSystemBindingTable())
        StoreValue(row);
}

// Only what the user changed is stored: a value shown that the record
// cannot take as it stands (out of its range, a key shown as another) stays
// in the record until the user sets it.
void CLTRSystemInfo::StoreControls(std::initializer_list<int> controlIds) {
    if (m_system < 0)
        return;
    for (const int id : controlIds)
        if (const LtrSystemBinding* row = BindingOf(id))
            StoreValue(*row);
}

void CLTRSystemInfo::StoreValue(const LtrSystemBinding& row) {
    switch (row.kind) {
    case LtrSystemControlKind::Edit: {
        const std::string text = GetDlgItemText(row.controlId);
        // A blank edit over erased bytes means that nothing was set. Going on would store a number
        // and the field would no longer count as erased.
        if (text.empty() && IsErased(row))
            break;
        if (row.controlId == kLtrDisconnectCodeEdit) {
            // The record holds the key of the digit, not its character. Text that matches no label
            // is stored as 0.
            const int key = FindOptionKeyByLabel(LtrDisconnectDigitOptions().data(), text);
            SetFieldValue(row, key < 0 ? 0u : static_cast<std::uint32_t>(key));
        } else {
            const int number = std::atoi(text.c_str());
            SetFieldValue(row, static_cast<std::uint32_t>(
                                   number - (row.controlId == kLtrScanWordsEdit ? kScanWordsOffset : 0)));
        }
        break;
    }
    case LtrSystemControlKind::Combo: {
        // The colour goes with its mode: a mode without a row keeps both.
        const int owner = row.controlId == kLtrDecodeLedColorCombo ? kLtrDecodeLedModeCombo : row.controlId;
        if (m_unlisted.count(row.controlId) != 0 || m_unlisted.count(owner) != 0)
            break;
        const int key = SelectedKey(row.controlId);
        // The flag goes with the list: the None row, key 4, clears it and any other key sets it,
        // the reverse of what ShowValue does.
        if (row.controlId == kLtrPowerHighCombo)
            SetFlashLtrSystemPrimaryTXPowerHighFlag(m_image, m_system, key == kPowerHighNone ? 0 : 1);
        // Without this a missing selection, key -1, would be turned into a huge unsigned value.
        if (row.controlId == kLtrDecodeLedColorCombo && (key < 0 || m_colourless))
            SetFieldValue(row, 0);
        else
            SetFieldValue(row, static_cast<std::uint32_t>(key));
        break;
    }
    case LtrSystemControlKind::Check:
        if (row.set) {
            const OptionTable& table = *LtrSystemOptionTable(row.controlId);
            // The table's second key stands for checked and its first for unchecked. A third
            // value, which ShowValue shows as checked, therefore becomes the second key once
            // stored.
            SetFieldValue(row, static_cast<std::uint32_t>(IsDlgButtonChecked(row.controlId) == BST_CHECKED
                                                              ? table[1].key
                                                              : table[0].key));
        }
        break;
    }
}

// Reverses the LED mapping of GetFieldValue. Off is stored as mode 1 and the colour is forced to
// 0, which together read back as 16. The special case is needed because 16 & 0xF is 0, which would
// store no mode at all.
void CLTRSystemInfo::SetFieldValue(const LtrSystemBinding& row, std::uint32_t value) {
    if (!row.set || m_system < 0)
        return;
    if (row.controlId == kLtrDecodeLedModeCombo)
        value = value == kLedModeOff ? 1 : (value & 0xF);
    else if (row.controlId == kLtrDecodeLedColorCombo && SelectedKey(kLtrDecodeLedModeCombo) == kLedModeOff)
        value = 0;
    row.set(m_image, m_system, value);
}

// ---- what the user does ------------------------------------------------------------

void CLTRSystemInfo::OnSelChangeCombo(UINT id) {
    const int combo = static_cast<int>(id);
    // The user has made a choice, so the combo may be stored again. This must come before
    // StoreControls, which would otherwise skip it.
    m_unlisted.erase(combo);
    // For the LED mode this also stores the matching colour, 0 or yellow, before the mode itself
    // is stored below. SetFieldValue reads the new mode from the combo, which already shows it.
    ApplyDependencies(combo);
    StoreControls({combo});
}

void CLTRSystemInfo::OnClickedCheck(UINT id) {
    const int check = static_cast<int>(id);
    if (check == kLtrRxIdCheck || check == kLtrTxInhibitIdCheck) {
        const bool rx = check == kLtrRxIdCheck;
        const int start = rx ? kLtrRxStartEdit : kLtrTxInhibitStartEdit;
        const bool on = IsDlgButtonChecked(check) == BST_CHECKED;
        // The stop and resume edits must have the two ids after the start edit. Switching on
        // writes 1, 1 and 0; switching off writes three zeros, and the zero IDs are what marks the
        // range as off.
        SetDlgItemText(start, on ? "1" : "0");
        SetDlgItemText(start + 1, on ? "1" : "0");
        SetDlgItemText(start + 2, "0");
        // Not done when switching off: the stop's minimum is at least 1, and the zeros have to
        // reach the record as they are.
        if (on)
            NormalizeIdRange(start);
        StoreControls({check, start, start + 1, start + 2});
    } else {
        StoreControls({check});
    }
    // Must follow the storing, as it reads the IDs back from the image to set the check and enable
    // the edits.
    UpdateIdRanges();
}

void CLTRSystemInfo::OnKillFocusEdit(UINT id) {
    HEditBase* edit = Edit(static_cast<int>(id));
    if (!edit || m_system < 0)
        return;
    if (edit->GetWindowText().empty()) {
        // Nothing typed over an erased value: it stays as it is.
        if (IsErased(*BindingOf(static_cast<int>(id))))
            return;
        // An emptied edit falls back to its format's minimum, so a value that was set is not
        // stored from an empty text.
        edit->SetWindowText(FormatString("%d", static_cast<int>(edit->GetFormat().min)));
    }
    edit->NormalizeText();
    const int control = static_cast<int>(id);
    if (control == kLtrRxStartEdit || control == kLtrTxInhibitStartEdit) {
        NormalizeIdRange(control);
        // The stop is stored along with the start because normalising may have moved it: with a
        // start of 40 over a stop of 20, the stop's minimum becomes 40.
        StoreControls({control, control + 1});
    } else {
        StoreControls({control});
    }
}

// The stop of a range never lies below its start.
void CLTRSystemInfo::NormalizeIdRange(int startEdit) {
    Edit(startEdit)->NormalizeText();
    RaiseStopMinimum(startEdit, startEdit + 1);
    Edit(startEdit + 1)->NormalizeText();
}

BOOL CLTRSystemInfo::PreTranslateMessage(MSG* msg) {
    if (msg->message == WM_KEYDOWN) {
        ZoneInformationPane* zones = GetZoneInformationPane();
        // Both keys are swallowed even when there is no zone pane, so F4 never opens a combo's
        // list here. Alt+F4 arrives as WM_SYSKEYDOWN and is not affected.
        if (msg->wParam == VK_F2 || msg->wParam == VK_F4) {
            if (zones)
                msg->wParam == VK_F2 ? zones->SelectNextZone(kNextZoneFlag)
                                     : zones->SelectPreviousZone(kPreviousZoneFlag);
            return TRUE;
        }
        // Enter opens or closes a combo's list, as F4 does there.
        CWnd* focus = CWnd::GetFocus();
        // Rewritten after the F4 test above, so this F4 reaches the combo instead of stepping to
        // another zone. IsChild limits it to combos of this pane.
        if (msg->wParam == VK_RETURN && dynamic_cast<CComboBox*>(focus) != nullptr && IsChild(focus))
            msg->wParam = VK_F4;
    }
    return HPainBaseDlg::PreTranslateMessage(msg);
}

void CLTRSystemInfo::OnControlFocus(UINT id) {
    if (ZoneListPaneHost* host = GetZoneListPaneHost())
        host->ShowItemHelp(MakeRid(0, kLtrSystemTemplate, static_cast<int>(id)));
}

// The topic follows the keyboard focus, not the position in HELPINFO. With the focus outside the
// pane the key is that of the pane itself, which is also the fallback.
BOOL CLTRSystemInfo::OnHelpInfo(HELPINFO*) {
    const int fallback = MakeRid(0, kLtrSystemTemplate, 0);
    CWnd* focus = CWnd::GetFocus();
    const int key =
        focus && IsChild(focus) ? MakeRid(0, kLtrSystemTemplate, focus->GetDlgCtrlID()) : fallback;
    ShowHelpTopicOr(key, fallback, this);
    return TRUE;
}
