// Each piece of input is judged on the innermost image judged at its level:
// the document's image for the main window, a screen's copy for the windows
// opened over it. An input that read a block not held and then changed the
// image leaves what it read in the image's unheldReads, so the edit is
// refused whole; one that only looked at the data, or read only after its
// change (showing what it stored), leaves nothing. Text copied out by
// an input carries the blanks it was made from to the input that pastes it.
#include "data/image/EditJudge.h"

#include "data/channels/ChannelRecord.h"
#include "data/image/EditCopy.h"
#include "data/image/EditReads.h"
#include "data/image/RadioImageHolder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr std::uint16_t kChannels1To32 = 33;
constexpr int kChannel5 = 4;

class EditJudgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRadioImage(document.Image());
        std::memset(document.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
        document.Image()->held.Remove(kChannels1To32);
    }
    enum class Change { None, AfterTheRead, BeforeTheRead };
    // One input of the level: reads channel 5's record, and changes a byte
    // of no data type as given.
    void Input(int level, RadioDataImage* image, Change change) {
        EditJudge::InputBegins(level);
        if (change == Change::BeforeTheRead)
            image->bytes[100] ^= 0x01;
        (void)GetChannelRecord(image, kChannel5);
        if (change == Change::AfterTheRead)
            image->bytes[100] ^= 0x01;
        EditJudge::InputEnds(level);
    }
    RadioImageHolder document;
};

TEST_F(EditJudgeTest, AnInputCountsWhatItReadOnlyWhereTheImageChangedAfterTheRead) {
    const EditJudge judge(document.Image(), EditJudge::Inputs::MainWindow);
    Input(0, document.Image(), Change::None);
    EXPECT_TRUE(document.Image()->unheldReads.Empty()) << "it only looked";
    Input(0, document.Image(), Change::BeforeTheRead);
    EXPECT_TRUE(document.Image()->unheldReads.Empty()) << "it showed what it stored";
    Input(0, document.Image(), Change::AfterTheRead);
    EXPECT_EQ(document.Image()->unheldReads, DataTypeSet{kChannels1To32});

    // Reading outside any input, or while showing, is no edit.
    document.Image()->unheldReads = DataTypeSet();
    (void)GetChannelRecord(document.Image(), kChannel5);
    EditJudge::InputBegins(0);
    {
        const ShowingData showing;
        (void)GetChannelRecord(document.Image(), kChannel5);
    }
    EditJudge::InputEnds(0);
    EXPECT_TRUE(document.Image()->unheldReads.Empty());

    // What an input depends on, held or not, for a check that takes it away.
    DataTypeSet everyRead;
    EditReads::RecordEveryInputRead(&everyRead);
    document.Image()->held.Add(kChannels1To32);
    Input(0, document.Image(), Change::None);
    EditReads::RecordEveryInputRead(nullptr);
    EXPECT_EQ(everyRead, DataTypeSet{kChannels1To32});
}

// A command that first takes the field being typed in settles the data
// within its own input: what the store read counts there, once.
TEST_F(EditJudgeTest, WhatAnOpenInputReadBeforeAChangeCountsForWhoeverTakesTheEditFirst) {
    const EditJudge judge(document.Image(), EditJudge::Inputs::MainWindow);
    RadioDataImage* image = document.Image();
    EditJudge::InputBegins(0);
    image->bytes[100] ^= 0x01;
    (void)GetChannelRecord(image, kChannel5);
    EditJudge::CountOpenReads(image);
    EXPECT_TRUE(image->unheldReads.Empty()) << "nothing changed after the read yet";
    image->bytes[101] ^= 0x01;
    EditJudge::CountOpenReads(image);
    EXPECT_EQ(image->unheldReads, DataTypeSet{kChannels1To32});
    // The edit refused and undone (the image as before the input, no
    // longer as at the read): the input's end counts nothing again.
    image->bytes[100] ^= 0x01;
    image->bytes[101] ^= 0x01;
    image->unheldReads = DataTypeSet();
    EditJudge::InputEnds(0);
    EXPECT_TRUE(image->unheldReads.Empty());
}

TEST_F(EditJudgeTest, AScreensCopyIsJudgedForTheInputsOfTheWindowsOverIt) {
    const EditJudge judge(document.Image(), EditJudge::Inputs::MainWindow);
    EditJudge::InputBegins(0); // the menu command that opens the screen
    {
        EditCopy copy(document.Image());
        EXPECT_EQ(EditJudge::JudgedNow(), document.Image());
        // The screen changes its copy as it opens: no input of its own.
        copy.Image()->bytes[200] ^= 0x01;
        Input(1, copy.Image(), Change::None);
        EXPECT_TRUE(copy.Image()->unheldReads.Empty()) << "the opening is no input over the copy";
        Input(1, copy.Image(), Change::AfterTheRead);
        EXPECT_EQ(copy.Image()->unheldReads, DataTypeSet{kChannels1To32});
        EXPECT_TRUE(document.Image()->unheldReads.Empty());
    }
    EditJudge::InputEnds(0);
}

TEST_F(EditJudgeTest, TextCopiedFromABlankRefusesTheInputThatPastesIt) {
    const EditJudge judge(document.Image(), EditJudge::Inputs::MainWindow);
    EditJudge::InputBegins(0);
    (void)GetChannelRecord(document.Image(), kChannel5);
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
