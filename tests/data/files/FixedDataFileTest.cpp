/*
 * Exercises fixed data files, which hold an INI part with numbered entries, a marker line and then
 * blocks of bytes for the data types. The readers load the blocks into a radio image, while the
 * converters take the INI part from the source file and the bytes from the image, so the tests
 * read a source before converting it. The INI part's own line-by-line reader is held against the
 * general INI document as the reference. The last tests work at the size limits: the most entries,
 * the longest values and files right at the cap.
 */
#include "DataFileFixture.h"

#include "data/files/DataFileText.h"
#include "data/files/FileSizeLimits.h"
#include "data/files/FixedDataFile.h"
#include "data/files/FixedDataIniPart.h"
#include "data/files/FixedDataSettings.h"
#include "data/files/LineScrambler.h"
#include "data/files/PlainDataFile.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/sys/files/IniDocument.h"

#include "support/SparseFile.h"

#include <fstream>

namespace {

// Type 23 (FROM_EMG2) has 1584 bytes, 25 (FROM_GRP_STATUS) 512.
std::string PlainBlock(const char* key, int id, int size, int seed) {
    // The id is written as four hex digits. Byte i is seed + 7 * i cut to eight bits, so any
    // position can be checked by formula: with seed 5, byte 511 is 3582 & 0xFF = 0xFE.
    std::string text = FormatString("%s:%04X\r\n", key, id);
    // Sixteen values go on a line, and the last value ends its line even when the line is not
    // full. The sizes used here, 1584 and 512, fill 99 and 32 whole lines.
    for (int i = 0; i < size; ++i)
        text += FormatString(i % 16 == 0 ? "0x%02X" : ",0x%02X", (seed + i * 7) & 0xFF) +
                (i % 16 == 15 || i + 1 == size ? "\r\n" : "");
    return text + "\r\n";
}

// Several values are written differently from what a converter gives back: 10200 returns as
// 00010200, OFFSET=0010 as 10, and the empty DSP_VER_MAX is dropped. CHECK_DATA and COPY_OFFSET
// must keep their text as it stands. DTID values are hex, so 17 is type 0x17.
const char* const kSettings = "[OVERWRITE]\r\n"
                              "ENTRY_NUM=3\r\n"
                              "ARM_VER_MIN=10200\r\n"
                              "DSP_VER_MAX=\r\n"
                              "PRD_NAME=KPR-480\r\n"
                              "\r\n"
                              "[ENTRY1]\r\n"
                              "DTID=17\r\n"
                              "OFFSET=0010\r\n"
                              "SIZE=20\r\n"
                              "CHECK_DATA=01 0A,ff;x=y\r\n"
                              "\r\n"
                              "[ENTRY2]\r\n"
                              "DTID=17\r\n"
                              "OFFSET=40\r\n"
                              "COPY_DTID=19\r\n"
                              "COPY_OFFSET=0x10\r\n"
                              "\r\n"
                              "[ENTRY3]\r\n"
                              "DTID=19\r\n"
                              "CHECK_DTID=6\r\n"
                              "CHECK_OFFSET=9\r\n"
                              "CHECK_SIZE=3\r\n"
                              "\r\n";

class FixedDataFileTest : public DataFileTest {
protected:
    // The two blocks are those the entries name by DTID. Their different seeds, 3 and 5, make a
    // block stored at the wrong type's place show up in the first byte.
    std::string WritePlainSource(const std::string& name) {
        return dir.Write(name, std::string(kSettings) + "[Fixed Data]\r\n" +
                                   PlainBlock("FROM_EMG2", 0x17, 1584, 3) +
                                   PlainBlock("FROM_GRP_STATUS", 0x19, 512, 5));
    }
    // Joins names and values so that one comparison covers the keys present, their order and their
    // values.
    static std::vector<std::string> Keys(const IniDocument& ini, const std::string& section) {
        std::vector<std::string> pairs;
        for (const std::string& key : ini.KeyNames(section))
            pairs.push_back(key + "=" + ini.Get(section, key).value_or("?"));
        return pairs;
    }
    static IniDocument Load(const std::string& path) {
        IniDocument ini;
        // An ASSERT macro returns without a value and cannot be used in a function that returns a
        // document, so a failed load is recorded and the test goes on.
        EXPECT_TRUE(ini.Load(path));
        return ini;
    }
};

TEST_F(FixedDataFileTest, ReadsOnlyTheBlocksAfterTheMarker) {
    const std::string path = WritePlainSource("fix1.f482");
    // Type 8 is in neither block, so a reader that marked what it read, or cleared the sets, would
    // be noticed. The rejected list likewise starts with an entry to show that reading empties it.
    image.Image()->held = image.Image()->selected = DataTypeSet{8};
    RejectedIdList rejected{1};
    ASSERT_EQ(ReadPlainFixedDataFile(path, image.Image(), &rejected), 1);
    EXPECT_TRUE(rejected.empty());
    EXPECT_EQ(GetDataAddr(0x17, image.Image())[0], 3);
    EXPECT_EQ(GetDataAddr(0x19, image.Image())[511], (5 + 511 * 7) & 0xFF);
    EXPECT_EQ(image.Image()->held, DataTypeSet{8}); // flags untouched
    EXPECT_EQ(image.Image()->selected, DataTypeSet{8});
}

// A file without a valid marker still reads with result 1, but its blocks are ignored and the
// image ends up reset. A second marker after the block must not throw away what was already read.
TEST_F(FixedDataFileTest, TheMarkerIsExact) {
    const std::string block = PlainBlock("FROM_GRP_STATUS", 0x19, 512, 5);
    const struct {
        const char* name;
        std::string text;
        int first;
    } cases[] = {
        {"no marker: reset image, read", "[OVERWRITE]\r\nENTRY_NUM=0\r\n" + block, 0xFF},
        {"a trailing blank is no marker", "[Fixed Data] \r\n" + block, 0xFF},
        {"another case is no marker", "[fixed data]\r\n" + block, 0xFF},
        {"the first marker counts", "[Fixed Data]\r\n" + block + "[Fixed Data]\r\n", 5},
        {"LF alone ends a line", "[Fixed Data]\n" + block, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The value 0x42 is neither the reset value 0xFF nor the block's first byte 5, so the
        // check tells an untouched image from a reset one and from a loaded one.
        GetDataAddr(0x19, image.Image())[0] = 0x42;
        ASSERT_EQ(ReadPlainFixedDataFile(dir.Write("case.f482", c.text), image.Image()), 1);
        EXPECT_EQ(GetDataAddr(0x19, image.Image())[0], c.first);
    }
}

TEST_F(FixedDataFileTest, MissingOrUnreadableSourcesFail) {
    GetDataAddr(0x19, image.Image())[0] = 0x42;
    EXPECT_EQ(ReadPlainFixedDataFile(dir.File("none.f482"), image.Image()), 0);
    EXPECT_EQ(ReadScrambledFixedDataFile(dir.File("none.f730"), image.Image()), 0);
    std::filesystem::create_directory(dir.File("folder.f730"));
    EXPECT_EQ(ReadScrambledFixedDataFile(dir.File("folder.f730"), image.Image()), 0);
    // A failed read must leave the image as it was, without even the reset that a file lacking the
    // marker causes. The failed conversion after it must not leave a target file behind.
    EXPECT_EQ(GetDataAddr(0x19, image.Image())[0], 0x42);
    EXPECT_EQ(ConvertFixedDataToScrambled(dir.File("none.f482"), dir.File("none.f730"), image.Image()), 0);
    EXPECT_FALSE(std::filesystem::exists(dir.File("none.f730")));
}

TEST_F(FixedDataFileTest, ConvertingToPlainWritesTheDocumentedLayout) {
    const std::string source = WritePlainSource("source.f482");
    // The converter takes the block bytes from the image it is given. Without this read the target
    // would hold the blocks of the freshly reset image.
    ASSERT_EQ(ReadPlainFixedDataFile(source, image.Image()), 1);
    const std::string target = dir.File("target.f482");
    ASSERT_EQ(ConvertFixedDataToPlain(source, target, image.Image()), 1);
    // EXECUTE appears although the source has no such key, and the empty DSP_VER_MAX disappears.
    // Two blank lines precede the marker: one closes ENTRY3 and one closes the INI part.
    const std::string expected = "[OVERWRITE]\r\n"
                                 "ENTRY_NUM=3\r\n"
                                 "ARM_VER_MIN=00010200\r\n"
                                 "PRD_NAME=KPR-480\r\n"
                                 "EXECUTE=\r\n"
                                 "\r\n"
                                 "[ENTRY1]\r\n"
                                 "DTID=17\r\n"
                                 "OFFSET=10\r\n"
                                 "SIZE=20\r\n"
                                 "CHECK_DATA=01 0A,ff;x=y\r\n"
                                 "\r\n"
                                 "[ENTRY2]\r\n"
                                 "DTID=17\r\n"
                                 "OFFSET=40\r\n"
                                 "COPY_DTID=19\r\n"
                                 "COPY_OFFSET=0x10\r\n"
                                 "\r\n"
                                 "[ENTRY3]\r\n"
                                 "DTID=19\r\n"
                                 "CHECK_DTID=6\r\n"
                                 "CHECK_OFFSET=9\r\n"
                                 "CHECK_SIZE=3\r\n"
                                 "\r\n"
                                 "\r\n"
                                 "[Fixed Data]\r\n" +
                                 PlainBlock("FROM_EMG2", 0x17, 1584, 3) +
                                 PlainBlock("FROM_GRP_STATUS", 0x19, 512, 5);
    EXPECT_EQ(TempDir::Read(target), expected);
}

TEST_F(FixedDataFileTest, PlainToScrambledToPlainKeepsKeysAndBytes) {
    const std::string source = WritePlainSource("Round.F482");
    ASSERT_EQ(ReadPlainFixedDataFile(source, image.Image()), 1);
    const std::string scrambled = dir.File("round.f730");
    ASSERT_EQ(ConvertFixedDataToScrambled(source, scrambled, image.Image()), 1);

    // The blocks are scrambled lines right after the marker, each block once.
    const std::vector<std::string> lines = SplitTextLines(TempDir::Read(scrambled));
    auto marker = std::find(lines.begin(), lines.end(), "[Fixed Data]");
    ASSERT_NE(marker, lines.end());
    std::string header;
    ASSERT_TRUE(UnscrambleLine(*(marker + 1), header));
    EXPECT_EQ(header, "FROM_EMG2:0017");
    // ENTRY1 and ENTRY2 both name type 17 and ENTRY3 names 19. One block for each type gives two
    // closing blank lines, where one for each entry would give three.
    EXPECT_EQ(std::count_if(marker, lines.end(), [](const std::string& l) { return l.empty(); }), 2);

    // A fresh image for each step makes sure that the bytes compared came through the file just
    // written and not from an earlier read.
    RadioImageHolder middle;
    ASSERT_EQ(ReadScrambledFixedDataFile(scrambled, middle.Image()), 1);
    EXPECT_EQ(CompareRadioImages(image.Image(), middle.Image(), 0), 0);
    const std::string back = dir.File("round-back.f482");
    ASSERT_EQ(ConvertFixedDataToPlain(scrambled, back, middle.Image()), 1);

    RadioImageHolder last;
    ASSERT_EQ(ReadPlainFixedDataFile(back, last.Image()), 1);
    EXPECT_EQ(CompareRadioImages(image.Image(), last.Image(), 0), 0);
    const IniDocument first = Load(source);
    EXPECT_EQ(first.Get("ENTRY1", "CHECK_DATA"), "01 0A,ff;x=y");
    const IniDocument second = Load(scrambled);
    const IniDocument third = Load(back);
    // The two converted files are compared with each other and not with the source, whose spelling
    // the first conversion already changes, for example OFFSET=0010 to 10.
    for (const char* section : {"OVERWRITE", "ENTRY1", "ENTRY2", "ENTRY3"}) {
        EXPECT_EQ(Keys(second, section), Keys(third, section)) << section;
    }
    EXPECT_EQ(second.Get("ENTRY1", "CHECK_DATA"), "01 0A,ff;x=y");
    EXPECT_FALSE(second.Get("ENTRY2", "SIZE").has_value());
    // An empty DSP_VER_MAX is left out altogether, while EXECUTE is written with an empty value,
    // so a missing key and an empty one have to be told apart here.
    EXPECT_FALSE(second.Get("OVERWRITE", "DSP_VER_MAX").has_value());
    EXPECT_EQ(second.Get("OVERWRITE", "EXECUTE"), "");
}

TEST_F(FixedDataFileTest, EntriesWithoutDtidAndUnknownIds) {
    const std::string source = dir.Write("odd.f482", "[OVERWRITE]\r\nENTRY_NUM=2\r\n[ENTRY1]\r\nOFFSET=1\r\n"
                                                     "[ENTRY2]\r\nDTID=12C\r\n[Fixed Data]\r\n");
    ASSERT_EQ(ReadPlainFixedDataFile(source, image.Image()), 1);
    const std::string target = dir.File("odd.f730");
    ASSERT_EQ(ConvertFixedDataToScrambled(source, target, image.Image()), 1);
    const IniDocument ini = Load(target);
    // An entry without a DTID is kept and given the value with all 32 bits set, which keeps the
    // numbering of the entries behind it.
    EXPECT_EQ(ini.Get("ENTRY1", "DTID"), "FFFFFFFF");
    EXPECT_EQ(ini.Get("ENTRY2", "DTID"), "12C");
    EXPECT_EQ(ini.Get("OVERWRITE", "PRD_NAME"), "");
    const std::string text = TempDir::Read(target);
    // The marker line is 12 characters plus CR and LF, hence 14. The file ending there shows that
    // neither entry brought a block with it.
    EXPECT_EQ(text.substr(text.size() - 14), "[Fixed Data]\r\n");
}

// The INI part is read line by line and keeps only the format's keys; what
// it gives must be what the INI functions give from the whole file,
// whatever blanks, comments, copies, other sections and block lines stand
// in it.
TEST(FixedDataIniPartTest, GivesWhatTheIniFunctionsGiveFromTheWholeFile) {
    // All twenty keys are asked for in every section, including pairs that do not belong together
    // such as DTID in OVERWRITE, since both readers must agree on those too.
    const char* const keys[] = {"ENTRY_NUM",    "ARM_VER_MIN", "ARM_VER_MAX", "DSP_VER_MIN", "DSP_VER_MAX",
                                "PRD_VER_MIN",  "PRD_VER_MAX", "PRD_NAME",    "EXECUTE",     "TIME_BEGIN",
                                "TIME_END",     "DTID",        "OFFSET",      "SIZE",        "CHECK_DTID",
                                "CHECK_OFFSET", "CHECK_SIZE",  "CHECK_DATA",  "COPY_DTID",   "COPY_OFFSET"};
    const struct {
        const char* name;
        std::string text;
        // Two readers that both found nothing would agree as well, so the number of values found
        // is fixed too. A key with an empty value counts: the first case has ENTRY_NUM, DTID and
        // CHECK_DATA, then SIZE= and DTID of ENTRY2, which makes five.
        std::size_t given; // how many of the keys asked for the file gives
    } cases[] = {
        {"blanks, comments and line ends",
         "\r\n  \t\r\n; DTID=9\r\n[OVERWRITE]\nENTRY_NUM = 2 \r\n\r\n  [ENTRY1]  \r\n\tDTID\t=\t17\r\n"
         "CHECK_DATA= \"01 0A;ff\" \r\n;SIZE=1\r\n[ENTRY2]\nSIZE=\nDTID=19",
         5},
        {"names in any case",
         "[overwrite]\r\nentry_num=1\r\nPrd_Name=KPR\r\nTime_End=20300101\r\n[Entry1]\r\ndtid=1a\r\n"
         "Check_Size=2\r\n",
         5},
        {"only the first copy of a section and of a key",
         "[OVERWRITE]\r\nENTRY_NUM=1\r\nENTRY_NUM=5\r\n[ENTRY1]\r\nDTID=17\r\nDTID=18\r\n[OVERWRITE]\r\n"
         "PRD_NAME=late\r\n[ENTRY1]\r\nSIZE=4\r\n",
         2},
        {"keys outside the sections read",
         "DTID=5\r\n[OVERWRITE]\r\nENTRY_NUM=3\r\n[OTHER]\r\nEXECUTE=FORCED\r\n[ENTRY01]\r\nDTID=7\r\n"
         "[ ENTRY2 ] "
         "tail\r\nOFFSET=8\r\n[ENTRY3\r\nDTID=9\r\n[x=1\r\n[]\r\nSIZE=3\r\n[ENTRY3]\r\nCOPY_DTID=4\r\n",
         4},
        {"values as the INI functions give them",
         "[OVERWRITE]\r\nENTRY_NUM=1\r\nPRD_NAME='quoted'\r\nEXECUTE=a=b\r\nARM_VER_MIN=1A\r\n[ENTRY1]\r\n"
         "DTID=17 ; no comment\r\nCOPY_OFFSET=\r\nOFFSET = 10;20 \r\nCHECK_DATA=\"\r\n",
         8},
        {"sections after the marker and among the blocks",
         "[OVERWRITE]\r\nENTRY_NUM=3\r\n[ENTRY1]\r\nDTID=19\r\n[Fixed Data]\r\nFROM_GRP_STATUS:0019\r\n"
         "0x01,0x02\r\n[ENTRY2]\r\nDTID=17\r\nFROM_EMG2:0017\r\n0x03\r\n[ENTRY3]\r\nSIZE=2",
         4},
    };
    ASSERT_EQ(std::size(cases), 6u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IniDocument whole;
        whole.LoadText(c.text);
        FixedDataIniPart part;
        ForEachTextLine(c.text, [&part](std::string_view line) { part.Line(line); });
        std::size_t given = 0;
        // ENTRY4 stands in none of the texts, so both readers must give no value for it.
        for (const char* section : {"OVERWRITE", "ENTRY1", "ENTRY2", "ENTRY3", "ENTRY4"}) {
            for (const char* key : keys) {
                EXPECT_EQ(part.Get(section, key), whole.Get(section, key)) << section << " " << key;
                // The same lookup in lower case must find the same value, whatever case the file
                // itself uses.
                EXPECT_EQ(part.Get(ToLowerAscii(section), ToLowerAscii(key)), whole.Get(section, key));
                given += whole.Get(section, key).has_value() ? 1 : 0;
            }
        }
        EXPECT_EQ(given, c.given);
    }
}

// The converters read the INI part as the modules do, from the whole file:
// entries that stand after the marker are converted with their blocks.
TEST_F(FixedDataFileTest, EntriesAfterTheMarkerAreConverted) {
    const std::string source = dir.Write(
        "late.f482", "[OVERWRITE]\r\nENTRY_NUM=2\r\nPRD_NAME=KPR*\r\n[ENTRY1]\r\nDTID=17\r\n"
                     "[Fixed Data]\r\n" +
                         PlainBlock("FROM_EMG2", 0x17, 1584, 3) +
                         PlainBlock("FROM_GRP_STATUS", 0x19, 512, 5) + "[ENTRY2]\r\nDTID=19\r\nOFFSET=4\r\n");
    ASSERT_EQ(ReadPlainFixedDataFile(source, image.Image()), 1);
    ASSERT_EQ(ConvertFixedDataToPlain(source, dir.File("late-back.f482"), image.Image()), 1);
    const std::string plain = TempDir::Read(dir.File("late-back.f482"));
    // ENTRY2 stood behind the blocks in the source and is now written ahead of the marker,
    // together with the other entries.
    EXPECT_NE(plain.find("[ENTRY2]\r\nDTID=19\r\nOFFSET=4\r\n\r\n\r\n[Fixed Data]\r\n"), std::string::npos);
    EXPECT_NE(plain.find(PlainBlock("FROM_GRP_STATUS", 0x19, 512, 5)), std::string::npos);
    ASSERT_EQ(ConvertFixedDataToScrambled(source, dir.File("late.f730"), image.Image()), 1);
    RadioImageHolder scrambled;
    ASSERT_EQ(ReadScrambledFixedDataFile(dir.File("late.f730"), scrambled.Image()), 1);
    // ENTRY1 names only type 17, so the block of type 19 can have reached the scrambled file only
    // through ENTRY2, the entry after the marker.
    EXPECT_EQ(GetDataAddr(0x19, scrambled.Image())[511], (5 + 511 * 7) & 0xFF);
    EXPECT_EQ(Load(dir.File("late.f730")).Get("ENTRY2", "DTID"), "19");
}

// ENTRY_NUM counts 65,535 entries at most, as the modules read it: a larger
// count neither reaches entries past that nor makes the conversion go on
// for ever.
TEST_F(FixedDataFileTest, NoMoreThan65535EntriesAreConverted) {
    // 70000 does not fit in 16 bits and would wrap to 4464. Finding ENTRY65535 in the output
    // therefore shows that the count is cut to the limit and not wrapped, and the missing
    // ENTRY65536 shows that it goes no further.
    const std::string source =
        dir.Write("many.f482", "[OVERWRITE]\r\nENTRY_NUM=70000\r\n[ENTRY65535]\r\nDTID=19\r\n"
                               "[ENTRY65536]\r\nDTID=17\r\n[Fixed Data]\r\n");
    ASSERT_EQ(ReadPlainFixedDataFile(source, image.Image()), 1);
    ASSERT_EQ(ConvertFixedDataToPlain(source, dir.File("plain.f482"), image.Image()), 1);
    const std::string plain = TempDir::Read(dir.File("plain.f482"));
    EXPECT_NE(plain.find("[ENTRY65535]\r\nDTID=19\r\n"), std::string::npos);
    EXPECT_EQ(plain.find("[ENTRY65536]"), std::string::npos);
    ASSERT_EQ(ConvertFixedDataToScrambled(source, dir.File("scrambled.f730"), image.Image()), 1);
    const IniDocument scrambled = Load(dir.File("scrambled.f730"));
    EXPECT_EQ(scrambled.Get("ENTRY65535", "DTID"), "19");
    EXPECT_FALSE(scrambled.Get("ENTRY65536", "DTID").has_value());
}

// The scrambled form's INI part is laid out as the INI functions lay out
// its keys written one by one into a new file.
TEST_F(FixedDataFileTest, TheScrambledIniPartIsTheIniWritersLayout) {
    FixedDataIniPart source;
    ForEachTextLine(kSettings, [&source](std::string_view line) { source.Line(line); });
    const FixedDataSettings settings = FixedDataSettings::Read(source);
    IniDocument written;
    std::string section;
    // Replays the plain text as single key writes: a bracketed line sets the current section with
    // its brackets cut off, and the first equals sign splits a key from its value, so later ones
    // stay in the value. Blank lines match neither branch.
    ForEachTextLine(settings.PlainText(), [&](std::string_view line) {
        const std::size_t equals = line.find('=');
        if (line.starts_with('['))
            section = line.substr(1, line.size() - 2);
        else if (equals != std::string_view::npos)
            written.Set(section, std::string(line.substr(0, equals)), std::string(line.substr(equals + 1)));
    });
    EXPECT_EQ(settings.IniText(), written.Text());
    // Guards the comparison above, which two empty texts would also pass.
    EXPECT_NE(written.Text().find("[ENTRY3]\r\nDTID=19\r\n"), std::string::npos);
}

// The largest well-formed file: every data type's block and the most
// entries a file has, each key as long as a read of it takes. It fits the
// cap twice over, and reads and converts whole; the cap is no more than four
// times its size. Written as it is made: it is some 60 MB.
TEST_F(FixedDataFileTest, TheLargestWellFormedFileFitsTheCapTwice) {
    FillRandomBlocks(image, 11);
    const std::string longest(259, '1');
    const std::string source = dir.File("largest.f482");
    std::ofstream out(source, std::ios::binary);
    const auto write = [&out](const std::string& text) { out << text; };
    write("[OVERWRITE]\r\nENTRY_NUM=" + std::to_string(FixedDataIniPart::kMostEntries) + "\r\n");
    for (const char* key :
         {"ARM_VER_MIN", "ARM_VER_MAX", "DSP_VER_MIN", "DSP_VER_MAX", "PRD_VER_MIN", "PRD_VER_MAX"})
        write(std::string(key) + "=FFFFFFFF\r\n");
    write("PRD_NAME=" + longest + "\r\nEXECUTE=" + longest + "\r\n\r\n");
    std::vector<std::uint16_t> ids;
    // Takes the same types that FillRandomBlocks filled: enabled ones that have a place in the
    // image.
    for (const DataTypeRow& row : g_DataTypeList)
        if (row.record.enabled != 0 && GetDataAddr(static_cast<std::uint16_t>(row.record.id), image.Image()))
            ids.push_back(static_cast<std::uint16_t>(row.record.id));
    // Besides catching a table that is not set up, this stops the test before the entry loop
    // divides by the number of ids, which must not be zero.
    ASSERT_GT(ids.size(), 100u);
    for (int n = 1; n <= FixedDataIniPart::kMostEntries; ++n) {
        // The entries cycle through the ids by remainder. As they far outnumber the types, every
        // type is named by some entry, and so every block has to be converted.
        write(FormatString("[ENTRY%d]\r\nDTID=%X\r\n", n, ids[static_cast<std::size_t>(n) % ids.size()]));
        for (const char* key : {"SIZE", "CHECK_DTID", "CHECK_OFFSET", "CHECK_SIZE", "COPY_DTID"})
            write(std::string(key) + "=FFFFFFFF\r\n");
        write("OFFSET=" + longest + "\r\nCHECK_DATA=" + longest + "\r\nCOPY_OFFSET=" + longest + "\r\n\r\n");
    }
    write("[Fixed Data]\r\n");
    for (std::uint16_t id : ids) {
        _address_t info{};
        ASSERT_NE(GetDataTypeInfo(id, &info, 1), 0);
        std::string block;
        AppendPlainBlock(block, info.key, id, GetDataAddr(id, image.Image()), info.size);
        write(block);
    }
    // Closing writes out what the stream still buffers. Without it the size taken next, and the
    // read after it, could miss the end of the file.
    out.close();
    const std::uintmax_t size = std::filesystem::file_size(source);
    // The two checks bracket the cap between two and four times this file's size, so a change of
    // either the format or the cap that breaks the margin fails here.
    EXPECT_LE(size * 2, kFixedDataFileMaxBytes);
    EXPECT_GE(size * 4, kFixedDataFileMaxBytes);

    RadioImageHolder plain, scrambled;
    ASSERT_EQ(ReadPlainFixedDataFile(source, plain.Image()), 1);
    EXPECT_EQ(CompareRadioImages(plain.Image(), image.Image(), 0), 0);
    ASSERT_EQ(ConvertFixedDataToScrambled(source, dir.File("largest.f730"), plain.Image()), 1);
    FixedDataIniPart converted;
    // The block lines go to a callback that drops them, so just the INI part is kept. The long
    // value of the very last entry shows that nothing was cut off on the way.
    ASSERT_TRUE(ReadFixedDataFile(dir.File("largest.f730"), &converted, [](std::string_view) {}));
    EXPECT_EQ(converted.Get(FormatString("ENTRY%d", FixedDataIniPart::kMostEntries), "CHECK_DATA"), longest);
    ASSERT_EQ(ReadScrambledFixedDataFile(dir.File("largest.f730"), scrambled.Image()), 1);
    EXPECT_EQ(CompareRadioImages(scrambled.Image(), image.Image(), 0), 0);
}

// A file one byte over the cap is refused by the readers and the
// converters, as one that cannot be read; one at the cap is read.
TEST_F(FixedDataFileTest, AFileOverItsCapIsRefused) {
    const std::string start = "[OVERWRITE]\r\nENTRY_NUM=1\r\n[ENTRY1]\r\nDTID=19\r\n[Fixed Data]\r\n" +
                              PlainBlock("FROM_GRP_STATUS", 0x19, 512, 5);
    // The size at the cap comes first and must succeed, which proves that the content is good and
    // that the one extra byte alone causes the refusal.
    for (std::size_t size : {kFixedDataFileMaxBytes, kFixedDataFileMaxBytes + 1}) {
        SCOPED_TRACE(size);
        const bool fits = size == kFixedDataFileMaxBytes;
        const std::string source = MakeSparseFile(dir.File("edge.f482"), size, start);
        GetDataAddr(0x19, image.Image())[0] = 0x42;
        EXPECT_EQ(ReadPlainFixedDataFile(source, image.Image()), fits ? 1 : 0);
        EXPECT_EQ(GetDataAddr(0x19, image.Image())[0], fits ? 5 : 0x42);
        // The blocks are plain lines, yet the scrambled reader still gives 1 for the file that
        // fits. Its result here shows whether the file was accepted, not whether its blocks were
        // understood.
        EXPECT_EQ(ReadScrambledFixedDataFile(source, image.Image()), fits ? 1 : 0);
        EXPECT_EQ(ConvertFixedDataToScrambled(source, dir.File("edge.f730"), image.Image()), fits ? 1 : 0);
        EXPECT_EQ(ConvertFixedDataToPlain(source, dir.File("edge-back.f482"), image.Image()), fits ? 1 : 0);
        EXPECT_EQ(std::filesystem::exists(dir.File("edge.f730")), fits);
        // The targets of the first pass must go, or the check that the refused file leaves no
        // target would find the old one. Removing a file that does not exist is no error.
        std::filesystem::remove(dir.File("edge.f730"));
        std::filesystem::remove(dir.File("edge-back.f482"));
    }
}

TEST(FixedDataTargetPathTest, LowerCasesTheNameOnly) {
    // Lower case starts after the last slash or backslash, and the extension is replaced by the
    // one given. The folder keeps its spelling, since on a case-sensitive file system a changed
    // one would name another folder.
    EXPECT_EQ(FixedDataTargetPath("/home/Tech/Data/Radio.F482", "f730"), "/home/Tech/Data/radio.f730");
    EXPECT_EQ(FixedDataTargetPath("C:\\Data\\Radio.F482", "f730"), "C:\\Data\\radio.f730");
    EXPECT_EQ(FixedDataTargetPath("MODULE1.f730", "f482"), "module1.f482");
}

} // namespace
