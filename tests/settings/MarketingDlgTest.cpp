// Common > Marketing: how each piece of the radio's identity loads and how
// OK normalises it, the serial number check, the "Marketing" row of a radio
// for another market, the serial-write flag, the custom-code editor opened
// from the dialog, the display language and screenshots.
#include "SettingsFixture.h"

#include "data/radio/OverwriteFlags.h"
#include "platform/grid/FlexGrid.h"
#include "platform/win/testing/Screenshot.h"
#include "settings/marketing/CCustomCodeEditDlg.h"
#include "settings/marketing/CMarketingDlg.h"
#include "ui/print/PrintHost.h"

#include <QTest>

#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Each test writes bytes into the shared radio image, opens a live dialog over it through Open,
// drives the controls from a callback and then reads the image again. The callback has to close
// the dialog itself, with OK or Cancel, because Open returns after the dialog has ended. Besides
// the image, the tests share the global g_SerialWriteCheck, which has to be set before Open.
class MarketingDlgTest : public SettingsFixture {
protected:
    void TearDown() override {
        // The flag is a global and outlives the fixture. Left at 1 by one test, it would enable
        // the serial field in the next.
        g_SerialWriteCheck = 0;
        SettingsFixture::TearDown();
    }
    // Copies without a bounds check, so offset plus length must stay inside the image.
    void Put(std::size_t offset, const Bytes& bytes) {
        std::copy(bytes.begin(), bytes.end(), Image()->bytes + offset);
    }
    Bytes At(std::size_t offset, std::size_t count) {
        return {Image()->bytes + offset, Image()->bytes + offset + count};
    }
    // Builds a fresh dialog on each call, so the controls load from the image as it stands now.
    // The result is the code the dialog ended with, which tests compare with IDOK or IDCANCEL.
    int Open(const std::function<void(CMarketingDlg&)>& work) {
        CMarketingDlg dialog(Image());
        return Run<CMarketingDlg>(dialog, work);
    }
    static void Ok(CMarketingDlg& d) { UserInput::Click(d.GetDlgItem(IDOK)); }
    // The button is hidden in these tests, so a mouse click could not reach it. The click
    // notification is sent to the dialog directly instead.
    static void PressCustomCodeButton(CMarketingDlg& d) {
        CWnd* button = d.GetDlgItem(CMarketingDlg::kCustomCodeButton);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(CMarketingDlg::kCustomCodeButton, BN_CLICKED),
                      reinterpret_cast<LPARAM>(button->GetSafeHwnd()));
    }
};

TEST_F(MarketingDlgTest, EachFieldLoadsAsItsTextAndOkWritesTheNormalisedBytes) {
    // One field per case: the bytes put in the image, the text the control must show for them, and
    // the bytes left after OK without an edit. The last two show whether OK rewrites the field.
    // The firmware's 0xFF part reads as "00" and is stored as 0x00, while the out-of-range month
    // 0x13 reads as "00" and stays 0x13.
    struct Case {
        const char* name;
        std::size_t offset;
        Bytes bytes;
        int control;
        const char* text;
        Bytes stored;
    };
    // Multi-byte values lie low byte first. The date bytes 14 20 05 31 read 2014/05/31, the update
    // data 39 30 00 is 0x3039, or 12345, and the last serial bytes 42 00 read "0042". The unedited
    // serial keeps 0x04 for its letter F, although a typed F is stored as 0xF4, so OK does not
    // write it afresh.
    const Case cases[] = {
        {"serial",
         119170,
         {0x01, 0x04, 0x07, 0xFF, 0x42, 0x00},
         CMarketingDlg::kSerialCode,
         "1F070042",
         {0x01, 0x04, 0x07, 0xFF, 0x42, 0x00}},
        // An erased serial area reads as the defaults, and OK without a
        // change leaves it erased.
        {"erased serial",
         119170,
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
         CMarketingDlg::kSerialCode,
         "2L310000",
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"firmware",
         119072,
         {0x01, 0x23, 0xFF, 0x05},
         CMarketingDlg::kCpuVersion,
         "1.23.00.05",
         {0x01, 0x23, 0x00, 0x05}},
        {"version", 119236, {0x01, 0x15}, CMarketingDlg::kProgrammedVersion, "1.15", {0x01, 0x15}},
        {"no version", 119236, {0x00, 0x00}, CMarketingDlg::kProgrammedVersion, " ", {0x00, 0x00}},
        {"date",
         119232,
         {0x14, 0x20, 0x05, 0x31},
         CMarketingDlg::kProgrammedDate,
         "2014/05/31",
         {0x14, 0x20, 0x05, 0x31}},
        {"month out of range",
         119232,
         {0x14, 0x20, 0x13, 0x31},
         CMarketingDlg::kProgrammedDate,
         "2014/00/31",
         {0x14, 0x20, 0x13, 0x31}},
        {"update data",
         119241,
         {0x39, 0x30, 0x00},
         CMarketingDlg::kUpdateDataVersion,
         "12345",
         {0x39, 0x30, 0x00}},
        {"erased update data",
         119241,
         {0xFF, 0xFF, 0xFF},
         CMarketingDlg::kUpdateDataVersion,
         "",
         {0xFF, 0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case wrote, so that each case differs from the reset image in
        // its own field alone.
        ResetRadioImage(Image());
        Put(c.offset, c.bytes);
        EXPECT_EQ(Open([&](CMarketingDlg& d) {
                      EXPECT_EQ(d.GetDlgItemText(c.control), c.text);
                      Ok(d);
                  }),
                  IDOK);
        EXPECT_EQ(At(c.offset, c.stored.size()), c.stored);
    }
}

// Erased prefix characters show as blanks and stay erased.
TEST_F(MarketingDlgTest, TheErasedPrefixShowsBlanksAndIsKeptAsItWas) {
    // No bytes are put first: the test relies on the prefix being erased in the image that the
    // fixture supplies.
    Open([](CMarketingDlg& d) {
        EXPECT_EQ(d.GetDlgItemText(CMarketingDlg::kSerialPrefix), "  ");
        Ok(d);
    });
    EXPECT_EQ(At(119168, 2), (Bytes{0xFF, 0xFF}));
}

// A lower-case serial letter is the same month as the upper-case one.
TEST_F(MarketingDlgTest, TheSerialLetterIsStoredWhateverItsCase) {
    // The serial field is enabled when the flag is 1, so the flag is set before the dialog opens.
    g_SerialWriteCheck = 1;
    Open([](CMarketingDlg& d) {
        d.SetDlgItemText(CMarketingDlg::kSerialCode, "3f120099");
        Ok(d);
    });
    // "3f120099" splits into 3, f, 12 and 0099. The first two become 0xF3 and 0xF4, the 12 is
    // stored as the binary number 12 rather than 0x12, a 0xFF follows, and the last four digits
    // are stored as digit pairs, low pair first: 0x99, 0x00.
    EXPECT_EQ(At(119170, 6), (Bytes{0xF3, 0xF4, 12, 0xFF, 0x99, 0x00}));
}

TEST_F(MarketingDlgTest, AnInvalidSerialNumberIsRefusedAndTheDialogStaysOpen) {
    // Eight bytes cover the two of the prefix and the six of the serial code, so a partial write
    // of the refused number would show at the end.
    const Bytes before = At(119168, 8);
    // The answer is set in advance because the message box comes up inside the click on OK below.
    messageBoxes.Answer(IDOK);
    EXPECT_EQ(Open([&](CMarketingDlg& d) {
                  // The second character is a digit, where an accepted code such as "3f120099" has
                  // a letter.
                  d.SetDlgItemText(CMarketingDlg::kSerialCode, "12345678");
                  Ok(d);
                  const MessageBoxRequest box = messageBoxes.Last();
                  EXPECT_EQ(box.text, "Invalid No.\nRetry to input No.");
                  EXPECT_EQ(box.caption, "Error");
                  EXPECT_TRUE(d.IsWindowVisible());
                  // The refused text is cleared for the retry. The dialog is still open at this
                  // point, so the test has to close it with Cancel, which gives the IDCANCEL
                  // expected from Open.
                  EXPECT_EQ(d.GetDlgItemText(CMarketingDlg::kSerialCode), "");
                  UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
              }),
              IDCANCEL);
    EXPECT_EQ(At(119168, 8), before);
}

TEST_F(MarketingDlgTest, TheSerialWriteFlagDecidesWhetherTheSerialCanBeEdited) {
    for (const int flag : {0, 1}) {
        SCOPED_TRACE(flag);
        g_SerialWriteCheck = flag;
        Open([&](CMarketingDlg& d) {
            // IsWindowEnabled returns a BOOL, so it is turned into a bool before the comparison
            // with the flag.
            EXPECT_EQ(d.GetDlgItem(CMarketingDlg::kSerialCode)->IsWindowEnabled() != FALSE, flag == 1);
            EXPECT_FALSE(d.GetDlgItem(CMarketingDlg::kSerialPrefix)->IsWindowEnabled());
            EXPECT_FALSE(d.GetDlgItem(CMarketingDlg::kSerialWriteCheck)->IsWindowVisible());
            Ok(d);
        });
        // The check box for the flag stays hidden for both values, and OK must not overwrite the
        // global from it.
        EXPECT_EQ(g_SerialWriteCheck, flag);
    }
}

TEST_F(MarketingDlgTest, TheMarketingRowShowsOnlyForTheHomeMarketOnScreenAndInPrint) {
    for (const std::uint8_t region : {0, 1}) {
        SCOPED_TRACE(region);
        Image()->bytes[119240] = region;
        Open([&](CMarketingDlg& d) {
            EXPECT_EQ(d.GetDlgItem(CMarketingDlg::kMarketing)->IsWindowVisible() != FALSE, region == 0);
            // The control holds "USA" even while it is hidden, so its text says nothing about
            // visibility. That is why the screen and the print are each checked for the region.
            EXPECT_EQ(d.GetDlgItemText(CMarketingDlg::kMarketing), "USA");
            EXPECT_FALSE(d.GetDlgItem(CMarketingDlg::kCustomCodeButton)->IsWindowVisible());
            UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
        });
        // Printing works on a window created without the modal loop, so this part bypasses Open
        // and has to destroy the window before deleting the object.
        auto* dialog = new CMarketingDlg(Image());
        CreateScreenWindow(dialog);
        std::string html;
        dialog->BuildHtml(html, Image());
        EXPECT_EQ(html.find("USA") != std::string::npos, region == 0) << html;
        // This row is printed for both regions, which proves that a missing "USA" does not come
        // from an empty page.
        EXPECT_NE(html.find("Last Programmed HS"), std::string::npos) << html;
        EXPECT_EQ(html.find("Custom Type"), std::string::npos);
        EXPECT_EQ(html.find("Enhancement"), std::string::npos);
        dialog->DestroyWindow();
        delete dialog;
    }
}

class CustomCodeEditTest : public MarketingDlgTest {
protected:
    // Opens the editor from Marketing with the values F, 5, then zeros.
    void Edit(const std::function<void(CCustomCodeEditDlg&)>& work, const char* expectedFirstEdits) {
        // The editor runs nested inside the Marketing dialog. Its callback must be registered
        // before the button is pressed, since the press returns after the editor has closed. The
        // first two code fields are then compared as one string joined by a comma, which shows
        // what the editor handed back before Marketing itself is closed.
        Open([&](CMarketingDlg& d) {
            d.SetDlgItemText(CMarketingDlg::kFirstCustomCode, "F5000000");
            modal.Expect(CCustomCodeEditDlg::IDD,
                         [&](CDialog& e) { work(static_cast<CCustomCodeEditDlg&>(e)); });
            PressCustomCodeButton(d);
            EXPECT_EQ(d.GetDlgItemText(CMarketingDlg::kFirstCustomCode) + "," +
                          d.GetDlgItemText(CMarketingDlg::kFirstCustomCode + 1),
                      expectedFirstEdits);
            Ok(d);
        });
    }
    // Finds the mark's cell from the code and sends real mouse events to it. The cell is scrolled
    // into view and pending events are processed before its rectangle is read, because scrolling
    // moves the cell and an earlier position would hit another one.
    static void DoubleClickMark(CCustomCodeEditDlg& e, int code) {
        CVSFlexGrid& grid = e.Grid();
        FlexGrid* control = grid.GetControl();
        const long row = CCustomCodeEditDlg::MarkRow(code);
        const long col = CCustomCodeEditDlg::MarkCol(code);
        grid.SetFocus();
        grid.ShowCell(row, col);
        UserInput::ProcessEvents();
        const QPoint at = control->CellRect(static_cast<int>(row), static_cast<int>(col)).center();
        QTest::mouseClick(control->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(control->viewport(), Qt::LeftButton, {}, at);
        UserInput::ProcessEvents();
    }
};

TEST_F(CustomCodeEditTest, TheBufferShowsAsMarksAndOkHandsTheSwitchedCodesBack) {
    Edit(
        [](CCustomCodeEditDlg& e) {
            // Value 0xF: codes 0-3; value 0x5: the first and third of 4-7.
            for (int code = 0; code < 8; ++code)
                EXPECT_EQ(e.IsCodeOn(code), code < 4 || code == 4 || code == 6) << code;
            // Labels run down 32 rows and then move two columns to the right, with the marks
            // between them. Function-33 is code 32, so row 0, column 2; function-256 is code 255,
            // so row 255 % 32 = 31 and column 255 / 32 * 2 = 14.
            EXPECT_EQ(e.Grid().GetTextMatrix(0, 2), "function-33");
            EXPECT_EQ(e.Grid().GetTextMatrix(5, 0), "function-6");
            EXPECT_EQ(e.Grid().GetTextMatrix(31, 14), "function-256");
            EXPECT_EQ(e.Grid().GetTextMatrix(CCustomCodeEditDlg::MarkRow(8), CCustomCodeEditDlg::MarkCol(8)),
                      " - ");
            // The mark beside function-33 is code 32, bit 0 of value 8.
            DoubleClickMark(e, 32);
            EXPECT_TRUE(e.IsCodeOn(32));
            // Enter on the label of code 1 switches it off and leaves the dialog open.
            e.Grid().SetFocus();
            e.Grid().SetRow(1);
            e.Grid().SetCol(0);
            UserInput::Key(Qt::Key_Return);
            EXPECT_FALSE(e.IsCodeOn(1));
            EXPECT_TRUE(e.IsWindowVisible());
            // Two presses of Space must end where they began, with code 1 still off.
            UserInput::Key(Qt::Key_Space);
            UserInput::Key(Qt::Key_Space);
            EXPECT_FALSE(e.IsCodeOn(1));
            const std::string shot = ::testing::TempDir() + "hs730_custom_code_edit.png";
            EXPECT_TRUE(Screenshot::Save(&e, shot));
            // Each hex digit holds four codes, the lowest code in bit 0. Switching code 1 off
            // turns F into D, and code 32 puts a 1 in the ninth digit, which is the first digit of
            // the second field.
            UserInput::Click(e.GetDlgItem(IDOK));
        },
        "D5000000,10000000");
}

TEST_F(CustomCodeEditTest, CancelLeavesMarketingsCodesAsTheyWere) {
    Edit(
        [](CCustomCodeEditDlg& e) {
            // A mark is changed before the editor is cancelled. Without this change the unchanged
            // fields would prove nothing.
            DoubleClickMark(e, 32);
            UserInput::Click(e.GetDlgItem(1096));
        },
        "F5000000,00000000");
}

TEST_F(MarketingDlgTest, TheDisplayLanguageRenamesTheDialogsAndThePrintRows) {
    // The language is loaded before a dialog is created, and the test stops here if the file
    // cannot be read, since every later text depends on it.
    ASSERT_TRUE(LoadDisplayLanguage(HS_SETTINGS_TEST_DIR "/language.xml"));
    Open([&](CMarketingDlg& d) {
        EXPECT_EQ(d.GetWindowText(), "Vertrieb");
        EXPECT_EQ(d.GetDlgItemText(2007), "&Modellcode");
        modal.Expect(CCustomCodeEditDlg::IDD, [](CDialog& e) {
            EXPECT_EQ(e.GetWindowText(), "Sondercodes");
            EXPECT_EQ(static_cast<CCustomCodeEditDlg&>(e).Grid().GetTextMatrix(0, 0), "Funktion-1");
            UserInput::Click(e.GetDlgItem(1096));
        });
        PressCustomCodeButton(d);
        UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
    });
    auto* dialog = new CMarketingDlg(Image());
    CreateScreenWindow(dialog);
    std::string html;
    dialog->BuildHtml(html, Image());
    // The label on screen starts with an ampersand for its keyboard shortcut. The search uses the
    // bare word, so it matches with or without that mark.
    EXPECT_NE(html.find("Modellcode"), std::string::npos) << html;
    dialog->DestroyWindow();
    delete dialog;
}

TEST_F(MarketingDlgTest, Screenshot) {
    Put(119072, {0x01, 0x23, 0x00, 0x05});
    // One write fills two neighbouring fields: four bytes of date at 119232, then two of version
    // at 119236.
    Put(119232, {0x14, 0x20, 0x05, 0x31, 0x01, 0x15});
    Put(119170, {0x01, 0x04, 0x07, 0xFF, 0x42, 0x00});
    Open([](CMarketingDlg& d) {
        const std::string shot = ::testing::TempDir() + "hs730_marketing.png";
        EXPECT_TRUE(Screenshot::Save(&d, shot));
        UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
    });
}

} // namespace
