// The LTR group grid pane: what rows of the image show and what the user's
// keys, editor, popups, clipboard and row commands store.
#include "LtrGridFixture.h"

#include "channels/ltr/CChannelSetting_LTRGrp.h"
#include "channels/pane/ChannelList.h"
#include "data/fields/settings/CommonFields.h"
#include "data/fields/settings/FlashAreaFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "platform/win/controls/CListBox.h"
#include "platform/win/messages/Clipboard.h"
#include "ui/controls/CPopupDlg.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

// Row n of the LTR groups starts at 94208 + 32 * n in the image, so row 5 is at 94368.
constexpr std::size_t kRows = 94208;
constexpr std::size_t kRowSize = 32;
constexpr std::size_t kLtrZoneGroups = 4096 + 172 * 512;

// Works on the raw bytes of the image next to the open pane, so a test can compare what the grid
// shows with what is stored.
class LtrGroupGridTest : public LtrGridFixture<CChannelSetting_LTRGrp> {
protected:
    // Points into the live image. A write through it does not reach an open grid until the pane is
    // refreshed.
    std::uint8_t* Row(int row) { return image->bytes + kRows + kRowSize * static_cast<std::size_t>(row); }
    // A copy of the row's 32 bytes, so two rows can be compared as values.
    std::vector<std::uint8_t> RowBytes(int row) { return {Row(row), Row(row) + kRowSize}; }
    // Every row different: byte 4 holds the row number, the TAG names it.
    void NumberRows() {
        for (int row = 0; row < LtrGroupRowSet::kRows; ++row) {
            // The last row is 249, so the row number fits in one byte without wrapping.
            Row(row)[4] = static_cast<std::uint8_t>(row);
            std::string tag = "G" + std::to_string(row);
            // The TAG is eight characters padded with spaces and has no terminator: row 7 gets
            // "G7" and six spaces. The longest name, "G249", still leaves room for padding.
            std::memcpy(Row(row) + 16, tag.append(8 - tag.size(), ' ').data(), 8);
        }
    }
    std::vector<std::string> Labels(const OptionTable& list) {
        std::vector<std::string> labels;
        for (int i = 0; i < OptionRowCount(list.data()); ++i)
            labels.push_back(list[static_cast<std::size_t>(i)].label);
        return labels;
    }
};

TEST_F(LtrGroupGridTest, SpaceOnRowImagesShowsAndStoresAsTheColumnsSay) {
    struct Case {
        const char* name;
        std::function<void(std::uint8_t*)> prepare;
        int column;
        const char* before;
        const char* after;
        std::size_t byte;
        std::uint8_t stored;
    };
    // Each case prepares the row, names the text before and after Space, and gives the byte that
    // must result. TX INH shows "-" when its bit is 1. The TX PWR cells ignore Space while bit
    // 0x02 of byte 0 is clear, so byte 1 stays 0x40. Announce goes from 0x80 | 31 to 0, which
    // clears the flag and the number together.
    const Case cases[] = {
        {"TX INH stored inverted", [](std::uint8_t* r) { r[0] = 0x00; }, 4, " ", "-", 0, 0x01},
        {"TX PWR H without 2nd", [](std::uint8_t* r) { r[0] = 0x01, r[1] = 0x40; }, 8, "-", "-", 1, 0x40},
        {"TX PWR L without 2nd", [](std::uint8_t* r) { r[0] = 0x01, r[1] = 0x40; }, 9, "-", "-", 1, 0x40},
        {"TX PWR H with 2nd, L kept in range", [](std::uint8_t* r) { r[0] = 0x03, r[1] = 0x00; }, 8, "H",
         "L3", 1, 0x60},
        {"Announce none to CH", [](std::uint8_t* r) { r[6] = 0x80 | 31; }, 24, "--", "CH", 6, 0x00},
        {"Decode LED OFF", [](std::uint8_t* r) { r[7] = 0x00; }, 22, "------", "OFF", 7, 0x10},
    };
    Open();
    for (const Case& c : cases) {
        // Clears the first 16 bytes so that no case inherits bits from the one before. The TAG
        // starts at byte 16 and is left alone.
        std::memset(Row(5), 0, 16);
        c.prepare(Row(5));
        // The row was changed behind the grid's back, so the cells must be refilled before their
        // text is read and Space is pressed.
        pane.RefreshFromImage();
        EXPECT_EQ(Text(5, c.column), c.before) << c.name;
        Select({5}, c.column);
        UserInput::Key(Qt::Key_Space);
        EXPECT_EQ(Text(5, c.column), c.after) << c.name;
        EXPECT_EQ(Row(5)[c.byte], c.stored) << c.name;
    }
    Row(5)[6] = 0x80 | 31;
    pane.RefreshFromImage();
    EXPECT_EQ(Text(5, 25), "-") << "Announce No 31 shows no number";
    Row(5)[6] = 0;
    // Stores OFF through the row model instead of a key. The colour list for the row then offers
    // the dashes alone.
    pane.Rows()->StoreCellText(5, 22, "OFF");
    EXPECT_EQ(Labels(pane.Rows()->DecodeLedColorList(5)), std::vector<std::string>{"------"});
}

TEST_F(LtrGroupGridTest, AStoredValueMissingFromItsListShowsAnEmptyCell) {
    Row(3)[0] = 0x03;
    // The encryption code sits in bits 2 and 3, so 3 << 2 gives 0x0C.
    Row(3)[1] = 0x0C; // encryption code 3: listed
    Row(3)[4] = 0x80; // Mic Ext
    // The signalling type is the top three bits, so 3 << 5 gives 0x60. With no label for type 3,
    // the cell is empty and does not show a wrong name.
    Row(3)[5] = 0x60; // signalling type 3: not in the type list
    Open();
    EXPECT_EQ(Text(3, 12), "3");
    EXPECT_EQ(Text(3, 15), "Ext");
    EXPECT_EQ(Text(3, 19), "");
}

TEST_F(LtrGroupGridTest, TypedIdsAreCheckedAndAnEmptyIdStoresZero) {
    // Bytes 14 and 15 hold ID RX and ID TX. Both start at 9 so that a refused entry and a stored
    // zero can be told apart.
    Row(5)[14] = 9;
    Row(5)[15] = 9;
    Open();
    // The answer is set up before the keys, because the message box opens while Return is being
    // handled.
    messageBoxes.Answer(IDOK);
    Select({5}, 2);
    UserInput::TypeAtCaret("2");
    UserInput::TypeAtCaret("5x1");
    EXPECT_EQ(Grid()->GetEditText(), "251") << "only digits can be typed";
    UserInput::Key(Qt::Key_Return);
    // 251 is one above the highest ID, so it tests the upper limit exactly.
    EXPECT_EQ(messageBoxes.Last().text, "Input the ID between 1 to 250");
    EXPECT_EQ(Row(5)[14], 9) << "nothing stored";
    // Ends the refused entry, so the next step begins from the stored 9.
    UserInput::Key(Qt::Key_Escape);

    Select({5}, 2);
    UserInput::Key(Qt::Key_Space);
    // One Backspace is enough to empty the editor, as the stored ID has a single digit.
    UserInput::Key(Qt::Key_Backspace);
    UserInput::Key(Qt::Key_Return);
    EXPECT_EQ(Row(5)[14], 0);
    EXPECT_EQ(Row(5)[15], 0) << "ID TX follows ID RX";
    EXPECT_EQ(Text(5, 2), "-");

    // The link runs one way: an ID RX entry also sets ID TX, but an ID TX entry leaves ID RX at 0.
    Select({5}, 3);
    UserInput::TypeAtCaret("1");
    UserInput::TypeAtCaret("7");
    UserInput::Key(Qt::Key_Return);
    EXPECT_EQ(Row(5)[15], 17);
    EXPECT_EQ(Row(5)[14], 0);
}

TEST_F(LtrGroupGridTest, SignalingNumberPopupOffersTheNumbersOfTheTypeAndUnit) {
    // Type 5 goes into the top three bits, which leaves the signalling number in the low bits at
    // 0.
    Row(5)[5] = 5 << 5; // SDL1200
    SetByteArea519(image, 135);
    Open();
    EXPECT_EQ(Text(5, 20), "0") << "SDL1200 numbers show their digits";
    std::vector<std::string> offered;
    modal.Expect(CPopupDlg::IDD, [&](CDialog& dialog) {
        // If the control is missing or is not a list box, the cast gives null, the loop is skipped
        // and the comparison below fails without a crash.
        auto* list = dynamic_cast<CListBox*>(dialog.GetDlgItem(CPopupDlg::kListId));
        for (int i = 0; list && i < list->GetCount(); ++i)
            offered.push_back(list->GetText(i));
        // The handler must end the dialog itself, since the Return key below does not come back
        // until the popup has closed.
        dialog.EndDialog(IDCANCEL);
    });
    Select({5}, 20);
    UserInput::Key(Qt::Key_Return);
    EXPECT_EQ(offered, std::vector<std::string>{"0:OFF"});
    EXPECT_EQ(Row(5)[5], 5 << 5) << "Cancel stores nothing";
}

TEST_F(LtrGroupGridTest, IdPopupStoresTheChosenIdIntoTheCopyAndOkWritesItBack) {
    Open();
    modal.Expect(CPopupDlg::IDD, [](CDialog& dialog) {
        auto* list = dynamic_cast<CListBox*>(dialog.GetDlgItem(CPopupDlg::kListId));
        list->SetCurSel(12);
        // Sends the command that the OK button would send. The chosen entry 12 must then arrive in
        // both ID bytes of the image.
        dialog.SendMessage(WM_COMMAND, IDOK);
    });
    Select({8}, 2);
    UserInput::Key(Qt::Key_Return);
    EXPECT_EQ(Row(8)[14], 12);
    EXPECT_EQ(Row(8)[15], 12);
    EXPECT_EQ(Text(8, 2), "12");
}

TEST_F(LtrGroupGridTest, CheckCellsThroughTheClipboardAndTheMouse) {
    // Column 5 shows bit 0x20 of byte 0, which is copied as "v" when set and as "-" when clear.
    Row(1)[0] = 0x20; // Save RX on
    Open();
    Select({1}, 5);
    Command(kCopyCommand);
    EXPECT_EQ(GetClipboardText(), "v");
    Select({2}, 5);
    Command(kCopyCommand);
    EXPECT_EQ(GetClipboardText(), "-");

    PutClipboardText("v");
    // One copied text is pasted into all the selected rows, not just the first.
    Select({2, 3, 4}, 5);
    Command(kPasteCommand);
    for (int row : {2, 3, 4})
        EXPECT_EQ(Row(row)[0] & 0x20, 0x20) << "row " << row;
    PutClipboardText("x");
    Select({6}, 5);
    Command(kPasteCommand);
    EXPECT_EQ(Row(6)[0] & 0x20, 0) << "x is not a check text";

    // A click on row 9 toggles the selected rows and keeps the selection.
    Select({2, 3}, 1);
    // CellRect counts the header rows, so data row 9 lies kLtrGridFixedRows further down.
    const QPoint cell = Control().CellRect(9 + kLtrGridFixedRows, 10).center();
    // The pointer comes to the cell before it is pressed, as a hand moves it.
    QMouseEvent move(QEvent::MouseMove, cell, Control().viewport()->mapToGlobal(cell), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Control().viewport(), &move);
    QTest::mouseClick(Control().viewport(), Qt::LeftButton, {}, cell);
    UserInput::ProcessEvents();
    // The clicked cell decides the column, here 10 with bit 0x08 of byte 0, while the selection
    // decides the rows. The selection was made in column 1, so the two need not match.
    EXPECT_EQ(Row(2)[0] & 0x08, 0x08);
    EXPECT_EQ(Row(3)[0] & 0x08, 0x08);
    EXPECT_EQ(Row(9)[0] & 0x08, 0) << "the clicked row was not selected";
    EXPECT_EQ(SelectedRows(), (std::vector<int>{2, 3}));
}

TEST_F(LtrGroupGridTest, RowCommands) {
    NumberRows();
    Open();
    // A copy of the image taken before the commands run, used below to tell intended changes from
    // stray ones.
    const RadioImageHolder before(holder);

    Select({249}, 0);
    Command(kChNewCommand);
    EXPECT_EQ(pane.Rows()->Row(249).GetTag(), "        ") << "CH New on the last row empties its TAG";
    // Puts the old TAG back, so that the comparison of the whole image fails on any other byte
    // that CH New has changed.
    std::memcpy(Row(249) + 16, before.Image()->bytes + kRows + 249 * kRowSize + 16, 8);
    EXPECT_EQ(std::memcmp(image->bytes, before.Image()->bytes, sizeof image->bytes), 0)
        << "nothing else changed";

    Select({3}, 0);
    Command(kChCopyCommand);
    // A single copied channel is repeated over the five selected rows, with all 32 bytes including
    // the TAG.
    Select({10, 11, 12, 13, 14}, 0);
    Command(kPasteCommand);
    for (int row = 10; row <= 14; ++row)
        EXPECT_EQ(RowBytes(row), RowBytes(3)) << "row " << row;
    EXPECT_EQ(Text(12, 1), Text(3, 1));

    Select({20, 21, 22}, 0);
    Command(kCopyCommand);
    messageBoxes.Answer(IDOK);
    // Three channels are inserted where only rows 248 and 249 remain. Rows 20 and 21 go in, and
    // row 22 is the one the message reports.
    Select({248}, 0);
    Command(kChInsertCommand);
    EXPECT_EQ(Row(248)[4], 20);
    EXPECT_EQ(Row(249)[4], 21);
    EXPECT_EQ(messageBoxes.Last().text,
              "1 channel(s) on the CH clipboard did not fit after the last channel and were not inserted.");
    // Compares the first byte after row 249. A write there would damage whatever data follows the
    // group rows.
    EXPECT_EQ(image->bytes[kRows + 250 * kRowSize], before.Image()->bytes[kRows + 250 * kRowSize])
        << "nothing past the last row";

    // With the selection in column 4, CH New must do nothing, so row 41 still holds its own
    // number.
    Select({40}, 4);
    Command(kChNewCommand);
    EXPECT_EQ(Row(41)[4], 41) << "row commands need column 0";
}

TEST_F(LtrGroupGridTest, Pri1SetAndCancelMoveTheMarkAndTheRadioRow) {
    SetZoneStatus(image, 0, 1); // an LTR group holding rows 3 and 7
    // Fills the group's 32 bytes with 0xFF first, so that it holds no rows besides the two written
    // next.
    std::memset(image->bytes + kLtrZoneGroups, 0xFF, 32);
    image->bytes[kLtrZoneGroups] = 7;
    image->bytes[kLtrZoneGroups + 1] = 3;
    SetFlashLtrPri1Group(image, 3);
    Open();
    // The colour has red in its low byte, as a Windows COLORREF does.
    const GridColor red = 0x0000FF;
    EXPECT_EQ(ForeColor(3, 0), red);
    Select({7}, 0);
    Command(kSetPri1Command);
    EXPECT_EQ(GetFlashLtrPri1Group(image), 7u);
    // The chosen row is stored in the flash setting and in the common settings as well. A change
    // that updates one of them must update the other.
    EXPECT_EQ(GetCommonByte5(image), 7u);
    EXPECT_EQ(GetCommonWord6(image), 0xFFFFu);
    EXPECT_EQ(ForeColor(7, 0), red);
    EXPECT_NE(ForeColor(3, 0), red);
    // Row 7 is still selected from the step before, so Cancel applies to the row that has the
    // mark.
    Command(kCancelPri1Command);
    // 255 takes the place of a row number when no group is Pri1, and it lies outside the rows 0 to
    // 249.
    EXPECT_EQ(GetFlashLtrPri1Group(image), 255u);
    EXPECT_EQ(GetCommonWord6(image), 0x00FFu);
    EXPECT_NE(ForeColor(7, 0), red);
}

TEST_F(LtrGroupGridTest, TagEditsRebuildTheGroupListAndF2StepsTheGroup) {
    Open();
    Select({4}, 1);
    UserInput::TypeAtCaret("E");
    UserInput::TypeAtCaret("ast");
    UserInput::Key(Qt::Key_Return);
    // Letters typed in lower case are stored as capitals. Only the first four characters are
    // compared, because the TAG is padded to eight.
    EXPECT_EQ(pane.Rows()->Row(4).GetTag().substr(0, 4), "EAST");
    // The group list shows TAGs, so an edit has to ask the host for a rebuild.
    EXPECT_GT(host.groups.rebuilds, 0);
    UserInput::Key(Qt::Key_F2);
    UserInput::Key(Qt::Key_F4);
    // F2 steps forward and F4 steps back. The host just notes the steps.
    EXPECT_EQ(host.zoneSteps, (std::vector<int>{+1, -1}));
}

} // namespace
