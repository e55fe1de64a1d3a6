#pragma once
// The four data types of the old file layout, one after the other (places
// in LegacyDataTypes.def); filled by the legacy data-file reader.
#include <cstddef>
#include <cstdint>

struct LegacyDataImage {
    static constexpr std::size_t kSize = 10864;

    std::uint8_t bytes[kSize];
};

static_assert(sizeof(LegacyDataImage) == LegacyDataImage::kSize);
