/*
 * Runs the page that holds the power-on password switch and its six key combos. The constructor
 * picks the key list that fits the radio, FillCombos puts it in the six combos, and the switch
 * then enables or disables them, both on loading and on each change. StoreToImage writes back the
 * enabled controls only, so the enabled state set by the switch also decides what is stored.
 */
#include "settings/password/CPasswordPage1Dlg.h"

#include "data/fields/settings/EmergencyFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "platform/win/controls/CComboBox.h"
#include "resources/ResourceIds.h"
#include "settings/password/PasswordOptions.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/language/WindowTranslation.h"
#include "ui/options/DisableEnableFlagOptions.h"

namespace {

// A row of the switch's combo, not a stored value; it holds only while Enable is the second row of
// that list.
constexpr int kEnableRow = 1;
// The same mask stands for each key, so its length tells nothing about the key's name.
constexpr char kMasked[] = "******";

// Only the switch is listed, because the key combos' list depends on the radio and is known only
// at run time.
constexpr ComboEntry kCombos[] = {{CPasswordPage1Dlg::kPowerOnPassword, DisableEnableFlagOptions}};

constexpr BindingKind kCombo = BindingKind::Combo;
// StoreToImage walks these rows in order, so the switch is written before the keys, which go to
// password bytes 20 to 25.
constexpr BindingEntry kBindings[] = {
    {CPasswordPage1Dlg::kPowerOnPassword, kCombo, GetPasswordByte0Bit0, SetPasswordByte0Bit0},
    {IDC_PASSWORD_PAGE1_PASSWORD_1, kCombo, GetPasswordByte20, SetPasswordByte20},
    {IDC_PASSWORD_PAGE1_PASSWORD_2, kCombo, GetPasswordByte21, SetPasswordByte21},
    {IDC_PASSWORD_PAGE1_PASSWORD_3, kCombo, GetPasswordByte22, SetPasswordByte22},
    {IDC_PASSWORD_PAGE1_PASSWORD_4, kCombo, GetPasswordByte23, SetPasswordByte23},
    {IDC_PASSWORD_PAGE1_PASSWORD_5, kCombo, GetPasswordByte24, SetPasswordByte24},
    {IDC_PASSWORD_PAGE1_PASSWORD_6, kCombo, GetPasswordByte25, SetPasswordByte25},
};

// A radio of variant 0 keeps no power-on password. Each setting has codes of
// its own, equal as they are: the print makes one row of a label and the
// values that share its codes, so shared codes would run all seven together.
constexpr VariantCodes kPowerOnPassword = CodesByVariant(6, 0, 0, 0, 0);
constexpr VariantCodes kKey[6] = {kPowerOnPassword, kPowerOnPassword, kPowerOnPassword,
                                  kPowerOnPassword, kPowerOnPassword, kPowerOnPassword};

constexpr RestrictionEntry kRestriction[] = {
    {IDC_PASSWORD_PAGE1_POWER_ON_PASSWORD_LABEL, 0, kPowerOnPassword.codes},
    {IDC_PASSWORD_PAGE1_POWER_ON_PASSWORD, 1, kPowerOnPassword.codes},
    {IDC_PASSWORD_PAGE1_PASSWORD_1_LABEL, 0, kKey[0].codes},
    {IDC_PASSWORD_PAGE1_PASSWORD_1, 1, kKey[0].codes},
    {IDC_PASSWORD_PAGE1_PASSWORD_2_LABEL, 0, kKey[1].codes},
    {IDC_PASSWORD_PAGE1_PASSWORD_2, 1, kKey[1].codes},
    {IDC_PASSWORD_PAGE1_PASSWORD_3_LABEL, 0, kKey[2].codes},
    {IDC_PASSWORD_PAGE1_PASSWORD_3, 1, kKey[2].codes},
    {IDC_PASSWORD_PAGE1_PASSWORD_4_LABEL, 0, kKey[3].codes},
    {IDC_PASSWORD_PAGE1_PASSWORD_4, 1, kKey[3].codes},
    {IDC_PASSWORD_PAGE1_PASSWORD_5_LABEL, 0, kKey[4].codes},
    {IDC_PASSWORD_PAGE1_PASSWORD_5, 1, kKey[4].codes},
    {IDC_PASSWORD_PAGE1_PASSWORD_6_LABEL, 0, kKey[5].codes},
    {IDC_PASSWORD_PAGE1_PASSWORD_6, 1, kKey[5].codes},
    {kRestrictionEndId, 0, nullptr},
};

} // namespace

// The key list is chosen once, from the product type and keypad in the image. m_keys points to a
// shared static table, so the page does not own it and must not free it.
CPasswordPage1Dlg::CPasswordPage1Dlg(SettingsScreen* container, RadioDataImage* image)
    : SettingsPage(IDD, container, image, {kCombos, kBindings, {}, kRestriction}),
      m_keys(&PowerOnKeyOptionsFor(static_cast<std::uint8_t>(GetRadioInfoProductType(image)),
                                   static_cast<std::uint8_t>(GetRadioInfoKeypad(image)))) {
    ON_CBN_SELCHANGE(kPowerOnPassword, &CPasswordPage1Dlg::OnPowerOnPasswordChange);
}

// Relies on the six key controls having consecutive ids from kFirstKey; the loops over the keys
// need the same.
bool CPasswordPage1Dlg::IsKey(int controlId) {
    return controlId >= kFirstKey && controlId < kFirstKey + kKeyCount;
}

void CPasswordPage1Dlg::FillCombos() {
    SettingsPage::FillCombos();
    for (int id = kFirstKey; id < kFirstKey + kKeyCount; ++id)
        FillComboTranslated(m_keys->data(), static_cast<CComboBox*>(GetDlgItem(id)), static_cast<int>(IDD), 0,
                            0);
}

// Answers for the key combos, which kCombos leaves out. StoreToImage needs the same table that
// filled the combo, or a selected row would give the wrong key.
const OptionItem* CPasswordPage1Dlg::GetControlOptions(int controlId) {
    if (IsKey(controlId))
        return m_keys->data();
    return SettingsPage::GetControlOptions(controlId);
}

// Runs the change handler by hand, so the keys match the loaded switch before the user touches it.
void CPasswordPage1Dlg::OnLoaded() {
    OnPowerOnPasswordChange();
}

// The keys follow the switch; a switch left blank changes nothing.
void CPasswordPage1Dlg::OnPowerOnPasswordChange() {
    // CB_GETCURSEL gives -1 when no row is selected.
    const int row = static_cast<int>(GetDlgItem(kPowerOnPassword)->SendMessage(CB_GETCURSEL));
    if (row < 0)
        return;
    for (int id = kFirstKey; id < kFirstKey + kKeyCount; ++id)
        GetDlgItem(id)->EnableWindow(row == kEnableRow);
}

// With the switch on Disable the key combos are disabled, so only the switch is written and the
// six key bytes stay as they were.
void CPasswordPage1Dlg::StoreToImage() {
    for (const BindingEntry& row : kBindings) {
        CWnd* control = GetDlgItem(row.controlId);
        if (!control || !control->IsWindowEnabled())
            continue;
        const int key = GetComboSelKey(static_cast<CComboBox*>(control), GetControlOptions(row.controlId));
        // A named object rather than a temporary, so that it is still alive when the setter below
        // runs.
        const NamedDirectEdit named(m_image, ControlLabelWords(this, row.controlId));
        if (key != kOptionEnd)
            row.set(m_image, static_cast<std::uint32_t>(key));
    }
}

void CPasswordPage1Dlg::GetControlHtmlText(std::string& out, int controlId) {
    if (IsKey(controlId)) {
        out = kMasked;
        return;
    }
    SettingsPage::GetControlHtmlText(out, controlId);
}
