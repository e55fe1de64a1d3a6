// Committing an edited copy marks the data types it changes as selected in
// the target, so the next save writes them, and as held: the user's edit is
// data a write may send. Types it leaves alone keep their flags, and the
// copy's own flags are not taken.
#include "data/image/RadioImageCommit.h"
#include "data/image/RadioImageHolder.h"
#include "data/types/DataTypeRegistry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

constexpr std::uint16_t kDirectChannel = 19; // a block of the image
constexpr std::uint16_t kFixedTags = 108;    // a block of the tag buffer
constexpr std::uint16_t kGroupScan = 30;     // untouched in every case

TEST(RadioImageCommit, MarksTheTypesTheCommitChangesAndCopiesThem) {
    struct Case {
        const char* name;
        std::vector<std::uint16_t> edited;
        bool withTags;
        DataTypeSet selected;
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
        document.Image()->held = document.Image()->selected = DataTypeSet{};
        RadioImageHolder copy(document);
        for (std::uint16_t id : c.edited)
            GetDataAddr(id, copy.Image())[5] = 0x42;
        copy.Image()->held = copy.Image()->selected = DataTypeSet{kGroupScan};

        CommitRadioImage(document.Image(), copy.Image(), c.withTags);
        EXPECT_EQ(document.Image()->selected, c.selected) << c.name;
        EXPECT_EQ(document.Image()->held, c.selected) << c.name;
        EXPECT_EQ(std::memcmp(document.Image()->bytes, copy.Image()->bytes, RadioDataImage::kSize), 0)
            << c.name;
        EXPECT_EQ(GetDataAddr(kFixedTags, document.Image())[5],
                  c.withTags ? GetDataAddr(kFixedTags, copy.Image())[5] : 0xFF)
            << c.name;
    }
    // A flag already set stays set when its type is not touched.
    RadioImageHolder document;
    document.Image()->held = document.Image()->selected = DataTypeSet{kGroupScan};
    RadioImageHolder copy(document);
    CommitRadioImage(document.Image(), copy.Image(), true);
    EXPECT_EQ(document.Image()->selected, DataTypeSet{kGroupScan});
    EXPECT_EQ(document.Image()->held, DataTypeSet{kGroupScan});
}

} // namespace
