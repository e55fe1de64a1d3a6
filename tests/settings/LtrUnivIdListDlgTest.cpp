// LTR > Universal ID List: the LED mode and colour rules, the check columns,
// the ID cell, Copy and Paste, the horn alert column per radio variant, the
// layout on resizing, the display language, the message that the records
// are not kept, the print and pictures.
#include "SettingsFixture.h"

#include "data/fields/signalling/LtrUnivIdFields.h"
#include "data/radio/RadioVariant.h"
#include "platform/sys/core/MessageBoxTypes.h"
#include "platform/win/frames/FrameDefs.h"
#include "platform/win/testing/Screenshot.h"
#include "settings/ltr/CLtrUnivIdListDlg.h"
#include "share/program/XmlProfile.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/print/PrintHost.h"

#include <QImage>

namespace {

using Dlg = CLtrUnivIdListDlg;

constexpr std::size_t kRecords = kLtrUnivIdTableOffset;
// Grid property numbers; both are used with the column index as the argument.
constexpr int kColumnHidden = 172;
constexpr int kColWidth = 120;

struct VariantBytes {
    std::uint8_t product, display, keypad;
};
// The index is the variant number. The two rows with product type 0, variants 3 and 4, are the
// ones that show the horn alert column.
constexpr VariantBytes kVariants[] = {{1, 0, 0}, {1, 2, 1}, {1, 2, 2}, {0, 0, 0}, {0, 2, 0}};

// Each record fills two grid rows, primary then secondary: grid row r belongs to record r / 2, and
// an odd r is the secondary. Row 9 is therefore the secondary of record 4, which the list numbers
// 5.
class LtrUnivIdListDlgTest : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        // A variant with the horn alert column, which the copy test reads.
        MakeVariant(3);
        // Every record valid: IDs 1-64, LED off, TX allowed.
        for (int record = 0; record < kLtrUnivIdRecordCount; ++record) {
            // Grid row r thus starts with ID r + 1, and the tests count on it: row 7 holds 8, and
            // record 4 holds 9 and 10.
            Byte(record, 0) = static_cast<std::uint8_t>(2 * record + 1);
            Byte(record, 1) = static_cast<std::uint8_t>(2 * record + 2);
            Byte(record, 2) = 0;
            Byte(record, 3) = 0;
            // Set bits mean that transmission is allowed, as the inhibit marks are stored
            // inverted.
            Byte(record, 4) = 0xFF;
        }
    }
    void MakeVariant(int variant) {
        Image()->bytes[kVariantProductTypeOffset] = kVariants[variant].product;
        Image()->bytes[kVariantDisplayTypeOffset] = kVariants[variant].display;
        Image()->bytes[kVariantKeypadOffset] = kVariants[variant].keypad;
    }
    // Bytes 0 and 1 are the primary and secondary ID, byte 2 holds the LED mode, colour and horn
    // alert, and byte 4 the TX inhibit bits. The reference points into the image itself, so a test
    // can read what the dialog stored while it is still open.
    std::uint8_t& Byte(int record, int offset) {
        return Image()->bytes[kRecords + kLtrUnivIdRecordSize * static_cast<std::size_t>(record) +
                              static_cast<std::size_t>(offset)];
    }
    int Open(const std::function<void(Dlg&)>& work) {
        Dlg dialog(Image());
        return Run<Dlg>(dialog, work);
    }
    // Rows count from the first data row; the header rows are added here.
    static std::string Cell(Dlg& d, int row, int column) {
        return d.Grid()->GetTextMatrix(Dlg::kFixedRows + row, column);
    }
    // Keys go to the focused window, so the grid gets the focus before the cell is set. Space,
    // Copy and Paste need this call first.
    static void GoTo(Dlg& d, int row, int column) {
        UserInput::Focus(d.Grid());
        d.Grid()->SetRow(Dlg::kFixedRows + row);
        d.Grid()->SetCol(column);
    }
    // Space and Paste act on the selected rows in the current column. Clearing each row first
    // keeps a selection from an earlier step from being changed too.
    static void SelectRows(Dlg& d, int first, int last) {
        for (long row = 0; row < d.Grid()->GetRows(); ++row)
            d.Grid()->SetIsSelected(row, FALSE);
        for (int row = first; row <= last; ++row)
            d.Grid()->SetIsSelected(Dlg::kFixedRows + row, TRUE);
    }
    // Goes through the real clipboard and the key, so the grid must have the focus; the previous
    // clipboard text is lost.
    static void PasteText(Dlg& d, const std::string& text) {
        CopyTextToClipboard(&d, text);
        UserInput::Key(Qt::Key_V, Qt::ControlModifier);
    }
    // If Ctrl+C did nothing, this would return the earlier clipboard text. The copy test expects a
    // different text at each step, so that would show.
    static std::string Copied(Dlg& d) {
        UserInput::Key(Qt::Key_C, Qt::ControlModifier);
        return PasteTextFromClipboard(&d);
    }
    // OK that changed the records: the not-kept message is answered.
    void OkTold(Dlg& d) {
        // The answer has to be waiting before the click, because the message comes up while OK is
        // being handled.
        messageBoxes.Answer(IDOK);
        UserInput::Click(d.GetDlgItem(IDOK));
    }
};

TEST_F(LtrUnivIdListDlgTest, LedModeAndColourFollowTheirRules) {
    // Bits 4-6 of the byte are the mode, bits 0-1 the colour and bit 7 the primary horn alert. In
    // 0x5B the mode is 5 (User) and the colour 3 (Yellow); Space steps the colour to 2, which
    // gives 0x5A. From 0x30, mode 3 (OFF), Space gives 0x13: mode 1 (Light) with Yellow filled in.
    // From 0x02 it gives 0x10, as the stray colour bits are dropped.
    const struct {
        const char* what;
        std::uint8_t before;
        const char *mode, *color;
        int stepColumn; // -1: OK only
        std::uint8_t after;
    } cases[] = {
        {"User yellow, Space on the colour", 0x5B, "User", "Yellow", Dlg::kLedColorColumn, 0x5A},
        {"mode without colour", 0x30, "OFF", "------", Dlg::kLedModeColumn, 0x13},
        {"no mode, colour bits set", 0x02, "------", "------", Dlg::kLedModeColumn, 0x10},
        {"no mode: OK clears the colour", 0x02, "------", "------", -1, 0x00},
        {"horn alert kept", 0x91, "Light", "Red", Dlg::kLedColorColumn, 0x93},
        {"mode 6 has no label: OK stores no mode and so no colour", 0x62, "", "Green", -1, 0x00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Record 4's primary is grid row 8, the row the cells below are read from.
        Byte(4, 2) = c.before;
        Open([&](Dlg& d) {
            EXPECT_EQ(Cell(d, 8, Dlg::kLedModeColumn), c.mode);
            EXPECT_EQ(Cell(d, 8, Dlg::kLedColorColumn), c.color);
            if (c.stepColumn >= 0) {
                GoTo(d, 8, c.stepColumn);
                SelectRows(d, 8, 8);
                UserInput::Key(Qt::Key_Space);
                EXPECT_EQ(Byte(4, 2), c.after) << "stored at once";
                OkTold(d);
            } else {
                UserInput::Click(d.GetDlgItem(IDOK)); // no change of the user's: no message
            }
        });
        // Checked again after OK: closing must not alter what Space stored, while the cases
        // without a step get their value only here.
        EXPECT_EQ(Byte(4, 2), c.after);
    }
}

TEST_F(LtrUnivIdListDlgTest, TxInhibitIsStoredInvertedAndPastesOnlyItsMarks) {
    // Bit 7 is the primary and bit 6 the secondary, and a clear bit means inhibited.
    Byte(0, 4) = 0x40; // primary inhibited, secondary not
    Open([&](Dlg& d) {
        // A marked cell holds a space and shows a picture, so its text alone looks empty; an
        // unmarked cell holds a dash.
        EXPECT_EQ(Cell(d, 0, Dlg::kTxInhibitColumn), " ") << "check picture";
        EXPECT_EQ(Cell(d, 1, Dlg::kTxInhibitColumn), "-");
        GoTo(d, 1, Dlg::kTxInhibitColumn);
        SelectRows(d, 1, 1);
        UserInput::Key(Qt::Key_Space);
        EXPECT_EQ(Byte(0, 4), 0x00) << "the secondary bit cleared";

        GoTo(d, 10, Dlg::kTxInhibitColumn);
        // Five rows: both rows of records 5 and 6, and only the primary of record 7.
        SelectRows(d, 10, 14);
        PasteText(d, "x");
        for (int record = 5; record <= 7; ++record)
            EXPECT_EQ(Byte(record, 4), 0xFF) << "x is no mark";
        PasteText(d, "v");
        // Both bits cleared: 0xFF without 0x80 and 0x40 is 0x3F. Record 7 loses only 0x80 and ends
        // at 0x7F.
        EXPECT_EQ(Byte(5, 4), 0x3F);
        EXPECT_EQ(Byte(6, 4), 0x3F);
        EXPECT_EQ(Byte(7, 4), 0x7F) << "row 14 is record 7's primary";
        EXPECT_EQ(Cell(d, 12, Dlg::kTxInhibitColumn), " ");
        OkTold(d);
    });
}

TEST_F(LtrUnivIdListDlgTest, CopyGivesCellTextsAndCheckMarks) {
    Byte(2, 2) = 0x80; // record 3's primary horn alert on
    Open([&](Dlg& d) {
        GoTo(d, 4, Dlg::kHornAlertColumn);
        // The copied text is the mark "v", not the space the grid holds for a marked cell, so a
        // copied mark can be pasted again.
        EXPECT_EQ(Copied(d), "v");
        GoTo(d, 5, Dlg::kHornAlertColumn);
        EXPECT_EQ(Copied(d), "-");
        GoTo(d, 5, Dlg::kIdColumn);
        EXPECT_EQ(Copied(d), "6");
        GoTo(d, 5, Dlg::kOrderColumn);
        EXPECT_EQ(Copied(d), "Sec");
        UserInput::Click(d.GetDlgItem(Dlg::kCancelButton));
    });
}

TEST_F(LtrUnivIdListDlgTest, TheIdCellTakesDigitsOnlyAndStoresOneForNoId) {
    // 0 and 255 both lie outside 1 to 250 and show as an empty cell. They stay in the image until
    // OK turns them into 1.
    Byte(0, 0) = 0;
    Byte(1, 1) = 255;
    Open([&](Dlg& d) {
        EXPECT_EQ(Cell(d, 0, Dlg::kIdColumn), "") << "ID 0 shows empty";
        EXPECT_EQ(Cell(d, 3, Dlg::kIdColumn), "");
        // 251 is above the limit and becomes 1, the letters of "1a2b" are dropped to leave 12, and
        // 250 is the highest ID taken. "x" types nothing, so row 7 keeps its 8.
        const struct {
            int row;
            const char* typed;
            std::uint8_t stored;
        } cases[] = {{4, "251", 1}, {5, "1a2b", 12}, {6, "250", 250}, {7, "x", 8}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            GoTo(d, c.row, Dlg::kIdColumn);
            // The first Return opens the cell's editor and the second one stores. The typed text
            // replaces the old number: row 5 held 6 and ends as 12, not 612.
            UserInput::Key(Qt::Key_Return);
            ASSERT_NE(d.Grid()->GetEditWindow(), nullptr);
            UserInput::TypeAtCaret(c.typed);
            UserInput::Key(Qt::Key_Return);
            EXPECT_EQ(Byte(c.row / 2, c.row % 2), c.stored);
        }
        GoTo(d, 8, Dlg::kIdColumn);
        SelectRows(d, 8, 9);
        // Pasting is stricter than typing: the letter is not filtered out, the whole text is
        // refused. Record 4's primary keeps its 9.
        PasteText(d, "7a");
        EXPECT_EQ(Byte(4, 0), 9) << "a text with a letter pastes nowhere";
        // One number goes into both selected rows, so the same ID may occur twice.
        PasteText(d, "77");
        EXPECT_EQ(Byte(4, 0), 77);
        EXPECT_EQ(Byte(4, 1), 77);
        OkTold(d);
    });
    EXPECT_EQ(Byte(0, 0), 1);
    EXPECT_EQ(Byte(1, 1), 1);
}

TEST_F(LtrUnivIdListDlgTest, HornAlertShowsAndPrintsOnVariantsThreeAndFourOnly) {
    for (int variant = 0; variant < 5; ++variant) {
        SCOPED_TRACE(variant);
        MakeVariant(variant);
        const bool shown = variant >= 3;
        Open([&](Dlg& d) {
            // The hidden state is read for each column by its index. Columns 3 and 7 are checked
            // as well, to show that only the horn alert column goes away.
            EXPECT_EQ(d.Grid()->GetProperty(kColumnHidden, {GridVariant(4L)}).ToBool(), !shown);
            EXPECT_FALSE(d.Grid()->GetProperty(kColumnHidden, {GridVariant(3L)}).ToBool()) << "TAG";
            EXPECT_FALSE(d.Grid()->GetProperty(kColumnHidden, {GridVariant(7L)}).ToBool());
            UserInput::Click(d.GetDlgItem(Dlg::kCancelButton));
        });
        auto dialog = std::make_unique<Dlg>(Image());
        std::string html;
        // Starts as true, so the check below shows that the call itself cleared it: the list
        // prints in a single call.
        bool more = true;
        dialog->GetHtml(html, Image(), &more, true);
        EXPECT_FALSE(more);
        // One comparison covers both directions: the header must be there on variants 3 and 4 and
        // missing on the others.
        EXPECT_EQ(html.find("Horn") != std::string::npos, shown) << html;
        // The window goes first, while the dialog object that the unique_ptr frees still exists.
        dialog->DestroyWindow();
    }
}

TEST_F(LtrUnivIdListDlgTest, ThePrintHasTwoTablesWithEachRecordNumberOverItsTwoRows) {
    // Three characters, padded to eight in the print, which is why five spaces follow the escaped
    // text below.
    SetLtrUnivTag(Image(), 0, "<A>");
    // Index 16 is the record printed as 17, the first one of the right-hand table. Bit 7 is clear,
    // so its primary is inhibited.
    Byte(16, 4) = 0x7F; // record 17's primary TX inhibited
    auto dialog = std::make_unique<Dlg>(Image());
    std::string html;
    bool more = true;
    dialog->GetHtml(html, Image(), &more, true);
    EXPECT_NE(html.find("<th colspan=\"1\">[LTR Universal ID List]</th>"), std::string::npos) << html;
    EXPECT_NE(html.find("<th colspan=\"2\">Decode LED</th>"), std::string::npos) << html;
    EXPECT_NE(html.find("<td rowspan=\"2\">1</td>\n<td>Pri</td>\n<td>1</td>\n<td>&lt;A&gt;     </td>"),
              std::string::npos)
        << "the tag prints escaped\n"
        << html;
    const std::size_t secondTable = html.find("<td rowspan=\"2\">17</td>");
    // The position is the starting point of a later search, and a search from npos would find
    // nothing.
    ASSERT_NE(secondTable, std::string::npos);
    EXPECT_LT(html.find("<td rowspan=\"2\">16</td>"), secondTable);
    // The search starts at record 17, the only record with an inhibit mark, and the closing row
    // tag ties the mark to the last column.
    EXPECT_NE(html.find("<td>v</td>\n</tr>", secondTable), std::string::npos) << "TX INH marked v";
    EXPECT_NE(html.find("</table>\n</td>\n<td>"), std::string::npos) << "left and right tables";
    dialog->DestroyWindow();
}

// The list is one of the screens the display language leaves in English:
// its menu bar is translated, its headers and lists are not, and stepping
// and paste go by the labels it shows.
TEST_F(LtrUnivIdListDlgTest, UnderALanguageOnlyTheMenuBarIsTranslated) {
    // Without the language the English labels below would prove nothing, so a failed load stops
    // the test.
    ASSERT_TRUE(LoadDisplayLanguage(HS_SETTINGS_TEST_DIR "/language.xml"));
    Byte(3, 2) = 0x5B;
    Open([&](Dlg& d) {
        EXPECT_EQ(d.GetMenu()->GetMenuString(0, MF_BYPOSITION), "&Bearbeiten");
        // The header has two rows: the group title in row 0 and the column's own title in row 1.
        EXPECT_EQ(d.Grid()->GetTextMatrix(0, Dlg::kLedModeColumn), "Decode LED");
        EXPECT_EQ(d.Grid()->GetTextMatrix(1, Dlg::kLedModeColumn), "Mode");
        EXPECT_EQ(Cell(d, 6, Dlg::kLedModeColumn), "User");
        GoTo(d, 6, Dlg::kLedColorColumn);
        SelectRows(d, 6, 6);
        UserInput::Key(Qt::Key_Space);
        EXPECT_EQ(Byte(3, 2), 0x5A);
        EXPECT_EQ(Cell(d, 6, Dlg::kLedColorColumn), "Green");
        // The paste is refused and the byte stays as Space left it. "Red" below is accepted and
        // changes just the two colour bits, from 2 to 1: 0x5A becomes 0x59.
        PasteText(d, "Gelb");
        EXPECT_EQ(Byte(3, 2), 0x5A) << "a translation is no label here";
        PasteText(d, "Red");
        EXPECT_EQ(Byte(3, 2), 0x59);
        OkTold(d);
    });
}

TEST_F(LtrUnivIdListDlgTest, ResizingMovesTheButtonsAndTheSizeComesBack) {
    // Declared outside the work because the second opening is compared with the size the first one
    // closed with.
    CRect opened;
    Open([&](Dlg& d) {
        auto place = [&](int id) {
            CRect rect;
            d.GetDlgItem(id)->GetWindowRect(&rect);
            return rect;
        };
        // Taken before the move, as the reference for the shifts below: the grid grows, the button
        // rectangles only move, and Help keeps its left edge.
        const CRect grid = place(1013), ok = place(IDOK), cancel = place(Dlg::kCancelButton),
                    help = place(2450);
        CRect window;
        d.GetWindowRect(&window);
        EXPECT_GE(window.Width(), Dlg::kMinWidth);
        EXPECT_GE(window.Height(), Dlg::kMinHeight);
        // The two amounts differ, so a mix-up of width and height would show.
        d.MoveWindow(window.left, window.top, window.Width() + 100, window.Height() + 40);
        UserInput::ProcessEvents();
        EXPECT_EQ(place(1013).Width(), grid.Width() + 100);
        EXPECT_EQ(place(1013).Height(), grid.Height() + 40);
        EXPECT_EQ(place(IDOK).left, ok.left + 100);
        EXPECT_EQ(place(Dlg::kCancelButton).top, cancel.top + 40);
        EXPECT_EQ(place(2450).left, help.left);
        EXPECT_EQ(place(2450).top, help.top + 40);
        // Read again after the resize; this is the size the profile must hold after closing.
        d.GetWindowRect(&opened);
        // Set just before Cancel, so the checks below also show that Cancel discards neither the
        // window size nor the column widths.
        d.Grid()->SetProperty(kColWidth, {GridVariant(5L)}, GridVariant(2000L));
        UserInput::Click(d.GetDlgItem(Dlg::kCancelButton));
    });
    EXPECT_NE(GetProfileString(Dlg::kProfileSection, "Grid_Width", ""), "");
    EXPECT_EQ(GetProfileString(Dlg::kProfileSection, "Size", ""),
              std::to_string(opened.Width()) + "," + std::to_string(opened.Height()));
    Open([&](Dlg& d) {
        CRect window;
        d.GetWindowRect(&window);
        // Within the frame the window system adds around the stored size.
        EXPECT_NEAR(window.Width(), opened.Width(), 8);
        EXPECT_NEAR(window.Height(), opened.Height(), 8);
        EXPECT_EQ(d.Grid()->GetProperty(kColWidth, {GridVariant(5L)}).ToLong(), 2000);
        // The message is sent by hand with a zeroed structure, so the minimum sizes read back were
        // filled in by handling it.
        MINMAXINFO info{};
        d.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        EXPECT_EQ(info.ptMinTrackSize.x, Dlg::kMinWidth);
        EXPECT_EQ(info.ptMinTrackSize.y, Dlg::kMinHeight);
        UserInput::Click(d.GetDlgItem(Dlg::kCancelButton));
    });
}

TEST_F(LtrUnivIdListDlgTest, OnlyAChangedRecordTellsItIsNotKept) {
    // All five bytes are 0xFF, so both IDs are out of range. In a record that is otherwise valid
    // OK turns such an ID into 1, but a fully erased record must be left alone.
    for (int offset = 0; offset < 5; ++offset)
        Byte(31, offset) = 0xFF; // an erased record, as a new document has
    const std::size_t before = messageBoxes.Records().size();
    Open([&](Dlg& d) { UserInput::Click(d.GetDlgItem(IDOK)); });
    EXPECT_EQ(messageBoxes.Records().size(), before) << "OK without a change";
    EXPECT_EQ(Byte(31, 0), 0xFF) << "the erased record stays erased";
    messageBoxes.Answer(IDOK);
    Open([&](Dlg& d) {
        // Row 9 is byte 1 of record 4, which held 10 before the paste.
        GoTo(d, 9, Dlg::kIdColumn); // record 5's secondary ID
        SelectRows(d, 9, 9);
        PasteText(d, "33");
        UserInput::Click(d.GetDlgItem(IDOK));
    });
    EXPECT_EQ(Byte(4, 1), 33);
    // One message for the changed record, and ASSERT makes sure that Last() is that one.
    ASSERT_EQ(messageBoxes.Records().size() - before, 1U);
    EXPECT_EQ(messageBoxes.Last().style & MB_ICONMASK, MB_ICONINFORMATION);
}

TEST_F(LtrUnivIdListDlgTest, TheContextMenuOffersCellCopyAndPasteOnASelectedRange) {
    // Gives the picture something to show: record 1 has the horn alert, User and Yellow, and
    // record 2 has both rows inhibited.
    Byte(1, 2) = 0xD3;
    Byte(2, 4) = 0x3F;
    Open([&](Dlg& d) {
        GoTo(d, 2, Dlg::kLedModeColumn);
        SelectRows(d, 2, 5);
        // The choice is set before the message is sent, because the menu asks for it while the
        // message is being handled.
        popupMenus.Choose(ID_EDIT_COPY);
        // Coordinates of -1, -1 are what Windows sends when the menu is opened from the keyboard,
        // so no mouse position is involved.
        d.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(d.Grid()->GetSafeHwnd()),
                      MAKELPARAM(0xFFFF, 0xFFFF));
        UserInput::ProcessEvents();
        // back() on an empty list is undefined, so the test stops here if no menu came up.
        ASSERT_FALSE(popupMenus.Records().empty());
        // The whole list is compared, so an extra item fails the test as well as a missing one.
        const std::vector<std::string> items = {"&Copy\tCtrl+C", "&Paste\tCtrl+V"};
        EXPECT_EQ(popupMenus.Records().back().items, items);
        const std::string path = ::testing::TempDir() + "hs730_ltr_univ_id.png";
        ASSERT_TRUE(Screenshot::Save(&d, path));
        EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
        UserInput::Click(d.GetDlgItem(Dlg::kCancelButton));
    });
}

} // namespace
