// Emergency systems 1-16 filled in from the DMR emergency block and system 0
// when they were never set up, as the data are taken.
#include "data/ImageRulesFixture.h"

#include "channels/rows/ChannelGridRepairs.h"
#include "channels/rows/EmergencyDataRepair.h"
#include "data/fields/settings/EmergencyAlertTone.h"
#include "data/fields/settings/EmergencyFields.h"
#include "data/fields/signalling/DigitalFields.h"

#include <cstring>

namespace {

constexpr std::size_t kRecords = 120432;
constexpr std::size_t kDmrBlock = 243328;

class EmergencyDataRepairTest : public ImageRulesFixture {
protected:
    std::uint8_t* Record(int n) { return image->bytes + kRecords + 48 * n; }
    std::uint8_t* Dmr() { return image->bytes + kDmrBlock; }
    void SetAlarmTypeOfSystem1(std::uint8_t value) { Record(1)[20] = value; }
};

TEST_F(EmergencyDataRepairTest, SystemsNeedRepairUntilSystem1HasAnAlarmType) {
    for (int value : {0, 1, 2, 3, 4, 255}) {
        SetAlarmTypeOfSystem1(static_cast<std::uint8_t>(value));
        EXPECT_EQ(EmergencySystemsNeedInit(image), value > 3) << value;
    }
}

TEST_F(EmergencyDataRepairTest, TakingAnErasedImageSetsItsSystemsUp) {
    std::memset(image->bytes + kRecords, 0xFF, 48 * 17);
    const std::uint8_t dmr[20] = {2, 1, 5, 7, 30, 4, 0x12, 0x01, 0, 0, 3, 9, 6, 5, 2, 8, 0x03, 11, 12, 13};
    std::memcpy(Dmr(), dmr, sizeof dmr);
    std::uint8_t* first = Record(0);
    first[1] = 3;  // emergency channel SEL
    first[0] = 2;  // revert PRI-2
    first[15] = 1; // display
    first[7] = 10; // time continuous
    first[9] = 20; // RX
    first[8] = 30; // TX
    first[10] = 4; // LED mode
    first[11] = 6; // LED colour
    first[12] =
        0xBD; // intensity, RX flash, alert tone 3, MIC level, surveillance; key inhibit (bit 1) not copied
    first[14] = 2;                     // LCD backlight
    first[13] = 17;                    // AF
    first[40] = 1;                     // system type: not copied
    image->bytes[126432 + 64 * 3] = 1; // channel 4 analogue
    SetRadioInfoMaxCh(image, 2000);    // counts as 512 channels
    image->bytes[126432 + 64 * 600 + 11] = 0x77;

    RepairChannels(image);

    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE(n);
        const std::uint8_t* r = Record(n);
        EXPECT_EQ(r[20], 2);  // alarm type
        EXPECT_EQ(r[21], 1);  // mode
        EXPECT_EQ(r[22], 5);  // call retry
        EXPECT_EQ(r[23], 7);  // priority MIC duration
        EXPECT_EQ(r[24], 30); // ACK decode time
        EXPECT_EQ(r[2], 4);   // group
        EXPECT_EQ(r[4] | r[5] << 8, 0x112);
        EXPECT_EQ(r[26], 3);
        EXPECT_EQ(r[27], 9);
        EXPECT_EQ(r[28], 6);
        EXPECT_EQ(r[29], 5);
        EXPECT_EQ(r[30], 2);
        EXPECT_EQ(r[31], 8);
        EXPECT_EQ(r[32] & 3, 3);
        EXPECT_EQ(r[33], 1) << "a cycle count of 11 reads 1";
        EXPECT_EQ(r[34], 12);
        EXPECT_EQ(r[35], 1) << "a cycle RX time of 13 reads 1";
        EXPECT_EQ(r[1], 3);
        EXPECT_EQ(r[0], 2);
        EXPECT_EQ(r[15], 1);
        EXPECT_EQ(r[7], 10);
        EXPECT_EQ(r[9], 20);
        EXPECT_EQ(r[8], 30);
        EXPECT_EQ(r[10], 4);
        EXPECT_EQ(r[11], 6);
        EXPECT_EQ(r[14], 2);
        EXPECT_EQ(r[13], 17);
        EXPECT_EQ(GetEmergencyAlertTone(image, n), 3u);
        EXPECT_EQ(r[12] & 0x3D, 0x3D);
        EXPECT_EQ(r[12] & 0x02, 0x02) << "key inhibit is the dialog's own and stays";
        EXPECT_EQ(r[40], 0xFF) << "system type not copied";
    }
    EXPECT_EQ(image->bytes[126432 + 11], 1) << "digital channel: system 1";
    EXPECT_EQ(image->bytes[126432 + 64 * 3 + 11], 0) << "analogue channel: none";
    EXPECT_EQ(image->bytes[126432 + 64 * 511 + 11], 1);
    EXPECT_EQ(image->bytes[126432 + 64 * 600 + 11], 0x77) << "beyond 512 channels";
    EXPECT_FALSE(EmergencySystemsNeedInit(image)) << "repaired once for good";
}

TEST_F(EmergencyDataRepairTest, SetUpSystemsAreLeftAlone) {
    SetAlarmTypeOfSystem1(2);
    Record(5)[22] = 0x44;
    Dmr()[2] = 9;
    image->bytes[126432 + 11] = 7;
    RepairChannels(image);
    EXPECT_EQ(Record(5)[22], 0x44);
    EXPECT_EQ(image->bytes[126432 + 11], 7);
}

// A blank the radio did not give or a file lacked is no sign of systems
// never set up: nothing is repaired from it, and a repair reaches only the
// channel blocks the image holds.
TEST_F(EmergencyDataRepairTest, OnlyBlocksTheImageHoldsAreRepairedOrRepairedFrom) {
    constexpr std::size_t kChannel0System = 126432 + 11;
    constexpr std::size_t kChannel32System = 126432 + 64 * 32 + 11;
    const struct {
        std::uint16_t lacking;
        bool repairs;
    } cases[] = {{23, false}, {102, false}, {33, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lacking);
        std::memset(image->bytes + kRecords, 0xFF, 48 * 17);
        SetRadioInfoMaxCh(image, 64);
        Dmr()[0] = 1; // alarm type Normal
        image->bytes[kChannel0System] = 7;
        image->bytes[kChannel32System] = 7;
        image->bytes[kChannel32System - 11] = 0; // digital
        image->held = DataTypeSet::Every();
        image->LeaveBlank(c.lacking);

        RepairChannels(image);

        EXPECT_EQ(Record(1)[20], c.repairs ? 1 : 0xFF) << "system 1's alarm type";
        EXPECT_EQ(image->bytes[kChannel0System], 7) << "not repaired, or in a block not held";
        EXPECT_EQ(image->bytes[kChannel32System], c.repairs ? 1 : 7) << "channel 33, digital";
    }
}

TEST(EmergencyAlertToneTest, ToneNumberAndSwitch) {
    RadioImageHolder holder;
    RadioDataImage* image = holder.Image();
    std::uint8_t& flags = image->bytes[kRecords + 48 * 2 + 12];
    flags = 0x37;
    EXPECT_EQ(GetEmergencyAlertTone(image, 2), 0u) << "bit 3 clear: off";
    EXPECT_EQ(SetEmergencyAlertTone(image, 2, 4), 1);
    EXPECT_EQ(flags, 0xFF);
    EXPECT_EQ(GetEmergencyAlertTone(image, 2), 4u);
    EXPECT_EQ(SetEmergencyAlertTone(image, 2, 0), 1);
    EXPECT_EQ(flags, 0x37);
    EXPECT_EQ(SetEmergencyAlertTone(image, 2, 5), 0);
    EXPECT_EQ(flags, 0x37);
}

} // namespace
