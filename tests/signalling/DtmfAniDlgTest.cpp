// Signaling > DTMF > DTMF ANI: the code, the transmit bits, stored values
// without a row, what each radio shows, help, Enter, the print, the display
// language and a screenshot.
#include "DtmfFixture.h"

#include "data/fields/signalling/DtmfTwoToneFields.h"
#include "platform/win/testing/Screenshot.h"
#include "share/language/LanguageTable.h"
#include "signalling/CDtmfAniDlg.h"
#include "ui/help/ContextHelp.h"
#include "ui/print/PrintHost.h"

#include <QImage>

namespace {

using D = CDtmfAniDlg;

// Drives the ANI dialog through simulated user input and compares the raw image bytes before and
// after. A test first prepares bytes or the radio type, then Open builds a fresh dialog on the
// shared image and runs a callback as the user, which must end it with Ok or Cancel. The checks
// after Open see what that ending stored. Print takes the other path: it creates the window
// without a modal run and returns the HTML. Since the image outlives the dialogs, a later Open in
// the same test starts from what the earlier one stored.
class DtmfAniDlgTest : public DtmfFixture {
protected:
    void SetUp() override {
        // The base SetUp must run first: it fills 191968 to 192399 with 0xFF and would wipe the
        // values set below.
        DtmfFixture::SetUp();
        Image()->bytes[192320] = 0x15; // bits 0-4 are not the dialog's
        Image()->bytes[192321] = 2;
        Image()->bytes[192322] = 50;
        // The 16 code bytes start at 192336, so 192352 is the first byte behind them. Known values
        // here (0x31 to 0x34) reveal a code written too far.
        for (int k = 0; k < 4; ++k)
            Image()->bytes[192352 + k] = static_cast<std::uint8_t>(0x31 + k);
    }
    int Open(const std::function<void(D&)>& work) {
        D dialog(Image());
        return Run<D>(dialog, work);
    }
    std::string Print() {
        auto* dialog = new D(Image());
        CreateScreenWindow(dialog);
        std::string html;
        // The HTML is built while the window exists; the window is destroyed before the object is
        // deleted.
        dialog->BuildHtml(html, Image());
        dialog->DestroyWindow();
        delete dialog;
        return html;
    }
};

TEST_F(DtmfAniDlgTest, CodeAndTransmitAreStoredInTheirBytesOnly) {
    // Transmit sits in bits 5-6 above the preset 0x15, so the three cases expect 0x35, 0x55 and
    // 0x75. The 17-digit text loses its last digit, because the code holds 16.
    const struct {
        const char* typed;
        const char* transmit;
        std::vector<std::uint8_t> code;
        std::uint8_t byte0;
    } cases[] = {
        {"12*#", "PTT Released", Code({1, 2, 14, 15}, 16), 0x15 | 1 << 5},
        {"", "PTT Pressed", Code({}, 16), 0x15 | 2 << 5},
        {"12345678901234567",
         "Press & Release",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6},
         0x15 | 3 << 5},
    };
    const std::vector<std::uint8_t> pageStart = Bytes(192352, 4);
    // The cases share one image. The empty code therefore has to overwrite the digits 1, 2, 14, 15
    // of the first case with 0xFF.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Open([&](D& d) {
            Enter(d, D::kCode, c.typed);
            Choose(d, D::kTransmit, c.transmit);
            Ok(d);
        });
        EXPECT_EQ(Bytes(192336, 16), c.code);
        EXPECT_EQ(Image()->bytes[192320], c.byte0);
        EXPECT_EQ(Bytes(192352, 4), pageStart);
    }
    // The last case left 16 valid digits. Spoiling the third one must show "12", although valid
    // digits follow it.
    Image()->bytes[192338] = 16; // a byte above 15 ends the code
    Open([&](D& d) {
        EXPECT_EQ(Text(d, D::kCode), "12");
        Cancel(d);
    });
}

TEST_F(DtmfAniDlgTest, ValuesWithoutARowAndHiddenSettingsSurviveOk) {
    const struct {
        int display;
        bool idRecordShown;
    } cases[] = {{0, false}, {1, false}, {3, false}, {4, false}, {2, true}, {5, true}, {6, true}};
    // ID Record is expected on display types 2, 5 and 6 only; on the others its bit must survive
    // OK unseen.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display);
        SetRadio(c.display, 0);
        Image()->bytes[192320] = 0x80 | 0x15; // ID Record "Disable"
        Image()->bytes[192321] = 3;           // no delay of 150 ms
        Open([&](D& d) {
            EXPECT_EQ(Text(d, D::kDelayTime), "");
            EXPECT_EQ(Shown(d, D::kIdRecord), c.idRecordShown);
            EXPECT_EQ(Shown(d, 2009), c.idRecordShown);
            EXPECT_EQ(Enabled(d, D::kIdRecord), c.idRecordShown);
            // The text is filled in even where the setting is hidden, and bit 7 must still be set
            // after OK.
            EXPECT_EQ(Text(d, D::kIdRecord), "Disable");
            EXPECT_EQ(Text(d, D::kAniType), "Page");
            EXPECT_FALSE(Shown(d, D::kAniType));
            EXPECT_FALSE(Shown(d, 2001));
            Ok(d);
        });
        EXPECT_EQ(Image()->bytes[192320], 0x80 | 0x15);
        EXPECT_EQ(Image()->bytes[192321], 3);
    }
    // The loop ended with display type 6, where ID Record is shown and can be chosen. "Enable"
    // clears bit 7, so 0x95 becomes 0x15.
    Open([&](D& d) {
        Choose(d, D::kIdRecord, "Enable");
        Ok(d);
    });
    EXPECT_EQ(Image()->bytes[192320], 0x15);
}

TEST_F(DtmfAniDlgTest, F1AndEnter) {
    RecordingHelp help;
    SetHelpProvider(&help);
    // With the control's own topic known, F1 shows 4012102. With 0 no topic matches, and the
    // dialog's 4010000 is shown instead.
    for (const int known : {MakeRid(0, D::IDD, D::kTransmit), 0}) {
        help.known = known;
        Open([&](D& d) {
            d.GotoDlgCtrl(d.GetDlgItem(D::kTransmit));
            UserInput::ProcessEvents();
            UserInput::Key(Qt::Key_F1);
            // No Tab follows the typing, so the focus is still in the code when Enter is pressed.
            UserInput::Type(d.GetDlgItem(D::kCode), "12");
            UserInput::Key(Qt::Key_Return);
            EXPECT_TRUE(d.IsWindowVisible()) << "Enter in the code closes nothing";
            Cancel(d);
        });
    }
    // The provider is a local of this test, so it is taken out while it still exists.
    SetHelpProvider(nullptr);
    EXPECT_EQ(help.shown, (std::vector<int>{4012102, 4010000}));
}

TEST_F(DtmfAniDlgTest, ThePrintHoldsWhatTheRadioShows) {
    const std::vector<std::string> always{"DTMF ANI T&ransmit", "50 mS (10 dig)", "DTMF ANI &Delay Time",
                                          "DTMF ANI &Speed",    "DTMF ANI &Code", "1234"};
    Image()->bytes[192336] = 1;
    Image()->bytes[192337] = 2;
    Image()->bytes[192338] = 3;
    Image()->bytes[192339] = 4;
    for (const int display : {2, 0}) {
        SCOPED_TRACE(display);
        SetRadio(display, 0);
        const std::string html = Print();
        for (const std::string& text : always)
            EXPECT_NE(html.find(text), std::string::npos) << text << "\n" << html;
        // A setting the radio hides must be missing from the print too: display type 0 has no ID
        // Record.
        EXPECT_EQ(html.find("ID Record") != std::string::npos, display == 2);
        EXPECT_EQ(html.find("ANI &Type"), std::string::npos);
    }
}

TEST_F(DtmfAniDlgTest, TheDisplayLanguageNamesTheRowsAndOkStoresTheKey) {
    ASSERT_TRUE(LoadDisplayLanguage(HS_SIGNALLING_TEST_DIR "/language.xml"));
    Open([&](D& d) {
        EXPECT_EQ(d.GetWindowText(), "DTMF-Kennung");
        EXPECT_EQ(Text(d, 2008), "&Kennung");
        Choose(d, D::kTransmit, "PTT losgelassen");
        Ok(d);
    });
    // The stored value is 1, the same as for the English "PTT Released", so the translated label
    // never reaches the image.
    EXPECT_EQ(GetDtmfAniTransmit(Image()), 1U);
}

TEST_F(DtmfAniDlgTest, Screenshot) {
    Open([&](D& d) {
        Enter(d, D::kCode, "1234");
        Choose(d, D::kTransmit, "PTT Pressed");
        const std::string path = ::testing::TempDir() + "hs730_dtmf_ani.png";
        ASSERT_TRUE(Screenshot::Save(&d, path));
        // Loading the picture again proves that it can be decoded, not just that a file was
        // written.
        EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
        Cancel(d);
    });
}

} // namespace
