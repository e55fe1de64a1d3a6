#pragma once
// Module files over four writes, in both programs: files changed, removed,
// added or made unreadable during a write (or readable again), one never
// readable, several passed over, files of one number, one numbered beyond
// what a radio keeps, copies over a type another module writes whole,
// FORCED files, a radio that refuses its module number, always, once, or
// only when asked for it again for the modules, and a radio that refuses
// the block the modules copy from, write into and count in.
// Each write's outcome is the number the radio keeps, how often each module
// applied so far and what the user is told; the programs word what they
// tell (Words), the sequences and numbers are the same. What a write tells
// of the writes after it is checked by the writes that follow.
//
// Every module counts in a slot of its own of the counters block (16 bytes
// at 16 times its place in the row, from 1): a COPY entry copies 7 of the
// radio's bytes there one byte on, so each application repeats the slot's
// first byte once more, and a copy of anything but the radio's own bytes
// shows as "?".
#include "data/files/FileSizeLimits.h"
#include "platform/sys/core/TextUtil.h"

#include "support/SparseFile.h"
#include "support/TempDir.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace module_sequences {

constexpr int kWrites = 4;
constexpr std::uint16_t kCounters = 0x51; // 592 bytes, outside HS730's write plan

using Bytes = std::vector<std::uint8_t>;
using Keys = std::vector<std::pair<std::string, std::string>>;

enum class Kind {
    Counter,        // the COPY entry of its slot
    CoversCounters, // a plain entry writing the whole block: the radio's bytes with its own slot counted once
};

struct ModuleFile {
    const char* digits; // of its name, which gives its number
    Kind kind = Kind::Counter;
    bool forced = false;       // EXECUTE=FORCED
    bool otherProduct = false; // its PRD_NAME names no radio of the tests
};

// The PRD_NAME of a module of the row: the program's own pattern, which
// its radio matches, or one no radio matches.
inline std::string ProductPattern(const ModuleFile& file, const std::string& own) {
    return file.otherProduct ? "NONE-SUCH*" : own;
}

// Change and MakeUnreadable as they say; Remove takes the file away; Add
// puts a file absent until then into the folder, Restore writes one as
// shipped again (readable again).
enum class Meddle { Change, Remove, MakeUnreadable, Add, Restore };

// What happens to a module's file while one of the writes runs, after the
// write chose its modules.
struct DuringWrite {
    int write; // from 1
    const char* digits;
    Meddle what;
};

struct Sequence {
    const char* name;
    std::vector<ModuleFile> files;
    std::vector<DuringWrite> steps;
    const char* neverReadable = ""; // a module too large to read from the start
    bool refusesNumber = false;     // the radio refuses to give its PC programming information
    int refusesNumberOnceIn = 0;    // the write (from 1) whose first reading of it the radio refuses once
    int radioNumber = 0;            // the module number the radio keeps at first
    // In neutral words: "{W}" a write as the program names it, "{3}" the
    // file of the digits 3, "{R}" what the program says of a radio that
    // refuses its module number.
    std::vector<std::string> outcomes;
    // The write (from 1) in which the radio gives its PC programming
    // information as the write first asks for it, then refuses it every time
    // it is asked for it again for the modules.
    int refusesNumberToModulesIn = 0;
    // The write (from 1) in which the radio refuses the counters block every
    // time it is asked for it.
    int refusesCountersIn = 0;
};

// A program's words for the neutral ones, and how it reads the radio.
struct Words {
    std::string letters; // of a module file name for any radio
    std::string write;
    // What the program says of a radio that refuses its module number
    // whenever asked: HS730's destination check stops the Download there.
    std::string refusedNumber;
    // How often the program asks for the PC programming information before
    // it reads it back for the modules.
    unsigned numberReadsFirst;
};

inline std::string InWords(const std::string& neutral, const Words& words) {
    std::string text;
    for (std::size_t at = 0; at < neutral.size();) {
        const std::size_t open = neutral.find('{', at);
        const std::size_t close = neutral.find('}', open);
        if (open == std::string::npos || close == std::string::npos)
            return text + neutral.substr(at);
        const std::string key = neutral.substr(open + 1, close - open - 1);
        text += neutral.substr(at, open - at) + (key == "W"   ? words.write
                                                 : key == "R" ? words.refusedNumber
                                                              : words.letters + key + ".f482");
        at = close + 1;
    }
    return text;
}

// A program's Modules folder: the path of a file by its digits, and the
// writing of the row's module in a slot, as shipped or revised.
struct ModuleFolder {
    std::function<std::string(const std::string& digits)> path;
    std::function<void(int slot, bool revised)> write;
};

inline int SlotOf(const Sequence& row, const std::string& digits) {
    for (std::size_t i = 0; i < row.files.size(); ++i)
        if (row.files[i].digits == digits)
            return static_cast<int>(i) + 1;
    return 0;
}

inline void MakeUnreadable(const std::string& path) {
    MakeSparseFile(path, kFixedDataFileMaxBytes + 1, TempDir::Read(path));
}

inline bool AddedLater(const Sequence& row, const std::string& digits) {
    return std::any_of(row.steps.begin(), row.steps.end(), [&](const DuringWrite& step) {
        return step.what == Meddle::Add && step.digits == digits;
    });
}

// The row's modules as shipped, alone in their folder, the one never
// readable too large to read; those added later are not there yet.
inline void WriteModules(const Sequence& row, const ModuleFolder& folder) {
    std::filesystem::remove_all(std::filesystem::path(folder.path("1")).parent_path());
    for (int slot = 1; slot <= static_cast<int>(row.files.size()); ++slot)
        if (!AddedLater(row, row.files[static_cast<std::size_t>(slot - 1)].digits))
            folder.write(slot, false);
    if (*row.neverReadable != '\0')
        MakeUnreadable(folder.path(row.neverReadable));
}

// What the row does to its files during the write.
inline void MeddleDuring(int write, const Sequence& row, const ModuleFolder& folder) {
    for (const DuringWrite& step : row.steps) {
        if (step.write != write)
            continue;
        if (step.what == Meddle::Remove)
            std::filesystem::remove(folder.path(step.digits));
        else if (step.what == Meddle::MakeUnreadable)
            MakeUnreadable(folder.path(step.digits));
        else
            folder.write(SlotOf(row, step.digits), step.what == Meddle::Change);
    }
}

// The row's outcomes in the program's words.
inline std::vector<std::string> Expected(const Sequence& row, const Words& words) {
    std::vector<std::string> outcomes;
    for (const std::string& outcome : row.outcomes)
        outcomes.push_back(InWords(outcome, words));
    return outcomes;
}

inline std::string Outcome(int stored, const std::string& applied, const std::string& told) {
    return FormatString("stored %d, applied %s, told \"%s\"", stored, applied.c_str(), told.c_str());
}

// The OVERWRITE keys a module has beyond the program's own.
inline Keys Overwrite(const ModuleFile& file) {
    return file.forced ? Keys{{"EXECUTE", "FORCED"}} : Keys{};
}

// The ENTRY section of a module in the slot.
inline Keys Entry(Kind kind, int slot) {
    if (kind == Kind::CoversCounters)
        return {{"DTID", "51"}, {"OFFSET", "0"}};
    return {{"DTID", "51"},
            {"COPY_OFFSET", FormatString("%X", 16 * slot)},
            {"OFFSET", FormatString("%X", 16 * slot + 1)},
            {"SIZE", "7"}};
}

// The slot counted k times over the radio's bytes.
inline Bytes Counted(const Bytes& radio, int slot, int k) {
    const auto from = radio.begin() + 16 * slot;
    Bytes bytes(static_cast<std::size_t>(k) + 1, *from);
    bytes.insert(bytes.end(), from + 1, from + 8 - k);
    return bytes;
}

// The fixed data of a module that covers the counters.
inline Bytes CoveringBlock(const Bytes& radio, int slot) {
    Bytes block = radio;
    const Bytes counted = Counted(radio, slot, 1);
    std::copy(counted.begin(), counted.end(), block.begin() + 16 * slot);
    return block;
}

// How often each module of the row applied, by the counters now and as the
// radio first held them.
inline std::string Applications(const Sequence& row, const Bytes& now, const Bytes& radio) {
    std::string applied;
    for (int slot = 1; slot <= static_cast<int>(row.files.size()); ++slot) {
        const Bytes held(now.begin() + 16 * slot, now.begin() + 16 * slot + 8);
        std::string count = "?";
        for (int k = 0; k < 8 && count == "?"; ++k)
            if (held == Counted(radio, slot, k))
                count = std::to_string(k);
        applied += (applied.empty() ? "" : " ") + count;
    }
    return applied;
}

// What the user is told, in neutral words, one text a line.
inline std::string Told(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}
inline std::string PassedOver(const std::string& digits, const char* why) {
    return "Module {" + digits + "} was not applied: its file " + why + " during the {W}.";
}
inline std::string Changed(const std::string& digits) {
    return PassedOver(digits, "changed");
}
inline std::string Removed(const std::string& digits) {
    return PassedOver(digits, "was removed");
}
inline std::string Unreadable(const std::string& digits) {
    return PassedOver(digits, "could not be read");
}
const std::string kTriedAgain = "The next {W} tries it again.";
const std::string kOnlyIfForced = "No later {W} tries it unless its file can be read and is marked FORCED.";
inline std::string HeldBack(const std::string& names) {
    return "Not applied after it, and left to the next {W}: " + names;
}
inline std::string NotRead(const std::string& digits) {
    return "Module {" + digits +
           "} was not applied: its file could not be read when the {W} chose its modules.";
}
inline std::string SameNumber(const std::string& digits, const std::string& applied) {
    return "Module {" + digits + "} has the same number as module {" + applied + "}, which was applied.";
}
inline std::string NumberTooLarge(const std::string& digits) {
    return "Module {" + digits +
           "} was not applied: its number is above 16777214, the highest a radio keeps.";
}
const std::string kWithoutNumber =
    "The fixed-data modules were not applied: the radio did not give the module number it keeps.";
inline std::string Refused(const std::string& digits) {
    return "Module {" + digits + "} was not applied: the radio refused to give data the module needs.";
}
inline std::string DoesNotFit(const std::string& digits) {
    return "Module {" + digits + "} was not applied: a block of its file does not have its data type's size.";
}

// The faults of the radio in a write of the row, as radiosim's rules.
inline std::vector<std::string> FaultsIn(int write, const Sequence& row, const Words& words) {
    std::vector<std::string> faults;
    if (write == row.refusesNumberOnceIn)
        faults.push_back("nak:cmd=F3:id=6:times=1");
    // Asked again, up to three times in all.
    if (write == row.refusesNumberToModulesIn)
        faults.push_back("nak:cmd=F3:id=6:skip=" + std::to_string(words.numberReadsFirst) + ":times=3");
    if (write == row.refusesCountersIn)
        faults.push_back("nak:cmd=F3:id=" + std::to_string(kCounters) + ":times=3");
    return faults;
}

inline std::vector<Sequence> Sequences() {
    const std::vector<ModuleFile> five = {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}};
    const auto same = [](const std::string& outcome) { return std::vector<std::string>(kWrites, outcome); };
    const auto then = [](std::vector<std::string> first, const std::string& rest) {
        first.resize(kWrites, rest);
        return first;
    };
    return {
        {"changed during the write",
         five,
         {{1, "3", Meddle::Change}},
         "",
         false,
         0,
         0,
         then({Outcome(2, "1 1 0 0 0", Told({Changed("3"), kTriedAgain, HeldBack("{4}, {5}")}))},
              Outcome(5, "1 1 1 1 1", ""))},
        {"never readable",
         five,
         {},
         "3",
         false,
         0,
         0,
         then({Outcome(5, "1 1 0 1 1", Told({NotRead("3"), kOnlyIfForced}))}, Outcome(5, "1 1 0 1 1", ""))},
        {"removed during the write",
         five,
         {{1, "3", Meddle::Remove}},
         "",
         false,
         0,
         0,
         then({Outcome(2, "1 1 0 0 0", Told({Removed("3"), HeldBack("{4}, {5}")}))},
              Outcome(5, "1 1 0 1 1", ""))},
        {"unreadable from during the write on",
         five,
         {{1, "3", Meddle::MakeUnreadable}},
         "",
         false,
         0,
         0,
         then({Outcome(2, "1 1 0 0 0", Told({Unreadable("3"), kTriedAgain, HeldBack("{4}, {5}")})),
               Outcome(5, "1 1 0 1 1", Told({NotRead("3"), kOnlyIfForced}))},
              Outcome(5, "1 1 0 1 1", ""))},
        {"several passed over",
         five,
         {{1, "2", Meddle::Change}, {1, "4", Meddle::Change}, {2, "5", Meddle::Change}},
         "",
         false,
         0,
         0,
         then({Outcome(1, "1 0 0 0 0", Told({Changed("2"), kTriedAgain, HeldBack("{3}, {4}, {5}")})),
               Outcome(4, "1 1 1 1 0", Told({Changed("5"), kTriedAgain}))},
              Outcome(5, "1 1 1 1 1", ""))},
        {"two files of one number, the second changed after the first applied",
         {{"1"}, {"2"}, {"03"}, {"3"}, {"4"}, {"5"}},
         {{1, "3", Meddle::Change}},
         "",
         false,
         0,
         0,
         then({Outcome(5, "1 1 1 0 1 1", Told({Changed("3"), SameNumber("3", "03"), kOnlyIfForced}))},
              Outcome(5, "1 1 1 0 1 1", ""))},
        // Names of one number apply in the folder's order, whatever their
        // zeros: 003 before 03.
        {"files of one number in the folder's order",
         {{"0009"}, {"003"}, {"03"}, {"1"}},
         {{1, "03", Meddle::Change}},
         "",
         false,
         0,
         0,
         then({Outcome(9, "1 1 0 1", Told({Changed("03"), SameNumber("03", "003"), kOnlyIfForced}))},
              Outcome(9, "1 1 0 1", ""))},
        // The file that could not be read applied nothing, so its twin is
        // passed over as any other; the next write applies both.
        {"a file of one number unreadable when chosen, its twin changed",
         {{"03"}, {"3"}, {"4"}},
         {{1, "03", Meddle::Restore}, {1, "3", Meddle::Change}},
         "03",
         false,
         0,
         0,
         then({Outcome(2, "0 0 0",
                       Told({NotRead("03"), kTriedAgain, Changed("3"), kTriedAgain, HeldBack("{4}")}))},
              Outcome(4, "1 1 1", ""))},
        {"numbered up to and beyond what a radio keeps",
         {{"1"}, {"2"}, {"3"}, {"16777214"}, {"16777215"}, {"99999999999999999999999999"}},
         {},
         "",
         false,
         0,
         0,
         same(Outcome(16777214, "1 1 1 1 0 0",
                      Told({NumberTooLarge("16777215"), NumberTooLarge("99999999999999999999999999")})))},
        {"copies over a type a module before them writes whole",
         {{"1", Kind::CoversCounters}, {"2"}, {"3"}, {"4"}, {"5"}},
         {},
         "",
         false,
         0,
         0,
         same(Outcome(5, "1 1 1 1 1", ""))},
        // The checks of a module for another product leave it out on what the
        // radio gave, though it needs the counters the radio refused: it is
        // none of this radio's, so nothing is told of it, whether before the
        // module passed over or after it, and no write applies it; before,
        // it counts as considered.
        {"modules for another product in a write whose radio refuses the counters",
         {{"1", Kind::Counter, false, true}, {"2"}, {"3", Kind::Counter, false, true}, {"4"}},
         {},
         "",
         false,
         0,
         0,
         then({Outcome(1, "0 0 0 0", Told({Refused("2"), kTriedAgain, HeldBack("{4}")}))},
              Outcome(4, "0 1 0 1", "")),
         0,
         1},
        // A FORCED file applies at every write it can be read in: what is
        // told of it when it could not be, or of its twin, says so.
        {"a FORCED file unreadable when chosen",
         {{"1"}, {"2", Kind::Counter, true}, {"3"}},
         {{1, "2", Meddle::Restore}},
         "2",
         false,
         0,
         0,
         {Outcome(3, "1 0 1", Told({NotRead("2"), kOnlyIfForced})), Outcome(3, "1 1 1", ""),
          Outcome(3, "1 2 1", ""), Outcome(3, "1 3 1", "")}},
        {"a FORCED file of one number changed after its twin applied",
         {{"1"}, {"03"}, {"3", Kind::Counter, true}, {"4"}},
         {{1, "3", Meddle::Change}},
         "",
         false,
         0,
         0,
         {Outcome(4, "1 1 0 1", Told({Changed("3"), SameNumber("3", "03"), kOnlyIfForced})),
          Outcome(4, "1 1 1 1", ""), Outcome(4, "1 1 2 1", ""), Outcome(4, "1 1 3 1", "")}},
        {"a FORCED file at or below the radio's number unreadable from during the write on",
         {{"3", Kind::Counter, true}, {"6"}},
         {{1, "3", Meddle::MakeUnreadable}},
         "",
         false,
         0,
         5,
         then({Outcome(5, "0 0", Told({Unreadable("3"), kOnlyIfForced, HeldBack("{6}")}))},
              Outcome(6, "0 1", ""))},
        // At or below the radio's number the number holds nothing down, so
        // a FORCED twin passed over after the other applied is passed over
        // as any other: tried at the next write, with those after it.
        {"FORCED twins at the radio's number, the second changed after the first applied",
         {{"03", Kind::Counter, true}, {"3", Kind::Counter, true}, {"4"}},
         {{1, "3", Meddle::Change}},
         "",
         false,
         0,
         3,
         {Outcome(3, "1 0 0", Told({Changed("3"), kOnlyIfForced, HeldBack("{4}")})), Outcome(4, "2 1 1", ""),
          Outcome(4, "3 2 1", ""), Outcome(4, "4 3 1", "")}},
        // The highest module counts as considered though it never applies:
        // the number stored is its own, so only FORCED would bring it back.
        {"the highest file never readable",
         {{"1"}, {"2"}},
         {},
         "2",
         false,
         0,
         0,
         then({Outcome(2, "1 0", Told({NotRead("2"), kOnlyIfForced}))}, Outcome(2, "1 0", ""))},
        // The number the radio keeps stays as it was.
        {"a radio that refuses its module number",
         five,
         {},
         "",
         true,
         0,
         2,
         same(Outcome(2, "0 0 0 0 0", "{R}"))},
        // Asked again, the radio gives it: the write goes on as if it had
        // given it at once.
        {"a radio that refuses its module number once",
         {{"1"}, {"6"}, {"7"}, {"8"}},
         {{1, "8", Meddle::Add}},
         "",
         false,
         2,
         5,
         then({Outcome(7, "0 1 1 0", "")}, Outcome(8, "0 1 1 1", ""))},
        // No module counts on a number the radio would not give it: the
        // first is passed over, those after it held back, and the number
        // stays.
        {"a radio that gives its module number, then refuses it to the modules",
         {{"1"}, {"2"}, {"3"}},
         {},
         "",
         false,
         0,
         0,
         then({Outcome(0, "0 0 0", Told({Refused("1"), kTriedAgain, HeldBack("{2}, {3}")}))},
              Outcome(3, "1 1 1", "")),
         1},
        // The module number the radio gave as the write first asked for it
        // is its own: the number counting the file never readable goes
        // back into it, so that no later write chooses that file again.
        {"a radio that refuses its module number to the modules, after a file never readable",
         {{"2"}, {"3"}},
         {},
         "2",
         false,
         0,
         0,
         then({Outcome(2, "0 0", Told({NotRead("2"), kOnlyIfForced, Refused("3"), kTriedAgain}))},
              Outcome(3, "0 1", "")),
         1},
        // Nothing is copied from, or written over, bytes nobody read.
        {"a radio that refuses the counters in one write",
         five,
         {},
         "",
         false,
         0,
         0,
         then({Outcome(0, "0 0 0 0 0", Told({Refused("1"), kTriedAgain, HeldBack("{2}, {3}, {4}, {5}")}))},
              Outcome(5, "1 1 1 1 1", "")),
         0,
         1},
        // A file gone since the write chose it is promised to no later
        // write, whatever else kept it out: none chooses it again.
        {"a file removed in a write whose radio refuses the counters",
         five,
         {{1, "1", Meddle::Remove}},
         "",
         false,
         0,
         0,
         then({Outcome(0, "0 0 0 0 0", Told({Refused("1"), HeldBack("{2}, {3}, {4}, {5}")}))},
              Outcome(5, "0 1 1 1 1", "")),
         0,
         1},
        {"a file unreadable when chosen and then removed, its twin changed",
         {{"03"}, {"3"}, {"4"}},
         {{1, "03", Meddle::Remove}, {1, "3", Meddle::Change}},
         "03",
         false,
         0,
         0,
         then({Outcome(2, "0 0 0", Told({NotRead("03"), Changed("3"), kTriedAgain, HeldBack("{4}")}))},
              Outcome(4, "0 1 1", ""))},
        // After one passed over, every module the write chose is named: one
        // removed since the write chose it as removed, for no later write
        // chooses it; the others as left to the next write, which applies
        // them.
        {"a file removed after one was passed over",
         five,
         {{1, "2", Meddle::Change}, {1, "4", Meddle::Remove}},
         "",
         false,
         0,
         0,
         then({Outcome(1, "1 0 0 0 0",
                       Told({Changed("2"), kTriedAgain, HeldBack("{3}"), Removed("4"), HeldBack("{5}")}))},
              Outcome(5, "1 1 1 0 1", ""))},
        {"a file never readable after one was passed over",
         five,
         {{1, "2", Meddle::Change}},
         "4",
         false,
         0,
         0,
         then({Outcome(1, "1 0 0 0 0", Told({Changed("2"), kTriedAgain, HeldBack("{3}, {4}, {5}")})),
               Outcome(5, "1 1 1 0 1", Told({NotRead("4"), kOnlyIfForced}))},
              Outcome(5, "1 1 1 0 1", ""))},
    };
}

} // namespace module_sequences
