// Committing an edited copy: taken whole when every changed block is one
// the target holds (they become selected, so the next save writes them),
// refused whole otherwise (a block not held changed, or an input over the
// copy read one), keeping every byte and flag of the target and reporting
// those blocks, apart from those the data an input copied from lacked.
// Bytes of no data type go along with a taken edit; the
// copy's own flags are never taken.
#include "data/image/RadioImageCommit.h"
#include "data/image/EditCopy.h"
#include "data/image/RadioImageHolder.h"
#include "data/types/DataTypeRegistry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

constexpr std::uint16_t kDirectChannel = 19; // a block of the image
constexpr std::uint16_t kKeys = 17;          // another
constexpr std::uint16_t kFixedTags = 108;    // a block of the tag buffer
constexpr std::uint16_t kGroupScan = 30;     // untouched in every case
constexpr std::size_t kByteArea = 100;       // a byte of no data type

TEST(RadioImageCommit, TakesTheEditWholeWhereTheTargetHoldsEveryBlockItChangedOrReadElseNothing) {
    struct Case {
        const char* name;
        DataTypeSet notHeld;
        std::vector<std::uint16_t> edited;
        bool withTags;
        DataTypeSet taken;
        EditRefusal refused;
        DataTypeSet readNotHeld = {};
        DataTypeSet copiedLacked = {};
    };
    const Case cases[] = {
        {"nothing changed", {}, {}, true, {}, {}},
        {"an image block held", {}, {kDirectChannel}, false, {kDirectChannel}, {}},
        {"an image block not held", {kKeys}, {kKeys}, false, {}, {{kKeys}}},
        {"one held, one not: a record and its tag", {kKeys}, {kDirectChannel, kKeys}, false, {}, {{kKeys}}},
        {"a tag block with the tags", {}, {kFixedTags}, true, {kFixedTags}, {}},
        {"a tag block not held with the tags", {kFixedTags}, {kFixedTags}, true, {}, {{kFixedTags}}},
        {"a held block and a tag block not held", {kFixedTags}, {kDirectChannel, kFixedTags}, true, {},
         {{kFixedTags}}},
        {"a tag block without the tags", {kFixedTags}, {kFixedTags}, false, {}, {}},
        {"a held block written from one not held", {kKeys}, {kDirectChannel}, false, {}, {{kKeys}}, {kKeys}},
        {"a held block written from copied data that lacked one", {}, {kDirectChannel}, false, {},
         {{}, {kKeys}}, {}, {kKeys}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RadioImageHolder document;
        ResetRadioImage(document.Image());
        std::memset(document.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
        document.Image()->selected = DataTypeSet{kGroupScan};
        for (std::uint16_t id : c.notHeld.Ids())
            document.Image()->held.Remove(id);
        const DataTypeSet held = document.Image()->held;
        EditCopy copy(document.Image());
        for (std::uint16_t id : c.edited)
            GetDataAddr(id, copy.Image())[5] = 0x42;
        copy.Image()->bytes[kByteArea] = 0x42;
        copy.Image()->held = copy.Image()->selected = DataTypeSet{};
        copy.Image()->unheldReads = c.readNotHeld;
        copy.Image()->unheldSourceReads = c.copiedLacked;

        EXPECT_EQ(CommitRadioImage(document.Image(), copy, c.withTags), c.refused);
        DataTypeSet selected = c.taken;
        selected.Add(kGroupScan);
        EXPECT_EQ(document.Image()->selected, selected);
        EXPECT_EQ(document.Image()->held, held);
        EXPECT_EQ(document.Image()->bytes[kByteArea], c.refused.Empty() ? 0x42 : 0xFF);
        for (std::uint16_t id : c.edited)
            EXPECT_EQ(GetDataAddr(id, document.Image())[5], c.taken.Has(id) ? 0x42 : 0xFF) << id;
    }
}

// An OK that changes nothing stores nothing and is refused for nothing,
// whatever its inputs read.
TEST(RadioImageCommit, ACopyThatChangedNothingIsNoEdit) {
    RadioImageHolder document;
    ResetRadioImage(document.Image());
    std::memset(document.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
    document.Image()->held.Remove(kKeys);
    document.Image()->selected = DataTypeSet{kGroupScan};
    EditCopy copy(document.Image());
    copy.Image()->unheldReads = DataTypeSet{kKeys};
    EXPECT_TRUE(CommitRadioImage(document.Image(), copy, true).Empty());
    EXPECT_EQ(document.Image()->selected, DataTypeSet{kGroupScan});
}

} // namespace
