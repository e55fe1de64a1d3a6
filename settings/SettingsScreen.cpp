/*
 * Moves settings between the image and the controls of a screen as its tables direct. LoadControls
 * shows the bound values, applies the restriction table, clears the blank controls and lets
 * OnLoaded run the rules between controls; StoreToImage later walks the same bindings the other
 * way. Two lists tie these steps together: m_blanked names the controls to clear after loading,
 * and m_notHeld those that must also stay disabled and are skipped when storing. FormatEdits and
 * FillCombos have to run before LoadControls, since values are shown through the formats and the
 * combo rows.
 */
#include "settings/SettingsScreen.h"

#include "data/fields/ErasedFieldValue.h"
#include "data/radio/RadioVariantRules.h"
#include "data/types/DataTypeRegistry.h"
#include "data/types/HeldReads.h"
#include "platform/win/controls/CComboBox.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "ui/controls/ControlClearing.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/edits/HEditBase.h"
#include "ui/edits/HEditQVTag.h"
#include "ui/help/ContextHelp.h"
#include "ui/language/WindowTranslation.h"
#include "ui/restriction/RestrictionEngine.h"
#include "ui/screens/ScreenFaults.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace {

// Control ids of a template; the focus notifications of every control are heard.
constexpr UINT kFirstControlId = 1;
// A control id travels in the low word of WM_COMMAND's wParam, so this is the highest one
// possible.
constexpr UINT kLastControlId = 0xFFFF;

// "%5.1f" and its kin print a decimal number; "%d" a whole one.
bool IsDecimalFormat(const char* format) {
    // Any f, e or g in the string counts, even outside the conversion: "%d deg" would be taken for
    // a decimal format.
    return std::strpbrk(format, "feg") != nullptr;
}

// The whole text as the edit's kind of number; false for any other text.
bool ParseEditNumber(const std::string& text, const char* format, double* number) {
    if (IsDecimalFormat(format))
        return ParseWholeDouble(text, number);
    long long whole = 0;
    if (!ParseWholeLong(text, 10, &whole))
        return false;
    *number = static_cast<double>(whole);
    return true;
}

std::unique_ptr<HEditBase> MakeEdit(const HEditFormat& format) {
    if (format.charMode == kCharModeTag)
        return std::make_unique<HEditQVTag>();
    return std::make_unique<HEditBase>();
}

} // namespace

SettingsScreen::SettingsScreen(UINT templateId, CWnd* parent, RadioDataImage* image,
                               const SettingsScreenTables& tables)
    : CDialog(templateId, parent), PrintableScreen(static_cast<int>(templateId), tables.restriction),
      m_image(image), m_tables(tables) {
    ON_MESSAGE(DM_GETDEFID, &SettingsScreen::OnGetDefId);
    ON_WM_HELPINFO(&SettingsScreen::OnHelpInfo);
    ON_CONTROL_RANGE(EN_SETFOCUS, kFirstControlId, kLastControlId, &SettingsScreen::OnControlSetFocus);
    ON_CONTROL_RANGE(CBN_SETFOCUS, kFirstControlId, kLastControlId, &SettingsScreen::OnControlSetFocus);
    ON_CONTROL_RANGE(BN_SETFOCUS, kFirstControlId, kLastControlId, &SettingsScreen::OnControlSetFocus);
}

SettingsScreen::~SettingsScreen() = default;

std::string& SettingsScreen::HtmlCache() {
    return Cache().text;
}

bool SettingsScreen::HtmlCacheValid() {
    return Cache().IsValid();
}

HtmlClassCache& SettingsScreen::Cache() {
    // Static and keyed by screenId, so a print's text outlives the dialog and is found again by
    // the next one for the same screen. A first request creates an empty entry.
    static std::map<int, HtmlClassCache> caches;
    return caches[screenId];
}

std::unique_ptr<CRestraction> SettingsScreen::MakeRestraction() {
    return std::make_unique<CRestraction>(this, m_image);
}

void SettingsScreen::FormatEdits() {
    for (const HEditFormat& format : m_tables.edits) {
        CWnd* control = GetDlgItem(format.controlId);
        if (!control)
            continue;
        auto* edit = dynamic_cast<HEditBase*>(control);
        // A control that is already an HEditBase only gets its format. For others the new object
        // is kept in m_edits, because it must live as long as the window it subclasses.
        if (!edit) {
            m_edits.push_back(MakeEdit(format));
            edit = m_edits.back().get();
            edit->SubclassDlgItem(static_cast<UINT>(format.controlId), this);
        }
        edit->SetFormat(format);
    }
}

void SettingsScreen::FillCombos() {
    const int screen = static_cast<int>(GetTemplateId());
    for (const ComboEntry& row : m_tables.combos) {
        // The lookup creates the combo's entry in m_printRows even if no rows are put in it, which
        // is why GetControlOptions also tests for an empty entry.
        const OptionItem* rows = TranslateOptionTableForShow(
            MakeRid(0, screen, row.controlId), row.options().data(), &m_printRows[row.controlId]);
        FillComboFromTable(static_cast<CComboBox*>(GetDlgItem(row.controlId)), rows, 0);
    }
}

void SettingsScreen::LoadControls() {
    ReportBindingsWithoutControls();
    LoadFromImage();
    const int variant = GetRadioVariant(m_image);
    std::unique_ptr<CRestraction> rules = MakeRestraction();
    ApplyRestrictionTable(variant, m_tables.restriction, rules.get());
    // The print asks a rule object of its own.
    SetRestriction(MakeRestraction());
    // This list includes the controls not held, since MarkNotHeld enters them in both. The second
    // clearing takes m_notHeld alone, so a value that OnLoaded gives another blank control stays.
    ClearDialogControls(this, m_blanked);
    OnLoaded();
    // The rules between controls may have given a blank one a value.
    ClearDialogControls(this, m_notHeld);
    KeepNotHeldDisabled();
}

void SettingsScreen::MarkNotHeld(int controlId) {
    // Keeps each id once in m_notHeld; m_blanked may name a control more than once.
    if (!IsNotHeld(controlId))
        m_notHeld.push_back(controlId);
    m_blanked.push_back(controlId);
}

// On false the control is already marked, so the caller only has to skip its own loading.
bool SettingsScreen::HoldsOwnSetting(int controlId, FieldGetter get) {
    if (HoldsSetting(m_image, get))
        return true;
    MarkNotHeld(controlId);
    return false;
}

bool SettingsScreen::HoldsOwnSetting(int controlId, const DirectField& field, std::uint32_t row) {
    if (HoldsFieldRow(m_image, field, row))
        return true;
    MarkNotHeld(controlId);
    return false;
}

bool SettingsScreen::IsNotHeld(int controlId) const {
    return std::find(m_notHeld.begin(), m_notHeld.end(), controlId) != m_notHeld.end();
}

void SettingsScreen::KeepNotHeldDisabled() {
    for (const int id : m_notHeld)
        if (CWnd* control = GetDlgItem(id); control != nullptr && control->IsWindowEnabled())
            control->EnableWindow(FALSE);
}

BOOL SettingsScreen::OnCommand(WPARAM wParam, LPARAM lParam) {
    const BOOL handled = CDialog::OnCommand(wParam, lParam);
    // The handler may have destroyed the window, so the handle is tested before controls are
    // touched. WholeScreen is asked because a rule run from a page can reach beyond that page.
    if (GetSafeHwnd() != nullptr)
        WholeScreen()->KeepNotHeldDisabled();
    return handled;
}

const OptionItem* SettingsScreen::GetControlOptions(int controlId) {
    // Rows translated for a print come before the shared table, so that the lookup uses the same
    // rows the combo was filled with.
    const auto print = m_printRows.find(controlId);
    if (print != m_printRows.end() && !print->second.empty())
        return print->second.data();
    for (const ComboEntry& row : m_tables.combos)
        if (row.controlId == controlId)
            return row.options().data();
    return nullptr;
}

int SettingsScreen::FindOptionIndex(std::uint32_t value, int controlId) {
    const OptionItem* options = GetControlOptions(controlId);
    // Without options the result is -1 as well, but the control is not put on the blank list.
    if (!options)
        return -1;
    const int index = FindOptionRowByKey(options, static_cast<int>(value));
    if (index < 0)
        m_blanked.push_back(controlId);
    return index;
}

void SettingsScreen::LoadFromImage() {
    for (const BindingEntry& row : m_tables.bindings)
        LoadBinding(row);
}

bool SettingsScreen::HoldsBinding(const BindingEntry& row) const {
    if (row.field != nullptr)
        return HoldsFieldRow(m_image, *row.field, 0);
    // Where a row has a stored getter, that one decides whether the setting is held and whether it
    // is erased; the value shown still comes from get.
    return HoldsSetting(m_image, row.stored ? row.stored : row.get);
}

void SettingsScreen::LoadBinding(const BindingEntry& row) {
    if (!HoldsBinding(row)) {
        MarkNotHeld(row.controlId);
        return;
    }
    const std::uint32_t value = row.get(m_image);
    // Only 1 shows as unticked. InvertedCheckValue gives back 0 or 1, so a stored 2 would show
    // ticked and become 0 on OK. This case returns before the erased test, so such a box is never
    // blanked by it.
    if (row.kind == BindingKind::InvertedCheck) {
        CheckDlgButton(row.controlId, value != 1 ? BST_CHECKED : BST_UNCHECKED);
        return;
    }
    // A setting the radio never had shows blank (or the list's own word for
    // it), and OK leaves it as it is.
    if (IsErasedFieldValue(row.stored ? row.stored : row.get, m_image) &&
        (row.kind != BindingKind::Combo || !IsRowForErasedValue(GetControlOptions(row.controlId), value))) {
        m_blanked.push_back(row.controlId);
        return;
    }
    if (row.kind == BindingKind::Combo) {
        // An index of -1 makes CB_SETCURSEL clear the selection, which leaves the combo blank.
        if (CWnd* combo = GetDlgItem(row.controlId))
            combo->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(FindOptionIndex(value, row.controlId)));
        return;
    }
    // With a scale of 0.1 a stored 15 shows as 1.5 under "%5.1f". A whole-number format rounds the
    // scaled value first.
    const double shown = static_cast<double>(value) * row.scale;
    if (IsDecimalFormat(row.format))
        SetDlgItemValueText(this, row.controlId, shown, "", row.format);
    else
        SetDlgItemValueText(this, row.controlId, static_cast<int>(std::lround(shown)), "", row.format);
}

// A row whose control the template lacks would show and store nothing.
void SettingsScreen::ReportBindingsWithoutControls() {
    for (const BindingEntry& row : m_tables.bindings)
        if (!GetDlgItem(row.controlId))
            ReportScreenFault("screen " + ScreenIdText(GetTemplateId(), "IDD_") + " binds control " +
                              ScreenControlText(GetTemplateId(), static_cast<UINT>(row.controlId)) +
                              ", which its template does not have");
}

int SettingsScreen::InvertedCheckValue(int checkBox) {
    return IsDlgButtonChecked(checkBox) == BST_CHECKED ? 0 : 1;
}

void SettingsScreen::StoreToImage() {
    for (const BindingEntry& row : m_tables.bindings)
        StoreBinding(row);
}

// A blank combo and an edit whose text is not wholly a number leave the
// stored value as it is. The store is named by the control's label, for
// the box that tells a refused OK.
void SettingsScreen::StoreBinding(const BindingEntry& row) {
    CWnd* control = GetDlgItem(row.controlId);
    // A check box has no blank text that could hold the store back, so this test alone keeps an
    // unheld one from writing its 0 or 1.
    if (!control || IsNotHeld(row.controlId))
        return;
    // Has to stay in scope until the function returns, so that it covers whichever set call below
    // is reached.
    const NamedDirectEdit named(m_image, ControlLabelWords(this, row.controlId));
    if (row.kind == BindingKind::InvertedCheck) {
        row.set(m_image, static_cast<std::uint32_t>(InvertedCheckValue(row.controlId)));
        return;
    }
    if (row.kind == BindingKind::Combo) {
        const int key = GetComboSelKey(static_cast<CComboBox*>(control), GetControlOptions(row.controlId));
        if (key != kOptionEnd)
            row.set(m_image, static_cast<std::uint32_t>(key));
        return;
    }
    double number = 0;
    // Rounding absorbs the error of the division: 0.3 / 0.1 comes out just below 3 and would be
    // cut to 2 by a plain cast.
    if (ParseEditNumber(control->GetWindowText(), row.format, &number))
        row.set(m_image, static_cast<std::uint32_t>(std::llround(number / row.scale)));
}

BOOL SettingsScreen::PreTranslateMessage(MSG* pMsg) {
    // Enter on a combo opens (or closes) its list, as F4 does.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && IsComboBoxWindow(pMsg->hwnd))
        pMsg->wParam = VK_F4;
    // An Enter changed above goes on as F4 in the same message; any other Enter goes on unchanged
    // and is met by OnGetDefId.
    return CDialog::PreTranslateMessage(pMsg);
}

// No default button: Enter presses none.
LRESULT SettingsScreen::OnGetDefId(WPARAM, LPARAM) {
    // Without DC_HASDEFID the dialog manager would fall back to IDOK on Enter. The id 0 names no
    // button.
    return MAKELRESULT(0, DC_HASDEFID);
}

BOOL SettingsScreen::OnHelpInfo(HELPINFO*) {
    ShowScreenHelp(static_cast<int>(GetTemplateId()), this, HelpSubScreen());
    return TRUE;
}

void SettingsScreen::OnControlSetFocus(UINT id) {
    ShowRelatedItems(MakeRid(0, static_cast<int>(GetTemplateId()), static_cast<int>(id)));
}
