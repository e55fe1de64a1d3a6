/*
 * Chooses, collects and applies fixed-data modules around one write. The scan turns the folder
 * listing into an ordered list of names, and collecting walks those modules' entries into the
 * job's lists and the caller's touched and whole-block lists. The Add functions turn such lists
 * into the data types a plan reads or sends, while applying merges the modules into the outgoing
 * image and fills changedIds and notices. The job carries state between the steps: applying groups
 * the entries that collecting stored, and AddChangedIdsToPlan needs the ids that applying leaves
 * behind.
 */
#include "data/radio/FixedDataModules.h"

#include "data/alignment/AlignmentTemplates.h"
#include "data/radio/FixedDataModuleApplication.h"
#include "data/radio/ModuleChoice.h"
#include "data/radio/ModuleNumberRecord.h"
#include "data/radio/ModuleRadioValues.h"
#include "data/types/DataTypeRegistry.h"
#include "data/types/IdLists.h"
#include "share/program/HLogPrint.h"
#include "share/program/SystemHelpers.h"

#include <algorithm>

namespace {

constexpr std::uint16_t kPcProgrammingInfo = 6;
constexpr std::size_t kModuleLetters = 3;

void Remove(std::vector<int>& list, int id) {
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
}

// The list must already be ascending for upper_bound to find the place. Duplicates are not
// filtered here, so CollectModule checks the list first.
void InsertAscending(std::vector<int>& list, int id) {
    list.insert(std::upper_bound(list.begin(), list.end(), id), id);
}

// The range is tested before the cast, because an id such as 0x10003 would otherwise narrow to 3
// and pass as another type.
bool IsWritableType(std::int64_t id) {
    return id >= 3 && id <= 0xFFFF && GetDataTypeInfo(static_cast<std::uint16_t>(id)) == 1;
}

std::string EntrySection(std::int64_t n) {
    return "ENTRY" + std::to_string(n);
}

// Scanning, collecting and applying build the path here, so they use the same key in the file set
// and reach the file already opened.
std::string ModulePath(const std::string& name) {
    return GetModulesFolder() + "/" + name;
}

// Each conditional entry is kept whatever the other entries and modules
// write to its type: its own check decides it, so its check location is
// read back and its type is not taken as written whole.
void CollectModule(FixedDataModuleLists& job, const FixedDataModuleFile& module, std::vector<int>& touched,
                   std::vector<int>& wholeBlocks) {
    for (std::int64_t n = 1; n <= module.EntryCount(); ++n) {
        const std::string section = EntrySection(n);
        const std::int64_t id = module.ReadHex(section, "DTID", 0);
        _st_limited_entry entry;
        if (!IsWritableType(id))
            continue;
        // A negative kind drops the entry before it reaches a list. Kind 1 is a conditional entry,
        // whose parsed form is kept for the application.
        const int kind = ParseModuleEntry(module, section, static_cast<std::uint32_t>(id), &entry);
        if (kind < 0)
            continue;
        const int dataId = static_cast<int>(id);
        if (kind == 1) {
            // The id is listed once but the entry is stored regardless: two conditional entries
            // for type 20 give one id and two entries.
            if (!ListHoldsId(job.moduleIds, dataId))
                job.moduleIds.push_back(dataId);
            job.entries.push_back(entry);
        }
        // A copy takes the radio's own bytes, so its source is read back
        // even where an entry writes that type whole or touched it first.
        const auto copyId = static_cast<int>(ModuleCopyId(module, section, static_cast<std::uint32_t>(id)));
        if (IsModuleCopyEntry(module, section) && !ListHoldsId(job.copySourceIds, copyId))
            job.copySourceIds.push_back(copyId);
        if (ListHoldsId(touched, dataId))
            continue;
        // Reached for the first entry that touches a type, so a later full-size entry does not
        // mark it whole. With a block of 64 bytes, an entry of 64 counts as whole and one of 60
        // does not.
        if (ModuleEntrySize(module, section, ModuleBlockSize(dataId)) >= ModuleBlockSize(dataId))
            wholeBlocks.push_back(dataId);
        InsertAscending(touched, dataId);
    }
}

// A module without conditional entries gets the shared empty list. Otherwise the reference points
// into the map, which must outlive its use.
const std::vector<const _st_limited_entry*>& OwnEntries(const ModuleEntriesByPath& conditional,
                                                        const std::string& path) {
    static const std::vector<const _st_limited_entry*> kNone;
    const auto own = conditional.find(path);
    return own == conditional.end() ? kNone : own->second;
}

void AppendIfNew(ModuleWritePlan& plan, int id) {
    // Checked before narrowing to 16 bits, so an id too large is dropped instead of turning into a
    // different type.
    if (id < 0 || id > 0xFFFF)
        return;
    const auto dataId = static_cast<std::uint16_t>(id);
    if (GetDataTypeInfo(dataId) == 1 && !plan.HoldsId(dataId))
        plan.AppendId(dataId);
}

} // namespace

std::string GetModulesFolder() {
    return GetModuleFolder() + "Modules";
}

int ScanFixedDataModules(std::vector<std::string>& names, const RadioDataImage* image,
                         std::int64_t radioNumber, FixedDataModuleSet& files) {
    names.clear();
    const std::vector<ChosenModule> chosen = ChooseModules(
        ListModuleFolder(GetModulesFolder()), radioNumber, kModuleLetters,
        [image](const std::string& letters) { return ModulePatternMatchesRadio(letters, image); },
        [&files](const std::string& name) { return files.Module(ModulePath(name)).IsForced(); });
    for (const ChosenModule& module : chosen)
        names.push_back(module.name);
    return static_cast<int>(names.size());
}

bool CollectModuleEntries(FixedDataModuleLists& job, const RadioDataImage* image, std::vector<int>& touched,
                          const std::vector<std::string>& names, std::vector<int>& wholeBlocks) {
    // touched and wholeBlocks are not emptied: new ids join what the caller passes in, and touched
    // must arrive in ascending order.
    job.moduleIds.clear();
    job.entries.clear();
    job.copySourceIds.clear();
    for (const std::string& name : names) {
        const FixedDataModuleFile& module = job.files.Module(ModulePath(name));
        if (module.Name().valid && !ModuleNumberTooLarge(module.Name().number) &&
            ModuleAppliesToRadio(module, image))
            CollectModule(job, module, touched, wholeBlocks);
    }
    // Done after the last module, since a later module may hold a conditional entry for a type an
    // earlier one marked whole. Such a type must still be read back for its check.
    for (int id : job.moduleIds)
        Remove(wholeBlocks, id);
    return !touched.empty();
}

int AddModuleIdsToPlan(ModuleWritePlan& plan, std::vector<int>& touched, const std::vector<int>& excluded) {
    // Putting 6 in front can break the ascending order: {3, 9} becomes {6, 3, 9}. InsertAscending
    // must therefore not be used on this list afterwards.
    if (!ListHoldsId(touched, kPcProgrammingInfo))
        touched.insert(touched.begin(), kPcProgrammingInfo);
    for (int id : touched) {
        if (!ListHoldsId(excluded, id))
            AppendIfNew(plan, id);
    }
    return 1;
}

int AddCheckIdsToPlan(const FixedDataModuleLists& job, ModuleWritePlan& plan) {
    // The limit of 0x10000 keeps the cast to int in range, and AppendIfNew refuses that value: a
    // checkDataId of 0x80000005 adds nothing.
    for (const _st_limited_entry& entry : job.entries)
        AppendIfNew(plan, static_cast<int>(std::min<std::uint32_t>(entry.checkDataId, 0x10000)));
    return 1;
}

int AddCopySourceIdsToPlan(const FixedDataModuleLists& job, ModuleWritePlan& plan) {
    for (int id : job.copySourceIds)
        AppendIfNew(plan, id);
    return 1;
}

int AddChangedIdsToPlan(const FixedDataModuleLists& job, ModuleWritePlan& plan) {
    for (int id : job.changedIds) {
        if (id != kPcProgrammingInfo)
            AppendIfNew(plan, id);
    }
    return 1;
}

int ApplyFixedDataModules(const RadioDataImage* readBack, const std::vector<std::string>& names,
                          FixedDataModuleLists& job, RadioDataImage* outgoing,
                          ModuleWritePlan& outgoingPlan) {
    // Emptied before the early return, so that results of a previous application cannot reach the
    // plan or the user.
    job.changedIds.clear();
    job.notices.clear();
    if (GetRadioAlignmentTemplateFileName(outgoing).empty())
        return 1;
    ModuleNumberRecord record(GetRadioModuleNumber(outgoing));
    FixedDataModuleApplication application(readBack, outgoing, outgoingPlan);
    const ModuleEntriesByPath conditional = GroupModuleEntries(job.entries);
    for (const std::string& name : names) {
        const FixedDataModuleFile& module = job.files.Module(ModulePath(name));
        if (!module.Name().valid)
            continue;
        const ModuleCandidate candidate =
            ChosenModuleCandidate(name, module.Name().number, module, job.refusedIds,
                                  [&] { return ModuleAppliesToRadio(module, outgoing); });
        // The merge is passed as a callback, so Take decides whether the module is applied at all.
        record.Take(candidate,
                    [&] { return application.ApplyModule(module, OwnEntries(conditional, module.Path())); });
    }
    for (std::uint32_t id : application.ChangedIds())
        job.changedIds.push_back(static_cast<int>(id));
    job.notices = record.Notices();
    for (const ModuleNotice& notice : job.notices)
        HS_LOG(kLogWarning, ModuleNoticeLogLine(notice));
    // Stored after the merging, so a module entry that writes data type 6 cannot replace the
    // number. A negative value leaves the number in the image alone.
    const std::int64_t highest = record.NumberToStore();
    if (highest >= 0)
        SetRadioModuleNumber(outgoing, highest);
    return 1;
}
