// The names of the 5-tone statuses: default tag numbers of an erased block,
// names fitted to 8 characters, and two statuses sharing one tag.
#include "data/signalling/FiveToneStatus.h"

#include "data/image/RadioImageHolder.h"
#include "data/image/TagText.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr std::size_t kBlock = 196876;

class FiveToneStatusTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(image->bytes + kBlock, 0xFF, 256);
        std::memset(holder.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
    }
    int StoredTag(int status) const {
        return image->bytes[kBlock + 2 * status] | image->bytes[kBlock + 2 * status + 1] << 8;
    }
    const std::uint8_t* TagBytes(int tag) const { return holder.Tags()->bytes + 4096 + 32 * tag; }
    RadioImageHolder holder;
    RadioDataImage* image = holder.Image();
};

// Reading an erased block stores nothing; a status gets its own tag with
// the first name stored, a blank one gives it none.
TEST_F(FiveToneStatusTest, AnErasedBlockGivesAStatusItsOwnTagWithItsFirstName) {
    for (int status = 0; status < kFiveToneStatusCount; ++status)
        EXPECT_EQ(GetFiveToneStatusName(image, status), "        ") << status;
    for (int status = 0; status < kFiveToneStatusCount; ++status)
        EXPECT_EQ(StoredTag(status), 0xFFFF) << status;
    SetFiveToneStatusName(image, 4, "        ");
    EXPECT_EQ(StoredTag(4), 0xFFFF) << "a blank name";
    SetFiveToneStatusName(image, 4, "BASE");
    EXPECT_EQ(StoredTag(4), 1803 + 4);
    EXPECT_EQ(GetFiveToneStatusName(image, 4), "BASE    ");
    EXPECT_EQ(image->bytes[kBlock + 200], 0xFF) << "bytes after the 100 tag numbers stay";
}

TEST_F(FiveToneStatusTest, NamesAreStoredAsEightCharacters) {
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"AB", "AB      "}, {"", "        "}, {"DONE", "DONE    "}, {"ABCDEFGHIJ", "ABCDEFGH"}};
    for (const auto& c : cases) {
        SetFiveToneStatusName(image, 5, c.typed);
        std::uint8_t coded[kTagTextBytes];
        EncodeTagText(c.stored, coded);
        const std::uint8_t* bytes = TagBytes(1808);
        EXPECT_EQ(std::memcmp(bytes, coded, 8), 0) << c.typed;
        for (int i = 8; i < 32; ++i)
            EXPECT_EQ(bytes[i], 0xFF) << c.typed << " byte " << i;
        EXPECT_EQ(GetFiveToneStatusName(image, 5), c.stored);
    }
}

TEST_F(FiveToneStatusTest, TheLaterOfTwoStatusesSharingATagWins) {
    image->bytes[kBlock + 2 * 7] = 0x10; // status 7 -> tag 16
    image->bytes[kBlock + 2 * 7 + 1] = 0;
    image->bytes[kBlock + 2 * 60] = 0x10; // status 60 -> tag 16
    image->bytes[kBlock + 2 * 60 + 1] = 0;
    SetFiveToneStatusName(image, 7, "FIRST");
    SetFiveToneStatusName(image, 60, "LATER");
    EXPECT_EQ(GetFiveToneStatusName(image, 7), "LATER   ");
    EXPECT_EQ(StoredTag(7), 16);
}

} // namespace
