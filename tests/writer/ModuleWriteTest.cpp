// The fixed-data modules and the boot image that suits the radio in an
// interactive write against the simulated radio: what is read back, what is
// written and in which order, what the radio holds afterwards.
#include "WriteFixture.h"

#include "writer/dialog/CUploadDownload.h"
#include "writer/link/Logging.h"
#include "writer/modules/FixedDataModules.h"

#include "ModuleFiles.h"

#include <filesystem>
#include <sstream>

namespace {

using namespace zu7;

class ModuleWriteTest : public WriteFixture {
protected:
    void SetUp() override {
        WriteFixture::SetUp();
        CZU4Dlg::SetFixedDataModules(&modules);
        std::filesystem::create_directory(dir.File("Modules"));
    }

    // A radio named QX1234 of band 0, product type 2 and sub-kind 2 (it
    // takes fixed data unless band says otherwise), keeping module number 3.
    void SetUpRadio(int band) {
        simulator->WithRadio([band](SimulatedRadio& r) {
            module_test::TakesFixedData(r, 3);
            r.DataBlock(5)[0] = static_cast<std::uint8_t>(band);
            r.DataBlock(6)[8] = 0x5A;
        });
    }
    Bytes Block(std::uint16_t id) {
        return simulator->WithRadio([id](SimulatedRadio& r) {
            std::span<const std::uint8_t> block = r.DataBlock(id);
            return Bytes(block.begin(), block.end());
        });
    }
    void WriteFirmware() {
        WriteContainer("KPR-480_V0102.zu7", Image(3000, Version(1, 2)), Image(2000, Version(1, 2)));
        messageBoxes.Answer(IDOK);
        modal.Expect(CUploadDownload::IDD, [](CDialog&) {});
        Run(Write);
    }
    // The data-type requests after the firmware went in; the link's
    // repeats of a refused request count once.
    std::vector<std::string> BlockLog() const {
        const std::vector<std::string> log = FirmwareLog();
        auto from = std::find(log.rbegin(), log.rend(), "FlashWriteEnd").base();
        std::vector<std::string> blocks;
        for (auto it = from; it != log.end(); ++it)
            if (it->starts_with("DataSpecial") && (blocks.empty() || blocks.back() != *it))
                blocks.push_back(*it);
        return blocks;
    }

    FixedDataModules modules;
};

// One module that patches 4 bytes of the radio's type 14 (Common): the
// radio's block differs in exactly those bytes, its PC programming
// information was read back before the number went into it and is written
// last; a radio that takes no fixed data keeps its type 14, and one that
// refuses to give type 14 back keeps its module number too.
TEST_F(ModuleWriteTest, AModulePatchesTheRadioAfterTheFirmware) {
    const struct {
        const char* name;
        int band;
        std::vector<std::string> faults;
        std::vector<std::string> blocks;
        bool patched;
        std::uint8_t number;
    } cases[] = {
        {"applies",
         0,
         {},
         {"DataSpecialRead 6", "DataSpecialRead 14", "DataSpecialWrite 14", "DataSpecialWrite 6"},
         true,
         7},
        {"no fixed data", 1, {}, {"DataSpecialRead 6", "DataSpecialRead 14"}, false, 3},
        // The link asks three times before it takes the refusal.
        {"14 refused",
         0,
         {"nak:cmd=F3:id=14"},
         {"DataSpecialRead 6", "DataSpecialRead 14", "DataSpecialWrite 6"},
         false,
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartRadio("01.00/01.00/01.00", c.faults);
        SetUpRadio(c.band);
        dir.Write("Modules/mxcx7.f482",
                  module_test::ModuleText({{"PRD_NAME", "QX*"}},
                                          {{{"DTID", "E"}, {"OFFSET", "8"}, {"SIZE", "4"}}},
                                          {{14, Bytes(32, 0xA5)}}));
        const Bytes common = Block(14);
        const Bytes pc = Block(6);

        WriteFirmware();

        EXPECT_EQ(messageBoxes.Last().caption, "Complete");
        std::vector<std::string> expected = {"DataSpecialRead 3", "DataSpecialRead 4", "DataSpecialRead 5"};
        expected.insert(expected.end(), c.blocks.begin(), c.blocks.end());
        expected.insert(expected.end(), {"DataSpecialRead 1", "DataSpecialRead 2"});
        EXPECT_EQ(BlockLog(), expected);
        Bytes patched = common;
        if (c.patched)
            std::fill_n(patched.begin() + 8, 4, 0xA5);
        EXPECT_EQ(Block(14), patched);
        Bytes numbered = pc;
        numbered[9] = c.number;
        EXPECT_EQ(Block(6), numbered);
        simulator->Stop();
    }
}

// A module file rewritten after the write chose it (here while the radio's
// blocks come back) is passed over whole: the radio keeps its blocks and its
// module number, and the writer's log names the module and why.
TEST_F(ModuleWriteTest, AModuleRewrittenAfterTheWriteChoseItIsPassedOver) {
    const auto write = [&](std::uint8_t byte) {
        dir.Write("Modules/mxcx7.f482",
                  module_test::ModuleText({{"PRD_NAME", "QX*"}},
                                          {{{"DTID", "E"}, {"OFFSET", "8"}, {"SIZE", "4"}},
                                           {{"DTID", "F"},
                                            {"OFFSET", "2"},
                                            {"SIZE", "2"},
                                            {"CHECK_OFFSET", "0"},
                                            {"CHECK_SIZE", "1"},
                                            {"CHECK_DATA", "*"}}},
                                          {{14, Bytes(32, byte)}, {15, Bytes(16, byte)}}));
    };
    Logging log(dir.Path(), kWriterLogFile, 1);
    g_WriterLog = &log;
    struct LogOff {
        ~LogOff() { g_WriterLog = nullptr; }
    } logOff;
    // The modules are chosen once the radio gave its types 3-6 after the
    // firmware; its type 6 comes back again next.
    bool flashed = false;
    int pcReads = 0;
    bool rewritten = false;
    StartRadio("01.00/01.00/01.00", {}, "3A", [&](const RequestRecord& r) {
        flashed = flashed || std::string(r.name) == "FlashWriteEnd";
        if (flashed && std::string(r.name) == "DataSpecialRead" && r.id == 6 && ++pcReads == 2) {
            write(0xCD);
            rewritten = true;
        }
    });
    SetUpRadio(0);
    write(0xA5);
    const Bytes common = Block(14);
    const Bytes portable = Block(15);
    const Bytes pc = Block(6);

    WriteFirmware();

    EXPECT_EQ(messageBoxes.Last().caption, "Complete");
    EXPECT_TRUE(rewritten);
    EXPECT_EQ(Block(14), common);
    EXPECT_EQ(Block(15), portable);
    EXPECT_EQ(Block(6), pc);
    const std::string logged = std::filesystem::exists(log.Path()) ? TempDir::Read(log.Path()) : "";
    EXPECT_NE(logged.find(" :Module mxcx7.f482 passed over: its file changed after the write chose it"),
              std::string::npos)
        << logged;
}

// A block the radio refuses to take ends the write as a failed exchange
// does: nothing more is written, not even the held-back PC programming
// information.
TEST_F(ModuleWriteTest, ARefusedBlockWriteEndsTheWriteWithTheTimeoutMessage) {
    StartRadio("01.00/01.00/01.00", {"nak:cmd=F4:id=14"});
    SetUpRadio(0);
    dir.Write("Modules/mxcx7.f482", module_test::ModuleText({{"PRD_NAME", "QX*"}},
                                                            {{{"DTID", "E"}, {"OFFSET", "8"}, {"SIZE", "4"}}},
                                                            {{14, Bytes(32, 0xA5)}}));
    const Bytes common = Block(14);
    const Bytes pc = Block(6);

    WriteFirmware();

    EXPECT_EQ(messageBoxes.Last().text, "Error : 05\n Timeout Error 1.\nRetry to write the firmware.");
    EXPECT_EQ(messageBoxes.Last().caption, "Error");
    EXPECT_EQ(BlockLog(),
              (std::vector<std::string>{"DataSpecialRead 3", "DataSpecialRead 4", "DataSpecialRead 5",
                                        "DataSpecialRead 6", "DataSpecialRead 14", "DataSpecialWrite 14"}));
    EXPECT_EQ(Block(14), common);
    EXPECT_EQ(Block(6), pc);
}

// A radio that refuses its product data is given the destination of a
// known model (311) when its CPU version says ':', and then takes the boot
// image of the program folder through the link, without the modules, which
// the result names when the folder holds any; without ':' no boot image
// fits, and a module, which reads the product data, is passed over as on
// any refusal.
TEST_F(ModuleWriteTest, TheBootImageForARadioWithoutProductData) {
    dir.Write("KPR-480_BOOT_V1_0_0_1.ais", "new boot image");
    const std::string withheld =
        "The fixed-data modules were not applied: the radio gave no product data, so "
        "it took the boot image found for such a radio without them.";
    const struct {
        const char* code;
        bool module;
        const char* boot;
        std::string told;
    } cases[] = {
        {"3A", true, "new boot image", withheld},
        {"3A", false, "new boot image", ""},
        {"00", true, "",
         "Module mxcx7.f482 was not applied: the radio refused to give data the module needs.\n"
         "The next write tries it again."},
        {"00", false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + (c.module ? ", a module" : ", no module"));
        std::filesystem::remove_all(dir.File("Modules"));
        std::filesystem::create_directory(dir.File("Modules"));
        if (c.module)
            dir.Write("Modules/mxcx7.f482",
                      module_test::ModuleText({{"PRD_NAME", "QX*"}},
                                              {{{"DTID", "E"}, {"OFFSET", "8"}, {"SIZE", "4"}}},
                                              {{14, Bytes(32, 0xA5)}}));
        StartRadio("01.00/01.00/01.00", {"nak:cmd=F3:id=3"}, c.code);
        SetUpRadio(0);
        const Bytes common = Block(14);
        const Bytes pc = Block(6);
        WriteFirmware();
        EXPECT_EQ(messageBoxes.Last().caption, "Complete") << messageBoxes.Last().text;
        std::string told;
        std::istringstream lines(messageBoxes.Last().text);
        for (std::string line; std::getline(lines, line);)
            if (!line.starts_with("All data") && !line.starts_with(" CPU ") && !line.starts_with(" DSP "))
                told += (told.empty() ? "" : "\n") + line;
        EXPECT_EQ(told, c.told);
        const Bytes boot = Flashed(0x0A);
        EXPECT_EQ(std::string(boot.begin(), boot.end()), c.boot);
        EXPECT_EQ(Block(14), common);
        EXPECT_EQ(Block(6), pc);
        simulator->Stop();
    }
}

} // namespace
