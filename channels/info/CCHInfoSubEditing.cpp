// The channel information page's answers to the user: each change is stored
#include "channels/info/ChannelInfoValues.h"
// into the channel's record at once and the controls that depend on it follow.
#include "channels/info/CCHInfoSub.h"

#include "channels/cells/ChannelCellFormats.h"
#include "channels/info/ChannelInfoEntry.h"
#include "channels/info/ChannelInfoFields.h"
#include "channels/info/ChannelInfoPaneHost.h"
#include "channels/options/ChannelDigitalOptionTables.h"
#include "channels/options/ChannelInfoOptionTables.h"
#include "channels/options/ChannelRadioOptionTables.h"
#include "channels/popups/CChSetupSubAudio.h"
#include "data/channels/AllocationBits.h"
#include "data/channels/ChannelRecord.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/groups/ZoneChannelList.h"
#include "platform/sys/core/MessageBoxService.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/FocusReturn.h"
#include "ui/controls/OpenEdits.h"
#include "ui/help/ContextHelp.h"
#include "ui/panes/RadioKeys.h"

namespace {

// These keys are compared with the chosen row and stored as they stand, so a changed option table
// needs a matching change here.
constexpr int kAutoScanGroup = 2;
constexpr int kDirectModeTimingLeader = 2;
// Codes a sub-audio starts from when a key press or PRXS gives it a type: 670 goes with type 1, 19
// with kDcsNormal.
constexpr int kStartToneCode = 670;
constexpr int kStartDcsCode = 19;
constexpr int kDcsNormal = 2;
constexpr int kDcsInverted = 3;
// Fits only the decoder, whose type takes three bits (10 to 12 of word 8). The encoder's type has
// two bits (8 and 9) and ends at kDcsInverted.
constexpr int kDcsBoth = 4;
constexpr int kPrxsOne = 1;
constexpr int kPrxsTwo = 2;
// Goes into the second power field when the Power key is 0. Any other key is written to both
// fields.
constexpr int kTxPowerOffSecond = 2;
constexpr std::uint32_t kEqualizerOff = 255;
constexpr int kDigitalSqlLevel = 1;

// The value of record byte 11 that a digital channel may not keep.
constexpr int kEmergencyCurrent = 0;

} // namespace

// ---- Channel and status -----------------------------------------------------------

void CCHInfoSub::OnListSelChange() {
    SelectChannelFromCombo();
    FillEmptyGroupRow();
}

// Channel 1 cannot be taken out of use. A channel put back into use has
// its settings handled as if the user had chosen each again.
void CCHInfoSub::ApplyChannelStatus() {
    // A blank status has no selected row, so ComboKey would give -1. That would read as "not in
    // use" below and take the channel out of its groups.
    if (m_channel < 0 || IsBlankControl(kInfoChStatus))
        return;
    // Key 0 of the status list means in use. The allocation bit has the same sense: 0 for a
    // channel in use, 1 for one that is not.
    bool used = ComboKey(kInfoChStatus) == 0;
    if (m_channel == 0 && !used) {
        // The refused choice is undone in the list too, so that the page and the allocation bit
        // agree.
        SelectComboKey(ComboTable(kInfoChStatus), 0, kInfoChStatus);
        used = true;
    }
    SetChAllocBit(m_image, m_channel, used ? 0 : 1);
    if (!used) {
        // The channel's settings stay in its record. Only its group memberships go, which is why
        // the group list beside the page is rebuilt below.
        RemoveChannelFromZones(m_channel, m_image);
        EnableForChannel();
        if (ChannelInfoPaneHost* host = GetChannelInfoPaneHost(); host && BesideGroupList())
            if (HPainBaseDlg* list = host->GroupListPane())
                list->RebuildList();
        return;
    }
    RefreshPrxs();
    EnableForChannel();
    // Each replay reads the control and runs the same handler as a click, so the dependent values
    // are stored again, such as narrow width and flat audio on a digital channel. The Dig/Ana
    // replay compares with the stored mode, so an unchanged mode keeps its privacy setting.
    for (int id : {kInfoTot, kInfoDigAna, kInfoAutoSearch})
        OnComboSelChange(static_cast<UINT>(id));
    OnCheckClicked(kInfoDirectMode);
    OnCheckClicked(kInfoAllowInterrupt);
    // VOX comes last because the two check box replays may have cleared it through
    // UpdateVoxEnable, and its final key decides whether Allow Interrupt can be used.
    OnComboSelChange(kInfoVox);
}

// ---- Combo boxes ----------------------------------------------------------------

void CCHInfoSub::OnComboSelChange(UINT id) {
    const int control = static_cast<int>(id);
    // The name has to live until the function returns, since the handlers called below do the
    // storing.
    const std::optional<NamedDirectEdit> named = NameChange(control);
    // The status is taken before the test for a shown channel because ApplyChannelStatus makes
    // that test itself.
    if (control == kInfoChStatus) {
        ApplyChannelStatus();
        FillEmptyGroupRow();
        return;
    }
    if (m_channel < 0)
        return;
    const int key = ComboKey(control);
    // An empty selection stores nothing, except for Lock Out, where it is stored as 0.
    if (key < 0 && control != kInfoLockOut)
        return;
    const auto value = static_cast<std::uint32_t>(key);
    switch (control) {
    case kInfoWn:
        OnWidthChanged(key);
        return;
    case kInfoTot:
        SetChannelTot(m_image, m_channel, value);
        // With a TOT of 0 the penalty and release timers have nothing to follow, so both are
        // disabled. Their stored values are kept.
        EnableControl(kInfoPenaltyTimer, key != 0);
        EnableControl(kInfoReleaseTimer, key != 0);
        return;
    case kInfoAniType:
        OnAniTypeChanged(key);
        return;
    case kInfoSignalingType:
        OnSignalingTypeChanged(key);
        return;
    case kInfoAutoScan:
        OnAutoScanChanged(key);
        return;
    case kInfoVox:
        SetChannelVox(m_image, m_channel, value);
        // VOX and Allow Interrupt exclude each other. Bit 0 of word 44 is inverted, so the 1
        // written here forbids the interrupt, the same value the cleared check box stores. With
        // VOX at 0 the bit keeps its value.
        if (key != 0)
            WriteInfoBits(m_image, m_channel, 44, 0, 0, 1);
        EnableControl(kInfoAllowInterrupt, key == 0 && !IsAnalog());
        return;
    case kInfoLockOut:
        SetChannelLockOut(m_image, m_channel, key < 0 ? 0 : value);
        return;
    case kInfoFlatAfTx:
        SetChannelFlatAfTx(m_image, m_channel, value & 1);
        // Enabled without a condition first. ShowChannel and then the restriction decide whether
        // it stays so.
        EnableControl(kInfoDsubAfInputLevel, true);
        ShowChannel(m_channel);
        ApplyRestriction();
        return;
    case kInfoPrxs:
        OnPrxsChanged(key);
        return;
    case kInfoAnnounce:
        // The key packs two fields as type * 256 + number: key 515 stores type 2 and number 3. The
        // rows of the announce table must keep to this form.
        SetChannelAnnounceType(m_image, m_channel, value / 256);
        SetChannelAnnounceNo(m_image, m_channel, value % 256);
        return;
    case kInfoDigAna:
        // The mode takes two bits, 3 for analog and 0 for digital. A record holding 1 or 2 matches
        // neither, so either choice counts as a change and resets privacy.
        OnDigAnaChanged(RecordBits(0, 0, 1) != (key == 1 ? 3u : 0u));
        return;
    case kInfoColorCode:
        // Both halves always get the same code here. OnDirectModeClicked tests each half, since a
        // record may hold two different ones.
        SetChannelColorCodeLow(m_image, m_channel, value);
        SetChannelColorCodeHigh(m_image, m_channel, value);
        return;
    case kInfoContactNo:
        SetChannelContactNo(m_image, m_channel, value);
        return;
    case kInfoEmergency:
        SetChannelEmergencySystem(m_image, m_channel, value);
        return;
    case kInfoAutoSearch:
        OnAutoSearchChanged(key);
        return;
    case kInfoPower:
        // Power is spread over three fields. Key 0 stores select 0, power 0 and kTxPowerOffSecond.
        // Another key, say 3, stores select 1 and 3 in both power fields.
        SetChannelTxPowerSelect(m_image, m_channel, key != 0 ? 1 : 0);
        SetChannelTxPower(m_image, m_channel, value);
        if (key != 0)
            SetChannelTxPower2(m_image, m_channel, value);
        else
            SetChannelTxPower2(m_image, m_channel, kTxPowerOffSecond);
        return;
    default:
        break;
    }
    // The remaining combos map straight to one record field. An id without an entry in the field
    // table stores nothing.
    if (const InfoField* field = FindInfoComboField(control))
        WriteInfoField(m_image, m_channel, *field, value);
}

// TX SPL follows the width only when the change crosses the narrow boundary: leaving narrow sets
// it to 1, entering narrow sets it to 0. A change between two other widths, or the same width
// chosen again, keeps the user's TX SPL. The old width must therefore be read before the new one
// is stored.
void CCHInfoSub::OnWidthChanged(int key) {
    const std::uint32_t before = RecordBits(0, 2, 3);
    SetChannelWn(m_image, m_channel, static_cast<std::uint32_t>(key));
    if (before == kNarrow && key != kNarrow) {
        SetChannelTxSpl(m_image, m_channel, 1);
        SelectComboKey(ComboTable(kInfoTxSpl), 1, kInfoTxSpl);
    } else if (before != kNarrow && key == kNarrow) {
        SetChannelTxSpl(m_image, m_channel, 0);
        SelectComboKey(ComboTable(kInfoTxSpl), 0, kInfoTxSpl);
    }
    ApplyBandwidthRule();
    ShowChannel(m_channel);
}

// Also serves as the last step of the PRXS and signaling changes, so it may be called with a key
// that is already stored, or with -1. In that case nothing is stored but the dependent controls
// are still updated.
void CCHInfoSub::OnAniTypeChanged(int key) {
    if (key >= 0)
        SetChannelAniType(m_image, m_channel, static_cast<std::uint32_t>(key));
    EnableControl(kInfoSdl1200Ani, true);
    ApplyRestriction();
    // SDL signaling cannot stand beside this ANI type and gives way to the first row of its list.
    // The call below comes back here through RefreshPrxs. It ends because the new signaling type
    // is stored first, so this test then fails, provided that the first row is not SDL itself.
    if (key == kAniSdl1200 && RecordBits(1, 20, 23) == kSignalingSdl) {
        const int first = ComboTable(kInfoSignalingType)[0].key;
        SelectComboKey(ComboTable(kInfoSignalingType), first, kInfoSignalingType);
        OnSignalingTypeChanged(first);
    }
}

// The type is stored before anything else because the PRXS and System No. lists, and the test in
// OnAniTypeChanged, are to work from the new value.
void CCHInfoSub::OnSignalingTypeChanged(int key) {
    SetChannelSignalingType(m_image, m_channel, static_cast<std::uint32_t>(key));
    RefreshPrxs();
    FillSystemNoCombo();
    // This type does not keep a privacy choice: the first row of the list is stored and selected
    // in its place.
    if (key == kSignalingType5) {
        const int first = ComboTable(kInfoPrivacy)[0].key;
        SetChannelPrivacyEncryption(m_image, m_channel, static_cast<std::uint32_t>(first));
        SelectComboKey(ComboTable(kInfoPrivacy), first, kInfoPrivacy);
    }
    EnableControl(kInfoPrivacy, true);
    ApplyRestriction();
    // Five-tone and SDL signaling leave no room for an ANI, so it is stored as 0 and its list
    // disabled. Other types enable the list again and keep the stored ANI.
    const bool noAni = key == kSignalingFiveTone || key == kSignalingSdl;
    if (noAni) {
        SetChannelAniType(m_image, m_channel, 0);
        SelectComboKey(ComboTable(kInfoAniType), 0, kInfoAniType);
    }
    EnableControl(kInfoAniType, !noAni);
    OnAniTypeChanged(ComboKey(kInfoAniType));
}

void CCHInfoSub::OnAutoScanChanged(int key) {
    SetChannelAutoScan(m_image, m_channel, static_cast<std::uint32_t>(key));
    if (key == kAutoScanGroup) {
        // Only the list is emptied. Record byte 22 is left alone, so the former scan group shows
        // again as soon as another Auto Scan row is chosen.
        Combo(kInfoScanGroup)->SetCurSel(-1);
        EnableControl(kInfoScanGroup, false);
    } else {
        EnableControl(kInfoScanGroup, true);
        SelectComboKey(ComboTable(kInfoScanGroup), static_cast<int>(RecordByte(22)), kInfoScanGroup);
    }
    // Auto Scan and Auto Search exclude each other: any scan choice other than 0 stores the search
    // as off. OnAutoSearchChanged does the reverse.
    if (key != 0) {
        SetChannelAutoSearchOff(m_image, m_channel, 1);
        SetChannelAutoSearch(m_image, m_channel, 0);
    }
    // The enabling of Auto Search follows the scan only on a digital channel. An analog one leaves
    // that control as it is.
    if (!IsAnalog())
        EnableControl(kInfoAutoSearch, key == 0);
}

// The key packs the off flag in bits 8 to 11 and the search value in the low byte. Key 256 stores
// 1 and 0, the same pair OnAutoScanChanged writes to switch the search off.
void CCHInfoSub::OnAutoSearchChanged(int key) {
    SetChannelAutoSearchOff(m_image, m_channel, (static_cast<std::uint32_t>(key) >> 8) & 0x0F);
    SetChannelAutoSearch(m_image, m_channel, static_cast<std::uint32_t>(key) & 0xFF);
    if (key != kAutoSearchOffKey) {
        SetChannelAutoScan(m_image, m_channel, 0);
        SelectComboKey(ComboTable(kInfoAutoScan), 0, kInfoAutoScan);
    }
    if (!IsAnalog())
        EnableControl(kInfoAutoScan, key == kAutoSearchOffKey);
}

// The refilled list shows the stored PRXS, so where that value has a row the key equals the stored
// one, and OnPrxsChanged only passes on to the ANI rules. Without a row the key is -1 and nothing
// happens.
void CCHInfoSub::RefreshPrxs() {
    FillPrxsCombo();
    OnPrxsChanged(ComboKey(kInfoPrxs));
}

void CCHInfoSub::OnPrxsChanged(int key) {
    if (key < 0)
        return;
    // Read before the store below. The start values are given only on a real change, so that the
    // many replays of this handler do not overwrite them.
    const int before = static_cast<int>(ReadInfoBits(m_image, m_channel, 4, 18, 19));
    SetChannelPrxs(m_image, m_channel, static_cast<std::uint32_t>(key));
    if (key != before && key == kPrxsOne) {
        // PRXS 1 needs DCS on both sides. A side with type 0 or 1 gets normal DCS with code 19,
        // while one that already has a DCS type of 2 or more keeps its type and code. Decoder and
        // encoder are judged separately.
        if (ReadInfoBits(m_image, m_channel, 8, 10, 12) <= 1) {
            SetChannelSubAudioDecType(m_image, m_channel, kDcsNormal);
            SetChannelSubAudioDec(m_image, m_channel, kStartDcsCode);
        }
        if (ReadInfoBits(m_image, m_channel, 8, 8, 9) <= 1) {
            SetChannelSubAudioEncType(m_image, m_channel, kDcsNormal);
            SetChannelSubAudioEnc(m_image, m_channel, kStartDcsCode);
        }
        LoadSubAudio();
    } else if (key != before && key == kPrxsTwo && IsAnalog()) {
        // Only the row is selected here. The OnAniTypeChanged call below reads it back and stores
        // it.
        SelectComboKey(ComboTable(kInfoAniType), kAniSdl1200, kInfoAniType);
    }
    OnAniTypeChanged(ComboKey(kInfoAniType));
}

void CCHInfoSub::OnDigAnaChanged(bool changed) {
    const bool analog = ComboKey(kInfoDigAna) == 1;
    // Both mode bits must be written together, giving 3 or 0, because the next Dig/Ana choice
    // compares the pair.
    SetChannelDigAna(m_image, m_channel, analog ? 1 : 0);
    SetChannelDigAnaBit1(m_image, m_channel, analog ? 1 : 0);
    if (changed) {
        SetChannelPrivacyEncryption(m_image, m_channel, 0);
        SelectComboKey(ComboTable(kInfoPrivacy), ComboTable(kInfoPrivacy)[0].key, kInfoPrivacy);
    }
    // The defaults are stored on every pass through here with a digital channel, not only on a
    // change, so a replay also brings an inconsistent record into line.
    if (!analog)
        StoreDigitalDefaults();
    // These boxes act differently for the new kind: Direct Mode stores its settings only on a
    // digital channel, and VOX depends on them. They are replayed after the mode is stored, since
    // IsAnalog is asked again.
    OnCheckClicked(kInfoDirectMode);
    OnCheckClicked(kInfoAllowInterrupt);
    // Must precede the refill, which shows the stored Lock Out.
    ClearLockOutOfOtherKind();
    FillLockOutCombo();
    FillEmergencySystemCombo();
    EnableKindControls(analog);
}

// A digital channel is narrow, sends its audio flat, has no equalizer, no
// "Current" emergency system and the squelch level 1 (which the channel
// grid also stores whenever it reads the channel's kind).
void CCHInfoSub::StoreDigitalDefaults() {
    // The dereference relies on SQL Level keeping its entry in the combo field table.
    WriteInfoField(m_image, m_channel, *FindInfoComboField(kInfoSqlLevel),
                   static_cast<std::uint32_t>(kDigitalSqlLevel));
    SelectComboKey(ComboTable(kInfoSqlLevel), kDigitalSqlLevel, kInfoSqlLevel);
    SetChannelWn(m_image, m_channel, kNarrow);
    SelectComboKey(ComboTable(kInfoWn), kNarrow, kInfoWn);
    SetChannelFlatAfTx(m_image, m_channel, 1);
    SelectComboKey(ComboTable(kInfoFlatAfTx), 1, kInfoFlatAfTx);
    SetChannelEqualizerFilter(m_image, m_channel, kEqualizerOff);
    SelectComboKey(ComboTable(kInfoEqualizerFilter), static_cast<int>(kEqualizerOff), kInfoEqualizerFilter);
    // A system other than "Current" is kept. No row is selected here because OnDigAnaChanged
    // refills the emergency list afterwards.
    if (RecordByte(11) == kEmergencyCurrent)
        SetChannelEmergencySystem(m_image, m_channel, kInfoEmergencyDisable);
}

bool CCHInfoSub::FrequencyTextsDiffer() {
    // Compares what the fields show, so a frequency typed but not yet stored counts.
    return m_rxEdit.GetWindowText() != m_txEdit.GetWindowText();
}

// ---- Check boxes ------------------------------------------------------------------

void CCHInfoSub::OnCheckClicked(UINT id) {
    const int control = static_cast<int>(id);
    if (m_channel < 0)
        return;
    const std::optional<NamedDirectEdit> named = NameChange(control);
    const bool checked = IsChecked(control);
    switch (control) {
    case kInfoScanAllocation:
        // The scan bit is inverted like the allocation bit: 0 puts the channel into the scan.
        SetScanAllocBit(m_image, m_channel, checked ? 0 : 1);
        return;
    case kInfoDirectMode:
        OnDirectModeClicked();
        return;
    case kInfoTxInhibit:
        SetChannelTxInhibit(m_image, m_channel, checked ? 1 : 0);
        UpdateVoxEnable();
        return;
    case kInfoAllowInterrupt:
        // Stored inverted: 0 allows the interrupt. VOX is judged afterwards because it may no
        // longer be offered.
        WriteInfoBits(m_image, m_channel, 44, 0, 0, checked ? 0 : 1);
        UpdateVoxEnable();
        return;
    default:
        break;
    }
    // A nonzero limit marks a field that is stored inverted. Checked gives 1 where the limit is 0,
    // and 0 where it is not.
    if (const InfoField* field = FindInfoCheckField(control))
        WriteInfoField(m_image, m_channel, *field, checked != (field->limit != 0) ? 1 : 0);
}

void CCHInfoSub::OnDirectModeClicked() {
    // An analog channel stores nothing for Direct Mode. Only the controls that follow it are
    // updated.
    if (!IsAnalog()) {
        const bool checked = IsChecked(kInfoDirectMode);
        // The bit is 0 while direct mode is on. The old value is needed below to tell switching it
        // on from a mere replay.
        const std::uint32_t before = ReadInfoBits(m_image, m_channel, 34, 2, 2);
        SetChannelDirectMode(m_image, m_channel, checked ? 0 : 1);
        if (checked) {
            StoreDirectModeTx();
            // The highest color code is not available in direct mode. If either half holds it,
            // both become 1, and the list is refilled below without that row.
            if (ReadInfoBits(m_image, m_channel, 32, 0, 3) == kHighestColorCode ||
                ReadInfoBits(m_image, m_channel, 32, 4, 7) == kHighestColorCode) {
                SetChannelColorCodeLow(m_image, m_channel, 1);
                SetChannelColorCodeHigh(m_image, m_channel, 1);
            }
            SetChannelPrxs(m_image, m_channel, 0);
            SelectComboKey(ComboTable(kInfoPrxs), 0, kInfoPrxs);
            // The timing leader is set only when direct mode has just been switched on. This
            // handler also runs after status, Dig/Ana and frequency changes, and would otherwise
            // undo the user's own choice each time.
            if (before != 0) {
                SetChannelTimingLeader(m_image, m_channel, kDirectModeTimingLeader);
                SelectComboKey(ComboTable(kInfoTimingLeader), kDirectModeTimingLeader, kInfoTimingLeader);
            }
        }
        FillColorCodeCombo(checked);
        // The TX field shows what the record holds again once direct mode is off.
        LoadFrequencies();
    }
    EnableDirectModeFollowers();
}

// A channel in direct mode sends where it listens: its TX frequency becomes
// the RX frequency, stored as the channel grid stores it, and so it has no
// talk-around.
void CCHInfoSub::StoreDirectModeTx() {
    const std::uint32_t rx = GetChannelRxFrequency(m_image, m_channel);
    // With equal frequencies talk-around is left as stored too.
    if (GetChannelTxFrequency(m_image, m_channel) == rx)
        return;
    SetChannelTxFrequency(m_image, m_channel, rx);
    SetChannelTa(m_image, m_channel, 1);
}

void CCHInfoSub::UpdateVoxEnable() {
    // Where VOX is offered its stored value stays. Only a channel that cannot have it is written
    // to.
    const bool offered = VoxOffered();
    if (!offered) {
        SetChannelVox(m_image, m_channel, 0);
        SelectComboKey(ComboTable(kInfoVox), 0, kInfoVox);
    }
    EnableControl(kInfoVox, offered);
}

// ---- Text fields --------------------------------------------------------------------

void CCHInfoSub::OnEditKillFocus(UINT id) {
    if (id == static_cast<UINT>(kInfoTag) || id == static_cast<UINT>(kInfoRxFrequency) ||
        id == static_cast<UINT>(kInfoTxFrequency) || id == static_cast<UINT>(kInfoSubAudioDec) ||
        id == static_cast<UINT>(kInfoSubAudioEnc))
        CommitEdit(id);
}

// A field the focus only passed through stores nothing. A sub-audio text
// left for the field's popup stays the user's while the popup is open: the
// popup's OK replaces it, and otherwise it is stored as the popup ends.
void CCHInfoSub::CommitEdit(UINT id) {
    const int control = static_cast<int>(id);
    HEditBase* edit = TextField(control);
    // The modify flag is what separates a typed text from a focus that only passed through.
    if (m_channel < 0 || !edit || !edit->GetModify())
        return;
    const std::optional<NamedDirectEdit> named = NameChange(control);
    if (control == kInfoTag) {
        // Stored padded as leaving the field pads it.
        const std::string tag = m_tagEdit.TagText();
        if (tag != ReadChannelTag(m_image, m_channel))
            WriteChannelTag(m_image, m_channel, tag);
        // Shown again even when nothing was written, so that the field has the stored form of the
        // tag.
        ShowChannel(m_channel);
    } else if (control == kInfoRxFrequency || control == kInfoTxFrequency) {
        CommitFrequency(control);
    } else if (m_popupOpen) {
        // The flag has to outlast this pass: when the popup ends without OK, OpenSubAudioPopup
        // calls CommitEdit again, which ignores an unmodified field.
        edit->SetModify(TRUE);
    } else {
        CommitSubAudio(control);
    }
}

void CCHInfoSub::CommitFrequency(int id) {
    HEditBase& edit = id == kInfoRxFrequency ? m_rxEdit : m_txEdit;
    // A text that is not one number (an empty field, the TX-off dashes)
    // changes nothing: the stored frequency shows again. One typed on data
    // that lack the band rules is stored as their blank gives it, without
    // a warning, and the edit is refused and told as it is judged.
    const std::optional<double> typed = ParseInfoFrequency(edit.GetWindowText());
    if (!typed) {
        ShowChannel(m_channel);
        return;
    }
    const BandRules rules = DecideBandRules(m_image);
    const InfoFrequencyEntry entry = EnterInfoFrequency(rules, *typed);
    if (!entry.inBand && rules.held)
        WarnOutOfBand();
    // The entry may differ from what was typed, so the field takes the frequency that is about to
    // be stored.
    edit.SetWindowText(InfoFrequencyText(entry.hz));
    if (id == kInfoRxFrequency)
        StoreInfoRxFrequency(m_image, rules, m_channel, entry.hz);
    else
        StoreInfoTxFrequency(m_image, m_channel, entry.hz);
    // A channel that sends where it listens has no talk-around.
    if (GetChannelRxFrequency(m_image, m_channel) == GetChannelTxFrequency(m_image, m_channel))
        SetChannelTa(m_image, m_channel, 1);
    // The controls are loaded from the record before the replays, which read the combos and check
    // boxes. On a digital channel with Direct Mode checked, the Dig/Ana replay already copies the
    // RX frequency to TX, so a different TX typed there does not last.
    ShowChannel(m_channel);
    OnComboSelChange(kInfoDigAna);
    ApplyBandwidthRule();
    ApplyRestriction();
    OnCheckClicked(kInfoDirectMode);
}

// The box comes while the field is being left, and takes the activation
// from the window that hosts the page. Once it is answered the keyboard
// goes back to where the leave took it, on the page or in another pane,
// in either window; a click that left the field then acts.
void CCHInfoSub::WarnOutOfBand() {
    ReturnFocusAfter([] {
        HSMessageBox(LoadTranslatedString(kOutOfFrequencyRangeStringId), "", MB_OK | MB_ICONEXCLAMATION);
    });
}

void CCHInfoSub::CommitSubAudio(int id) {
    const bool decoder = id == kInfoSubAudioDec;
    const std::string text = (decoder ? m_decEdit : m_encEdit).GetWindowText();
    StoreInfoSubAudioText(m_image, m_channel, decoder, text);
    if (!decoder)
        RefreshPrxs();
    ShowChannel(m_channel);
    // The status has not changed, but this call replays the dependent settings of a channel in
    // use, PRXS among them.
    ApplyChannelStatus();
}

// ---- Sub-audio keys and popup ---------------------------------------------------------

void CCHInfoSub::CycleSubAudioType(bool decoder) {
    // The step starts from the text in the field, not from the record, so a type the user has
    // typed but not yet stored counts.
    const std::string text = (decoder ? m_decEdit : m_encEdit).GetWindowText();
    const OptionTable& types = SubAudioTypeOptions();
    const int row = FindSubAudioRow(text);
    // An unknown text (row -1) starts at row 0, and so does the last row, recognised by the end
    // mark after it. With three rows, row 1 goes to 2 and row 2 back to 0. The test for -1 must
    // come first, as it guards the table access.
    const int next = row < 0 || types[static_cast<std::size_t>(row) + 1].key == kOptionEnd ? 0 : row + 1;
    const int type = types[static_cast<std::size_t>(next)].key;
    // Types other than tone and normal DCS start with code 0.
    const std::uint32_t code = type == 1 ? kStartToneCode : type == kDcsNormal ? kStartDcsCode : 0;
    if (decoder) {
        SetChannelSubAudioDecType(m_image, m_channel, static_cast<std::uint32_t>(type));
        SetChannelSubAudioDec(m_image, m_channel, code);
    } else {
        SetChannelSubAudioEncType(m_image, m_channel, static_cast<std::uint32_t>(type));
        SetChannelSubAudioEnc(m_image, m_channel, code);
        RefreshPrxs();
    }
    ShowChannel(m_channel);
    ApplyChannelStatus();
}

// The decoder goes 2, 3, 4 and back to 2, the encoder 2, 3 and back to 2. Types 0 and 1 are
// written back unchanged, and the code is not touched.
void CCHInfoSub::ToggleDcsPolarity(bool decoder) {
    const std::uint32_t type =
        decoder ? ReadInfoBits(m_image, m_channel, 8, 10, 12) : ReadInfoBits(m_image, m_channel, 8, 8, 9);
    std::uint32_t next = type;
    if (type == kDcsNormal)
        next = kDcsInverted;
    else if (type == kDcsInverted)
        next = decoder ? kDcsBoth : kDcsNormal;
    else if (type == kDcsBoth && decoder)
        next = kDcsNormal;
    if (decoder)
        SetChannelSubAudioDecType(m_image, m_channel, next);
    else
        SetChannelSubAudioEncType(m_image, m_channel, next);
    ShowChannel(m_channel);
}

void CCHInfoSub::OpenSubAudioPopup(bool decoder) {
    const std::uint32_t type =
        decoder ? ReadInfoBits(m_image, m_channel, 8, 10, 12) : ReadInfoBits(m_image, m_channel, 8, 8, 9);
    if (m_channel < 0 || type == 0)
        return;
    // Set before the popup opens, because the popup takes the focus from the field and so causes a
    // CommitEdit that must not store yet.
    m_popupOpen = true;
    CChSetupSubAudio popup(m_image, m_channel, decoder, this);
    const INT_PTR result = popup.DoModal();
    // Must be cleared before the CommitEdit below, which would otherwise only mark the field
    // again.
    m_popupOpen = false;
    const int field = decoder ? kInfoSubAudioDec : kInfoSubAudioEnc;
    if (result == IDOK)
        ShowChannel(m_channel);
    else
        CommitEdit(static_cast<UINT>(field));
    // The field is where the user goes on.
    ReturnFocusTo(GetDlgItem(field));
}

// ---- Keys, focus and help -------------------------------------------------------------

BOOL CCHInfoSub::PreTranslateMessage(MSG* msg) {
    CWnd* focus = GetFocus();
    // Stays 0 when the keyboard is outside this page, so the sub-audio keys cannot act for another
    // pane.
    const int focusId = focus && IsChild(focus) ? focus->GetDlgCtrlID() : 0;
    const bool onSubAudio = focusId == kInfoSubAudioDec || focusId == kInfoSubAudioEnc;
    const bool decoder = focusId == kInfoSubAudioDec;
    // onSubAudio implies a focused control, so focus is not null when its handle is compared. A
    // double click on another window passes on to the base class.
    if (msg->message == WM_LBUTTONDBLCLK && onSubAudio && msg->hwnd == focus->GetSafeHwnd()) {
        OpenSubAudioPopup(decoder);
        return TRUE;
    }
    if (msg->message != WM_KEYDOWN)
        return HPainBaseDlg::PreTranslateMessage(msg);
    switch (msg->wParam) {
    case VK_RETURN:
        // Enter opens the list of a focused combo instead of reaching the dialog's default
        // handling.
        if (focus && IsComboBoxControl(focus)) {
            static_cast<CComboBox*>(focus)->ShowDropDown(TRUE);
            return TRUE;
        }
        if (onSubAudio) {
            OpenSubAudioPopup(decoder);
            return TRUE;
        }
        break;
    case VK_F2:
    case VK_F5:
        // The field is left as Tab leaves it, one leave with its one
        // handler, before the channel steps.
        if (!EndOpenEdits(this))
            return TRUE;
        // Reached only once the open edit has ended. Where it could not, the key is swallowed and
        // the same channel stays shown.
        msg->wParam == VK_F2 ? NextChannel() : PreviousChannel();
        KeepKeyboardAfterStep(focus);
        return TRUE;
    case VK_F9:
    case VK_F12:
        // Beside the group list the page reads and writes the radio as the
        // grids do; the main window stores a changed field first.
        if (BesideGroupList() && SendRadioKeyCommand(msg->wParam))
            return TRUE;
        break;
    case VK_SPACE:
        if (onSubAudio) {
            // Space and F3 are consumed in a sub-audio field and never reach it as input. In other
            // controls they keep their usual meaning.
            CycleSubAudioType(decoder);
            return TRUE;
        }
        break;
    case VK_F3:
        if (onSubAudio) {
            ToggleDcsPolarity(decoder);
            return TRUE;
        }
        break;
    default:
        break;
    }
    return HPainBaseDlg::PreTranslateMessage(msg);
}

// The keyboard stays where it was (a box the field's leave showed gives it
// back there), on the page itself where the channel shown no longer lets
// the control take it.
void CCHInfoSub::KeepKeyboardAfterStep(CWnd* focus) {
    // Limited to this page's controls, so a focus held elsewhere is left alone.
    if (focus && IsChild(focus) && !focus->IsWindowEnabled())
        ReturnFocusTo(this);
}

void CCHInfoSub::OnCancel() {
    // Posted rather than sent, so that the handling of Esc on this page is finished before the
    // parent acts on the cancel.
    if (!BesideGroupList() && GetParent())
        GetParent()->PostMessage(WM_COMMAND, IDCANCEL, 0);
}

// Empty so that Enter cannot end the page as a dialog. There is nothing to confirm, since changes
// are stored as they are made.
void CCHInfoSub::OnOK() {}

void CCHInfoSub::OnControlSetFocus(UINT id) {
    ChannelInfoPaneHost* host = GetChannelInfoPaneHost();
    if (host && host->HasMainView())
        host->ShowItemHelp(MakeRid(0, kChannelInfoTemplate, static_cast<int>(id)));
}

void CCHInfoSub::OnEditSetFocus(UINT id) {
    if (CWnd* edit = GetDlgItem(static_cast<int>(id))) {
        // Selects the whole text, so that typing replaces it.
        edit->SendMessage(EM_SETSEL, 0, -1);
        edit->SendMessage(EM_SCROLLCARET);
    }
    OnControlSetFocus(id);
}

BOOL CCHInfoSub::OnHelpInfo(HELPINFO*) {
    CWnd* focus = GetFocus();
    // Control number 0 stands for the page as a whole. It is the fallback where the focused
    // control has no topic, and the key itself where the focus is outside the page.
    const int screen = MakeRid(0, kChannelInfoTemplate, 0);
    const int key =
        focus && IsChild(focus) ? MakeRid(0, kChannelInfoTemplate, focus->GetDlgCtrlID()) : screen;
    ShowHelpTopicOr(key, screen, this);
    return TRUE;
}
