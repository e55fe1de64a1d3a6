// Which module files the writer takes for a radio: the letters, number and
// kind of a name, the module number the radio keeps, FORCED, the order, and
// the gates a chosen module passes (versions, product name, production date)
// and the radios that take fixed data at all.
#include "writer/modules/ModuleSelection.h"
#include "writer/files/WriterDataTypes.h"
#include "writer/modules/ModuleGates.h"
#include "writer/modules/ModuleNames.h"

#include "data/radio/ModuleChoice.h"

#include "ModuleFiles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

using namespace zu7;
using module_test::Keys;

struct RadioKind {
    int band;
    int productType;
    int subKind;
    int power = 50;
};

// The settings blocks as the write reads them back (the module number
// stays erased unless given).
CADJFileInfo RadioImage(const RadioKind& kind, const char* name = "QX1234-AB",
                        std::array<int, 3> date = {1, 3, 5}) {
    CADJFileInfo image;
    std::uint8_t* info = image.GetDataAddr(5);
    info[0] = static_cast<std::uint8_t>(kind.band);
    info[3] = static_cast<std::uint8_t>(kind.productType);
    info[4] = static_cast<std::uint8_t>(kind.subKind);
    info[10] = static_cast<std::uint8_t>(kind.power);
    std::memcpy(image.GetDataAddr(3) + 16, name, std::strlen(name));
    std::uint8_t* serial = image.GetDataAddr(4);
    serial[2] = static_cast<std::uint8_t>(0xA0 | date[0]); // only the low bits count
    serial[3] = static_cast<std::uint8_t>(0x50 | date[1]);
    serial[4] = static_cast<std::uint8_t>(date[2]);
    return image;
}

void SetRadioModuleNumber(CADJFileInfo& image, std::uint32_t number) {
    std::uint8_t* pc = image.GetDataAddr(6);
    pc[9] = number & 0xFF;
    pc[10] = (number >> 8) & 0xFF;
    pc[11] = (number >> 16) & 0xFF;
}

class ModuleSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitDataTypeTable(0);
        std::filesystem::create_directory(dir.File("Modules"));
    }
    std::string Module(const std::string& name, const Keys& overwrite = {}) {
        return dir.Write("Modules/" + name, module_test::ModuleText(overwrite, {}, {}));
    }
    std::vector<std::string> Chosen(const CADJFileInfo& image) {
        std::vector<std::string> files;
        FixedDataModuleSet read;
        SelectModuleFiles(dir.File("Modules"), image, files, read);
        for (std::string& file : files)
            file = std::filesystem::path(file).filename().string();
        return files;
    }

    TempDir dir;
};

TEST_F(ModuleSelectionTest, NamesFitTheRadioByLettersNumberAndKind) {
    const RadioKind vhf{0, 2, 2}, band2{2, 2, 2}, uhf{0, 4, 0}, band2u{2, 4, 8};
    const struct {
        RadioKind radio;
        const char* name;
        bool matches;
        std::int64_t number;
        ModuleKind kind;
    } cases[] = {
        {vhf, "mxcx7.f482", true, 7, ModuleKind::Plain},
        {vhf, "MVCH7.F730", true, 7, ModuleKind::Scrambled},
        {vhf, "mvcm7.f730", false, 7, ModuleKind::Scrambled}, // power 50 is high: "h"
        {{0, 2, 2, 44}, "mvcm7.f730", true, 7, ModuleKind::Scrambled},
        {uhf, "muah12.f482", true, 12, ModuleKind::Plain},
        {band2, "hvc7.f730", true, 7, ModuleKind::Scrambled},
        {band2, "hvcx7.f730", false, -1, ModuleKind::Scrambled}, // three letters on band 2
        {band2, "mxcx7.f482", false, -1, ModuleKind::Plain},
        {vhf, "hvc7.f730", false, -1, ModuleKind::Scrambled}, // four letters elsewhere
        {band2u, "xui3.f482", true, 3, ModuleKind::Plain},
        {vhf, "mxcx.f482", false, -1, ModuleKind::Plain},
        {vhf, "mxcx7a.f482", false, -1, ModuleKind::Plain},
        {vhf, "mxcx-7.f482", false, -1, ModuleKind::Plain},
        {vhf, "mxcx7.txt", false, 7, ModuleKind::None},
        {vhf, "mxcx7.f482.bak", false, 7, ModuleKind::None},
        {vhf, "mxcx7.F482x", false, 7, ModuleKind::None}, // the whole extension decides, as in HS730
        {vhf, "mxcx+7.f482", false, -1, ModuleKind::Plain},
        {vhf, "mxcx 7.f482", false, -1, ModuleKind::Plain},
        {vhf, "mxcx0000000000000000000000007.f482", true, 7, ModuleKind::Plain},
        {vhf, "mxcx99999999999999999999.f482", true, kModuleNumberBeyondRadio, ModuleKind::Plain},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ModuleRadio radio = ReadModuleRadio(RadioImage(c.radio));
        EXPECT_EQ(MatchModuleName(radio, c.name), c.matches);
        EXPECT_EQ(ParseModuleFileNumber(radio, c.name), c.number);
        EXPECT_EQ(ModuleKindOfName(c.name), c.kind);
    }
}

// The radio's module number is erased until the write reads type 6 back,
// which it does only after choosing: every module numbered 1 or more is
// then new. A kept number lets only higher ones through, and FORCED any.
TEST_F(ModuleSelectionTest, NewerOrForcedModulesInNumberOrder) {
    for (const char* name :
         {"mxcx10.f482", "mxcx0.f482", "mxcx7.f730", "mxcx1.f482", "mxcx5.f482", "hvc9.f482"})
        Module(name);
    Module("mxcx3.f482", {{"EXECUTE", "FORCED"}});
    Module("mxcx4.f482", {{"EXECUTE", "forced"}});
    std::filesystem::create_directory(dir.File("Modules/mxcx8.f482"));

    CADJFileInfo radio = RadioImage({0, 2, 2});
    EXPECT_EQ(Chosen(radio), (std::vector<std::string>{"mxcx1.f482", "mxcx3.f482", "mxcx4.f482", "mxcx5.f482",
                                                       "mxcx7.f730", "mxcx10.f482"}));
    SetRadioModuleNumber(radio, 5);
    EXPECT_EQ(GetModuleNumber(radio), 5);
    EXPECT_EQ(Chosen(radio), (std::vector<std::string>{"mxcx3.f482", "mxcx7.f730", "mxcx10.f482"}));

    std::filesystem::remove_all(dir.File("Modules"));
    std::vector<std::string> files{"left over"};
    FixedDataModuleSet read;
    EXPECT_FALSE(SelectModuleFiles(dir.File("Modules"), radio, files, read));
    EXPECT_TRUE(files.empty());
}

TEST_F(ModuleSelectionTest, GatesOfVersionsProductNameAndProductionDate) {
    const ModuleVersions versions{0x01010000, 0x02000000, 0x00000300};
    const Keys named = {{"PRD_NAME", "QX*"}};
    const auto with = [&](Keys keys) {
        keys.insert(keys.end(), named.begin(), named.end());
        return keys;
    };
    const std::array<int, 3> noDate{0, 0, 0};
    const struct {
        Keys keys;
        std::array<int, 3> date; // year digit, month, day
        bool passes;
    } cases[] = {
        {{}, noDate, false}, // no PRD_NAME: never
        {named, noDate, true},
        {{{"PRD_NAME", "qx12"}}, noDate, true},
        {{{"PRD_NAME", "QX1234**"}}, noDate, true}, // "*" matches past the end of the name
        {{{"PRD_NAME", "QX12345"}}, noDate, false},
        {{{"PRD_NAME", "AB*;QX*"}}, noDate, true},
        {{{"PRD_NAME", ";"}}, noDate, false},
        {{{"PRD_NAME", "QX1234-AB"}}, noDate, false}, // the name ends at '-'
        {with({{"ARM_VER_MIN", "01020000"}}), noDate, false},
        {with({{"ARM_VER_MIN", "01010000"}, {"ARM_VER_MAX", "01010000"}}), noDate, true},
        {with({{"ARM_VER_MAX", "01000000"}}), noDate, false},
        {with({{"ARM_VER_MAX", "0"}}), noDate, true},
        {with({{"DSP_VER_MAX", "01FFFFFF"}}), noDate, false},
        {with({{"PRD_VER_MIN", "301"}}), noDate, false},
        {with({{"TIME_BEGIN", "20210305"}}), {1, 3, 5}, true},  // digit 1 is 2021
        {with({{"TIME_BEGIN", "20210101"}}), {2, 3, 5}, false}, // digit 2 is 2012
        {with({{"TIME_END", "20120306"}}), {2, 3, 5}, true},
        {with({{"TIME_END", "20190101"}}), {9, 1, 1}, false}, // the end day is excluded
        {with({{"TIME_END", "20190101"}}), {8, 12, 31}, true},
        {with({{"TIME_BEGIN", "20300101"}}), noDate, true}, // no production date passes every window
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const std::string path = Module("mxcx1.f482", cases[i].keys);
        const ModuleRadio radio = ReadModuleRadio(RadioImage({0, 2, 2}, "QX1234-AB", cases[i].date));
        EXPECT_EQ(ModuleTakesPart(versions, radio, FixedDataModuleFile(path)), cases[i].passes);
    }
}

TEST_F(ModuleSelectionTest, OnlySomeRadiosTakeFixedData) {
    const struct {
        RadioKind radio;
        bool takes;
    } cases[] = {
        {{0, 1, 2}, true},  {{0, 3, 2}, true},  {{0, 2, 3}, false}, {{0, 4, 0}, true},
        {{0, 4, 3}, true},  {{0, 4, 8}, false}, {{2, 2, 2}, true},  {{2, 4, 8}, true},
        {{1, 2, 2}, false}, {{2, 5, 2}, false}, {{0, 0, 2}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BuildFixedDataFileName(ReadModuleRadio(RadioImage(c.radio))), c.takes)
            << c.radio.band << "/" << c.radio.productType << "/" << c.radio.subKind;
    }
}

} // namespace
