// Digital > Contact List, the contact grid: names, TX ID types, call IDs
// and tones as they load and store, the RX group lists a contact leaves when
// it stops being a group contact, copy and paste, the OK pass, the tone
// preview and the display language.
#include "ContactListFixture.h"

#include "platform/grid/FlexGrid.h"
#include "platform/win/sound/WaveOut.h"
#include "share/language/LanguageTable.h"
#include "share/program/SystemHelpers.h"

#include <QTest>

#include <filesystem>
#include <fstream>

namespace {

// With one byte per sample, this is the sample count, the length of the data chunk and the number
// of bytes the playback test waits for.
constexpr std::uint32_t kSampleBytes = 400;
// Unsigned 8-bit audio rests at 0x80, so 0x90 can be told from silence in what was played.
constexpr char kSampleLevel = '\x90';

// An 8-bit mono sample of a few hundred bytes at one level.
void WriteTestSample(const std::string& path) {
    const std::uint32_t samples = kSampleBytes;
    std::string wav = "RIFF";
    // WAV numbers are stored low byte first whatever the host's byte order: 8000 (0x1F40) is
    // appended as 40 1F 00 00.
    const auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            wav += static_cast<char>(v >> (8 * i));
    };
    const auto put16 = [&](std::uint16_t v) {
        wav += static_cast<char>(v);
        wav += static_cast<char>(v >> 8);
    };
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk and 8 of the
    // data header make 36, so 400 samples give 436.
    put32(36 + samples);
    wav += "WAVEfmt ";
    // A 16-byte format chunk: PCM, one channel, 8000 samples and 8000 bytes a second, 1 byte per
    // frame, 8 bits per sample.
    put32(16);
    put16(1);
    put16(1);
    put32(8000);
    put32(8000);
    put16(1);
    put16(8);
    wav += "data";
    put32(samples);
    wav += std::string(samples, kSampleLevel);
    // The stream is a temporary, so the file is flushed and closed when this statement ends and
    // can be played right after the return.
    std::ofstream(path, std::ios::binary) << wav;
}

// Column 0 holds the row number, which also leads the copied and pasted lines.
constexpr long kName = 1, kType = 2, kCallId = 3, kTone = 4, kPlay = 5;
// The order must match the cell's drop-down list, because Choose compares positions here to decide
// between the Down and the Up key.
const std::vector<std::string> kTypes = {"Group", "Private", "All Call"};

class ContactListViewTest : public ContactListFixture {};

// An unnamed contact gets its tag with the first name typed, not when the
// screen shows it.
TEST_F(ContactListViewTest, OpeningLeavesUnnamedContactsUntaggedAndLocksAllCallRows) {
    // The stored ID 55 differs from the 16777215 expected below, so the test sees the screen
    // replace it, not just keep it.
    SetContactNumber(4, kAllCall, 55);
    Byte(kFirstContact + 8 * 3 + 5) = 3; // tone C, which All Call does not keep
    const INT_PTR result = OpenScreen([&](CDialogDmy& d) {
        // Contact 4 is left out because SetContact gives it tag 103 even with an empty name; the
        // others still hold the 0xFF fill from SetUp.
        for (int n = 1; n <= 32; ++n) {
            if (n != 4) {
                EXPECT_EQ(TagNumber(n), 0xFFFFu) << n;
            }
        }
        CVSFlexGrid* grid = Contacts(d).Grid();
        EXPECT_EQ(grid->GetTextMatrix(1, kName), "        ");
        EXPECT_EQ(grid->GetTextMatrix(1, kType), "");
        EXPECT_EQ(grid->GetTextMatrix(1, kCallId), "");
        EXPECT_EQ(grid->GetTextMatrix(4, kCallId), "16777215");
        EXPECT_EQ(grid->GetTextMatrix(4, kTone), "-");
        for (const long column : {kCallId, kTone})
            EXPECT_EQ(grid->GetCell(6, GridVariant(4L), GridVariant(column)).ToColor(), 0xAAAAAAu) << column;
        // GoTo also focuses the grid, so both Enter and the later Ctrl+V reach this locked cell.
        // Had the paste been accepted, 123 would be in the record after OK.
        GoTo(grid, 4, kCallId);
        UserInput::Key(Qt::Key_Return);
        EXPECT_EQ(grid->GetEditWindow(), nullptr) << "a grey cell opens no editor";
        Paste(&Contacts(d), "123");
        PressOk(d);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(TagNumber(1), 0xFFFFu) << "OK gives a contact left unnamed no tag";
    EXPECT_EQ(CallId(4), 0x00FFFFFFu) << "an All Call contact leaves with 16777215, the paste refused";
    EXPECT_EQ(Byte(kFirstContact + 8 * 3 + 5), 0) << "All Call keeps no tone";
    EXPECT_EQ(TagNumber(33), 0xFFFFu) << "contacts beyond the list stay as they were";
}

TEST_F(ContactListViewTest, AContactThatStopsBeingAGroupContactLeavesEveryRxGroupList) {
    // Contact 5 stands in groups 1 and 20 (slot 3 of each, contact 6 after
    // it); each store path turns it into something else.
    const struct {
        // Besides naming the case in failures, the text picks the starting type: a path that
        // begins with "All Call" starts as an All Call contact, others as a group contact.
        const char* path;
        std::function<void(CContactListView&)> act;
        std::uint32_t callId; // 0: unchanged
    } cases[] = {
        {"All Call to Group by the list",
         [](CContactListView& v) { Choose(v.Grid(), 5, kType, "Group", kTypes); }, 0xFFFFFFFF},
        {"cell paste of Private",
         [](CContactListView& v) {
             GoTo(v.Grid(), 5, kType);
             Paste(&v, "Private");
         },
         0},
        {"row paste of Private",
         [](CContactListView& v) {
             SelectRows(v.Grid(), {5}, 0);
             // The fields are row number, name, type, call ID, tone and an empty Play cell, hence
             // the tab at the end.
             Paste(&v, "5\tNAME\tPrivate\t100\t-\t");
         },
         0},
        {"call ID emptied", [](CContactListView& v) { ClearCell(v.Grid(), 5, kCallId); }, 0xFFFFFFFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const bool fromAllCall = std::string(c.path).find("All Call") == 0;
        // The image is kept from case to case, so contacts 5 and 6 and their slots are written
        // again before the screen opens.
        SetContactNumber(5, fromAllCall ? kAllCall : kGroup, 100);
        SetContactNumber(6, kGroup, 101);
        // Slots hold zero-based contact indexes: 4 is contact 5 and 5 is contact 6.
        for (const int group : {1, 20}) {
            SetSlot(group, 3, 4);
            SetSlot(group, 4, 5);
        }
        if (fromAllCall) // an All Call contact in a list: a damaged image
            SetSlot(2, 0, 4);
        OpenScreen([&](CDialogDmy& d) {
            c.act(Contacts(d));
            // Row 0 is the header, so row 4 shows slot 3. It is read before OK to catch a list
            // that would be refreshed only on closing.
            EXPECT_EQ(Groups(d).Grid()->GetTextMatrix(4, 1), " ")
                << "the RX group list shows the change at once";
            PressOk(d);
        });
        for (const int group : {1, 20}) {
            EXPECT_EQ(Slot(group, 3), kEmpty) << group;
            EXPECT_EQ(Slot(group, 4), 5) << "later members do not move";
        }
        // A zero skips the check; the other two cases expect the call ID to be erased to
        // 0xFFFFFFFF.
        if (c.callId) {
            EXPECT_EQ(CallId(5), c.callId);
        }
    }
}

TEST_F(ContactListViewTest, CallIdsAreClampedOrRefusedAsTheRowsTypeSays) {
    // Group IDs are held to 1-16776415, so 0 becomes 1 and 99999999 becomes 16776415. A valid
    // private ID is stored as typed, and an emptied cell stores 0xFFFFFFFF.
    const struct {
        std::uint32_t type;
        const char* typed;
        std::uint32_t stored;
    } cases[] = {
        {kGroup, "0", 1},
        {kGroup, "99999999", 16776415},
        {kPrivate, "4711", 4711},
        {kPrivate, "", 0xFFFFFFFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SetContactNumber(2, c.type, 100);
        OpenScreen([&](CDialogDmy& d) {
            // TypeInto opens the editor with the first character of the text, so an empty text
            // needs ClearCell, which opens it with Enter.
            if (*c.typed)
                TypeInto(Contacts(d).Grid(), 2, kCallId, c.typed);
            else
                ClearCell(Contacts(d).Grid(), 2, kCallId);
            PressOk(d);
        });
        EXPECT_EQ(CallId(2), c.stored);
    }
}

TEST_F(ContactListViewTest, RowsCopyAndPasteAsTabSeparatedLines) {
    // Row 4 between the two named contacts stays unselected, which shows that the copy takes the
    // selected rows and not the range from 3 to 5.
    SetContactNumber(3, kGroup, 300, "THREE");
    SetContactNumber(5, kPrivate, 500, "FIVE");
    SetContactNumber(6, kGroup, 600);
    OpenScreen([&](CDialogDmy& d) {
        CContactListView& view = Contacts(d);
        SelectRows(view.Grid(), {3, 5}, 0);
        UserInput::Key(Qt::Key_C, Qt::ControlModifier);
        // Names are copied padded to 8 characters and tone 0 as "-". CR LF stands between the
        // lines, with none after the last.
        EXPECT_EQ(GetClipboardText(), "3\tTHREE   \tGroup\t300\t-\t\r\n5\tFIVE    \tPrivate\t500\t-\t");

        // Two lines from row 32: only row 32 remains to fill.
        SelectRows(view.Grid(), {32}, 0);
        Paste(&view, "1\tLAST\tGroup\t32\tB\t\r\n2\tNOT\tGroup\t33\tC\t");
        // One line over three selected rows fills all three.
        SelectRows(view.Grid(), {6, 7, 8}, 0);
        Paste(&view, "1\tSAME\tGroup\t77\tJ\t");
        // A pasted name longer than the field keeps its first 8 characters.
        GoTo(view.Grid(), 9, kName);
        Paste(&view, std::string(40, 'X'));
        PressOk(d);
    });
    EXPECT_EQ(CallId(32), 32u);
    EXPECT_EQ(TagBytes(32).substr(0, 8), "LAST    ");
    // The line that did not fit is dropped; the block is not moved up a row to make room for it.
    EXPECT_EQ(CallId(31), 0xFFFFFFFFu);
    for (const int n : {6, 7, 8}) {
        EXPECT_EQ(CallId(n), 77u) << n;
        // Tones are stored by their place in the alphabet, so J is 10.
        EXPECT_EQ(Byte(kFirstContact + 8 * static_cast<std::size_t>(n - 1) + 5), 10) << n;
    }
    // Of the 40 characters 8 remain, and the other 24 bytes of the tag are 0xFF.
    EXPECT_EQ(TagBytes(9), Padded(std::string(8, 'X')));
}

TEST_F(ContactListViewTest, OkStoresEightCharacterNamesAndClearsTheEditedFlagOfChangedRows) {
    SetContactNumber(1, kGroup, 100, "AB");
    for (const int n : {2, 3, 4}) {
        SetContactNumber(n, kGroup, 100, "NAME");
        // This must follow SetContactNumber, which overwrites the whole flag byte with the type.
        // With type 0 the byte becomes 0x84.
        Flags(n) |= 0x04 | 0x80;
    }
    OpenScreen([&](CDialogDmy& d) {
        CVSFlexGrid* grid = Contacts(d).Grid();
        TypeInto(grid, 3, kName, "OTHER");
        TypeInto(grid, 4, kName, "OTHER");
        // Row 4 ends with the name it began with, so its flag tells whether OK compares contents
        // or merely notes that a row was touched.
        TypeInto(grid, 4, kName, "NAME");
        PressOk(d);
    });
    // The name is padded with spaces to 8 characters; the remaining 24 bytes are 0xFF.
    EXPECT_EQ(TagBytes(1), Padded("AB      "));
    EXPECT_EQ(TagNumber(5), 0xFFFFu) << "an unnamed contact gets no tag";
    EXPECT_EQ(Flags(2), 0x84) << "unchanged";
    EXPECT_EQ(Flags(3), 0x80) << "changed: the flag goes, the other bits stay";
    EXPECT_EQ(Flags(4), 0x84) << "changed back before OK";
}

TEST_F(ContactListViewTest, ThePlayCellPreviewsTheRowsToneSample) {
    SetContactNumber(1, kGroup);
    SetContactNumber(2, kGroup);
    // Byte 5 of a record is the tone, and records are 8 bytes apart, so the next line reaches
    // contact 2.
    Byte(kFirstContact + 5) = 3;     // C
    Byte(kFirstContact + 8 + 5) = 5; // E, whose sample is missing
    // The preview looks for its samples in this folder beside the program, as the path in the
    // message checked below shows. The test relies on no E.wav being there.
    const std::filesystem::path folder = std::filesystem::path(GetModuleFolder()) / "Tone_sample";
    std::filesystem::create_directories(folder);
    WriteTestSample((folder / "C.wav").string());
    OpenScreen([&](CDialogDmy& d) {
        // The null device records the bytes instead of sounding them, and clearing its record
        // keeps earlier playback out of the comparison.
        UseNullWaveOutDevice(true);
        ClearNullWaveOutRecord();
        // A double click on row 1's Play cell.
        GoTo(Contacts(d).Grid(), 1, kPlay);
        FlexGrid* grid = Contacts(d).Grid()->GetControl();
        // The cell's centre is in viewport coordinates, so the mouse events go to the viewport and
        // not to the grid widget.
        const QPoint cell = grid->CellRect(1, kPlay).center();
        QTest::mouseMove(grid->viewport(), cell);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
        // Playback goes on after the double click returns, so the test waits for the full length.
        // The comparison that follows also fails on surplus or altered bytes.
        EXPECT_TRUE(
            UserInput::WaitUntil([] { return LastNullWaveOutRecord().played.size() >= kSampleBytes; }));
        EXPECT_EQ(std::string(LastNullWaveOutRecord().played.begin(), LastNullWaveOutRecord().played.end()),
                  std::string(kSampleBytes, kSampleLevel))
            << "C.wav played";
        EXPECT_TRUE(messageBoxes.Records().empty());
        // The answer is set before the call because the message box opens inside PlayTone.
        messageBoxes.Answer(IDOK);
        Contacts(d).PlayTone(2);
        ASSERT_EQ(messageBoxes.Records().size(), 1u);
        EXPECT_EQ(messageBoxes.Last().text, "File not found\nFile path : \n" + (folder / "E.wav").string());
        Contacts(d).PlayTone(0); // the header row names no sample
        EXPECT_EQ(messageBoxes.Records().size(), 1u);
        PressCancel(d);
    });
}

TEST_F(ContactListViewTest, TheGridSpeaksTheDisplayLanguage) {
    // The language is loaded before the screen opens, so the grid is built with the translated
    // labels.
    ASSERT_TRUE(LoadDisplayLanguage(HS_DIGITAL_TEST_DIR "/language.xml"));
    SetContactNumber(1, kGroup, 100);
    SetContactNumber(2, kPrivate, 100);
    OpenScreen([&](CDialogDmy& d) {
        CVSFlexGrid* grid = Contacts(d).Grid();
        EXPECT_EQ(grid->GetTextMatrix(0, kName), "Name");
        EXPECT_EQ(grid->GetTextMatrix(1, kType), "Gruppe");
        EXPECT_EQ(Groups(d).Grid()->GetTextMatrix(0, 1), "Kontakt Nr.");
        // The labels must be those on display: "Private" stands at 1 and "Gruppe" at 0, so Choose
        // steps up once.
        Choose(grid, 2, kType, "Gruppe", {"Gruppe", "Private", "All Call"});
        PressOk(d);
    });
    // The low two bits of byte 4 hold the type; the mask leaves the flag bits out of the
    // comparison.
    EXPECT_EQ(Byte(kFirstContact + 8 + 4) & 3, 0) << "the translated label stores the same key";
}

} // namespace
