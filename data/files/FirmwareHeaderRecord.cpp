/*
 * Holds the identifying record as one shared template and searches an image for that template's
 * leading key, so what is written and what is looked for cannot drift apart.
 */
#include "data/files/FirmwareHeaderRecord.h"

#include <algorithm>
#include <functional>

const FirmwareHeaderRecord& EmptyFirmwareHeader() {
    static const FirmwareHeaderRecord record = {
        0x01, 'Z', 'M', 'V', 0xF0, 0xFF, 0x1F, 0xC0, 0x10, 0x00, 0x00, 0x00,
    };
    return record;
}

std::optional<std::size_t> FindFirmwareHeader(std::span<const std::uint8_t> image) {
    if (image.size() < kFirmwareHeaderSize)
        return std::nullopt;
    // The key may start at any offset that leaves a whole record.
    const std::size_t starts = image.size() - kFirmwareHeaderSize + 1;
    // An image of 100 bytes has 41 starts, so end is 52: the last key tried fills bytes 40 to 51.
    const auto end = image.begin() + static_cast<std::ptrdiff_t>(starts + kFirmwareHeaderKeySize - 1);
    const auto key = EmptyFirmwareHeader().begin();
    const auto found = std::search(image.begin(), end,
                                   std::boyer_moore_horspool_searcher(key, key + kFirmwareHeaderKeySize));
    if (found == end)
        return std::nullopt;
    return static_cast<std::size_t>(found - image.begin());
}
