// The direct field tables of the channel record, DTMF, 2-tone, 5-tone,
// SDL1200, hardware and alignment blocks: the cases where a range, a default
// or a neighbouring bit decides what lands in the image.
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/HardwareAlignmentFields.h"
#include "data/fields/signalling/DtmfTwoToneFields.h"
#include "data/fields/signalling/FiveToneFields.h"
#include "data/fields/signalling/Sdl1200Fields.h"
#include "data/image/RadioImageHolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// One setter call: the bytes at offset before and after it, and its result.
struct StoreCase {
    // Printed when a check of this row fails, so the label is what tells the rows of one table
    // apart.
    const char* what;
    std::function<int(RadioDataImage*)> set;
    // Counts from the start of image->bytes, not from the record, so each row must add its own
    // record and field distance.
    std::uint32_t offset;
    std::vector<std::uint8_t> before;
    // Its length decides how many bytes are compared; a store beyond it goes unnoticed.
    std::vector<std::uint8_t> after;
    // In these tables 0 means the value was replaced by a default, not that nothing was written:
    // the image byte changes in those rows too.
    int result;
};

// Each test gets its own fixture and so its own image, reset before the test body. Within a test
// the image is shared, and what one row stores stays there for later rows and for the getter
// checks that follow.
class SettingsFields : public ::testing::Test {
protected:
    void SetUp() override { ResetRadioImage(image); }
    // Seeds the bytes, calls the setter, then checks its result and the bytes. The image is not
    // reset between rows, so a row can rely only on the bytes it seeds itself.
    void Run(const std::vector<StoreCase>& cases) {
        for (const StoreCase& c : cases) {
            // Seeding comes before the call because many setters change only part of a byte. With
            // 0x3F before and 0xBF after, bits 6-7 took the value 2 and bits 0-5 were kept.
            // Nothing checks the range, so offset plus length must stay inside the image.
            std::copy(c.before.begin(), c.before.end(), image->bytes + c.offset);
            EXPECT_EQ(c.set(image), c.result) << c.what;
            const std::vector<std::uint8_t> stored(image->bytes + c.offset,
                                                   image->bytes + c.offset + c.after.size());
            EXPECT_EQ(stored, c.after) << c.what;
        }
    }
    RadioImageHolder holder;
    // Must stay declared after holder: members are initialized in declaration order, and this one
    // calls holder.Image().
    RadioDataImage* image = holder.Image();
};

// Image offset of a byte in channel record n, counted from 0, with 64 bytes to a record.
// Channel(4, 4) is 126432 + 256 + 4 = 126692, and record 1023 starts at 126432 + 65472 = 191904,
// the number written out in the last two rows below.
constexpr std::uint32_t Channel(int n, int field) {
    return 126432 + 64 * static_cast<std::uint32_t>(n) + static_cast<std::uint32_t>(field);
}

// An out-of-range value fills its field with a default that differs by field: signalling type 6
// turns 0x05 into 0xF5, keeping the low nibble, while the timing leader given -1, a huge unsigned
// number, clears bits 6-7 and leaves 0x3F.
TEST_F(SettingsFields, ChannelRecordSetters) {
    Run({
        {"auto scan 3 is the default",
         [](auto* i) { return SetChannelAutoScan(i, 4, 3); },
         Channel(4, 4),
         {0x00},
         {0xC0},
         0},
        {"auto scan 2",
         [](auto* i) { return SetChannelAutoScan(i, 4, 2); },
         Channel(4, 4),
         {0x3F},
         {0xBF},
         1},
        {"signalling type 6",
         [](auto* i) { return SetChannelSignalingType(i, 0, 6); },
         Channel(0, 6),
         {0x05},
         {0xF5},
         0},
        {"SQL level 4",
         [](auto* i) { return SetChannelSqlLevel(i, 0, 4); },
         Channel(0, 7),
         {0x80},
         {0x8F},
         0},
        {"decoder type 5",
         [](auto* i) { return SetChannelSubAudioDecType(i, 0, 5); },
         Channel(0, 9),
         {0x00},
         {0x1C},
         0},
        {"system number 32",
         [](auto* i) { return SetChannelSystemNo(i, 0, 32); },
         Channel(0, 23),
         {0x00},
         {0xFF},
         0},
        {"SDL1200 ANI 128",
         [](auto* i) { return SetChannelSdl1200Ani(i, 0, 128); },
         Channel(0, 21),
         {0x00},
         {0xFF},
         0},
        {"negative value",
         [](auto* i) { return SetChannelTimingLeader(i, 0, static_cast<std::uint32_t>(-1)); },
         Channel(0, 34),
         {0xFF},
         {0x3F},
         0},
        {"RX frequency takes any value",
         [](auto* i) { return SetChannelRxFrequency(i, 1023, 0xFFFFFFFE); },
         191904 + 12,
         {0, 0, 0, 0},
         {0xFE, 0xFF, 0xFF, 0xFF},
         1},
        {"tag index of the last channel",
         [](auto* i) { return SetChannelTagIndex(i, 1023, 0x1234); },
         191904 + 28,
         {0, 0},
         {0x34, 0x12},
         1},
    });
    // Written directly, since the setter would turn 128 into 0xFF and hide what the getter does.
    // The getter applies the same limit itself: 128 reads as 255, and 127 comes back unchanged.
    image->bytes[Channel(9, 21)] = 128;
    EXPECT_EQ(GetChannelSdl1200Ani(image, 9), 255u);
    image->bytes[Channel(9, 21)] = 127;
    EXPECT_EQ(GetChannelSdl1200Ani(image, 9), 127u);
}

// CH SW sits in bits 0-1, and both 0 and 3 are replaced by 2, so 0xFC and 0xFF each become 0xFE.
// Decode codes are single bits, lowest first across two bytes: code 15 is bit 7 of the second
// byte, hence 0x80 there.
TEST_F(SettingsFields, DtmfAndTwoTone) {
    Run({
        {"CH SW 0", [](auto* i) { return SetTwoToneSysChSw(i, 1, 0); }, 192448 + 16 + 3, {0xFC}, {0xFE}, 0},
        {"CH SW 3", [](auto* i) { return SetTwoToneSysChSw(i, 1, 3); }, 192448 + 16 + 3, {0xFF}, {0xFE}, 0},
        {"CH SW 1", [](auto* i) { return SetTwoToneSysChSw(i, 1, 1); }, 192448 + 16 + 3, {0xFF}, {0xFD}, 1},
        {"common byte 0 above 50",
         [](auto* i) { return SetTwoToneCommonByte0(i, 51); },
         192432,
         {0x07},
         {0x00},
         0},
        {"page bits 3-4 with 4",
         [](auto* i) { return SetDtmfPageByte0Bits3to4(i, 4); },
         192352,
         {0xFF},
         {0xE7},
         0},
        {"decode code 15 of system 2",
         [](auto* i) { return SetTwoToneSysDecodeCode(i, 2, 15, 1); },
         192494,
         {0x00, 0x00},
         {0x00, 0x80},
         1},
        {"decode code 0 cleared",
         [](auto* i) { return SetTwoToneSysDecodeCode(i, 2, 0, 0); },
         192494,
         {0xFF, 0xFF},
         {0xFE, 0xFF},
         1},
        {"speed-dial digit 3 of code 9",
         [](auto* i) { return SetSpeedDialCodeDigit(i, 9, 3, 11); },
         192012 + 32 * 9 + 3,
         {0xFF},
         {11},
         1},
    });
    // System 5 starts 80 bytes into the 16-byte records. 15 is the highest call code read back as
    // stored; 16 already reads as 255.
    image->bytes[192448 + 16 * 5] = 16;
    EXPECT_EQ(GetTwoToneSysCallCode(image, 5), 255u);
    image->bytes[192448 + 16 * 5] = 15;
    EXPECT_EQ(GetTwoToneSysCallCode(image, 5), 15u);
}

// A 12-bit group id shares its second byte with four other bits: 0x123 over two 0xFF bytes gives
// 0x23 and 0xF1. Remote monitor uses bits 3 and 4 together, and 2 is an accepted value that clears
// both, so its result is 1.
TEST_F(SettingsFields, Sdl1200) {
    Run({
        {"remote monitor 2 clears both bits",
         [](auto* i) { return SetSdl1200SysRemoteMonitorEmg(i, 3, 2); },
         197266,
         {0xFF},
         {0xE7},
         1},
        {"remote monitor 1 sets both bits",
         [](auto* i) { return SetSdl1200SysRemoteMonitorEmg(i, 3, 1); },
         197266,
         {0x00},
         {0x18},
         1},
        {"common remote monitor",
         [](auto* i) { return SetSdl1200RemoteMonitorEmg(i, 1); },
         197138,
         {0x00},
         {0x18},
         1},
        {"group id 4096 keeps bits 12-15",
         [](auto* i) { return SetSdl1200Byte2Bits0to11(i, 4096); },
         197134,
         {0x00, 0xA0},
         {0xFF, 0xAF},
         0},
        {"system group id 0x123",
         [](auto* i) { return SetSdl1200SysGrpId(i, 31, 0x123); },
         197166 + 32 * 31,
         {0xFF, 0xFF},
         {0x23, 0xF1},
         1},
        {"PTT side tone 3", [](auto* i) { return SetSdl1200PttSideTone(i, 3); }, 197136, {0x00}, {0x0C}, 0},
        {"preamble bit sync 97",
         [](auto* i) { return SetSdl1200SysPreambleBitSync(i, 4, 97); },
         197164 + 32 * 4 + 14,
         {0x00},
         {0xFF},
         0},
        {"Telvex ANI trans after record 31",
         [](auto* i) { return SetTelvexAniTrans(i, 2); },
         198220,
         {0xFF},
         {0xFE},
         1},
    });
    // Relies on the side tone row having left 0x0C, which is 3 in bits 2-3. A later row that wrote
    // byte 197136 would break this check.
    EXPECT_EQ(GetSdl1200PttSideTone(image), 255u); // 3 stored above
}

// Defaults need not be the nearest limit: release time 256 stores 32 and tail elimination 256
// stores 15. Alignment points are 96 bytes apart, so point 16 lies at 201180 + 1536 = 202716.
TEST_F(SettingsFields, HardwareAndAlignment) {
    Run({
        {"SQL attack time with 26", [](auto* i) { return SetSqlAttackTime(i, 26); }, 200292, {0}, {255}, 0},
        {"SQL release time with 256",
         [](auto* i) { return SetSqlReleaseTime(i, 256); },
         200293,
         {0},
         {32},
         0},
        {"tail elimination 256",
         [](auto* i) { return SetHardwareTailEliminationTime(i, 256); },
         200295,
         {0},
         {15},
         0},
        {"point 16 tight RSSI (N)",
         [](auto* i) { return SetAdjTightRssiN(i, 16, 65535); },
         202716,
         {0, 0},
         {0xFF, 0xFF},
         1},
    });
    struct Default {
        const char* what;
        int (*set)(RadioDataImage*, int, std::uint32_t);
        // Offset of the field in point 0; the loop adds 192 to reach point 2.
        std::uint32_t offset;
        std::uint32_t value;
    };
    for (const Default& d : {Default{"threshold W", SetAdjThresholdSqlW, 201170, 600},
                             Default{"threshold N", SetAdjThresholdSqlN, 201172, 600},
                             Default{"normal W", SetAdjNormalRssiW, 201174, 400},
                             Default{"normal N", SetAdjNormalRssiN, 201176, 400},
                             Default{"tight W", SetAdjTightRssiW, 201178, 18000},
                             Default{"tight N", SetAdjTightRssiN, 201180, 18000}}) {
        // 65536 is the first value that no longer fits the two bytes of the field, so the default
        // must be stored instead of a truncated 0.
        EXPECT_EQ(d.set(image, 2, 65536), 0) << d.what;
        // Rebuilds the number with the low byte first: 600 is 0x0258, stored as 0x58 and 0x02.
        EXPECT_EQ(image->bytes[d.offset + 192] | image->bytes[d.offset + 193] << 8, static_cast<int>(d.value))
            << d.what;
    }
    // These values have no point index, so they are checked through their getters instead of by
    // offset.
    struct Close {
        int (*set)(RadioDataImage*, std::uint32_t);
        std::uint32_t (*get)(const RadioDataImage*);
        std::uint32_t value;
    };
    for (const Close& c :
         {Close{SetAdjSqlCloseW, GetAdjSqlCloseW, 65535}, Close{SetAdjSqlCloseN, GetAdjSqlCloseN, 65535},
          Close{SetAdjRssiCloseW, GetAdjRssiCloseW, 15000},
          Close{SetAdjRssiCloseN, GetAdjRssiCloseN, 15000}}) {
        // Zero is a valid value here. Storing it first also proves that the refused call below
        // overwrites the field, since the getter then returns the default and not 0.
        EXPECT_EQ(c.set(image, 0), 1);
        EXPECT_EQ(c.set(image, 65536), 0);
        EXPECT_EQ(c.get(image), c.value);
    }
    // Point 1, low byte first. 1024 is out of range and reads as 255; changing just the high byte
    // to 0x03 gives 768, which is returned as it is.
    image->bytes[201146 + 96] = 0x00;
    image->bytes[201147 + 96] = 0x04; // 1024
    EXPECT_EQ(GetAdjPointReg209Value(image, 1), 255u);
    image->bytes[201147 + 96] = 0x03; // 768
    EXPECT_EQ(GetAdjPointReg209Value(image, 1), 768u);
}

// CH SW lies in bits 2-3 here, and 0 and 3 again become 2: 0x00 turns into 0x08 and 0xFF into
// 0xFB. The group entry setters address the same bytes as decode entry 31, at 195340 + 32 * 31,
// which is why both alert beep rows use offset 196346.
TEST_F(SettingsFields, FiveTone) {
    Run({
        {"CH SW 0", [](auto* i) { return SetFiveToneSysChSw(i, 0, 0); }, 193824, {0x00}, {0x08}, 0},
        {"CH SW 3", [](auto* i) { return SetFiveToneSysChSw(i, 0, 3); }, 193824, {0xFF}, {0xFB}, 0},
        {"TAG disp 2",
         [](auto* i) { return SetFiveToneSysTagDisp(i, 31, 2); },
         193805 + 48 * 31,
         {0xFF},
         {0xFE},
         0},
        {"TAG disp 1",
         [](auto* i) { return SetFiveToneSysTagDisp(i, 31, 1); },
         193805 + 48 * 31,
         {0x00},
         {0x01},
         1},
        {"mute mode 4", [](auto* i) { return SetFiveToneDecMuteMode(i, 0, 4); }, 195348, {0xFF}, {0xCF}, 0},
        {"decode code mask",
         [](auto* i) { return SetFiveToneSysDecodeCodeMask(i, 1, 0xFFFFFFFF); },
         193836 + 48,
         {0, 0, 0, 0},
         {0xFF, 0xFF, 0xFF, 0xFF},
         1},
        {"input digit mask 256",
         [](auto* i) { return SetFiveToneEncInputDigitMask(i, 0, 256); },
         196372,
         {0x55},
         {0x00},
         0},
        {"entry 31 alert beep",
         [](auto* i) { return SetFiveToneDecAlertBeep(i, 31, 7); },
         196346,
         {0},
         {7},
         1},
        {"group entry alert beep",
         [](auto* i) { return SetFiveToneDec32AlertBeep(i, 9); },
         196346,
         {0},
         {9},
         1},
        {"group entry digit 7",
         [](auto* i) { return SetFiveToneDec32CodeDigit(i, 7, 3); },
         195340 + 32 * 31 + 7,
         {0},
         {3},
         1},
    });
    // Digit 5 of 16-byte record 2. The getter returns the raw byte, with no default put in place
    // of 0xAB.
    image->bytes[196364 + 16 * 2 + 5] = 0xAB;
    EXPECT_EQ(GetFiveToneEncCodeDigit(image, 2, 5), 0xABu);
}

} // namespace
