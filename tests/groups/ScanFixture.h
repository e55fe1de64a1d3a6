/*
 * Gives the scan screens' tests a known radio image and resources to start from, and takes the
 * global settings back afterwards. SetUp installs the templates, the profile and the string
 * loader, then resets the image and fills the tags with 0xFF. A test then adds groups and writes
 * scan bytes straight into the image before it builds a screen. The profile path, language and
 * string loader are shared by the whole program, so TearDown resets them for the next test.
 */
#pragma once
// The scan screens' tests: the program's templates and strings, a profile
// of the test's own, and an image whose groups hold usable channels.
#include "data/channels/AllocationBits.h"
#include "data/channels/ChannelRecord.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/image/RadioImageHolder.h"
#include "data/radio/RadioVariant.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/WindowTest.h"
#include "share/language/DisplayLanguage.h"
#include "share/language/StringResources.h"
#include "share/program/XmlProfile.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/language/StringResourceLoader.h"

#include "support/GroupImage.h"
#include "support/TempDir.h"

#include <cstring>
#include <string>
#include <vector>

class ScanFixture : public WindowTest {
protected:
    // Each list takes 16 bytes and 32 lists fill the 512 bytes up to kGroupScan, so ListByte(32,
    // k) is byte k of the group scan.
    static constexpr std::size_t kScanLists = 124864;
    static constexpr std::size_t kGroupScan = 125376;
    static constexpr std::size_t kDualWatch = 125392;

    void SetUp() override {
        CVSFlexGrid::RegisterControlClass();
        ResourceLoader::Install(ResourceScript::Load(HS_RESOURCES_DIR "/hs730.rc"));
        SetProfilePath(temp.File("hs730.xml"));
        InstallStringResourceLoader();
        LoadDisplayLanguage("");
        ResetRadioImage(image);
        std::memset(holder.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
        // Comes after the image reset, which could otherwise overwrite it.
        SetDisplayType(2);
    }
    void TearDown() override {
        LoadDisplayLanguage("");
        SetStringResourceLoader({});
        SetProfilePath("");
        WindowTest::TearDown();
    }

    // Groups 01 .. count, each conventional with two usable channels
    // (group g holds channels 2g and 2g + 1, tagged "C<n>").
    void SetUsableGroups(int count) {
        SetGroups(image, std::vector<TestGroup>(static_cast<std::size_t>(count), TestGroup{0, 2}));
        for (int group = 0; group < count; ++group) {
            // Group 3, for example, gets channels 6 and 7.
            SetGroupMembers(image, group, {2 * group, 2 * group + 1});
            for (int channel : {2 * group, 2 * group + 1}) {
                SetChAllocBit(image, channel, 0);
                WriteChannelTag(image, channel, "C" + std::to_string(channel));
            }
        }
    }
    void SetMaxGroup(std::uint32_t count) { WriteStoredField(kField_RadioInfoMaxGroup, image->bytes, count); }
    void SetDisplayType(std::uint8_t type) { image->bytes[kVariantDisplayTypeOffset] = type; }
    std::uint8_t Byte(std::size_t offset) const { return image->bytes[offset]; }
    // Byte k of scan list n.
    std::uint8_t& ListByte(int list, std::size_t k) {
        return image->bytes[kScanLists + 16 * static_cast<std::size_t>(list) + k];
    }

    TempDir temp;
    RadioImageHolder holder;
    RadioDataImage* image = holder.Image();
};
