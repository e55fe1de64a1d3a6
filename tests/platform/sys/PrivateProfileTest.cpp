/*
 * Reads and writes INI files through the profile functions and checks the exact bytes left on
 * disk. A read finds the first matching section and key in any case and otherwise gives the
 * caller's default; a write changes or adds one line and leaves the rest as it was. The tests then
 * disturb the file from outside, put a folder, a FIFO or a link in its place, and make a save fail
 * half-way. Each test has its own temporary folder, so they share no state.
 */
#include "platform/sys/files/PrivateProfile.h"

#include "platform/sys/files/AtomicFileWriter.h"
#include "platform/sys/files/IniDocument.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

// Blanks around the equals sign, quotes, an empty value and both kinds of line end are mixed on
// purpose, and the cases that read this text depend on them.
const char* const kSample = "; settings\r\n"
                            "[Initialize]\r\n"
                            "COM_PORT = 3\r\n"
                            "BaudRate=1A\r\n"
                            "Name=\"quoted value\"\r\n"
                            "Empty=\r\n"
                            "\r\n"
                            "[Other]\n"
                            "key=lf line\n";

struct ReadCase {
    const char* section;
    const char* key;
    const char* expected;
};

TEST(PrivateProfile, ReadsValuesWithWindowsRules) {
    TempDir dir;
    std::string file = dir.Write("a.ini", kSample);
    const ReadCase cases[] = {
        {"Initialize", "COM_PORT", "3"},       // blanks around '=' trimmed
        {"initialize", "com_port", "3"},       // section and key in any case
        {"INITIALIZE", "BAUDRATE", "1A"},      //
        {"Initialize", "Name", "quoted value"}, // one pair of quotes removed
        {"Initialize", "Empty", ""},           //
        {"Other", "key", "lf line"},           // LF line ends read too
        {"Initialize", "Missing", "dflt"},     // missing key gives the default
        {"Nowhere", "key", "dflt"},            // missing section gives the default
    };
    for (const ReadCase& c : cases)
        EXPECT_EQ(GetPrivateProfileString(c.section, c.key, "dflt", file), c.expected) << c.section << "/" << c.key;
    EXPECT_EQ(GetPrivateProfileString("Initialize", "COM_PORT", "dflt", dir.File("none.ini")), "dflt");
    EXPECT_EQ(GetPrivateProfileString("Initialize", "Name", "", file, 6), "quote"); // buffer of 6 keeps 5
}

TEST(PrivateProfile, IntUsesLeadingNumber) {
    TempDir dir;
    // The number at the start of the value counts and the rest is ignored: 1A gives 1 and -42x
    // gives -42. Text without a leading number gives 0, while an empty value or a missing key
    // gives the default 9.
    std::string file = dir.Write("a.ini", "[S]\r\nA=1A\r\nB=ab\r\nC=-42x\r\nD=\r\nE= 7 \r\n");
    EXPECT_EQ(GetPrivateProfileInt("S", "A", 9, file), 1);
    EXPECT_EQ(GetPrivateProfileInt("S", "B", 9, file), 0);
    EXPECT_EQ(GetPrivateProfileInt("S", "C", 9, file), -42);
    EXPECT_EQ(GetPrivateProfileInt("S", "D", 9, file), 9);
    EXPECT_EQ(GetPrivateProfileInt("S", "E", 9, file), 7);
    EXPECT_EQ(GetPrivateProfileInt("S", "Z", 9, file), 9);
}

TEST(PrivateProfile, WriteCreatesFileWithCrLf) {
    TempDir dir;
    std::string file = dir.File("new.ini");
    ASSERT_TRUE(WritePrivateProfileString("Initialize", "COM_PORT", "4", file));
    ASSERT_TRUE(WritePrivateProfileString("Initialize", "BAUDRATE", "230400", file));
    // The second write finds the section made by the first and adds its line there, without a
    // second header.
    EXPECT_EQ(TempDir::Read(file), "[Initialize]\r\nCOM_PORT=4\r\nBAUDRATE=230400\r\n");
    // A missing folder is not created; the write reports failure.
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "V", dir.File("no/such/folder.ini")));
}

TEST(PrivateProfile, WriteChangesOnlyItsLineAndKeepsFixedDataTail) {
    TempDir dir;
    // These lines have no equals sign and the last ends in a bare LF. They must survive each write
    // byte for byte, so saving may not reformat what it doesn't understand.
    const std::string tail = "[Fixed Data]\r\nCOMMON:0001\r\n0011223344556677\r\nFFFF\n";
    std::string file = dir.Write("m.f730", "; module\r\n[Info]\r\nModel = KPR-480\r\nCount=2\r\n\r\n" + tail);

    // The lookup ignores case, but the names already in the file stay as written: the line becomes
    // Count=3, not count=3.
    ASSERT_TRUE(WritePrivateProfileString("info", "count", "3", file));
    // A new key goes after the last entry of its section and before the blank line that separates
    // it from the next one.
    ASSERT_TRUE(WritePrivateProfileString("Info", "Added", "yes", file));
    EXPECT_EQ(TempDir::Read(file),
              "; module\r\n[Info]\r\nModel = KPR-480\r\nCount=3\r\nAdded=yes\r\n\r\n" + tail);

    ASSERT_TRUE(DeletePrivateProfileKey("Info", "Added", file));
    EXPECT_EQ(TempDir::Read(file), "; module\r\n[Info]\r\nModel = KPR-480\r\nCount=3\r\n\r\n" + tail);
}

TEST(PrivateProfile, NewSectionIsAppendedAfterUnterminatedLastLine) {
    TempDir dir;
    // The last line has no line end, so one must be added before the new header; otherwise the
    // header would run on from x=1. The added end is CRLF although the file uses LF.
    std::string file = dir.Write("a.ini", "[A]\nx=1");
    ASSERT_TRUE(WritePrivateProfileString("B", "y", "2", file));
    EXPECT_EQ(TempDir::Read(file), "[A]\nx=1\r\n[B]\r\ny=2\r\n");
    EXPECT_EQ(GetPrivateProfileString("A", "x", "", file), "1");
}

TEST(PrivateProfile, OnlyTheFirstOfARepeatedSectionOrKeyIsRead) {
    TempDir dir;
    const std::string file = dir.Write("a.ini", "[S]\r\nk=1\r\nK=2\r\n[T]\r\nk=t\r\n[s]\r\nk=3\r\nnew=4\r\n");
    EXPECT_EQ(GetPrivateProfileString("S", "k", "", file), "1");
    EXPECT_EQ(GetPrivateProfileString("T", "K", "", file), "t");
    EXPECT_EQ(GetPrivateProfileString("S", "new", "dflt", file), "dflt");
    // The new key goes into the first [S], after its last entry, even though the later [s] already
    // has a key of that name. Added to the later section, it would not be found by a read.
    ASSERT_TRUE(WritePrivateProfileString("s", "NEW", "5", file));
    EXPECT_EQ(TempDir::Read(file), "[S]\r\nk=1\r\nK=2\r\nNEW=5\r\n[T]\r\nk=t\r\n[s]\r\nk=3\r\nnew=4\r\n");
}

// Another program may change a settings file at any moment, in place or by
// replacing it, even twice within one tick of the file system's clock.
TEST(PrivateProfile, EveryReadSeesTheFileAsItIsOnDisk) {
    TempDir dir;
    const std::string file = dir.Write("p.ini", "[Ports]\nCOM7=/dev/pts/3\n");
    EXPECT_EQ(GetPrivateProfileString("Ports", "COM7", "", file), "/dev/pts/3");
    // The size is unchanged and the time stamp may be too, so neither can tell a reader that
    // remembered contents are out of date.
    dir.Write("p.ini", "[Ports]\nCOM7=/dev/pts/4\n"); // same size, same file
    EXPECT_EQ(GetPrivateProfileString("Ports", "COM7", "", file), "/dev/pts/4");
    dir.Write("other.ini", "[Ports]\nCOM7=/dev/ttyUSB0\n");
    // The rename puts a different file under the same path, so a reader that held on to the old
    // one would still see pts/4.
    std::filesystem::rename(dir.File("other.ini"), file);
    EXPECT_EQ(GetPrivateProfileString("Ports", "COM7", "", file), "/dev/ttyUSB0");
    ASSERT_TRUE(WritePrivateProfileString("Ports", "COM8", "/dev/pts/9", file));
    // This drops the COM8 line just written through the profile functions, so a read that answered
    // from what the last write left in memory would still find it.
    dir.Write("p.ini", "[Ports]\nCOM7=/dev/pts/5\n");
    EXPECT_EQ(GetPrivateProfileString("Ports", "COM8", "none", file), "none");
    EXPECT_EQ(GetPrivateProfileString("Ports", "COM7", "", file), "/dev/pts/5");
    std::filesystem::remove(file);
    EXPECT_EQ(GetPrivateProfileString("Ports", "COM7", "gone", file), "gone");
}

// A folder or a FIFO where the file should be: reads give their defaults at
// once and writes fail, leaving it alone.
TEST(PrivateProfile, SomethingElseThanAFileIsNeitherReadNorReplaced) {
    TempDir dir;
    std::filesystem::create_directory(dir.File("Ports.ini"));
    // An ordinary open of a FIFO would wait for the other end, so a read that doesn't check the
    // file type first could hang this test.
    ASSERT_EQ(::mkfifo(dir.File("ZU7.ini").c_str(), 0600), 0);
    for (const char* name : {"Ports.ini", "ZU7.ini"}) {
        const std::string file = dir.File(name);
        EXPECT_EQ(GetPrivateProfileString("Ports", "COM7", "dflt", file), "dflt") << name;
        EXPECT_EQ(GetPrivateProfileInt("Initialize", "COM_PORT", 4, file), 4) << name;
        EXPECT_FALSE(WritePrivateProfileString("Initialize", "COM_PORT", "3", file)) << name;
        EXPECT_FALSE(DeletePrivateProfileKey("Initialize", "", file)) << name;
    }
    // A save that replaces its target by renaming could put a regular file here, so both kinds are
    // checked again after the failed writes.
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("Ports.ini")));
    EXPECT_TRUE(std::filesystem::is_fifo(dir.File("ZU7.ini")));
}

TEST(PrivateProfile, AWriteThroughALinkChangesTheFileItNames) {
    TempDir dir;
    const std::string target = dir.Write("real.ini", "[A]\r\nx=1\r\n");
    // Replacing the path itself would turn the link into a regular file and leave the target at
    // x=1, so the save has to follow the link first.
    std::filesystem::create_symlink(target, dir.File("link.ini"));
    ASSERT_TRUE(WritePrivateProfileString("A", "x", "2", dir.File("link.ini")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.ini")));
    EXPECT_EQ(TempDir::Read(target), "[A]\r\nx=2\r\n");
}

// The disk fills up half-way through the new file.
class HalfWriter : public AtomicFileWriter {
protected:
    // Writes the first half for real, so that a partial file exists, and then reports failure
    // whatever the base class returned.
    bool WriteAll(int fd, std::string_view bytes) override {
        AtomicFileWriter::WriteAll(fd, bytes.substr(0, bytes.size() / 2));
        return false;
    }
};

TEST(PrivateProfile, AFailedSaveLeavesTheOldFileWhole) {
    TempDir dir;
    const std::string old = "[Initialize]\r\nCOM_PORT=3\r\n[RETURN_CODE]\r\nLAST_RESULT=0\r\n";
    const std::string file = dir.Write("ZU7.ini", old);
    IniDocument ini;
    ASSERT_TRUE(ini.Load(file));
    ini.Set("Initialize", "BAUDRATE", "460800");
    HalfWriter full;
    // The writer is passed in, so the failure strikes in the middle of the normal save path and
    // after the document has been changed in memory.
    EXPECT_FALSE(ini.Save(file, full));
    EXPECT_EQ(TempDir::Read(file), old);
    // One entry in the folder means that ZU7.ini is alone there and the half-written new file has
    // been removed.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

} // namespace
