#pragma once
// The round trip every list and grid screen of the signalling screens must
// survive: open the screen on an image, press OK without an edit, and see
// which bytes changed. A screen may change only what its settings document
// (a stored value its store rules bring into range); everything else, values
// a list has no label for among them, must stay as it was.
#include "data/image/RadioDataImage.h"

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

struct ByteChange {
    std::size_t offset;
    std::uint8_t before;
    std::uint8_t after;
    bool operator==(const ByteChange&) const = default;
};

// The images a screen is tried on: every byte 0xFF (erased), every byte 0,
// and every byte random (the same bytes for a seed).
enum class SampleImage { Erased, Zeroed, Random };

inline const char* SampleImageName(SampleImage sample) {
    switch (sample) {
    case SampleImage::Erased:
        return "erased";
    case SampleImage::Zeroed:
        return "zeroed";
    default:
        return "random";
    }
}

inline void FillSampleImage(RadioDataImage* image, SampleImage sample, unsigned seed = 72) {
    std::mt19937 random(seed);
    for (std::uint8_t& byte : image->bytes)
        byte = sample == SampleImage::Erased   ? 0xFF
               : sample == SampleImage::Zeroed ? 0x00
                                               : static_cast<std::uint8_t>(random() & 0xFF);
}

// openAndOk opens the screen on the image and ends it with OK, as a user who
// changed nothing; the changes are listed by offset.
inline std::vector<ByteChange> RoundTripChanges(RadioDataImage* image,
                                                const std::function<void(RadioDataImage*)>& openAndOk) {
    const std::vector<std::uint8_t> before(image->bytes, image->bytes + RadioDataImage::kSize);
    openAndOk(image);
    std::vector<ByteChange> changes;
    for (std::size_t i = 0; i < RadioDataImage::kSize; ++i)
        if (image->bytes[i] != before[i])
            changes.push_back({i, before[i], image->bytes[i]});
    return changes;
}
