#include "DataFileFixture.h"

#include "data/channels/AllocationBits.h"
#include "data/channels/ChannelDATA.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/EmergencyFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/files/ScrambledDataFile.h"
#include "data/groups/ZoneChannelList.h"
#include "data/groups/ZoneQueries.h"
#include "data/radio/RadioVariant.h"
#include "share/tables/StaticTables.h"
#include "support/TableRows.h"

#include <filesystem>

namespace {

using DefaultDataFilesTest = DataFileTest;

// Each file is the factory image of its variant: it names itself, carries
// its product information and band, has its channels in band without
// sub-audio and all of them in group 01 (a conventional group), and holds every enabled type but
// the firmware information.
TEST_F(DefaultDataFilesTest, EachVariantsFileIsAPlausibleFactoryImage) {
    struct Case {
        const char* file;
        RadioVariantId variant;
        std::uint32_t lowerEdge, upperEdge; // 0.1 MHz
        double inBandMhz;
    } cases[] = {
        {"default_kpr480v.h730", 368, 1360, 1740, 151.025},
        {"default_kpr480ua.h730", 369, 4000, 4700, 451.025},
        {"default_kpr480ud.h730", 370, 4500, 5120, 460.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = std::string(HS_DEFAULT_FILES_DIR) + "/" + c.file;
        RadioImageHolder read;
        RejectedIdList rejected{1};
        ASSERT_EQ(ReadScrambledDataFile(path, read.Image(), &rejected), 1);
        EXPECT_TRUE(rejected.empty());
        RadioDataImage* radio = read.Image();
        EXPECT_EQ(GetRadioVariantId(radio), c.variant);
        EXPECT_EQ(GetDefaultDataFileName(c.variant, 0), c.file);
        EXPECT_TRUE(PassesProductCheck(radio, ParseScrambledDataFile(path, read.Image()).selected));
        EXPECT_EQ(GetDataAddr(3, radio)[1], 1); // product letter N
        EXPECT_EQ(GetRadioInfoMinFrequency(radio), c.lowerEdge);
        EXPECT_EQ(GetRadioInfoMaxFrequency(radio), c.upperEdge);
        EXPECT_EQ(GetRadioInfoMaxCh(radio), 1024u);
        EXPECT_EQ(GetRadioInfoMaxGroup(radio), 32u);
        EXPECT_EQ(radio->bytes[119240], 0);                   // home market: the band limits hold
        EXPECT_EQ(GetPasswordProgrammingPassword(radio), 0u); // no password a radio would then ask for
        EXPECT_EQ(GetPasswordByte0Bit0(radio), 0u);
        ASSERT_EQ(g_DataTypeList.size(), kRadioDataTypeRows);
        for (const DataTypeRow& row : g_DataTypeList) {
            const auto id = static_cast<std::uint16_t>(row.record.id);
            EXPECT_EQ(radio->selected.Has(id), row.record.enabled != 0 && id > 2) << id;
        }

        EXPECT_EQ(GetZoneKind(0, radio), kZoneKindConventional);
        EXPECT_EQ(GetZoneChannelCount(0, radio), 1024);
        EXPECT_TRUE(IsZoneEmpty(radio, 1));
        for (int n = 0; n < 1024; ++n) {
            const auto row = static_cast<std::uint32_t>(n);
            ASSERT_EQ(GetZoneListEntry(radio, 0, n), row);
            ASSERT_EQ(ReadStoredField(kField_ChannelRxFrequency, radio->bytes, row), c.lowerEdge * 100000)
                << n;
            ASSERT_EQ(ReadStoredField(kField_ChannelTxFrequency, radio->bytes, row), c.lowerEdge * 100000)
                << n;
            ASSERT_EQ(ReadStoredField(kField_ChannelSubAudioEncType, radio->bytes, row), 0u) << n;
            ASSERT_EQ(ReadStoredField(kField_ChannelSubAudioDecType, radio->bytes, row), 0u) << n;
            ASSERT_EQ(ReadStoredField(kField_ChannelWn, radio->bytes, row), 2u) << n; // narrow
            ASSERT_EQ(ReadStoredField(kField_ChannelTxInhibit, radio->bytes, row), 0u) << n;
            ASSERT_EQ(GetChAllocBit(radio, n), 1) << n; // none in use until the user switches one on
        }
        EXPECT_FALSE(HasProgrammedChannel(radio));

        // A frequency of the band is taken as typed, without a warning.
        ChannelDATA channel(radio, 0, nullptr);
        channel.SetRxFrequency(c.inBandMhz);
        EXPECT_DOUBLE_EQ(channel.GetRxFrequency(), c.inBandMhz);
        EXPECT_TRUE(messageBox.requests.empty());
    }
}

} // namespace
