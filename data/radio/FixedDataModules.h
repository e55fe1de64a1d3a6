#pragma once
// The fixed-data modules a write applies: the maker's small fixed-data
// files in the folder Modules beside the program that correct or complete
// the data of radios in the field. A write picks the modules meant for the
// radio and newer than the module number it keeps (or forced), collects
// their entries, reads back the data types they touch, merges them into the
// outgoing image just before it is written, and stores the highest module
// number considered. Module problems never stop a write: a module or entry
// that does not fit is passed over without a word; a module whose file
// cannot be read, one whose file changed or went after the write chose it
// or that reads data the radio refused to give (left, with the modules
// after it, to the next write) and one numbered above the most the radio
// keeps are named to the user at the end of the write and in the
// diagnostic log (ModuleNumberRecord).
#include "data/image/RadioDataImage.h"
#include "data/radio/FixedDataModuleEntry.h"
#include "data/radio/FixedDataModuleSet.h"
#include "data/radio/ModuleNotice.h"
#include "data/types/DataTypeSet.h"

#include <cstdint>
#include <string>
#include <vector>

// The write job's module state: the data types that conditional entries
// write to (each read back, whatever other entries write), those entries in
// collection order, the data types copies read
// from (each read back, whatever the entries write), the data types the
// applied entries changed (in ascending order), what is told of the modules
// the application did not apply (ModuleNumberRecord), the module files
// read for the write, and the data types the radio refused to give (their
// blocks hold no data of the radio's: a module that reads one is passed
// over, ModuleNeedsRefused).
struct FixedDataModuleLists {
    std::vector<int> moduleIds;
    std::vector<_st_limited_entry> entries;
    std::vector<int> copySourceIds;
    std::vector<int> changedIds;
    std::vector<ModuleNotice> notices;
    FixedDataModuleSet files;
    DataTypeSet refusedIds;
};

// The list of data types a write sends, as far as the module application
// needs it: whether a type is already there, and appending one ({id, offset 0,
// registry size, 0, its block in the plan's image}).
class ModuleWritePlan {
public:
    virtual ~ModuleWritePlan() = default;
    virtual bool HoldsId(std::uint16_t id) const = 0;
    virtual void AppendId(std::uint16_t id) = 0;
};

// "<program folder>Modules".
std::string GetModulesFolder();

// Fills names with the file names of the modules that are candidates for the
// radio of the image, which keeps the module number given, ordered by module
// number, and returns their count. A file whose name leaves it to its keys
// (FORCED) is read into files.
int ScanFixedDataModules(std::vector<std::string>& names, const RadioDataImage* image,
                         std::int64_t radioNumber, FixedDataModuleSet& files);

// Empties the job's lists (its files stay), then reads the entries of every
// candidate that applies to the radio and whose number the radio can keep:
// touched gets every data type an entry writes (in ascending order),
// wholeBlocks those written whole by a plain entry. True when any data type
// is touched.
bool CollectModuleEntries(FixedDataModuleLists& job, const RadioDataImage* image, std::vector<int>& touched,
                          const std::vector<std::string>& names, std::vector<int>& wholeBlocks);

// Merges the modules into the outgoing image (the radio's current data in
// readBack), one module after the other, each whole or not at all, then
// stores the module number ModuleNumberRecord gives; the job's changedIds
// name the data types the applied entries wrote into, its notices the
// modules chosen but not applied. Nothing is applied, and the number
// stays, for a radio without an alignment template.
int ApplyFixedDataModules(const RadioDataImage* readBack, const std::vector<std::string>& names,
                          FixedDataModuleLists& job, RadioDataImage* outgoing, ModuleWritePlan& outgoingPlan);

// Append the data types a module step needs to a plan, each only when it is
// enabled and not yet in the plan. AddModuleIdsToPlan first puts data type 6
// at the head of the touched list when it is missing, then appends every
// touched type not excluded; AddCheckIdsToPlan appends the check location's
// type of every entry, AddCopySourceIdsToPlan every copy source.
int AddModuleIdsToPlan(ModuleWritePlan& plan, std::vector<int>& touched, const std::vector<int>& excluded);
int AddCheckIdsToPlan(const FixedDataModuleLists& job, ModuleWritePlan& plan);
int AddCopySourceIdsToPlan(const FixedDataModuleLists& job, ModuleWritePlan& plan);
// After the modules were applied: every data type an applied entry changed
// but data type 6, which the write sends last of all with the module number
// in it, so that a write that fails on a module's block leaves the radio's
// number as it was and the next write applies the module again. A type the
// modules touched but no applied entry changed is left out, so that the
// radio keeps its own bytes of it: the outgoing image holds the document's
// there.
int AddChangedIdsToPlan(const FixedDataModuleLists& job, ModuleWritePlan& plan);
