#pragma once
// What a write tells of a module it did not apply, and the words it tells
// it in: each program gives its own translated texts, so that both say the
// same of the same modules.
#include "data/radio/FixedDataModuleFile.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

enum class ModuleNoticeKind {
    // Its file did not come whole when the write came to apply it (why):
    // nothing after it applied, and the number stays below it.
    PassedOver,
    // The same, after a module of its number was taken (sameNumber): the
    // number cannot stay below it, so no write ever applies it.
    SameNumber,
    // After the one passed over, it would have applied: the next write
    // applies it.
    HeldBack,
    // Its file could not be read when the write chose it: it counts as
    // considered and is not tried again.
    NotRead,
    // Its number is above the most the radio keeps: refused at every write.
    NumberTooLarge,
};

struct ModuleNotice {
    ModuleNoticeKind kind;
    std::string fileName;
    ModuleBlocksRead why = ModuleBlocksRead::Whole; // PassedOver, SameNumber
    std::string sameNumber;                         // SameNumber
};

// The texts of one program, in this order. The first three say why a module
// was passed over (%s: its name); TriedAgain follows the first and third,
// SameNumber any of the three instead (%s: the module of its number taken
// before it); HeldBack takes the names (%s, ", " between them), NotRead and
// NumberTooLarge a module's name.
enum class ModuleText : std::size_t {
    Changed,
    Removed,
    Unreadable,
    TriedAgain,
    SameNumber,
    HeldBack,
    NotRead,
    NumberTooLarge,
    Count
};
inline constexpr std::size_t kModuleTextCount = static_cast<std::size_t>(ModuleText::Count);
using ModuleTexts = std::array<std::string, kModuleTextCount>;

// The program's texts of the string ids, given in ModuleText order.
ModuleTexts LoadModuleTexts(const std::array<unsigned, kModuleTextCount>& ids,
                            const std::function<std::string(unsigned)>& load);

// What the user reads of the notices, in their order, a text for each line
// with between between them; empty when every module applied.
std::string ModuleNoticeText(const std::vector<ModuleNotice>& notices, const ModuleTexts& texts,
                             const std::string& between);

// The diagnostic log's line of one notice.
std::string ModuleNoticeLogLine(const ModuleNotice& notice);
