// What an input reads: while an input's scope is open on an image, every
// block the accessors reach there, or in data edits paste from, that those
// data do not hold is recorded, and counts where the image changed after
// the read; an image the input does not read is left alone, and a write is
// no read.
#include "data/image/EditReads.h"

#include "data/channels/ChannelRecord.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/image/RadioImageHolder.h"
#include "data/image/TagNames.h"
#include "data/radio/RadioBand.h"
#include "data/radio/RadioVariant.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

constexpr std::uint16_t kRadioInformation = 5;
constexpr std::uint16_t kPcProgrammingInformation = 6;
constexpr std::uint16_t kGroupRecords = 25; // the field below lies there
constexpr std::uint16_t kChannels33To64 = 34;
constexpr std::uint16_t kCustomTags65To128 = 111;
constexpr int kChannel40 = 39;
constexpr int kCustomTag70 = 69;

using Read = std::function<void(const RadioDataImage*)>;

void ReadGroupField(const RadioDataImage* image) {
    (void)ReadStoredField(kField_Pri2Channel, image->bytes);
}
void ReadChannel40(const RadioDataImage* image) {
    (void)GetChannelRecord(image, kChannel40);
}
void ReadCustomTag70(const RadioDataImage* image) {
    std::uint8_t name[kTagNameSize];
    (void)GetCustomTagText(image, kCustomTag70, name);
}
void ReadDestination(const RadioDataImage* image) {
    (void)GetDestinationCode(image);
}
void ReadBandRules(const RadioDataImage* image) {
    (void)DecideBandRules(image);
}
void ReadVariant(const RadioDataImage* image) {
    (void)ReadRadioVariantBytes(image);
}

class EditReadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (RadioImageHolder* holder : {&edited, &pastedFrom, &other}) {
            ResetRadioImage(holder->Image());
            std::memset(holder->Tags()->bytes, 0xFF, TagDataBuffer::kSize);
            holder->Image()->held = DataTypeSet::Every();
        }
        pastedFrom.Image()->pastedFrom = true;
    }
    RadioImageHolder edited;
    RadioImageHolder pastedFrom; // as the channel clipboard's data
    RadioImageHolder other;
};

TEST_F(EditReadsTest, AnInputRecordsTheBlocksNotHeldItReadsAndCountsThemWhereAChangeFollows) {
    const struct {
        const char* accessor;
        Read read;
        std::uint16_t type;
    } reads[] = {
        {"a field", ReadGroupField, kGroupRecords},
        {"a channel record", ReadChannel40, kChannels33To64},
        {"a custom tag", ReadCustomTag70, kCustomTags65To128},
        {"the destination", ReadDestination, kPcProgrammingInformation},
        {"the band rules, their limits", ReadBandRules, kRadioInformation},
        {"the band rules, their destination", ReadBandRules, kPcProgrammingInformation},
        {"the variant", ReadVariant, kRadioInformation},
    };
    for (const auto& r : reads) {
        SCOPED_TRACE(r.accessor);
        SetUp();
        {
            const EditReads input(edited.Image());
            r.read(edited.Image());
            r.read(pastedFrom.Image());
            EXPECT_TRUE(input.Recorded().Empty()) << "held, the block reads freely";
        }
        for (RadioImageHolder* holder : {&edited, &pastedFrom, &other})
            holder->Image()->held.Remove(r.type);
        const EditReads input(edited.Image());
        r.read(other.Image()); // an image the input does not read
        r.read(pastedFrom.Image());
        EXPECT_TRUE(input.Recorded().Empty()) << "what was pasted from is told apart";
        r.read(edited.Image());
        EXPECT_EQ(input.Recorded(), DataTypeSet{r.type});
        EXPECT_TRUE(input.ReadBeforeAChange(edited.Image()).Empty()) << "nothing changed after the reads";
        edited.Image()->bytes[100] ^= 0x01;
        EXPECT_EQ(input.ReadBeforeAChange(edited.Image()), (EditRefusal{{r.type}, {r.type}}));
        EXPECT_TRUE(input.ReadBeforeAChange(other.Image()).Empty());
    }
}

// A write that leaves the bytes as they were carries nothing: an OK that
// stores a screen's unchanged value back into a blank reads nothing there.
TEST_F(EditReadsTest, AWriteIsNoRead) {
    edited.Image()->held.Remove(kGroupRecords);
    const EditReads input(edited.Image());
    WriteStoredField(kField_Pri2Channel, edited.Image()->bytes,
                     ReadStoredField(kField_Pri2Channel, other.Image()->bytes));
    EXPECT_TRUE(input.Recorded().Empty());
}

} // namespace
