// Reading a text file line by line in one pass, in pieces: the lines are
// those of the whole text, wherever the pieces happen to end.
#include "data/files/DataFileText.h"

#include "support/FifoGuard.h"
#include "support/SparseFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace {

std::vector<std::string> ReadLines(const std::string& path, std::size_t longestLine,
                                   TextFileRead expected = TextFileRead::Read, std::size_t limit = 1 << 24) {
    std::vector<std::string> lines;
    EXPECT_EQ(ReadTextFileLines(path, limit, longestLine,
                                [&](std::string_view line) {
                                    lines.emplace_back(line);
                                    return true;
                                }),
              expected);
    return lines;
}

// The lines of the whole text, each cut to what the reader asked for.
std::vector<std::string> WholeLines(const std::string& text, std::size_t longestLine) {
    std::vector<std::string> lines = SplitTextLines(text);
    for (std::string& line : lines)
        line = line.substr(0, longestLine + 1);
    return lines;
}

// Texts of some hundred kilobytes, several pieces long, with every line end
// (LF, CR LF, a CR alone, a CR LF split where a piece ends) and lines from
// empty to longer than a piece.
std::string RandomText(unsigned seed) {
    std::mt19937 random(seed);
    const char* const ends[] = {"\n", "\r\n", "\r", "\r\r\n"};
    std::string text;
    while (text.size() < 300 * 1024) {
        const std::size_t length = random() % 4 == 0 ? random() % 100000 : random() % 40;
        text.append(length, static_cast<char>('a' + random() % 26));
        text += ends[random() % 4];
    }
    if (seed % 2 == 0)
        text += "last line without its end\r";
    return text;
}

TEST(ReadTextFileLinesTest, TheLinesAreThoseOfTheWholeText) {
    TempDir dir;
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        const std::string text = RandomText(seed);
        const std::string path = dir.Write("text.txt", text);
        for (std::size_t longestLine :
             {std::size_t{0}, std::size_t{7}, std::size_t{65536}, std::size_t{1} << 20}) {
            SCOPED_TRACE(longestLine);
            EXPECT_EQ(ReadLines(path, longestLine), WholeLines(text, longestLine));
        }
    }
    // Where a piece ends in the middle of a CR LF, or right after the CR.
    for (std::size_t at : {65534u, 65535u, 65536u}) {
        const std::string text = std::string(at, 'x') + "\r\n" + "next\r\n";
        EXPECT_EQ(ReadLines(dir.Write("edge.txt", text), 1 << 20),
                  (std::vector<std::string>{std::string(at, 'x'), "next"}));
    }
    EXPECT_TRUE(ReadLines(dir.Write("empty.txt", ""), 10).empty());
}

TEST(ReadTextFileLinesTest, TheVisitorStopsTheRead) {
    TempDir dir;
    const std::string path = dir.Write("text.txt", "a\nstop\nc\n");
    std::vector<std::string> lines;
    EXPECT_EQ(ReadTextFileLines(path, 100, 100,
                                [&](std::string_view line) {
                                    lines.emplace_back(line);
                                    return line != "stop";
                                }),
              TextFileRead::Read);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "stop"}));
}

// Nothing is handed from a file over the limit, from a file that is not
// there, or from what is no regular file (a FIFO is not waited on).
TEST(ReadTextFileLinesTest, WhatCannotBeReadGivesNoLine) {
    TempDir dir;
    EXPECT_TRUE(ReadLines(dir.Write("limit.txt", "12345\n"), 10, TextFileRead::Read, 6).size() == 1);
    EXPECT_TRUE(ReadLines(dir.Write("over.txt", "123456\n"), 10, TextFileRead::TooLarge, 6).empty());
    EXPECT_TRUE(ReadLines(MakeSparseFile(dir.File("huge.txt")), 10, TextFileRead::TooLarge).empty());
    EXPECT_TRUE(ReadLines(dir.File("missing.txt"), 10, TextFileRead::CannotRead).empty());
    std::filesystem::create_directory(dir.File("folder"));
    EXPECT_TRUE(ReadLines(dir.File("folder"), 10, TextFileRead::CannotRead).empty());
    FifoGuard fifo(dir.File("fifo"));
    ASSERT_TRUE(fifo.Made());
    EXPECT_TRUE(fifo.RunsWithoutWaiting(
        [&] { EXPECT_TRUE(ReadLines(dir.File("fifo"), 10, TextFileRead::CannotRead).empty()); }));
}

} // namespace
