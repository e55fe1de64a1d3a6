/*
 * Runs the key function dialogs: it fills one combo per slot, keeps press and hold of a key
 * consistent, and writes the chosen functions back as bytes. FillCombos must open the slots with
 * the radio's conditions before LoadFromImage can look stored codes up in the lists, and OnLoaded
 * then blocks the holds that a press function rules out. From there the assignments in m_slots are
 * the working state: selection changes update them and StoreToImage reads them, not the combos. An
 * assignment of kOptionEnd means that the byte is to be left alone.
 */
#include "settings/keyfunction/KeyFunctionDialog.h"

#include "data/fields/settings/RadioInfoFields.h"
#include "data/radio/RadioVariantRules.h"
#include "platform/win/controls/CComboBox.h"
#include "share/language/LanguageTable.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/panes/ViewSettings.h"
#include "ui/print/HtmlTag.h"
#include "ui/restriction/RestrictionEngine.h"

namespace {

constexpr std::uint32_t kErasedKeyByte = 0xFF;

// The range has to cover the key combos of every derived dialog. An id inside it that belongs to
// no slot is sorted out by SlotOfControl.
constexpr UINT kFirstKeyCombo = 2101;
constexpr UINT kLastKeyCombo = 2129;
// A function code above a byte is stored as None.
constexpr int kLargestStoredCode = 255;
// Must match the three heads written by BuildCaptionHtml.
constexpr int kPrintColumns = 3;

bool IsDisplayWithKeys(std::uint32_t displayType) {
    return displayType == 2 || displayType == 5 || displayType == 6;
}

} // namespace

// The combo, binding and edit tables stay empty because the slot code here fills, loads and stores
// the keys itself; the restriction table is the one passed on.
KeyFunctionDialog::KeyFunctionDialog(UINT templateId, CWnd* parent, RadioDataImage* image,
                                     const RestrictionEntry* restriction, KeyFunctionSlots& keySlots)
    : SettingsDialog(templateId, parent, image, {{}, {}, {}, restriction}, "KeyFunction"), m_slots(keySlots) {
    ON_CONTROL_RANGE(CBN_SELCHANGE, kFirstKeyCombo, kLastKeyCombo, &KeyFunctionDialog::OnKeySelChange);
    ON_CONTROL_RANGE(CBN_SETFOCUS, kFirstKeyCombo, kLastKeyCombo, &KeyFunctionDialog::OnKeySetFocus);
}

BOOL KeyFunctionDialog::OnInitDialog() {
    SettingsDialog::OnInitDialog();
    // After the caption's translation, which knows only the plain caption.
    if (GetSetupType("KeyFunc") == 1)
        SetWindowText(GetWindowText() + "(" + ExpertWord() + ")");
    return TRUE;
}

bool KeyFunctionDialog::HasDisplayKeys() {
    return IsDisplayWithKeys(GetRadioInfoDisplayType(m_image));
}

int KeyFunctionDialog::HelpSubScreen() {
    if (!HasDisplayKeys())
        return 0;
    const std::uint32_t keypad = GetRadioInfoKeypad(m_image);
    // The whole "or" chain is the condition of the choice. Where HelpNeedsKeypad is true, a
    // display radio with keypad 0 gets 0; where it is false, the display alone gives 1.
    return !HelpNeedsKeypad() || keypad == 1 || keypad == 2 ? 1 : 0;
}

void KeyFunctionDialog::FillCombos() {
    // All conditions are set before Open, which receives them for building the lists; Choices is
    // read after that.
    KeyChoiceConditions conditions;
    conditions.block = VariantBlock();
    conditions.noDisplayKeys = !HasDisplayKeys();
    conditions.displayType2 = GetRadioInfoDisplayType(m_image) == 2;
    conditions.expert = GetSetupType("KeyFunc") == 1;
    conditions.maxGroup = static_cast<int>(GetRadioInfoMaxGroup(m_image));
    m_slots.Open(conditions);
    for (int slot = 0; slot < m_slots.SlotCount(); ++slot)
        FillComboFromTable(static_cast<CComboBox*>(GetDlgItem(m_slots.Key(slot).controlId)),
                           m_slots.Choices(slot), kOptionEnd);
}

// A control without a row in the restriction table counts as printable.
bool KeyFunctionDialog::IsSlotPrintable(int slot, int variant, CRestraction* rules) {
    const int controlId = m_slots.Key(slot).controlId;
    for (const RestrictionEntry* row = m_tables.restriction; row && row->controlId != kRestrictionEndId;
         ++row)
        if (row->controlId == controlId)
            return IsControlPrintable(variant, *row, rules);
    return true;
}

// A key the variant leaves out starts as None, whatever its byte holds, so
// OK stores None there.
void KeyFunctionDialog::LoadFromImage() {
    const int variant = GetRadioVariant(m_image);
    const std::unique_ptr<CRestraction> rules = MakeRestraction();
    for (int slot = 0; slot < m_slots.SlotCount(); ++slot) {
        const KeySlot& key = m_slots.Key(slot);
        // Skipping the key with kOptionEnd keeps its byte unchanged on OK, as StoreToImage passes
        // over such slots.
        if (!HoldsOwnSetting(key.controlId, KeyBytes(), static_cast<std::uint32_t>(key.offset))) {
            m_slots.Assignment(slot) = OptionItem{kOptionEnd, "", ""};
            continue;
        }
        // A key this radio does not show is "None"; an erased one stays erased.
        const std::uint32_t stored = GetKeyByte(key.offset);
        const bool shown = IsSlotPrintable(slot, variant, rules.get());
        // A hidden key holding 22 is looked up as 0, while a hidden one holding 0xFF gets index -1
        // and so keeps its byte. A shown key whose code is not in its list also ends as
        // kOptionEnd, which preserves a value the list cannot offer.
        const int function = shown ? static_cast<int>(stored) : 0;
        const int index =
            !shown && stored == kErasedKeyByte ? -1 : FindOptionRowByKey(m_slots.Choices(slot), function);
        m_slots.Assignment(slot) = index < 0 ? OptionItem{kOptionEnd, "", ""}
                                             : m_slots.Choices(slot)[static_cast<std::size_t>(index)];
        // An index of -1 clears the selection, so the combo shows blank.
        GetDlgItem(key.controlId)->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index));
    }
}

void KeyFunctionDialog::OnLoaded() {
    for (int slot = 0; slot < m_slots.Layout().pressSlots; ++slot)
        if (KeyFunctionSlots::IsHoldingFunction(m_slots.Assignment(slot).key))
            ClearHoldPartner(slot);
}

// Needs a press slot that has a hold partner. Assignment and combo are reset together, since
// storing reads the assignment and not the combo.
void KeyFunctionDialog::ClearHoldPartner(int pressSlot) {
    const int hold = m_slots.HoldPartner(pressSlot);
    m_slots.ResetAssignment(hold);
    CWnd* combo = GetDlgItem(m_slots.Key(hold).controlId);
    combo->SendMessage(CB_SETCURSEL, 0);
    combo->EnableWindow(FALSE);
}

// Only unlocks the combo; the function that ClearHoldPartner removed does not come back.
void KeyFunctionDialog::EnableHoldPartner(int pressSlot) {
    const int hold = m_slots.HoldPartner(pressSlot);
    GetDlgItem(m_slots.Key(hold).controlId)->EnableWindow(TRUE);
}

void KeyFunctionDialog::OnKeySelChange(UINT controlId) {
    const int slot = m_slots.SlotOfControl(static_cast<int>(controlId));
    if (slot < 0)
        return;
    const int index = static_cast<CComboBox*>(GetDlgItem(static_cast<int>(controlId)))->GetCurSel();
    if (index < 0)
        return;
    // The combo row is used directly as an index, so the combo must show the list in the order of
    // Choices.
    const OptionItem& chosen = m_slots.Choices(slot)[index];
    // Read before the new assignment replaces the old one below. The partner is touched only when
    // this state changes, so moving between two holding functions leaves it disabled.
    const bool wasHolding = KeyFunctionSlots::IsHoldingFunction(m_slots.Assignment(slot).key);
    const bool holding = KeyFunctionSlots::IsHoldingFunction(chosen.key);
    if (m_slots.HoldPartner(slot) >= 0 && holding != wasHolding) {
        if (holding)
            ClearHoldPartner(slot);
        else
            EnableHoldPartner(slot);
    }
    m_slots.Assignment(slot) = chosen;
    TellRelatedFunction(chosen.key);
    ShowRelatedItems(MakeRid(0, static_cast<int>(GetTemplateId()), static_cast<int>(controlId)));
}

// The list is made anew from what the other keys hold now.
void KeyFunctionDialog::OnKeySetFocus(UINT controlId) {
    const int slot = m_slots.SlotOfControl(static_cast<int>(controlId));
    if (slot >= 0) {
        m_slots.BuildChoices(slot);
        // Follows BuildChoices because the combo is refilled from the new list.
        ShowSlot(slot);
        TellRelatedFunction(m_slots.Assignment(slot).key);
    }
    ShowRelatedItems(MakeRid(0, static_cast<int>(GetTemplateId()), static_cast<int>(controlId)));
}

void KeyFunctionDialog::ShowSlot(int slot) {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(m_slots.Key(slot).controlId));
    // Without the reset, each focus would add the rows again.
    combo->ResetContent();
    if (FillComboFromTable(combo, m_slots.Choices(slot), m_slots.Assignment(slot).key))
        m_slots.Assignment(slot).key = kOptionEnd;
}

std::string KeyFunctionDialog::SlotWords(int slot) {
    const int pressSlots = m_slots.Layout().pressSlots;
    // Press and hold share the label of the press combo: with 11 press slots, slot 12 becomes key
    // 1, and the hold heading is added.
    const int key = slot < pressSlots ? slot : slot - pressSlots;
    return HeadingWords(ControlLabelWords(this, m_slots.Key(key).controlId),
                        GetDlgItemText(slot < pressSlots ? kPressHeader : kHoldHeader));
}

void KeyFunctionDialog::StoreToImage() {
    for (int slot = 0; slot < m_slots.SlotCount(); ++slot) {
        const int function = m_slots.Assignment(slot).key;
        if (function == kOptionEnd)
            continue;
        // Must exist before SetKeyByte and lives until the end of the pass, so the write happens
        // under this slot's words.
        const NamedDirectEdit named(m_image, SlotWords(slot));
        // Code 22 is stored as 22, but 300 would not fit the byte and becomes 0.
        SetKeyByte(m_slots.Key(slot).offset,
                   function > kLargestStoredCode ? 0 : static_cast<std::uint32_t>(function));
    }
}

void KeyFunctionDialog::BuildHtml(std::string& out, RadioDataImage* image) {
    BuildControlTableHtml(out, image, kPrintColumns, printTable);
}

// The caption row, then the three column heads.
void KeyFunctionDialog::BuildCaptionHtml(std::string& out, RadioDataImage* image, int columns) {
    SettingsDialog::BuildCaptionHtml(out, image, columns);
    HtmlTag row(&out, "tr");
    // The row object lasts to the end of the method and each header for one pass, so the cells lie
    // inside the row. An empty heading gets a non-breaking space to keep its cell from being
    // empty.
    for (int id : {kKeyNameHeader, kPressHeader, kHoldHeader}) {
        HtmlTag header(&out, "th");
        const std::string text = GetDlgItemText(id);
        out += text.empty() ? "&nbsp;" : text;
    }
}
