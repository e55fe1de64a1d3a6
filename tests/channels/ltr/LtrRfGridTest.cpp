// The LTR RF grid pane: its rows from the radio's channel count, the number
// column's in-use switch, channels without a slot, frequency entry and the
// columns no field stores.
#include "LtrGridFixture.h"

#include "channels/ltr/CChannelSetting_LTRRF.h"
#include "channels/pane/ChannelList.h"
#include "data/channels/AllocationBits.h"
#include "data/fields/FieldDescriptor.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/groups/ZoneSelectionRules.h"
#include "platform/win/messages/Clipboard.h"
#include "support/GroupImage.h"

#include <gtest/gtest.h>

namespace {

constexpr std::size_t kMaxChannelsByte = 4096 + 29;

// Gives the tests a 40 channel radio with a known frequency in every channel, and reads results
// back from the image instead of the grid.
class LtrRfGridTest : public LtrGridFixture<CChannelSetting_LTRRF> {
protected:
    void SetUp() override {
        // Google Test calls just the overriding SetUp, so the base class's preparation has to be
        // called here.
        LtrGridFixture::SetUp();
        image->bytes[kMaxChannelsByte] = 5; // 40 channels
        // The settings that limit frequency entry are stored before a test opens the pane.
        SetRadioInfoMaxCh(image, 40);
        SetRadioInfoMinFrequency(image, 1360);
        SetRadioInfoMaxFrequency(image, 1740);
        SetRadioInfoBandType(image, 2);
        for (int channel = 0; channel < 40; ++channel) {
            const auto c = static_cast<std::uint32_t>(channel);
            // Channels are 25 kHz apart from 146 MHz, in Hz. Channel index 31 therefore gets
            // 146775000, which a test below expects as "146.77500".
            WriteStoredField(kField_ChannelRxFrequency, image->bytes, 146000000 + 25000 * c, c);
            WriteStoredField(kField_ChannelTxFrequency, image->bytes, 146000000 + 25000 * c, c);
        }
    }
    // The allocation bit is inverted: 0 means in use and 1 means out of use.
    bool InUse(int channel) { return GetChAllocBit(image, channel) == 0; }
    std::uint32_t Rx(int channel) {
        return ReadStoredField(kField_ChannelRxFrequency, image->bytes, static_cast<std::uint32_t>(channel));
    }
};

TEST_F(LtrRfGridTest, RowsFollowTheRadiosChannelCountByte) {
    Open();
    EXPECT_EQ(pane.GetWindowText(), "LTR RF DATA");
    // The byte normally counts blocks of eight channels, so 5 gives 40 and 65 gives 520. The value
    // 64 is an exception and gives 640 rows, not 512. Results stop at 1024: 200 would give 1600.
    // Zero leaves just the header.
    const std::pair<std::uint8_t, long> cases[] = {{5, 40},     {64, 640},   {65, 520},
                                                   {128, 1024}, {200, 1024}, {0, 0}};
    for (const auto& [byte, rows] : cases) {
        image->bytes[kMaxChannelsByte] = byte;
        pane.RefreshFromImage();
        EXPECT_EQ(Grid()->GetRows(), kLtrGridFixedRows + rows) << "byte " << int{byte};
    }
}

TEST_F(LtrRfGridTest, SpaceOnNumbersSwitchesChannelsInAndOutOfUse) {
    // The pair is the first channel and the number of channels.
    SetGroups(image, {{0, 3}}); // group 01 holds channels 0, 1 and 2
    Open();
    Select({0}, 0);
    UserInput::Key(Qt::Key_Space);
    EXPECT_TRUE(InUse(0)) << "channel 1 never leaves use";
    Select({1, 2}, 0);
    UserInput::Key(Qt::Key_Space);
    EXPECT_FALSE(InUse(1));
    EXPECT_FALSE(InUse(2));
    // Switching a channel off also removes it from its group, while channel 0, which stayed in
    // use, keeps its place.
    EXPECT_FALSE(IsChannelInAnyZone(1, image)) << "out of use is out of every group";
    EXPECT_TRUE(IsChannelInAnyZone(0, image));
    EXPECT_GT(host.groups.rebuilds, 0);
    // The selection is still rows 1 and 2, so the second Space reverses the first one for both.
    UserInput::Key(Qt::Key_Space);
    EXPECT_TRUE(InUse(1));
    EXPECT_TRUE(InUse(2));
}

TEST_F(LtrRfGridTest, AChannelWithoutASlotIsGreyAndCannotBeEdited) {
    // Channel index 6 loses its slot, and with it every column except the number.
    SetFlashChannelFlag(image, 6, 1);
    Open();
    for (int column = 1; column <= 14; ++column) {
        EXPECT_EQ(BackColor(6, column), GridCellState::kLockedColor) << "column " << column;
        EXPECT_FALSE(pane.IsCellEditable(6, column)) << "column " << column;
    }
    EXPECT_TRUE(pane.IsCellEditable(6, 0));
    // Read before the key is pressed, so the test does not depend on what the untouched field
    // holds.
    const std::uint32_t clockShift = ReadStoredField(kField_ChannelClockShiftRx, image->bytes, 6);
    Select({6}, 9);
    UserInput::Key(Qt::Key_Space);
    EXPECT_EQ(ReadStoredField(kField_ChannelClockShiftRx, image->bytes, 6), clockShift);
    // The next row has a slot and keeps its normal colour, so the grey belongs to the row and not
    // to the column.
    EXPECT_EQ(BackColor(7, 9), GridCellState::kNormalColor);
}

// A channel whose record the data lack is blank past its number and takes
// no key; where they lack the in-use bits the number takes none either.
TEST_F(LtrRfGridTest, ARowTheDataDoNotHoldIsBlankAndTakesNoKey) {
    // This part of the data holds the records of channels 33 to 64, which are indexes 32 to 63.
    // Row 31 is the last row with data and row 32 the first without, so the test checks both sides
    // of the border.
    constexpr std::uint16_t kChannels33To64 = 34;
    image->held.Remove(kChannels33To64);
    Open();
    for (int column = 1; column <= 14; ++column) {
        EXPECT_EQ(Text(32, column), "") << "column " << column;
        EXPECT_FALSE(pane.IsCellEditable(32, column)) << "column " << column;
        // A row with data is editable in exactly those columns that a field stores.
        EXPECT_EQ(pane.IsCellEditable(31, column), !LtrRfRowSet::IsUnstoredColumn(column))
            << "column " << column;
    }
    EXPECT_EQ(Text(31, 2), "146.77500");
    EXPECT_FALSE(pane.IsCellEditable(32, 0));
    EXPECT_TRUE(pane.IsCellEditable(31, 0));
    image->held.Remove(26); // the in-use bits
    // Whether a number takes a key depends on what the data hold, so the pane is refreshed after
    // the removal.
    pane.RefreshFromImage();
    EXPECT_FALSE(pane.IsCellEditable(31, 0));
}

TEST_F(LtrRfGridTest, FrequenciesTypedOrPasted) {
    Open();
    struct Case {
        const char* what;
        bool typed;
        const char* text;
        std::uint32_t stored;
    };
    // The order matters: the last two pastes are refused, and the 146580000 they expect is what
    // the good paste before them stored. Typing drops unwanted characters one by one, while a
    // paste with a bad character is refused as a whole.
    const Case cases[] = {
        {"typed with a point", true, "146.52", 146520000},
        {"typed with a comma", true, "146,54", 146540000},
        {"typed letters are dropped", true, "14x6.5a6", 146560000},
        {"pasted", false, "146.58", 146580000},
        {"pasted with a letter", false, "146.6a", 146580000},
        {"pasted with two points", false, "146.6.2", 146580000},
    };
    for (const Case& c : cases) {
        Select({3}, 2);
        if (c.typed) {
            const std::string text = c.text;
            UserInput::TypeAtCaret(text.substr(0, 1));
            UserInput::TypeAtCaret(text.substr(1));
            UserInput::Key(Qt::Key_Return);
        } else {
            PutClipboardText(c.text);
            Command(kPasteCommand);
        }
        EXPECT_EQ(Rx(3), c.stored) << c.what;
    }
    // The cell shows MHz with five decimals, whatever number of digits was entered.
    EXPECT_EQ(Text(3, 2), "146.58000");
}

TEST_F(LtrRfGridTest, ColumnsWithoutAFieldShowTheirFirstLabelAndStayReadOnly) {
    Open();
    // The labels for columns 5 to 8 in order, indexed by column - 5.
    const char* shown[] = {"-", "-", "Nor", "Nor"};
    for (int column = 5; column <= 8; ++column) {
        EXPECT_EQ(Text(2, column), shown[column - 5]) << "column " << column;
        EXPECT_EQ(BackColor(2, column), GridCellState::kLockedColor) << "column " << column;
        Select({2}, column);
        UserInput::Key(Qt::Key_Space);
        EXPECT_EQ(Text(2, column), shown[column - 5]) << "Space on column " << column;
    }
    // "v" is the text that switches a check cell on in the group grid, so this paste would show if
    // the column accepted input.
    PutClipboardText("v");
    Select({2}, 5);
    Command(kPasteCommand);
    EXPECT_EQ(Text(2, 5), "-") << "nothing pasted";
}

TEST_F(LtrRfGridTest, SquelchBeyondItsListShowsEmpty) {
    // Stores 9 in row 4, a level the list does not have. The cell must stay empty, while row 5
    // still shows its label.
    WriteStoredField(kField_ChannelSqlLevel, image->bytes, 9, 4);
    Open();
    EXPECT_EQ(Text(4, 4), "");
    EXPECT_EQ(Text(5, 4), "Open");
}

} // namespace
