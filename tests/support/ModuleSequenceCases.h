#pragma once
// Modules 1-5 over four writes, in both programs: a file changed or removed
// during a write, one never readable, several passed over. Each write's
// outcome is the number the radio keeps, how often each module applied so
// far (a COPY entry shows a second application) and what the user is told;
// the programs word what they tell, the sequences and numbers are the same.
#include "platform/sys/core/TextUtil.h"

#include <string>
#include <vector>

namespace module_sequences {

constexpr int kModules = 5;
constexpr int kWrites = 4;

enum class Meddle { Change, Remove };

// What happens to a module's file while one of the writes runs, after the
// write chose its modules.
struct DuringWrite {
    int write; // from 1
    int module;
    Meddle what;
};

struct Sequence {
    const char* name;
    std::vector<DuringWrite> steps;
    int neverReadable; // a module whose file is too large to read, from the start
    std::vector<std::string> outcomes;
};

// What a program tells after a write that applied every module it chose,
// and after writes that passed over modules 3-5, 2-5 and 5 alone.
struct Told {
    std::string allApplied;
    std::string threeToFive;
    std::string twoToFive;
    std::string fiveOnly;
};

inline std::string Outcome(int stored, const std::string& applied, const std::string& told) {
    return FormatString("stored %d, applied %s, told \"%s\"", stored, applied.c_str(), told.c_str());
}

inline std::vector<Sequence> Sequences(const Told& told) {
    const std::string& all = told.allApplied;
    return {
        {"changed during the write",
         {{1, 3, Meddle::Change}},
         0,
         {Outcome(2, "1 1 0 0 0", told.threeToFive), Outcome(5, "1 1 1 1 1", all), Outcome(5, "1 1 1 1 1", all),
          Outcome(5, "1 1 1 1 1", all)}},
        {"never readable",
         {},
         3,
         {Outcome(5, "1 1 0 1 1", all), Outcome(5, "1 1 0 1 1", all), Outcome(5, "1 1 0 1 1", all),
          Outcome(5, "1 1 0 1 1", all)}},
        {"missing",
         {{1, 3, Meddle::Remove}},
         0,
         {Outcome(2, "1 1 0 0 0", told.threeToFive), Outcome(5, "1 1 0 1 1", all), Outcome(5, "1 1 0 1 1", all),
          Outcome(5, "1 1 0 1 1", all)}},
        {"several passed over",
         {{1, 2, Meddle::Change}, {1, 4, Meddle::Change}, {2, 5, Meddle::Change}},
         0,
         {Outcome(1, "1 0 0 0 0", told.twoToFive), Outcome(4, "1 1 1 1 0", told.fiveOnly), Outcome(5, "1 1 1 1 1", all),
          Outcome(5, "1 1 1 1 1", all)}},
    };
}

} // namespace module_sequences
