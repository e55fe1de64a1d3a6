// What an edit reads: while an edit of an image is open, every block the
// accessors reach there, or in the image it reads from, that the image read
// from does not hold is recorded: an operation's scope in the edited image
// (unheldSourceReads for the image it reads from), an input's scope in
// itself. Showing the data records nothing, in a scope or not; a write is
// no read; an image the edit does not read from is left alone.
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
    (void)GetBandRules(image);
}
void ReadVariant(const RadioDataImage* image) {
    (void)ReadRadioVariantBytes(image);
}

class EditReadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (RadioImageHolder* holder : {&edited, &source, &other}) {
            ResetRadioImage(holder->Image());
            std::memset(holder->Tags()->bytes, 0xFF, TagDataBuffer::kSize);
            holder->Image()->held = DataTypeSet::Every();
            holder->Image()->unheldReads = DataTypeSet();
            holder->Image()->unheldSourceReads = DataTypeSet();
        }
    }
    RadioImageHolder edited;
    RadioImageHolder source;
    RadioImageHolder other;
};

TEST_F(EditReadsTest, AnEditRecordsTheBlocksNotHeldThatItReads) {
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
        // Held, the block reads freely in an edit.
        {
            const EditReads scope(edited.Image(), source.Image());
            r.read(edited.Image());
            r.read(source.Image());
        }
        EXPECT_TRUE(edited.Image()->unheldReads.Empty());

        edited.Image()->held.Remove(r.type);
        source.Image()->held.Remove(r.type);
        other.Image()->held.Remove(r.type);
        // Showing it is no edit.
        r.read(edited.Image());
        EXPECT_TRUE(edited.Image()->unheldReads.Empty());
        {
            const EditReads scope(edited.Image(), source.Image());
            r.read(other.Image()); // an image the edit does not read from
            EXPECT_TRUE(edited.Image()->unheldReads.Empty());
            r.read(source.Image());
            EXPECT_TRUE(edited.Image()->unheldReads.Empty());
            EXPECT_EQ(edited.Image()->unheldSourceReads, DataTypeSet{r.type}) << "read from the source";
            {
                const ShowingData showing;
                r.read(edited.Image());
                EXPECT_TRUE(edited.Image()->unheldReads.Empty()) << "shown in an edit";
            }
            // A scope opened within the edit joins it.
            const EditReads inner(edited.Image());
            r.read(edited.Image());
        }
        EXPECT_EQ(edited.Image()->unheldReads, DataTypeSet{r.type});
        EXPECT_TRUE(source.Image()->unheldReads.Empty());
        EXPECT_TRUE(other.Image()->unheldReads.Empty());

        // An input's scope keeps what it read for its owner to judge.
        edited.Image()->unheldReads = DataTypeSet();
        {
            const EditReads input(edited.Image(), nullptr, EditReads::Kind::Input);
            r.read(edited.Image());
            EXPECT_EQ(input.Recorded(), DataTypeSet{r.type});
        }
        EXPECT_TRUE(edited.Image()->unheldReads.Empty());
    }
}

// A write that leaves the bytes as they were carries nothing: an OK that
// stores a screen's unchanged value back into a blank reads nothing there.
TEST_F(EditReadsTest, AWriteIsNoRead) {
    edited.Image()->held.Remove(kGroupRecords);
    const EditReads input(edited.Image(), nullptr, EditReads::Kind::Input);
    WriteStoredField(kField_Pri2Channel, edited.Image()->bytes,
                     ReadStoredField(kField_Pri2Channel, source.Image()->bytes));
    EXPECT_TRUE(input.Recorded().Empty());
}

} // namespace
