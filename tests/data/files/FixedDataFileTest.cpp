#include "DataFileFixture.h"

#include "data/files/DataFileText.h"
#include "data/files/FixedDataFile.h"
#include "data/files/LineScrambler.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/sys/files/IniDocument.h"

namespace {

// Type 23 (FROM_EMG2) has 1584 bytes, 25 (FROM_GRP_STATUS) 512.
std::string PlainBlock(const char* key, int id, int size, int seed) {
    std::string text = FormatString("%s:%04X\r\n", key, id);
    for (int i = 0; i < size; ++i)
        text += FormatString(i % 16 == 0 ? "0x%02X" : ",0x%02X", (seed + i * 7) & 0xFF) +
                (i % 16 == 15 || i + 1 == size ? "\r\n" : "");
    return text + "\r\n";
}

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
    std::string WritePlainSource(const std::string& name) {
        return dir.Write(name, std::string(kSettings) + "[Fixed Data]\r\n" +
                                   PlainBlock("FROM_EMG2", 0x17, 1584, 3) +
                                   PlainBlock("FROM_GRP_STATUS", 0x19, 512, 5));
    }
    static std::vector<std::string> Keys(const IniDocument& ini, const std::string& section) {
        std::vector<std::string> pairs;
        for (const std::string& key : ini.KeyNames(section))
            pairs.push_back(key + "=" + ini.Get(section, key).value_or("?"));
        return pairs;
    }
    static IniDocument Load(const std::string& path) {
        IniDocument ini;
        EXPECT_TRUE(ini.Load(path));
        return ini;
    }
};

TEST_F(FixedDataFileTest, ReadsOnlyTheBlocksAfterTheMarker) {
    const std::string path = WritePlainSource("fix1.f482");
    SetDataTypeSelected(8, 1);
    RejectedIdList rejected{1};
    ASSERT_EQ(ReadPlainFixedDataFile(path, image.Image(), &rejected), 1);
    EXPECT_TRUE(rejected.empty());
    EXPECT_EQ(GetDataAddr(0x17, image.Image())[0], 3);
    EXPECT_EQ(GetDataAddr(0x19, image.Image())[511], (5 + 511 * 7) & 0xFF);
    EXPECT_EQ(g_DataTypeList.Find(8)->selected, 1u); // flags untouched
    EXPECT_EQ(g_DataTypeList.Find(0x17)->selected, 1u);
}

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
    EXPECT_EQ(GetDataAddr(0x19, image.Image())[0], 0x42);
    EXPECT_EQ(ConvertFixedDataToScrambled(dir.File("none.f482"), dir.File("none.f730"), image.Image()), 0);
    EXPECT_FALSE(std::filesystem::exists(dir.File("none.f730")));
}

TEST_F(FixedDataFileTest, ConvertingToPlainWritesTheDocumentedLayout) {
    const std::string source = WritePlainSource("source.f482");
    ASSERT_EQ(ReadPlainFixedDataFile(source, image.Image()), 1);
    const std::string target = dir.File("target.f482");
    ASSERT_EQ(ConvertFixedDataToPlain(source, target, image.Image()), 1);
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
    EXPECT_EQ(std::count_if(marker, lines.end(), [](const std::string& l) { return l.empty(); }), 2);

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
    for (const char* section : {"OVERWRITE", "ENTRY1", "ENTRY2", "ENTRY3"}) {
        EXPECT_EQ(Keys(second, section), Keys(third, section)) << section;
    }
    EXPECT_EQ(second.Get("ENTRY1", "CHECK_DATA"), "01 0A,ff;x=y");
    EXPECT_FALSE(second.Get("ENTRY2", "SIZE").has_value());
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
    EXPECT_EQ(ini.Get("ENTRY1", "DTID"), "FFFFFFFF");
    EXPECT_EQ(ini.Get("ENTRY2", "DTID"), "12C");
    EXPECT_EQ(ini.Get("OVERWRITE", "PRD_NAME"), "");
    const std::string text = TempDir::Read(target);
    EXPECT_EQ(text.substr(text.size() - 14), "[Fixed Data]\r\n");
}

TEST(FixedDataTargetPathTest, LowerCasesTheNameOnly) {
    EXPECT_EQ(FixedDataTargetPath("/home/Tech/Data/Radio.F482", "f730"), "/home/Tech/Data/radio.f730");
    EXPECT_EQ(FixedDataTargetPath("C:\\Data\\Radio.F482", "f730"), "C:\\Data\\radio.f730");
    EXPECT_EQ(FixedDataTargetPath("MODULE1.f730", "f482"), "module1.f482");
}

} // namespace
