#pragma once
// The SDL1200 common record, the 32 SDL1200 system records and the Telvex ANI
// fields that share their block.
#include "data/fields/DirectFieldMacros.h"

#include "data/fields/signalling/Sdl1200.inc"

// Bits 3 and 4 of record byte +6 belong together: a value of 1 sets both, any
// other value clears both. Both return 1.
int SetSdl1200RemoteMonitorEmg(RadioDataImage* image, std::uint32_t value);
int SetSdl1200SysRemoteMonitorEmg(RadioDataImage* image, int n, std::uint32_t value);

// The SDL1200 call list: 128 entries of 16 bytes; the first word of an entry
// is the custom tag number of its TAG (3968 or more: no TAG).
HS_FIELD_ROW(Sdl1200CallTagNumber, Word(79, 198240).Rows(16, 128))

// The block holds the common record (row 0) and the system records (row
// n + 1 for system n), 32 bytes each.
inline constexpr int kSdl1200SystemRecords = 32;
inline constexpr int kSdl1200RecordRows = kSdl1200SystemRecords + 1;

// A value set once for every SDL1200 system: written into the common record
// and into each system record; answers what the common record's setter
// answered.
template <int (*Common)(RadioDataImage*, std::uint32_t), int (*System)(RadioDataImage*, int, std::uint32_t)>
int SetSdl1200EveryRecord(RadioDataImage* image, std::uint32_t value) {
    const int result = Common(image, value);
    for (int n = 0; n < kSdl1200SystemRecords; ++n)
        System(image, n, value);
    return result;
}

// Decode LED Color (record byte 9), read and written as it is stored: the
// screens that edit it decide what an unknown colour becomes.
std::uint32_t GetSdl1200RecordLedColour(const RadioDataImage* image, int row);
void SetSdl1200RecordLedColour(RadioDataImage* image, int row, std::uint8_t colour);
// Decode LED Color of every record (row 0 the common record).
inline constexpr DirectField kSdl1200LedColourField = Byte(78, 197141).Rows(32, 33);
// Call Alert Decode's two flags of every record (row 0 the common record).
inline constexpr DirectField kSdl1200CallAlertDecodeHighField = Bit(78, 197138, 1).Rows(32, 33);
inline constexpr DirectField kSdl1200CallAlertDecodeLowField = Bit(78, 197138, 2).Rows(32, 33);
// Call Alert Decode (flag bits 17-18): bit 17 * 2 + bit 18, 3 when erased.
std::uint32_t GetSdl1200RecordCallAlertDecode(const RadioDataImage* image, int row);
// key: 2 "Disable", 0 "Normal", 1 "w/ Voice"; any other key (-1: no
// choice) stores "Disable", the radio's safe state.
void SetSdl1200RecordCallAlertDecode(RadioDataImage* image, int row, int key);

// The Telvex ANI numbers in the units the user types, each kept within its
// range: the getters clamp what is stored, the setters clamp what they get
// and return 1.
inline constexpr int kTelvexFleetMin = 100;
inline constexpr int kTelvexFleetMax = 349;
inline constexpr int kTelvexIdMin = 1000;
inline constexpr int kTelvexIdMax = 4999;
inline constexpr int kTelvexLeadInMin = 10;
inline constexpr int kTelvexLeadInMax = 2550;
std::uint32_t GetTelvexAniFleet(const RadioDataImage* image);
int SetTelvexAniFleet(RadioDataImage* image, std::uint32_t fleet);
// A stored ID above 4000 (an erased word) counts as 0, so reads as 1000.
std::uint32_t GetTelvexAniId(const RadioDataImage* image);
int SetTelvexAniId(RadioDataImage* image, std::uint32_t id);
// Milliseconds, kept in units of 10 ms (truncated).
std::uint32_t GetTelvexAniLeadInDelay(const RadioDataImage* image);
int SetTelvexAniLeadInDelay(RadioDataImage* image, std::uint32_t milliseconds);
