/*
 * Gives the pages of the 5-tone common dialog their shared behaviour: filling combos, loading,
 * enabling controls by setup type, copying values to the systems and printing. FillCombos stores
 * translated rows in m_comboRows, and later lookups of a selected key use those rows. Enabled
 * states are first requested in m_states and then applied, so that only changes reach the
 * controls. A new choice of setup type is passed through the owning dialog to the other pages.
 */
#include "signalling/fivetone/FiveToneCommonPage.h"

#include "data/radio/RadioVariantRules.h"
#include "platform/win/controls/CComboBox.h"
#include "settings/SettingsPrint.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "signalling/fivetone/C5ToneCommonDlg.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/language/WindowTranslation.h"
#include "ui/panes/ViewSettings.h"
#include "ui/restriction/RestrictionEngine.h"

namespace {

constexpr int kEnabledState = 3;
constexpr int kDisabledState = 2;
constexpr int kAdvancedSetup = 1;

// States 1 and 3 enable a control; 2 and any other value disable it.
bool IsEnabledState(int state) {
    return state == 1 || state == kEnabledState;
}

} // namespace

// m_states has one entry for each setup control, at the same index. firstDependent and
// lastDependent are indexes into that list, not control ids, and both ends count. The span does
// not own its ids, so the caller's array must outlive the page.
FiveToneCommonPage::FiveToneCommonPage(UINT templateId, C5ToneCommonDlg* container, RadioDataImage* image,
                                       const SettingsScreenTables& tables, std::span<const int> setupControls,
                                       int firstDependent, int lastDependent)
    : SettingsPage(templateId, container, image, tables), m_owner(container), m_setupControls(setupControls),
      m_states(setupControls.size()), m_firstDependent(firstDependent), m_lastDependent(lastDependent) {
    ON_CBN_SELCHANGE(kSetupCombo, &FiveToneCommonPage::OnSetupTypeChange);
}

bool FiveToneCommonPage::IsAdvancedSetup() {
    return GetSetupType("FiveTone") == kAdvancedSetup;
}

void FiveToneCommonPage::FillCombos() {
    // Has to come first, so that generated lists hold their rows and English labels before they
    // are saved and copied.
    WriteOptionTables();
    const int screen = static_cast<int>(GetTemplateId());
    for (const ComboEntry& row : m_tables.combos) {
        OptionTable& table = row.options();
        // Done on the shared table before it is copied, so the page's copy carries the base texts
        // as well.
        SaveOptionBaseTexts(table.data());
        // The page's own copy is translated itself, in the print's form while
        // a print is built: the linked combos list these rows again at every
        // rebuild, so the combo's items alone would not do.
        OptionTable& rows = m_comboRows[row.controlId] = table;
        TranslateOptionTable(MakeRid(0, screen, row.controlId), rows.data());
        FillComboFromTable(static_cast<CComboBox*>(GetDlgItem(row.controlId)), rows.data(), 0);
    }
    AttachLinkedCombos();
}

// Returns null for a control that FillCombos did not fill. Filling again assigns new rows, so the
// pointer should not be kept across it.
const OptionItem* FiveToneCommonPage::GetControlOptions(int controlId) {
    const auto rows = m_comboRows.find(controlId);
    return rows == m_comboRows.end() ? nullptr : rows->second.data();
}

void FiveToneCommonPage::LoadFromImage() {
    SettingsPage::LoadFromImage();
    LoadOwnControls();
    ApplyControlStates();
    SetAdvancedItemsState(IsAdvancedSetup());
}

void FiveToneCommonPage::SetSetupType(int index) {
    // CB_SETCURSEL sends no CBN_SELCHANGE, so OnSetupTypeChange does not run and the pages cannot
    // keep notifying one another.
    SendDlgItemMessage(kSetupCombo, CB_SETCURSEL, static_cast<WPARAM>(index));
    SetAdvancedItemsState(IsAdvancedSetup());
}

// The choice in the setup combo goes to the other pages; the enabled states
// follow the profile, never the choice.
void FiveToneCommonPage::OnSetupTypeChange() {
    const auto index = static_cast<int>(SendDlgItemMessage(kSetupCombo, CB_GETCURSEL));
    m_owner->SetSetupTypeOnOtherPages(this, index);
    SetAdvancedItemsState(IsAdvancedSetup());
}

// Advanced setup disables the dependent controls and simple setup enables them, matching
// CopyToSystems, which copies only in simple setup.
void FiveToneCommonPage::SetAdvancedItemsState(bool advanced) {
    for (int index = m_firstDependent; index <= m_lastDependent; ++index)
        m_states[static_cast<std::size_t>(index)].requested = advanced ? kDisabledState : kEnabledState;
    ApplyControlStates();
}

// Only a state that changed touches its control, so the restriction's
// hidden and disabled controls stay as it left them.
void FiveToneCommonPage::ApplyControlStates() {
    for (std::size_t index = 0; index < m_states.size(); ++index) {
        SetupState& state = m_states[index];
        if (state.requested == state.current)
            continue;
        if (CWnd* control = GetDlgItem(m_setupControls[index]))
            control->EnableWindow(IsEnabledState(state.requested));
        // Updated even if the control was not found, so the same request is not tried again.
        state.current = state.requested;
    }
}

// The control must be a check box or a combo, because the cast is unchecked. For a combo the
// result is the key, not the row position, as the two differ in several lists.
int FiveToneCommonPage::StoredValue(int controlId) {
    CWnd* control = GetDlgItem(controlId);
    if (IsCheckBoxControl(control))
        return InvertedCheckValue(controlId);
    return GetComboSelKey(static_cast<CComboBox*>(control), GetControlOptions(controlId));
}

// In simple setup one value is written to all systems; in advanced setup nothing is copied, so
// each keeps its own.
void FiveToneCommonPage::CopyToSystems(std::span<const FiveToneSystemCopy> copies) {
    if (IsAdvancedSetup())
        return;
    for (const FiveToneSystemCopy& copy : copies) {
        if (IsNotHeld(copy.controlId))
            continue;
        // Lives until the end of this pass, so the copy.set calls below run while it exists.
        const NamedDirectEdit named(m_image, ControlLabelWords(this, copy.controlId));
        const int value = StoredValue(copy.controlId);
        // The end key means that there is no value to store.
        if (value == kOptionEnd)
            continue;
        for (int system = 0; system < kSystems; ++system)
            copy.set(m_image, system, static_cast<std::uint32_t>(value));
    }
}

bool FiveToneCommonPage::IsFullRowControl(int controlId) {
    return controlId == kPrintMarkerId;
}

void FiveToneCommonPage::GetControlHtmlText(std::string& out, int controlId) {
    if (controlId == kPrintMarkerId)
        out.clear();
    else if (!PrintCheckBoxCaption(this, controlId, &m_lastPrintedCheck, &out))
        SettingsPage::GetControlHtmlText(out, controlId);
}

void FiveToneCommonPage::BuildCaptionHtml(std::string& out, RadioDataImage* image, int columns) {
    // m_printGroup is nonzero only while BuildGroupHtml runs; the caption then comes from that
    // group box.
    if (m_printGroup != 0)
        BuildGroupCaptionHtml(out, columns, GetDlgItemText(m_printGroup));
    else
        SettingsPage::BuildCaptionHtml(out, image, columns);
}

void FiveToneCommonPage::BuildPageHtml(std::string& out, RadioDataImage* image,
                                       const RestrictionEntry* rows) {
    m_printGroup = 0;
    m_lastPrintedCheck = 0;
    BuildControlTableHtml(out, image, 2, rows);
}

void FiveToneCommonPage::BuildGroupHtml(std::string& out, RadioDataImage* image, int groupBox,
                                        const RestrictionEntry* rows) {
    // Set before the table is built and cleared afterwards, so that a later table gets the page's
    // own caption again.
    m_printGroup = groupBox;
    BuildControlTableHtml(out, image, 2, rows);
    m_printGroup = 0;
}

bool FiveToneCommonPage::IsRowPrintable(int controlId, RadioDataImage* image) {
    // Without an image, variant 0 applies. The first row with the control's id decides, and an id
    // that has no row is not printed. The table must finish with kRestrictionEndId, which is what
    // stops the loop.
    const int variant = image ? GetRadioVariant(image) : 0;
    for (const RestrictionEntry* row = m_tables.restriction; row->controlId != kRestrictionEndId; ++row)
        if (row->controlId == controlId)
            return IsControlPrintable(variant, *row, restriction.get());
    return false;
}
