#include "settings/password/CPasswordDlg.h"

#include "data/fields/settings/RadioInfoFields.h"
#include "platform/sys/core/MessageBoxTypes.h"
#include "settings/password/CPasswordPage1Dlg.h"
#include "settings/password/CPasswordPage2Dlg.h"
#include "ui/language/TranslatedMessageBox.h"

namespace {

constexpr int kPowerOnPage = 0;
constexpr int kProgrammingPage = 1;

bool IsPasswordDisplay(std::uint8_t displayType) {
    return displayType == 2 || displayType == 5 || displayType == 6;
}

bool IsPasswordKeypad(std::uint8_t keypad) {
    return keypad >= 1 && keypad <= 3;
}

} // namespace

CPasswordDlg::CPasswordDlg(RadioDataImage* image, CWnd* parent)
    : SettingsTabContainer(IDD, parent, image, "Password", {"Power ON", "Programming"}) {}

bool CPasswordDlg::HasPowerOnPage(const RadioDataImage* image) {
    return IsPasswordDisplay(static_cast<std::uint8_t>(GetRadioInfoDisplayType(image))) &&
           IsPasswordKeypad(static_cast<std::uint8_t>(GetRadioInfoKeypad(image)));
}

std::unique_ptr<SettingsPage> CPasswordDlg::MakePage(int index) {
    if (index == kPowerOnPage)
        return HasPowerOnPage(m_image) ? std::make_unique<CPasswordPage1Dlg>(this, m_image) : nullptr;
    return std::make_unique<CPasswordPage2Dlg>(this, m_image);
}

// A switched-on password must be one the user can give the radio back:
// exactly six hexadecimal digits, all of them stored.
void CPasswordDlg::OnOK() {
    const auto* programming = static_cast<CPasswordPage2Dlg*>(Page(kProgrammingPage));
    if (!programming->PasswordOff() && !programming->HoldsWholePassword()) {
        TranslatedMessageBox(0, this, kEnterSixDigitsId, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    SettingsTabContainer::OnOK();
}

void CPasswordDlg::BuildHtml(std::string& out, RadioDataImage* image) {
    if (printPart > 0) {
        out += kInvalidPageText;
        return;
    }
    // Both pages in one part; a page the radio does not have prints nothing.
    for (int i = 0; i < PageCount(); ++i)
        SettingsTabContainer::BuildHtml(out, image);
}
