/*
 * Resets key functions by reading a field, comparing it with the values to replace and writing on
 * a match, so other settings stay as they are. A second run changes nothing, because no
 * replacement value is one its own field is tested for.
 */
#include "data/radio/KeyFunctionRules.h"

#include "data/fields/AreaField.h"

namespace {

// One byte per key position.
constexpr AreaField kKeyFunction = Flash(1, 288).Rows(1, 32);
constexpr AreaField kSideKeyFunction = Flash(1, 256);
constexpr AreaField kKeySetting = Flash(1, 448).Bits(4, 7);

// Row numbers of kKeyFunction: position 10, byte 298, is tested, while position 1 may keep 48 or
// 51.
constexpr std::uint32_t kRestrictedPositions[] = {0,  2,  3,  4,  5,  10, 11, 12, 13, 14, 15,
                                                  16, 18, 19, 20, 21, 26, 27, 28, 29, 30, 31};

bool IsOneOf(std::uint32_t value, std::initializer_list<std::uint32_t> values) {
    for (std::uint32_t v : values) {
        if (value == v)
            return true;
    }
    return false;
}

} // namespace

void ResetRestrictedKeyFunctions(RadioDataImage* image) {
    for (std::uint32_t position : kRestrictedPositions) {
        if (IsOneOf(ReadAreaField(kKeyFunction, image, position), {48, 51}))
            WriteAreaField(kKeyFunction, image, 0, position);
    }
    if (IsOneOf(ReadAreaField(kSideKeyFunction, image), {3, 5, 16}))
        WriteAreaField(kSideKeyFunction, image, 0);
    if (ReadAreaField(kKeySetting, image) == 2)
        WriteAreaField(kKeySetting, image, 3);
}
