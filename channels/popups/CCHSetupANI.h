#pragma once
// The ANI popup of a channel of the main channel grid (template 223): the
// channel number and the ANI Type, SDL1200 ANI and ANI Monitor combos. It
// works on the caller's scratch copy of the image. DoModal gives IDOK after
// OK, IDCANCEL after Cancel, and after "ANI Setting" 1024 + the ANI type
// key (1025 DTMF, 1026 SDL1200, 1027 Telvex; 1024 without a type): the
// popup has stored its settings and the caller opens that system's setting
// dialog. The LTR group grid's popup derives from it.
#include "platform/win/dialogs/CDialog.h"
#include "resources/ResourceIds.h"
#include "share/tables/OptionItem.h"
#include "ui/restriction/CRestraction.h"

#include <vector>

struct RadioDataImage;

class CCHSetupANI : public CDialog {
public:
    enum { IDD = IDD_CH_SETUP_ANI };
    static constexpr int kChannelLabel = IDC_CH_SETUP_ANI_CHANNEL;
    static constexpr int kAniTypeCombo = IDC_CH_SETUP_ANI_TYPE;
    static constexpr int kSdl1200AniCombo = IDC_CH_SETUP_ANI_SDL1200_ANI;
    static constexpr int kAniMonitorCombo = IDC_CH_SETUP_ANI_MONITOR;
    static constexpr int kAniSettingButton = IDC_CH_SETUP_ANI_SETTING;
    static constexpr int kAniSettingResult = 1024;

    CCHSetupANI(RadioDataImage* image, int channel, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    // Stores and ends with IDOK, only while the OK button has the focus.
    void OnOK() override;
    void OnAniSetting();

    // The SDL1200 ANI entry whose settings the caller opens after 1026: the
    // channel's stored call when it names one of the calls, else -1, so no
    // dialog opens for an entry the radio does not have.
    static int Sdl1200AniFollowUpEntry(const RadioDataImage* image, int channel);

protected:
    CCHSetupANI(UINT templateId, RadioDataImage* image, int channel, CWnd* parent);

    virtual void LoadFromImage();
    virtual void StoreToImage();
    // Enables the controls that depend on the selected ANI type.
    virtual void EnableByAniType();
    virtual void OnComboSelChange(UINT controlId);
    // The selected ANI type key; 0 when none.
    int SelectedAniType();
    int ScreenId() const { return static_cast<int>(m_nIDTemplate); }

    RadioDataImage* m_pImage;
    int m_nChannel;
    std::vector<int> m_clearIds;
    // The ANI types offered, a working copy of the shared table.
    OptionTable m_aniTypes;

private:
    void OnComboSetFocus(UINT controlId);
    BOOL OnHelpInfo(HELPINFO* info);
};

// The channel's signalling type decides what may be set: none of the ANI
// with type 5, no other ANI type with 2 or 4.
class CCHSetupANI_Restraction : public CRestraction {
public:
    CCHSetupANI_Restraction(CWnd* dialog, RadioDataImage* image, int channel)
        : CRestraction(dialog, image), m_nChannel(channel) {}
    void RestrictRule(int controlId) override;

private:
    int m_nChannel;
};
