#pragma once
// SDL1200 system records for the system grid's tests: where record n lies,
// and every record a valid, quiet system (no IDs, no LED, a single alert,
// the shortest preamble and lead-in delay), which the grid shows and
// stores back unchanged.
#include "data/image/RadioDataImage.h"

#include <cstdint>
#include <cstring>

inline constexpr std::size_t kSdl1200FirstSystem = 197164;
inline constexpr std::size_t kSdl1200RecordSize = 32;

inline std::uint8_t* Sdl1200SystemRecord(RadioDataImage* image, int n) {
    return image->bytes + kSdl1200FirstSystem + kSdl1200RecordSize * static_cast<std::size_t>(n);
}

inline void MakeQuietSdl1200Systems(RadioDataImage* image) {
    for (int n = 0; n < 32; ++n) {
        std::uint8_t* record = Sdl1200SystemRecord(image, n);
        std::memset(record, 0, kSdl1200RecordSize);
        record[7] = 1;   // alert mode Single
        record[14] = 24; // preamble bit sync
        record[16] = 1;  // lead-in delay 10 ms
    }
}
