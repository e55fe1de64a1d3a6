// The writer's shared routines: the unattended command line, the log, file
// lists and their order, the program file's version.
#include "writer/link/WriterHelpers.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/sys/files/FileVersion.h"
#include "platform/sys/files/RegularFile.h"
#include "writer/CZU4App.h"
#include "writer/dialog/FileListEntry.h"
#include "writer/link/Logging.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace {

using namespace zu7;

TEST(SilentCommandLineTest, FieldsAreClassifiedInOrder) {
    // Start-up hands the parser the command line in capitals.
    const struct {
        const char* line;
        bool silent;
        const char *container, *boot, *caller;
        bool font, chinese;
    } cases[] = {
        {"silent=A.ZU7,B.ais,Font,HS730", true, "A.ZU7", "B.AIS", "HS730", true, false},
        {"Silent=X.zu7", true, "X.ZU7", "", "", false, false},
        {"SILENT=A.ZU7,C.ZU7,B.AIS.ZU7,HS658F,LANG_CHN,font ,", true, "B.AIS.ZU7", "", "HS658F", false, true},
        {"SILENT=,,OTHER,XHS622Y,Font", true, "", "", "XHS622Y", true, false},
        {"A.ZU7 SILENT=B.ZU7", false, "A.ZU7 B.ZU7", "", "", false, false},
    };
    for (const auto& c : cases) {
        // The check gets the raw line, so it has to accept the word in mixed case. In the last row
        // the word stands after other text and the line is not silent, yet the parser still drops
        // the word and keeps what surrounds it.
        EXPECT_EQ(IsSilentCommandLine(c.line), c.silent) << c.line;
        const SilentArguments parsed = ParseSilentCommandLine(ToUpperAscii(c.line));
        EXPECT_EQ(parsed.container, c.container) << c.line;
        EXPECT_EQ(parsed.boot, c.boot) << c.line;
        EXPECT_EQ(parsed.caller, c.caller) << c.line;
        EXPECT_EQ(parsed.font, c.font) << c.line;
        EXPECT_EQ(parsed.chinese, c.chinese) << c.line;
    }
}

TEST(WriterHelpersTest, SmallTextAndCountRules) {
    std::string text = "aXbXXc";
    // The replacement holds the searched text itself, so the search must go on behind what was
    // inserted; otherwise it would find the same X again without end.
    EXPECT_EQ(ReplaceAll(text, "X", "XY"), 3);
    EXPECT_EQ(text, "aXYbXYXYc");
    // An empty search text would match at every position, so it counts as no match and the text
    // stays as it was.
    EXPECT_EQ(ReplaceAll(text, "", "Z"), 0);
    EXPECT_EQ(LeadingDigits("0482_V1"), "0482");
    EXPECT_EQ(LeadingDigits("V1"), "");
    EXPECT_EQ(GetDataBlockCount(0), 256);
    EXPECT_EQ(GetDataBlockCount(1), 218);
    EXPECT_EQ(GetDataBlockCount(-1), 205);
}

TEST(WriterHelpersTest, FontFilesAreFoundWhateverTheirCase) {
    TempDir dir;
    for (const char* name : {"KB863_Font0_01.t374", "kb863_font1_01.T374", "KB863_Font3_01.t374"})
        dir.Write(name, "");
    // Font0, Font1 and Font3 are there in mixed case, but without Font2 the set is not complete.
    EXPECT_FALSE(FontFilesExist(dir.Path()));
    dir.Write("KB863_FONT2_01.t374", "");
    EXPECT_TRUE(FontFilesExist(dir.Path()));
    // The result carries the spelling found on disk, not the one asked for, so it can be opened
    // where file names are case-sensitive.
    EXPECT_EQ(FileInFolder(dir.Path(), "KB863_FONT1_01.T374"), dir.File("kb863_font1_01.T374"));
}

TEST(WriterHelpersTest, TheProgramFileCarriesItsVersion) {
    TempDir dir;
    const std::string tag = HS_FILE_VERSION_TAG;
    // The first tag is followed by plain text, so the search has to go on to the second. The zero
    // byte that ends the version is added as a string of its own, since a literal would stop short
    // of it.
    dir.Write("ZU7", "code " + tag + " not a version " + tag + "5.0.0.0" + std::string(1, '\0') + "more");
    EXPECT_EQ(GetFileVersionText(dir.Path(), "ZU7.exe"), "Ver.5.00");
    dir.Write("ZU7", tag + "1.2.3.0" + std::string(1, '\0'));
    EXPECT_EQ(GetFileVersionText(dir.Path(), "ZU7.exe"), "Ver.1.02.03");
    dir.Write("ZU7", tag + "1.2.3"); // cut short
    EXPECT_EQ(GetFileVersionText(dir.Path(), "ZU7.exe"), "");
    EXPECT_EQ(GetFileVersionText(dir.Path(), "Other.exe"), "");
    // A marker across the reader's chunks is found all the same.
    dir.Write("ZU7", std::string((1 << 20) - 5, 'x') + tag + "2.1.0.0" + std::string(1, '\0'));
    // The filler is 5 bytes short of 1 MiB, so the tag begins just before that mark.
    EXPECT_EQ(GetFileVersionText(dir.Path(), "ZU7.exe"), "Ver.2.01");
}

TEST(WriterLogTest, OneLineEachWithItsTimeStampAndOnlyAboveLevelZero) {
    TempDir dir;
    Logging off(dir.Path(), kWriterLogFile, 0);
    off.Write("nothing");
    // At level 0 not even an empty file is created.
    EXPECT_FALSE(std::filesystem::exists(dir.File(kWriterLogFile)));
    // The folder is given with a closing slash here and without one above; both forms must lead to
    // the same file.
    Logging log(dir.Path() + "/", kWriterLogFile, 1);
    // Two threads write through one log object, so a torn or lost line would show up in the checks
    // of each line or in the total of 100.
    std::thread other([&log] {
        for (int i = 0; i < 50; ++i)
            log.Write("from the write thread");
    });
    for (int i = 0; i < 50; ++i)
        log.Write("ends in a break\n");
    // Both writers must be done before the file is read, or the count could fall short.
    other.join();
    const std::string text = TempDir::Read(dir.File(kWriterLogFile));
    std::size_t lines = 0;
    for (std::size_t at = 0; at < text.size(); ++lines) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        // "2024/05/01 13:02:03.045 :" then the text.
        ASSERT_EQ(line.size() > 25 ? line.substr(23, 2) : "", " :") << line;
        EXPECT_TRUE(line.substr(25) == "ends in a break" || line.substr(25) == "from the write thread")
            << line;
        at = end + 1;
    }
    EXPECT_EQ(lines, 100u);
}

// Names compare without regard to case, so B.zu7 and b.zu7 are equal, as are the three entries of
// one date. The expected orders are not those of a stable sort: by date, c.zu7 comes last although
// it stood first. Swapping in a stable sort would break these rows.
TEST(FileListTest, SortingKeepsTheOrderOfEqualEntriesAsTheListsAlwaysHad) {
    auto names = [](const std::vector<FileListEntry>& entries) {
        std::string out;
        for (const FileListEntry& entry : entries)
            out += entry.name + " ";
        return out;
    };
    const std::vector<FileListEntry> files = {{"c.zu7", "2024/01/02 10:00"},
                                              {"B.zu7", "2024/01/01 10:00"},
                                              {"b.zu7", "2024/01/02 10:00"},
                                              {"a.zu7", "2024/01/02 10:00"}};
    const struct {
        int key;
        bool descending;
        const char* order;
    } cases[] = {
        {kSortByName, false, "a.zu7 b.zu7 B.zu7 c.zu7 "},
        {kSortByName, true, "c.zu7 B.zu7 b.zu7 a.zu7 "},
        {kSortByDate, false, "B.zu7 b.zu7 a.zu7 c.zu7 "},
        {kSortByDate, true, "c.zu7 a.zu7 b.zu7 B.zu7 "},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh copy, because the order of equal entries depends on the
        // order before the sort.
        std::vector<FileListEntry> entries = files;
        // The bounds are the first and last index, both included.
        SortFileEntries(entries, 0, 3, c.key, c.descending);
        EXPECT_EQ(names(entries), c.order);
    }
}

TEST(FileListTest, AFolderListsAtMost128FilesOfItsExtension) {
    TempDir dir;
    for (int i = 0; i < 200; ++i)
        dir.Write("F" + std::to_string(1000 + i) + (i % 2 ? ".zu7" : ".ZU7"), "");
    dir.Write("other.ais", "");
    std::filesystem::create_directory(dir.File("folder.zu7"));
    std::vector<FileListEntry> entries;
    EXPECT_EQ(ScanFolderEntries(dir.Path(), "zu7", kNoSizeCap, entries), 128);
    // The entries kept are the first 128 by name, F1000 to F1127, with either case of the
    // extension accepted.
    EXPECT_EQ(entries.front().name, "F1000.ZU7");
    EXPECT_EQ(entries.back().name, "F1127.zu7");
    EXPECT_EQ(entries.front().date.size(), 16u); // "2024/05/01 13:02"
    // The bar separates alternative extensions; only other.ais matches here.
    EXPECT_EQ(ScanFolderEntries(dir.Path(), "srx|ais", kNoSizeCap, entries), 1);
    // A folder that does not exist gives -1 rather than a count.
    EXPECT_EQ(ScanFolderEntries(dir.File("gone"), "zu7", kNoSizeCap, entries), -1);
}

} // namespace
