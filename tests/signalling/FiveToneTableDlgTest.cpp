// Signaling > 5-Tone > 5-Tone Table: what the grid shows, typed and pasted
// values as stored, the gap that follows a tone period, the read-only tones
// of the standard formats, the decode band check on OK, the timer table
// recomputed after the store, the saved placement and the print.
#include "settings/SettingsFixture.h"

#include "data/signalling/ToneTimerTables.h"
#include "platform/win/testing/Screenshot.h"
#include "platform/win/windows/SystemMetrics.h"
#include "share/language/LanguageTable.h"
#include "share/program/XmlProfile.h"
#include "signalling/fivetone/C5ToneTableDlg.h"
#include "ui/controls/DialogHelpers.h"

#include <QImage>

namespace {

using Dlg = C5ToneTableDlg;

// Byte offset of the first format in the radio image. A format takes kRowSize bytes: sixteen
// two-byte tones in bytes 0 to 31, then single-byte settings, among them the gap in byte 33 and
// the decode tolerance in byte 34.
constexpr std::size_t kTable = 193264;
constexpr std::size_t kRowSize = 36;
constexpr long kUser1 = 14;
constexpr long kUser2 = 15;
constexpr long kZvei1 = 1;

class FiveToneTableDlgTest : public SettingsFixture {
protected:
    // Gives all fifteen formats the same evenly spaced tones, stored in tenths: digit 0 holds
    // 10000 and shows as 1000, digit 15 holds 25000 and shows as 2500.
    void SetUp() override {
        SettingsFixture::SetUp();
        for (int format = 0; format < 15; ++format)
            for (int digit = 0; digit < 16; ++digit)
                SetTone(format + 1, digit, static_cast<std::uint16_t>(10000 + 1000 * digit));
        // No decode tolerance: only equal user tones would overlap.
        Byte(kUser1, 34) = 0;
        Byte(kUser2, 34) = 0;
    }
    // Writes the raw value low byte first, past the dialog's rules. Columns count from 1 and
    // digits from 0, and grid row 0 is the header, so digit 2 shows in row 3. Column 14, digit 1
    // lies at 193264 + 468 + 2 = 193734.
    void SetTone(long column, int digit, std::uint16_t stored) {
        const std::size_t at = kTable + kRowSize * static_cast<std::size_t>(column - 1) + 2 * digit;
        Image()->bytes[at] = static_cast<std::uint8_t>(stored);
        Image()->bytes[at + 1] = static_cast<std::uint8_t>(stored >> 8);
    }
    std::uint32_t Tone(long column, int digit) {
        const std::size_t at = kTable + kRowSize * static_cast<std::size_t>(column - 1) + 2 * digit;
        return Image()->bytes[at] | Image()->bytes[at + 1] << 8;
    }
    std::uint8_t& Byte(long column, std::size_t offset) {
        return Image()->bytes[kTable + kRowSize * static_cast<std::size_t>(column - 1) + offset];
    }
    // Builds a new dialog for each call, so a second Open starts from what the first left in the
    // image and the profile. The work has to end the dialog itself, with OK or Cancel.
    int Open(const std::function<void(Dlg&)>& work) {
        Dlg dialog(Image());
        return Run<Dlg>(dialog, work);
    }
    static std::string Cell(Dlg& d, long row, long column) { return d.Grid()->GetTextMatrix(row, column); }
    static void GoTo(Dlg& d, long row, long column) {
        UserInput::Focus(d.Grid());
        d.Grid()->SetRow(row);
        d.Grid()->SetCol(column);
    }
    // The first Return opens the cell editor and the second commits, so the value rules have run
    // when the caller reads the cell. A failed assertion leaves only this helper; the calling test
    // goes on.
    static void TypeInto(Dlg& d, long row, long column, const std::string& text) {
        GoTo(d, row, column);
        UserInput::Key(Qt::Key_Return);
        ASSERT_NE(d.Grid()->GetEditWindow(), nullptr);
        UserInput::TypeAtCaret(text);
        UserInput::Key(Qt::Key_Return);
    }
    static void PasteInto(Dlg& d, long row, long column, const std::string& text) {
        GoTo(d, row, column);
        CopyTextToClipboard(&d, text);
        UserInput::Key(Qt::Key_V, Qt::ControlModifier);
    }
    static unsigned long BackColor(Dlg& d, long row, long column) {
        return d.Grid()->GetCell(6, GridVariant(row), GridVariant(column)).ToColor();
    }
    static unsigned long TextColor(Dlg& d, long row, long column) {
        return d.Grid()->GetCell(7, GridVariant(row), GridVariant(column)).ToColor();
    }
};

TEST_F(FiveToneTableDlgTest, ShownTypedAndPastedValues) {
    // The tenth is cut off, not rounded, so 10605 shows as 1060. An erased tone shows as 0, and
    // the gap byte counts steps of 5 ms, so 30 shows as 150.
    SetTone(kZvei1, 0, 10605);
    SetTone(kUser1, 1, 0xFFFF);
    Byte(kUser2, 33) = 30;
    Open([&](Dlg& d) {
        EXPECT_EQ(Cell(d, 0, kUser1), "USER1");
        EXPECT_EQ(Cell(d, Dlg::kGapGridRow, 0), "Gap Prd(ms)");
        EXPECT_EQ(Cell(d, 1, kZvei1), "1060");
        EXPECT_EQ(Cell(d, 2, kUser1), "0");
        EXPECT_EQ(Cell(d, Dlg::kGapGridRow, kUser2), "150");
        // The cases run in order on one dialog: the refused "12abc" relies on the 1500 pasted just
        // before it. 250 rises to the lowest tone, 300, while 0 passes as no tone. A gap ends at
        // 1275 because its byte holds at most 255 steps of 5 ms, and 7 falls onto the step at 5.
        const struct {
            long row, column;
            const char* text;
            bool paste;
            const char* shown;
        } cases[] = {
            {3, kUser1, "250", false, "300"},
            {4, kUser1, "0", false, "0"},
            {Dlg::kGapGridRow, kUser1, "1300", false, "1275"},
            {Dlg::kGapGridRow, kUser2, "7", false, "5"},
            {5, kUser2, "1500", true, "1500"},
            {5, kUser2, "12abc", true, "1500"},
            {6, kUser2, "", true, "0"},
            {3, kZvei1, "1500", true, "1200"}, // read only: no change
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.text);
            if (c.paste)
                PasteInto(d, c.row, c.column, c.text);
            else
                TypeInto(d, c.row, c.column, c.text);
            EXPECT_EQ(Cell(d, c.row, c.column), c.shown);
        }
        // Read while the dialog is still open: a paste reaches the image without OK. Row 5 is
        // digit 4, so the pasted 1500 is stored as 15000, and the empty text turns digit 5 from
        // 15000 into 0.
        EXPECT_EQ(Tone(kUser2, 4), 15000u);
        EXPECT_EQ(Tone(kUser2, 5), 0u);
        EXPECT_EQ(Tone(kZvei1, 2), 12000u);
        // An edited period sets the gap to one and a half times its length, on a 5 ms step: 100
        // gives 150, and 33 gives 45 where the plain product is 49.5.
        for (auto [period, gap] : {std::pair{"100", "150"}, {"33", "45"}}) {
            TypeInto(d, Dlg::kPeriodGridRow, kZvei1, period);
            EXPECT_EQ(Cell(d, Dlg::kGapGridRow, kZvei1), gap) << period;
        }
        UserInput::Click(d.GetDlgItem(Dlg::kCancelButton));
    });
}

// A standard format locks its tone rows but not its period row, and the background colour shows
// the difference. The hidden column keeps its place in the grid, so USER1 is still column 14.
TEST_F(FiveToneTableDlgTest, StandardTonesAreReadOnlyAndTp40IsHidden) {
    Open([&](Dlg& d) {
        EXPECT_FALSE(d.IsCellEditable(1, kZvei1));
        EXPECT_TRUE(d.IsCellEditable(Dlg::kPeriodGridRow, kZvei1));
        EXPECT_TRUE(d.IsCellEditable(1, kUser2));
        EXPECT_EQ(BackColor(d, 1, kZvei1), RgbColor(224, 255, 255));
        EXPECT_NE(BackColor(d, Dlg::kPeriodGridRow, kZvei1), RgbColor(224, 255, 255));
        EXPECT_TRUE(d.Grid()->GetColHidden(13)) << "TP40";
        GoTo(d, 1, kZvei1);
        UserInput::Key(Qt::Key_Return);
        EXPECT_EQ(d.Grid()->GetEditWindow(), nullptr);
        UserInput::Click(d.GetDlgItem(Dlg::kCancelButton));
    });
}

// With 2.0 % to either side, 1000 reaches up to 1020 and 1040 down to 1019.2, so the bands
// overlap; 1041 starts at 1020.18 and clears it. The tones left from SetUp stay apart too: 2400
// ends at 2448 and 2500 starts at 2450.
TEST_F(FiveToneTableDlgTest, OverlappingDecodeBandsKeepTheDialogOpen) {
    Byte(kUser1, 34) = 20; // 2.0 %
    Open([&](Dlg& d) {
        TypeInto(d, 1, kUser1, "1000");
        TypeInto(d, 2, kUser1, "1040");
        // Queued before the click, because the message box opens and has to be answered while the
        // click is still being handled.
        messageBoxes.Answer(IDOK);
        UserInput::Click(d.GetDlgItem(IDOK));
        EXPECT_EQ(messageBoxes.Last().text,
                  "Decode band width are duplicated.\nChange tone freq. or decode precision.");
        EXPECT_EQ(TextColor(d, 1, kUser1), RgbColor(255, 0, 0));
        EXPECT_EQ(TextColor(d, 2, kUser1), RgbColor(255, 0, 0));
        EXPECT_EQ(TextColor(d, 3, kUser1), RgbColor(0, 0, 0));
        EXPECT_TRUE(d.IsWindowVisible()) << "still open";
        TypeInto(d, 2, kUser1, "1041");
        UserInput::Click(d.GetDlgItem(IDOK));
    });
    EXPECT_EQ(messageBoxes.Records().size(), 1u);
}

TEST_F(FiveToneTableDlgTest, OkStoresEditableCellsAndRecomputesTheTimers) {
    SetTone(kZvei1, 0, 10605);
    SetTone(kUser1, 3, 0xFFFF);
    const int answer = Open([&](Dlg& d) {
        TypeInto(d, 1, kUser1, "2550");
        UserInput::Click(d.GetDlgItem(IDOK));
    });
    EXPECT_EQ(answer, IDOK);
    // Stored again from its text, 1060 would come back as 10600, so the kept last digit shows that
    // the cell was skipped.
    EXPECT_EQ(Tone(kZvei1, 0), 10605u) << "read-only cells are not stored again";
    EXPECT_EQ(Tone(kUser1, 0), 25500u);
    EXPECT_EQ(Tone(kUser1, 3), 0xFFFFu) << "an erased tone (no tone, as 0 is) left as it showed stays";
    // The copy is taken after the dialog has stored, so recomputing it must change nothing. Timers
    // worked out before the new 2550 was written would be out of date here.
    RadioImageHolder expected;
    CopyRadioImage(expected.Image(), Image());
    CalcFiveToneTimerTable(expected.Image());
    EXPECT_EQ(std::memcmp(expected.Image()->bytes, Image()->bytes, sizeof Image()->bytes), 0)
        << "the timer table is up to date";
}

TEST_F(FiveToneTableDlgTest, PlacementIsKeptAndTheTemplateIsTheSmallestSize) {
    // A desktop with room for the template and more; a smaller one keeps
    // the window on it.
    SetDesktopSizeOverride(1920, 1080);
    // Kept outside the work so that the second opening can be measured against the first. Both
    // openings end with Cancel, so the placement is saved without an OK.
    CRect first;
    Open([&](Dlg& d) {
        d.GetWindowRect(&first);
        MINMAXINFO info{};
        d.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        // The frame may only become known once the window shows.
        EXPECT_NEAR(info.ptMinTrackSize.x, first.Width(), 8);
        EXPECT_NEAR(info.ptMinTrackSize.y, first.Height(), 8);
        d.MoveWindow(first.left + 10, first.top + 20, first.Width() + 40, first.Height() + 30);
        UserInput::Click(d.GetDlgItem(Dlg::kCancelButton));
    });
    EXPECT_FALSE(GetProfileString(Dlg::kProfileSection, "Grid_Width", "").empty());
    Open([&](Dlg& d) {
        CRect second;
        d.GetWindowRect(&second);
        EXPECT_NEAR(second.Width(), first.Width() + 40, 8);
        EXPECT_NEAR(second.Height(), first.Height() + 30, 8);
        UserInput::Click(d.GetDlgItem(Dlg::kCancelButton));
    });
    SetDesktopSizeOverride(0, 0);
}

// Records the topic asked for; knows only the topic it was given.
class TopicRecorder : public HelpProvider {
public:
    bool HasHelpTopic(int rid) const override { return rid == known; }
    void ShowHelpContext(int rid, CWnd*) override { shown = rid; }
    int known = 0;
    int shown = 0;
};

TEST_F(FiveToneTableDlgTest, HelpIsTheCurrentRowsTopicElseTheScreens) {
    TopicRecorder help;
    SetHelpProvider(&help);
    Open([&](Dlg& d) {
        // The period row's own topic wins when it is known; with no topic known, F1 falls back to
        // the screen's. With the focus on the Help button the row no longer counts, although GoTo
        // has just selected it. Each case expects another topic than the one before, so a value
        // left over in shown cannot pass.
        const struct {
            bool focusGrid;
            int known, shown;
        } cases[] = {
            {true, MakeRid(17, 405, 1013), MakeRid(17, 405, 1013)},
            {true, 0, MakeRid(0, 405, 0)},
            {false, MakeRid(0, 405, 2450), MakeRid(0, 405, 2450)},
        };
        for (const auto& c : cases) {
            GoTo(d, Dlg::kPeriodGridRow, kUser1);
            if (!c.focusGrid)
                UserInput::Focus(d.GetDlgItem(kHelpButtonId));
            help.known = c.known;
            UserInput::Key(Qt::Key_F1);
            EXPECT_EQ(help.shown, c.shown) << c.known;
        }
        UserInput::Click(d.GetDlgItem(Dlg::kCancelButton));
    });
    // The provider is a local object, so its pointer is withdrawn before the test returns.
    SetHelpProvider(nullptr);
}

TEST_F(FiveToneTableDlgTest, TheHeadersAreTranslated) {
    ASSERT_TRUE(LoadDisplayLanguage(HS_SIGNALLING_TEST_DIR "/language.xml"));
    Open([&](Dlg& d) {
        EXPECT_EQ(Cell(d, 0, kUser1), "Benutzer1");
        EXPECT_EQ(Cell(d, 0, kUser2), "USER2");
        EXPECT_EQ(Cell(d, Dlg::kGapGridRow, 0), "Pause(ms)");
        UserInput::Click(d.GetDlgItem(Dlg::kCancelButton));
    });
}

TEST_F(FiveToneTableDlgTest, PrintAndScreenshot) {
    Dlg screen(Image());
    std::string page;
    // Starts as true, so the check below passes only if GetHtml clears it.
    bool more = true;
    screen.GetHtml(page, Image(), &more, true);
    EXPECT_FALSE(more) << "18 rows fit one page";
    EXPECT_EQ(
        page.rfind(
            "<table width=\"100%\"><colgroup span=\"1\"></colgroup>\n<tr><th colspan=\"1\">[5-Tone Table]",
            0),
        0u);
    EXPECT_EQ(page.find("TP40"), std::string::npos);
    EXPECT_NE(page.find("Gap Prd(ms)"), std::string::npos);
    screen.DestroyWindow();
    Open([&](Dlg& d) {
        const std::string path = ::testing::TempDir() + "hs730_5tone_table.png";
        ASSERT_TRUE(Screenshot::Save(&d, path));
        EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
        UserInput::Click(d.GetDlgItem(Dlg::kCancelButton));
    });
}

} // namespace
