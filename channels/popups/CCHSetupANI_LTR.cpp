/*
 * Runs the ANI popup on the fields of an LTR group row instead of a channel record. The base class
 * keeps the control flow: its OnInitDialog, OnOK and OnAniSetting call the overrides here, and the
 * inherited m_nChannel holds the row. The controls are reached through the base class's ids, so
 * this popup's template must use the same ones.
 */
#include "channels/popups/CCHSetupANI_LTR.h"

#include "channels/options/ChannelPopupOptionTables.h"
#include "channels/options/CheckOptionTables.h"
#include "channels/popups/PopupControls.h"
#include "data/fields/signalling/LtrGroupFields.h"
#include "data/radio/RadioVariantRules.h"
#include "resources/ResourceIds.h"
#include "ui/restriction/RestrictionEngine.h"

#include <cstdint>

namespace {

constexpr std::uint32_t kSignalingTypeSdl = 4;
constexpr std::uint32_t kSignalingTypeOp = 5;

constexpr std::uint8_t kByRule[15] = {2, 0, 0, 2, 0, 0, 2, 0, 0, 2, 0, 0, 2, 0, 0};

// The monitor combo is under the rule here as well, unlike in the base popup's table. The row with
// id -1 ends the list.
const RestrictionEntry kLtrAniRestriction[] = {
    {IDC_CH_SETUP_ANI_LTR_TYPE_LABEL, 0, kByRule},        {IDC_CH_SETUP_ANI_LTR_MONITOR_LABEL, 0, kByRule},
    {IDC_CH_SETUP_ANI_LTR_SDL1200_ANI_LABEL, 0, kByRule}, {IDC_CH_SETUP_ANI_LTR_TYPE, 1, kByRule},
    {IDC_CH_SETUP_ANI_LTR_SDL1200_ANI, 1, kByRule},       {IDC_CH_SETUP_ANI_LTR_MONITOR, 1, kByRule},
    {IDC_CH_SETUP_ANI_LTR_SETTING, 1, kByRule},           {-1, 0, nullptr},
};

// The row must not be negative: the cast would turn -1 into 4294967295.
std::uint32_t RowField(const AreaField& field, const RadioDataImage* image, int row) {
    return ReadAreaField(field, image, static_cast<std::uint32_t>(row));
}

void SetRowField(const AreaField& field, RadioDataImage* image, int row, std::uint32_t value) {
    WriteAreaField(field, image, value, static_cast<std::uint32_t>(row));
}

} // namespace

CCHSetupANI_LTR::CCHSetupANI_LTR(RadioDataImage* image, int row, CWnd* parent)
    : CCHSetupANI(IDD, image, row, parent) {}

int CCHSetupANI_LTR::Sdl1200AniFollowUpEntry(const RadioDataImage* image, int row) {
    const int entry = static_cast<int>(RowField(kArea_LtrGroupAniValue, image, row));
    // Checked against the LTR call table, not the base popup's. With its 128 calls, 127 is
    // accepted and 128 gives -1.
    return entry < OptionRowCount(LtrSdl1200AniOptions().data()) ? entry : -1;
}

void CCHSetupANI_LTR::LoadFromImage() {
    // Replaces the whole type table, and SelectedAniType and StoreToImage read the selection back
    // through it; loading the combo from another table would break that match.
    m_aniTypes = LtrAniTypeOptions();
    LoadPopupCombo(this, kAniTypeCombo, m_aniTypes.data(),
                   static_cast<int>(RowField(kArea_LtrGroupAni, m_pImage, m_nChannel)), ScreenId(),
                   &m_clearIds);
    LoadPopupCombo(this, kAniMonitorCombo, EnableFlagOptions().data(),
                   static_cast<int>(RowField(kArea_LtrGroupAniOption, m_pImage, m_nChannel)), ScreenId(),
                   &m_clearIds);
    LoadPopupCombo(this, kSdl1200AniCombo, LtrSdl1200AniOptions().data(),
                   static_cast<int>(RowField(kArea_LtrGroupAniValue, m_pImage, m_nChannel)), ScreenId(),
                   &m_clearIds);
    // Needs the type combo filled first, since it reads the selection, and must come before the
    // rules, which only disable.
    EnableByAniType();
    CCHSetupANI_LTR_Restraction rules(this, m_pImage, m_nChannel);
    ApplyRestrictionTable(GetRadioVariant(m_pImage), kLtrAniRestriction, &rules);
}

// Leaves the monitor combo alone: here it depends on neither the ANI type nor the display type.
void CCHSetupANI_LTR::EnableByAniType() {
    const int type = SelectedAniType();
    GetDlgItem(kSdl1200AniCombo)->EnableWindow(type == kAniTypeSdl1200);
    GetDlgItem(kAniSettingButton)->EnableWindow(type != 0);
}

void CCHSetupANI_LTR::StoreToImage() {
    const int type = GetPopupComboKey(this, kAniTypeCombo, m_aniTypes.data());
    if (type >= 0) {
        // The key is stored as it stands, without the base popup's upper limit.
        SetRowField(kArea_LtrGroupAni, m_pImage, m_nChannel, static_cast<std::uint32_t>(type));
        // SDL1200 ANI and SDL signalling cannot go together: the ANI wins.
        if (type == kAniTypeSdl1200 &&
            RowField(kArea_LtrGroupSignalingType, m_pImage, m_nChannel) == kSignalingTypeSdl) {
            // Type and number are cleared together: a row with signalling type 4 and number 7 ends
            // with 0 and 0, so no number is left behind without its type.
            SetRowField(kArea_LtrGroupSignalingType, m_pImage, m_nChannel, 0);
            SetRowField(kArea_LtrGroupSignalingNo, m_pImage, m_nChannel, 0);
        }
    }
    const int monitor = GetPopupComboKey(this, kAniMonitorCombo, EnableFlagOptions().data());
    if (monitor >= 0)
        SetRowField(kArea_LtrGroupAniOption, m_pImage, m_nChannel, static_cast<std::uint32_t>(monitor));
    const int call = GetPopupComboKey(this, kSdl1200AniCombo, LtrSdl1200AniOptions().data());
    if (call >= 0)
        SetRowField(kArea_LtrGroupAniValue, m_pImage, m_nChannel, static_cast<std::uint32_t>(call));
}

// The base constructor registers the base method, but the call is virtual and lands here. A new
// SDL1200 call changes no other control, so it waits for StoreToImage.
void CCHSetupANI_LTR::OnComboSelChange(UINT controlId) {
    if (controlId == kAniTypeCombo)
        EnableByAniType();
}

void CCHSetupANI_LTR_Restraction::RestrictRule(int controlId) {
    // Locks whichever control it is asked about, so the table alone decides the reach of the rule.
    // The stored type is read, not a selection.
    if (RowField(kArea_LtrGroupSignalingType, m_pImage, m_nRow) == kSignalingTypeOp)
        m_pDialog->GetDlgItem(controlId)->EnableWindow(FALSE);
}
