// The merge and fix-ups a write applies to the outgoing image.
#include "data/radio/OutgoingImagePreparation.h"
#include "data/image/RadioImageHolder.h"
#include "data/radio/OverwriteFlags.h"
#include "data/types/DataTypeRegistry.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// These tests fill an outgoing and a reference image, run PrepareOutgoingImage on the pair and
// read the result back from the outgoing image by raw offset. The fixture gives both the same
// reset state with 4 groups and 16 channels, so a test writes just the bytes its rule depends on.
// Different values on the two sides show which image a byte was taken from. The overwrite flags
// are globals that steer the merge, so a test raises them before Prepare, and the fixture clears
// them around each test.
constexpr std::uint32_t kBackup = 119248;
// Records of 16 bytes: byte 0 is 1 for a group not in use, the word at 2 is Pri2, the word at 4
// the member count and the word at 6 the start member.
constexpr std::uint32_t kGroups = 122048;
// One run of words shared by the groups: a group's members begin after the counts of the groups
// before it, so a changed count moves the groups that follow.
constexpr std::uint32_t kChannelList = 122688;
// One bit per channel, lowest bit first, and a set bit means not in use: 0x20 in byte 0 takes out
// channel 5.
constexpr std::uint32_t kChannelAlloc = 122560;
constexpr std::uint32_t kChannels = 126432;
constexpr std::uint32_t kDmrCommon = 242560;
constexpr std::uint32_t kEmergency = 120432;
constexpr std::uint32_t kDmrEmergency = 243328;
constexpr std::uint32_t kSdl1200 = 197132;

// Prepare changes the outgoing image in place, so a second call in one test starts from the first
// call's result except where the test writes bytes again.
class OutgoingImagePreparation : public ::testing::Test {
protected:
    void SetUp() override {
        InitDataTypeTable();
        for (RadioImageHolder* h : {&outgoing, &reference}) {
            ResetRadioImage(h->Image());
            std::memset(h->Tags()->bytes, 0xFF, TagDataBuffer::kSize);
            h->Image()->bytes[119206] = 4; // Max Group
            // Channels 0 to 15 are valid; the tests use list entry 40 and channel 20 as ones
            // beyond the limit.
            PutWord(*h, 119208, 16);       // Max CH
            h->Image()->bytes[119213] = 0; // display type
        }
        g_PowerSaveOverwrite = g_RadioIdOverwrite = g_PrimaryIdOverwrite = 0;
    }
    // The flags outlive the fixture, and one left at 1 would change the merge in later tests of
    // the same process.
    void TearDown() override { g_PowerSaveOverwrite = g_RadioIdOverwrite = g_PrimaryIdOverwrite = 0; }

    // Low byte first, as the image stores it: 528 becomes 0x10, 0x02.
    static void PutWord(RadioImageHolder& h, std::uint32_t offset, std::uint32_t value) {
        h.Image()->bytes[offset] = static_cast<std::uint8_t>(value);
        h.Image()->bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    static void PutDword(RadioImageHolder& h, std::uint32_t offset, std::uint32_t value) {
        PutWord(h, offset, value & 0xFFFF);
        PutWord(h, offset + 2, value >> 16);
    }
    std::uint32_t Word(std::uint32_t offset) const { return Byte(offset) | Byte(offset + 1) << 8; }
    std::uint32_t Dword(std::uint32_t offset) const { return Word(offset) | Word(offset + 2) << 16; }
    std::uint8_t Byte(std::uint32_t offset) const { return outgoing.Image()->bytes[offset]; }

    // Groups with the given counts and list entries; every channel in use.
    void Groups(const std::vector<std::uint32_t>& counts, const std::vector<std::uint32_t>& entries) {
        // 128 zero bytes put 1024 channels in use, and the loop clears the not-used flags, so a
        // test marks channels or groups as unused after this call, not before it.
        std::memset(outgoing.Image()->bytes + kChannelAlloc, 0, 128);
        for (std::size_t g = 0; g < counts.size(); ++g) {
            outgoing.Image()->bytes[kGroups + 16 * g] = 0;
            PutWord(outgoing, kGroups + 16 * static_cast<std::uint32_t>(g) + 4, counts[g]);
        }
        for (std::size_t i = 0; i < entries.size(); ++i)
            PutWord(outgoing, kChannelList + 2 * static_cast<std::uint32_t>(i), entries[i]);
    }
    void Prepare() { PrepareOutgoingImage(outgoing.Image(), reference.Image()); }

    RadioImageHolder outgoing, reference;
};

TEST_F(OutgoingImagePreparation, BackupStateIsResetAndTheStartPositionFound) {
    // Group 0 is not used: its channel 3 does not count, but it keeps its two
    // places in the list. Channel 3 is then first found in group 1, member 1.
    Groups({2, 2, 3}, {3, 8, 5, 3, 12});
    outgoing.Image()->bytes[kGroups] = 1;
    // Channel 3 becomes the lowest one in use, and its place in the groups is the start position.
    outgoing.Image()->bytes[kChannelAlloc] = 0x07; // channels 0-2 not in use
    Prepare();
    EXPECT_EQ(Byte(kBackup) & 0xEE, 0xEE);
    EXPECT_EQ(Byte(kBackup + 1), 0xFF);
    EXPECT_EQ(Byte(kBackup + 2) & 1, 1);
    EXPECT_EQ(Byte(kBackup + 5), 0);
    EXPECT_EQ(Byte(kBackup + 7), 255);
    EXPECT_EQ(Byte(kBackup + 8), 255);
    // The position is stored twice: the group in bytes 9 and 16, the member in words 10 and 18.
    EXPECT_EQ(Byte(kBackup + 9), 1);
    EXPECT_EQ(Byte(kBackup + 16), 1);
    EXPECT_EQ(Word(kBackup + 10), 1u);
    EXPECT_EQ(Word(kBackup + 18), 1u);
}

TEST_F(OutgoingImagePreparation, NoChannelInUseGivesStartPositionZero) {
    Groups({2, 2}, {1, 2, 3, 4});
    std::memset(outgoing.Image()->bytes + kChannelAlloc, 0xFF, 128);
    // The fill covers bytes 9 to 19, both copies of the position, so the zeros below must have
    // been written.
    std::memset(outgoing.Image()->bytes + kBackup + 9, 0x55, 11);
    Prepare();
    EXPECT_EQ(Byte(kBackup + 9), 0);
    EXPECT_EQ(Byte(kBackup + 16), 0);
    EXPECT_EQ(Word(kBackup + 10), 0u);
    EXPECT_EQ(Word(kBackup + 18), 0u);
}

TEST_F(OutgoingImagePreparation, GroupsStartAtTheirFirstUsableMemberAndKeepTheUsersPri2) {
    Groups({3, 2, 2}, {40, 5, 6, 30, 31, 7, 8});   // Max CH 16: group 1 holds no usable channel
    outgoing.Image()->bytes[kChannelAlloc] = 0x20; // channel 5 not in use
    for (std::uint32_t g = 0; g < 3; ++g) {
        // No group here has such a member, so a start of 0 is a result and not a leftover. Pri2
        // goes into the reference alone, to show that it comes from there.
        PutWord(outgoing, kGroups + 16 * g + 6, 0x1234);
        PutWord(reference, kGroups + 16 * g + 2, 100 + g);
    }
    Prepare();
    EXPECT_EQ(Word(kGroups + 6), 2u); // members 40 and 5 were emptied by the normalisation
    // The two zeros have different causes: group 1 has no usable member to point at, while group
    // 2's first member, channel 7, is usable.
    EXPECT_EQ(Word(kGroups + 16 + 6), 0u);
    EXPECT_EQ(Word(kGroups + 32 + 6), 0u);
    EXPECT_EQ(Word(kChannelList + 2), 0xFFFFu);
    for (std::uint32_t g = 0; g < 3; ++g)
        EXPECT_EQ(Word(kGroups + 16 * g + 2), 100 + g);
}

TEST_F(OutgoingImagePreparation, ANotUsedGroupKeepsItsPlacesWhenStartsAreFixed) {
    // As Group Allocation leaves it: group 0 Not Used, its count kept and its
    // members emptied; group 1's first usable member is its second.
    Groups({2, 2}, {0xFFFF, 0xFFFF, 0xFFFF, 8});
    outgoing.Image()->bytes[kGroups] = 1;
    // Group 1 owns list entries 2 and 3. If group 0's two places were skipped, entries 0 and 1
    // would be searched, both 0xFFFF, and the start would come out as 0 instead of 1.
    PutWord(outgoing, kGroups + 16 + 6, 0x1234);
    Prepare();
    EXPECT_EQ(Word(kGroups + 16 + 6), 1u);
    EXPECT_EQ(Word(kChannelList + 6), 8u);
}

TEST_F(OutgoingImagePreparation, RadioKeepsItsDmrRadioIdUnlessOverwritten) {
    struct Case {
        std::uint32_t radioId;
        std::uint32_t expected;
    };
    // 16776415 is the highest ID that is kept; one more is stored as 0.
    for (const Case c : {Case{12345, 12345}, Case{0, 0}, Case{16776416, 0}, Case{16776415, 16776415}}) {
        // The fill reaches exactly to kDmrEmergency. The ID stays from the outgoing image, while
        // 0x21 at byte 4 shows the bytes after it coming from the reference.
        std::memset(reference.Image()->bytes + kDmrCommon, 0x21, 768);
        PutDword(outgoing, kDmrCommon, c.radioId);
        Prepare();
        EXPECT_EQ(Dword(kDmrCommon), c.expected) << c.radioId;
        EXPECT_EQ(Byte(kDmrCommon + 4), 0x21);
    }
    // With the flag raised the reference is not merged over these bytes, so 0x99 survives next to
    // the new ID.
    g_RadioIdOverwrite = 1;
    PutDword(outgoing, kDmrCommon, 777);
    outgoing.Image()->bytes[kDmrCommon + 4] = 0x99;
    Prepare();
    EXPECT_EQ(Dword(kDmrCommon), 777u);
    EXPECT_EQ(Byte(kDmrCommon + 4), 0x99);
}

TEST_F(OutgoingImagePreparation, DmrEmergencyComesFromTheFirstEmergencyRecord) {
    // Filled in the reference only, although the DMR record is read from the outgoing image.
    std::uint8_t* emergency = reference.Image()->bytes + kEmergency;
    emergency[20] = 2;
    emergency[21] = 255; // unset: the DMR field keeps its default
    emergency[2] = 7;
    emergency[4] = 0x10;
    emergency[5] = 0x02; // select channel 528
    // These two change order on the way: bytes 11 and 10 land in DMR bytes 8 and 9.
    emergency[11] = 6;
    emergency[10] = 4;
    emergency[32] = 0x03;
    emergency[35] = 9;
    Prepare();
    const std::uint32_t e = kDmrEmergency;
    EXPECT_EQ(Byte(e + 0), 2);
    EXPECT_EQ(Byte(e + 1), 0);
    EXPECT_EQ(Byte(e + 5), 7);
    EXPECT_EQ(Word(e + 6), 528u);
    EXPECT_EQ(Byte(e + 8), 6);
    EXPECT_EQ(Byte(e + 9), 4);
    EXPECT_EQ(Byte(e + 16) & 3, 3);
    EXPECT_EQ(Byte(e + 19), 9);
}

TEST_F(OutgoingImagePreparation, IdRecordsAreClearedAndSignallingBackupsFilled) {
    // Two runs of eight 32-byte records. 0x42 is neither 0 nor 255, so an untouched byte would
    // fail the checks.
    std::memset(outgoing.Image()->bytes + 119632, 0x42, 512); // 5-tone and DTMF ANI ID records
    std::memset(outgoing.Image()->bytes + 245072, 0x42, 128); // digital ID records
    outgoing.Image()->bytes[192448 + 16 * 3] = 9;             // 2-tone system 3 call code
    outgoing.Image()->bytes[193833 + 48 * 4] = 0x21;          // 5-tone system 4 call
    outgoing.Image()->bytes[196364 + 16 * 5 + 2] = 0x33;      // 5-tone encode 5 digit 2
    Prepare();
    EXPECT_EQ(Byte(119632), 255);
    EXPECT_EQ(Word(119634), 0xFFFFu);
    EXPECT_EQ(Byte(119636), 0);
    EXPECT_EQ(Byte(119632 + 32 * 6 + 31), 0);
    EXPECT_EQ(Byte(119632 + 224), 255);
    // Byte 4 of a record becomes 255 in this second run, where the first run has 0.
    EXPECT_EQ(Byte(119888 + 32 * 6 + 4), 255);
    EXPECT_EQ(Byte(119888 + 224), 255);
    // Records of 16 bytes here, so 112 is the start of the eighth.
    EXPECT_EQ(Byte(245072 + 16 * 6 + 8), 0);
    EXPECT_EQ(Byte(245072 + 112), 255);
    EXPECT_EQ(Byte(119328 + 3), 9);
    EXPECT_EQ(Byte(119328 + 4), 255); // a code out of range stores the default
    EXPECT_EQ(Byte(119344 + 4), 0x21);
    // Encodes lie 16 bytes apart in the source but 8 apart in the backup.
    EXPECT_EQ(Byte(119376 + 8 * 5 + 2), 0x33);
    EXPECT_EQ(Byte(120149), 255);
    EXPECT_EQ(Word(120150), 0xFFFFu);
}

TEST_F(OutgoingImagePreparation, ChannelsWithoutTxPowerSelectGetDefaultPowers) {
    std::uint8_t* ch = outgoing.Image()->bytes + kChannels;
    // In byte 3, bit 1 is the TX power select, and bits 2-3 and 4-5 hold the two powers.
    ch[0] = 0x01; // channel 0 digital, TX power not selected
    ch[3] = 0x3C; // powers 3 and 3
    ch[64] = 0x00;
    ch[64 + 3] = 0x3E;      // channel 1 analog, TX power selected
    ch[64 * 20 + 3] = 0x3C; // channel 20 lies beyond Max CH
    Prepare();
    // 0x3C has become 0x20: the upper power is 2 and the lower one 0.
    EXPECT_EQ(ch[3] & 0x3C, 2 << 4);
    EXPECT_EQ(ch[41], 255);
    EXPECT_EQ(ch[64 + 3], 0x3E);
    EXPECT_EQ(ch[64 + 41], 2);
    EXPECT_EQ(ch[64 * 20 + 3], 0x3C);
}

TEST_F(OutgoingImagePreparation, IdentifyTagAndPrimaryIdFollowTheirOverwriteFlags) {
    const std::uint8_t user[] = {'U', 'S', 'E', 'R'};
    std::memcpy(reference.Tags()->bytes, user, 4);
    std::memcpy(reference.Tags()->bytes + 32, user, 4);
    std::memcpy(outgoing.Tags()->bytes + 32, "RADIO", 5);
    std::memset(reference.Image()->bytes + kSdl1200, 0x11, 1104);
    // The block's first word stays from the outgoing image, and the 0x11 fill of the reference
    // takes over from byte 2 on.
    PutWord(outgoing, kSdl1200, 0x0ABC);
    Prepare();
    EXPECT_EQ(outgoing.Tags()->bytes[0], 0xFF);
    EXPECT_EQ(Word(kSdl1200), 0x0ABCu);
    EXPECT_EQ(Byte(kSdl1200 + 2), 0x11);

    g_PowerSaveOverwrite = 1;
    g_PrimaryIdOverwrite = 1;
    PutWord(outgoing, kSdl1200, 0x0DEF);
    outgoing.Image()->bytes[kSdl1200 + 2] = 0x77;
    Prepare();
    EXPECT_EQ(std::memcmp(outgoing.Tags()->bytes, user, 4), 0);
    // Just the four letters differ from the 0xFF fill, which both tag buffers share from here on.
    EXPECT_EQ(outgoing.Tags()->bytes[4], 0xFF);
    EXPECT_EQ(std::memcmp(outgoing.Tags()->bytes + 32, "RADIO", 5), 0); // the radio's other fixed tags
    EXPECT_EQ(Word(kSdl1200), 0x0DEFu);
    EXPECT_EQ(Byte(kSdl1200 + 2), 0x77);
}

} // namespace
