// Which firmware beside the program is newer than the radio's.
#include "data/files/FirmwareFiles.h"
#include "data/image/RadioImageHolder.h"
#include "platform/sys/files/ProgramFolder.h"

#include "support/SparseFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each test runs with the program's path set to a file name inside its own temp folder, so the
// search looks there. The radio's versions come from the image, and TearDown clears the path
// because it would otherwise carry over into later tests.
class FirmwareFiles : public ::testing::Test {
protected:
    void SetUp() override {
        SetModulePathOverride(dir.File("HS730"));
        ResetRadioImage(image);
        // The boot version 1.99 is set high so that a boot file such as V0150 does not count as
        // newer. CPU 1.05 and DSP 1.06 are the versions that the container tests step just above
        // or match.
        SetVersions({0x01, 0x99, 0, 0}, {0x01, 0x05, 0, 0}, {0x01, 0x06, 0, 0});
    }
    void TearDown() override { SetModulePathOverride(""); }
    void SetVersions(std::array<std::uint8_t, 4> boot, std::array<std::uint8_t, 4> cpu,
                     std::array<std::uint8_t, 4> dsp) {
        // The three versions lie 16 bytes apart in the image, and four bytes of each are written.
        // Each byte holds two digits as they are read in hex: 0x01, 0x99 is 1.99.
        std::memcpy(image->bytes + 119056, boot.data(), 4);
        std::memcpy(image->bytes + 119072, cpu.data(), 4);
        std::memcpy(image->bytes + 119088, dsp.data(), 4);
    }
    void Container(const std::string& name, const std::string& secondLine) {
        dir.Write(name, "[FirmData]\r\n" + secondLine + "\r\n[CPU Data]\r\n");
    }
    bool Find() { return FindFirmwareFiles(container, image, boot); }

    TempDir dir;
    RadioImageHolder holder;
    RadioDataImage* image = holder.Image();
    // The names start as "stale" so that a test expecting an empty name also proves that the
    // search clears what the caller passed in.
    std::string container = "stale", boot = "stale";
};

TEST_F(FirmwareFiles, NothingNewerLeavesBothNamesEmpty) {
    // Each entry fails for its own reason: versions equal to the radio's, a foreign name prefix,
    // boot 1.50 below 1.99, and a folder bearing a container's name.
    Container("KB482_SAME.ZU7", "CPU Ver 1.05.00.00, DSP Ver 1.06.00.00");
    Container("OTHER_V0900_0900.ZU7", "");
    dir.Write("KB482_BOOT_V0150.ais", "");
    std::filesystem::create_directory(dir.File("KB482_V0900_0900.ZU7"));
    EXPECT_FALSE(Find());
    EXPECT_EQ(container, "");
    EXPECT_EQ(boot, "");
}

TEST_F(FirmwareFiles, ContainerWithoutVersionLineIsJudgedByItsName) {
    // The CPU is lowered to 1.04 so that the 0105 in the name is newer, while 0106 only equals the
    // DSP.
    SetVersions({1, 0x99, 0, 0}, {1, 4, 0, 0}, {1, 6, 0, 0});
    Container("KPR-480_V0105_0106.ZU7", "no version here");
    EXPECT_TRUE(Find());
    EXPECT_EQ(container, "KPR-480_V0105_0106.ZU7");
}

TEST_F(FirmwareFiles, NewerDspAloneMakesTheContainerNewer) {
    Container("kb482_dsp.zu7", "CPU Ver 1.05.00.00, DSP Ver 1.06.00.01");
    EXPECT_TRUE(Find());
    EXPECT_EQ(container, "kb482_dsp.zu7");
}

TEST_F(FirmwareFiles, ContainerNewerInBothWinsInEitherOrder) {
    for (bool newestFirst : {true, false}) {
        TempDir other;
        SetModulePathOverride(other.File("HS730"));
        const std::string both = "CPU 1.07.00.00 DSP 1.06.00.00";
        const std::string cpuOnly = "CPU 1.06.00.00 DSP 1.05.00.01";
        other.Write("KB482_1.ZU7", "x\n" + (newestFirst ? both : cpuOnly) + "\n");
        other.Write("KB482_2.ZU7", "x\n" + (newestFirst ? cpuOnly : both) + "\n");
        EXPECT_TRUE(Find());
        EXPECT_EQ(container, newestFirst ? "KB482_1.ZU7" : "KB482_2.ZU7");
    }
}

// A gigabyte by a container's name is no container, whatever its name and
// its start say: the write is not offered it.
TEST_F(FirmwareFiles, AContainerFarLargerThanAnyIsPassedOver) {
    MakeSparseFile(dir.File("KB482_V0900_0900.ZU7"), kOneGigabyte,
                   "[FirmData]\r\nCPU Ver 9.00.00.00, DSP Ver 9.00.00.00\r\n");
    // This version is above the radio's 1.05 but far below the 9.00 in the huge file, so the huge
    // file would win if it were considered.
    Container("KB482_V0106_0106.ZU7", "CPU Ver 1.06.00.00, DSP Ver 1.06.00.00");
    EXPECT_TRUE(Find());
    EXPECT_EQ(container, "KB482_V0106_0106.ZU7");
}

// What cannot be read as a regular file is no update, however new its name:
// offering it would hide the readable one and fail in the writer.
TEST_F(FirmwareFiles, WhatCannotBeReadIsPassedOverForTheReadableFile) {
    SetVersions({1, 0x40, 0, 0}, {1, 4, 0, 0}, {1, 6, 0, 0});
    const struct {
        const char* form;
        std::function<void(const std::string& path)> make;
        bool unreadableHere; // root reads a file without read permission
    } forms[] = {
        {"FIFO", [](const std::string& path) { ::mkfifo(path.c_str(), 0600); }, true},
        {"dangling link",
         [](const std::string& path) { std::filesystem::create_symlink(path + ".gone", path); }, true},
        {"link to a device",
         [](const std::string& path) { std::filesystem::create_symlink("/dev/null", path); }, true},
        {"no read permission",
         [](const std::string& path) {
             // The stream is a temporary that closes at the end of this statement, so the text is
             // written before the permissions go. Its version 1.99 would win if the file could be
             // read.
             std::ofstream(path) << "[FirmData]\r\nCPU Ver 1.99.00.00, DSP Ver 1.99.00.00\r\n";
             std::filesystem::permissions(path, std::filesystem::perms::none);
         },
         ::geteuid() != 0},
    };
    ASSERT_EQ(std::size(forms), 4u);
    for (const auto& form : forms) {
        SCOPED_TRACE(form.form);
        TempDir folder;
        SetModulePathOverride(folder.File("HS730"));
        folder.Write("KPR-480_V0105_0106.zu7", "[FirmData]\r\nno version here\r\n");
        folder.Write("KB482_BOOT_V0150.ais", "boot");
        // The unreadable files carry higher numbers than the readable ones, 0199 against 0105 and
        // 0200 against 0150, so accepting either would change the expected names.
        form.make(folder.File("KPR-480_V0199_0199.zu7"));
        form.make(folder.File("KB482_BOOT_V0200.ais"));
        if (!form.unreadableHere) {
            GTEST_LOG_(INFO) << "skipped: this user reads a file without read permission";
            continue;
        }
        EXPECT_TRUE(Find());
        EXPECT_EQ(container, "KPR-480_V0105_0106.zu7");
        EXPECT_EQ(boot, "KB482_BOOT_V0150.ais");
    }
}

TEST_F(FirmwareFiles, BootFileIsNewerByTheNumberInItsName) {
    // Against the radio's 1.99 only 2.00 is newer, and 1.50 is not. A boot file alone is enough
    // for a true result, with the container name left empty.
    dir.Write("KB482_BOOT_V0200.ais", "");
    dir.Write("KPR-480_BOOT_V0150.AIS", "");
    EXPECT_TRUE(Find());
    EXPECT_EQ(boot, "KB482_BOOT_V0200.ais");
    EXPECT_EQ(container, "");
}

} // namespace
