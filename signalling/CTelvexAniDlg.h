#pragma once
// Signaling > Telvex > Telvex ANI (dialog 663), also the Telvex choice of a
// channel's ANI popup: the radio's Telvex ANI settings on one tab. OK
// stores only when the OK button itself has the focus, so Enter in a field
// never closes the dialog.
#include "resources/ResourceIds.h"
#include "settings/SettingsTabContainer.h"

class CTelvexAniDlg : public SettingsTabContainer {
public:
    static constexpr UINT IDD = IDD_TELVEX_ANI;

    explicit CTelvexAniDlg(RadioDataImage* image, CWnd* parent = nullptr);

    void OnOK() override;

    // The channel popup's runner (entry unused).
    static INT_PTR RunModal(RadioDataImage* image, int entry, CWnd* parent);

protected:
    std::unique_ptr<SettingsPage> MakePage(int index) override;
    bool ContinueWithoutPageWindows() override;
};
