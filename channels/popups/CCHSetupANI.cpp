/*
 * Shows a channel's ANI settings in three combos and writes the choices back to the image.
 * LoadFromImage fills the combos, enables them by ANI type and then lets the channel's signalling
 * type lock some of them. Nothing is stored until OnOK or OnAniSetting calls StoreToImage, so
 * Cancel leaves the image as it was. The load, store and enable steps are virtual, so a derived
 * popup can keep this control flow with other fields.
 */
#include "channels/popups/CCHSetupANI.h"

#include "channels/options/ChannelPopupOptionTables.h"
#include "channels/options/CheckOptionTables.h"
#include "channels/popups/PopupControls.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/radio/FirmwareVersions.h"
#include "data/radio/RadioVariantRules.h"
#include "resources/ResourceIds.h"
#include "ui/controls/ControlClearing.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/restriction/RestrictionEngine.h"

#include <cstdint>

namespace {

constexpr int kSignalingTypeFiveTone = 2;
constexpr int kSignalingTypeSdl = 4;
constexpr int kSignalingTypeOp = 5;
constexpr std::uint32_t kMaxAniType = 3;

// The same codes for every variant. Labels ignore rule codes; the ANI
// Monitor row never shows in this popup, though it is loaded and stored.
constexpr std::uint8_t kByRule[15] = {2, 0, 0, 2, 0, 0, 2, 0, 0, 2, 0, 0, 2, 0, 0};
constexpr std::uint8_t kHidden[15] = {3, 0, 0, 3, 0, 0, 3, 0, 0, 3, 0, 0, 3, 0, 0};

// The table is passed without a length, so the row with control id -1 must stay last.
const RestrictionEntry kAniRestriction[] = {
    {IDC_CH_SETUP_ANI_TYPE_LABEL, 0, kByRule},    {IDC_CH_SETUP_ANI_SDL1200_ANI_LABEL, 0, kByRule},
    {IDC_CH_SETUP_ANI_MONITOR_LABEL, 0, kHidden}, {IDC_CH_SETUP_ANI_TYPE, 1, kByRule},
    {IDC_CH_SETUP_ANI_SDL1200_ANI, 1, kByRule},   {IDC_CH_SETUP_ANI_MONITOR, 1, kHidden},
    {IDC_CH_SETUP_ANI_SETTING, 1, kByRule},       {-1, 0, nullptr},
};

// Reads the image, not a control, so it follows a change StoreToImage has just made.
std::uint32_t SignalingType(const RadioDataImage* image, int channel) {
    return ReadStoredField(kField_ChannelSignalingType, image->bytes, static_cast<std::uint32_t>(channel));
}

// The radios whose display shows the ANI monitor setting.
bool HasAniMonitorDisplay(const RadioDataImage* image) {
    const std::uint32_t display = GetRadioInfoDisplayType(image);
    return display == 2 || display == 5 || display == 6;
}

} // namespace

CCHSetupANI::CCHSetupANI(RadioDataImage* image, int channel, CWnd* parent)
    : CCHSetupANI(IDD, image, channel, parent) {}

// Takes the template id so that a derived popup can bring its own dialog. Both ranges run from the
// type combo to the monitor combo, so the SDL1200 combo's id must lie between them for its events
// to arrive.
CCHSetupANI::CCHSetupANI(UINT templateId, RadioDataImage* image, int channel, CWnd* parent)
    : CDialog(templateId, parent), m_pImage(image), m_nChannel(channel) {
    ON_BN_CLICKED(kAniSettingButton, &CCHSetupANI::OnAniSetting);
    ON_CONTROL_RANGE(CBN_SETFOCUS, kAniTypeCombo, kAniMonitorCombo, &CCHSetupANI::OnComboSetFocus);
    ON_CONTROL_RANGE(CBN_SELCHANGE, kAniTypeCombo, kAniMonitorCombo, &CCHSetupANI::OnComboSelChange);
    ON_WM_HELPINFO(&CCHSetupANI::OnHelpInfo);
}

int CCHSetupANI::Sdl1200AniFollowUpEntry(const RadioDataImage* image, int channel) {
    const int entry = static_cast<int>(GetChannelSdl1200Ani(image, channel));
    // Entries count from 0: with a table of n rows, n - 1 is the last one accepted and n gives -1.
    return entry < OptionRowCount(Sdl1200AniOptions().data()) ? entry : -1;
}

BOOL CCHSetupANI::OnInitDialog() {
    CDialog::OnInitDialog();
    InitDialogControls(this, 0, ScreenId());
    // Channels are counted from 0 inside and from 1 on screen: channel 8 shows as 9.
    SetDlgItemTextFormat(this, kChannelLabel, "%d", m_nChannel + 1);
    LoadFromImage();
    // Has to follow LoadFromImage, which hands m_clearIds to each combo load.
    ClearDialogControls(this, m_clearIds);
    return TRUE;
}

void CCHSetupANI::LoadFromImage() {
    // Telvex is offered only by firmware that has it.
    m_aniTypes = AniTypeOptions();
    for (OptionItem& row : m_aniTypes) {
        if (row.key == kAniTypeTelvex && !IsFirmwareFeatureSupported(m_pImage))
            row.label.clear();
    }
    const int sdl1200Ani = static_cast<int>(GetChannelSdl1200Ani(m_pImage, m_nChannel));
    LoadPopupCombo(this, kAniTypeCombo, m_aniTypes.data(),
                   static_cast<int>(GetChannelAniType(m_pImage, m_nChannel)), ScreenId(), &m_clearIds);
    LoadPopupCombo(this, kAniMonitorCombo, EnableDisableOptions().data(),
                   static_cast<int>(GetChannelAniMonitor(m_pImage, m_nChannel)), ScreenId(), &m_clearIds);
    LoadPopupCombo(this, kSdl1200AniCombo, Sdl1200AniOptions().data(), sdl1200Ani, ScreenId(), &m_clearIds);
    SetPopupRelatedEntry(sdl1200Ani);
    // Enabling by type comes before the restriction table. RestrictRule only disables, so in the
    // other order this call could switch a locked control on again.
    EnableByAniType();
    CCHSetupANI_Restraction rules(this, m_pImage, m_nChannel);
    ApplyRestrictionTable(GetRadioVariant(m_pImage), kAniRestriction, &rules);
}

int CCHSetupANI::SelectedAniType() {
    const int key = GetPopupComboKey(this, kAniTypeCombo, m_aniTypes.data());
    // A negative key means no selection and counts as type 0, which keeps the SDL1200 combo, the
    // setting button and the monitor combo disabled.
    return key < 0 ? 0 : key;
}

// Works from the combo's selection, not the stored type, so it also serves while the user is still
// choosing. SDL1200 opens the call combo and the setting button; DTMF opens the button, and the
// monitor combo only on display types 2, 5 and 6.
void CCHSetupANI::EnableByAniType() {
    const int type = SelectedAniType();
    GetDlgItem(kSdl1200AniCombo)->EnableWindow(type == kAniTypeSdl1200);
    GetDlgItem(kAniSettingButton)->EnableWindow(type != 0);
    GetDlgItem(kAniMonitorCombo)->EnableWindow(HasAniMonitorDisplay(m_pImage) && type == kAniTypeDtmf);
}

// Each combo's store is named by its label, for the box that tells a
// refused OK.
void CCHSetupANI::StoreToImage() {
    const int type = GetPopupComboKey(this, kAniTypeCombo, m_aniTypes.data());
    // A combo without a selection gives a negative key; its stored value then stays untouched. The
    // same holds for the two combos below.
    if (type >= 0) {
        // Lives to the end of this block, so the signalling reset below is stored under the ANI
        // type's label too.
        const NamedDirectEdit named(m_pImage, ControlLabelWords(this, kAniTypeCombo));
        const auto key = static_cast<std::uint32_t>(type);
        // Keys above 3 are stored as 0: 3 stays 3, 4 becomes 0.
        SetChannelAniType(m_pImage, m_nChannel, key > kMaxAniType ? 0 : key);
        // SDL1200 ANI and SDL signalling cannot go together: the ANI wins.
        if (type == kAniTypeSdl1200 && SignalingType(m_pImage, m_nChannel) == kSignalingTypeSdl) {
            // The system number goes back to 0 along with the signalling type it belonged to.
            SetChannelSignalingType(m_pImage, m_nChannel, 0);
            SetChannelSystemNo(m_pImage, m_nChannel, 0);
        }
    }
    const int monitor = GetPopupComboKey(this, kAniMonitorCombo, EnableDisableOptions().data());
    if (monitor >= 0) {
        const NamedDirectEdit named(m_pImage, ControlLabelWords(this, kAniMonitorCombo));
        SetChannelAniMonitor(m_pImage, m_nChannel, static_cast<std::uint32_t>(monitor));
    }
    const int call = GetPopupComboKey(this, kSdl1200AniCombo, Sdl1200AniOptions().data());
    if (call >= 0) {
        const NamedDirectEdit named(m_pImage, ControlLabelWords(this, kSdl1200AniCombo));
        SetChannelSdl1200Ani(m_pImage, m_nChannel, static_cast<std::uint32_t>(call));
    }
}

void CCHSetupANI::OnOK() {
    // Enter pressed in another control also arrives here as IDOK; without this test it would store
    // and close the popup.
    if (!IsOkButtonFocused(this))
        return;
    StoreToImage();
    EndDialog(IDOK);
}

void CCHSetupANI::OnAniSetting() {
    // Stores before closing, because the caller goes on from the image, for instance through
    // Sdl1200AniFollowUpEntry. The result is above 1023, so it cannot be mistaken for IDOK or
    // IDCANCEL.
    StoreToImage();
    EndDialog(kAniSettingResult + SelectedAniType());
}

void CCHSetupANI::OnComboSelChange(UINT controlId) {
    if (controlId == kAniTypeCombo) {
        EnableByAniType();
    } else if (controlId == kSdl1200AniCombo) {
        const int call = GetPopupComboKey(this, kSdl1200AniCombo, Sdl1200AniOptions().data());
        // The related entry is set before the help is shown again. The focus does not move when a
        // new call is picked, so the focus handler is called by hand.
        SetPopupRelatedEntry(call < 0 ? 0 : call);
        OnComboSetFocus(controlId);
    }
}

void CCHSetupANI::OnComboSetFocus(UINT controlId) {
    ShowPopupItemHelp(0, ScreenId(), static_cast<int>(controlId));
}

BOOL CCHSetupANI::OnHelpInfo(HELPINFO*) {
    ShowPopupHelp(this, 0, ScreenId());
    return TRUE;
}

// Disables by the stored signalling type: 2 and 4 lock the type combo alone, 5 locks the type
// combo, the SDL1200 combo and the setting button. Since the type combo is among them each time,
// the user cannot cause a type change that would run EnableByAniType and undo the lock.
void CCHSetupANI_Restraction::RestrictRule(int controlId) {
    const std::uint32_t type = SignalingType(m_pImage, m_nChannel);
    const bool aniTypeFixed = type == kSignalingTypeFiveTone || type == kSignalingTypeSdl;
    if ((controlId == CCHSetupANI::kAniTypeCombo && aniTypeFixed) ||
        (type == kSignalingTypeOp &&
         (controlId == CCHSetupANI::kAniTypeCombo || controlId == CCHSetupANI::kSdl1200AniCombo ||
          controlId == CCHSetupANI::kAniSettingButton)))
        m_pDialog->GetDlgItem(controlId)->EnableWindow(FALSE);
}
