#pragma once
// What one write makes of its modules, taken one after the other in their
// order: which of them apply, the module number the radio is to keep, and
// what is told of the modules it did not apply. Both programs walk their
// modules through it, so that they decide alike.
//
// The radio keeps one number, the highest module considered, so a module
// the write passes over (its file no longer reads as when the write chose
// it) ends the application: no module after it applies in that write, and
// the number stays below it. The next write then tries it again and applies
// those after it, each once. A module counts as considered when it applied,
// when its checks leave it out, or when its file could not be read when the
// write chose it.
//
// Two files may carry one number. Once one of them applied, the number
// cannot stay below the other without the next write applying the first
// again, so one passed over after it counts as considered: no file applies
// twice. A file that could not be read applied nothing, so it holds nothing
// against its twin. A module numbered above the most the radio keeps is
// refused, so that no number the radio cannot hold is ever stored.
//
// A module counts only when all of it reached the radio: one that reads
// data the radio refused to give (ModuleRadioTypes), or whose file gives a
// block its entries write from at another size than its type's
// (ModuleEntryWalk::BlocksFitTheirTypes), is passed over as one whose file
// changed, so that the next write tries it again. Its checks come first
// where the radio gave what they compare: a module they leave out (another
// product, versions or a production date outside its windows) is none of
// this radio's and counts as considered, whatever else it would read, for
// no later write would apply it either; nothing is told of it.
//
// After a module was passed over, every later module the write chose is
// named: held back, its file whether read or not, since the next write
// chooses it again; a file removed since the write chose it is named as
// removed, for no later write chooses or names it. For that reason nothing
// told of a module whose file is gone promises it to a later write,
// whatever else kept it out (its file unread when chosen, data the radio
// refused).
//
// What is told of a module not applied says what the next writes do with
// it, and that follows the number stored: above it, the next write chooses
// it again; at or below it, only a file marked FORCED is chosen, at every
// write, and only while it can be read.
#include "data/radio/ModuleNotice.h"
#include "data/types/DataTypeSet.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// The most a radio keeps: the module number's three bytes hold up to
// 0xFFFFFF, which reads as 0 (erased).
inline constexpr std::int64_t kMostModuleNumber = 0xFFFFFE;
bool ModuleNumberTooLarge(std::int64_t number);

// What a write knows of a module when it comes to it.
struct ModuleCandidate {
    std::string fileName;
    std::int64_t number = 0;
    bool read = false;      // its file was read whole when the write chose it
    bool takesPart = false; // its checks let it apply to the radio
    // It reads data the radio refused to give: its checks cannot be made,
    // nor its entries applied.
    bool needsRefused = false;
    bool removed = false; // its file is gone since the write chose it
};

// A chosen module as both programs hand it to the record: its file name and
// number (each program reads the number by its own count of letters), read
// whole when the write chose it, reading data the radio refused to give
// (ModuleNeedsRefused) unless its checks, made on what the radio gave
// (ModuleIdentityTypes), leave it out, taking part only when it was read,
// needs nothing refused and its checks let it apply (takesPart, asked only
// when the radio gave what they compare), and removed when its file is gone
// now.
ModuleCandidate ChosenModuleCandidate(const std::string& fileName, std::int64_t number,
                                      const FixedDataModuleFile& module, const DataTypeSet& refused,
                                      const std::function<bool()>& takesPart);

class ModuleNumberRecord {
public:
    explicit ModuleNumberRecord(std::int64_t radioNumber);

    // Decides the next module: apply applies it (reading its blocks first)
    // and says how its blocks came; it runs only for a module that is to
    // apply, and applies all of it or nothing.
    void Take(const ModuleCandidate& module, const std::function<ModuleBlocksRead()>& apply);

    // The highest number considered, held below the one passed over. A
    // module numbered no higher than the radio's number is forced, tried
    // at every write, and holds nothing down.
    std::int64_t NumberToStore() const;
    // Every module the write did not apply though it chose it, in order,
    // with what the writes after it do with it.
    std::vector<ModuleNotice> Notices() const;

private:
    bool Applying() const { return !m_passedOver; }
    void Note(ModuleNoticeKind kind, const ModuleCandidate& module,
              ModuleBlocksRead why = ModuleBlocksRead::Whole, const std::string& sameNumber = {});
    void Considered(const ModuleCandidate& module);
    void PassOver(const ModuleCandidate& module, ModuleBlocksRead why);

    std::int64_t m_radioNumber;
    std::int64_t m_highest;
    bool m_passedOver = false;
    std::int64_t m_passedOverNumber = 0;
    // Each number a module applied under, with the first such module's name.
    std::map<std::int64_t, std::string> m_taken;
    std::vector<ModuleNotice> m_notices;
};
