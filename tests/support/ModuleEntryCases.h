#pragma once
// Two modules, 7 and 8, whose entries write into the hardware block (0x50)
// and the Varnoke block 0x54, in both programs, over two writes: a check
// decides its own entry, whatever another module writes to the type
// (within its own module the checks decide the type), and a module whose file gives a block it writes from at
// another size than its type's (short, long or not at all) is passed over, named, and tried again at the next
// write, as is the module after it.
//
// The radio's blocks hold bytes that are neither module's, the same in the
// data being written; its counters' byte 0, where the checks look, is 3C,
// and so is the data's unless the row says otherwise. HS730 does not send
// the counters, so in both programs the radio's byte alone decides. Module
// 7's blocks hold A7 in every byte, module 8's A8.
// A write's outcome is the number the radio keeps, the spans of each block
// that no longer hold the radio's bytes, and what the user is told.
#include "support/ModuleSequenceCases.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace module_entries {

using module_sequences::Bytes;
using module_sequences::Keys;

constexpr std::uint16_t kHardware = 0x50; // 256 bytes
constexpr std::uint16_t kVarnoke = 0x54;  // 516 bytes
constexpr std::uint16_t kCheckType = module_sequences::kCounters;
// At byte 0 of kCheckType: not the blank of a block the write did not read.
constexpr std::uint8_t kCheckByte = 0x3C;
constexpr std::uint16_t kTypes[] = {kHardware, kVarnoke};

struct Module {
    std::vector<Keys> entries;       // none: no file
    std::uint16_t block = kHardware; // the block its file gives
    int blockBytes = -1;             // how many bytes of it: -1 its type's size, 0 none
};

struct EntryCase {
    const char* name;
    Module seven;
    Module eight;
    std::vector<std::string> outcomes;       // of the two writes, in neutral words
    std::uint8_t dataCheckByte = kCheckByte; // the data's byte at the check location
};

inline std::size_t TypeSize(std::uint16_t id) {
    return id == kVarnoke ? 516 : 256;
}

// The bytes of the module's block its file gives, its number in each.
inline Bytes BlockOf(const Module& module, std::uint8_t number) {
    const std::size_t count =
        module.blockBytes < 0 ? TypeSize(module.block) : static_cast<std::size_t>(module.blockBytes);
    return Bytes(count, static_cast<std::uint8_t>(0xA0 + number));
}

// The radio's own bytes of a block: none a module gives, none FF.
inline Bytes RadioBytes(std::uint16_t id) {
    Bytes bytes(TypeSize(id));
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i % 0x60);
    return bytes;
}

// Puts the radio's own bytes of every block the rows touch into the blocks
// blockOf gives (a radio's, or the data being written), and checkByte where
// the checks look.
template <typename BlockOf> void FillWithRadiosBytes(BlockOf blockOf, std::uint8_t checkByte) {
    for (std::uint16_t id : kTypes) {
        const Bytes own = RadioBytes(id);
        std::copy(own.begin(), own.end(), blockOf(id));
    }
    blockOf(kCheckType)[0] = checkByte;
}

// The spans of the block that no longer hold the radio's bytes, each with
// the byte it holds ("10-13 A7"), or "radio's".
inline std::string Changes(const Bytes& now, const Bytes& radio) {
    std::string text;
    for (std::size_t i = 0; i < now.size();) {
        if (now[i] == radio[i]) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end + 1 < now.size() && now[end + 1] == now[i] && now[end + 1] != radio[end + 1])
            ++end;
        text += (text.empty() ? "" : ", ") + FormatString("%02zX-%02zX %02X", i, end, now[i]);
        i = end + 1;
    }
    return text.empty() ? "radio's" : text;
}

inline std::string Outcome(int stored, const Bytes& hardware, const Bytes& varnoke, const std::string& told) {
    return FormatString("stored %d, 0x50 %s, 0x54 %s, told \"%s\"", stored,
                        Changes(hardware, RadioBytes(kHardware)).c_str(),
                        Changes(varnoke, RadioBytes(kVarnoke)).c_str(), told.c_str());
}

inline std::vector<std::string> Expected(const EntryCase& row, const module_sequences::Words& words) {
    std::vector<std::string> outcomes;
    for (const std::string& outcome : row.outcomes)
        outcomes.push_back(module_sequences::InWords(outcome, words));
    return outcomes;
}

inline Keys Span(const char* type, const char* offset, const char* size, const Keys& more = {}) {
    Keys keys = {{"DTID", type}, {"OFFSET", offset}, {"SIZE", size}};
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

// The check at the counters' byte 0.
inline Keys CheckFor(const char* data) {
    return {{"CHECK_DTID", "51"}, {"CHECK_OFFSET", "0"}, {"CHECK_SIZE", "1"}, {"CHECK_DATA", data}};
}

inline std::vector<EntryCase> EntryCases() {
    using namespace module_sequences;
    const Module eightPlain = {{Span("50", "20", "2")}};
    const auto both = [](const std::string& outcome) { return std::vector<std::string>(2, outcome); };
    // Module 7 passed over, 8 held back, at every write while the file stays.
    const std::vector<std::string> notFit =
        both("stored 0, 0x50 radio's, 0x54 radio's, told \"" +
             Told({DoesNotFit("7"), kTriedAgain, HeldBack("{8}")}) + "\"");
    return {
        {"a check that fails, then a later module's plain entry on its type",
         {{Span("50", "10", "4", CheckFor("C9"))}},
         eightPlain,
         both("stored 8, 0x50 20-21 A8, 0x54 radio's, told \"\"")},
        {"a check that holds, then a later module's plain entry on its type",
         {{Span("50", "10", "4", CheckFor("3C"))}},
         eightPlain,
         both("stored 8, 0x50 10-13 A7, 20-21 A8, 0x54 radio's, told \"\"")},
        // Only the radio's own bytes, read back, decide a check on a type
        // the write does not send: where they fail the check, the radio
        // keeps its bytes, and where they pass it, the module's are
        // written, whatever the data hold there.
        {"a check the data pass and the radio's bytes fail, then a later module's plain entry",
         {{Span("50", "10", "4", CheckFor("C9"))}},
         eightPlain,
         both("stored 8, 0x50 20-21 A8, 0x54 radio's, told \"\""),
         0xC9},
        {"a check the radio's bytes pass and the data fail, then a later module's plain entry",
         {{Span("50", "10", "4", CheckFor("3C"))}},
         eightPlain,
         both("stored 8, 0x50 10-13 A7, 20-21 A8, 0x54 radio's, told \"\""),
         0xC9},
        {"a plain entry, then a later module's check that fails on its type",
         {{Span("50", "10", "4")}},
         {{Span("50", "20", "2", CheckFor("C9"))}},
         both("stored 8, 0x50 10-13 A7, 0x54 radio's, told \"\"")},
        // Within a module its checks decide their type: its plain entry on it is left out.
        {"a plain entry beside its own module's check that fails on its type",
         {{Span("50", "20", "2", CheckFor("C9")), Span("50", "10", "4")}},
         {},
         both("stored 7, 0x50 radio's, 0x54 radio's, told \"\"")},
        {"a plain entry beside its own module's check that holds on its type",
         {{Span("50", "20", "2", CheckFor("3C")), Span("50", "10", "4")}},
         {},
         both("stored 7, 0x50 20-21 A7, 0x54 radio's, told \"\"")},
        {"the hardware block given short (240 bytes), written whole",
         {{Span("50", "0", "0")}, kHardware, 240},
         eightPlain,
         notFit},
        {"the hardware block given long (272 bytes)",
         {{Span("50", "10", "4")}, kHardware, 272},
         eightPlain,
         notFit},
        {"the Varnoke block given short (512 bytes), written whole",
         {{Span("54", "0", "0")}, kVarnoke, 512},
         eightPlain,
         notFit},
        {"the Varnoke block given long (528 bytes)",
         {{Span("54", "10", "4")}, kVarnoke, 528},
         eightPlain,
         notFit},
        {"no block of the type written", {{Span("50", "10", "4")}, kHardware, 0}, eightPlain, notFit},
    };
}

} // namespace module_entries
