#include "settings/password/CPasswordPage2Dlg.h"

#include "data/fields/settings/CommonFields.h"
#include "data/fields/settings/EmergencyFields.h"
#include "data/radio/ProgrammingPassword.h"
#include "platform/sys/core/MessageBoxTypes.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "platform/win/dialogs/MessageBox.h"
#include "resources/ResourceIds.h"
#include "settings/password/PasswordOptions.h"
#include "share/language/Translation.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/language/TranslatedMessageBox.h"

namespace {

constexpr int kEnableRow = 1;
constexpr std::uint32_t kEnable = 1;
constexpr std::uint32_t kCloneDisable = 1;
constexpr char kMasked[] = "******";

constexpr ComboEntry kCombos[] = {{CPasswordPage2Dlg::kProgrammingPassword, ProgrammingPasswordOptions}};

// Hexadecimal digits only; letters show in upper case (the template's style).
constexpr HEditFormat kEditFormats[] = {{CPasswordPage2Dlg::kDigitsEdit, 6, 0, 1, kCharModeHex}};

// Codes of its own for each setting, equal as they are: the print makes one
// row of a label and the values that share its codes.
constexpr VariantCodes kPasswordShown = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kDigitsShown = CodesByVariant(0, 0, 0, 0, 0);

constexpr RestrictionEntry kRestriction[] = {
    {IDC_PASSWORD_PAGE2_PROGRAMMING_PASSWORD_LABEL, 0, kPasswordShown.codes},
    {CPasswordPage2Dlg::kProgrammingPassword, 1, kPasswordShown.codes},
    {IDC_PASSWORD_PAGE2_PROGRAMMING_PASSWORD_EDIT_LABEL, 0, kDigitsShown.codes},
    {CPasswordPage2Dlg::kDigitsEdit, 1, kDigitsShown.codes},
    {kRestrictionEndId, 0, nullptr},
};

} // namespace

CPasswordPage2Dlg::CPasswordPage2Dlg(SettingsScreen* container, RadioDataImage* image)
    : SettingsPage(IDD, container, image, {kCombos, {}, kEditFormats, kRestriction}) {
    ON_CBN_SELCHANGE(kProgrammingPassword, &CPasswordPage2Dlg::OnProgrammingPasswordChange);
}

void CPasswordPage2Dlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, kDigitsEdit, m_digits);
}

void CPasswordPage2Dlg::LoadFromImage() {
    if (!HoldsOwnSetting(kProgrammingPassword, GetPasswordProgrammingPassword)) {
        MarkNotHeld(kDigitsEdit);
        return;
    }
    m_digits.SetWindowText(ReadProgrammingPasswordText(m_image));
    GetDlgItem(kProgrammingPassword)
        ->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(FindOptionIndex(
                                        GetPasswordProgrammingPassword(m_image), kProgrammingPassword)));
}

// A radio whose password is already on shows no warning as it opens.
void CPasswordPage2Dlg::OnLoaded() {
    const int row = static_cast<int>(GetDlgItem(kProgrammingPassword)->SendMessage(CB_GETCURSEL));
    ApplySwitch(row != kEnableRow, false);
}

void CPasswordPage2Dlg::OnProgrammingPasswordChange() {
    const int row = static_cast<int>(GetDlgItem(kProgrammingPassword)->SendMessage(CB_GETCURSEL));
    if (row >= 0)
        ApplySwitch(row != kEnableRow, true);
}

void CPasswordPage2Dlg::ApplySwitch(bool off, bool warn) {
    if (warn && m_passwordOff && !off)
        TranslatedMessageBox(0, this, kEnableWarningId, MB_OK | MB_ICONEXCLAMATION);
    m_passwordOff = off;
    m_digits.EnableWindow(!off);
}

bool CPasswordPage2Dlg::HoldsWholePassword() const {
    return ParseProgrammingPassword(m_digits.GetWindowText()).has_value();
}

// Each is named by its label for the box that tells a refused OK; setting
// the password on disables Radio to Radio Clone with it.
void CPasswordPage2Dlg::StoreToImage() {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(kProgrammingPassword));
    const int key = GetComboSelKey(combo, ProgrammingPasswordOptions().data());
    if (key == kOptionEnd || IsNotHeld(kProgrammingPassword))
        return;
    const auto digits = ParseProgrammingPassword(m_digits.GetWindowText());
    const bool storeDigits = m_digits.IsWindowEnabled() && digits;
    const std::string digitsWords = ControlLabelWords(this, kDigitsEdit);
    if (storeDigits) {
        const NamedDirectEdit named(m_image, digitsWords);
        WriteProgrammingPassword(m_image, *digits);
    }
    if (combo->IsWindowEnabled()) {
        const NamedDirectEdit named(m_image, ControlLabelWords(this, kProgrammingPassword));
        const std::uint32_t old = GetPasswordProgrammingPassword(m_image);
        SetPasswordProgrammingPassword(m_image, static_cast<std::uint32_t>(key));
        if (old != kEnable && static_cast<std::uint32_t>(key) == kEnable)
            SetCommonRadioToRadioClone(m_image, kCloneDisable);
    }
    // The user set this password and must be able to give it to the radio.
    if (storeDigits) {
        const NamedDirectEdit named(m_image, digitsWords);
        AfxMessageBox(LoadTranslatedString(kPasswordSetId) + ReadProgrammingPasswordText(m_image),
                      MB_OK | MB_ICONINFORMATION);
    }
}

void CPasswordPage2Dlg::GetControlHtmlText(std::string& out, int controlId) {
    if (controlId == kDigitsEdit) {
        out = kMasked;
        return;
    }
    SettingsPage::GetControlHtmlText(out, controlId);
}
