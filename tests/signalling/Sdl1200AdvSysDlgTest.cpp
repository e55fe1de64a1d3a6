// Signaling > SDL1200 > SDL1200 System: the keys that run the cell actions
// on the selected rows (and not while the mouse rests on the header), the
// ID editor, the columns an LCD type shows, the beep tone preview, copy and
// paste through the keys, OK and Cancel, placement, widths, F1 and a
// screenshot.
#include "DtmfFixture.h"

#include "platform/grid/FlexGrid.h"
#include "platform/sys/core/MessageBoxTypes.h"
#include "platform/win/sound/WaveOut.h"
#include "platform/win/testing/Screenshot.h"
#include "share/language/LanguageTable.h"
#include "share/program/SystemHelpers.h"
#include "signalling/sdl1200/CSDL1200AdvSysDlg.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/help/ContextHelp.h"

#include <QImage>
#include <QTest>

#include <algorithm>

namespace {

using D = CSDL1200AdvSysDlg;

constexpr std::size_t kFirstSystem = 197164;
constexpr std::size_t kRecordSize = 32;
constexpr int kColHidden = 172;
constexpr int kColWidth = 120;

class Sdl1200AdvSysDlgTest : public DtmfFixture {
protected:
    // Gives all 32 systems the same plain record. Byte 7 holds the alert mode in bits 0 and 1 and
    // the duty check in bit 2, so 1 means no duty; byte 16 counts the lead-in delay in steps of 10
    // msec. OK has to write these values back unchanged, or the image comparison in the Cancel and
    // OK test fails.
    void SetUp() override {
        DtmfFixture::SetUp();
        for (int n = 0; n < 32; ++n) {
            std::memset(Record(n), 0, kRecordSize);
            Record(n)[7] = 1;
            Record(n)[14] = 24;
            Record(n)[16] = 1;
        }
    }
    std::uint8_t* Record(int n) {
        return Image()->bytes + kFirstSystem + kRecordSize * static_cast<std::size_t>(n);
    }
    int Open(const std::function<void(D&)>& work) {
        D dialog(Image());
        return Run<D>(dialog, work);
    }
    static std::string Cell(D& d, int system, int column) {
        return d.Grid()->GetTextMatrix(kSdl1200SysHeaderRows + system, column);
    }
    static void GoTo(D& d, int system, int column) {
        UserInput::Focus(d.Grid());
        d.Grid()->SetRow(kSdl1200SysHeaderRows + system);
        d.Grid()->SetCol(column);
    }
    // Replaces the selection that setting the cursor leaves behind, so GoTo has to come first, as
    // it does in the callers.
    static void SelectSystems(D& d, int first, int last) {
        for (long row = 0; row < d.Grid()->GetRows(); ++row)
            d.Grid()->SetIsSelected(row, FALSE);
        for (int system = first; system <= last; ++system)
            d.Grid()->SetIsSelected(kSdl1200SysHeaderRows + system, TRUE);
    }
    // The mouse resting over a cell of the grid.
    static void MouseOver(D& d, long row, long column) {
        // The row is a plain grid row with the headers counted in, unlike the helpers that take a
        // system. Events are processed at once so that the grid knows where the mouse is before
        // the next key arrives.
        FlexGrid* grid = d.Grid()->GetControl();
        QTest::mouseMove(grid->viewport(),
                         grid->CellRect(static_cast<int>(row), static_cast<int>(column)).center());
        UserInput::ProcessEvents();
    }
    static bool Hidden(D& d, int column) {
        return d.Grid()->GetProperty(kColHidden, {GridVariant(static_cast<long>(column))}).ToBool();
    }
};

TEST_F(Sdl1200AdvSysDlgTest, KeysRunTheColumnActionsInEverySelectedRowButNotFromTheHeader) {
    Open([&](D& d) {
        GoTo(d, 2, 9);
        SelectSystems(d, 2, 4);
        EXPECT_EQ(Cell(d, 2, 9), "");
        UserInput::Key(Qt::Key_Space);
        for (int system = 2; system <= 4; ++system)
            EXPECT_EQ(Cell(d, system, 9), " - ") << system;
        EXPECT_EQ(Cell(d, 5, 9), "");

        GoTo(d, 0, kSysAniTransColumn);
        // Each turn notes the text before its key, so five turns show the cycle closing after four
        // states. The fifth key leaves the cell at Released, which is why the next Return, with
        // the mouse on a data row, gives Pressed.
        std::vector<std::string> seen;
        for (int i = 0; i < 5; ++i) {
            seen.push_back(Cell(d, 0, kSysAniTransColumn));
            UserInput::Key(Qt::Key_Return);
        }
        EXPECT_EQ(seen, (std::vector<std::string>{"-------", "Released", "Pressed", "Both", "-------"}));

        MouseOver(d, kSdl1200SysHeaderRows + 1, kSysAniTransColumn);
        UserInput::Focus(d.Grid());
        UserInput::Key(Qt::Key_Return);
        EXPECT_EQ(Cell(d, 0, kSysAniTransColumn), "Pressed") << "the mouse on a data row";
        // Row 1 still belongs to the header, so neither key may act. The cell stays at Pressed,
        // and OK stores that as 0x02 in byte 4, where column 9 has the bit 0x80.
        MouseOver(d, 1, kSysAniTransColumn);
        UserInput::Focus(d.Grid());
        UserInput::Key(Qt::Key_Return);
        UserInput::Key(Qt::Key_Space);
        EXPECT_EQ(Cell(d, 0, kSysAniTransColumn), "Pressed") << "the mouse on the header";
        Ok(d);
    });
    for (int system = 0; system < 6; ++system)
        EXPECT_EQ(Record(system)[4], system == 0 ? 0x02 : system >= 2 && system <= 4 ? 0x80 : 0x00) << system;
}

TEST_F(Sdl1200AdvSysDlgTest, TheIdEditorTakesHexDigitsButFInUpperCase) {
    Open([&](D& d) {
        // The F of "fa1" is dropped and the rest raised to A1, then filled up to four digits on
        // commit. 0 counts as no ID and empties the cell. The cases share one cell, so the image
        // ends with the last of them, 0x00E5.
        const struct {
            const char* typed;
            const char* shown;
        } cases[] = {{"fa1", "00A1"}, {"12", "0012"}, {"0", ""}, {"E5", "00E5"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            GoTo(d, 1, kSysPriIdColumn);
            UserInput::Key(Qt::Key_Return);
            ASSERT_NE(d.Grid()->GetEditWindow(), nullptr);
            UserInput::TypeAtCaret(c.typed);
            if (std::string(c.typed) == "fa1") {
                EXPECT_EQ(d.Grid()->GetEditText(), "A1");
            }
            UserInput::Key(Qt::Key_Return);
            EXPECT_EQ(Cell(d, 1, kSysPriIdColumn), c.shown);
        }
        GoTo(d, 1, kSysLeadInDelayColumn);
        UserInput::Key(Qt::Key_Return);
        ASSERT_NE(d.Grid()->GetEditWindow(), nullptr);
        EXPECT_EQ(d.Grid()->GetEditText(), "10") << "the editor starts at the plain number";
        // Without the x and the comma 125 is left, which goes down to a step of 10: 120 msec,
        // stored as 12.
        UserInput::TypeAtCaret("1x2,5");
        UserInput::Key(Qt::Key_Return);
        EXPECT_EQ(Cell(d, 1, kSysLeadInDelayColumn), "120 msec");
        Ok(d);
    });
    EXPECT_EQ(Record(1)[0] | Record(1)[1] << 8, 0x00E5);
    EXPECT_EQ(Record(1)[16], 12);
}

TEST_F(Sdl1200AdvSysDlgTest, TheMenuAndIdDisplayColumnsShowOnRadiosWithADisplay) {
    // Type 0 hides the first group of columns and type 5 shows it; for both types the second group
    // stays hidden and the third visible. The type is written before Open, since the dialog is
    // built on that image.
    for (const int lcd : {0, 5}) {
        SCOPED_TRACE(lcd);
        Image()->bytes[kVariantDisplayTypeOffset] = static_cast<std::uint8_t>(lcd);
        Open([&](D& d) {
            for (int column : {5, 6, 7, 8, 16})
                EXPECT_EQ(Hidden(d, column), lcd == 0) << column;
            for (int column : {10, 11, 12, 13, 20})
                EXPECT_TRUE(Hidden(d, column)) << column;
            for (int column : {9, 21, 30, 38})
                EXPECT_FALSE(Hidden(d, column)) << column;
            Cancel(d);
        });
    }
}

TEST_F(Sdl1200AdvSysDlgTest, ThePlayCellPlaysTheBeepToneOrNamesTheMissingSample) {
    Record(0)[11] = 3; // C
    // The null device spares the test real sound output, and its record is cleared so that
    // playback from an earlier test cannot count.
    UseNullWaveOutDevice(true);
    ClearNullWaveOutRecord();
    Open([&](D& d) {
        GoTo(d, 1, kSysTonePlayColumn); // "-"
        UserInput::Key(Qt::Key_Space);
        EXPECT_TRUE(messageBoxes.Records().empty());
        messageBoxes.Answer(IDOK);
        GoTo(d, 0, kSysTonePlayColumn);
        UserInput::Key(Qt::Key_Space);
        ASSERT_EQ(messageBoxes.Records().size(), 1u);
        // The sample is looked up under the program's folder by the tone's label. Without the file
        // the dialog names the path, plays nothing and stays open.
        EXPECT_EQ(messageBoxes.Last().text,
                  "File not found\nFile path : \n" + GetModuleFolder() + "Tone_sample/C.wav");
        EXPECT_EQ(messageBoxes.Last().style & MB_ICONMASK, MB_ICONEXCLAMATION);
        EXPECT_TRUE(d.IsWindowVisible());
        Cancel(d);
    });
    EXPECT_TRUE(LastNullWaveOutRecord().played.empty());
    UseNullWaveOutDevice(false);
}

TEST_F(Sdl1200AdvSysDlgTest, CopyAndPasteGoThroughTheKeys) {
    Record(0)[8] = 2;
    Record(0)[9] = 4;
    Record(0)[7] = 0x07; // alert Repeat, Duty
    Record(0)[10] = 9;
    Open([&](D& d) {
        GoTo(d, 0, kSysDutyColumn);
        UserInput::Key(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(PasteTextFromClipboard(&d), "v");
        // The cursor column decides what is copied: on the duty cell just its text, "v" for a set
        // check, on the number column the whole selected rows. Two rows have one line break
        // between them and none at the end; 38 tabs in each separate 39 columns, the hidden ones
        // included.
        GoTo(d, 0, kSysNumberColumn);
        SelectSystems(d, 0, 1);
        UserInput::Key(Qt::Key_Insert, Qt::ControlModifier);
        const std::string rows = PasteTextFromClipboard(&d);
        EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 1);
        EXPECT_EQ(std::count(rows.begin(), rows.end(), '\t'), 2 * 38);

        // A single cursor cell is enough as the target: the two copied rows go to systems 6 and 7,
        // and 7 takes over the empty LED colour of system 1.
        GoTo(d, 6, kSysNumberColumn);
        UserInput::Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Cell(d, 6, kSysLedColourColumn), "Blue");
        EXPECT_EQ(Cell(d, 7, kSysLedColourColumn), "-----");
        GoTo(d, 9, kSysAlertModeColumn);
        CopyTextToClipboard(&d, "Repeat");
        // Pasting the mode also fills the repeat column beside it: the count in byte 10 is 0 here,
        // which reads as Endless. Repeat is mode 3, and the mask in the check below leaves out the
        // duty bit.
        UserInput::Key(Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(Cell(d, 9, kSysAlertRepeatColumn), "Endless");
        Ok(d);
    });
    EXPECT_EQ(Record(6)[8], 2);
    EXPECT_EQ(Record(6)[9], 4);
    EXPECT_EQ(Record(6)[10], 9);
    EXPECT_EQ(Record(9)[7] & 3, 3);
}

// Space on the duty cell turns byte 7 from 0x01 into 0x05. The first run is dropped by Cancel; the
// second edits system 15, the last one OK stores. Patching that single byte in the earlier copy
// allows the whole image to be compared, so a stray write at any offset shows.
TEST_F(Sdl1200AdvSysDlgTest, CancelKeepsTheImageAndOkStoresOnlyTheFirstSixteenSystems) {
    std::vector<std::uint8_t> before(Image()->bytes, Image()->bytes + RadioDataImage::kSize);
    Open([&](D& d) {
        GoTo(d, 0, kSysDutyColumn);
        UserInput::Key(Qt::Key_Space);
        Cancel(d);
    });
    EXPECT_TRUE(std::equal(before.begin(), before.end(), Image()->bytes));
    Open([&](D& d) {
        GoTo(d, 15, kSysDutyColumn);
        UserInput::Key(Qt::Key_Space);
        Ok(d);
    });
    EXPECT_EQ(Record(15)[7], 0x05);
    before[kFirstSystem + 15 * kRecordSize + 7] = 0x05;
    EXPECT_TRUE(std::equal(before.begin(), before.end(), Image()->bytes)) << "systems 16-31 untouched";
}

class RecordingHelp : public HelpProvider {
public:
    bool HasHelpTopic(int rid) const override { return rid == known; }
    void ShowHelpContext(int rid, CWnd*) override { shown.push_back(rid); }
    int known = 0;
    std::vector<int> shown;
};

TEST_F(Sdl1200AdvSysDlgTest, PlacementWidthsMinimumSizeAndHelp) {
    RecordingHelp help;
    SetHelpProvider(&help);
    CRect opened;
    // The first pass knows the topic of the cell; in the second, 0 matches no topic and F1 falls
    // back to the screen's own.
    for (const int known : {36141013, 0}) {
        help.known = known;
        Open([&](D& d) {
            GoTo(d, 0, kSysAniTransColumn);
            UserInput::Key(Qt::Key_F1);
            CRect window;
            d.GetWindowRect(&window);
            EXPECT_GE(window.Width(), D::kMinWidth);
            EXPECT_GE(window.Height(), D::kMinHeight);
            MINMAXINFO info{};
            d.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
            EXPECT_EQ(info.ptMinTrackSize.x, D::kMinWidth);
            EXPECT_EQ(info.ptMinTrackSize.y, D::kMinHeight);
            d.MoveWindow(window.left, window.top, window.Width() + 60, window.Height() + 30);
            UserInput::ProcessEvents();
            // Read back after the move, since the window need not get exactly the size asked for.
            // The second pass overwrites the first, and its size is the one the profile holds in
            // the end.
            d.GetWindowRect(&opened);
            d.Grid()->SetProperty(kColWidth, {GridVariant(3L)}, GridVariant(1500L));
            Cancel(d);
        });
    }
    SetHelpProvider(nullptr);
    EXPECT_EQ(help.shown, (std::vector<int>{36141013, MakeRid(0, D::IDD, 0)}));
    EXPECT_EQ(GetProfileString(D::kProfileSection, "Size", ""),
              std::to_string(opened.Width()) + "," + std::to_string(opened.Height()));
    // The first five widths take exactly 20 characters, and the fourth is the 1500 set on column
    // 3. Widths and size are saved although the dialog ends with Cancel.
    EXPECT_EQ(GetProfileString(D::kProfileSection, "Grid_Width", "").substr(0, 20), "600,750,750,1500,660");
}

TEST_F(Sdl1200AdvSysDlgTest, Screenshot) {
    Record(0)[0] = 0x34;
    Record(0)[1] = 0x12;
    Record(0)[8] = 1;
    Record(0)[9] = 2;
    Record(1)[7] = 0x07;
    Record(1)[10] = 4;
    Record(2)[12] = 10;
    Open([&](D& d) {
        GoTo(d, 1, kSysLedModeColumn);
        const std::string path = ::testing::TempDir() + "hs730_sdl1200_system_grid.png";
        ASSERT_TRUE(Screenshot::Save(&d, path));
        EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
        Cancel(d);
    });
}

} // namespace
