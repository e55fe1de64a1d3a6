/*
 * Folds a stored on bit and a zero-based tone number into one value from 0 to 4.
 */
#include "data/fields/settings/EmergencyAlertTone.h"

#include "data/fields/DirectField.h"

namespace {

constexpr DirectField kAlertToneOn = Bit(23, 120444, 3).Rows(48, 33);
constexpr DirectField kAlertToneNumber = Bits(23, 120444, 6, 7).Rows(48, 33);
constexpr std::uint32_t kLastTone = 4;

} // namespace

std::uint32_t GetEmergencyAlertTone(const RadioDataImage* image, int n) {
    const auto row = static_cast<std::uint32_t>(n);
    if (ReadStoredField(kAlertToneOn, image->bytes, row) == 0)
        return 0;
    // Stored 0-3 becomes 1-4, leaving 0 free to mean off.
    return ReadStoredField(kAlertToneNumber, image->bytes, row) + 1;
}

int SetEmergencyAlertTone(RadioDataImage* image, int n, std::uint32_t value) {
    const auto row = static_cast<std::uint32_t>(n);
    // A value of 5 clears both fields, just as 0 does, but returns 0.
    const bool on = value >= 1 && value <= kLastTone;
    WriteStoredField(kAlertToneOn, image->bytes, on ? 1 : 0, row);
    WriteStoredField(kAlertToneNumber, image->bytes, on ? value - 1 : 0, row);
    return on || value == 0 ? 1 : 0;
}
