/*
 * Translates between the stored form of SDL1200 and Telvex ANI settings and the values callers
 * use. The record functions pick a row of one shared layout and read or write the image's bytes
 * directly. The Telvex pairs shift or scale by a fixed amount and clamp on both sides, so a getter
 * stays in range even when the stored number does not.
 */
#include "data/fields/signalling/Sdl1200Fields.h"

#include <algorithm>

namespace {

// Row 0 is the common record, row n + 1 system record n: all share one layout.
constexpr DirectField kRemoteMonitorEmg = Bits(78, 197138, 3, 4).Rows(32, 33);
constexpr const DirectField& kLedColour = kSdl1200LedColourField;
constexpr const DirectField& kCallAlertDecodeHigh = kSdl1200CallAlertDecodeHighField;
constexpr const DirectField& kCallAlertDecodeLow = kSdl1200CallAlertDecodeLowField;

constexpr const DirectField& kTelvexFleet = kField_TelvexAniStoredFleet;
constexpr const DirectField& kTelvexId = kField_TelvexAniStoredId;
constexpr const DirectField& kTelvexLeadIn = kField_TelvexAniStoredLeadIn;
// The stored ID runs 1-4000; anything above is no ID.
constexpr std::uint32_t kTelvexIdStoredMax = 4000;
constexpr std::uint32_t kLeadInUnit = 10;

constexpr std::uint32_t ToRow(int row) {
    return static_cast<std::uint32_t>(row);
}

std::uint32_t Clamp(std::uint32_t value, int low, int high) {
    return std::clamp(value, static_cast<std::uint32_t>(low), static_cast<std::uint32_t>(high));
}

// Writes both bits as one two-bit number, so 3 sets the pair and 0 clears it; a value of 2 also
// clears it.
int WriteRemoteMonitorEmg(RadioDataImage* image, std::uint32_t row, std::uint32_t value) {
    WriteStoredField(kRemoteMonitorEmg, image->bytes, value == 1 ? 3u : 0u, row);
    return 1;
}

} // namespace

int SetSdl1200RemoteMonitorEmg(RadioDataImage* image, std::uint32_t value) {
    return WriteRemoteMonitorEmg(image, 0, value);
}

int SetSdl1200SysRemoteMonitorEmg(RadioDataImage* image, int n, std::uint32_t value) {
    // Row 0 is the common record, so system 0 lives in row 1.
    return WriteRemoteMonitorEmg(image, static_cast<std::uint32_t>(n) + 1, value);
}

std::uint32_t GetSdl1200RecordLedColour(const RadioDataImage* image, int row) {
    return ReadStoredField(kLedColour, image->bytes, ToRow(row));
}

void SetSdl1200RecordLedColour(RadioDataImage* image, int row, std::uint8_t colour) {
    WriteStoredField(kLedColour, image->bytes, colour, ToRow(row));
}

std::uint32_t GetSdl1200RecordCallAlertDecode(const RadioDataImage* image, int row) {
    return ReadStoredField(kCallAlertDecodeHigh, image->bytes, ToRow(row)) * 2 +
           ReadStoredField(kCallAlertDecodeLow, image->bytes, ToRow(row));
}

// Key 1 stores the bits 0 and 1, which read back as 1; key 2 or -1 stores 1 and 0, which read back
// as 2. The erased pattern 3 is never written.
void SetSdl1200RecordCallAlertDecode(RadioDataImage* image, int row, int key) {
    const bool known = key == 0 || key == 1;
    WriteStoredField(kCallAlertDecodeHigh, image->bytes, known ? 0u : 1u, ToRow(row));
    WriteStoredField(kCallAlertDecodeLow, image->bytes, key == 1 ? 1u : 0u, ToRow(row));
}

// Stored numbers start at 1 for fleet 100, so 250 reads as 349. A stored 0 gives 99 and is raised
// to 100.
std::uint32_t GetTelvexAniFleet(const RadioDataImage* image) {
    return Clamp(kTelvexFleetMin - 1 + ReadStoredField(kTelvexFleet, image->bytes), kTelvexFleetMin,
                 kTelvexFleetMax);
}

int SetTelvexAniFleet(RadioDataImage* image, std::uint32_t fleet) {
    WriteStoredField(kTelvexFleet, image->bytes,
                     Clamp(fleet, kTelvexFleetMin, kTelvexFleetMax) - (kTelvexFleetMin - 1));
    return 1;
}

std::uint32_t GetTelvexAniId(const RadioDataImage* image) {
    std::uint32_t stored = ReadStoredField(kTelvexId, image->bytes);
    // Without this an erased word, 65535, would be clamped to the top ID 4999 instead of reading
    // as 1000.
    if (stored > kTelvexIdStoredMax)
        stored = 0;
    return Clamp(kTelvexIdMin - 1 + stored, kTelvexIdMin, kTelvexIdMax);
}

int SetTelvexAniId(RadioDataImage* image, std::uint32_t id) {
    WriteStoredField(kTelvexId, image->bytes, Clamp(id, kTelvexIdMin, kTelvexIdMax) - (kTelvexIdMin - 1));
    return 1;
}

std::uint32_t GetTelvexAniLeadInDelay(const RadioDataImage* image) {
    return Clamp(ReadStoredField(kTelvexLeadIn, image->bytes) * kLeadInUnit, kTelvexLeadInMin,
                 kTelvexLeadInMax);
}

int SetTelvexAniLeadInDelay(RadioDataImage* image, std::uint32_t milliseconds) {
    // Clamping comes before the division, so the stored number stays within 1 to 255. A delay of
    // 25 ms is stored as 2 and reads back as 20.
    WriteStoredField(kTelvexLeadIn, image->bytes,
                     Clamp(milliseconds, kTelvexLeadInMin, kTelvexLeadInMax) / kLeadInUnit);
    return 1;
}
