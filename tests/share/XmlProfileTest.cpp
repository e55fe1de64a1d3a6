/*
 * Checks the settings file in XML, from single reads and writes down to the writer that replaces
 * the file on disk. The free profile functions work on one path shared by the process, so tests
 * set it and clear it again, while XmlProfile objects take their own path and, if wanted, their
 * own writer. A write looks up section and key, changes or adds the element and hands the whole
 * text to the writer, which fills a temporary file and renames it over the old one. Holding a
 * profile, or opening a scope, puts that save off until the last release.
 */
#include "share/program/XmlProfile.h"

#include "platform/sys/files/PrivateProfile.h"
#include "platform/sys/files/ProgramFolder.h"
#include "share/program/XmlDocument.h"
#include "support/SavePathCases.h"
#include "support/SparseFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace {

// The exact bytes in front of the root element of a saved file, needed because whole files are
// compared.
const std::string kHead = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n";

// Gives each test an empty folder and points the shared profile path at HS730.xml in it. The file
// does not exist until a test writes it.
class XmlProfileTest : public ::testing::Test {
protected:
    void SetUp() override { SetProfilePath(path); }
    // The path is process-wide, and the folder it names goes away with the fixture.
    void TearDown() override { SetProfilePath(""); }
    void WriteFile(const std::string& text) { dir.Write("HS730.xml", text); }
    std::string FileText() const { return TempDir::Read(path); }
    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            names.push_back(entry.path().filename().string());
        // A directory is listed in no fixed order, so the names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Must stay above path, whose initializer calls dir: members are initialized in the order of
    // declaration.
    TempDir dir;
    std::string path = dir.File("HS730.xml");
};

TEST_F(XmlProfileTest, DefaultPathFollowsTheSettingsFileRule) {
    SetModulePathOverride(dir.File("HS730"));
    // Drops the path given by SetUp, so that one is derived from the module path: HS730 in this
    // folder becomes HS730.xml.
    SetProfilePath("");
    EXPECT_EQ(GetProfilePath(), dir.File("HS730.xml"));
    SetModulePathOverride("");
}

TEST_F(XmlProfileTest, WithoutFileReadsGiveDefaultsAndFirstWriteCreatesIt) {
    EXPECT_EQ(GetProfileInt("Configure", "ComPort", 1), 1);
    EXPECT_EQ(GetProfileString("Configure", "Name", "none"), "none");
    EXPECT_EQ(GetProfileString("Configure", "Name"), "");
    // The reads above must not create the file as a side effect.
    EXPECT_FALSE(std::filesystem::exists(path));

    // The result tells whether the key existed before, not whether the save worked: 0 for a new
    // key, 1 for one that was overwritten.
    EXPECT_EQ(WriteProfileInt("Configure", "ComPort", 3), 0); // the key was created
    EXPECT_EQ(FileText(), kHead + "<InitialFile>\r\n<Configure>\r\n<ComPort>3</ComPort>\r\n</Configure>\r\n"
                                  "</InitialFile>");
    EXPECT_EQ(WriteProfileString("Configure", "Port", "/dev/ttyUSB0"), 0);
    EXPECT_EQ(WriteProfileInt("Configure", "ComPort", -4), 1); // saved over an existing key
    EXPECT_EQ(WriteProfileInt("MainScreen", "X", 800), 0);
    EXPECT_EQ(GetProfileInt("Configure", "ComPort", 1), -4);
    EXPECT_EQ(GetProfileString("Configure", "Port"), "/dev/ttyUSB0");
    EXPECT_EQ(GetProfileInt("MainScreen", "X", 0), 800);
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"HS730.xml"}); // no temporary file left
}

TEST_F(XmlProfileTest, IntegerReadsTakeTheLeadingNumberAndEmptyTextGivesTheDefault) {
    // Reading stops at the first character that is not part of a decimal number, so "0x10" gives 0
    // and "12ab" gives 12. Text without a number gives 0, not the default; only empty text gives
    // the default of 99. A number too large for an int is held at 2147483647.
    const std::pair<const char*, int> cases[] = {{"12ab", 12},
                                                 {"ab", 0},
                                                 {"-7", -7},
                                                 {" +42 ", 42},
                                                 {"0x10", 0},
                                                 {"", 99},
                                                 {"99999999999", 2147483647}};
    for (const auto& [text, expected] : cases) {
        WriteProfileString("Settings", "Value", text);
        EXPECT_EQ(GetProfileInt("Settings", "Value", 99), expected) << '"' << text << '"';
        EXPECT_EQ(GetProfileString("Settings", "Value", "default"), text);
    }
}

TEST_F(XmlProfileTest, TextsRoundTripExactly) {
    // The hard ones are the lone blank, which a parser that drops white space would lose, and
    // \r\n, which XML parsers turn into a single \n unless the \r is written as a character
    // reference or restored.
    for (const char* text : {"a<b>&\"c\"'", "  padded  ", " ",
                             "Gr\xC3\xB6\xC3\x9F"
                             "e",
                             "C:\\Data\\radio.dat", "one\r\ntwo"}) {
        WriteProfileString("RecentFileList", "File1", text);
        EXPECT_EQ(GetProfileString("RecentFileList", "File1", "default"), text);
    }
}

TEST_F(XmlProfileTest, NestedSectionAndPrefixedKeyAreFoundByReadAndWrite) {
    WriteFile(kHead + "<InitialFile>\r\n<Group><Configure><p:ComPort xmlns:p=\"urn:x\">5</p:ComPort>"
                      "</Configure></Group>\r\n</InitialFile>");
    // The section is found at any depth below the root and the key by its local name, so the p:
    // prefix does not hide it.
    EXPECT_EQ(GetProfileInt("Configure", "ComPort", 1), 5);
    EXPECT_EQ(WriteProfileInt("Configure", "ComPort", 6), 1);
    // The write changes the nested element in place, keeping its prefix and namespace, instead of
    // adding a second Configure under the root.
    EXPECT_EQ(FileText(), kHead +
                              "<InitialFile>\r\n<Group><Configure><p:ComPort xmlns:p=\"urn:x\">6</p:ComPort>"
                              "</Configure></Group>\r\n</InitialFile>");
}

// Of two section elements of the same name, a read takes the key from the
// last that holds it; a write changes that same element, so what was
// written is read back. A key no element holds yet goes into the first.
TEST_F(XmlProfileTest, AWriteChangesTheElementThatReadsTake) {
    // The existed field is the result expected from the write. The afterwards field lists the
    // sections in document order, with empty text where a section has no PreviewPages: {"1", "9"}
    // means that the first kept its 1 and the second took the new 9.
    const struct {
        const char* name;
        std::string file;
        int existed;
        std::vector<std::string> afterwards; // PreviewPages of each Settings element
    } cases[] = {
        {"in the second only",
         "<InitialFile><Settings><A>1</A></Settings><Settings><PreviewPages>2</PreviewPages></Settings>"
         "</InitialFile>",
         1,
         {"", "9"}},
        {"in both",
         "<InitialFile><Settings><PreviewPages>1</PreviewPages></Settings><Settings><PreviewPages>2"
         "</PreviewPages></Settings></InitialFile>",
         1,
         {"1", "9"}},
        {"in the first only",
         "<InitialFile><Settings><PreviewPages>1</PreviewPages></Settings><Settings><A>2</A></Settings>"
         "</InitialFile>",
         1,
         {"9", ""}},
        {"in neither",
         "<InitialFile><Settings><A>1</A></Settings><Settings><B>2</B></Settings></InitialFile>",
         0,
         {"9", ""}},
    };
    ASSERT_EQ(std::size(cases), 4u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(kHead + c.file);
        EXPECT_EQ(WriteProfileInt("Settings", "PreviewPages", 9), c.existed);
        EXPECT_EQ(GetProfileInt("Settings", "PreviewPages", 0), 9);
        XmlDocument doc;
        ASSERT_EQ(doc.LoadText(FileText()), XmlDocument::kLoaded);
        std::vector<std::string> values;
        // Looks at the elements directly, because a read through the profile would show only the
        // one it picks.
        for (XmlNode section : ElementsByTagName(doc.Document(), "Settings"))
            values.push_back(NodeText(section.child("PreviewPages")));
        EXPECT_EQ(values, c.afterwards);
    }
}

TEST_F(XmlProfileTest, NullTextStoresEmptyAndNothingIsEverDeleted) {
    WriteProfileString("ToolBar", "Visible", "1");
    WriteProfileString("ToolBar", "Other", "x");
    // Null empties the element but leaves it in place, hence 1 for an existing key. The text read
    // then gives the stored empty text and not its default, while the integer read treats empty
    // text as no value and gives 5.
    EXPECT_EQ(WriteProfileString("ToolBar", "Visible", nullptr), 1);
    EXPECT_EQ(GetProfileString("ToolBar", "Visible", "default"), "");
    EXPECT_EQ(GetProfileInt("ToolBar", "Visible", 5), 5);
    EXPECT_EQ(GetProfileString("ToolBar", "Other"), "x");
}

TEST_F(XmlProfileTest, WriteKeepsTheLayoutAndCommentsOfTheRestOfTheFile) {
    // Uses plain \n and its own indents, unlike the files the profile lays out itself, so any
    // reformatting during a save would show.
    const std::string before = kHead + "<InitialFile>\n  <!-- edited by hand -->\n  <A>\n    <K>v</K>\n"
                                       "    <L> spaced </L>\n  </A>\n</InitialFile>\n";
    WriteFile(before);
    WriteProfileString("A", "K", "w");
    std::string expected = before;
    // Three characters are exchanged for three, so the rest of the expected text stays byte for
    // byte the same.
    expected.replace(expected.find(">v<"), 3, ">w<");
    EXPECT_EQ(FileText(), expected.substr(0, expected.size() - 1)); // the text after the root is not kept
    EXPECT_EQ(GetProfileString("A", "L"), " spaced ");
}

TEST_F(XmlProfileTest, NameThatCannotBeAnElementWritesNothing) {
    WriteProfileInt("Configure", "ComPort", 3);
    const std::string before = FileText();
    // Since 0 also means a new key, the result cannot show the refusal; only the unchanged file
    // below does. A blank, an empty name and a < are each refused, in the section as well as in
    // the key.
    EXPECT_EQ(WriteProfileInt("Main Screen", "X", 1), 0);
    EXPECT_EQ(WriteProfileInt("MainScreen", "", 1), 0);
    EXPECT_EQ(WriteProfileInt("MainScreen", "X<", 1), 0);
    EXPECT_EQ(FileText(), before);
}

TEST_F(XmlProfileTest, FileThatIsNotXmlIsKeptAsBadAndReplaced) {
    const std::string damaged = "ComPort=3\r\n<InitialFile><Configure>";
    WriteFile(damaged);
    // A read of a damaged file gives the default and leaves the file alone; the next write is what
    // moves it aside.
    EXPECT_EQ(GetProfileInt("Configure", "ComPort", 1), 1);
    EXPECT_EQ(WriteProfileInt("Configure", "BaudRate", 115200), 0);
    // The old bytes survive in the .bad file. The new file starts from nothing, so the ComPort=3
    // in the damaged text is not carried over.
    EXPECT_EQ(TempDir::Read(path + ".bad"), damaged);
    EXPECT_EQ(FileText(), kHead +
                              "<InitialFile>\r\n<Configure>\r\n<BaudRate>115200</BaudRate>\r\n</Configure>"
                              "\r\n</InitialFile>");
}

TEST_F(XmlProfileTest, SeveralKeysOfOneSectionGoIntoOneSave) {
    XmlProfile profile(path);
    // Keys and values are paired by position. KeyType has no value at its position, so it is not
    // written and reads as nullopt below, not as empty text.
    EXPECT_EQ(profile.WriteValues("Hardware", {"ProductType", "LCDType", "KeyType"}, {"1", "2"}), 0);
    EXPECT_EQ(profile.ReadValue("Hardware", "LCDType"), "2");
    EXPECT_EQ(profile.ReadValue("Hardware", "KeyType"), std::nullopt);
    EXPECT_EQ(profile.WriteValues("Hardware", {"ProductType", "LCDType"}, {"3", "4"}), 1);
    EXPECT_EQ(profile.ReadValue("Hardware", "ProductType"), "3");
}

// Fails a save at one step, as a crash or a full disk would.
class FaultyWriter : public AtomicFileWriter {
public:
    // The first fault leaves a half-filled temporary file, the second a complete one that was not
    // put in place. Both must end with the old file unchanged.
    enum Fault { kWriteHalfThenFail, kStopBeforeRename };
    explicit FaultyWriter(Fault fault) : m_fault(fault) {}

protected:
    bool WriteAll(int fd, std::string_view bytes) override {
        if (m_fault != kWriteHalfThenFail)
            return AtomicFileWriter::WriteAll(fd, bytes);
        // Really writes the first half before reporting failure, so that there is a partial file
        // to clean up.
        AtomicFileWriter::WriteAll(fd, bytes.substr(0, bytes.size() / 2));
        return false;
    }
    bool Replace(const std::string& tempPath, const std::string& path) override {
        // Returns false without calling the base class, so the temporary file is complete but the
        // rename does not happen.
        return m_fault == kStopBeforeRename ? false : AtomicFileWriter::Replace(tempPath, path);
    }

private:
    Fault m_fault;
};

TEST_F(XmlProfileTest, InterruptedSaveLeavesTheOldFileIntact) {
    WriteProfileInt("Configure", "ComPort", 3);
    const std::string before = FileText();
    for (auto fault : {FaultyWriter::kWriteHalfThenFail, FaultyWriter::kStopBeforeRename}) {
        FaultyWriter writer(fault);
        XmlProfile profile(path, writer);
        // Gives 0 although ComPort exists, because the save failed. For a single call 0 can
        // therefore mean a new key or a failure, and reading the value back tells which.
        EXPECT_EQ(profile.WriteValues("Configure", {"ComPort"}, {"4"}), 0);
        EXPECT_EQ(FileText(), before);
        // The profile must not go on showing the 4 it could not store.
        EXPECT_EQ(profile.ReadValue("Configure", "ComPort"), "3");
        EXPECT_EQ(FolderNames(), std::vector<std::string>{"HS730.xml"});
    }
}

// Counts the files it puts in place.
class CountingWriter : public AtomicFileWriter {
public:
    // Counts attempts: it goes up before the base class reports whether the replacement worked.
    int saves = 0;

protected:
    bool Replace(const std::string& tempPath, const std::string& path) override {
        ++saves;
        return AtomicFileWriter::Replace(tempPath, path);
    }
};

// The same writes, one save each and held, store the same bytes; the held
// ones reach the file once, at the last release, and reads see them before.
TEST_F(XmlProfileTest, HeldWritesAreSavedOnceAndStoreWhatSingleSavesStore) {
    // The damaged flag marks the start whose old bytes must turn up in the .bad file.
    struct Start {
        const char* name;
        std::string text; // empty: no file
        bool damaged;
    };
    const std::vector<Start> starts = {
        {"no file", "", false},
        {"a file with comments and two same-named sections",
         kHead + "<InitialFile>\r\n<!-- kept -->\r\n<Configure>\r\n  <ComPort>3</ComPort>\r\n</Configure>"
                 "\r\n<Configure><ComPort>9</ComPort></Configure>\r\n</InitialFile>",
         false},
        {"a damaged file", "ComPort=3\r\n<InitialFile><Configure>", true},
    };
    ASSERT_EQ(starts.size(), 3u);
    // Goes back to sections already written, overwrites Grid_Width with a second value and stores
    // one that is only a line break. In the start with two Configure sections, ComPort changes in
    // the second, which holds it last, while Name and Port are new and go into the first.
    auto writeAll = [](XmlProfile& profile) {
        profile.WriteValues("Configure", {"ComPort"}, {"4"});
        profile.WriteValues("CHSetting", {"Grid_Width"}, {"930,465,"});
        profile.WriteValues("Configure", {"Name", "Port"}, {"a & <b>", "/dev/ttyUSB0"});
        profile.WriteValues("CHSetting", {"Grid_Width"}, {"1000,500,"});
        profile.WriteValues("ZoneList", {"Grid_Width"}, {"\r\n"});
    };
    for (const Start& start : starts) {
        // The yardstick: the same start and the same writes, saved one by one to a file beside the
        // held one.
        const std::string single = dir.File("single.xml");
        if (!start.text.empty())
            dir.Write("single.xml", start.text);
        XmlProfile one(single);
        writeAll(one);

        if (!start.text.empty())
            WriteFile(start.text);
        CountingWriter writer;
        XmlProfile held(path, writer);
        // Holds are counted. After two of them the first Release must not save, which the checks
        // between the two releases show.
        held.Hold();
        held.Hold();
        writeAll(held);
        held.Release();
        // Reads are answered from the held document, so the newest value is seen while the disk is
        // untouched.
        EXPECT_EQ(held.ReadValue("CHSetting", "Grid_Width"), "1000,500,") << start.name;
        EXPECT_EQ(writer.saves, 0) << start.name;
        // Nothing may appear on disk before the last release, not even for the start without a
        // file.
        EXPECT_EQ(std::filesystem::exists(path), !start.text.empty()) << start.name;
        held.Release();
        EXPECT_EQ(writer.saves, 1) << start.name;
        // Equal bytes, not just equal values: holding must not change the layout or the order of
        // elements.
        EXPECT_EQ(FileText(), TempDir::Read(single)) << start.name;
        if (start.damaged) {
            EXPECT_EQ(TempDir::Read(path + ".bad"), start.text);
        }
        // The folder serves all the starts, so both files go before the next one is laid out.
        std::filesystem::remove(single);
        std::filesystem::remove(path);
    }
}

TEST_F(XmlProfileTest, AScopeReadsTheFileOnceAndSavesOnlyWhatWasWritten) {
    WriteProfileInt("Configure", "ComPort", 3);
    {
        // Holds the shared profile until the closing brace. The free functions inside work on the
        // document the scope has read.
        ProfileWriteScope scope;
        EXPECT_EQ(GetProfileInt("Configure", "ComPort", 1), 3);
        // Changes the file behind the scope's back, as another program might.
        WriteFile(kHead + "<InitialFile><Configure><ComPort>5</ComPort></Configure></InitialFile>");
        EXPECT_EQ(GetProfileInt("Configure", "ComPort", 1), 3) << "the file is read once in a scope";
    }
    // Had the scope saved its own copy on leaving, the 3 it had read would have overwritten this
    // 5.
    EXPECT_EQ(GetProfileInt("Configure", "ComPort", 1), 5) << "a scope without writes saves nothing";
    {
        ProfileWriteScope scope;
        WriteProfileInt("MainScreen", "X", 800);
    }
    // The new section goes in front of the root's end tag with its own line breaks, while the
    // Configure text written by hand keeps its single line.
    EXPECT_EQ(FileText(), kHead +
                              "<InitialFile><Configure><ComPort>5</ComPort></Configure>\r\n<MainScreen>\r\n"
                              "<X>800</X>\r\n</MainScreen>\r\n</InitialFile>");
}

TEST(AtomicFileWriter, ReplacementKeepsThePermissionsOfTheOldFile) {
    TempDir dir;
    const std::string file = dir.Write("f", "old");
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The rename puts a new file in place of the old one, so the old permissions have to be copied
    // to it or a private file could become readable to others.
    ASSERT_TRUE(DefaultFileWriter().Save(file, "new"));
    EXPECT_EQ(TempDir::Read(file), "new");
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_FALSE(DefaultFileWriter().Save(dir.File("no/such/folder"), "x"));
}

// A failed save tells why through errno, and a read-only file is kept even
// where the rename would replace it (the superuser, a writable folder).
TEST(AtomicFileWriter, FailuresLeaveTheReasonAndReadOnlyFilesAreKept) {
    TempDir dir;
    const std::string readOnly = dir.Write("read-only", "old");
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
    std::filesystem::create_directory(dir.File("folder"));
    // One case for each reason: a file without write permission, a folder that is missing and a
    // path that is itself a folder.
    const struct {
        std::string path;
        int error;
    } cases[] = {
        {readOnly, EACCES},
        {dir.File("no/such/folder"), ENOENT},
        {dir.File("folder"), EISDIR},
    };
    ASSERT_EQ(std::size(cases), 3u);
    for (const auto& c : cases) {
        // Reset so that a value left by an earlier call cannot pass for the reason of this
        // failure.
        errno = 0;
        EXPECT_FALSE(DefaultFileWriter().Save(c.path, "new")) << c.path;
        EXPECT_EQ(errno, c.error) << c.path;
    }
    EXPECT_EQ(TempDir::Read(readOnly), "old");
    // The folder must still be empty: a begin iterator equals the end iterator only when there are
    // no entries.
    EXPECT_EQ(std::filesystem::directory_iterator(dir.File("folder")), std::filesystem::directory_iterator());
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"folder", "read-only"})) << "no temporary file is left";
}

// Every writer of a settings file, at a FIFO, a link to a device, a link
// whose file does not exist yet and the longest names.
TEST(AtomicFileWriter, SettingsWritersSaveOnlyFilesThroughLinksAndLongNames) {
    // Puts the writers behind one interface: save tells whether the value was stored, and readBack
    // looks at the path on its own afterwards. The extension lets the path cases use names that
    // suit the writer.
    struct Writer {
        const char* name;
        const char* extension;
        SaveToPath save;
        ReadBackFromPath readBack;
    };
    const Writer writers[] = {
        {"atomic file writer", ".bin",
         [](const std::string& p) { return DefaultFileWriter().Save(p, "bytes"); },
         [](const std::string& p) { return TempDir::Read(p) == "bytes"; }},
        {"INI file", ".ini",
         [](const std::string& p) { return WritePrivateProfileString("Initialize", "COM_PORT", "3", p); },
         [](const std::string& p) {
             return GetPrivateProfileString("Initialize", "COM_PORT", "", p) == "3";
         }},
        {"XML profile", ".xml",
         [](const std::string& p) {
             // The result tells only whether the key was there before: the
             // value read back tells whether it was saved.
             SetProfilePath(p);
             // Reads back 7 with a default of 1, so a save that failed cannot look like a success.
             WriteProfileInt("Configure", "ComPort", 7);
             return GetProfileInt("Configure", "ComPort", 1) == 7;
         },
         [](const std::string& p) {
             SetProfilePath(p);
             const bool read = GetProfileInt("Configure", "ComPort", 1) == 7;
             // This lambda puts the path back itself; the save lambda leaves it set, which is why
             // it is cleared once more after the loop.
             SetProfilePath("");
             return read;
         }},
    };
    ASSERT_EQ(std::size(writers), 3u);
    for (const Writer& writer : writers)
        ExpectSavePathCases(writer.name, writer.extension, writer.save, writer.readBack);
    SetProfilePath("");
}

// Settings files far larger than any: reads give their defaults at once.
TEST(SettingsFiles, FilesFarTooLargeAreNotRead) {
    TempDir dir;
    // A sparse file has a large size but takes up hardly any disk space, so the test stays cheap.
    const std::string ini = MakeSparseFile(dir.File("Ports.ini"));
    EXPECT_EQ(GetPrivateProfileString("Ports", "COM7", "dflt", ini), "dflt");
    const std::string xml = MakeSparseFile(dir.File("HS730.xml"));
    XmlDocument document;
    // Too large is an error of its own, not kNotLoaded, which stands for a missing or malformed
    // file.
    EXPECT_EQ(document.Load(xml), XmlDocument::kLoadError);
    SetProfilePath(xml);
    // The integer read turns that load error into the default, just as the INI read does above.
    EXPECT_EQ(GetProfileInt("Configure", "ComPort", 4), 4);
    SetProfilePath("");
}

} // namespace
