/*
 * Reads and writes LTR group tags through the shared row tag routines, and raises a row's low
 * power level when its high level demands it.
 */
#include "data/fields/signalling/LtrGroupFields.h"

#include "data/fields/settings/FlashAreaFields.h"

#include <algorithm>

namespace {

constexpr ImageFieldDescriptor kLtrGroupTag{176, 16, 8, 0, 0};

} // namespace

std::string GetLtrGroupTag(const RadioDataImage* image, int row) {
    return ReadRowTagField(kLtrGroupTag, image, row, kLtrGroupRowSize);
}

int SetLtrGroupTag(RadioDataImage* image, int row, const std::string& text) {
    return static_cast<int>(WriteRowTagField(kLtrGroupTag, image, row, kLtrGroupRowSize, text));
}

void ClampGroupLevel(int row, RadioDataImage* image) {
    const auto r = static_cast<std::uint32_t>(row);
    // Used when H follows L, where the H value is not consulted.
    std::uint32_t minimum = 1;
    if (ReadAreaField(kArea_LtrGroupTxPowerHFollowsL, image, r) == 0) {
        const std::uint32_t h = ReadAreaField(kArea_LtrGroupTxPowerH, image, r);
        minimum = h == 0 ? 1 : h == 1 ? 2 : 3;
    }
    // With H at 1, a stored level of 1 becomes 2. The level is written back even if unchanged.
    const std::uint32_t level = ReadAreaField(kArea_LtrGroupTxPowerL, image, r);
    WriteAreaField(kArea_LtrGroupTxPowerL, image, std::clamp(level, minimum, 3u), r);
}
