#pragma once
// Page "Common-2" of the SDL1200 Common dialog (620): decode LED, alert,
// beep, transpond, DOS and timing settings shared by every SDL1200 system.
// Only Preamble Bit Sync and Lead In Delay Time show; the other controls
// are hidden but still carry the common values: OK writes every value of
// the page into the common record and each system record.
#include "resources/ResourceIds.h"
#include "settings/SettingsPage.h"

class CSDL1200SysPage2Dlg : public SettingsPage {
public:
    static constexpr UINT IDD = IDD_SDL1200_SYS_PAGE2;
    static constexpr int kPreambleBitSync = IDC_SDL1200_SYS_PAGE2_PREAMBLE_BIT_SYNC;
    static constexpr int kLeadInDelay = IDC_SDL1200_SYS_PAGE2_LEAD_IN_DELAY_TIME;
    static constexpr int kLedMode = IDC_SDL1200_SYS_PAGE2_DECODE_LED_MODE;
    static constexpr int kLedColour = IDC_SDL1200_SYS_PAGE2_DECODE_LED_COLOR;
    static constexpr int kAlertMode = IDC_SDL1200_SYS_PAGE2_ALERT_MODE;
    static constexpr int kAlertRepeat = IDC_SDL1200_SYS_PAGE2_ALERT_REPEAT_TIME;

    CSDL1200SysPage2Dlg(SettingsScreen* container, RadioDataImage* image);

    // The bound controls, then the LED colour, which is always written.
    void StoreToImage() override;

protected:
    void LoadFromImage() override;
    void OnLoaded() override;

private:
    void LoadLedColour();
    void OnKillFocusEdit(UINT id);
    void OnAlertModeChange();

    // The colour combo lists "-----" only: the LED is off.
    bool m_ledOff = false;
    LRESULT m_loadedColourRow = -1; // the colour row shown at load
};
