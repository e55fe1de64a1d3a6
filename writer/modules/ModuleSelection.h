#pragma once
// Which module files a write takes for the radio and what their entries
// ask of it: the files of the "Modules" folder whose names fit the radio
// and whose numbers are above the radio's (or that are forced), in number
// order; then, of those whose gates pass, the data types the entries change
// (to write, to write whole) and the ones that must be read back to decide
// or copy from, with the conditional entries kept for later.
#include "data/radio/FixedDataModuleEntry.h"
#include "data/radio/FixedDataModuleSet.h"
#include "writer/modules/ModuleGates.h"
#include "writer/modules/ModuleRadio.h"
#include "writer/write/WriteJob.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zu7 {

// What the modules part keeps from choosing the modules to applying them.
struct ModuleLists {
    std::vector<std::string> moduleFiles; // paths, by ascending number
    std::vector<std::uint16_t> entryIds;  // types conditional entries write to, each read back
    std::vector<_st_limited_entry> entryRecords;
    std::vector<std::uint16_t> filledIds; // types an applied entry wrote whole
    FixedDataModuleSet files;             // the module files of the write, the entries of each read once
};

// "<program folder>/Modules".
std::string ModulesFolder(const std::string& programFolder);

// Fills moduleFiles with the chosen files in the order they apply, by the
// rule HS730 chooses by (ChooseModules); true when any is chosen. A file
// whose name leaves it to its keys (FORCED) is read into files.
bool SelectModuleFiles(const std::string& modulesFolder, const CADJFileInfo& image,
                       std::vector<std::string>& moduleFiles, FixedDataModuleSet& files);

// Whether the folder holds a file named as a module for any radio, by
// either count of letters.
bool HoldsModuleFiles(const std::string& modulesFolder);

// Rebuilds the job's write, whole-block and check lists and the entry lists
// from the chosen files whose numbers the radio can keep, for the radio of
// the job's read-back image; true when the modules give a type to write.
// The radio's PC programming information is read back in any case, since
// the module number goes into it.
bool ApplyModuleFiles(const ModuleVersions& versions, WriteJob& job, ModuleLists& lists);

// Keep entryIds and entryRecords: a type once with all its records.
void AddEntryKey(ModuleLists& lists, std::uint16_t id, const _st_limited_entry& record);
void ClearEntryLists(ModuleLists& lists);
// Inserts in ascending order.
void InsertSortedInt(std::vector<std::uint16_t>& list, std::uint16_t number);

} // namespace zu7
