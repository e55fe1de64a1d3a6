// The boot image that suits the radio: the names that fit its model and
// destination, their versions read as hexadecimal fields, and only a
// version above the radio's own is loaded; a newer name that cannot be
// loaded leaves the next.
#include "writer/modules/BootImageSearch.h"

#include "FilePermissionsApply.h"
#include "support/SparseFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using namespace zu7;

ProductData WithDestination(int destination) {
    ProductData data{};
    data[2] = static_cast<std::uint8_t>(destination & 0xFF);
    data[3] = static_cast<std::uint8_t>((destination >> 8) & 0xFF);
    return data;
}

TEST(BootImageSearchTest, VersionFieldsOfTheName) {
    const std::string pattern = "KB482_BOOT_V%X_%X_%X_%X.ais";
    const struct {
        const char* name;
        bool read;
        std::uint32_t version;
    } cases[] = {
        {"KB482_BOOT_V1_0_0_2.ais", true, 0x01000002},
        {"KB482_BOOT_V1_0_0_A.ais", true, 0x0100000A},
        {"KB482_BOOT_V1_0_0_10.ais", true, 0x01000010},
        {"KB482_BOOT_V1_2_3_1FF.ais", true, 0x010203FF}, // the low byte of each field
        {"KB482_BOOT_V1_0_0_2_extra.ais", true, 0x01000002},
        {"KB482_BOOT_V1_0_0.ais", false, 0},
        {"KB482_BOOT_V1_0_x_2.ais", false, 0},
    };
    for (const auto& c : cases) {
        std::uint32_t version = 0;
        EXPECT_EQ(ReadBootFileVersion(c.name, pattern, version), c.read) << c.name;
        if (c.read) {
            EXPECT_EQ(version, c.version) << c.name;
        }
    }
}

TEST(BootImageSearchTest, TheHighestVersionAboveTheRadiosIsLoaded) {
    TempDir dir;
    dir.Write("KB482_BOOT_V1_0_0_2.ais", "two");
    dir.Write("KB482_BOOT_V1_0_0_A.ais", "ten");
    dir.Write("KB482_BOOT_V1_0_0_9.ais", "nine");
    dir.Write("KPR-475_BOOT_V2_0_0_0.ais", "other model");
    dir.Write("KB482_BOOT_V2_0_0_0.bin", "not a boot file");
    const struct {
        VersionRecord radio;
        int destination;
        const char* loaded; // null: none
    } cases[] = {
        {{1, 0, 0, 1}, 0, "ten"},     {{}, 311, "ten"},
        {{1, 0, 0, 9}, 0, "ten"},     {{1, 0, 0, 0x0A}, 0, nullptr}, // not above the radio's
        {{1, 0, 0, 1}, 276, nullptr}, // a destination no boot image is made for
        {{}, 0xFFFF, nullptr},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> image{'o', 'l', 'd'};
        const bool found = FindBootFileForRadio(dir.Path(), c.radio, WithDestination(c.destination), image);
        EXPECT_EQ(found, c.loaded != nullptr) << c.destination;
        EXPECT_EQ(std::string(image.begin(), image.end()), c.loaded ? c.loaded : "old") << c.destination;
    }
}

// A newer name that cannot be written never hides the boot image that can:
// a file larger than a boot image can be, or one that cannot be read, is
// passed over for the next newest.
TEST(BootImageSearchTest, WhatCannotBeLoadedIsPassedOverForTheNextNewest) {
    const struct {
        const char* form;
        std::function<void(const std::string& path)> make;
    } forms[] = {
        {"17 MiB", [](const std::string& path) { MakeSparseFile(path, 17 * 1024 * 1024); }},
        {"no read permission",
         [](const std::string& path) {
             std::ofstream(path) << "newest";
             std::filesystem::permissions(path, std::filesystem::perms::none);
         }},
    };
    ASSERT_EQ(std::size(forms), 2u);
    for (const auto& form : forms) {
        SCOPED_TRACE(form.form);
        TempDir dir;
        dir.Write("KPR-480_BOOT_V1_5_0_0.ais", "good");
        form.make(dir.File("KPR-480_BOOT_V1_99_0_0.ais"));
        const FilePermissionsApply permissions;
        ASSERT_TRUE(permissions.Held());
        std::vector<std::uint8_t> image;
        EXPECT_TRUE(FindBootFileForRadio(dir.Path(), {1, 0, 0, 0}, WithDestination(311), image));
        EXPECT_EQ(std::string(image.begin(), image.end()), "good");
    }
}

} // namespace
