// Committing an edited copy marks the data types it changes as selected, so
// the next save writes them, and as held: the user's edit is data a write
// may send. Types it leaves alone keep their flags.
#include "data/image/RadioImageCommit.h"
#include "data/image/RadioImageHolder.h"
#include "data/types/DataTypeRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr std::uint16_t kDirectChannel = 19; // a block of the image
constexpr std::uint16_t kFixedTags = 108;    // a block of the tag buffer
constexpr std::uint16_t kGroupScan = 30;     // untouched in every case

std::vector<std::uint16_t> Selected() {
    std::vector<std::uint16_t> ids;
    for (const DataTypeRow& row : g_DataTypeList)
        if (row.record.selected != 0)
            ids.push_back(static_cast<std::uint16_t>(row.record.id));
    return ids;
}

TEST(RadioImageCommit, MarksTheTypesTheCommitChangesAndCopiesThem) {
    struct Case {
        const char* name;
        std::vector<std::uint16_t> edited;
        bool withTags;
        std::vector<std::uint16_t> selected;
    };
    const Case cases[] = {
        {"nothing changed", {}, true, {}},
        {"an image block", {kDirectChannel}, false, {kDirectChannel}},
        {"a tag block with the tags", {kFixedTags}, true, {kFixedTags}},
        {"a tag block without the tags", {kFixedTags}, false, {}},
        {"both", {kDirectChannel, kFixedTags}, true, {kDirectChannel, kFixedTags}},
    };
    for (const Case& c : cases) {
        RadioImageHolder document;
        ResetRadioImage(document.Image());
        std::memset(document.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
        RadioImageHolder copy(document);
        for (std::uint16_t id : c.edited)
            GetDataAddr(id, copy.Image())[5] = 0x42;
        ClearDataTypeSelection();
        for (std::uint16_t id : {kDirectChannel, kFixedTags, kGroupScan})
            SetDataTypeHeld(id, false);

        CommitRadioImage(document.Image(), copy.Image(), c.withTags);
        EXPECT_EQ(Selected(), c.selected) << c.name;
        for (std::uint16_t id : {kDirectChannel, kFixedTags, kGroupScan})
            EXPECT_EQ(IsDataTypeHeld(id), std::count(c.selected.begin(), c.selected.end(), id) == 1) << c.name;
        EXPECT_EQ(std::memcmp(document.Image()->bytes, copy.Image()->bytes, RadioDataImage::kSize), 0)
            << c.name;
        EXPECT_EQ(GetDataAddr(kFixedTags, document.Image())[5],
                  c.withTags ? GetDataAddr(kFixedTags, copy.Image())[5] : 0xFF)
            << c.name;
    }
    // A flag already set stays set when its type is not touched.
    ClearDataTypeSelection();
    SetDataTypeSelected(kGroupScan, 1);
    RadioImageHolder document;
    RadioImageHolder copy(document);
    CommitRadioImage(document.Image(), copy.Image(), true);
    EXPECT_EQ(Selected(), std::vector<std::uint16_t>{kGroupScan});
    InitDataTypeTable(); // every type selected again, as at start
}

} // namespace
