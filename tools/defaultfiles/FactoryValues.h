#pragma once
// The factory values of a new radio, in one table to review: every setting
// that a screen shows or a write sends gets a real value here, each row with
// where the value comes from and why. A value either is the radio's own
// rule (the default of its field, what its setter stores for "no choice",
// or a rule such as "an analogue channel squelches at level 1") or was
// chosen as a dealer expects a new radio of this kind to be (the list's
// usual row, the usual time). What a new radio leaves erased on purpose
// (unused channels' tags, records nobody has filled in) is listed apart,
// with the reason, and is never written.
#include "data/fields/DirectField.h"
#include "data/image/RadioDataImage.h"

#include <cstdint>
#include <span>

enum class FactorySource : std::uint8_t {
    Rule,   // the radio's own default or rule
    Chosen, // chosen for a new radio, reason given
};

inline constexpr int kEveryRow = -1;
// A value that is each row's own number (0 for the first row).
inline constexpr std::uint32_t kRowNumber = 0xFFFFFFFF;

// One setting of the image and its factory value: a field (every row of a
// row field, or one row) or, for a setting kept in units of its own, the
// setter the screens use.
struct FactoryValue {
    const char* setting; // as the screens label it
    const DirectField* field;
    int (*set)(RadioDataImage* image, std::uint32_t value);
    std::uint32_t value;
    FactorySource source;
    const char* reason;
    int row = kEveryRow;
};

// A part of the image a new radio leaves erased.
struct FactoryErasedArea {
    const char* what;
    const char* reason;
};

// Every channel record's values: all 1,024 channels are ready to be
// switched on (and CH New, a paste or a new group member starts from one).
std::span<const FactoryValue> ChannelFactoryValues();
// The radio's settings.
std::span<const FactoryValue> SettingFactoryValues();
std::span<const FactoryErasedArea> FactoryErasedAreas();

// Writes the rows into the image; the channel rows into every channel.
void ApplyFactoryValues(std::span<const FactoryValue> rows, RadioDataImage* image);
