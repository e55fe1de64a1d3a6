// Each piece of input is judged on the innermost image judged at its level:
// the document's image for the main window, a screen's copy for the windows
// opened over it. An input that read a block not held and then changed the
// image leaves what it read in the image's unheldReads, so the edit is
// refused whole; one that only looked at the data, or read only after its
// change (showing what it stored), leaves nothing, and so does one whose
// change the image's keeper took as its own (a radio's result). Showing
// silences no store made while it lasts, a copy read instead of the image
// is read as the image, and a screen's copy committed by the input that made
// it is judged by what that input read of it, and so is what the input
// changes of the data the copy went into after the commit. Text copied out by an input
// carries the blanks it was made from to the input that pastes it.
#include "data/image/EditJudge.h"

#include "data/channels/ChannelRecord.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/image/EditCopy.h"
#include "data/image/EditReads.h"
#include "data/image/RadioImageCommit.h"
#include "data/image/RadioImageHolder.h"
#include "data/image/ShowingData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {

constexpr std::uint16_t kChannels1To32 = 33;
constexpr std::uint16_t kPri2ChannelBlock = 25;
constexpr int kChannel5 = 4;

class EditJudgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRadioImage(document.Image());
        std::memset(document.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
        document.Image()->held.Remove(kChannels1To32);
    }
    void TearDown() override { EditJudge::OnWriteWhileShowing({}); }
    static void Read(const RadioDataImage* image) { (void)GetChannelRecord(image, kChannel5); }
    static void Change(RadioDataImage* image) { image->bytes[100] ^= 0x01; }
    // A store through a field's writer, which tells of one made while the
    // data are shown.
    static void Store(RadioDataImage* image) {
        WriteStoredField(kField_Pri2Channel, image->bytes,
                         ReadStoredField(kField_Pri2Channel, image->bytes) ^ 1);
    }
    // One input of the level: reads channel 5's record and changes a byte
    // of no data type, in the order given.
    static void Input(int level, RadioDataImage* image, bool changeFirst) {
        EditJudge::InputBegins(level);
        if (changeFirst)
            Change(image);
        Read(image);
        if (!changeFirst)
            Change(image);
        EditJudge::InputEnds(level);
    }
    RadioImageHolder document;
};

TEST_F(EditJudgeTest, AnInputCountsWhatItReadWhereTheImageItJudgesChangedAfterTheRead) {
    const EditJudge judge(document.Image(), EditJudge::Inputs::MainWindow);
    RadioDataImage* image = document.Image();
    const struct {
        const char* input;
        std::function<void()> act;
        bool counted;
    } inputs[] = {
        {"only looked", [image] { Read(image); }, false},
        {"showed what it stored",
         [image] {
             Change(image);
             Read(image);
         },
         false},
        {"read, then changed",
         [image] {
             Read(image);
             Change(image);
         },
         true},
        {"showed, then changed",
         [image] {
             {
                 const ShowingData showing;
                 Read(image);
             }
             Change(image);
         },
         false},
        {"stored while showing",
         [image] {
             const ShowingData showing;
             Read(image);
             Store(image);
         },
         true},
        {"read, then the keeper took a new content",
         [image] {
             Read(image);
             Change(image);
             EditJudge::ImageTaken(image);
         },
         false},
        {"read, the keeper took a new content, then changed",
         [image] {
             Read(image);
             EditJudge::ImageTaken(image);
             Change(image);
         },
         true},
        {"read a copy of its own, then changed",
         [image] {
             RadioImageHolder scratch;
             CopyRadioImage(scratch.Image(), image);
             Read(scratch.Image());
             Change(image);
         },
         true},
        {"read a copy of other data, then changed",
         [image] {
             RadioImageHolder other;
             ResetRadioImage(other.Image());
             other.Image()->held.Remove(kChannels1To32);
             Read(other.Image());
             Change(image);
         },
         false},
    };
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.input);
        image->unheldReads = DataTypeSet();
        EditJudge::InputBegins(0);
        input.act();
        EditJudge::InputEnds(0);
        EXPECT_EQ(image->unheldReads, input.counted ? DataTypeSet{kChannels1To32} : DataTypeSet());
    }

    // What an input depends on, held or not, for a check that takes it away.
    DataTypeSet everyRead;
    EditReads::RecordEveryInputRead(&everyRead);
    image->held.Add(kChannels1To32);
    Input(0, image, false);
    EditReads::RecordEveryInputRead(nullptr);
    EXPECT_EQ(everyRead, DataTypeSet{kChannels1To32});
}

// A command that first takes the field being typed in settles the data
// within its own input: what the store read counts there, and the keeper
// takes the image as it stands, the edit kept or put back. The input is
// not over: a change it makes after the settle counts the same reads
// again, and none counts nothing twice.
TEST_F(EditJudgeTest, ASettleInsideAnInputCountsWhatItReadOnceAndStillJudgesWhatFollows) {
    const EditJudge judge(document.Image(), EditJudge::Inputs::MainWindow);
    RadioDataImage* image = document.Image();
    const auto settle = [image](bool keep) {
        image->unheldReads = DataTypeSet();
        EditJudge::CountOpenReads(image);
        const DataTypeSet counted = image->unheldReads;
        if (!keep)
            image->bytes[101] ^= 0x01; // put back
        image->unheldReads = DataTypeSet();
        EditJudge::ImageTaken(image);
        return counted;
    };
    for (const bool changesAfter : {false, true}) {
        SCOPED_TRACE(changesAfter ? "changes after the settle" : "nothing after the settle");
        EditJudge::InputBegins(0);
        image->bytes[100] ^= 0x01;
        Read(image);
        EXPECT_TRUE(settle(true).Empty()) << "nothing changed after the read yet";
        image->bytes[101] ^= 0x01;
        EXPECT_EQ(settle(false), DataTypeSet{kChannels1To32});
        if (changesAfter)
            image->bytes[102] ^= 0x01;
        EditJudge::InputEnds(0);
        EXPECT_EQ(image->unheldReads, changesAfter ? DataTypeSet{kChannels1To32} : DataTypeSet());
        image->unheldReads = DataTypeSet();
    }
}

TEST_F(EditJudgeTest, AScreensCopyIsJudgedForTheInputsOfTheWindowsOverItAndOfTheInputThatMadeIt) {
    const EditJudge judge(document.Image(), EditJudge::Inputs::MainWindow);
    EditJudge::InputBegins(0); // the menu command that opens the screen
    {
        EditCopy copy(document.Image());
        EXPECT_EQ(EditJudge::JudgedNow(), document.Image());
        // The screen changes its copy as it opens: no input of its own.
        Change(copy.Image());
        Input(1, copy.Image(), true);
        EXPECT_TRUE(copy.Image()->unheldReads.Empty()) << "the opening is no input over the copy";
        Input(1, copy.Image(), false);
        EXPECT_EQ(copy.Image()->unheldReads, DataTypeSet{kChannels1To32});
        EXPECT_TRUE(document.Image()->unheldReads.Empty());
    }
    {
        // The command itself reads its copy before the window over it
        // changes it, and commits it within the same input.
        EditCopy copy(document.Image());
        Read(copy.Image());
        EditJudge::InputBegins(1);
        Change(copy.Image());
        EditJudge::InputEnds(1);
        EXPECT_TRUE(copy.Image()->unheldReads.Empty());
        const std::vector<std::uint8_t> before(document.Image()->bytes, document.Image()->bytes + 200);
        EXPECT_EQ(CommitRadioImage(document.Image(), copy, false), (EditRefusal{{kChannels1To32}}));
        EXPECT_EQ(std::vector<std::uint8_t>(document.Image()->bytes, document.Image()->bytes + 200), before);
        // Put back by a copy instead of a commit, it carries the read too.
        RadioImageHolder back;
        CopyRadioImage(back.Image(), copy.Image());
        EXPECT_EQ(back.Image()->unheldReads, DataTypeSet{kChannels1To32});
    }
    EditJudge::InputEnds(0);
    EXPECT_TRUE(document.Image()->unheldReads.Empty());

    // A chain of popups in one input: the first copy changed, then read
    // (what it read decides the next popup), committed; the next copy's
    // commit changes the document after that read, so the input counts it.
    EditJudge::InputBegins(0);
    {
        EditCopy first(document.Image());
        Change(first.Image());
        Read(first.Image());
        EXPECT_TRUE(CommitRadioImage(document.Image(), first, false).Empty());
    }
    {
        EditCopy next(document.Image());
        Store(next.Image());
        EXPECT_TRUE(CommitRadioImage(document.Image(), next, false).Empty());
    }
    EditJudge::InputEnds(0);
    EXPECT_EQ(document.Image()->unheldReads, DataTypeSet{kChannels1To32});
}

TEST_F(EditJudgeTest, AWriteWhileTheDataAreShownIsToldToTheHook) {
    const EditJudge judge(document.Image(), EditJudge::Inputs::MainWindow);
    std::vector<DataTypeSet> told;
    EditJudge::OnWriteWhileShowing(
        [&told](const RadioDataImage*, const DataTypeSet& changed) { told.push_back(changed); });
    {
        const ShowingData showing;
        Read(document.Image());
    }
    EXPECT_TRUE(told.empty()) << "showing only";
    {
        const ShowingData showing;
        const ShowingData inner;
        Store(document.Image());
        Store(document.Image());
    }
    EXPECT_EQ(told, std::vector<DataTypeSet>{DataTypeSet{kPri2ChannelBlock}})
        << "once, for the outermost showing";
    // An input that comes while the data are shown (an editor closed as a
    // pane is made) is an edit, judged as any other: the hook is not told.
    told.clear();
    document.Image()->unheldReads = DataTypeSet();
    {
        const ShowingData showing;
        EditJudge::InputBegins(0);
        EXPECT_FALSE(ShowingData::Now());
        Read(document.Image());
        Store(document.Image());
        EditJudge::InputEnds(0);
        EXPECT_TRUE(ShowingData::Now());
    }
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(document.Image()->unheldReads, DataTypeSet{kChannels1To32});
}

TEST_F(EditJudgeTest, TextCopiedFromABlankRefusesTheInputThatPastesIt) {
    const EditJudge judge(document.Image(), EditJudge::Inputs::MainWindow);
    EditJudge::InputBegins(0);
    Read(document.Image());
    EditJudge::TextCopied("row of channel 5");
    EditJudge::InputEnds(0);
    EXPECT_TRUE(document.Image()->unheldReads.Empty()) << "copying changes nothing";

    EditJudge::InputBegins(0);
    EditJudge::TextPasted("other text");
    EXPECT_TRUE(document.Image()->unheldSourceReads.Empty());
    EditJudge::TextPasted("row of channel 5");
    EditJudge::InputEnds(0);
    EXPECT_EQ(document.Image()->unheldSourceReads, DataTypeSet{kChannels1To32});
}

} // namespace
