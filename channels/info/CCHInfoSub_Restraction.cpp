/*
 * Decides, one control id at a time, what the channel information page enables and shows.
 * RestrictRule sets the enabled state of three controls from the channel's record and, for
 * bandwidth, from the page's status combo as well. VisibleRule shows or hides a control and
 * returns the answer as 1 or 0. Both reach controls through the pane and skip one that does not
 * exist.
 */
#include "channels/info/CCHInfoSub_Restraction.h"
#include "channels/info/ChannelInfoValues.h"

#include "channels/info/CCHInfoSub.h"
#include "channels/info/ChannelInfoFields.h"
#include "data/channels/NarrowbandRule.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/radio/FirmwareVersions.h"
#include "share/language/Translation.h"

namespace {

constexpr int kUsedKey = 0;

} // namespace

CCHInfoSub_Restraction::CCHInfoSub_Restraction(CCHInfoSub* pane, RadioDataImage* image, int channel,
                                               int context)
    : CRestraction(pane, image), m_pane(pane), m_channel(channel), m_context(context) {}

void CCHInfoSub_Restraction::RestrictRule(int controlId) {
    // With a negative channel there is no record to read, so the controls stay as they are;
    // VisibleRule still answers.
    if (m_channel < 0)
        return;
    if (controlId == kInfoTa) {
        RestrictTalkAround();
    } else if (controlId == kInfoWn) {
        RestrictBandwidth();
    } else if (controlId == kInfoSdl1200Ani) {
        if (CWnd* control = m_pane->GetDlgItem(controlId))
            control->EnableWindow(ReadInfoBits(m_pImage, m_channel, 4, 12, 13) == kAniSdl1200);
    }
}

// A channel that sends where it listens has no talk-around: the box shows
// none and is disabled (a frequency the user enters stores it so).
void CCHInfoSub_Restraction::RestrictTalkAround() {
    CWnd* box = m_pane->GetDlgItem(kInfoTa);
    if (box == nullptr)
        return;
    // Both frequencies come from the image, not from the page's text boxes, so an edit counts only
    // once it is stored.
    const bool same =
        GetChannelRxFrequency(m_pImage, m_channel) == GetChannelTxFrequency(m_pImage, m_channel);
    if (same)
        m_pane->CheckDlgButton(kInfoTa, BST_UNCHECKED);
    box->EnableWindow(!same);
}

void CCHInfoSub_Restraction::RestrictBandwidth() {
    CWnd* combo = m_pane->GetDlgItem(kInfoWn);
    if (combo == nullptr)
        return;
    const bool used = m_pane->ComboKey(kInfoChStatus) == kUsedKey;
    // Status comes from the combo, while the narrowband test and the channel kind (3 is analog
    // here) come from the record. All three must hold.
    const bool allowed =
        IsNarrowbandRuleExempt(m_pImage, m_channel) || IsChannelWideInNarrowbandRange(m_pImage, m_channel);
    const bool analog = ReadInfoBits(m_pImage, m_channel, 0, 0, 1) == 3;
    combo->EnableWindow(used && allowed && analog);
}

int CCHInfoSub_Restraction::Show(int controlId, int visible) {
    if (CWnd* control = m_pane->GetDlgItem(controlId))
        control->ShowWindow(visible ? SW_SHOW : SW_HIDE);
    return visible;
}

int CCHInfoSub_Restraction::VisibleRule(int controlId) {
    switch (controlId) {
    case kInfoCompander:
    case kInfoCompanderLabel:
    case kInfoSelectableToneLabel:
    case kInfoSelectableTone:
        return Show(controlId, 0);
    case kInfoPrivacyLabel:
        if (CWnd* label = m_pane->GetDlgItem(controlId))
            label->SetWindowText(GetCommonWordText("Privacy/Encryption"));
        return Show(controlId, 1);
    case kInfoAllowInterruptLabel:
    case kInfoTxInterruptFreqLabel:
    case kInfoAllowInterrupt:
    case kInfoTxInterruptFreq:
        return Show(controlId, CompareDspVersion(0, 3, 0, 5, m_pImage) >= 0 ? 1 : 0);
    case kInfoMicEqualizerLabel:
    case kInfoMicEqualizer:
        return Show(controlId, CompareDspVersion(1, 14, 0, 0, m_pImage) >= 0 ? 1 : 0);
    case kInfoPrivacy: {
        Show(controlId, 1);
        // This branch can only disable. CCHInfoSub::EnableDigitalSide enables the same control, so
        // whichever of the two runs last decides its state.
        const bool blocked =
            m_channel >= 0 && (ReadInfoBits(m_pImage, m_channel, 4, 20, 23) == kSignalingType5 ||
                               m_pane->ComboKey(kInfoChStatus) != kUsedKey);
        if (blocked)
            if (CWnd* control = m_pane->GetDlgItem(controlId))
                control->EnableWindow(FALSE);
        return 1;
    }
    default:
        return Show(controlId, 1);
    }
}
