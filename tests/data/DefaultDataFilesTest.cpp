#include "DataFileFixture.h"

#include "data/RadioVariant.h"
#include "data/ScrambledDataFile.h"
#include "share/StaticTables.h"

#include <filesystem>

namespace {

using DefaultDataFilesTest = DataFileTest;

TEST_F(DefaultDataFilesTest, EachVariantsFileReadsBackAndNamesItself) {
    for (const DefaultDataFile& entry : DefaultDataFileTable()) {
        SCOPED_TRACE(entry.fileName);
        const std::string path = std::string(HS_DEFAULT_FILES_DIR) + "/" + entry.fileName;
        ASSERT_TRUE(std::filesystem::exists(path));
        RadioImageHolder read;
        RejectedIdList rejected{1};
        ASSERT_EQ(ReadScrambledDataFile(path, read.Image(), &rejected), 1);
        EXPECT_TRUE(rejected.empty());
        EXPECT_EQ(GetRadioVariantId(read.Image()), entry.variantId);
        EXPECT_EQ(GetDefaultDataFileName(GetRadioVariantId(read.Image()), 0), entry.fileName);
        EXPECT_TRUE(messageBox.requests.empty());

        // Every enabled type but the firmware information, each as reset but
        // the emergency systems and the channel records: they hold what the
        // channel grid would repair when it first shows the image.
        for (const DataTypeRow& row : g_DataTypeList) {
            const auto id = static_cast<std::uint16_t>(row.record.id);
            EXPECT_EQ(row.record.selected, row.record.enabled != 0 && id > 2 ? 1u : 0u) << id;
            const std::string key = row.record.key;
            if (id == 3 || id == 5 || row.record.selected == 0 || key == "FROM_EMG2" ||
                key.starts_with("FROM_CH_DATA"))
                continue;
            const std::uint8_t* block = GetDataAddr(id, read.Image());
            for (std::uint32_t i = 0; i < row.record.size; ++i)
                ASSERT_EQ(block[i], 0xFF) << id << " byte " << i;
        }
    }
}

} // namespace
