// The channel grid pane's Edit commands: cell and row text through the
// clipboard, the CH commands through the channel clipboard, the Pri-1
// channel and the drag of rows.
#include "ChannelListFixture.h"

#include "channels/pane/ChannelDragState.h"
#include "data/channels/ChannelClipboard.h"
#include "data/channels/ChannelDATA.h"
#include "data/fields/settings/RecordAreaFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/groups/ZoneQueries.h"
#include "data/groups/ZoneSelectionRules.h"
#include "platform/win/messages/Clipboard.h"
#include "platform/win/testing/UserInput.h"
#include "share/language/LanguageTable.h"
#include "support/TempDir.h"
#include "ui/language/StringResourceLoader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

class ChannelGridClipboardTest : public ChannelListFixture {
protected:
    void SetUp() override {
        ChannelListFixture::SetUp();
        InstallStringResourceLoader();
        SetRadioInfoMinFrequency(image, 1360);
        SetRadioInfoMaxFrequency(image, 1740);
        SetRadioInfoBandType(image, 2);
        for (int channel = 0; channel < 40; ++channel) {
            SetField(kField_ChannelTagIndex, 0xFFFF, channel); // each channel its own tag slot
            SetField(kField_ChannelRxFrequency, 146000000 + 25000 * static_cast<std::uint32_t>(channel),
                     channel);
            SetField(kField_ChannelTxFrequency, 146000000 + 25000 * static_cast<std::uint32_t>(channel),
                     channel);
            // Tags as the radio holds them: padded to their eight characters.
            std::string tag = "CH" + std::to_string(channel);
            ChannelDATA(image, channel, nullptr).SetTag(tag.append(8 - tag.size(), ' '));
        }
        for (int channel : {6, 7}) { // analogue channels
            SetField(kField_ChannelDigAna, 1, channel);
            SetField(kField_ChannelDigAnaBit1, 1, channel);
        }
        Open();
        frame.ShowWindow(SW_SHOW);
    }
    void Command(UINT id) { pane.SendMessage(WM_COMMAND, id); }
    ChannelDATA Row(int channel) { return ChannelDATA(image, channel, nullptr); }
    std::vector<std::uint8_t> Bytes() {
        std::vector<std::uint8_t> bytes(image->bytes, image->bytes + sizeof image->bytes);
        const auto* tags = reinterpret_cast<const std::uint8_t*>(image->tagBuffer);
        bytes.insert(bytes.end(), tags, tags + sizeof *image->tagBuffer);
        return bytes;
    }
};

TEST_F(ChannelGridClipboardTest, ChPasteOfThreeChannelsOntoTwoTargetsPastesTheFirstTwo) {
    SelectChannels({1, 2, 3}, 0);
    Command(kChCopyCommand);
    SelectChannels({20, 21}, 0);
    Command(kChPasteCommand);
    EXPECT_EQ(Row(20).GetTag(), Row(1).GetTag());
    EXPECT_EQ(Row(21).GetTag(), Row(2).GetTag());
    EXPECT_EQ(Row(22).GetTag().substr(0, 4), "CH22");
    EXPECT_EQ(Text(21, 6), Text(2, 6)) << "the grid shows the pasted channels";
}

TEST_F(ChannelGridClipboardTest, ChCommandsNeedTheGridAtColumnZero) {
    SelectChannels({1}, 0);
    Command(kChCopyCommand);
    SelectChannels({5}, 4);
    Command(kChPasteCommand);
    EXPECT_EQ(Row(5).GetTag().substr(0, 3), "CH5") << "current column 4: nothing";
}

TEST_F(ChannelGridClipboardTest, ChInsertNearTheEndDropsTheOverflowAndSaysSo) {
    SelectChannels({10, 11, 12}, 0);
    Command(kChCopyCommand);
    const std::string tag10 = Row(10).GetTag(), tag11 = Row(11).GetTag();
    SelectChannels({38}, 0);
    messageBoxes.Answer(IDOK);
    Command(kChInsertCommand);
    EXPECT_EQ(Row(38).GetTag(), tag10);
    EXPECT_EQ(Row(39).GetTag(), tag11);
    ASSERT_EQ(messageBoxes.Records().size(), 1u);
    EXPECT_EQ(messageBoxes.Last().text,
              "1 channel(s) on the CH clipboard did not fit after the last channel and were not inserted.");

    SelectChannels({30}, 0);
    Command(kChInsertCommand); // room for all three: no message
    EXPECT_EQ(messageBoxes.Records().size(), 1u);
    EXPECT_EQ(Row(32).GetTag(), Row(12).GetTag());
}

// A language whose text of the message reads a text where the count is
// passed would crash the program: the English text is shown instead.
TEST_F(ChannelGridClipboardTest, AnInsertMessageTranslatedWithAWrongFormatShowsTheEnglishText) {
    TempDir dir;
    ASSERT_TRUE(LoadLanguageFile(dir.Write("xx.xml", R"(<Language xml:lang="de"><G><RID_33950>
      <base>%d channel(s) on the CH clipboard did not fit after the last channel and were not inserted.</base>
      <string>%s Kanaele passten nicht.</string></RID_33950></G></Language>)")));
    SelectChannels({10, 11, 12}, 0);
    Command(kChCopyCommand);
    SelectChannels({38}, 0);
    messageBoxes.Answer(IDOK);
    Command(kChInsertCommand);
    ClearLanguageTables();
    EXPECT_EQ(messageBoxes.Last().text,
              "1 channel(s) on the CH clipboard did not fit after the last channel and were not inserted.");
}

TEST_F(ChannelGridClipboardTest, CutThenPasteRestoresTheChannelsByteForByte) {
    const std::vector<std::uint8_t> before = Bytes();
    SelectChannels({3, 4}, 0);
    Command(kCutCommand); // Shift+Delete is CH Cut
    EXPECT_NE(Bytes(), before);
    SelectChannels({3}, 0);
    Command(kChInsertCommand);
    EXPECT_EQ(Bytes(), before);

    SelectChannels({8}, 0);
    Command(kChCopyCommand);
    Row(8).SetTag("OTHER");
    SetField(kField_ChannelRxFrequency, 150000000, 8);
    Command(kChPasteCommand);
    EXPECT_EQ(Bytes(), before);
}

TEST_F(ChannelGridClipboardTest, PastedTagIsFilteredUpperCaseAndCutToEightCharacters) {
    PutClipboardText("abc<def;ghij");
    SelectChannels({2, 3}, 4);
    Command(kPasteCommand);
    for (int channel : {2, 3}) {
        EXPECT_EQ(Row(channel).GetTag(), "ABC<DEF ") << channel;
        EXPECT_EQ(Text(channel, 4), "ABC<DEF ");
    }
}

TEST_F(ChannelGridClipboardTest, CellPasteChecksFrequencyAndCheckTexts) {
    PutClipboardText("145.5");
    SelectChannels({1, 2, 3}, 6);
    Command(kPasteCommand);
    for (int channel : {1, 2, 3})
        EXPECT_EQ(Text(channel, 6), "145.50000") << channel;
    PutClipboardText("145.6x");
    Command(kPasteCommand);
    EXPECT_EQ(Text(1, 6), "145.50000") << "a letter refuses the whole text";

    SelectChannels({1}, 25);
    for (const char* mark : {"v", "-", "v"}) {
        PutClipboardText(mark);
        Command(kPasteCommand);
        Command(kCopyCommand);
        EXPECT_EQ(GetClipboardText(), mark);
    }
    PutClipboardText("x");
    Command(kPasteCommand);
    Command(kCopyCommand);
    EXPECT_EQ(GetClipboardText(), "v") << "any other text is ignored";
}

// A cell paste of a text the column cannot read leaves the cell as it was.
TEST_F(ChannelGridClipboardTest, CellPastesKeepWhatTheyCannotRead) {
    SetField(kField_ChannelSubAudioDecType, 1, 6);
    SetField(kField_ChannelSubAudioDec, 885, 6);
    SetField(kField_ChannelSubAudioEncType, 2, 6);
    SetField(kField_ChannelSubAudioEnc, 19, 6);
    SetField(kField_ChannelContactNo, 4, 2);
    SetField(kField_ChannelColorCodeLow, 5, 2);
    SetField(kField_ChannelColorCodeHigh, 5, 2);
    for (int contact : {4, 6}) { // contacts 5 and 7 in use
        SetContactCallId(image, contact, 1000 + static_cast<std::uint32_t>(contact));
        WriteStoredField(kField_ContactTxIdType, image->bytes, 0, static_cast<std::uint32_t>(contact));
    }
    pane.RefreshFromImage();
    struct Case {
        int channel, column;
        const char* text;
        const char* shown; // after the paste
    } cases[] = {
        {6, 17, "xyz", "C-88.5"},
        {6, 18, "xyz", "D-023N"},
        {6, 17, "C-abc", "C-88.5"},
        {6, 18, "D-999N", "D-023N"},
        {6, 17, "", "C-88.5"},
        {2, 16, "xyz", "5"},
        {2, 16, "33", "5"},
        {2, 16, "", "5"},
        {2, 8, "seven", "5"},
        {2, 2, "xyz", "D"},
        {6, 17, "C-100.0", "C-100.0"},
        {6, 18, "D-754I", "D-754I"},
        {2, 16, "7", "7"},
    };
    for (const Case& c : cases) {
        PutClipboardText(c.text);
        SelectChannels({c.channel}, c.column);
        Command(kPasteCommand);
        EXPECT_EQ(Text(c.channel, c.column), c.shown) << c.column << " \"" << c.text << "\"";
    }
}

// Fields copied empty (from cells locked on the source channel) leave the
// target's value: with the Dig/Ana column hidden, an analogue channel's line
// pasted onto a digital channel keeps its colour code, RX group list,
// contact, timing leader and repeater slot.
TEST_F(ChannelGridClipboardTest, RowPasteKeepsTargetFieldsWhereTheSourceIsEmpty) {
    SetField(kField_ChannelColorCodeLow, 5, 2);
    SetField(kField_ChannelColorCodeHigh, 5, 2);
    SetField(kField_ChannelContactNo, 4, 2);
    SetContactCallId(image, 4, 1004);
    WriteStoredField(kField_ContactTxIdType, image->bytes, 0, 4);
    Grid()->SetProperty(172, {GridVariant(2L)}, GridVariant(true));
    pane.FillAllRows();
    const std::string colorCode = Text(2, 8), contact = Text(2, 16), rxGroup = Text(2, 14);
    const std::string leader = Text(2, 11), slot = Text(2, 10);
    SelectChannels({6}, 0);
    Command(kCopyCommand);
    SelectChannels({2}, 0);
    Command(kPasteCommand);
    EXPECT_EQ(Text(2, 4), Text(6, 4)) << "the tag was taken";
    EXPECT_EQ(Text(2, 8), colorCode);
    EXPECT_EQ(ReadStoredField(kField_ChannelColorCodeLow, image->bytes, 2), 5u);
    EXPECT_EQ(Text(2, 16), contact);
    EXPECT_EQ(Text(2, 14), rxGroup);
    EXPECT_EQ(Text(2, 11), leader);
    EXPECT_EQ(Text(2, 10), slot);
}

TEST_F(ChannelGridClipboardTest, RowsCopyWithoutHiddenColumnsAndPasteBack) {
    Grid()->SetProperty(172, {GridVariant(3L)}, GridVariant(true));
    SelectChannels({1, 3}, 0);
    Command(kCopyCommand);
    const std::string text = GetClipboardText();
    const std::size_t lineBreak = text.find("\r\n");
    ASSERT_NE(lineBreak, std::string::npos);
    EXPECT_EQ(text.find("\r\n", lineBreak + 2), std::string::npos) << "two lines, no break after the last";
    EXPECT_EQ(text.substr(0, 9), "1\t-\tD\tCH1") << "in use, P2 off, digital, no W/N field, the tag";

    SelectChannels({20}, 0);
    Command(kPasteCommand);
    EXPECT_EQ(Text(20, 4), Text(1, 4));
    EXPECT_EQ(Text(21, 6), Text(3, 6));
    EXPECT_EQ(Text(20, 7), Text(1, 7));

    PutClipboardText("CH99");
    Command(kPasteCommand);
    EXPECT_EQ(Text(20, 4), Text(1, 4)) << "one field at column 0 is not a row";
}

TEST_F(ChannelGridClipboardTest, RowOfAChannelNotInUseLeavesTheTargetOutOfUse) {
    WriteStoredField(Word(25, 122052).Rows(16, 32), image->bytes, 1, 0); // zone 0: one member
    SetChListEntry(image, 0, 12);
    Row(5).SetInUse(0);
    pane.FillAllRows();
    SelectChannels({5}, 0);
    Command(kCopyCommand);
    EXPECT_EQ(GetClipboardText().substr(0, 2), "0\t");
    SelectChannels({12}, 0);
    Command(kPasteCommand);
    EXPECT_EQ(Row(12).IsInUse(), 0);
    EXPECT_FALSE(IsChannelInAnyZone(12, image));
    EXPECT_EQ(Text(12, 4), Text(5, 4)) << "the other fields were taken";
}

TEST_F(ChannelGridClipboardTest, RowPasteSkipsFrequenciesThatDoNotParseAndTakesTxOff) {
    SelectChannels({6}, 0);
    Command(kCopyCommand);
    std::string line = GetClipboardText();
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields[6] = "14x.5";
    fields[7] = "---.-----";
    std::string edited;
    for (const std::string& field : fields)
        edited += field + "\t";
    PutClipboardText(edited);
    const std::string rx = Text(7, 6);
    SelectChannels({7}, 0);
    Command(kPasteCommand);
    EXPECT_EQ(Text(7, 6), rx) << "an RX field that does not parse is skipped";
    EXPECT_EQ(Text(7, 7), "---.-----");
    EXPECT_EQ(Row(7).GetTxInhibit(), 1u);
}

TEST_F(ChannelGridClipboardTest, AniAndTotCopyAsLabelsAndPasteBack) {
    SetChannelAniType(image, 6, 2);
    SetChannelSdl1200Ani(image, 6, 4);
    SetChannelTot(image, 6, 3);
    SetChannelPenaltyTimer(image, 6, 2);
    pane.FillAllRows();
    SelectChannels({6}, 0);
    Command(kCopyCommand);
    const std::string line = GetClipboardText();
    EXPECT_NE(line.find("\tSDL1200\tCall 5\tEnable\t"), std::string::npos) << line;
    EXPECT_NE(line.find("\t1.5 min\t20 sec\t0 sec\t"), std::string::npos) << line;
    SelectChannels({7}, 0);
    Command(kPasteCommand);
    EXPECT_EQ(GetChannelAniType(image, 7), 2u);
    EXPECT_EQ(GetChannelSdl1200Ani(image, 7), 4u);
    EXPECT_EQ(GetChannelTot(image, 7), 3u);
    EXPECT_EQ(GetChannelPenaltyTimer(image, 7), 2u);

    SelectChannels({1}, 0); // digital: the ANI column is three empty fields
    Command(kCopyCommand);
    EXPECT_NE(GetClipboardText().find("\t\t\t"), std::string::npos);
}

TEST_F(ChannelGridClipboardTest, PriOneChannelSetAndCancelled) {
    WriteStoredField(Word(25, 122052).Rows(16, 32), image->bytes, 2, 0);
    SetChListEntry(image, 0, 4);
    SetChListEntry(image, 1, 9);
    SelectChannels({9}, 3);
    Command(kSetPri1Command);
    EXPECT_EQ(GetSelectedChannel(image), 9u);
    Command(kCancelPri1Command);
    EXPECT_EQ(GetSelectedChannel(image), 0xFFFFu);
    SelectChannels({15}, 3);
    Command(kSetPri1Command);
    EXPECT_EQ(GetSelectedChannel(image), 0xFFFFu) << "a channel in no zone stores none";
}

TEST_F(ChannelGridClipboardTest, DragMarksTheSelectedRows) {
    SelectChannels({2, 4}, 0);
    ChannelDragState& drag = SharedChannelDragState();
    drag.flags = ChannelDragState::kReselect;
    pane.Clipboard().OnStartDrag();
    EXPECT_EQ(drag.source, ChannelDragState::kFromChannelGrid);
    EXPECT_EQ(drag.flags, 0u);
    EXPECT_EQ(drag.marks[2], 1);
    EXPECT_EQ(drag.marks[3], 0);
    EXPECT_EQ(drag.marks[4], 1);
    drag.flags = 3; // dropped on a group list
    pane.Clipboard().OnCompleteDrag();
    EXPECT_EQ(drag.source, ChannelDragState::kNoSource);
    EXPECT_EQ(drag.flags, 3u) << "two rows: the grid selects them again";
    drag = ChannelDragState{};
}

} // namespace
