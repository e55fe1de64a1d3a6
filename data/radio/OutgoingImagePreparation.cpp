/*
 * Edits an image in place until it is ready to be sent to a radio. PrepareOutgoingImage runs the
 * steps in turn: some store fixed blank values, some derive values from tables elsewhere in the
 * same image, and some bring in the user's data from the reference image, which is only read.
 * ForEachGroup is the shared walk over groups and the channel list; both the start position and
 * each group's start member come from it. KeepRadioId and KeepPrimaryId save one value, replace
 * its block and put the value back, so the outgoing image must hold the radio's own IDs
 * beforehand.
 */
#include "data/radio/OutgoingImagePreparation.h"

#include "data/channels/AllocationBits.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/CommonFields.h"
#include "data/fields/settings/EmergencyFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/fields/settings/RecordAreaFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/fields/signalling/DigitalFields.h"
#include "data/fields/signalling/DtmfTwoToneFields.h"
#include "data/fields/signalling/FiveToneFields.h"
#include "data/fields/signalling/Sdl1200Fields.h"
#include "data/groups/GroupAllocation.h"
#include "data/groups/ZoneChannelList.h"
#include "data/image/TagNames.h"
#include "data/radio/OverwriteFlags.h"
#include "data/types/DataTypeRegistry.h"

#include <functional>
#include <optional>

namespace {

// Backup Data fields of the start position.
constexpr DirectField kStartGroup = Byte(7, 119257);
constexpr DirectField kStartMember = Word(7, 119258);
// Second pair for the same start position; ResetBackupState stores it under tighter limits than
// the first pair.
constexpr DirectField kStartGroupCopy = Byte(7, 119264);
constexpr DirectField kStartMemberCopy = Word(7, 119266);

// Group (zone) record fields.
constexpr DirectField kGroupNotUsed = Bit(25, 122048, 0).Rows(16, kZoneCount);
constexpr DirectField kGroupPri2 = Word(25, 122050).Rows(16, kZoneCount);
constexpr DirectField kGroupStartMember = Word(25, 122054).Rows(16, kZoneCount);
// One 16-bit channel number per list place, so position 3 lies at byte 122694.
constexpr DirectField kListEntry = Word(27, 122688).Rows(2, kChannelListLength);

constexpr DirectField kChannelByte41 = Byte(33, 126473).Rows(64, 1024);

// Shared by the 5-tone, DTMF ANI and digital ID loops.
constexpr int kIdRecords = 7;
// Limit for a group's start member index; FixGroupStarts stores a larger one as 0.
constexpr std::uint32_t kMaxMemberCount = 1024;
// 0xFFFCDF; KeepRadioId replaces an ID above it by 0.
constexpr std::uint32_t kHighestRadioId = 16776415;

int MaxChannels(const RadioDataImage* image) {
    return static_cast<int>(GetRadioInfoMaxCh(image));
}

// A clear allocation bit means the channel is in use. The range test must come first, so that an
// empty entry such as 0xFFFF never reaches the bit lookup.
bool InUse(const RadioDataImage* image, std::uint32_t channel) {
    return channel < kChannelListLength && GetChAllocBit(image, static_cast<int>(channel)) == 0;
}

// Calls visit(group, first list position, member count) for every group in
// use, in order, with the running position through the channel list. A group
// that is not used still holds its places in the list (Group Allocation keeps
// its count and empties its members), so its count moves the position too:
// skipping it would read the next group's members from the wrong places.
void ForEachGroup(const RadioDataImage* image, const std::function<bool(int, int, int)>& visit) {
    const auto groups = static_cast<int>(GetRadioInfoMaxGroup(image));
    int position = 0;
    for (int g = 0; g < groups; ++g) {
        const auto row = static_cast<std::uint32_t>(g);
        const auto count = static_cast<int>(GetZoneMemberCount(image, g));
        const bool used = ReadStoredField(kGroupNotUsed, image->bytes, row) == 0;
        // A visitor that returns false ends the whole walk. An unused group is not visited but
        // still reaches the addition below.
        if (used && !visit(g, position, count))
            return;
        // With counts 3, 2 and 4 and the second group unused, the third group is visited at
        // position 3 + 2 = 5.
        position += count;
    }
}

// A position outside the list reads as 0xFFFF, so member counts that add up past the end of the
// list cause no read beyond it.
std::uint32_t ListEntry(const RadioDataImage* image, int position) {
    if (position < 0 || position >= kChannelListLength)
        return 0xFFFF;
    return ReadStoredField(kListEntry, image->bytes, static_cast<std::uint32_t>(position));
}

// The member counts from the start of its group, not of the channel list. The zeros are also what
// ResetBackupState stores when no channel is found.
struct StartPosition {
    int group = 0;
    int member = 0;
};

// The first group and member, in channel order, that holds a channel in use.
std::optional<StartPosition> FindStartPosition(const RadioDataImage* image) {
    const int channels = MaxChannels(image);
    // Channels form the outer loop, so the lowest channel number decides, not the lowest group. If
    // channel 1 is member 4 of group 2 and channel 5 is member 0 of group 0, both in use, the
    // result is group 2, member 4.
    for (int n = 0; n < channels; ++n) {
        if (!InUse(image, static_cast<std::uint32_t>(n)))
            continue;
        std::optional<StartPosition> hit;
        ForEachGroup(image, [&](int g, int start, int count) {
            for (int j = 0; j < count; ++j) {
                if (ListEntry(image, start + j) == static_cast<std::uint32_t>(n)) {
                    hit = StartPosition{g, j};
                    return false;
                }
            }
            return true;
        });
        // A channel in use that no used group lists gives no hit, and the search goes on with the
        // next channel.
        if (hit)
            return hit;
    }
    return std::nullopt;
}

void ResetBackupState(RadioDataImage* image) {
    // Bits 0 and 4 of byte 0 are not in this list and are not set here. The setters must share one
    // signature, or the type of the list cannot be deduced.
    for (auto set :
         {SetBackupByte0Bit1, SetBackupByte0Bit2, SetBackupByte0Bit3, SetBackupByte0Bit5, SetBackupByte0Bit6,
          SetBackupByte0Bit7, SetBackupByte1Bit0, SetBackupByte1Bit1, SetBackupByte1Bit2, SetBackupByte1Bit3,
          SetBackupByte1Bit4, SetBackupByte1Bit5, SetBackupByte1Bit6, SetBackupByte1Bit7, SetBackupByte2Bit0})
        set(image, 1);
    SetBackupByte5(image, 0);
    SetBackupByte7(image, 255);
    SetBackupByte8(image, 255);

    const StartPosition start = FindStartPosition(image).value_or(StartPosition{});
    const auto g = static_cast<std::uint32_t>(start.group);
    const auto j = static_cast<std::uint32_t>(start.member);
    SetDirectField(kStartGroup, image->bytes, g <= 255 ? g : 0);
    // A value too large for its field becomes 0 instead of being cut to fit: group 40 would be
    // stored as 40 in the first field and as 0 in this copy.
    SetDirectField(kStartGroupCopy, image->bytes, g <= 31 ? g : 0);
    SetDirectField(kStartMember, image->bytes, j <= 65535 ? j : 0);
    SetDirectField(kStartMemberCopy, image->bytes, j <= 1023 ? j : 0);
}

// Blanks the records with a mixed pattern: 255 and 0xFFFF in the leading fields, 0 in the rest.
// Each record takes 8 + 24 = 32 bytes, and 7 x 32 = 224 is the byte set last.
void ClearFiveToneIdRecords(RadioDataImage* image) {
    for (int r = 0; r < kIdRecords; ++r) {
        SetFiveToneIdRecordByte0(image, r, 255);
        SetFiveToneIdRecordWord2(image, r, 0xFFFF);
        SetFiveToneIdRecordByte4(image, r, 0);
        SetFiveToneIdRecordByte5(image, r, 0);
        SetFiveToneIdRecordByte6(image, r, 0);
        SetFiveToneIdRecordByte7(image, r, 0);
        for (int k = 0; k < 24; ++k)
            SetFiveToneIdRecordByte8(image, r, k, 0);
    }
    SetFiveToneIdRecordByte224(image, 255);
}

// Same layout as the 5-tone ID records, but here the blank is all ones throughout, with no zero
// bytes.
void ClearDtmfAniIdRecords(RadioDataImage* image) {
    for (int r = 0; r < kIdRecords; ++r) {
        SetDtmfAniIdRecordByte0(image, r, 255);
        SetDtmfAniIdRecordWord2(image, r, 0xFFFF);
        SetDtmfAniIdRecordByte4(image, r, 255);
        SetDtmfAniIdRecordByte5(image, r, 255);
        SetDtmfAniIdRecordByte6(image, r, 255);
        SetDtmfAniIdRecordByte7(image, r, 255);
        for (int k = 0; k < 24; ++k)
            SetDtmfAniIdRecordByte(image, r, k, 255);
    }
    SetDtmfAniIdRecordByte224(image, 255);
}

// Display types 2, 5 and 6 keep their values in these fields; for any other type they are set to
// all ones.
void ResetCommonByDisplay(RadioDataImage* image) {
    const std::uint32_t display = GetRadioInfoDisplayType(image);
    if (display == 2 || display == 5 || display == 6)
        return;
    SetCommonByte5(image, 255);
    SetCommonWord6(image, 0xFFFF);
}

// Each group starts at its first member that names a channel in use, and
// keeps the user's PRI-2 channel.
void FixGroupStarts(RadioDataImage* image, const RadioDataImage* reference) {
    // Must come before the walk, which takes its member counts and list positions from the
    // allocation.
    NormalizeGroupAllocation(image);
    const int channels = MaxChannels(image);
    ForEachGroup(image, [&](int g, int start, int count) {
        // Stays 0 when the group is empty or names no channel in use.
        std::uint32_t first = 0;
        for (int j = 0; j < count; ++j) {
            const std::uint32_t entry = ListEntry(image, start + j);
            // Entries at or above the radio's channel maximum are passed over. A group listing an
            // unused channel and then one in use gets start member 1.
            if (entry < static_cast<std::uint32_t>(channels) && InUse(image, entry)) {
                first = static_cast<std::uint32_t>(j);
                break;
            }
        }
        const auto row = static_cast<std::uint32_t>(g);
        SetDirectField(kGroupStartMember, image->bytes, first <= kMaxMemberCount ? first : 0, row);
        // Read from the same row of the reference, so the value already in the outgoing image is
        // replaced. Groups not in use are not visited and keep both fields.
        SetDirectField(kGroupPri2, image->bytes, GetDirectField(kGroupPri2, reference->bytes, row), row);
        return true;
    });
}

// Replaces a whole data type by the user's, when the type is in use.
void CopyUserBlock(std::uint16_t id, RadioDataImage* image, const RadioDataImage* reference) {
    const std::uint8_t* source = GetDataAddr(id, reference);
    // Without a source address the outgoing image keeps the block it has.
    if (source != nullptr)
        WriteDataBlock(id, image, source);
}

// With the flag clear, block 101 becomes the user's except for the radio ID. With the flag set,
// nothing is copied and the block stays as the outgoing image has it.
void KeepRadioId(RadioDataImage* image, const RadioDataImage* reference) {
    if (g_RadioIdOverwrite != 0)
        return;
    // Has to be read before the copy, which overwrites it.
    const std::uint32_t radioId = GetDmrCommonRadioId(image);
    CopyUserBlock(101, image, reference);
    // An ID of 0 or above the limit is stored as 0.
    SetDmrCommonRadioId(image, radioId >= 1 && radioId <= kHighestRadioId ? radioId : 0);
}

// Uses the mixed blank of the 5-tone records on shorter ones: 7 records of 16 bytes end at byte
// 112, which is set last.
void ClearDigitalIdRecords(RadioDataImage* image) {
    for (int r = 0; r < kIdRecords; ++r) {
        SetDigitalIdRecordByte0(image, r, 255);
        SetDigitalIdRecordWord2(image, r, 0xFFFF);
        SetDigitalIdRecordByte4(image, r, 0);
        SetDigitalIdRecordByte5(image, r, 0);
        SetDigitalIdRecordByte6(image, r, 0);
        SetDigitalIdRecordByte7(image, r, 0);
        SetDigitalIdRecordDword8(image, r, 0);
        SetDigitalIdRecordByte12(image, r, 0);
    }
    SetDigitalIdByte112(image, 255);
}

void FixChannelTxPower(RadioDataImage* image) {
    const int channels = MaxChannels(image);
    for (int n = 0; n < channels; ++n) {
        const auto row = static_cast<std::uint32_t>(n);
        // Only channels whose select field is 0 get the fixed power values; the others keep
        // theirs.
        if (GetDirectField(kField_ChannelTxPowerSelect, image->bytes, row) == 0) {
            SetChannelTxPower(image, n, 0);
            SetChannelTxPower2(image, n, 2);
        }
        // Byte 41 is set for every channel up to the maximum, whether in use or not: 255 for a
        // digital one, 2 otherwise.
        const bool digital = GetDirectField(kField_ChannelDigAna, image->bytes, row) != 0;
        SetDirectField(kChannelByte41, image->bytes, digital ? 255 : 2, row);
    }
}

// Works the other way round from KeepRadioId and KeepPrimaryId: the user's tag is copied only when
// the flag is set, and otherwise the outgoing image's tag stays.
void TakeUserIdentifyTag(RadioDataImage* image, const RadioDataImage* reference) {
    if (g_PowerSaveOverwrite == 0)
        return;
    std::uint8_t text[kTagNameSize];
    const int length = GetFixedTagText(reference, 0, text);
    SetFixedTagText(image, 0, text, length);
}

void KeepPrimaryId(RadioDataImage* image, const RadioDataImage* reference) {
    if (g_PrimaryIdOverwrite != 0)
        return;
    // Saved before block 78 is replaced and put back as it was, with no range check, unlike the
    // DMR radio ID.
    const std::uint32_t primaryId = GetSdl1200Word0(image);
    CopyUserBlock(78, image, reference);
    SetSdl1200Word0(image, primaryId);
}

} // namespace

// Source and target lie in the same image, so the call codes must be final before this runs.
void FillTwoToneBackup(RadioDataImage* image) {
    for (int i = 0; i < 16; ++i)
        SetTwoToneSysBackupByte(image, i, GetTwoToneSysCallCode(image, i));
}

void FillFiveToneBackups(RadioDataImage* image) {
    for (int i = 0; i < 32; ++i)
        SetFiveToneSysBackupByte(image, i, GetFiveToneSysCall(image, i));
    // Copies 32 codes of 8 digits each, digit by digit.
    for (int i = 0; i < 32; ++i) {
        for (int k = 0; k < 8; ++k)
            SetFiveToneEncBackupByte(image, i, k, GetFiveToneEncCodeDigit(image, i, k));
    }
}

// Reads record 0 only, and from the reference, so emergency data in the outgoing image have no
// influence.
void CopyDmrEmergency(RadioDataImage* image, const RadioDataImage* reference) {
    const RadioDataImage* r = reference;
    SetDmrEmergencyByte0(image, GetEmergencyByte20(r, 0));
    SetDmrEmergencyByte1(image, GetEmergencyByte21(r, 0));
    SetDmrEmergencyByte2(image, GetEmergencyByte22(r, 0));
    SetDmrEmergencyByte3(image, GetEmergencyByte23(r, 0));
    SetDmrEmergencyByte4(image, GetEmergencyByte24(r, 0));
    SetDmrEmergencyByte5(image, GetEmergencyByte2(r, 0));
    SetDmrEmergencyWord6(image, GetEmergencySelectCh(r, 0));
    // These two cross over: source byte 11 goes to byte 8 and source byte 10 to byte 9.
    SetDmrEmergencyByte8(image, GetEmergencyByte11(r, 0));
    SetDmrEmergencyByte9(image, GetEmergencyByte10(r, 0));
    // Source byte 25 is not copied; from here to the end the source number is the target's plus
    // 16.
    SetDmrEmergencyByte10(image, GetEmergencyByte26(r, 0));
    SetDmrEmergencyByte11(image, GetEmergencyByte27(r, 0));
    SetDmrEmergencyByte12(image, GetEmergencyByte28(r, 0));
    SetDmrEmergencyByte13(image, GetEmergencyByte29(r, 0));
    SetDmrEmergencyByte14(image, GetEmergencyByte30(r, 0));
    SetDmrEmergencyByte15(image, GetEmergencyByte31(r, 0));
    SetDmrEmergencyByte16Bit0(image, GetEmergencyByte32Bit0(r, 0));
    SetDmrEmergencyByte16Bit1(image, GetEmergencyByte32Bit1(r, 0));
    SetDmrEmergencyByte17(image, GetEmergencyByte33(r, 0));
    SetDmrEmergencyByte18(image, GetEmergencyByte34(r, 0));
    SetDmrEmergencyByte19(image, GetEmergencyByte35(r, 0));
}

void PrepareOutgoingImage(RadioDataImage* outgoing, const RadioDataImage* reference) {
    ResetBackupState(outgoing);
    FillTwoToneBackup(outgoing);
    FillFiveToneBackups(outgoing);
    ClearFiveToneIdRecords(outgoing);
    ClearDtmfAniIdRecords(outgoing);
    ResetCommonByDisplay(outgoing);
    FixGroupStarts(outgoing, reference);
    KeepRadioId(outgoing, reference);
    CopyDmrEmergency(outgoing, reference);
    ClearDigitalIdRecords(outgoing);
    FixChannelTxPower(outgoing);
    TakeUserIdentifyTag(outgoing, reference);
    KeepPrimaryId(outgoing, reference);
}
