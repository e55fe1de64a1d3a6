#pragma once
// The "Programming" page of the Password dialog (dialog 362): whether the
// radio asks for a password before it is read or written, and its six
// hexadecimal digits. Switching the password on warns that the radio then
// cannot be read without it.
#include "resources/ResourceIds.h"
#include "settings/SettingsPage.h"
#include "ui/edits/HEditBase.h"

#include <string>

class CPasswordPage2Dlg : public SettingsPage {
public:
    static constexpr UINT IDD = IDD_PASSWORD_PAGE2;
    static constexpr int kProgrammingPassword = IDC_PASSWORD_PAGE2_PROGRAMMING_PASSWORD;
    static constexpr int kDigitsEdit = IDC_PASSWORD_PAGE2_PROGRAMMING_PASSWORD_EDIT;
    // Messages: the warning on switching on and the confirmation of OK.
    static constexpr UINT kEnableWarningId = IDS_PROGRAMMING_PASSWORD_REQUIRED;
    static constexpr UINT kPasswordSetId = IDS_PROGRAMMING_PASSWORD_SET;

    CPasswordPage2Dlg(SettingsScreen* container, RadioDataImage* image);

    // The password is switched off, so OK needs no digits.
    bool PasswordOff() const { return m_passwordOff; }
    // The edit holds a password the radio can keep: six hexadecimal digits.
    bool HoldsWholePassword() const;

    // The digits, then the switch; switching on also stops the radio from
    // being cloned by another radio. Stored digits are confirmed.
    void StoreToImage() override;
    // The digits print masked.
    void GetControlHtmlText(std::string& out, int controlId) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void LoadFromImage() override;
    void OnLoaded() override;

private:
    void OnProgrammingPasswordChange();
    // Switches the password on or off, warning on each switch on.
    void ApplySwitch(bool off, bool warn);

    HEditBase m_digits;
    bool m_passwordOff = true;
};
