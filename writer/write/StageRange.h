#pragma once
// The main dialog's progress bar over an interactive write: each stage the
// write thread announces gives the bar a new range (the position goes back
// to 0), or leaves it exactly as it is. The first flash stage sets one range
// for every flash piece and data block that follows.
#include "writer/write/WriteJob.h"

#include <array>
#include <optional>

namespace zu7 {

struct StageFacts {
    const WriteJob* job;
    std::array<bool, 8> pageTakesPart;
    int blockCount; // of the radio variant
};

// The range end for the stage; nothing when the bar stays as it is.
std::optional<int> StageRange(int stage, const StageFacts& facts);

} // namespace zu7
