#pragma once
// Common > Password (dialog 360): the radio's power-on password ("Power ON",
// only for a radio with a keypad and a display to ask for it) and its
// programming password ("Programming"). OK is refused while the programming
// password is on without six hexadecimal digits. Printed, the passwords
// show masked.
#include "resources/ResourceIds.h"
#include "settings/SettingsTabContainer.h"

class CPasswordDlg : public SettingsTabContainer {
public:
    static constexpr UINT IDD = IDD_PASSWORD;
    static constexpr UINT kEnterSixDigitsId = IDS_ENTER_6_DIGITS;

    explicit CPasswordDlg(RadioDataImage* image, CWnd* parent = nullptr);

    // Whether this radio has the "Power ON" page.
    static bool HasPowerOnPage(const RadioDataImage* image);

    void OnOK() override;
    // Every page in one part, as the document lists this screen once.
    void BuildHtml(std::string& out, RadioDataImage* image) override;

protected:
    std::unique_ptr<SettingsPage> MakePage(int index) override;
};
