#pragma once
// Page "Misc 2" of the Miscellaneous dialog (template 613): the PRXS
// transponder, CTCSS tail elimination and the bell. Tail elimination time,
// the clock shift widths and the mobile settings are hidden on every radio;
// the mobile settings are still loaded and stored, so OK keeps them, and
// the clock shift edits keep to steps of 10 ppm but have no field.
#include "resources/ResourceIds.h"
#include "settings/SettingsPage.h"

class CMiscPage2Dlg : public SettingsPage {
public:
    static constexpr UINT IDD = IDD_MISC_PAGE2;
    static constexpr int kFirstClockShift = IDC_MISC_PAGE2_RX_POSITIVE;
    static constexpr int kLastClockShift = IDC_MISC_PAGE2_TX_NEGATIVE;
    static constexpr int kSignalingGroup = IDC_MISC_PAGE2_SUB_AUDIO_SIGNALING_GROUP;
    static constexpr int kMobileGroup = IDC_MISC_PAGE2_MOBILE_GROUP;
    static constexpr int kClockShiftGroup = IDC_MISC_PAGE2_CLOCK_SHIFT_WIDTH_GROUP;

    CMiscPage2Dlg(SettingsScreen* container, RadioDataImage* image);

    BOOL OnInitDialog() override;

    // The print: three groups, each a table of its own; the hidden ones empty.
    void BuildHtml(std::string& out, RadioDataImage* image) override;
    void BuildFullRowHtml(std::string& out, RadioDataImage* image) override;
    void BuildCaptionHtml(std::string& out, RadioDataImage* image, int columns) override;
    bool IsFullRowControl(int controlId) override;
    void GetControlHtmlText(std::string& out, int controlId) override;

protected:
    void LoadFromImage() override;

private:
    void OnEditKillFocus(UINT id);
    void OnComboSelChange(UINT id);
    bool IsGroupPrintable(int groupId, RadioDataImage* image);

    int m_printCount = 0;
};
