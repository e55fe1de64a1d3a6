#pragma once
// A module that reads data the radio refuses, in both programs: module 7,
// whose one entry writes 4 bytes of the hardware block at 0x10, reads a
// data type the radio refuses in the first write (asked again, three times
// in all) and gives in the second. The first write applies nothing of it:
// the hardware and counters blocks stay as the radio held them, the radio
// keeps its module number (0), and the user is told that the module was not
// applied and that the next write tries it again. The second applies it,
// stores 7 and tells nothing.
#include "support/ModuleSequenceCases.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace module_refusals {

using module_sequences::Bytes;
using module_sequences::kCounters;
using module_sequences::Keys;

constexpr std::uint16_t kHardware = 0x50; // 256 bytes, outside HS730's write plan
constexpr int kModuleNumber = 7;
// Every byte of the module's hardware block. The data being written hold it
// at the hardware block's byte 0 as well; the radio's own block holds
// kRadioByte0 there, so that a check for the module's byte fails on it.
constexpr std::uint8_t kModuleByte = 0xA5;
constexpr std::uint8_t kRadioByte0 = 0x5A;

// What the hardware block's bytes 0x10-0x13 hold once the module applied.
enum class Applied {
    ModuleBytes, // the module's own
    RadioBytes,  // the radio's, as they were
    Copied,      // the first four of the row's source type, as the radio gives them
};

struct Refusal {
    const char* name;
    Keys entry;
    std::uint16_t refused; // in the first write
    Applied applied;
    std::uint16_t source = 0; // of a copy
    // Requests for the refused type that pass first, where a program asks
    // for it more than once in a write.
    unsigned skip = 0;
    Keys overwrite = {};
    // What the first write tells, in neutral words; the module passed over
    // when none.
    const char* told = nullptr;
};

// The entry, with more keys.
inline Keys WritesHardware(const Keys& more = {}) {
    Keys keys = {{"DTID", "50"}, {"OFFSET", "10"}, {"SIZE", "4"}};
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

// The rows both programs run.
inline std::vector<Refusal> Refusals() {
    const Keys checksCounters = {
        {"CHECK_DTID", "51"}, {"CHECK_OFFSET", "0"}, {"CHECK_SIZE", "1"}, {"CHECK_DATA", "*"}};
    const Keys checksOwnByte = {
        {"CHECK_OFFSET", "0"}, {"CHECK_SIZE", "1"}, {"CHECK_DATA", FormatString("%02X", kModuleByte)}};
    return {
        {"writes into", WritesHardware(), kHardware, Applied::ModuleBytes},
        {"copies from", WritesHardware({{"COPY_DTID", "51"}, {"COPY_OFFSET", "0"}}), kCounters,
         Applied::Copied, kCounters},
        {"checks", WritesHardware(checksCounters), kCounters, Applied::ModuleBytes},
        // The radio's byte 0 fails the check: its own bytes are restored.
        {"restores from", WritesHardware(checksOwnByte), kHardware, Applied::RadioBytes},
    };
}

// The radio's fault in the first write of the row, as radiosim's rule.
inline std::string RefusalFault(const Refusal& row) {
    return FormatString("nak:cmd=F3:id=%u:skip=%u:times=3", row.refused, row.skip);
}

// The module's fixed data.
inline Bytes ModuleHardware() {
    return Bytes(256, kModuleByte);
}

// One write's outcome: the number the radio keeps, its hardware block as it
// held it before the writes ("held"), as the module leaves it from what the
// radio holds now ("applied") or otherwise, whether its counters stayed as
// they were, and what the user is told.
inline std::string Outcome(const Refusal& row, int stored, const Bytes& hardware, const Bytes& held,
                           const Bytes& source, bool countersKept, const std::string& told) {
    Bytes applied = held;
    if (row.applied == Applied::ModuleBytes)
        std::fill_n(applied.begin() + 0x10, 4, kModuleByte);
    else if (row.applied == Applied::Copied)
        std::copy_n(source.begin(), 4, applied.begin() + 0x10);
    const char* state = hardware == held ? "held" : hardware == applied ? "applied" : "changed";
    return FormatString("stored %d, hardware %s, counters %s, told \"%s\"", stored, state,
                        countersKept ? "kept" : "changed", told.c_str());
}

// What the two writes of the row come to, in the program's words.
inline std::vector<std::string> Expected(const Refusal& row, const module_sequences::Words& words) {
    using namespace module_sequences;
    const std::string told =
        InWords(row.told ? row.told : Told({Refused(std::to_string(kModuleNumber)), kTriedAgain}), words);
    return {FormatString("stored 0, hardware held, counters kept, told \"%s\"", told.c_str()),
            FormatString("stored %d, hardware %s, counters kept, told \"\"", kModuleNumber,
                         row.applied == Applied::RadioBytes ? "held" : "applied")};
}

} // namespace module_refusals
