// Signaling > SDL1200 > SDL1200 Common: the IDs and their Over Write, an
// erased block, every value of both pages written into the common and all
// 32 system records, what a display type shows, page 2's durations and LED
// colour, the print, the display language and screenshots of both tabs.
#include "DtmfFixture.h"

#include "data/fields/signalling/Sdl1200Fields.h"
#include "data/radio/OverwriteFlags.h"
#include "platform/win/testing/Screenshot.h"
#include "share/program/XmlProfile.h"
#include "signalling/sdl1200/CSDL1200SysDlg.h"
#include "signalling/sdl1200/CSDL1200SysPage1Dlg.h"
#include "signalling/sdl1200/CSDL1200SysPage2Dlg.h"
#include "ui/print/PrintHost.h"

#include <QImage>

namespace {

using D = CSDL1200SysDlg;
using P1 = CSDL1200SysPage1Dlg;
using P2 = CSDL1200SysPage2Dlg;

// The common record's byte offset in the image. System n, counted from 1 to 32, follows at 197132
// + 32 * n, so system 1 starts at 197164.
constexpr std::size_t kCommon = 197132;
// 33 records of 32 bytes take 1056 bytes. The block is 48 bytes longer, so erasing or comparing it
// also covers the bytes behind the last record.
constexpr std::size_t kBlockSize = 1104;
constexpr int kRows = 33; // the common record, then the 32 systems
// Every check box of page 1, bound to a flag that is set when the box is clear.
constexpr int kChecks[] = {2201, 2202, 2203, 2204, 2205, 2206, 2207, 2208, 2209,
                           2210, 2211, 2212, 2213, 2214, 2216, 2217, 2220};
// The boxes of kChecks whose visibility depends on the radio's display type. They are hidden and
// disabled together, but their flags are still copied.
constexpr int kDisplayOnly[] = {2202, 2203, 2204, 2217, 2211};

// Each test starts from an erased block and writes just the bytes it needs, so an unset field
// reads 0xFF here, not 0. A typical test fills the common record (row 0), opens the dialog,
// presses OK and then compares the 33 records in the image.
class Sdl1200CommonDlgTest : public DtmfFixture {
protected:
    void SetUp() override {
        DtmfFixture::SetUp();
        // The blank texts and clear boxes that several tests expect without setting anything up
        // come from this 0xFF fill.
        std::memset(Image()->bytes + kCommon, 0xFF, kBlockSize);
        // The flag is a global that OK changes, so it is reset before and after each test. Left at
        // 1 it would open the next dialog with Over Write ticked and the primary ID enabled.
        g_PrimaryIdOverwrite = 0;
    }
    void TearDown() override {
        g_PrimaryIdOverwrite = 0;
        DtmfFixture::TearDown();
    }
    // Runs the dialog on the fixture's own image and hands it to work while it is open. Each work
    // passed in ends by pressing OK or Cancel. What OK stored is checked after Open has returned,
    // straight from the image bytes.
    int Open(const std::function<void(D&)>& work) {
        D dialog(Image());
        return Run<D>(dialog, work);
    }
    static CDialog& Page(D& d, int index) { return *d.Page(index); }
    // Row 0 is the common record and rows 1 to 32 are the systems, so the row is also the system
    // number. Row 5 starts at 197132 + 160 = 197292.
    std::size_t Record(int row) const { return kCommon + 32 * static_cast<std::size_t>(row); }
    std::uint8_t At(int row, std::size_t offset) { return Image()->bytes[Record(row) + offset]; }
    // Words are stored low byte first: the bytes 0x23, 0x01 read as 0x0123. The shift binds
    // tighter than the OR, so just the second byte is moved up.
    std::uint16_t Word(int row, std::size_t offset) {
        return static_cast<std::uint16_t>(At(row, offset) | At(row, offset + 1) << 8);
    }
    // The byte at offset in every record.
    std::vector<std::uint8_t> Column(std::size_t offset) {
        std::vector<std::uint8_t> bytes;
        // Row order is kept, so index 0 of a failed comparison is the common record and index n is
        // system n.
        for (int row = 0; row < kRows; ++row)
            bytes.push_back(At(row, offset));
        return bytes;
    }
    static std::vector<std::uint8_t> Every(std::uint8_t value) {
        // The round brackets choose the constructor that takes a count and a value. Braces would
        // make a vector of two bytes, 33 and value.
        return std::vector<std::uint8_t>(kRows, value);
    }
    // The common record's value, and the systems' own.
    static std::vector<std::uint8_t> CommonOnly(std::uint8_t value, std::uint8_t systems) {
        std::vector<std::uint8_t> bytes = Every(systems);
        // CommonOnly(255, 77) is 255 followed by 32 times 77: the picture after an OK that copied
        // nothing from the common record.
        bytes[0] = value;
        return bytes;
    }
    std::string Print() {
        // The dialog is never run modally here. It just gets a window, so the print can be built
        // from it, and this function destroys and deletes it itself.
        auto* dialog = new D(Image());
        CreateScreenWindow(dialog);
        std::string html;
        // The same call is made three times without a page number: the dialog moves on from call
        // to call and appends to html. Two calls give the two tabs, and the third, past the last
        // tab, gives the "invalid page" error that the print test looks for.
        for (int part = 0; part < 3; ++part)
            dialog->BuildHtml(html, Image());
        dialog->DestroyWindow();
        delete dialog;
        return html;
    }
};

// OK on an erased block must not turn blank fields into values. The fields show blank, and the
// stored bytes are expected to be 0xFF as before in the common record and in the systems.
TEST_F(Sdl1200CommonDlgTest, AnErasedBlockKeepsItsIdsAndItsCallAlertDecode) {
    Open([&](D& d) {
        CDialog& p = Page(d, 0);
        EXPECT_EQ(Text(p, P1::kPrimaryId), "") << "FFFF holds the wildcard digit";
        EXPECT_EQ(Text(p, P1::kGroupId), "");
        EXPECT_EQ(Text(p, P1::kCallAlertDecode), "");
        EXPECT_EQ(Text(p, 2101), "Both");
        EXPECT_EQ(Text(p, 2102), "");
        // A set flag means a clear box, so 0xFF in the flag bytes leaves the whole page unticked.
        for (const int id : kChecks)
            EXPECT_EQ(p.IsDlgButtonChecked(id), BST_UNCHECKED) << id;
        Ok(d);
    });
    for (int row = 0; row < kRows; ++row) {
        EXPECT_EQ(Word(row, 0), 0xFFFF) << row;
        EXPECT_EQ(Word(row, 2), 0xFFFF) << row;
        // The two low bits of byte 4 hold the ANI type. The value 3 is the "Both" shown above, so
        // here the erased value and a real choice are the same.
        EXPECT_EQ(At(row, 4) & 0x03, 3) << row << ": ANI Trans Type";
        EXPECT_EQ(GetSdl1200RecordCallAlertDecode(Image(), row), 3u) << row << ": shown blank, left erased";
        EXPECT_EQ(At(row, 7), 0xFF) << row << ": Auto Reset Beep and Global Times Two stay off";
    }
}

// Each case writes the common IDs, checks what page 1 makes of them and expects the result of OK
// in the 33 records. The image is not reset between cases, so each one also overwrites what the
// case before it stored.
TEST_F(Sdl1200CommonDlgTest, IdsAreNormalisedAndStoredInEveryRecord) {
    // Primary IDs are limited to the range 0001 to DEEE: 0x0000 is raised to 0001, and 0xE123 is
    // lowered to DEEE, not to D123. The group ID uses the low 12 bits, so 0xF123 shows as 123, and
    // 000 is a valid group.
    const struct {
        std::uint16_t primary, group;
        const char* primaryShown;
        const char* groupShown;
        std::uint16_t primaryStored, groupWord;
    } cases[] = {
        {0x0000, 0xF123, "0001", "123", 0x0001, 0xF123},
        {0xE123, 0x0EEE, "DEEE", "EEE", 0xDEEE, 0x0EEE},
        {0x1234, 0x0000, "1234", "000", 0x1234, 0x0000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.primaryShown);
        SetSdl1200Word0(Image(), c.primary);
        // The group word is put in by hand, low byte first, at offsets 2 and 3. Its top nibble
        // goes in as well, to show that it is no part of the group ID.
        Image()->bytes[Record(0) + 2] = static_cast<std::uint8_t>(c.group);
        Image()->bytes[Record(0) + 3] = static_cast<std::uint8_t>(c.group >> 8);
        Open([&](D& d) {
            EXPECT_EQ(Text(Page(d, 0), P1::kPrimaryId), c.primaryShown);
            EXPECT_EQ(Text(Page(d, 0), P1::kGroupId), c.groupShown);
            Ok(d);
        });
        for (int row = 0; row < kRows; ++row) {
            EXPECT_EQ(Word(row, 0), c.primaryStored) << row;
            // The mask leaves the top nibble of the word out of the comparison, as it lies outside
            // the three group digits.
            EXPECT_EQ(Word(row, 2) & 0x0FFF, c.groupWord & 0x0FFF) << row;
        }
    }
    Open([&](D& d) {
        // The keys are filtered one by one: both F keys are dropped whatever their case, while 1
        // and a get through, with the a still in lower case. Cancel keeps the half-typed ID out of
        // the image.
        UserInput::Type(Page(d, 0).GetDlgItem(P1::kGroupId), "f1Fa");
        EXPECT_EQ(Text(Page(d, 0), P1::kGroupId), "1a") << "F is the wildcard digit, not an ID digit";
        Cancel(d);
    });
}

// Over Write decides whether the primary ID can be edited and what the global flag becomes. It
// does not decide whether the ID is stored: OK writes the text to the systems with the box ticked
// and with it clear.
TEST_F(Sdl1200CommonDlgTest, OverWriteSetsTheFlagAndEnablesThePrimaryIdWhoseTextIsStoredEitherWay) {
    SetSdl1200Word0(Image(), 0x0100);
    Open([&](D& d) {
        CDialog& p = Page(d, 0);
        EXPECT_FALSE(Enabled(p, P1::kPrimaryId));
        UserInput::Click(p.GetDlgItem(P1::kOverWrite));
        ASSERT_TRUE(Enabled(p, P1::kPrimaryId));
        // The real click checks that enabling the field also lets it take the focus, before any
        // text is entered.
        UserInput::Click(p.GetDlgItem(P1::kPrimaryId));
        EXPECT_EQ(CWnd::GetFocus(), p.GetDlgItem(P1::kPrimaryId)) << "a click reaches the enabled ID";
        Enter(p, P1::kPrimaryId, "2AB");
        Ok(d);
    });
    EXPECT_EQ(g_PrimaryIdOverwrite, 1);
    // Three typed digits are stored with a leading zero, so 2AB becomes 0x02AB. Row 17 stands for
    // the systems.
    EXPECT_EQ(Word(17, 0), 0x02AB);
    Open([&](D& d) {
        CDialog& p = Page(d, 0);
        // The box takes its state from the global that the first OK set, not from the image.
        EXPECT_EQ(p.IsDlgButtonChecked(P1::kOverWrite), BST_CHECKED);
        // The text has to be entered before the box is cleared, since the field is disabled
        // afterwards. It keeps its text then, and the second OK stores it.
        Enter(p, P1::kPrimaryId, "3CD");
        UserInput::Click(p.GetDlgItem(P1::kOverWrite));
        EXPECT_FALSE(Enabled(p, P1::kPrimaryId));
        EXPECT_EQ(Text(p, P1::kPrimaryId), "3CD");
        Ok(d);
    });
    EXPECT_EQ(g_PrimaryIdOverwrite, 0);
    EXPECT_EQ(Word(32, 0), 0x03CD);
}

// A common record that every control of both pages can show: OK copies each
// of its 24 bytes into every system record, over values of the system's own.
TEST_F(Sdl1200CommonDlgTest, OkOverwritesEverySystemRecordFieldByField) {
    // Offsets 0 to 23 in order. The alert mode is the low two bits of byte 7 (0xAB gives 3), and
    // offset 10 holds 4, hence "4 times" on page 2. The values have to be ones the pages can show,
    // because a value without a row in its list is not copied.
    const std::vector<std::uint8_t> common{
        0x23, 0x01, 0x45, 0x00, // primary ID 0123, group ID 045
        0x49, 0x5A, 0x5D, 0xAB, // flags: Call Alert Decode "w/ Voice", alert mode "Repeat"
        2,    5,    4,    3,    7, 255, 40, 30, 12, 20, 5, 6, 3, 1, 2, 9,
    };
    std::memcpy(Image()->bytes + Record(0), common.data(), common.size());
    // The systems start with zeros in the 24 copied bytes, so a field that OK skips shows up as a
    // difference. Bytes 24 to 31 get the marker 0x77, which must survive.
    for (int row = 1; row < kRows; ++row) {
        std::memset(Image()->bytes + Record(row), 0, 24);
        std::memset(Image()->bytes + Record(row) + 24, 0x77, 8);
    }
    // Type 2 shows the display-only boxes and type 3 hides them. The copied bytes must be the same
    // in both cases.
    for (const int display : {2, 3}) {
        SCOPED_TRACE(display);
        SetRadio(display, 0);
        Open([&](D& d) {
            EXPECT_EQ(Text(Page(d, 1), P2::kAlertRepeat), "4 times");
            EXPECT_TRUE(Enabled(Page(d, 1), P2::kAlertRepeat)) << "the repeating alert has a repeat time";
            Ok(d);
        });
        for (int row = 0; row < kRows; ++row) {
            const std::uint8_t* record = Image()->bytes + Record(row);
            // Row 0 is compared too: the common record has to come back from both pages unchanged.
            EXPECT_EQ(std::vector<std::uint8_t>(record, record + 24), common) << row;
            if (row > 0) {
                EXPECT_EQ(std::vector<std::uint8_t>(record + 24, record + 32),
                          std::vector<std::uint8_t>(8, 0x77));
            }
        }
        // After the first round the systems already equal the common record. Clearing system 5
        // makes the second round prove that OK writes again.
        std::memset(Image()->bytes + Record(5), 0, 24);
    }
}

// Hiding a box must not stop its flag from being copied. Each case checks the controls, the copied
// flags and the print for one display type.
TEST_F(Sdl1200CommonDlgTest, OnlyDisplayTypes256ShowTheMenuItemsWhichAreStoredAnyway) {
    Image()->bytes[Record(0) + 4] = 0x00; // the three menus ticked
    // System 3 starts with the opposite flags, so the zero nibble expected below can come only
    // from the copy.
    Image()->bytes[Record(3) + 4] = 0xFF;
    const struct {
        int display;
        bool shown;
    } cases[] = {{3, false}, {5, true}, {2, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display);
        SetRadio(c.display, 0);
        Open([&](D& d) {
            for (const int id : kDisplayOnly) {
                EXPECT_EQ(Shown(Page(d, 0), id), c.shown) << id;
                EXPECT_EQ(Enabled(Page(d, 0), id), c.shown) << id;
            }
            // Control 2220 is outside the display-dependent group and 2201 is hidden in each case,
            // so these two guard against switching the whole page.
            EXPECT_TRUE(Shown(Page(d, 0), 2220));
            EXPECT_FALSE(Shown(Page(d, 0), 2201)) << "Wild Card is never shown";
            Ok(d);
        });
        EXPECT_EQ(At(3, 4) & 0xF0, 0x00) << "Call Alert, Sel Call and Radio Check menus copied";
        // The flags are set again so that the next display type has to copy them anew.
        Image()->bytes[Record(3) + 4] = 0xFF;
        // The print follows the same display type: the two labels searched below must be there
        // exactly when the boxes are shown.
        const std::string html = Print();
        // The label holds an ampersand, so the search accepts it both escaped for HTML and as it
        // is.
        EXPECT_EQ(html.find("Call Alert &amp;Menu") != std::string::npos ||
                      html.find("Call Alert &Menu") != std::string::npos,
                  c.shown)
            << html;
        EXPECT_EQ(html.find("Display Decode ID") != std::string::npos, c.shown);
    }
}

TEST_F(Sdl1200CommonDlgTest, PageTwoDurationsPreambleLedAndValuesWithoutARow) {
    // Each case puts stored into the common byte at offset and 77 into that byte of the systems,
    // runs edit, presses OK and compares the column with after. A 77 that is still there means
    // that the common value was not copied.
    const struct {
        const char* what;
        std::size_t offset;
        std::uint8_t stored;
        std::function<void(D&)> edit;
        std::vector<std::uint8_t> after;
    } cases[] = {
        {"Preamble 255 stays", 14, 255, [](D& d) { EXPECT_EQ(Text(Page(d, 1), P2::kPreambleBitSync), ""); },
         CommonOnly(255, 77)},
        {"Preamble 0 kept unless left", 14, 0,
         [](D& d) { EXPECT_EQ(Text(Page(d, 1), P2::kPreambleBitSync), "0"); }, Every(0)},
        {"Preamble 0 passed through stays 0", 14, 0,
         [](D& d) {
             // The controls of page 2 have to be on the visible tab before they can take focus and
             // keys.
             UserInput::ChooseTab(&d.Tabs(), 1);
             // Focus and Tab leave the field without typing. The minimum of 24 is applied to typed
             // text, so an untouched 0 must stay 0, unlike in the next case.
             UserInput::Focus(Page(d, 1).GetDlgItem(P2::kPreambleBitSync));
             UserInput::Key(Qt::Key_Tab);
             EXPECT_EQ(Text(Page(d, 1), P2::kPreambleBitSync), "0");
         },
         Every(0)},
        {"Preamble typed 5 becomes 24", 14, 0,
         [](D& d) {
             UserInput::ChooseTab(&d.Tabs(), 1);
             // Leaving the field raises the typed 5 to 24, so the new text is visible before OK.
             Enter(Page(d, 1), P2::kPreambleBitSync, "5");
             EXPECT_EQ(Text(Page(d, 1), P2::kPreambleBitSync), "24");
         },
         Every(24)},
        {"Lead In typed 1234", 16, 0,
         [](D& d) {
             UserInput::ChooseTab(&d.Tabs(), 1);
             // The lead-in is kept in steps of 10 ms and rounded down: 1234 becomes 1230 on screen
             // and 123 in the byte.
             Enter(Page(d, 1), P2::kLeadInDelay, "1234");
             EXPECT_EQ(Text(Page(d, 1), P2::kLeadInDelay), "1230");
         },
         Every(123)},
        {"Lead In emptied", 16, 50,
         [](D& d) {
             UserInput::ChooseTab(&d.Tabs(), 1);
             // An emptied field is stored as 0 and overwrites both the common 50 and the systems'
             // 77.
             Enter(Page(d, 1), P2::kLeadInDelay, "");
         },
         Every(0)},
        {"ACK Decode 30", 17, 30, [](D& d) { EXPECT_EQ(Text(Page(d, 1), 2113), "3 sec"); }, Every(30)},
    };
    // Just the byte under test is set up again for each case; the other fields keep what earlier
    // cases stored.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Image()->bytes[Record(0) + c.offset] = c.stored;
        for (int row = 1; row < kRows; ++row)
            Image()->bytes[Record(row) + c.offset] = 77;
        Open([&](D& d) {
            c.edit(d);
            Ok(d);
        });
        EXPECT_EQ(Column(c.offset), c.after);
    }

    // No row: Alert Repeat 1 and ACK Decode 25 leave every system's own.
    Image()->bytes[Record(0) + 10] = 1;
    // The byte counts tenths of a second, as 30 shown as "3 sec" tells. The value 25 has no row in
    // the list, so the text is blank.
    Image()->bytes[Record(0) + 17] = 25;
    // The 4 differs from both common values, 1 and 25, so a copy made by mistake would be seen.
    for (int row = 1; row < kRows; ++row)
        Image()->bytes[Record(row) + 10] = Image()->bytes[Record(row) + 17] = 4;
    Open([&](D& d) {
        EXPECT_EQ(Text(Page(d, 1), P2::kAlertRepeat), "");
        EXPECT_EQ(Text(Page(d, 1), 2113), "");
        EXPECT_EQ(Text(Page(d, 1), 2110), "Twice") << "erased Global Times Two";
        Ok(d);
    });
    for (int row = 1; row < kRows; ++row) {
        EXPECT_EQ(At(row, 10), 4) << row;
        EXPECT_EQ(At(row, 17), 4) << row;
    }
}

// Mode and colour follow different rules. A mode without a row leaves the systems' bytes alone,
// while an unknown colour under a lit LED is stored as 0.
TEST_F(Sdl1200CommonDlgTest, TheLedColourIsAlwaysWrittenAndZeroWhileTheLedIsOff) {
    // The mode picks the list and the colour picks the row. Mode 2 with colour 3 gives Yellow,
    // mode 2 with colour 0 falls back to the LED off list, and mode 7 has no row itself but still
    // offers the colours. With mode 255 the colour is kept even if it has no name, such as 9.
    const struct {
        std::uint8_t mode, colour;
        bool colours; // the colour list, else the LED off list
        const char* shown;
        std::uint8_t stored;
    } cases[] = {
        {0, 3, false, "", 0}, // "-----": the colour goes with the LED
        {2, 0, false, "", 0}, // no colour: the LED is off too
        {2, 3, true, "Yellow", 3},
        {7, 9, true, "", 0}, // unknown mode and colour: nothing chosen
        {7, 6, true, "Cyan", 6},
        {255, 6, false, "", 6}, // an erased mode shows the LED off and keeps the colour
        {255, 9, false, "", 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.colour));
        Image()->bytes[Record(0) + 8] = c.mode;
        // The systems start with the case's colour, so the cases that expect 0 prove that OK
        // writes over them.
        for (int row = 0; row < kRows; ++row)
            Image()->bytes[Record(row) + 9] = c.colour;
        // The mode 77 in system 7 tells whether the common mode was copied.
        Image()->bytes[Record(7) + 8] = 77;
        Open([&](D& d) {
            auto* colours = static_cast<CComboBox*>(Page(d, 1).GetDlgItem(P2::kLedColour));
            // A lit LED offers seven colours. With the LED off the list shrinks to one row, so the
            // count tells which list is loaded.
            EXPECT_EQ(colours->GetCount(), c.colours ? 7 : 1) << "the LED off list holds \"-----\" only";
            EXPECT_EQ(Text(Page(d, 1), P2::kLedColour), c.shown);
            Ok(d);
        });
        EXPECT_EQ(Column(9), Every(c.stored));
        // Modes 0 and 2 are copied over the 77. Modes 7 and 255 leave it in place.
        EXPECT_EQ(At(7, 8), c.mode > 5 ? 77 : c.mode) << "an LED mode without a row is not stored";
    }
}

TEST_F(Sdl1200CommonDlgTest, ThePrintGivesBothTabsThenTheError) {
    SetRadio(5, 0);
    // The lead-in byte counts steps of 10 ms, so 12 has to print as 120 msec.
    Image()->bytes[Record(0) + 16] = 12;
    // 0xDF is 0xFF with bit 5 cleared, and a clear flag means a ticked box. The other flags in the
    // byte stay set.
    Image()->bytes[Record(0) + 6] = 0xDF; // CTCSS/DCS Complement ticked
    const std::string html = Print();
    const std::size_t first = html.find("SDL1200 Common - 1(Common-1)");
    const std::size_t second = html.find("SDL1200 Common - 2(Common-2)");
    const std::size_t error = html.find("!!! ERROR[invalid page] !!!");
    ASSERT_NE(first, std::string::npos) << html;
    ASSERT_NE(second, std::string::npos) << html;
    ASSERT_NE(error, std::string::npos) << html;
    EXPECT_LT(first, second);
    EXPECT_LT(second, error);
    // Cutting the text from the second title to the error keeps the checks below from finding
    // labels that belong to page 1.
    const std::string page2 = html.substr(second, error - second);
    for (const char* text : {"Preamble Bit S", "Lead ", "120", "msec"})
        EXPECT_NE(page2.find(text), std::string::npos) << text << "\n" << page2;
    for (const char* text : {"Decode LED", "Alert Mode", "Emergency", "Auto Reset"})
        EXPECT_EQ(page2.find(text), std::string::npos) << text;
    const std::string page1 = html.substr(first, second - first);
    const std::size_t complement = page1.find("Compl");
    ASSERT_NE(complement, std::string::npos);
    // The search starts at the label, so an "Enable" printed before it does not count.
    EXPECT_NE(page1.find("Enable", complement), std::string::npos) << "a ticked box prints Enable";
    EXPECT_EQ(page1.find("Over Write"), std::string::npos);
    EXPECT_EQ(page1.find("O&amp;ver Write"), std::string::npos);
}

TEST_F(Sdl1200CommonDlgTest, ClosingWithTheRelatedWindowHiddenRemembersIt) {
    Open([&](D& d) {
        ASSERT_TRUE(d.Related().Window() && d.Related().Window()->IsWindowVisible());
        // The button hides the related window. The state is written to the profile even though the
        // dialog is then cancelled.
        UserInput::Click(d.GetDlgItem(SettingsDialog::kRelationButton));
        Cancel(d);
    });
    EXPECT_EQ(GetProfileString("RelatedScreen", "Common"), "0");
}

TEST_F(Sdl1200CommonDlgTest, TheDisplayLanguageNamesTabsLabelsAndRowsAndOkStoresTheKey) {
    // The language is loaded before the dialog is opened, so tabs, labels and list rows are built
    // from the translated texts.
    ASSERT_TRUE(LoadDisplayLanguage(HS_SIGNALLING_TEST_DIR "/language.xml"));
    Open([&](D& d) {
        EXPECT_EQ(d.Tabs().GetItemText(0), "Allgemein-1");
        EXPECT_EQ(Text(Page(d, 0), 2014), "&ANI-Sendeart");
        EXPECT_EQ(Text(Page(d, 1), 2113), "") << "erased ACK Decode Time";
        // The row is chosen by its translated text, but what OK stores is the value behind it, 2.
        // The erased records held 3, so the change shows in each of them.
        Choose(Page(d, 0), 2101, "PTT gedrueckt");
        Ok(d);
    });
    for (int row = 0; row < kRows; ++row)
        EXPECT_EQ(At(row, 4) & 0x03, 2) << row;
    Image()->bytes[Record(0) + 17] = 30;
    Open([&](D& d) {
        EXPECT_EQ(Text(Page(d, 1), 2113), "3 s");
        Cancel(d);
    });
}

// Without the window of page 2 nothing is loaded or stored: the dialog ends
// as if cancelled.
TEST_F(Sdl1200CommonDlgTest, APageWindowThatCannotBeCreatedCancelsTheDialog) {
    std::string script = TempDir::Read(HS_RESOURCES_DIR "/hs730.rc");
    // The newline in front ties the match to the start of a line, so the name inside another line
    // is not taken for the template.
    const std::size_t page2 = script.find("\nIDD_SDL1200_SYS_PAGE2 DIALOGEX");
    ASSERT_NE(page2, std::string::npos);
    // Removes the template from the newline before its name up to and including the next line that
    // starts with END; the 4 is the length of "\nEND".
    script.erase(page2, script.find("\nEND", page2) + 4 - page2);
    ResourceLoader::Install(ResourceScript::Parse(script, "hs730.rc without page 2",
                                                  ResourceScript::IncludeFrom(HS_RESOURCES_DIR)));
    // A copy of the whole block, including the 48 bytes behind the last record, to show that
    // nothing was stored.
    const std::vector<std::uint8_t> before(Image()->bytes + kCommon, Image()->bytes + kCommon + kBlockSize);
    // Run directly, not through Open: DoModal is expected to return by itself, so there is no open
    // dialog to work on.
    D dialog(Image());
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(std::vector<std::uint8_t>(Image()->bytes + kCommon, Image()->bytes + kCommon + kBlockSize),
              before);
}

TEST_F(Sdl1200CommonDlgTest, ScreenshotsOfBothTabs) {
    SetRadio(5, 0);
    SetSdl1200Word0(Image(), 0x0123);
    Open([&](D& d) {
        for (int tab = 0; tab < 2; ++tab) {
            UserInput::ChooseTab(&d.Tabs(), tab);
            const std::string path =
                ::testing::TempDir() + "hs730_sdl1200_common_" + std::to_string(tab + 1) + ".png";
            ASSERT_TRUE(Screenshot::Save(&d, path));
            // Reading the file back proves that a readable image was written. Its pixels are not
            // compared with anything.
            EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
        }
        Cancel(d);
    });
}

} // namespace
