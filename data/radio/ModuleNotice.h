#pragma once
// What a write tells of a module it did not apply, and the words it tells
// it in: each program gives its own translated texts, so that both say the
// same of the same modules.
#include "data/radio/FixedDataModuleFile.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum class ModuleNoticeKind {
    // Its file did not come whole when the write came to apply it, the
    // radio refused data it reads, or a block it writes from is not of its
    // type's size (why): nothing after it applied, and the number stays
    // below it.
    PassedOver,
    // The same, after a module of its number applied (sameNumber): the
    // number cannot stay below it.
    SameNumber,
    // After the one passed over, it was chosen (read or not): the next
    // write chooses it again.
    HeldBack,
    // After the one passed over, its file was gone: no later write chooses
    // it.
    RemovedAfter,
    // Its file could not be read when the write chose it: it counts as
    // considered.
    NotRead,
    // Its number is above the most the radio keeps: refused at every write.
    NumberTooLarge,
};

// What the writes after this one do with a module it did not apply, as the
// number it stores decides.
enum class ModuleNextWrite {
    // Nothing to promise: the file went, or the notice says it all.
    Nothing,
    // Its number is above the one stored, so the next write chooses it.
    TriesAgain,
    // Its number is not above it: a later write chooses it only while its
    // file can be read and is marked FORCED.
    OnlyIfForced,
};

struct ModuleNotice {
    ModuleNoticeKind kind;
    std::string fileName;
    ModuleBlocksRead why = ModuleBlocksRead::Whole; // PassedOver, SameNumber
    std::string sameNumber;                         // SameNumber
    std::int64_t number = 0;
    // Its file was gone when the write came to it: no later write chooses
    // it, so nothing is promised of it.
    bool fileGone = false;
    ModuleNextWrite next = ModuleNextWrite::Nothing;
};

// The texts of one program. The first three, Refused and WrongSize say why
// a module was passed over (%s: its name); SameNumber follows such a line (%s: the module not
// applied, then the module of its number that was); NotRead and
// NumberTooLarge take a module's name; TriedAgain or OnlyIfForced follows
// the lines of a module as its next write says; HeldBack takes the names
// (%s, ", " between them).
enum class ModuleText : std::size_t {
    Changed,
    Removed,
    Unreadable,
    SameNumber,
    NotRead,
    NumberTooLarge,
    TriedAgain,
    OnlyIfForced,
    HeldBack,
    Refused,
    WrongSize,
    Count
};
inline constexpr std::size_t kModuleTextCount = static_cast<std::size_t>(ModuleText::Count);
using ModuleTexts = std::array<std::string, kModuleTextCount>;

// A program's string id of each text, in any order.
struct ModuleTextId {
    ModuleText text;
    unsigned id;
};
using ModuleTextIds = std::array<ModuleTextId, kModuleTextCount>;

// True when the table gives every text once; each program checks its own
// table with it where it writes it.
constexpr bool GivesEveryModuleTextOnce(const ModuleTextIds& ids) {
    for (std::size_t text = 0; text < kModuleTextCount; ++text) {
        std::size_t given = 0;
        for (const ModuleTextId& row : ids)
            given += static_cast<std::size_t>(row.text) == text ? 1 : 0;
        if (given != 1)
            return false;
    }
    return true;
}

// The program's texts of the string ids.
ModuleTexts LoadModuleTexts(const ModuleTextIds& ids, const std::function<std::string(unsigned)>& load);

// What the user reads of the notices, in their order, a text for each line
// with between between them; empty when every module applied.
std::string ModuleNoticeText(const std::vector<ModuleNotice>& notices, const ModuleTexts& texts,
                             const std::string& between);

// The diagnostic log's line of one notice.
std::string ModuleNoticeLogLine(const ModuleNotice& notice);
