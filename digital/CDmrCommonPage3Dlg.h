#pragma once
// Page "Privacy" of the DMR Common dialog (template 649): the basic privacy
// key, offered only while the container's privacy type is "Basic Privacy".
// The sixteen enhanced privacy keys (a name and a 40-bit code each) and the
// key in use are never shown, yet every OK writes them back as loaded: each
// key names its tag (custom tag 1969 + n), its name becomes eight tag
// characters, a key of five zero bytes becomes "no key" (FF x 5) and the
// byte after the code 0xFF.
#include "resources/ResourceIds.h"
#include "settings/SettingsPage.h"

class CDmrCommonDlg;

class CDmrCommonPage3Dlg : public SettingsPage {
public:
    static constexpr UINT IDD = IDD_DMR_COMMON_PAGE3;
    static constexpr int kBasicPrivacyKey = IDC_DMR_COMMON_PAGE3_BASIC_PRIVACY_KEY;
    static constexpr int kFirstKeyName = IDC_DMR_COMMON_PAGE3_KEY_1_TAG;
    static constexpr int kFirstKeyCode = IDC_DMR_COMMON_PAGE3_KEY_1_CODE;
    // The custom tag of key n's name is 1969 + n.
    static constexpr int kFirstKeyNameTag = 1969;

    CDmrCommonPage3Dlg(CDmrCommonDlg* container, RadioDataImage* image);

    void StoreToImage() override;
    // The privacy type chosen in the container (0-3); ApplyRestrictions
    // then shows what it offers.
    void SetPrivacyType(int type) { m_privacyType = type; }
    void ApplyRestrictions();

protected:
    std::unique_ptr<CRestraction> MakeRestraction() override;
    void LoadFromImage() override;

private:
    // Key n's name as its tag holds it, padded.
    std::string ShownKeyName(int n);
    int m_privacyType = 0;
};
