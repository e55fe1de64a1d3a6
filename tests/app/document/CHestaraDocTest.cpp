// The document: its start-up content, the modified rule, load and save by
// extension, failed saves, the default files kept, damaged files reported,
// the narrowband rule on save and File > Open.
#include "DocumentFixture.h"

#include "app/document/DocumentDataFile.h"
#include "app/document/SettingsUploadNeverReads.h"
#include "data/files/LineScrambler.h"
#include "data/image/RadioImageHolder.h"
#include "data/radio/OverwriteFlags.h"
#include "data/radio/RadioVariant.h"
#include "data/radio/TransferPlanTables.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/sys/devices/FixedWallClock.h"
#include "platform/win/frames/CView.h"
#include "serial/jobs/SelectiveWriteItemTable.h"
#include "support/GroupImage.h"
#include "support/SparseFile.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <sys/stat.h>

namespace {

const char* const kCaution =
    "FCC Rule Caution!\nYour Data includes some Wide bandwidth CHs in 150 - 174 MHz or 421 - 470 MHz band.\n"
    "After Jan.1, 2013, You must change their CHs to Narrow bandwidth.\nSo, the Wide bandwidth CHs in your "
    "data was changed to Narrow bandwidth automatically.\n";

// A byte of channel 5's TX frequency: a data type every file carries.
constexpr std::size_t kEditedByte = 126432 + 5 * 64 + 16;

// A view of the document that keeps the hints it is sent.
class HintRecorder : public CView {
public:
    void OnUpdate(CView*, LPARAM hint, CObject*) override { hints.push_back(hint); }
    std::vector<LPARAM> hints;
};

// A view whose panes narrow a channel as they show it (the channel grid
// repairs a blank record it shows so), once for each show.
// A view that counts how often it shows the image.
class CountingView : public CView {
public:
    void OnUpdate(CView*, LPARAM, CObject*) override { ++shows; }
    int shows = 0;
};

class CHestaraDocTest : public DocumentFixture {
protected:
    // A copy of the fallback default file under another name.
    std::string RadioFile(const std::string& name) {
        const std::string path = dir.File(name);
        std::filesystem::copy_file(dir.File("default_kpr480ua.h730"), path,
                                   std::filesystem::copy_options::overwrite_existing);
        return path;
    }
    static bool IsPlainText(const std::string& path) {
        return TempDir::Read(path).find("0xFF,0xFF") != std::string::npos;
    }
    // Where the header line of a block starts in a scrambled file's text.
    static std::size_t BlockOffset(const std::string& text, std::uint16_t id) {
        const std::string header = FormatString(":%04X", id);
        std::string plain;
        for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
            if (UnscrambleLine(text.substr(at, end - at), plain) && plain.ends_with(header))
                return at;
        ADD_FAILURE() << "no block " << id;
        return text.size();
    }
};

TEST_F(CHestaraDocTest, StartsWithTheProfilesDefaultFileUntitledAndUnmodified) {
    CHestaraDoc* doc = MakeDocument();
    EXPECT_TRUE(doc->IsStartupFileLoaded());
    EXPECT_EQ(GetRadioVariantId(Image()), 369); // no Hardware keys: the fallback
    EXPECT_TRUE(doc->GetPathName().empty());
    EXPECT_EQ(doc->GetTitle(), "<none>");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->GetLastFilePath(), dir.Path() + "/");
}

// A default data file is where every new document comes from: no save may
// write over it, however it was reached.
TEST_F(CHestaraDocTest, TheDefaultFileIsNeverWritten) {
    const std::string fallback = dir.File("default_kpr480ua.h730");
    const std::string before = TempDir::Read(fallback);
    CHestaraDoc* doc = MakeDocument();
    fileDialogs.Cancel();
    doc->OnFileSave(); // Ctrl+S at start: Save As, cancelled
    ASSERT_EQ(fileDialogs.Records().size(), 1u);
    EXPECT_FALSE(fileDialogs.Records().back().open);

    Image()->bytes[kEditedByte] ^= 0xFF;
    fileDialogs.Answer(fallback); // chosen in Save As all the same
    messageBoxes.Answer(IDOK);
    doc->OnFileSaveAs();
    EXPECT_EQ(messageBoxes.Last().text,
              "Cannot Save File!\n" + fallback +
                  "\nA default data file is never overwritten. Save the data under another name.");
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(doc->GetPathName().empty());

    // Opened by name (a second start hands it over): still untitled.
    ASSERT_EQ(doc->OpenDataFile(dir.File("default_kpr480v.h730"), 1), 1);
    EXPECT_TRUE(doc->GetPathName().empty());
    EXPECT_FALSE(doc->IsModified());
    fileDialogs.Cancel();
    doc->OnFileSave();
    EXPECT_EQ(TempDir::Read(fallback), before);

    // Saved under a name of its own, it is that file's document.
    const std::string own = dir.File("mine.h730");
    fileDialogs.Answer(own);
    doc->OnFileSave();
    EXPECT_EQ(doc->GetPathName(), own);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(TempDir::Read(fallback), before);
}

// A data file cut where a block begins: every block from there on is
// missing, the user hears how many and which and decides; declined, nothing
// changes (the blocks the next save writes included); taken, the file opens
// unmodified.
TEST_F(CHestaraDocTest, ADamagedFileIsReportedAndMayBeDeclined) {
    CHestaraDoc* doc = MakeDocument();
    const std::string whole = TempDir::Read(RadioFile("radio.h730"));
    const std::string cut = dir.Write("cut.h730", whole.substr(0, BlockOffset(whole, 200)));
    const char* const text =
        "The data file is damaged: 7 data block(s) could not be read whole.\nMissing: ID 00C8, 00C9, 00CA, "
        "00CC, 00CD, and 2 more\nA block missing or not kept stays blank, and is neither saved nor "
        "written to a radio, which keeps its own.\nOpen the file anyway?";

    ASSERT_EQ(doc->LoadDataFile(dir.File("default_kpr480v.h730"), 0), 1); // selects every block again
    Image()->bytes[kEditedByte] ^= 0xFF;
    const std::vector<std::uint8_t> image(Image()->bytes, Image()->bytes + RadioDataImage::kSize);
    fileDialogs.Answer(cut);
    messageBoxes.Answer(IDNO); // keep the changes unsaved
    messageBoxes.Answer(IDNO); // do not open the damaged file
    doc->OnFileOpen();
    EXPECT_EQ(messageBoxes.Last().text, text);
    EXPECT_EQ(messageBoxes.Last().style, static_cast<unsigned>(MB_YESNO | MB_ICONEXCLAMATION));
    EXPECT_EQ(messageBoxes.Records().size(), 2u); // no "Cannot Open File!" on top
    EXPECT_TRUE(std::equal(image.begin(), image.end(), Image()->bytes));
    EXPECT_TRUE(doc->IsModified());
    const std::string saved = dir.File("saved.h730");
    fileDialogs.Answer(saved);
    doc->OnFileSaveAs();
    EXPECT_EQ(TempDir::Read(saved).size(), TempDir::Read(dir.File("default_kpr480v.h730")).size());

    fileDialogs.Answer(cut);
    messageBoxes.Answer(IDYES);
    doc->OnFileOpen();
    EXPECT_EQ(doc->GetPathName(), cut);
    EXPECT_FALSE(doc->IsModified());
}

// The question says what became of each block it names: a block that was
// read is not said to show its defaults, and the settings no Upload reads
// are not said to stay blank, for they take a new document's values. Each
// block counts once, with what was first noted of it.
TEST_F(CHestaraDocTest, TheDamagedFileQuestionSaysWhatHappenedToEachBlock) {
    const std::string head = "The data file is damaged: ";
    const std::string blank =
        "A block missing or not kept stays blank, and is neither saved nor written to a "
        "radio, which keeps its own.\n";
    const std::string anew =
        "Settings no radio gives, so instead of staying blank they take a new document's values, which are "
        "saved; a Download leaves the radio its own of them (Select Download writes Direct CH, DTMF Page and "
        "5-Tone Status): ID ";
    const std::string tail = "Open the file anyway?";
    const struct {
        const char* name;
        BlockFaultList faults;
        std::string text;
    } cases[] = {
        {"missing",
         {{0xC8, BlockFault::Missing}, {kUnnamedBlockId, BlockFault::Missing}},
         "2 data block(s) could not be read whole.\nMissing: ID 00C8, ????\n" + blank},
        {"read, lines not matching their sum",
         {{0x16, BlockFault::SumDiffers}},
         "1 data block(s) could not be read whole.\nRead, but with lines that do not match their sum, so not "
         "kept: ID 0016\n" +
             blank},
        {"only settings no Upload reads",
         {{187, BlockFault::SumDiffers}, {13, BlockFault::Short}, {19, BlockFault::Missing}},
         "3 data block(s) could not be read whole.\n" + anew + "00BB, 000D, 0013\n"},
        {"settings no Upload reads beside others",
         {{0x16, BlockFault::Short}, {67, BlockFault::Short}},
         "2 data block(s) could not be read whole.\nCut short, so not kept: ID 0016\n" + blank + anew +
             "0043\n"},
        {"every kind, in a fixed order",
         {{0x12C, BlockFault::Unknown},
          {0x16, BlockFault::SumDiffers},
          {0x08, BlockFault::Long},
          {0x0F, BlockFault::Short},
          {0x08, BlockFault::Short},
          {0x19, BlockFault::Missing}},
         "5 data block(s) could not be read whole.\nMissing: ID 0019\nCut short, so not kept: ID 000F\n"
         "Longer than they can be, so not kept: ID 0008\nRead, but with lines that do not match their sum, "
         "so not kept: ID 0016\nNot known to this program, so left out: ID 012C\n" +
             blank},
    };
    for (const auto& c : cases) {
        messageBoxes.Answer(IDYES);
        EXPECT_TRUE(AcceptDamagedDataFile(c.faults)) << c.name;
        EXPECT_EQ(messageBoxes.Last().text, head + c.text + tail) << c.name;
    }
    const std::size_t asked = messageBoxes.Records().size();
    EXPECT_TRUE(AcceptDamagedDataFile({}));
    EXPECT_EQ(messageBoxes.Records().size(), asked);
}

// What the question says a Download does with the settings no Upload reads
// is what the plans do: no Download writes one of them, and of Select
// Download's items only Direct CH (9), DTMF Page (21) and 5-Tone Status (29)
// write any.
TEST_F(CHestaraDocTest, TheDamagedFileQuestionSaysWhatTheWritePlansDoWithTheSettingsNoUploadReads) {
    const DataTypeSet unread = SettingsUploadNeverReads();
    for (const int channels : {0, 1024})
        for (const std::uint16_t id : WritePlanIds(channels))
            EXPECT_FALSE(unread.Has(id)) << "the Download writes " << id;
    std::set<int> writing;
    for (const SelectiveWriteItem& item : SelectiveWriteItemTable())
        for (const std::uint16_t id : unread.Ids())
            if (item.item >= 0 && item.Covers(id) != 0)
                writing.insert(item.item);
    EXPECT_EQ(writing, (std::set<int>{9, 21, 29}));
}

// A data file of either kind far larger than any can be is a file that
// cannot be opened, refused at once; the document stays as it was.
TEST_F(CHestaraDocTest, AFileFarLargerThanADataFileCannotBeOpened) {
    CHestaraDoc* doc = MakeDocument();
    Image()->bytes[kEditedByte] ^= 0xFF;
    const std::vector<std::uint8_t> image(Image()->bytes, Image()->bytes + RadioDataImage::kSize);
    for (const char* name : {"huge.h730", "huge.K482"}) {
        fileDialogs.Answer(MakeSparseFile(dir.File(name)));
        messageBoxes.Answer(IDNO); // keep the changes unsaved
        messageBoxes.Answer(IDOK);
        doc->OnFileOpen();
        EXPECT_EQ(messageBoxes.Last().text, "Cannot Open File!") << name;
        EXPECT_TRUE(std::equal(image.begin(), image.end(), Image()->bytes)) << name;
        EXPECT_TRUE(doc->GetPathName().empty()) << name;
    }
}

TEST_F(CHestaraDocTest, WithoutAnyDefaultFileItCannotStart) {
    for (const char* name : {"default_kpr480v.h730", "default_kpr480ua.h730", "default_kpr480ud.h730"})
        std::filesystem::remove(dir.File(name));
    messageBoxes.Answer(IDOK);
    CHestaraDoc* doc = MakeDocument();
    EXPECT_FALSE(doc->IsStartupFileLoaded());
    EXPECT_EQ(messageBoxes.Last().text,
              "There is no corresponding default file.\nIt needs to update the HS730 programming software.");
    EXPECT_TRUE(doc->GetPathName().empty());
    EXPECT_TRUE(doc->IsModified()); // no path
}

TEST_F(CHestaraDocTest, ModifiedFollowsTheImagesAndTheirTags) {
    CHestaraDoc* doc = MakeDocument();
    ASSERT_EQ(doc->LoadDataFile(RadioFile("radio.h730"), 0), 1);
    doc->GetWorkingTags()->bytes[100] ^= 0x01;
    EXPECT_TRUE(doc->IsModified());
    doc->GetWorkingTags()->bytes[100] ^= 0x01;
    EXPECT_FALSE(doc->IsModified());
    Image()->bytes[kEditedByte] ^= 0x01;
    EXPECT_TRUE(doc->IsModified());
    ASSERT_TRUE(doc->SaveDocumentFile());
    EXPECT_FALSE(doc->IsModified());
}

// What the panes write straight into the working image is taken when it
// reached only blocks the document holds, and then saved; it is undone
// whole, with a word, once it reached one the document does not hold.
TEST_F(CHestaraDocTest, ADirectEditIsTakenOnBlocksHeldAndUndoneWholeOnOthers) {
    constexpr std::size_t kChannel37Byte = kEditedByte + 32 * 64; // channels 33-64: type 34
    RadioImageHolder file;
    ASSERT_EQ(ReadDocumentDataFile(RadioFile("radio.h730"), file.Image()), 1);
    file.Image()->selected.Remove(34);
    const std::string lacking = dir.File("lacking.h730");
    ASSERT_EQ(WriteDocumentDataFile(lacking, file.Image()), 1);
    CHestaraDoc* doc = MakeDocument();
    ASSERT_EQ(doc->LoadDataFile(lacking, 0), 1);
    // Held, yet no save would write it, as after an Upload that did not carry it.
    Image()->selected.Remove(33);
    const auto bytes = [this] {
        return std::vector<std::uint8_t>(Image()->bytes, Image()->bytes + RadioDataImage::kSize);
    };

    EXPECT_TRUE(doc->TakeDirectEdits());
    Image()->bytes[kEditedByte] ^= 0x01;
    EXPECT_TRUE(doc->TakeDirectEdits());
    EXPECT_TRUE(Image()->selected.Has(33)) << "the next save writes it";

    const std::vector<std::uint8_t> taken = bytes();
    Image()->bytes[kEditedByte] ^= 0x01;
    Image()->bytes[kChannel37Byte] ^= 0x01;
    messageBoxes.Answer(IDOK);
    EXPECT_FALSE(doc->TakeDirectEdits());
    const std::string told = "The data file these data were opened from lacks these settings, so the data do "
                             "not hold them and what was set for them was not kept: Channel Data 33 - 64 (ID "
                             "0022)\nUpload from the radio to change them.";
    EXPECT_EQ(messageBoxes.Last().text, told);
    EXPECT_EQ(bytes(), taken) << "nothing of the edit stays";
    EXPECT_FALSE(Image()->Holds(34));
    EXPECT_FALSE(Image()->selected.Has(34));
    EXPECT_TRUE(doc->TakeDirectEdits()) << "told once";
}

// A data file that lacks settings no Upload reads opens with the new
// document's values of them (the radio's default file's), held and selected,
// and the document unmodified: they are the file as opened. The ones the
// file holds keep its own values.
TEST_F(CHestaraDocTest, AFileLackingSettingsNoUploadReadsOpensWithTheNewDocumentsValues) {
    const DataTypeSet lacked{19, 67};
    RadioImageHolder newDocument;
    ASSERT_EQ(ReadDocumentDataFile(dir.File("default_kpr480ua.h730"), newDocument.Image()), 1);
    RadioImageHolder file;
    ASSERT_EQ(ReadDocumentDataFile(RadioFile("radio.h730"), file.Image()), 1);
    const std::vector<std::uint16_t> unread = SettingsUploadNeverReads().Ids();
    ASSERT_EQ(unread.size(), 6u);
    for (const std::uint16_t id : unread) {
        std::memset(GetDataAddr(id, file.Image()), 0x5A, FindDataType(id)->size);
        if (lacked.Has(id))
            file.Image()->selected.Remove(id);
    }
    const std::string lacking = dir.File("lacking.h730");
    ASSERT_EQ(WriteDocumentDataFile(lacking, file.Image()), 1);

    CHestaraDoc* doc = MakeDocument();
    ASSERT_EQ(doc->LoadDataFile(lacking, 0), 1);
    for (const std::uint16_t id : unread) {
        const std::size_t size = FindDataType(id)->size;
        const std::uint8_t* expected =
            lacked.Has(id) ? GetDataAddr(id, newDocument.Image()) : GetDataAddr(id, file.Image());
        EXPECT_TRUE(std::equal(expected, expected + size, GetDataAddr(id, Image()))) << id;
        EXPECT_TRUE(Image()->Holds(id)) << id;
        EXPECT_TRUE(Image()->selected.Has(id)) << id;
    }
    EXPECT_FALSE(doc->IsModified());
}

// An edit of a block the data do not hold is undone and told once; the
// panes show the image again, and the next input finds no edit.
TEST_F(CHestaraDocTest, AnUndoneEditIsShownAgainAndTheNextInputFindsNoEdit) {
    constexpr std::size_t kChannel37Byte = kEditedByte + 32 * 64; // channels 33-64: type 34
    RadioImageHolder file;
    ASSERT_EQ(ReadDocumentDataFile(RadioFile("radio.h730"), file.Image()), 1);
    file.Image()->selected.Remove(34);
    const std::string lacking = dir.File("lacking.h730");
    ASSERT_EQ(WriteDocumentDataFile(lacking, file.Image()), 1);
    CHestaraDoc* doc = MakeDocument();
    ASSERT_EQ(doc->LoadDataFile(lacking, 0), 1);
    const std::vector<std::uint8_t> opened(Image()->bytes, Image()->bytes + RadioDataImage::kSize);
    CountingView view;
    doc->AddView(&view);

    Image()->bytes[kChannel37Byte] ^= 0x01;
    messageBoxes.Answer(IDOK);
    EXPECT_FALSE(doc->TakeDirectEdits());
    EXPECT_EQ(view.shows, 1);
    EXPECT_TRUE(std::equal(opened.begin(), opened.end(), Image()->bytes)) << "the edit undone";
    const std::size_t told = messageBoxes.Records().size();
    EXPECT_TRUE(doc->TakeDirectEdits()) << "the next input";
    EXPECT_EQ(messageBoxes.Records().size(), told) << "told once";
    EXPECT_EQ(view.shows, 1);
    doc->RemoveView(&view);
}

TEST_F(CHestaraDocTest, TheExtensionChoosesPlainOrScrambled) {
    CHestaraDoc* doc = MakeDocument();
    Image()->bytes[kEditedByte] = 0x5A;
    struct Case {
        const char* name;
        bool plain;
    } cases[] = {{"radio.k482", true}, {"RADIO2.K482", true}, {"radio.h730", false}, {"radio.dat", false}};
    for (const Case& c : cases) {
        fileDialogs.Answer(dir.File(c.name));
        doc->OnFileSaveAs();
        EXPECT_EQ(IsPlainText(dir.File(c.name)), c.plain) << c.name;
        EXPECT_EQ(doc->GetTitle(), dir.File(c.name));
        RadioImageHolder read;
        ResetRadioImage(read.Image());
        EXPECT_EQ(ReadDocumentDataFile(dir.File(c.name), read.Image()), 1) << c.name;
        EXPECT_EQ(read.Image()->bytes[kEditedByte], 0x5A) << c.name;
    }
    EXPECT_EQ(fileDialogs.Records().back().filter, "HS730 Files(*.H730)|*.H730|All files(*.*)|*.*||");
    EXPECT_EQ(doc->GetLastFilePath(), dir.File("radio.dat"));
}

TEST_F(CHestaraDocTest, AFailedSaveKeepsTheOldFileAndTheChanges) {
    CHestaraDoc* doc = MakeDocument();
    const std::string file = RadioFile("radio.h730");
    ASSERT_EQ(doc->LoadDataFile(file, 0), 1);
    Image()->bytes[kEditedByte] ^= 0xFF;
    // A folder where the file should go: the writer cannot replace it.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    messageBoxes.Answer(IDOK);
    EXPECT_FALSE(doc->SaveDocumentFile());
    EXPECT_EQ(messageBoxes.Last().text, "Cannot Save File!\n" + file + "\nIs a directory");
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_TRUE(doc->IsModified());
}

// A save that fails says why, in the system's words.
TEST_F(CHestaraDocTest, AFailedSaveGivesTheReason) {
    CHestaraDoc* doc = MakeDocument();
    const std::string readOnly = RadioFile("read-only.h730");
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {readOnly, "Permission denied"},
        {dir.File("missing/radio.h730"), "No such file or directory"},
    };
    ASSERT_EQ(std::size(cases), 2u);
    for (const auto& c : cases) {
        ASSERT_EQ(doc->LoadDataFile(RadioFile("radio.h730"), 0), 1);
        Image()->bytes[kEditedByte] ^= 0xFF;
        fileDialogs.Answer(c.path);
        messageBoxes.Answer(IDOK);
        doc->OnFileSaveAs();
        EXPECT_EQ(messageBoxes.Last().text, "Cannot Save File!\n" + c.path + "\n" + c.reason);
        EXPECT_EQ(messageBoxes.Last().style, static_cast<unsigned>(MB_OK | MB_ICONEXCLAMATION));
        EXPECT_TRUE(doc->IsModified());
        EXPECT_NE(doc->GetPathName(), c.path);
    }
    EXPECT_NE(TempDir::Read(readOnly), "") << "the read-only file is kept";
}

TEST_F(CHestaraDocTest, YesToSaveChangesWithAFailedSaveCancelsTheClose) {
    CHestaraDoc* doc = MakeDocument();
    const std::string file = RadioFile("radio.h730");
    ASSERT_EQ(doc->LoadDataFile(file, 0), 1);
    Image()->bytes[kEditedByte] ^= 0xFF;
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    messageBoxes.Answer(IDYES); // Do you want to save changes ?
    messageBoxes.Answer(IDOK);  // Cannot Save File!
    EXPECT_FALSE(doc->SaveModified());
    const std::vector<MessageBoxRequest> boxes = messageBoxes.Records();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Do you want to save changes ?");
    EXPECT_EQ(boxes[0].style, static_cast<unsigned>(MB_YESNOCANCEL | MB_ICONEXCLAMATION));
    EXPECT_EQ(boxes[0].helpId, 61699u);

    messageBoxes.Answer(IDNO);
    EXPECT_TRUE(doc->SaveModified());
}

TEST_F(CHestaraDocTest, SaveAsCancelledAtTheSaveQuestionOfAnUntitledDocument) {
    CHestaraDoc* doc = MakeDocument();
    doc->DetachFromFile();
    messageBoxes.Answer(IDYES);
    fileDialogs.Cancel();
    EXPECT_FALSE(doc->SaveModified()); // no file written: the close does not go on
    EXPECT_EQ(messageBoxes.Last().text, "Do you want to save changes ?");
}

TEST_F(CHestaraDocTest, SavingIn2013NarrowsWideChannelsInTheRanges) {
    ScopedFixedWallClock clock;
    ASSERT_TRUE(clock.clock.SetLocalDate(2013, 3, 1));
    CHestaraDoc* doc = MakeDocument();
    const std::string file = RadioFile("radio.h730");
    ASSERT_EQ(doc->LoadDataFile(file, 0), 1);
    Image()->bytes[119240] = 0; // home market
    SetChannel(9, 160000000, 0);
    SetChannel(12, 140000000, 1);
    SetChannel(20, 450000000, 1);
    messageBoxes.Answer(IDOK);
    ASSERT_TRUE(doc->SaveDocumentFile());
    ASSERT_EQ(messageBoxes.Records().size(), 1u);
    EXPECT_EQ(messageBoxes.Last().text, kCaution);

    RadioImageHolder written;
    ResetRadioImage(written.Image());
    ASSERT_EQ(ReadDocumentDataFile(file, written.Image()), 1);
    const RadioDataImage* working = Image();
    const RadioDataImage* reread = written.Image();
    for (const RadioDataImage* image : {working, reread}) {
        EXPECT_EQ(Bandwidth(image, 9), 2u);
        EXPECT_EQ(TxSpl(image, 9), 0u);
        EXPECT_EQ(Bandwidth(image, 12), 1u); // 140 MHz lies outside the ranges
        EXPECT_EQ(TxSpl(image, 12), 1u);
        EXPECT_EQ(Bandwidth(image, 20), 2u);
    }

    // An export radio keeps its wide channels.
    Image()->bytes[119240] = 12;
    SetChannel(9, 160000000, 0);
    ASSERT_TRUE(doc->SaveDocumentFile());
    EXPECT_EQ(Bandwidth(Image(), 9), 0u);
}

// A file that holds a wide channel the narrowband rule forbids: opened by
// File > Open, from the recent files, handed over by a later start or named
// on the command line, the caution says what the rule
// changes before the channel grid's repairs narrow the channel; a Save then
// writes the narrow channel without telling it twice. An export radio's
// file keeps its wide channel without a word.
TEST_F(CHestaraDocTest, OpeningAWideChannelUnderTheNarrowbandRuleShowsTheCaution) {
    ScopedFixedWallClock clock;
    ASSERT_TRUE(clock.clock.SetLocalDate(2013, 3, 1));
    CHestaraDoc* doc = MakeDocument();
    // Channel 3 wide at 450 MHz.
    const auto wideFile = [&](std::uint8_t destination) {
        RadioImageHolder file;
        ResetRadioImage(file.Image());
        EXPECT_EQ(ReadDocumentDataFile(RadioFile("radio.h730"), file.Image()), 1);
        file.Image()->bytes[119240] = destination;
        WriteStoredField(kField_ChannelTxFrequency, file.Image()->bytes, 450000000, 3);
        WriteStoredField(kField_ChannelWn, file.Image()->bytes, 0, 3);
        const std::string path = dir.File("wide-" + std::to_string(destination) + ".h730");
        EXPECT_EQ(WriteDocumentDataFile(path, file.Image()), 1);
        return path;
    };
    const auto fileOpen = [&](const std::string& path) {
        fileDialogs.Answer(path);
        doc->OnFileOpen();
    };
    const auto recentFile = [&](const std::string& path) { doc->OnOpenDocument(path); };
    const auto handedOver = [&](const std::string& path) {
        doc->OpenDataFile(path, 1, CHestaraDoc::NarrowbandCaution::Shown);
    };
    // The program started with the file named on its command line.
    const auto commandLine = [&](const std::string& path) {
        g_CommandLineFile = path;
        doc = MakeDocument();
        g_CommandLineFile.clear();
    };
    const struct {
        const char* name;
        std::uint8_t destination;
        std::function<void(const std::string&)> open;
        bool narrowed;
    } cases[] = {
        {"File > Open", 0, fileOpen, true},
        {"a recent file", 0, recentFile, true},
        {"a file a later start handed over", 0, handedOver, true},
        {"the command line", 0, commandLine, true},
        {"an export radio's file", 12, fileOpen, false},
    };
    for (const auto& c : cases) {
        const std::string file = wideFile(c.destination);
        const std::size_t before = messageBoxes.Records().size();
        if (c.narrowed)
            messageBoxes.Answer(IDOK);
        c.open(file);
        const std::size_t told = c.narrowed ? 1 : 0;
        ASSERT_EQ(messageBoxes.Records().size(), before + told) << c.name;
        if (c.narrowed) {
            EXPECT_EQ(messageBoxes.Last().text, kCaution) << c.name;
        }
        EXPECT_EQ(doc->GetPathName(), file) << c.name;
        EXPECT_EQ(Bandwidth(Image(), 3), c.narrowed ? 2u : 0u) << c.name;
        EXPECT_FALSE(doc->IsModified()) << c.name;

        ASSERT_TRUE(doc->SaveDocumentFile()) << c.name;
        EXPECT_EQ(messageBoxes.Records().size(), before + told) << c.name << ": told at Save again";
        RadioImageHolder written;
        ResetRadioImage(written.Image());
        ASSERT_EQ(ReadDocumentDataFile(file, written.Image()), 1) << c.name;
        EXPECT_EQ(Bandwidth(written.Image(), 3), c.narrowed ? 2u : 0u) << c.name;
    }
}

// A file that holds the groups but lacks the channel list, or the group
// count, opens and saves with the groups as it holds them: a blank list
// would mark every group not used. The document stays unmodified.
TEST_F(CHestaraDocTest, TheGroupsOfAFileLackingWhatTheyAreWorkedOutFromStayAsTheFileHasThem) {
    constexpr std::uint16_t kGroupStatus = 25;
    RadioImageHolder file;
    ASSERT_EQ(ReadDocumentDataFile(RadioFile("radio.h730"), file.Image()), 1);
    SetGroups(file.Image(), {{0, 5}, {0, 3}});
    const auto groups = [](const RadioDataImage* image) {
        const std::uint8_t* block = GetDataAddr(kGroupStatus, image);
        return std::vector<std::uint8_t>(block, block + 512);
    };
    const std::vector<std::uint8_t> written = groups(file.Image());
    const DataTypeSet every = file.Image()->selected;
    CHestaraDoc* doc = MakeDocument();
    for (const std::uint16_t lacking : {27, 5}) {
        SCOPED_TRACE(lacking);
        file.Image()->selected = every;
        file.Image()->selected.Remove(lacking);
        const std::string path = dir.File("lacking.h730");
        ASSERT_EQ(WriteDocumentDataFile(path, file.Image()), 1);

        ASSERT_EQ(doc->LoadDataFile(path, 0), 1);
        EXPECT_EQ(groups(Image()), written);
        EXPECT_FALSE(doc->IsModified());
        ASSERT_TRUE(doc->SaveDocumentFile());
        RadioImageHolder saved;
        ASSERT_EQ(ReadDocumentDataFile(path, saved.Image()), 1);
        EXPECT_EQ(groups(saved.Image()), written);
    }
}

// The narrowband rule on save decides only on what the data hold: without
// the destination or the group and channel counts, and on a channel whose
// record they lack, it neither cautions nor narrows.
TEST_F(CHestaraDocTest, TheNarrowbandRuleOnSaveDecidesNothingOnBlocksTheDataLack) {
    ScopedFixedWallClock clock;
    ASSERT_TRUE(clock.clock.SetLocalDate(2013, 3, 1));
    CHestaraDoc* doc = MakeDocument();
    ASSERT_EQ(doc->LoadDataFile(RadioFile("radio.h730"), 0), 1);
    Image()->bytes[119240] = 0; // home market
    for (const std::uint16_t lacking : {6, 5, 33}) {
        SCOPED_TRACE(lacking);
        Image()->held = Image()->selected = DataTypeSet::Every();
        Image()->LeaveBlank(lacking);
        SetChannel(9, 160000000, 0);
        ASSERT_TRUE(doc->SaveDocumentFile());
        EXPECT_TRUE(messageBoxes.Records().empty()) << messageBoxes.Last().text;
        EXPECT_EQ(Bandwidth(Image(), 9), 0u);
    }
}

TEST_F(CHestaraDocTest, OpenAsksBeforeReplacingChangesAndReportsAFileItCannotRead) {
    CHestaraDoc* doc = MakeDocument();
    HintRecorder view;
    doc->AddView(&view);
    const std::string file = RadioFile("other.h730");
    Image()->bytes[kEditedByte] ^= 0xFF;
    fileDialogs.Answer(file);
    messageBoxes.Answer(IDCANCEL);
    doc->OnFileOpen();
    EXPECT_EQ(messageBoxes.Last().text, "Do you want to save changes ?");
    EXPECT_EQ(messageBoxes.Last().style, static_cast<unsigned>(MB_YESNOCANCEL | MB_ICONEXCLAMATION));
    EXPECT_TRUE(doc->GetPathName().empty());
    EXPECT_EQ(doc->GetLastFilePath(), dir.Path() + "/");

    const std::string empty = dir.Write("empty.h730", "no blocks here\r\n");
    g_RadioIdOverwrite = 1;
    fileDialogs.Answer(empty);
    messageBoxes.Answer(IDNO);
    messageBoxes.Answer(IDOK);
    doc->OnFileOpen();
    EXPECT_EQ(messageBoxes.Last().text, "Cannot Open File!");
    EXPECT_TRUE(doc->IsModified()); // untouched
    EXPECT_EQ(g_RadioIdOverwrite, 1);
    // A FIFO by a data file's name is a file that cannot be read, at once.
    ASSERT_EQ(::mkfifo(dir.File("fifo.h730").c_str(), 0600), 0);
    fileDialogs.Answer(dir.File("fifo.h730"));
    messageBoxes.Answer(IDNO);
    messageBoxes.Answer(IDOK);
    doc->OnFileOpen();
    EXPECT_EQ(messageBoxes.Last().text, "Cannot Open File!");
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(view.hints.empty()) << "no view is told of an open that failed";

    fileDialogs.Answer(file);
    messageBoxes.Answer(IDNO);
    doc->OnFileOpen();
    // The views rebuild their panes from the new content, grids at their first cells.
    EXPECT_EQ(view.hints, std::vector<LPARAM>{CHestaraDoc::kHintContentReplaced});
    EXPECT_EQ(doc->GetPathName(), file);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->GetLastFilePath(), file);
    EXPECT_EQ(g_RadioIdOverwrite, 0);
    EXPECT_EQ(fileDialogs.Records().back().filter,
              "HS730 Files(*.H730)|*.H730|KB482 Files(*.K482)|*.K482|All files(*.*)|*.*||");
    EXPECT_EQ(fileDialogs.Records().back().initialDir, dir.Path() + "/");
}

} // namespace
