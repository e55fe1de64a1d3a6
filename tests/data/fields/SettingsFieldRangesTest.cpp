// The ranges, defaults and places of the settings accessors, checked on the
// bytes they leave in an image reset to 0xFF.
#include "data/fields/settings/CommonFields.h"
#include "data/fields/settings/EmergencyFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/fields/settings/RecordAreaFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/fields/signalling/DigitalFields.h"
#include "data/image/RadioImageHolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The setters take unsigned values, so a caller's -1 arrives as this number, far above most
// ranges.
constexpr std::uint32_t kMinusOne = 0xFFFFFFFF;

// Works on one image per test; the table-driven tests reset it again for each of their cases.
class SettingsFieldRanges : public ::testing::Test {
protected:
    void SetUp() override { ResetRadioImage(image); }
    // Copies the bytes out, so a result stays as it was when the image changes later.
    std::vector<std::uint8_t> Bytes(std::uint32_t offset, std::size_t count) const {
        return {image->bytes + offset, image->bytes + offset + count};
    }
    // Puts raw bytes straight into the image, past the setters and their ranges. There is no
    // bounds check: offset plus length has to stay inside the image.
    void Store(std::uint32_t offset, const std::vector<std::uint8_t>& bytes) {
        std::copy(bytes.begin(), bytes.end(), image->bytes + offset);
    }
    RadioImageHolder holder;
    // Has to stay below holder, which must exist before its image can be asked for.
    RadioDataImage* image = holder.Image();
};

// A setter call, what it returns and the bytes it leaves from offset on.
struct SetCase {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything; row numbers
    // and values are written inside them.
    int (*set)(RadioDataImage*);
    // 1 when the value was stored as given, 0 when it was refused and the default went in.
    int result;
    std::uint32_t offset;
    // Multi-byte values are listed low byte first. The length of this list also decides how many
    // bytes are compared.
    std::vector<std::uint8_t> bytes;
};

// A refused value does not leave the old one in place. The image starts at 0xFF, so a default of 0
// or 5 is visible, while a default of 255 shows in the result alone. Limits are tested from both
// sides where that matters: radio ID 16776415 is 0xFFFCDF and is stored, one more is refused and
// leaves 0. Some fields take whatever fits, such as the contact call ID, which accepts 0xFFFFFFFF.
TEST_F(SettingsFieldRanges, SettersStoreInRangeValuesAndDefaultsOtherwise) {
    // Row cases reach the far end of their tables: RX group 31, member 15 lies at 214912 + 31 * 32
    // + 15 * 2 = 215934, and emergency row 32 at 120432 + 32 * 48 = 121968. In bit fields the rest
    // of the byte stays: PRXS mode 1 puts 01 into bits 4-5 of 0xFF and gives 0xDF, and the refused
    // serial digit 10 puts 2 into the low half and gives 0xF2. The refused max CH 1025 leaves
    // 0x0200, which is 512, and the refused PDU size leaves 0x012C, which is 300.
    const SetCase cases[] = {
        {"power-on condition 20",
         [](RadioDataImage* i) { return SetCommonPowerOnCondition(i, 20); },
         0,
         120144,
         {255}},
        {"power-on condition 19",
         [](RadioDataImage* i) { return SetCommonPowerOnCondition(i, 19); },
         1,
         120144,
         {19}},
        {"byte 22 takes 254", [](RadioDataImage* i) { return SetCommonByte22(i, 254); }, 1, 120166, {254}},
        {"power-on CH 1024",
         [](RadioDataImage* i) { return SetCommonPowerOnCh(i, 1024); },
         0,
         120146,
         {0, 0}},
        {"power-on CH 1023",
         [](RadioDataImage* i) { return SetCommonPowerOnCh(i, 1023); },
         1,
         120146,
         {0xFF, 0x03}},
        {"backlight bit 2",
         [](RadioDataImage* i) { return SetPortableLcdKeyBackLight(i, 2); },
         0,
         120184,
         {0xFE}},
        {"dimmer 3", [](RadioDataImage* i) { return SetSetModeDimmerLevel(i, 3); }, 1, 119317, {3}},
        {"VOX anti trip -1",
         [](RadioDataImage* i) { return SetBackupVoxAntiTrip(i, kMinusOne); },
         0,
         119248,
         {0xFE}},
        {"direct CH row 3",
         [](RadioDataImage* i) { return SetDirectChChannel(i, 3, 0x1234); },
         1,
         120286,
         {0x34, 0x12}},
        {"PRXS mode 3", [](RadioDataImage* i) { return SetCommonPrxsMode(i, 3); }, 0, 120153, {0xFF}},
        {"PRXS mode 1", [](RadioDataImage* i) { return SetCommonPrxsMode(i, 1); }, 1, 120153, {0xDF}},
        {"zone status 7",
         [](RadioDataImage* i) { return SetZoneStatus(i, 2, 7); },
         0,
         122048 + 32 + 1,
         {255}},
        {"zone group scan", [](RadioDataImage* i) { return SetZoneGroupScan(i, 1, 0); }, 1, 122064, {0xFD}},
        {"RSSI threshold 21",
         [](RadioDataImage* i) { return SetScanListRssiThreshold(i, 4, 21); },
         0,
         124936,
         {255}},
        {"scan word 4 1024",
         [](RadioDataImage* i) { return SetScanListSelectCh(i, 0, 1024); },
         0,
         124868,
         {0, 0}},
        {"channel list 1023",
         [](RadioDataImage* i) { return SetChListEntry(i, 1023, 7); },
         1,
         124734,
         {7, 0}},
        {"tone type 11", [](RadioDataImage* i) { return SetContactToneType(i, 1, 11); }, 0, 125421, {255}},
        {"call ID any",
         [](RadioDataImage* i) { return SetContactCallId(i, 127, kMinusOne); },
         1,
         126424,
         {255, 255, 255, 255}},
        {"encode backup 31/7",
         [](RadioDataImage* i) { return SetFiveToneEncBackupByte(i, 31, 7, 9); },
         1,
         119631,
         {9}},
        {"ID record 6/23",
         [](RadioDataImage* i) { return SetDtmfAniIdRecordByte(i, 6, 23, 4); },
         1,
         120111,
         {4}},
        {"radio ID 0", [](RadioDataImage* i) { return SetDmrCommonRadioId(i, 0); }, 0, 242560, {0, 0, 0, 0}},
        {"radio ID 16776416",
         [](RadioDataImage* i) { return SetDmrCommonRadioId(i, 16776416); },
         0,
         242560,
         {0, 0, 0, 0}},
        {"radio ID 16776415",
         [](RadioDataImage* i) { return SetDmrCommonRadioId(i, 16776415); },
         1,
         242560,
         {0xDF, 0xFC, 0xFF, 0}},
        {"DMR basic privacy key 0",
         [](RadioDataImage* i) { return SetDmrCommonBasicPrivacyKey(i, 0); },
         0,
         242570,
         {0}},
        {"max PDU 65536",
         [](RadioDataImage* i) { return SetDmrCommonMaxTxPduSize(i, 65536); },
         0,
         242606,
         {0x2C, 0x01}},
        {"DMR emergency 17 11",
         [](RadioDataImage* i) { return SetDmrEmergencyByte17(i, 11); },
         0,
         243345,
         {1}},
        {"RX group 31/15",
         [](RadioDataImage* i) { return SetRxGroupListMember(i, 31, 15, 0x10000); },
         0,
         215934,
         {0, 0}},
        {"emergency 22 0",
         [](RadioDataImage* i) { return SetEmergencyByte22(i, 3, 0); },
         0,
         120432 + 144 + 22,
         {255}},
        {"emergency 24 0", [](RadioDataImage* i) { return SetEmergencyByte24(i, 0, 0); }, 0, 120456, {1}},
        {"emergency 2 32", [](RadioDataImage* i) { return SetEmergencyByte2(i, 1, 32); }, 0, 120482, {0}},
        {"emergency row 16", [](RadioDataImage* i) { return SetEmergencyByte0(i, 16, 4); }, 1, 121200, {4}},
        {"emergency row 32", [](RadioDataImage* i) { return SetEmergencyByte0(i, 32, 1); }, 1, 121968, {1}},
        {"max CH 1025",
         [](RadioDataImage* i) { return SetRadioInfoMaxCh(i, 1025); },
         0,
         119208,
         {0x00, 0x02}},
        {"max CH 0", [](RadioDataImage* i) { return SetRadioInfoMaxCh(i, 0); }, 1, 119208, {0, 0}},
        {"TX power 256", [](RadioDataImage* i) { return SetRadioInfoTxPowerType(i, 256); }, 0, 119210, {5}},
        {"serial prefix",
         [](RadioDataImage* i) { return SetSerialPrefix(i, 0x10000); },
         0,
         119168,
         {0x31, 0x32}},
        {"serial digit 10", [](RadioDataImage* i) { return SetSerialDigit(i, 10); }, 0, 119170, {0xF2}},
        {"serial letter 12", [](RadioDataImage* i) { return SetSerialLetter(i, 12); }, 1, 119171, {0xFC}},
        {"serial number",
         [](RadioDataImage* i) { return SetSerialNumber(i, 0x9999 + 1); },
         0,
         119174,
         {0, 0}},
        {"PC prog flag", [](RadioDataImage* i) { return SetPcProgByte6Bit0(i, 0); }, 1, 119238, {0xFE}},
    };
    for (const SetCase& c : cases) {
        // Several cases use the same offset, such as the two for the power-on condition, so each
        // needs a fresh image or it would see what the one before left.
        SetUp();
        EXPECT_EQ(c.set(image), c.result) << c.what;
        // Compared even when the setter refuses the value, since the default it leaves is part of
        // the contract.
        EXPECT_EQ(Bytes(c.offset, c.bytes.size()), c.bytes) << c.what;
    }
}

// Stored bytes at offset and what the getter makes of them.
struct GetCase {
    // Printed when a case fails, as the loop gives no other hint which one it was.
    const char* what;
    std::uint32_t offset;
    // Written raw, so a case can hold values that the setter would refuse.
    std::vector<std::uint8_t> stored;
    std::uint32_t (*get)(const RadioDataImage*);
    // What the caller sees, which for a value out of range is the field's default and not the
    // stored number.
    std::uint32_t expected;
};

// Reading does not trust the stored bytes: an erased or damaged image still gives values inside
// the field's range or its agreed default. Zone member counts show the limit: 0x0400 is 1024 and
// passes, 0x0401 and the erased 0xFFFF both read as 0, so a loop over the members of an erased
// zone does nothing.
TEST_F(SettingsFieldRanges, GettersMapStoredValuesOutsideTheirRange) {
    // A default may lie outside what the bits can hold: PRXS mode has two bits, yet a stored 3
    // reads as 255. Max CH 0x07D0 is 2000 and reads as 512, the same default its setter leaves.
    // Max group falls back to 32 from both sides, for 0 as well as 33. Fields without such a
    // mapping return the bytes as they are, such as the TX sync TOT of 200 or the digital ID
    // dword, which is put together low byte first from 1, 2, 3, 4 to 0x04030201.
    const GetCase cases[] = {
        {"power-on condition",
         120144,
         {19},
         [](const RadioDataImage* i) { return GetCommonPowerOnCondition(i); },
         19},
        {"byte 22", 120166, {255}, [](const RadioDataImage* i) { return GetCommonByte22(i); }, 0},
        {"dimmer 4", 119317, {4}, [](const RadioDataImage* i) { return GetSetModeDimmerLevel(i); }, 0},
        {"PRXS mode 3", 120153, {0x30}, [](const RadioDataImage* i) { return GetCommonPrxsMode(i); }, 255},
        {"revert CH 6",
         124865 + 16,
         {6},
         [](const RadioDataImage* i) { return GetScanListScanRevertCh(i, 1); },
         255},
        {"DMR basic privacy key 0",
         242570,
         {0},
         [](const RadioDataImage* i) { return GetDmrCommonBasicPrivacyKey(i); },
         0},
        {"DMR emergency 17",
         243345,
         {11},
         [](const RadioDataImage* i) { return GetDmrEmergencyByte17(i); },
         1},
        {"TX sync TOT",
         242596,
         {200},
         [](const RadioDataImage* i) { return GetDmrCommonTxSyncWakeupTot(i); },
         200},
        {"emergency 40",
         120472 + 48,
         {2},
         [](const RadioDataImage* i) { return GetEmergencyByte40(i, 1); },
         0},
        {"password byte 9",
         122025,
         {0xA5},
         [](const RadioDataImage* i) { return GetPasswordByte9(i); },
         0xA5},
        {"max CH 2000",
         119208,
         {0xD0, 0x07},
         [](const RadioDataImage* i) { return GetRadioInfoMaxCh(i); },
         512},
        {"erased member count",
         122052 + 16 * 3,
         {0xFF, 0xFF},
         [](const RadioDataImage* i) { return GetZoneMemberCount(i, 3); },
         0},
        {"member count 1025",
         122052,
         {0x01, 0x04},
         [](const RadioDataImage* i) { return GetZoneMemberCount(i, 0); },
         0},
        {"member count 1024",
         122052,
         {0x00, 0x04},
         [](const RadioDataImage* i) { return GetZoneMemberCount(i, 0); },
         1024},
        {"max group 0", 119206, {0}, [](const RadioDataImage* i) { return GetRadioInfoMaxGroup(i); }, 32},
        {"max group 33", 119206, {33}, [](const RadioDataImage* i) { return GetRadioInfoMaxGroup(i); }, 32},
        {"TX power any",
         119210,
         {0xEE},
         [](const RadioDataImage* i) { return GetRadioInfoTxPowerType(i); },
         0xEE},
        {"digital ID dword",
         245080 + 96,
         {1, 2, 3, 4},
         [](const RadioDataImage* i) { return GetDigitalIdRecordDword8(i, 6); },
         0x04030201},
    };
    for (const GetCase& c : cases) {
        // The reset has to come before the stored bytes, or it would wipe them.
        SetUp();
        Store(c.offset, c.stored);
        // The getter takes a const image, so reading an odd value does not repair it in place.
        EXPECT_EQ(c.get(image), c.expected) << c.what;
    }
}

TEST_F(SettingsFieldRanges, BitGroupsKeepTheirNeighbours) {
    // Starting from 0 shows bits that are set by mistake; the reset value 0xFF could not.
    Store(120153, {0x00});
    // Mode 2 in bits 4-5 is 2 << 4, or 0x20.
    EXPECT_EQ(SetCommonPrxsMode(image, 2), 1);
    EXPECT_EQ(Bytes(120153, 1), std::vector<std::uint8_t>{0x20});
    EXPECT_EQ(GetCommonPrxsMode(image), 2u);
    // The TX time adds bit 6 to the same byte, and the mode's 0x20 has to survive: 0x20 | 0x40 is
    // 0x60.
    EXPECT_EQ(SetCommonPrxsTxTime(image, 1), 1);
    EXPECT_EQ(Bytes(120153, 1), std::vector<std::uint8_t>{0x60});
    // This byte still holds 0xFF from the reset, so here the test is the other way round: bit 6
    // alone goes to 0 and the other seven stay set.
    EXPECT_EQ(SetPortableRotarySwAction(image, 2), 1);
    EXPECT_EQ(Bytes(120176, 1), std::vector<std::uint8_t>{0xBF});
}

} // namespace
