// Common > Emergency: the radio-wide settings above the grid (the DTMF code,
// the inverted digital flags), OK only from its own button, the layout of a
// widened window, the Edit menu and the commands it passes to the grid, the
// grid's cell actions, clipboard and tone preview, the print, the table of
// every radio and the display language, and screenshots.
#include "SettingsFixture.h"

#include "data/channels/AllocationBits.h"
#include "data/channels/ChannelRecord.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/EmergencyFields.h"
#include "data/fields/signalling/DtmfTwoToneFields.h"
#include "data/image/TagNames.h"
#include "data/radio/RadioVariant.h"
#include "data/radio/RadioVariantRules.h"
#include "platform/win/frames/FrameDefs.h"
#include "platform/win/menus/CMenu.h"
#include "platform/win/messages/Clipboard.h"
#include "platform/win/sound/WaveOut.h"
#include "platform/win/testing/Screenshot.h"
#include "settings/emergency/CEmergencyAdvDlg.h"
#include "settings/emergency/CEmergencyGridDlg.h"
#include "ui/grid/GridCellState.h"
#include "ui/grid/GridScreenCommands.h"
#include "ui/menus/RuntimeMenus.h"
#include "ui/restriction/CRestraction.h"

#include "support/GroupImage.h"

#include <QImage>

#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kAnalogChannel = 2; // group 01, position 2
// Start of the 20 bytes that hold the radio-wide DTMF code, one digit to a byte.
constexpr int kDtmfByte = 191980;
constexpr long kCellPicture = 3;

// Builds a complete PCM wave file in memory, so the beep test needs no sound file of its own. With
// one channel and 8 bits, a sample is one byte, and the number of samples is also the length of
// the data.
std::string Riff8BitMono(std::size_t samples) {
    // RIFF numbers are stored low byte first, so the four bytes are written out one by one,
    // whatever the byte order of the machine.
    auto u32 = [](std::uint32_t v) {
        return std::string{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
    };
    // The fields are PCM, one channel, 200000 samples and 200000 bytes per second, one byte per
    // block and 8 bits per sample. At this rate 300 samples last 1.5 ms, which keeps the test
    // short.
    const std::string fmt =
        std::string("\x01\x00\x01\x00", 4) + u32(200000) + u32(200000) + std::string("\x01\x00\x08\x00", 4);
    // Samples of 8 bits are unsigned, so 0x80 is the middle of the range and means silence.
    const std::string data(samples, '\x80');
    const std::string chunks =
        "fmt " + u32(16) + fmt + "data" + u32(static_cast<std::uint32_t>(samples)) + data;
    // The RIFF size leaves out its own eight bytes of header. For 300 samples the chunks take 332
    // bytes, the size field says 336 and the file has 344 bytes.
    return "RIFF" + u32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

class EmergencyDlgTest : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        // The null device records what would be played, so the tests need no sound card. Its
        // record is cleared as well, or sounds of an earlier test would be counted.
        UseNullWaveOutDevice(true);
        ClearNullWaveOutRecord();
        // A portable with a display; group 01 holds two digital channels and an analog one.
        Image()->bytes[kVariantProductTypeOffset] = 1;
        Image()->bytes[kVariantDisplayTypeOffset] = 2;
        SetGroups(Image(), {{0, 3}});
        for (int channel = 0; channel < 3; ++channel) {
            SetChAllocBit(Image(), channel, 0);
            // The third argument is 1 for analog, so channel 2 is the analog one that
            // kAnalogChannel refers to.
            SetChannelDigAna(Image(), channel, channel == 2 ? 1 : 0);
        }
        for (int record = 0; record < kEmgRecordCount; ++record)
            SetSystem(record, 0);
    }
    void TearDown() override {
        // The switch reaches beyond this fixture, so it has to be set back before the next test
        // runs.
        UseNullWaveOutDevice(false);
        SettingsFixture::TearDown();
    }
    // An analog system on EMG CH "SEL", group 01's analog channel, its LED
    // lit red, surveillance off, its own tags.
    void SetSystem(int record, int type) {
        // Records are 48 bytes long and this is byte 40 of one: 0 is analog, 1 is digital. Record
        // 3, for example, has its type at 120472 + 144 = 120616.
        Image()->bytes[120472 + 48 * record] = static_cast<std::uint8_t>(type);
        SetEmergencyChannel(Image(), record, 3);
        SetEmergencyByte2(Image(), record, 0);
        SetEmergencySelectCh(Image(), record, kAnalogChannel);
        SetEmergencyByte10(Image(), record, 1);
        SetEmergencyByte11(Image(), record, 1);
        SetEmergencyByte12Bit5(Image(), record, 0);
        // Each record gets tag numbers of its own, so an edit in one row cannot change the text of
        // another. Record 4 has tag 1907, which the paste test reads back.
        SetEmergencyWord18(Image(), record, 1903 + static_cast<std::uint32_t>(record));
        SetEmergencyWord36(Image(), record, 1936 + static_cast<std::uint32_t>(record));
    }
    int RunDialog(const std::function<void(CEmergencyAdvDlg&)>& work) {
        CEmergencyAdvDlg dialog(Image());
        return Run<CEmergencyAdvDlg>(dialog, work);
    }
    // The first Grid() is the child dialog that holds the table, the second the grid control
    // inside it.
    static CVSFlexGrid& GridOf(CEmergencyAdvDlg& d) { return *d.Grid()->Grid(); }
    // Records count from 0 while the grid also has heading rows, so the row has to go through
    // GridRow.
    static std::string Cell(CEmergencyAdvDlg& d, int record, int column) {
        return GridOf(d).GetTextMatrix(CEmergencyGridDlg::GridRow(record), column);
    }
    // The grid has the focus on the cell.
    static void GoTo(CEmergencyAdvDlg& d, int record, int column) {
        // The focus comes first, because the keys and edit commands sent afterwards act on the
        // current cell of a focused grid.
        UserInput::Focus(&GridOf(d));
        GridOf(d).SetRow(CEmergencyGridDlg::GridRow(record));
        GridOf(d).SetCol(column);
        UserInput::ProcessEvents();
    }
    static void Ok(CDialog& d) { UserInput::Click(d.GetDlgItem(IDOK)); }
    static void Cancel(CDialog& d) { UserInput::Click(d.GetDlgItem(IDCANCEL)); }
    // Sends the command the way a menu does, with no control handle, so it takes the dialog's path
    // to the grid and not the grid's own key handling.
    static void Command(CDialog& d, UINT id) { d.SendMessage(WM_COMMAND, id); }
    // Gives the place relative to the dialog's client area, so the values stay comparable even if
    // the window itself lands somewhere else on the screen.
    static CRect Placed(CDialog& d, int id) {
        CRect rect;
        d.GetDlgItem(id)->GetWindowRect(&rect);
        d.ScreenToClient(&rect);
        return rect;
    }
};

TEST_F(EmergencyDlgTest, DtmfCodeAndInvertedFlagsAsStored) {
    struct Case {
        std::uint8_t flags; // record 0's byte 32
        bool rxChecked;
        std::uint32_t rxAfterOk;
    } cases[] = {{0x01, false, 1}, {0x02, true, 0}, {0x00, true, 0}, {0x07, false, 1}};
    // The box shows the reverse of bit 0: 0x01 and 0x07 leave it unchecked, 0x02 and 0x00 check
    // it. Pressing OK without touching it must store the bit as it was, which catches a reversal
    // made in one direction only.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.flags));
        // This is byte 32 of record 0, the same byte whose bit 0 is read back after OK.
        Image()->bytes[120464] = c.flags;
        const int result = RunDialog([&](CEmergencyAdvDlg& d) {
            EXPECT_EQ(d.IsDlgButtonChecked(CEmergencyAdvDlg::kRxDigitalCheck) != 0, c.rxChecked);
            UserInput::Type(d.GetDlgItem(CEmergencyAdvDlg::kDtmfEdit), "12#");
            Ok(d);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(GetEmergencyByte32Bit0(Image(), 0), c.rxAfterOk);
        std::array<std::uint8_t, 20> expected;
        // Unused places of the code are 0xFF. The digits 1 and 2 are stored as their values and #
        // as 15, so "12#" becomes 1, 2, 15 and seventeen filler bytes.
        expected.fill(0xFF);
        expected[0] = 1;
        expected[1] = 2;
        expected[2] = 15;
        EXPECT_EQ(std::memcmp(Image()->bytes + kDtmfByte, expected.data(), expected.size()), 0);
    }
}

TEST_F(EmergencyDlgTest, EnterClosesOnlyOnTheOkButton) {
    const int result = RunDialog([&](CEmergencyAdvDlg& d) {
        d.GotoDlgCtrl(d.GetDlgItem(CEmergencyAdvDlg::kHoldTimeCombo));
        UserInput::Key(Qt::Key_Return);
        UserInput::ProcessEvents();
        // Closes the list in case it is open, so that it cannot take the keys meant for the grid.
        static_cast<CComboBox*>(d.GetDlgItem(CEmergencyAdvDlg::kHoldTimeCombo))->ShowDropDown(FALSE);
        GoTo(d, 1, 12); // MIC Level, a list: the grid opens its editor
        UserInput::Key(Qt::Key_Return);
        UserInput::ProcessEvents();
        // Both earlier presses of Enter are judged here; if either had closed the dialog, the
        // window would no longer be visible.
        EXPECT_TRUE(d.IsWindowVisible()) << "Enter in the combo or the grid leaves the dialog open";
        d.GotoDlgCtrl(d.GetDlgItem(IDOK));
        // With the focus on the OK button, the same key must end the dialog, which the result
        // below confirms.
        UserInput::Key(Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
}

TEST_F(EmergencyDlgTest, WideningMovesTheButtonsAndWidensTheGrid) {
    RunDialog([&](CEmergencyAdvDlg& d) {
        // The order matters: the positions in before and the entries of followsRight below belong
        // to these ids by index.
        const int ids[] = {IDOK, IDCANCEL, 2450, CEmergencyAdvDlg::kRelationButton};
        std::vector<CRect> before;
        for (int id : ids)
            before.push_back(Placed(d, id));
        CRect grid;
        d.Grid()->GetWindowRect(&grid);
        CRect window;
        d.GetWindowRect(&window);
        d.MoveWindow(window.left, window.top, window.Width() + 100, window.Height());
        UserInput::ProcessEvents();
        // The frame the window takes may add to what was asked for: the
        // controls follow the window as it came out.
        CRect widened;
        d.GetWindowRect(&widened);
        // The expected shift is measured from the window as it came out, not taken as 100, since
        // the window system may adjust the size.
        const int grownX = widened.Width() - window.Width();
        const int grownY = widened.Height() - window.Height();
        EXPECT_GE(grownX, 100);
        // OK and Cancel keep their distance from the right edge; the other two buttons stay at the
        // left and follow just the height.
        const bool followsRight[] = {true, true, false, false};
        for (std::size_t i = 0; i < std::size(ids); ++i) {
            EXPECT_EQ(Placed(d, ids[i]).left, before[i].left + (followsRight[i] ? grownX : 0)) << ids[i];
            EXPECT_EQ(Placed(d, ids[i]).top, before[i].top + grownY) << ids[i];
        }
        CRect wider;
        d.Grid()->GetWindowRect(&wider);
        EXPECT_EQ(wider.Width(), grid.Width() + grownX);
        MINMAXINFO info{};
        d.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        // The smallest width allowed is the opening width, although the window is wider now;
        // taking the current one would stop the user from shrinking it again.
        EXPECT_EQ(info.ptMinTrackSize.x, window.Width()) << "never smaller than it opened";
        Cancel(d);
    });
}

TEST_F(EmergencyDlgTest, EditMenuShowsRowTextsOnlyOnTheFirstColumn) {
    RunDialog([&](CEmergencyAdvDlg& d) {
        CMenu* edit = d.GetMenu()->GetSubMenu(0);
        GoTo(d, 1, 0);
        // The menu texts are set when a menu is about to open. No menu is opened here, so the
        // message is sent by hand after every move of the cell.
        d.SendMessage(WM_INITMENU, reinterpret_cast<WPARAM>(d.GetMenu()->m_hMenu));
        EXPECT_EQ(edit->GetMenuString(0, MF_BYPOSITION), "Row Cop&y\tCtrl+Y");
        GoTo(d, 1, 2);
        d.SendMessage(WM_INITMENU, reinterpret_cast<WPARAM>(d.GetMenu()->m_hMenu));
        EXPECT_EQ(edit->GetMenuString(0, MF_BYPOSITION), "&Copy\tCtrl+C");
        EXPECT_EQ(edit->GetMenuString(1, MF_BYPOSITION), "&Paste\tCtrl+V");
        Cancel(d);
    });
}

TEST_F(EmergencyDlgTest, CellActionsStepValuesAndSwitchTheSystemType) {
    RunDialog([&](CEmergencyAdvDlg& d) {
        GoTo(d, 3, kEmgSystemTypeColumn);
        EXPECT_EQ(Cell(d, 3, kEmgSystemTypeColumn), "Analog");
        // This cell state is shared with the grid and changes with it, so the reference shows the
        // new locks after the key without being fetched again.
        const GridCellState& cells = g_EmergencyGridCellState;
        EXPECT_TRUE(cells.IsEnabled(3, 13)) << "analog columns open";
        EXPECT_FALSE(cells.IsEnabled(3, 24));
        UserInput::Key(Qt::Key_Return);
        EXPECT_EQ(Cell(d, 3, kEmgSystemTypeColumn), "Digital");
        // The new type is in the image right after the key press, before OK is clicked.
        EXPECT_EQ(GetEmergencyByte40(Image(), 3), 1u);
        EXPECT_FALSE(cells.IsEnabled(3, 13)) << "the analog columns lock";
        EXPECT_TRUE(cells.IsEnabled(3, 24)) << "the digital ones open";
        EXPECT_TRUE(d.IsWindowVisible());

        SetEmergencyByte10(Image(), 1, 0); // LED mode "-----"
        // The image was changed behind the grid's back, so the row has to be filled again before
        // the cell shows the new mode.
        d.Grid()->FillRow(1);
        GoTo(d, 1, kEmgLedModeColumn);
        std::vector<std::string> seen;
        // Eight readings for seven values: the text is noted before each key, so the last one
        // shows that the steps wrap round to the start.
        for (int i = 0; i < 8; ++i) {
            seen.push_back(Cell(d, 1, kEmgLedModeColumn));
            UserInput::Key(Qt::Key_Space);
        }
        EXPECT_EQ(seen, (std::vector<std::string>{"-----", "OFF", "Lighting", "Flash(S)", "Flash(M)",
                                                  "Flash(F)", "User", "-----"}));
        Cancel(d);
    });
}

TEST_F(EmergencyDlgTest, TabLeavesTheGridAndTagKeysFollowTheTagRule) {
    RunDialog([&](CEmergencyAdvDlg& d) {
        for (const bool back : {false, true}) {
            GoTo(d, 1, 2);
            UserInput::Key(Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
            UserInput::ProcessEvents();
            CWnd* focus = CWnd::GetFocus();
            ASSERT_NE(focus, nullptr);
            // The grid sits in a child dialog of its own. The parent must be the outer dialog, or
            // Tab would merely have moved about inside the child.
            EXPECT_EQ(focus->GetParent(), &d) << "a control of the Emergency dialog, back " << back;
        }
        GoTo(d, 1, kEmgTagColumn);
        UserInput::Key(Qt::Key_Return);
        // The editor has to be open before text is typed; otherwise the keys would go to the grid
        // as cell actions.
        ASSERT_NE(GridOf(d).GetEditWindow(), nullptr) << "Enter opens the tag's editor";
        UserInput::TypeAtCaret("ab");
        EXPECT_EQ(GridOf(d).GetEditText(), "AB") << "the tag rule's capitals";
        Cancel(d);
    });
}

TEST_F(EmergencyDlgTest, CopyAndPasteGoByTheCellsList) {
    SetEmergencyByte12Bit5(Image(), 2, 1); // surveillance on: RX Flash locks
    RunDialog([&](CEmergencyAdvDlg& d) {
        // A marker text: if the copy from column 0 did anything, even clearing the clipboard, the
        // marker would be gone.
        PutClipboardText("kept");
        GoTo(d, 1, 0);
        Command(d, ID_EDIT_COPY);
        EXPECT_EQ(GetClipboardText(), "kept") << "column 0 copies nothing";

        GoTo(d, 2, kEmgSurveillanceColumn);
        UserInput::Key(Qt::Key_C, Qt::ControlModifier); // the grid's keys: Copy
        // A ticked cell has no text of its own and copies as "v".
        EXPECT_EQ(GetClipboardText(), "v");
        GoTo(d, 1, kEmgRxFlashColumn);
        Command(d, ID_EDIT_PASTE);
        // Pasting that "v" sets the flag in record 1, where surveillance is off and the RX Flash
        // cell is therefore open.
        EXPECT_EQ(GetEmergencyByte12Bit2(Image(), 1), 1u);
        // The cell must hold a picture now, since a stored flag alone would not prove that the
        // grid was redrawn.
        EXPECT_TRUE(GridOf(d)
                        .GetCell(kCellPicture, GridVariant(CEmergencyGridDlg::GridRow(1)),
                                 GridVariant(kEmgRxFlashColumn))
                        .GetType() == GridVariant::Type::Picture);

        const std::string twenty = "ABCDEFGHIJKLMNOPQRST";
        PutClipboardText(twenty);
        GoTo(d, 4, kEmgTagColumn);
        Command(d, ID_EDIT_PASTE);
        std::uint8_t tag[kTagNameSize];
        EXPECT_EQ(GetCustomTagText(Image(), 1907, tag), 20);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(tag), 20), twenty);
        // The grid shows the first eight characters, but the tag keeps all twenty, so the cell
        // text cannot be used to check what was stored.
        EXPECT_EQ(Cell(d, 4, kEmgTagColumn), "ABCDEFGH");

        messageBoxes.Answer(IDOK);
        PutClipboardText(std::string(40, 'Z'));
        Command(d, ID_EDIT_PASTE);
        // The 40 characters go beyond the limit of 32. The paste is refused as a whole and not cut
        // short, so the earlier length of 20 remains.
        EXPECT_EQ(GetCustomTagText(Image(), 1907, tag), 20) << "a text no tag holds changes nothing";
        EXPECT_EQ(messageBoxes.Last().text,
                  "A TAG holds at most 32 characters; the 40 characters pasted were not stored.");
        Cancel(d);
    });
}

TEST_F(EmergencyDlgTest, PlayCellPreviewsTheChosenBeep) {
    std::filesystem::create_directories(dir.File("Tone_sample"));
    // Only C.wav exists, so beep "C" can be played while beep "D" has to report its missing file.
    dir.Write("Tone_sample/C.wav", Riff8BitMono(300));
    SetSystem(5, 1);
    SetEmergencyByte27(Image(), 5, 3); // Beep "C"
    SetSystem(6, 1);
    SetEmergencyByte27(Image(), 6, 0); // Beep "-"
    SetSystem(7, 1);
    SetEmergencyByte27(Image(), 7, 4); // Beep "D": no file
    RunDialog([&](CEmergencyAdvDlg& d) {
        GoTo(d, 5, kEmgAlertPlayColumn);
        UserInput::Key(Qt::Key_Space);
        // Playing goes on after the key has been handled, so the test waits until the null device
        // has received all 300 bytes.
        EXPECT_TRUE(UserInput::WaitUntil([] { return LastNullWaveOutRecord().played.size() == 300; }));
        // Cleared so that the count of opened devices for the next cell starts at zero.
        ClearNullWaveOutRecord();
        GoTo(d, 6, kEmgAlertPlayColumn);
        UserInput::Key(Qt::Key_Space);
        UserInput::ProcessEvents();
        EXPECT_EQ(LastNullWaveOutRecord().opens, 0) << "Beep \"-\" plays nothing";
        // Beep "-" is not an error: it must be silent and must not show the missing-file box
        // either.
        EXPECT_TRUE(messageBoxes.Records().empty());

        messageBoxes.Answer(IDOK);
        GoTo(d, 7, kEmgAlertPlayColumn);
        UserInput::Key(Qt::Key_Space);
        EXPECT_EQ(messageBoxes.Last().text, "File not found\nFile path : \n" + dir.File("Tone_sample/D.wav"));
        Cancel(d);
    });
}

TEST_F(EmergencyDlgTest, EveryRadioShowsTheSameControlsButAckAndTxInterrupt) {
    const struct {
        int productType, displayType, keyType, variant;
    } cases[] = {{1, 0, 0, 0}, {1, 3, 1, 1}, {2, 3, 2, 2}, {0, 3, 0, 3}, {0, 5, 0, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        Image()->bytes[kVariantProductTypeOffset] = static_cast<std::uint8_t>(c.productType);
        Image()->bytes[kVariantDisplayTypeOffset] = static_cast<std::uint8_t>(c.displayType);
        Image()->bytes[kVariantKeypadOffset] = static_cast<std::uint8_t>(c.keyType);
        // Stops the test if the bytes do not give the intended variant, which would otherwise
        // check one radio twice and another not at all.
        ASSERT_EQ(GetRadioVariant(Image()), c.variant);
        RunDialog([&](CEmergencyAdvDlg& d) {
            for (int id : {2005, 2105, 2018, 2102, 2017, 2117, 2016, 2318, 2201})
                EXPECT_TRUE(d.GetDlgItem(id)->IsWindowVisible() && d.GetDlgItem(id)->IsWindowEnabled()) << id;
            // Both conditions have to be false: a hidden control that is still enabled could be
            // reached with a shortcut key.
            for (int id : {2202, 2203})
                EXPECT_FALSE(d.GetDlgItem(id)->IsWindowVisible() || d.GetDlgItem(id)->IsWindowEnabled())
                    << id;
            Cancel(d);
        });
    }
}

TEST_F(EmergencyDlgTest, PrintIsTheControlsThenThreeColumnGroups) {
    const struct {
        const char* name;
        bool groupShown;
        const char* selectChannel;
    } cases[] = {{"group hidden", false, "<th  class=\"borderless\">Select CH</th>"},
                 {"group shown", true, "<th colspan=\"2\" class=\"borderless\">Select CH</th>"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* dialog = new CEmergencyAdvDlg(Image());
        std::vector<std::string> pages;
        bool more = false;
        // The print is fetched page by page: first the controls, then one page for each of the
        // three column groups, and a fifth call that yields nothing.
        for (int page = 0; page < 5; ++page) {
            std::string html;
            dialog->GetHtml(html, Image(), &more, page == 0);
            // The grid is changed between the first page and the column groups, so the heading
            // over Select CH must follow the grid's state at that moment and span two columns.
            if (page == 0 && c.groupShown)
                dialog->Grid()->Grid()->SetProperty(172, {GridVariant(3)}, GridVariant(false));
            pages.push_back(html);
            // After the controls the flag is still false, although grid pages follow. It is true
            // after the three grid pages and false again after the empty one, so a caller cannot
            // stop at the first false.
            EXPECT_EQ(more, page >= 1 && page <= 3) << page;
        }
        EXPECT_NE(pages[0].find("RX (Digital)"), std::string::npos) << pages[0];
        for (const std::string& page : pages) {
            // The "<" ties the search to the end of a cell's text, so a longer text that merely
            // begins with ACK does not count.
            EXPECT_EQ(page.find("ACK<"), std::string::npos);
            EXPECT_EQ(page.find("TX Interrupt"), std::string::npos);
        }
        EXPECT_NE(pages[1].find("[Emergency - 1(Emergency)]"), std::string::npos) << pages[1];
        EXPECT_NE(pages[1].find(c.selectChannel), std::string::npos) << pages[1];
        const char* groups[] = {"Common", "Analog", "Digital"};
        for (int g = 0; g < 3; ++g) {
            // Each page is searched for all three headings and may contain just its own, so
            // columns that slip onto a neighbouring page are noticed.
            for (int other = 0; other < 3; ++other)
                EXPECT_EQ(pages[1 + g].find(std::string("borderless\">") + groups[other] + "<") !=
                              std::string::npos,
                          g == other)
                    << g << " " << groups[other];
            EXPECT_NE(pages[1 + g].find("System 16"), std::string::npos) << "every row in every group";
        }
        EXPECT_EQ(pages[3].find(">Play<"), std::string::npos) << "the play cells never print";
        EXPECT_TRUE(pages[4].empty());
        // The dialog was never run, so the test has to destroy the window itself before it deletes
        // the object.
        dialog->DestroyWindow();
        delete dialog;
    }
}

TEST_F(EmergencyDlgTest, TheDisplayLanguageTranslatesMenuAndLabels) {
    ASSERT_TRUE(LoadDisplayLanguage(HS_SETTINGS_TEST_DIR "/language.xml"));
    RunDialog([&](CEmergencyAdvDlg& d) {
        EXPECT_EQ(d.GetWindowText(), "Notruf");
        EXPECT_EQ(d.GetDlgItemText(2005), "Notruftaste &Haltezeit");
        // Entry 1 is the second heading of the menu bar, counted by position because the headings
        // have no command id.
        EXPECT_EQ(d.GetMenu()->GetMenuString(1, MF_BYPOSITION), "&Ansicht");
        Cancel(d);
    });
}

TEST_F(EmergencyDlgTest, ScreenshotsAtOpeningAndWidenedAndTheContextMenusItems) {
    // Record 2 becomes digital so that column 24, used for the context menu below, is an open
    // cell.
    SetSystem(2, 1);
    RunDialog([&](CEmergencyAdvDlg& d) {
        const std::string prefix = ::testing::TempDir() + "hs730_emergency";
        ASSERT_TRUE(Screenshot::Save(&d, prefix + ".png"));
        CRect window;
        d.GetWindowRect(&window);
        d.MoveWindow(window.left, window.top, window.Width() + 200, window.Height() + 100);
        UserInput::ProcessEvents();
        ASSERT_TRUE(Screenshot::Save(&d, prefix + "_widened.png"));
        GoTo(d, 2, 24);
        // The menu key opens the Edit menu at the cell (the display walk shoots it open).
        popupMenus.Choose(0);
        // The coordinates -1, -1 are how Windows reports a context menu opened from the keyboard,
        // so the dialog has to work out the place from the current cell.
        d.Grid()->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(GridOf(d).GetSafeHwnd()),
                              MAKELPARAM(0xFFFF, 0xFFFF));
        // Exactly one menu may open; this also guards the access to the first record in the next
        // check.
        ASSERT_EQ(popupMenus.Records().size(), 1u);
        EXPECT_EQ(popupMenus.Records()[0].items,
                  (std::vector<std::string>{"&Copy\tCtrl+C", "&Paste\tCtrl+V"}));
        EXPECT_FALSE(QImage(QString::fromStdString(prefix + "_widened.png")).isNull());
        Cancel(d);
    });
}

} // namespace
