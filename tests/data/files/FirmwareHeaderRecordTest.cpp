/*
 * Checks the empty firmware header record, a twelve-byte key followed by zeros, and the search for
 * the first such key in an image that still has room for a whole record behind it.
 */
#include "data/files/FirmwareHeaderRecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(FirmwareHeaderRecordTest, TheEmptyRecord) {
    const FirmwareHeaderRecord& record = EmptyFirmwareHeader();
    const std::vector<std::uint8_t> key{0x01, 'Z', 'M', 'V', 0xF0, 0xFF, 0x1F, 0xC0, 0x10, 0x00, 0x00, 0x00};
    EXPECT_EQ(std::vector<std::uint8_t>(record.begin(), record.begin() + 12), key);
    for (std::size_t i = 12; i < record.size(); ++i)
        EXPECT_EQ(record[i], 0) << i;
}

TEST(FirmwareHeaderRecordTest, TheFirstKeyThatLeavesAWholeRecord) {
    struct Case {
        const char* name;
        std::size_t size;
        std::vector<std::size_t> keysAt;
        std::vector<std::size_t> brokenKeysAt; // the key without its last byte
        std::optional<std::size_t> found;
    };
    // The sizes pin the record at 60 bytes: in an image of 200, offset 140 leaves exactly 60 and
    // is found, while 141 leaves 59 and is not.
    const Case cases[] = {
        {"at the start", 200, {0}, {}, 0},
        {"the first of two", 300, {40, 100}, {}, 40},
        {"a broken key before it", 300, {100}, {40}, 100},
        {"just a whole record before the end", 200, {140}, {}, 140},
        {"one byte too near the end", 200, {141}, {}, std::nullopt},
        {"no key", 200, {}, {50}, std::nullopt},
        {"an image shorter than a record", 59, {}, {}, std::nullopt},
    };
    const FirmwareHeaderRecord& record = EmptyFirmwareHeader();
    for (const Case& c : cases) {
        // The filler equals the key's first byte, so the search meets a partial match at every
        // filler offset and must compare further.
        std::vector<std::uint8_t> image(c.size, 0x01);
        for (std::size_t at : c.keysAt)
            std::copy(record.begin(), record.begin() + std::min<std::size_t>(12, c.size - at),
                      image.begin() + at);
        for (std::size_t at : c.brokenKeysAt)
            std::copy(record.begin(), record.begin() + 11, image.begin() + at);
        EXPECT_EQ(FindFirmwareHeader(image), c.found) << c.name;
    }
}

} // namespace
