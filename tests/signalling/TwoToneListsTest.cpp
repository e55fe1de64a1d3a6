// The encode and decode lists of the 2-Tone System screen: names, tones as
// frequencies of the image's own code table, the decode LED and alert
// rules, OK without an edit, rows dragged onto the system list, the print
// and the tone-sample Play.
#include "TwoToneSystemFixture.h"

#include "ImageRoundTrip.h"
#include "data/image/TagNames.h"
#include "data/radio/RadioVariant.h"
#include "platform/win/sound/WaveOut.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "signalling/C2TonePopup.h"
#include "signalling/C2ToneSystemView2.h"
#include "signalling/C2ToneSystemView3.h"
#include "signalling/ToneDragState.h"
#include "signalling/TwoToneListOptionTables.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <filesystem>
#include <regex>

namespace {

// Drives the encode and decode list views on an in-memory radio image and compares both what the
// cells show and which bytes change. A test first writes image bytes through Enc, Dec and SetCode,
// then opens a list in a host frame, then acts on it by key, paste or direct store. SaveAllCells
// stands for pressing OK, so a value that the grid cannot show exactly must survive it. Sounds go
// to a null device whose record is shared between tests and therefore cleared in SetUp. The print
// tests build a view without a frame.
constexpr int kEncode = 192704;
// Entries are 16 bytes long in both lists. The decode list starts 256 bytes after the encode list,
// the room of 16 entries.
constexpr int kDecode = 192960;
// Two bytes for each of the codes 0 to 15, low byte first, in tenths of a hertz. 0xFFFF marks a
// code without a frequency.
constexpr int kCodeTable = 192400;

// Samples a second: the null device sounds a sample for its length.
std::string Riff8BitMono(std::size_t samples, std::uint32_t rate = 200000) {
    // RIFF numbers are little-endian, so the bytes are taken out by shifting and do not depend on
    // the host's byte order.
    auto u32 = [](std::uint32_t v) {
        return std::string{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
    };
    // PCM, one channel, 8 bits. A frame is one byte, so the byte rate equals the sample rate. The
    // explicit length 4 is needed because the literals contain zero bytes, at which a plain
    // conversion to string would end.
    const std::string fmt =
        std::string("\x01\x00\x01\x00", 4) + u32(rate) + u32(rate) + std::string("\x01\x00\x08\x00", 4);
    // 0x80 is the midpoint of unsigned 8-bit samples, that is silence. No pad byte is written, so
    // pass an even sample count: RIFF chunks are aligned to two bytes.
    const std::string chunks = "fmt " + u32(16) + fmt + "data" + u32(static_cast<std::uint32_t>(samples)) +
                               std::string(samples, '\x80');
    // The RIFF size leaves out its own eight-byte header. With 300 samples the chunks take 24 + 8
    // + 300 = 332 bytes, the size field holds 336 and the whole string is 344 bytes long.
    return "RIFF" + u32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

class TwoToneListsTest : public TwoToneSystemFixture {
protected:
    // The base fixture comes first because the image is written here. Display type 2 shows the Sel
    // and Call Display columns, which type 0 hides. Each code gets a frequency of its own, code 3
    // reading 130.0 and code 12 reading 220.0, so a test that needs two codes with the same text
    // must set that up itself.
    void SetUp() override {
        TwoToneSystemFixture::SetUp();
        BuildTwoToneListTables();
        UseNullWaveOutDevice(true);
        ClearNullWaveOutRecord();
        Image()->bytes[kVariantDisplayTypeOffset] = 2;
        for (int code = 0; code < 16; ++code)
            SetCode(code, 1000 + 100 * code); // 100.0 Hz, 110.0 Hz, ...
    }
    // The null device is a process-wide switch, so it is turned off again for whatever test runs
    // next.
    void TearDown() override {
        UseNullWaveOutDevice(false);
        TwoToneSystemFixture::TearDown();
    }
    // The frame takes the view as its pane while it is being created, and the initial update and
    // layout follow before any cell is read. Both frame and listView are overwritten here, so a
    // test that opens a second list calls Close first.
    template <class View> View& OpenList() {
        auto* list = new View(Image());
        frame = new ToneListHostFrame(list);
        EXPECT_TRUE(frame->Create(nullptr, "2-Tone list", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1100, 330)));
        frame->InitialUpdateFrame(nullptr, TRUE);
        frame->RecalcLayout();
        UserInput::ProcessEvents();
        listView = list;
        return *list;
    }
    CVSFlexGrid* ListGrid() { return listView->Grid(); }
    // Entries count from 1 as on the screen, and entry 1 sits in the first row below the kFixed
    // header rows.
    std::string At(int entry, long column) { return ListGrid()->GetTextMatrix(kFixed + entry - 1, column); }
    void Focus(int entry, long column) {
        // Keys sent by a test go to the window with the focus, so the grid needs it before a
        // current cell is of use.
        UserInput::Focus(ListGrid());
        ListGrid()->SetRow(kFixed + entry - 1);
        ListGrid()->SetCol(column);
    }
    // Stores the low byte first: 1300 is 0x0514 and becomes 14 05. Passing 0xFFFF empties the
    // code.
    void SetCode(int code, int tenthsHz) {
        Image()->bytes[kCodeTable + 2 * code] = static_cast<std::uint8_t>(tenthsHz & 0xFF);
        Image()->bytes[kCodeTable + 2 * code + 1] = static_cast<std::uint8_t>(tenthsHz >> 8);
    }
    // Returns a reference into the image, so a test can both set and check a byte with it. Offsets
    // 0 and 1 hold the two tones, 2 the selection (0 means selected), and 4 and 5 the tag number.
    std::uint8_t& Enc(int entry, int offset) { return Image()->bytes[kEncode + 16 * (entry - 1) + offset]; }
    // Offsets 0 and 1 hold the tones, 2 the alert mode shifted left by four bits, 3 the LED mode,
    // 4 its colour, 5 the repeat, 6 the beep, and 8 and 9 the tag index. Dec(3, 0) is byte 192960
    // + 32.
    std::uint8_t& Dec(int entry, int offset) { return Image()->bytes[kDecode + 16 * (entry - 1) + offset]; }

    // Null until OpenList has run; ListGrid, At and Focus need it set.
    ToneListView* listView = nullptr;
};

// ---- encode list ---------------------------------------------------------------------

TEST_F(TwoToneListsTest, EncodeCellsShowNamesFromDefaultSlotsAndTonesAsFrequencies) {
    Enc(1, 0) = 255;
    Enc(1, 1) = 3;
    Enc(2, 0) = 16;
    Enc(2, 1) = 5;
    SetCode(5, 0xFFFF);
    for (int entry = 1; entry <= 8; ++entry) {
        // Both bytes at 0xFF give tag number 0xFFFF, so no entry names a slot and the default one
        // is read. Entry 2 has index 1 and thus slot 1066 + 1 = 1067, where the name is put.
        Enc(entry, 4) = 0xFF;
        Enc(entry, 5) = 0xFF;
    }
    const std::uint8_t name[] = {'H', 'Q'};
    SetCustomTagText(Image(), 1067, name, 2);
    OpenList<C2ToneSystemView2>();
    EXPECT_EQ(GetTwoToneEncodeTagNumber(Image(), 1), 0xFFFFu)
        << "showing reads slot 1066 + n, stores nothing";
    EXPECT_EQ(At(2, 1), "HQ      ");
    const struct {
        int entry;
        long column;
        const char* text;
    } cells[] = {
        {1, 2, "-"}, {1, 3, "130.0"}, {2, 2, ""}, {2, 3, "0.0"}, // 16: no row; 5: empty entry
    };
    for (const auto& c : cells)
        EXPECT_EQ(At(c.entry, c.column), c.text) << c.entry << "/" << c.column;
    listView->SaveAllCells();
    EXPECT_EQ(Enc(2, 0), 16) << "a code without a row stays";
    EXPECT_EQ(Enc(2, 1), 5);
}

// A frequency text does not identify a code: 7 and 3 both read 130.0 here, and an emptied code
// reads 0.0. Saving by looking up the text alone would turn 7 into 3, so the code loaded with the
// cell has to win while the cell is untouched.
TEST_F(TwoToneListsTest, ToneTextsNameCodesByFrequencyAndKeepTheCodeTheyWereLoadedWith) {
    SetCode(7, 1300); // the frequency of code 3
    SetCode(9, 0xFFFF);
    SetCode(11, 0xFFFF);
    Enc(1, 0) = 7;
    Enc(1, 1) = 11;
    OpenList<C2ToneSystemView2>();
    listView->SaveAllCells();
    EXPECT_EQ(Enc(1, 0), 7) << "an untouched tone keeps its code";
    EXPECT_EQ(Enc(1, 1), 11) << "an entry on an empty code stays on it";

    const struct {
        const char* pasted;
        int stored;
    } pastes[] = {
        {"220.0", 12},             // the frequency of code C
        {"130.0", 3},              // typed anew: the lowest code with that frequency
        {"-", 255},    {"3", 255}, // a code digit is no tone text: ignored
        {"", 255},
    };
    // The cases share entry 2 and run in order, so the 255 expected after "3" is the value that
    // "-" left there.
    for (const auto& p : pastes) {
        listView->PasteCellText(C2ToneSystemView2::kFirstToneColumn, kFixed + 1, p.pasted);
        EXPECT_EQ(Enc(2, 0), p.stored) << p.pasted;
    }
}

// The chooser's rows: "Off", then codes 0-F.
TEST_F(TwoToneListsTest, ACodeChosenInThePopupStaysThoughAnotherCodeSharesItsFrequency) {
    SetCode(7, 1300); // the frequency of code 3
    const auto chooseCode7 = [this](std::uint8_t& tone) {
        Focus(1, TwoToneListView::kFirstToneColumn);
        // The dialog runs inside the key press below, so its handler must be registered
        // beforehand.
        modal.Expect(C2TonePopup::IDD, [](CDialog& d) {
            UserInput::ChooseListItem(d.GetDlgItem(C2TonePopup::kListId), 1 + 7);
            UserInput::Click(d.GetDlgItem(IDOK));
        });
        UserInput::Key(Qt::Key_Return);
        EXPECT_EQ(tone, 7);
        EXPECT_EQ(At(1, TwoToneListView::kFirstToneColumn), "130.0");
        listView->SaveAllCells();
        EXPECT_EQ(tone, 7) << "OK without edits keeps the chosen code";
    };
    OpenList<C2ToneSystemView2>();
    chooseCode7(Enc(1, 0));
    Close();
    OpenList<C2ToneSystemView3>();
    // The decode list keeps the same rule. The reference passed in points into the image and not
    // into the view, so closing the first list does not affect it.
    chooseCode7(Dec(1, 0));
}

TEST_F(TwoToneListsTest, EncodeNamesAreEightCodedCharactersInTheSlotAndSelFollowsTheDisplay) {
    Enc(3, 2) = 0; // selected
    OpenList<C2ToneSystemView2>();
    const long row = kFixed + 1;
    ListGrid()->SetTextMatrix(row, C2ToneSystemView2::kTagColumn, "callhq long name");
    // The text was put straight into the grid, past the editor, so StoreCell is what turns it into
    // capitals, cuts it to eight characters and writes the result back to the cell.
    listView->StoreCell(C2ToneSystemView2::kTagColumn, row);
    EXPECT_EQ(At(2, 1), "CALLHQ L");
    std::uint8_t slot[kTagNameSize];
    EXPECT_EQ(GetCustomTagText(Image(), 1067, slot), 8);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(slot), 8), "CALLHQ L");
    Close();

    Image()->bytes[kVariantDisplayTypeOffset] = 0;
    // The list is opened again after the display type has changed, and the Sel column is then
    // hidden.
    OpenList<C2ToneSystemView2>();
    EXPECT_TRUE(ListGrid()->GetColHidden(C2ToneSystemView2::kSelColumn));
    ListGrid()->SetRow(kFixed + 2);
    ListGrid()->SetCol(0);
    // The row text still ends in "v" for the selected entry 3 although Sel is hidden. The other
    // fields are the number, the name padded to eight characters, and the two tones.
    EXPECT_TRUE(std::regex_match(listView->BuildRowsText(), std::regex("3\t.{8}\t.*\t.*\tv")))
        << listView->BuildRowsText();
}

TEST_F(TwoToneListsTest, ATypedNameTakesEightTagCharacters) {
    OpenList<C2ToneSystemView2>();
    Focus(4, C2ToneSystemView2::kTagColumn);
    UserInput::Key(Qt::Key_Return);
    ASSERT_NE(ListGrid()->GetEditWindow(), nullptr);
    // Dropped characters do not count towards the eight: without # and ~ the text is "call", "hq"
    // and the rest, which ends at "CALLHQ L".
    UserInput::TypeAtCaret("c#all~hq long name");
    EXPECT_EQ(ListGrid()->GetEditText(), "CALLHQ L") << "characters without a tag code are dropped";
    UserInput::Key(Qt::Key_Return);
    EXPECT_EQ(At(4, C2ToneSystemView2::kTagColumn), "CALLHQ L");
    std::uint8_t slot[kTagNameSize];
    ASSERT_EQ(GetCustomTagText(Image(), 1069, slot), 8) << "8 characters, then 0xFF";
    EXPECT_EQ(std::string(reinterpret_cast<char*>(slot), 8), "CALLHQ L");
}

// ---- decode list ---------------------------------------------------------------------

TEST_F(TwoToneListsTest, DecodeShowsEightEntriesAndOkLeavesTheOthersAlone) {
    // The random fill comes first because it would overwrite the tag index set below. The copy
    // taken next holds entries 9 to 16, 128 bytes that the list does not show.
    FillSampleImage(Image(), SampleImage::Random, 9);
    std::vector<std::uint8_t> hidden(Image()->bytes + kDecode + 16 * 8, Image()->bytes + kDecode + 16 * 16);
    Dec(3, 8) = 4000 & 0xFF;
    Dec(3, 9) = 4000 >> 8;
    OpenList<C2ToneSystemView3>();
    EXPECT_EQ(ListGrid()->GetRows(), kFixed + 8);
    EXPECT_EQ(At(8, 0), "8");
    EXPECT_EQ(GetTwoToneDecTagIndex(Image(), 2), 4000u) << "showing reads slot 1082 + n, stores nothing";
    listView->SaveAllCells();
    EXPECT_EQ(
        std::vector<std::uint8_t>(Image()->bytes + kDecode + 16 * 8, Image()->bytes + kDecode + 16 * 16),
        hidden);
}

TEST_F(TwoToneListsTest, DecodeLedAndAlertCellsFollowTheirRules) {
    // The two bytes are shown together. Mode 0 reads "OFF" only with colour 0 and "------" with a
    // colour stored, while mode 9, which has no row, also reads "OFF" but still shows its colour.
    const struct {
        int mode, colour;
        const char *modeText, *colourText;
    } leds[] = {
        {0, 0, "OFF", "------"},       {0, 2, "------", "------"}, {2, 0, "Flash(Slow)", "------"},
        {3, 2, "Flash(Mid)", "Green"}, {9, 2, "OFF", "Green"},
    };
    for (int i = 0; i < 5; ++i) {
        Dec(i + 1, 3) = static_cast<std::uint8_t>(leds[i].mode);
        Dec(i + 1, 4) = static_cast<std::uint8_t>(leds[i].colour);
    }
    Dec(1, 2) = 0x10; // alert Single
    Dec(2, 2) = 0x00; // alert OFF
    // A repeat count is stored although the alert is Single, to prove that the cell goes by the
    // alert mode and not by this byte.
    Dec(1, 5) = 7;
    OpenList<C2ToneSystemView3>();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(At(i + 1, 6), leds[i].modeText) << i;
        EXPECT_EQ(At(i + 1, 7), leds[i].colourText) << i;
    }
    EXPECT_EQ(At(1, 9), "------") << "repeat shows only for Repeat";

    // Space: OFF -> Lighting in yellow; User -> "------" keeping the colour.
    Focus(1, 6);
    UserInput::Key(Qt::Key_Space);
    EXPECT_EQ(At(1, 6), "Lighting");
    EXPECT_EQ(At(1, 7), "Yellow");
    EXPECT_EQ(Dec(1, 4), 3);
    Dec(4, 3) = 5;
    // The byte was changed beneath the open list, so the row must be reloaded before Space steps
    // on from User.
    listView->RefreshRow(kFixed + 3);
    Focus(4, 6);
    UserInput::Key(Qt::Key_Space);
    EXPECT_EQ(At(4, 6), "------");
    // Mode 0 with the colour kept at 2 is the pair that reads "------" in the table above.
    EXPECT_EQ(Dec(4, 3), 0);
    EXPECT_EQ(Dec(4, 4), 2) << "the colour byte stays";
    // The colour does not step while the mode shows "------" or "OFF".
    for (int entry : {2, 5}) {
        Focus(entry, 7);
        UserInput::Key(Qt::Key_Space);
        EXPECT_EQ(Dec(entry, 4), 2) << entry;
    }

    // Alert mode Single -> Step -> Repeat starts endless.
    Focus(1, 8);
    UserInput::Key(Qt::Key_Space);
    UserInput::Key(Qt::Key_Space);
    EXPECT_EQ(At(1, 8), "Repeat");
    // The 7 stored at the start is replaced by 0, the key of Endless.
    EXPECT_EQ(Dec(1, 5), 0);
    EXPECT_EQ(At(1, 9), "Endless");

    Focus(2, 9);
    ASSERT_EQ(At(2, 9), "------");
    UserInput::Key(Qt::Key_Return);
    UserInput::ProcessEvents();
    EXPECT_EQ(ListGrid()->GetEditWindow(), nullptr) << "no editor while the repeat shows ------";

    // OK keeps what may be intended: mode 2 with colour 0 ends red.
    listView->SaveAllCells();
    // Colour keys run from 1 to 3, so 0 has no row of its own and is saved as 1, Red.
    EXPECT_EQ(Dec(3, 4), 1);
}

// A pasted mode other than the one shown lights red ("OFF" clears both);
// the mode shown pasted again keeps the colour, as OK without edits does.
TEST_F(TwoToneListsTest, APastedLedModeTakesRedUnlessItIsTheModeShown) {
    Dec(1, 3) = 3; // Flash(Mid)
    OpenList<C2ToneSystemView3>();
    const struct {
        int colourBefore;
        const char* pasted;
        int mode, colour;
    } pastes[] = {
        {2, "Flash(Mid)", 3, 2}, {2, "Flash(Fast)", 4, 1}, {2, "OFF", 0, 0},
        {3, "Lighting", 1, 1},   {2, "Lighting", 1, 2},
    };
    // Only the colour is reset for each case; the mode carries over from the one before, running
    // 3, 3, 4, 0, 1, 1. That is why the first "Lighting" follows "OFF" and turns red, while the
    // second repeats the mode shown and keeps colour 2.
    for (const auto& p : pastes) {
        Dec(1, 4) = static_cast<std::uint8_t>(p.colourBefore);
        listView->RefreshRow(kFixed);
        EXPECT_TRUE(listView->PasteCellText(C2ToneSystemView3::kLedModeColumn, kFixed, p.pasted)) << p.pasted;
        EXPECT_EQ(Dec(1, 3), p.mode) << p.pasted;
        EXPECT_EQ(Dec(1, 4), p.colour) << p.pasted;
    }
}

TEST_F(TwoToneListsTest, PlayLoadsTheBeepsSampleFromTheProgramFolder) {
    std::filesystem::create_directories(dir.File("Tone_sample"));
    dir.Write("Tone_sample/C.wav", Riff8BitMono(300));
    // Beep 3 is C, the one file written; 0 is no beep, 4 is D, whose file is absent, and 11 lies
    // past the last row, J with key 10.
    const int beeps[] = {3, 0, 4, 11};
    for (int i = 0; i < 4; ++i)
        Dec(i + 1, 6) = static_cast<std::uint8_t>(beeps[i]);
    OpenList<C2ToneSystemView3>();
    Focus(1, C2ToneSystemView3::kPlayColumn);
    UserInput::Key(Qt::Key_Space);
    EXPECT_TRUE(UserInput::WaitUntil([] { return LastNullWaveOutRecord().played.size() == 300; }));
    // Cleared so that the count of opens below starts from zero.
    ClearNullWaveOutRecord();

    for (int entry : {2, 4}) { // "-" and a value without a row
        Focus(entry, C2ToneSystemView3::kPlayColumn);
        UserInput::Key(Qt::Key_Space);
        UserInput::ProcessEvents();
        EXPECT_EQ(LastNullWaveOutRecord().opens, 0) << entry;
    }
    EXPECT_TRUE(messageBoxes.Records().empty());

    // The answer has to be queued before the key press, which brings up the message box.
    messageBoxes.Answer(IDOK);
    const std::vector<std::uint8_t> before(Image()->bytes, Image()->bytes + RadioDataImage::kSize);
    Focus(3, C2ToneSystemView3::kPlayColumn);
    UserInput::Key(Qt::Key_Space);
    EXPECT_EQ(messageBoxes.Last().text, "File not found\nFile path : \n" + dir.File("Tone_sample/D.wav"));
    EXPECT_EQ(messageBoxes.Last().style & MB_ICONEXCLAMATION, static_cast<unsigned>(MB_ICONEXCLAMATION));
    EXPECT_TRUE(std::equal(before.begin(), before.end(), Image()->bytes));
}

// The file is named by the beep's untranslated letter; a Play while a
// sample sounds stops it before the next loads.
TEST_F(TwoToneListsTest, PlayFindsTheUntranslatedSampleAndStopsTheOneSounding) {
    std::filesystem::create_directories(dir.File("Tone_sample"));
    dir.Write("Tone_sample/C.wav", Riff8BitMono(400, 1000)); // 0.4 s
    dir.Write("Tone_sample/D.wav", Riff8BitMono(100));
    // Loaded before the list opens, so that the cell shows "Ce" while the file must still be found
    // as C.wav.
    ASSERT_TRUE(LoadLanguageFile(dir.Write("de.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<Language xml:lang="de" screenfont="A" printfont="B">
  <Grid><RID_1693308><base>C</base><string>Ce</string></RID_1693308></Grid>
</Language>
)")));
    Dec(1, 6) = 3;
    Dec(2, 6) = 4;
    OpenList<C2ToneSystemView3>();
    EXPECT_EQ(At(1, C2ToneSystemView3::kAlertBeepColumn), "Ce");
    Focus(1, C2ToneSystemView3::kPlayColumn);
    UserInput::Key(Qt::Key_Space);
    ASSERT_EQ(LastNullWaveOutRecord().opens, 1) << "C.wav plays under its translated label";
    // The rate tells the two files apart: C.wav is written at 1000 samples a second, D.wav at
    // 200000.
    EXPECT_EQ(LastNullWaveOutRecord().format.nSamplesPerSec, 1000u);

    Focus(2, C2ToneSystemView3::kPlayColumn);
    UserInput::Key(Qt::Key_Space);
    EXPECT_EQ(LastNullWaveOutRecord().opens, 2) << "D.wav plays at once";
    ASSERT_TRUE(UserInput::WaitUntil([] { return LastNullWaveOutRecord().played.size() == 100; }));
    // The 800 ms are twice the length of C.wav, time enough for leftover samples to show up in the
    // record.
    EXPECT_FALSE(UserInput::WaitUntil([] { return LastNullWaveOutRecord().played.size() != 100; }, 800))
        << "nothing of C.wav follows D.wav";
    EXPECT_TRUE(messageBoxes.Records().empty());

    // The language file changed the labels of a table that outlives this test. Translating it
    // again once the language tables are empty restores "C" for the tests that follow.
    ClearLanguageTables();
    TranslateOptionTable(MakeRid(0, C2ToneSystemView3::IDD, 3308), TwoToneDecodeAlertBeepOptions().data());
}

TEST_F(TwoToneListsTest, PlayReachesTheSoundDeviceWithoutABox) {
    if (QMediaDevices::defaultAudioOutput().isNull())
        GTEST_SKIP() << "no sound output on this machine";
    UseNullWaveOutDevice(false);
    std::filesystem::create_directories(dir.File("Tone_sample"));
    dir.Write("Tone_sample/A.wav", Riff8BitMono(800, 8000));
    Dec(1, 6) = 1;
    OpenList<C2ToneSystemView3>();
    Focus(1, C2ToneSystemView3::kPlayColumn);
    UserInput::Key(Qt::Key_Space);
    // The condition is never true, so this just handles events for 300 ms, longer than the 0.1 s
    // that 800 samples last at 8000 a second.
    UserInput::WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(messageBoxes.Records().empty());
}

TEST_F(TwoToneListsTest, DecodePrintsOnePageWithoutAHeaderAbovePlay) {
    const struct {
        int displayType;
        bool callDisplay;
        std::ptrdiff_t headers, cells;
    } displays[] = {
        {2, true, 2 + 9 + 3, 12}, // title, the columns up to Alert, Alert's three
        {0, false, 2 + 8 + 3, 11},
    };
    for (const auto& d : displays) {
        Image()->bytes[kVariantDisplayTypeOffset] = static_cast<std::uint8_t>(d.displayType);
        C2ToneSystemView3 printed(Image());
        std::string html;
        // Starts as true, so the check after the call proves that GetHtml itself cleared it.
        bool more = true;
        printed.GetHtml(html, Image(), &more, true);
        EXPECT_FALSE(more);
        EXPECT_EQ(html.find("<caption"), std::string::npos);
        EXPECT_NE(html.find("2-Tone Decode"), std::string::npos);
        EXPECT_EQ(html.find("Call") != std::string::npos, d.callDisplay) << d.displayType;
        EXPECT_EQ(printed.Grid()->GetColHidden(C2ToneSystemView3::kCallDisplayColumn), !d.callDisplay)
            << "the grid hides Call Display too";
        // The pattern has no closing bracket, so header cells with attributes are counted, and a
        // thead tag would be as well.
        const std::regex th("<th");
        EXPECT_EQ(std::distance(std::sregex_iterator(html.begin(), html.end(), th), std::sregex_iterator()),
                  d.headers)
            << html;
        const std::size_t body = html.find("<td");
        ASSERT_NE(body, std::string::npos);
        // Cuts out the first body row alone, so that the cell count is that of one entry.
        const std::string row = html.substr(body, html.find("</tr>", body) - body);
        const std::regex td("<td");
        EXPECT_EQ(std::distance(std::sregex_iterator(row.begin(), row.end(), td), std::sregex_iterator()),
                  d.cells)
            << "every shown column, Play included";
        EXPECT_TRUE(std::regex_search(row, std::regex("-</td>\\s*$"))) << row;
    }
}

TEST_F(TwoToneListsTest, EncodePrintsSelAsMarks) {
    Enc(1, 2) = 0;
    Enc(2, 2) = 1;
    C2ToneSystemView2 printed(Image());
    std::string html;
    bool more = true;
    printed.GetHtml(html, Image(), &more, true);
    // A row that ends in a mark, and after it one that ends in none.
    std::smatch marked;
    ASSERT_TRUE(std::regex_search(html, marked, std::regex(">v</td>\\s*</tr>"))) << html;
    // The search goes on from the end of the first match, so the dash must come in a later row
    // than the mark, in the order of entries 1 and 2.
    EXPECT_TRUE(std::regex_search(marked.suffix().first, html.cend(), std::regex(">-</td>\\s*</tr>")))
        << html;
}

} // namespace
