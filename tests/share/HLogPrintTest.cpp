/*
 * Checks the log writer through the files it leaves in a temporary program folder. The fixture
 * points the module path at that folder, Init writes HS_LOG.ini there and starts the log, and the
 * tests write entries and read them back as lines. The log state is shared by the whole process,
 * so it is reset after a test and Init must come before entries that are expected to appear. The
 * tests cover the form of a line, levels and channels, the calling macros, the shortening of
 * function signatures and writing from two threads.
 */
#include "share/program/HLogPrint.h"

#include "platform/sys/files/ProgramFolder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

namespace {

// Splits at line feeds. The one that ends the last entry adds no empty line, so the size of the
// result is the number of entries.
std::vector<std::string> Lines(const std::string& path) {
    std::istringstream in(TempDir::Read(path));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// time stamp, tag, text, place, function
const std::regex
    kLineForm(R"((\d{4})/(\d\d)/(\d\d) (\d\d):(\d\d):(\d\d)\.\d{3} (\[(?:ER|WR|D1|D2|D3|D4)\]) (.*) )"
              R"(\(File:\[(.*)\] Line:\[(\d+)\]\) (\S*))");

class HLogPrintTest : public ::testing::Test {
protected:
    void SetUp() override { SetModulePathOverride(dir.File("HS730")); }
    void TearDown() override {
        // The log functions are called without an object, so what InitLog set up would otherwise
        // stay in force for the next test.
        HLogPrint::ResetLog();
        SetModulePathOverride("");
    }
    // Replaces HS_LOG.ini as a whole and reads it again, so a test may call this repeatedly with
    // other settings. The settings must bring their own line ends.
    bool Init(const std::string& settings) {
        dir.Write("HS_LOG.ini", "[LOG_INFO]\r\n" + settings);
        return HLogPrint::InitLog();
    }
    TempDir dir;
};

TEST_F(HLogPrintTest, SerialEntryIsAppendedInTheLineFormAfterTheBanner) {
    ASSERT_TRUE(Init("DEF_LOG_NAME=app.log\r\nLOG_LEVEL0=3\r\n"));
    // Taken before the entries are written, to compare with their time stamp below.
    const std::time_t before = std::time(nullptr);
    HLogPrint::WriteLog(0, kLogDebug1, ".\\serial\\Serialport", 54, "CSerialport::InitializePort", "[IN]");
    HLogPrint::WriteLogFormat(0, kLogDebug1, ".\\serial\\Serialport", 60, "CSerialport::InitializePort",
                              "[OUT] Ret = %d", -3);

    const auto lines = Lines(dir.File("app.log"));
    ASSERT_EQ(lines.size(), 3u);
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[0], m, kLineForm)) << lines[0];
    // The first six groups of kLineForm are the date and time, then come tag (7), text (8), place
    // (9), line number (10) and function (11).
    EXPECT_EQ(m[7], "[D1]");
    EXPECT_EQ(m[8], "**************The log output begins.[Ver.][Inner Ver.] *****************");
    EXPECT_EQ(m[9], ".\\share\\program\\HLogPrint");
    EXPECT_EQ(m[11], "HLogPrint::InitLog");

    ASSERT_TRUE(std::regex_match(lines[1], m, kLineForm)) << lines[1];
    // The stamp "YYYY/MM/DD HH:MM:SS.mmm" is 23 characters long, so this compares all that follows
    // it, beginning with the blank before the tag.
    EXPECT_EQ(lines[1].substr(23),
              " [D1] [IN] (File:[.\\serial\\Serialport] Line:[54]) CSerialport::InitializePort");
    std::tm stamp{};
    // std::tm counts years from 1900 and months from 0, so 2024/03 becomes 124 and 2.
    stamp.tm_year = std::stoi(m[1]) - 1900;
    stamp.tm_mon = std::stoi(m[2]) - 1;
    stamp.tm_mday = std::stoi(m[3]);
    stamp.tm_hour = std::stoi(m[4]);
    stamp.tm_min = std::stoi(m[5]);
    stamp.tm_sec = std::stoi(m[6]);
    // Lets mktime find out whether daylight saving time applies. A fixed 0 could put the result an
    // hour off in summer.
    stamp.tm_isdst = -1;
    // Two seconds allow for a slow run, while a stamp in UTC would be off by the zone's whole
    // offset wherever that is not zero.
    EXPECT_LE(std::abs(std::difftime(std::mktime(&stamp), before)), 2.0) << "local time expected";

    EXPECT_EQ(lines[2].substr(23), " [D1] [OUT] Ret = -3 (File:[.\\serial\\Serialport] Line:[60]) "
                                   "CSerialport::InitializePort");
}

// Writes levels -1 to 7 and collects the tags that arrive. Levels 1 to 6 carry the tags from [ER]
// to [D4], and an entry passes if its level is not above the channel's, so channel level 2 lets
// [ER] and [WR] through. Channel level 99 gives the same six tags as 6; levels -1, 0 and 7 leave
// no line.
TEST_F(HLogPrintTest, ChannelLevelLimitsWhatIsWrittenAndLevelSevenNeverIs) {
    struct Case {
        int channelLevel;
        std::vector<std::string> tags;
    };
    for (const Case& c :
         {Case{2, {"[ER]", "[WR]"}}, Case{6, {"[ER]", "[WR]", "[D1]", "[D2]", "[D3]", "[D4]"}},
          Case{99, {"[ER]", "[WR]", "[D1]", "[D2]", "[D3]", "[D4]"}}}) {
        std::filesystem::remove(dir.File("app.log"));
        ASSERT_TRUE(Init("DEF_LOG_NAME=app.log\r\nLOG_LEVEL0=" + std::to_string(c.channelLevel) + "\r\n"));
        std::filesystem::remove(dir.File("app.log")); // the banner
        for (int level = -1; level <= 7; ++level)
            HLogPrint::WriteLog(0, level, "f", level, "F", "x");
        // In the loop below, position 24 skips the 23 characters of the stamp and the blank after
        // it, and the next four are the tag with its brackets.
        std::vector<std::string> tags;
        for (const std::string& line : Lines(dir.File("app.log")))
            tags.push_back(line.substr(24, 4));
        EXPECT_EQ(tags, c.tags) << "channel level " << c.channelLevel;
    }
}

TEST_F(HLogPrintTest, WithoutDefaultNameOrSettingsFileNothingIsLogged) {
    EXPECT_FALSE(HLogPrint::InitLog()); // no HS_LOG.ini at all
    HLogPrint::WriteLog(0, kLogError, "f", 1, "F", "lost");
    // A file name for channel 0 does not replace the missing DEF_LOG_NAME: the log as a whole
    // stays off.
    EXPECT_FALSE(Init("LOG_LEVEL0=3\r\nLOG_NAME0=app.log\r\n"));
    HLogPrint::WriteLog(0, kLogError, "f", 1, "F", "lost");
    EXPECT_FALSE(HLogPrint::IsLevelOn(0, kLogError));
    EXPECT_FALSE(std::filesystem::exists(dir.File("app.log")));
}

TEST_F(HLogPrintTest, EachChannelHasItsOwnFileAndLevel) {
    std::filesystem::create_directory(dir.File("logs"));
    // Channel 5 has its own file and lets errors through only, channel 99 has a level but no name
    // and falls back to app.log, and channel 7 names a folder that does not exist. The backslash
    // in a log name separates folders, so channel 5 writes to logs/five.log.
    ASSERT_TRUE(Init("DEF_LOG_NAME=app.log\r\nLOG_LEVEL5=1\r\nLOG_NAME5=logs\\five.log\r\n"
                     "LOG_LEVEL99=3\r\nLOG_LEVEL7=3\r\nLOG_NAME7=missing\\seven.log\r\n"));
    HLogPrint::WriteLog(5, kLogError, "f", 1, "F", "five");
    HLogPrint::WriteLog(5, kLogWarning, "f", 1, "F", "above the level");
    HLogPrint::WriteLog(99, kLogError, "f", 1, "F", "ninety-nine");
    HLogPrint::WriteLog(1, kLogError, "f", 1, "F", "channel off");
    HLogPrint::WriteLog(7, kLogError, "f", 1, "F", "no such folder"); // lost without a word
    HLogPrint::WriteLog(100, kLogError, "f", 1, "F", "no such channel");
    HLogPrint::WriteLog(-1, kLogError, "f", 1, "F", "no such channel");

    const auto five = Lines(dir.File("logs/five.log"));
    ASSERT_EQ(five.size(), 1u);
    EXPECT_NE(five[0].find(" [ER] five "), std::string::npos);
    const auto app = Lines(dir.File("app.log")); // channel 0 is off: no banner
    ASSERT_EQ(app.size(), 1u);
    EXPECT_NE(app[0].find(" [ER] ninety-nine "), std::string::npos);
}

// The macros take place and function from where they stand, so they need a class with members of
// its own. The test below finds the line of Open by counting back 8 from its own __LINE__; adding
// or removing a line between the two means changing that number.
struct SerialProbe {
    void Open() { HS_LOG_IN(); }
    void Close(int result) { HS_LOGF(kLogDebug1, "[OUT] Ret = %d", result); }
};

TEST_F(HLogPrintTest, MacrosNameTheCallersSourceLineAndQualifiedFunction) {
    ASSERT_TRUE(Init("DEF_LOG_NAME=app.log\r\nLOG_LEVEL0=3\r\n"));
    SerialProbe probe;
    probe.Open();
    const int line = __LINE__ - 8;
    probe.Close(7);
    const auto lines = Lines(dir.File("app.log"));
    // The banner and the two calls. The place is expected as a path from the source root, with
    // backslashes and without the file extension.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].substr(23), " [D1] [IN] (File:[.\\tests\\share\\HLogPrintTest] Line:[" +
                                       std::to_string(line) + "]) SerialProbe::Open");
    EXPECT_NE(lines[2].find(" [D1] [OUT] Ret = 7 "), std::string::npos);
    EXPECT_NE(lines[2].find(") SerialProbe::Close"), std::string::npos);
}

// Return type, parameters, qualifiers and the "[with T = int]" part are dropped, and a lambda is
// logged under the function that contains it. GCC and Clang spell the unnamed namespace
// differently; both spellings vanish, even inside template arguments.
TEST(HLogPrintNames, FunctionNameKeepsClassAndNameOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"bool CSerialport::InitializePort(int, int)", "CSerialport::InitializePort"},
        {"CSerialport::CSerialport()", "CSerialport::CSerialport"},
        {"static bool HLogPrint::InitLog()", "HLogPrint::InitLog"},
        {"std::map<int, std::string> Jobs::Table(std::vector<int, A<int> >) const", "Jobs::Table"},
        {"void Holder<T>::Run() [with T = int]", "Holder<T>::Run"},
        {"CJob::Start(int)::<lambda()>", "CJob::Start"},
        {"int main()", "main"},
        {"void {anonymous}::Probe::Open()", "Probe::Open"},
        {"void (anonymous namespace)::Probe::Open()", "Probe::Open"},
        {"auto (anonymous namespace)::Jobs::Run(int)::(anonymous class)::operator()() const", "Jobs::Run"},
        {"void Holder<(anonymous namespace)::Item>::Run()", "Holder<Item>::Run"},
    };
    for (const auto& [signature, name] : cases)
        EXPECT_EQ(HLogPrint::FunctionName(signature), name) << signature;
}

TEST_F(HLogPrintTest, TwoThreadsNeverTearALine) {
    ASSERT_TRUE(Init("DEF_LOG_NAME=app.log\r\nLOG_LEVEL0=3\r\n"));
    constexpr int kLinesEach = 10000;
    auto writer = [](char id) {
        // Long enough that a torn write would show inside a line.
        const std::string body(200, id);
        for (int i = 0; i < kLinesEach; ++i)
            HLogPrint::WriteLogFormat(0, kLogDebug1, "f", i, "Writer", "%c%d %s", id, i, body.c_str());
    };
    std::thread a(writer, 'a');
    std::thread b(writer, 'b');
    a.join();
    b.join();

    const auto lines = Lines(dir.File("app.log"));
    // The banner plus 10000 lines from each of two threads, 20001 in all. A lost entry or a split
    // line changes this count.
    ASSERT_EQ(lines.size(), 1u + 2 * kLinesEach);
    int next[2] = {0, 0};
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[i], m, kLineForm)) << "line " << i;
        const std::string text = m[8];
        // Turns the thread's letter into an index, 'a' to 0 and 'b' to 1. The check after it keeps
        // a damaged line from indexing outside next.
        const int who = text[0] - 'a';
        ASSERT_TRUE(who == 0 || who == 1) << text;
        // Entries of the two threads may mix in any order, but those of one thread must keep
        // theirs. If next[1] is 17, the next line of thread b has to be "b17 " and 200 times b.
        ASSERT_EQ(text, text.substr(0, 1) + std::to_string(next[who]) + " " + std::string(200, text[0]));
        ++next[who];
    }
    EXPECT_EQ(next[0], kLinesEach);
    EXPECT_EQ(next[1], kLinesEach);
}

} // namespace
