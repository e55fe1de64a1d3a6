// Committing an edited copy: a changed block the target holds is taken and
// selected, so the next save writes it; a changed block it does not hold is
// refused, keeps the target's bytes and flags, and is reported. Bytes of no
// data type go along; the copy's own flags are never taken. An edit of the
// copy that read a block not held is refused whole.
#include "data/image/RadioImageCommit.h"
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

TEST(RadioImageCommit, TakesTheChangedBlocksTheTargetHoldsAndRefusesTheOthers) {
    struct Case {
        const char* name;
        DataTypeSet notHeld;
        std::vector<std::uint16_t> edited;
        bool withTags;
        DataTypeSet taken;
        DataTypeSet refused;
        DataTypeSet readNotHeld = {};
    };
    const Case cases[] = {
        {"nothing changed", {}, {}, true, {}, {}},
        {"an image block held", {}, {kDirectChannel}, false, {kDirectChannel}, {}},
        {"an image block not held", {kKeys}, {kKeys}, false, {}, {kKeys}},
        {"one held, one not", {kKeys}, {kDirectChannel, kKeys}, false, {kDirectChannel}, {kKeys}},
        {"a tag block with the tags", {}, {kFixedTags}, true, {kFixedTags}, {}},
        {"a tag block not held with the tags", {kFixedTags}, {kFixedTags}, true, {}, {kFixedTags}},
        {"a tag block without the tags", {kFixedTags}, {kFixedTags}, false, {}, {}},
        {"a held block written from one not held", {kKeys}, {kDirectChannel}, false, {}, {kKeys}, {kKeys}},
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
        RadioImageHolder copy(document);
        for (std::uint16_t id : c.edited)
            GetDataAddr(id, copy.Image())[5] = 0x42;
        copy.Image()->bytes[kByteArea] = 0x42;
        copy.Image()->held = copy.Image()->selected = DataTypeSet{};
        copy.Image()->unheldReads = c.readNotHeld;

        EXPECT_EQ(CommitRadioImage(document.Image(), copy.Image(), c.withTags), c.refused);
        DataTypeSet selected = c.taken;
        selected.Add(kGroupScan);
        EXPECT_EQ(document.Image()->selected, selected);
        EXPECT_EQ(document.Image()->held, held);
        EXPECT_EQ(document.Image()->bytes[kByteArea], c.readNotHeld.Empty() ? 0x42 : 0xFF);
        for (std::uint16_t id : c.edited)
            EXPECT_EQ(GetDataAddr(id, document.Image())[5], c.taken.Has(id) ? 0x42 : 0xFF) << id;
    }
}

} // namespace
