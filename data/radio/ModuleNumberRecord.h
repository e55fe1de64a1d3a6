#pragma once
// What one write makes of its modules, taken one after the other in their
// order: the module number the radio is to keep, and the modules it did not
// apply.
//
// The radio keeps one number, the highest module considered, so a module
// the write passes over (its file changed after the write chose it) ends
// the application: no module after it applies in that write, and the
// number stays below it. The next write then applies it and those after
// it, each once. A module counts as considered when it applied, when its
// checks leave it out, or when its file could not be read when the write
// chose it: none of these is tried again.
#include <cstdint>
#include <string>
#include <vector>

class ModuleNumberRecord {
public:
    explicit ModuleNumberRecord(std::int64_t radioNumber);

    // True until a module is passed over; after that nothing more applies
    // and nothing more counts.
    bool Applying() const { return m_notApplied.empty(); }

    // Only while applying.
    void Considered(std::int64_t number);
    void PassedOver(const std::string& fileName, std::int64_t number);
    // A module after the one passed over that would have applied.
    void HeldBack(const std::string& fileName);

    // The highest number considered, held below the one passed over. A
    // module numbered no higher than the radio's number is forced, tried
    // at every write, and holds nothing down.
    std::int64_t NumberToStore() const;
    // The module passed over, then those held back; empty when none was
    // passed over.
    const std::vector<std::string>& NotApplied() const { return m_notApplied; }

private:
    std::int64_t m_radioNumber;
    std::int64_t m_highest;
    std::int64_t m_passedOver = 0;
    std::vector<std::string> m_notApplied;
};

// What the user is told of the modules a write did not apply, from the
// program's two translated texts: oneFormat takes the module's name (%s),
// manyFormat the list of names and then the name of the one passed over.
// Empty when every module applied.
std::string ModulesNotAppliedText(const std::vector<std::string>& notApplied, const std::string& oneFormat,
                                  const std::string& manyFormat);
