// Settings of a channel record that contradict each other: showing the
// channel writes none of them, putting the record right repairs each as the
// grid's column has it, and a record put right stays as it is.
#include "ChannelRowsFixture.h"

#include "channels/rows/ChannelGridRepairs.h"
#include "data/channels/ChannelRecord.h"

#include <cstring>
#include <functional>
#include <vector>

namespace {

// Byte offset in the image of the four version bytes that the interruption cases rewrite.
constexpr std::size_t kDspVersion = 119088;

class ChannelGridRepairsTest : public ChannelRowsFixture {
public:
    // A DSP of 1.14 has Allow Interruption; an erased one reads older.
    void SetDspWithAllowInterruption(bool with) {
        // The hex digits spell the version, so 1.14 is stored as 0x01 followed by 0x14; the other
        // setting writes four zeros.
        const std::uint8_t version[4] = {static_cast<std::uint8_t>(with ? 0x01 : 0x00),
                                         static_cast<std::uint8_t>(with ? 0x14 : 0x00), 0, 0};
        std::memcpy(image->bytes + kDspVersion, version, sizeof version);
    }
    // Clears both bits that MakeAnalog sets, so a channel made analogue earlier in a test counts
    // as digital again.
    void Digital() {
        SetField(kField_ChannelDigAna, 0);
        SetField(kField_ChannelDigAnaBit1, 0);
    }
    // Copies the whole image and not just the record, so a comparison also catches a write that
    // lands outside the channel.
    std::vector<std::uint8_t> Bytes() const { return {image->bytes, image->bytes + RadioDataImage::kSize}; }
};

// Each case looks at one field after the repair. A case whose name says "is kept" expects the
// value that was there before.
struct RepairCase {
    const char* name;
    // Runs on a zeroed record, which is digital because both mode bits are 0, so a case sets just
    // what differs from that.
    std::function<void(ChannelGridRepairsTest&)> setup;
    const DirectField* field;
    std::uint32_t repaired;
};

using T = ChannelGridRepairsTest;

const std::vector<RepairCase>& RepairCases() {
    static const std::vector<RepairCase> cases = {
        {"a digital channel's squelch", [](T& t) { t.SetField(kField_ChannelSqlLevel, 2); },
         &kField_ChannelSqlLevel, 1},
        {"colour code 15 in direct mode",
         [](T& t) {
             // 0 in this field means direct mode and 1 a repeater channel. The code is held in a
             // low and a high field, and here the high one goes from 4 to 1.
             t.SetField(kField_ChannelDirectMode, 0);
             t.SetField(kField_ChannelColorCodeLow, 15);
             t.SetField(kField_ChannelColorCodeHigh, 4);
         },
         &kField_ChannelColorCodeHigh, 1},
        {"colour code 15 of a repeater channel is kept",
         [](T& t) {
             // Differs from the case above in the mode, which shows that a low code of 15 is not
             // wrong by itself.
             t.SetField(kField_ChannelDirectMode, 1);
             t.SetField(kField_ChannelColorCodeLow, 15);
         },
         &kField_ChannelColorCodeLow, 15},
        {"PRXS of a digital channel", [](T& t) { t.SetField(kField_ChannelPrxs, 1); }, &kField_ChannelPrxs, 0},
        {"PRXS 2 with 5-tone signalling",
         [](T& t) {
             // Without this the channel would be digital, and the rule of the case before would
             // clear PRXS whatever the signalling type.
             t.MakeAnalog();
             t.SetField(kField_ChannelPrxs, 2);
             t.SetField(kField_ChannelSignalingType, 2);
         },
         &kField_ChannelPrxs, 0},
        {"auto search of an analogue channel",
         [](T& t) {
             // The stored list number 4 is not what gets checked: the repair shows in a separate
             // off flag, which goes from 0 to 1.
             t.MakeAnalog();
             t.SetField(kField_ChannelAutoSearch, 4);
         },
         &kField_ChannelAutoSearchOff, 1},
        {"auto search of a list the radio lacks", [](T& t) { t.SetField(kField_ChannelAutoSearch, 40); },
         &kField_ChannelAutoSearch, 0},
        {"an erased emergency system of a digital channel",
         [](T& t) { t.SetField(kField_ChannelEmergencySystem, 255); }, &kField_ChannelEmergencySystem, 240},
        {"VOX while TX is inhibited",
         [](T& t) {
             // Analogue, so the rule about interruption on digital channels cannot be what clears
             // VOX here.
             t.MakeAnalog();
             t.SetField(kField_ChannelTxInhibit, 1);
             t.SetField(kField_ChannelVox, 2);
         },
         &kField_ChannelVox, 0},
        {"VOX of a digital channel that does not allow interruption",
         [](T& t) {
             // The zeroed record does not allow interruption, and this DSP has the setting, so the
             // conflict is settled by turning VOX from 2 to 0.
             t.SetDspWithAllowInterruption(true);
             t.SetField(kField_ChannelVox, 2);
         },
         &kField_ChannelVox, 0},
        {"VOX of a digital channel on a radio without the setting allows it",
         [](T& t) {
             // Same record on an older DSP: the conflict is settled from the other side, and the
             // interruption field goes from 0 to 1.
             t.SetDspWithAllowInterruption(false);
             t.SetField(kField_ChannelVox, 2);
         },
         &kField_ChannelAllowInterruption, 1},
        {"talk-around of a simplex channel", [](T& t) { t.SetFrequencies(150.0, 150.0); }, &kField_ChannelTa, 1},
        {"talk-around of a duplex channel is kept", [](T& t) { t.SetFrequencies(150.0, 155.0); },
         &kField_ChannelTa, 0},
        {"a number without a User announcement",
         [](T& t) {
             t.SetField(kField_ChannelAnnounceType, 1);
             t.SetField(kField_ChannelAnnounceNo, 30);
         },
         &kField_ChannelAnnounceNo, 0},
        {"a User announcement below the table",
         [](T& t) {
             // User announcements have numbers 17 to 63, so 5 is raised to 17 and, in the next
             // case, 70 is lowered to 63.
             t.SetField(kField_ChannelAnnounceType, 2);
             t.SetField(kField_ChannelAnnounceNo, 5);
         },
         &kField_ChannelAnnounceNo, 17},
        {"a User announcement above the table",
         [](T& t) {
             t.SetField(kField_ChannelAnnounceType, 2);
             t.SetField(kField_ChannelAnnounceNo, 70);
         },
         &kField_ChannelAnnounceNo, 63},
        {"Flat TX of a digital channel", [](T&) {}, &kField_ChannelFlatAfTx, 1},
        {"an RX equalizer neither on nor off",
         [](T& t) {
             // Needed because a digital channel ends at 255 anyway, as the next case shows. Here 7
             // is neither 0 (on) nor 255 (off) and falls back to off.
             t.MakeAnalog();
             t.SetField(kField_ChannelEqualizerFilter, 7);
         },
         &kField_ChannelEqualizerFilter, 255},
        {"the RX equalizer of a digital channel", [](T&) {}, &kField_ChannelEqualizerFilter, 255},
        {"the microphone equalizer of an analogue channel", [](T& t) { t.MakeAnalog(); },
         &kField_ChannelMicEqualizer, 15},
        {"a wide channel the narrowband rule reaches",
         [](T& t) {
             // With destination 0 and 155 MHz the width goes from 0 to 2, the narrow code.
             t.MakeAnalog();
             t.SetFrequencies(155.0, 155.0);
         },
         &kField_ChannelWn, 2},
        {"a wide channel outside the narrowband ranges is kept",
         [](T& t) {
             // Has to be analogue: the next case has the same 140 MHz on a digital channel, and
             // there the width does become 2.
             t.MakeAnalog();
             t.SetFrequencies(140.0, 140.0);
             t.SetField(kField_ChannelWn, 1);
         },
         &kField_ChannelWn, 1},
        {"a wide channel with neither mode bit", [](T& t) { t.SetFrequencies(140.0, 140.0); }, &kField_ChannelWn,
         2},
        {"a tag index that names no slot", [](T& t) { t.SetField(kField_ChannelTagIndex, 0xFFFF); },
         &kField_ChannelTagIndex, 32},
    };
    return cases;
}

TEST_F(ChannelGridRepairsTest, ShowingWritesNothingAndTheRepairPutsTheRecordRight) {
    for (const RepairCase& c : RepairCases()) {
        SCOPED_TRACE(c.name);
        // The cases share one image, so what the last one left in the record must go. The DSP
        // version lies outside the record and survives this, which is why the two interruption
        // cases set it themselves.
        std::memset(image->bytes + kChannelAreaOffset, 0, ChannelRecord::kSize);
        // The repair puts 32 in place of an index that names no slot, so the record starts with
        // that value.
        SetField(kField_ChannelTagIndex, 32);
        SetDestination(0);
        c.setup(*this);
        // Taken after the setup, so that the setup's own writes do not count as a change.
        const std::vector<std::uint8_t> stored = Bytes();
        // The texts are thrown away; what matters is whether reading them through the grid's cell
        // functions touches the image.
        for (int column = 0; column < kChannelGridColumns; ++column)
            Text(column);
        EXPECT_EQ(Bytes(), stored) << "showing the channel wrote";

        RepairChannelRecord(image, 0);
        EXPECT_EQ(Field(*c.field), c.repaired);
        const std::vector<std::uint8_t> repaired = Bytes();
        // The second run must find nothing to do, so no repair may leave behind a state that
        // another one would change.
        RepairChannelRecord(image, 0);
        EXPECT_EQ(Bytes(), repaired) << "a record put right changes no more";
    }
}

// The narrowband rule reads the destination, and on data that lack it the
// channel is no home-market radio's: it stays wide.
TEST_F(ChannelGridRepairsTest, NoRecordTheDataLackIsRepairedNorIsTheRuleDecidedOnABlank) {
    MakeAnalog();
    SetFrequencies(155.0, 155.0);
    SetField(kField_ChannelSqlLevel, 2);
    // The same analogue channel at 155 MHz becomes narrow in the table of cases; without data type
    // 6 its width has to stay 0.
    image->held.Remove(6);
    RepairChannelRecord(image, 0);
    EXPECT_EQ(Field(kField_ChannelWn), 0u);
    image->held.Add(6);
    // Type 6 is back, and now the channel's own record is missing. Squelch 2 on a digital channel
    // would otherwise become 1.
    image->held.Remove(33);
    Digital();
    RepairChannelRecord(image, 0);
    EXPECT_EQ(Field(kField_ChannelSqlLevel), 2u) << "the record the data lack keeps its blank";
}

} // namespace
