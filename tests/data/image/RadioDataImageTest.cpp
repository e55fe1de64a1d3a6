/*
 * Checks the plain image structure, its reset, comparison and copying, without going through the
 * edit machinery. Comparison cases start from two holders made byte-for-byte equal, so a result
 * other than 0 comes from the byte a test then changes. Copy cases check two things together: that
 * content and flags arrive, and that the new image's tag pointer leads to its own holder's buffer.
 * Offsets and sizes are written as literal numbers, so a layout change shows up here as a failure.
 */
#include "data/image/RadioDataImage.h"
#include "data/image/RadioImageHolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

namespace {

constexpr std::size_t kFirmwareInfoStart = 119056; // ids 0-2, 16 bytes each
// One past the last byte: 119056 + 48 = 119104, so 119103 is the last byte that a reset clears to
// zero.
constexpr std::size_t kFirmwareInfoEnd = kFirmwareInfoStart + 48;

// Two images with identical image bytes and identical tag buffers.
struct ImagePair : ::testing::Test {
    RadioImageHolder a, b;
    void SetUp() override {
        ResetRadioImage(a.Image());
        ResetRadioImage(b.Image());
        // Both tag buffers need the same fill, or a comparison with flag 1 would differ before a
        // test has changed anything.
        std::memset(a.Tags()->bytes, 0x20, TagDataBuffer::kSize);
        std::memset(b.Tags()->bytes, 0x20, TagDataBuffer::kSize);
    }
};

} // namespace

TEST(RadioDataImage, HasTheRadioLayoutSizes) {
    EXPECT_EQ(sizeof(RadioDataImage::bytes), 251064u);
    EXPECT_EQ(sizeof(TagDataBuffer), 169984u);
    EXPECT_EQ(offsetof(RadioDataImage, bytes), 0u);
}

TEST(RadioDataImage, ResetFillsWithFFButClearsFirmwareInformation) {
    RadioImageHolder holder;
    RadioDataImage* image = holder.Image();
    // The fill is neither 0x00 nor 0xFF, so a byte the reset failed to write cannot pass for a
    // reset one.
    std::memset(image->bytes, 0x5A, RadioDataImage::kSize);
    std::memset(holder.Tags()->bytes, 0x33, TagDataBuffer::kSize);

    ResetRadioImage(image);
    ResetRadioImage(image); // any number of times

    for (std::size_t i = 0; i < RadioDataImage::kSize; ++i) {
        std::uint8_t expected = (i >= kFirmwareInfoStart && i < kFirmwareInfoEnd) ? 0x00 : 0xFF;
        ASSERT_EQ(image->bytes[i], expected) << "byte " << i;
    }
    // The reset works on the image bytes alone: the pointer to the tag buffer and the 0x33 fill
    // behind it must both survive.
    EXPECT_EQ(image->tagBuffer, holder.Tags());
    for (std::uint8_t byte : holder.Tags()->bytes)
        ASSERT_EQ(byte, 0x33);
}

TEST_F(ImagePair, DifferentTagReferencesAndReservedBytesCompareEqual) {
    // Each holder has its own buffer, so the pointers differ although the contents match; that
    // difference must not reach the result.
    EXPECT_NE(a.Image()->tagBuffer, b.Image()->tagBuffer);
    a.Image()->bytes[RadioDataImage::kTagReferenceOffset] = 0x01;
    b.Image()->bytes[RadioDataImage::kTagReferenceOffset + 3] = 0x02;
    EXPECT_EQ(CompareRadioImages(a.Image(), b.Image(), 0), 0);
    EXPECT_EQ(CompareRadioImages(a.Image(), b.Image(), 1), 0);
}

TEST_F(ImagePair, ImageDifferenceSignComesFromFirstDifferingUnsignedByte) {
    // 0x80 is above 0x7F unsigned; the later, opposite difference is ignored.
    a.Image()->bytes[100] = 0x80;
    b.Image()->bytes[100] = 0x7F;
    // Here a is lower, 0x00 against 0xFF, which alone would give -1. The result stays 1 because
    // byte 100 decides first; read as signed, 0x80 would be -128 and turn the sign round.
    a.Image()->bytes[200] = 0x00;
    EXPECT_EQ(CompareRadioImages(a.Image(), b.Image(), 0), 1);
    EXPECT_EQ(CompareRadioImages(b.Image(), a.Image(), 0), -1);
}

TEST_F(ImagePair, DifferencesAroundTheReferenceAndInTheUnusedStretchCount) {
    for (std::size_t offset : {std::size_t{119051}, std::size_t{119056}, std::size_t{215936},
                               std::size_t{230000}, std::size_t{242559}, std::size_t{251063}}) {
        RadioImageHolder c(a);
        c.Image()->bytes[offset] = 0x01;
        // After the reset, byte 119056 is 0x00, so writing 0x01 makes c the greater and gives 1.
        // The other offsets hold 0xFF, so the same write makes c the lesser and gives -1.
        int expected = a.Image()->bytes[offset] > 0x01 ? -1 : 1;
        EXPECT_EQ(CompareRadioImages(c.Image(), a.Image(), 0), expected) << offset;
        EXPECT_EQ(CompareRadioImages(a.Image(), c.Image(), 1), -expected) << offset;
    }
}

TEST_F(ImagePair, TagBuffersCountOnlyWithTheFlag) {
    // The last byte of the 169984-byte buffer, so a comparison that stops short would miss it;
    // 0x20 against 0xF0 makes a the lesser.
    b.Tags()->bytes[169983] = 0xF0;
    EXPECT_EQ(CompareRadioImages(a.Image(), b.Image(), 0), 0);
    EXPECT_EQ(CompareRadioImages(a.Image(), b.Image(), 1), -1);
    EXPECT_EQ(CompareRadioImages(b.Image(), a.Image(), 1), 1);

    // An image difference decides before the tag buffers are looked at.
    a.Image()->bytes[5000] = 0x00;
    EXPECT_EQ(CompareRadioImages(a.Image(), b.Image(), 1), -1);
    EXPECT_EQ(CompareRadioImages(b.Image(), a.Image(), 1), 1);
}

TEST(RadioImageHolder, CopyOwnsItsOwnTagBuffer) {
    RadioImageHolder original;
    ResetRadioImage(original.Image());
    std::memset(original.Tags()->bytes, 0x41, TagDataBuffer::kSize);
    original.Image()->bytes[126432] = 0x12;

    RadioImageHolder copy(original);
    EXPECT_EQ(copy.Image()->tagBuffer, copy.Tags());
    EXPECT_NE(copy.Tags(), original.Tags());
    EXPECT_EQ(CompareRadioImages(copy.Image(), original.Image(), 1), 0);

    // Writing through the copy must leave the original's 0x41, which fails if the two share a
    // buffer.
    copy.Tags()->bytes[0] = 0x42;
    EXPECT_EQ(original.Tags()->bytes[0], 0x41);

    RadioImageHolder assigned;
    assigned = copy;
    EXPECT_EQ(assigned.Image()->tagBuffer, assigned.Tags());
    EXPECT_EQ(CompareRadioImages(assigned.Image(), copy.Image(), 1), 0);

    // A move must not carry the source's pointer along, since it would then lead into another
    // holder's buffer.
    RadioImageHolder moved(std::move(assigned));
    EXPECT_EQ(moved.Image()->tagBuffer, moved.Tags());
    EXPECT_EQ(CompareRadioImages(moved.Image(), copy.Image(), 1), 0);
}

// What an image holds, what a save writes of it and where it came from are
// the image's own: a new image holds and selects every type, a reset keeps
// the flags, every way of copying an image carries them and the origin, and
// a change to the copy's flags leaves the original's. Whether two images
// differ is a matter of their bytes.
TEST(RadioDataImage, EveryCopyCarriesTheFlagsAndNoneSharesThem) {
    RadioImageHolder original;
    for (std::uint16_t id : {0, 17, 33, 255}) {
        EXPECT_TRUE(original.Image()->Holds(id)) << id;
        EXPECT_TRUE(original.Image()->selected.Has(id)) << id;
    }
    EXPECT_EQ(original.Image()->origin, ImageOrigin::File);
    original.Image()->LeaveBlank(17);
    // Type 33 stays held but is no longer selected, so the two sets differ and a copy that mixed
    // them up would fail.
    original.Image()->selected.Remove(33);
    original.Image()->origin = ImageOrigin::Upload;
    // The flags are set before this reset and recorded after it, so the checks below also prove
    // that the reset keeps them.
    ResetRadioImage(original.Image());
    const DataTypeSet held = original.Image()->held;
    const DataTypeSet selected = original.Image()->selected;
    ASSERT_FALSE(held.Has(17));
    ASSERT_FALSE(selected.Has(17) || selected.Has(33));

    using Copy = void (*)(RadioImageHolder&, const RadioImageHolder&);
    const std::pair<const char*, Copy> copies[] = {
        {"copy construction",
         [](RadioImageHolder& t, const RadioImageHolder& s) { t = RadioImageHolder(s); }},
        {"assignment", [](RadioImageHolder& t, const RadioImageHolder& s) { t = s; }},
        {"CopyRadioImage",
         [](RadioImageHolder& t, const RadioImageHolder& s) { CopyRadioImage(t.Image(), s.Image()); }},
        {"without the tags",
         [](RadioImageHolder& t, const RadioImageHolder& s) {
             CopyRadioImageWithoutTags(t.Image(), s.Image());
         }},
    };
    for (const auto& [name, copy] : copies) {
        RadioImageHolder target;
        copy(target, original);
        EXPECT_EQ(target.Image()->held, held) << name;
        EXPECT_EQ(target.Image()->selected, selected) << name;
        EXPECT_EQ(target.Image()->origin, ImageOrigin::Upload) << name;
        // Changes the flags of the target for a type the original lacks; if the sets were shared,
        // 17 would appear in the original too.
        target.Image()->TakeFromRadio(17);
        EXPECT_FALSE(original.Image()->Holds(17)) << name;
        EXPECT_FALSE(original.Image()->selected.Has(17)) << name;
        // Equal although the flags now differ. No tag byte is written in this test, so flag 1 also
        // gives 0 for the copy made without the tags.
        EXPECT_EQ(CompareRadioImages(target.Image(), original.Image(), 1), 0) << name;
    }
}
