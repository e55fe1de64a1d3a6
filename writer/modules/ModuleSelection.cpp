/*
 * Works in two stages that share the ModuleLists. SelectModuleFiles picks files by name and number
 * and puts their paths in order; ApplyModuleFiles then walks those paths, drops the modules whose
 * gates fail and turns the entries of the rest into lists of types to write and to read back. Both
 * take the radio's facts from an image, so its settings blocks must have been read by then. No
 * module data is written here, only what the later steps need is gathered.
 */
#include "writer/modules/ModuleSelection.h"

#include "data/radio/ModuleChoice.h"
#include "data/radio/ModuleNumberRecord.h"
#include "data/types/IdLists.h"
#include "platform/sys/files/WinPath.h"
#include "writer/modules/ModuleEntry.h"
#include "writer/modules/ModuleNames.h"

#include <algorithm>

namespace zu7 {

namespace {

constexpr std::uint16_t kPcProgramming = 6;

// Ids outside 16 bits are dropped before the cast, so a negative or oversized id cannot turn into
// another type.
void AddOnce(std::vector<std::uint16_t>& list, std::int64_t id) {
    if (id >= 0 && id <= 0xFFFF && !ListHoldsId(list, id))
        list.push_back(static_cast<std::uint16_t>(id));
}

// The entries of one module whose gates passed. Each conditional entry is
// kept whatever the other entries and modules write to its type: its own
// check decides it.
void TakeEntries(const FixedDataModuleFile& module, WriteJob& job, ModuleLists& lists) {
    for (std::int64_t n = 1; n <= module.EntryCount(); ++n) {
        const std::string section = EntrySection(n);
        const std::int64_t dtid = module.ReadHex(section, "DTID", 0);
        _st_limited_entry record;
        // This comes before the cast below, which would cut a DTID such as 0x10005 down to 5.
        if (!IsModuleWritableType(dtid))
            continue;
        const auto id = static_cast<std::uint16_t>(dtid);
        // An invalid entry is skipped alone and the module's other entries still count. The record
        // is kept only for kind 1, the conditional entries.
        const int kind = ApplyModuleEntry(module, section, id, &record);
        if (kind < 0)
            continue;
        if (kind == 1)
            AddEntryKey(lists, id, record);
        // Only the first valid entry for a type decides whether it joins the whole-block list: in
        // a 64-byte block, an entry of 64 bytes does and one of 16 does not. The test also keeps
        // the type from being inserted twice, which InsertSortedInt would not prevent.
        if (!ListHoldsId(job.writeIds, id)) {
            if (EntrySize(module, section, id) >= ListedBlockSize(id))
                job.wholeBlockIds.push_back(id);
            InsertSortedInt(job.writeIds, id);
        }
        // The bytes an entry decides on may lie in a type other than the one it changes, so that
        // type is listed for reading back as well.
        if (module.HasValue(section, "CHECK_DTID"))
            AddOnce(job.checkIds, ModuleCheckId(module, section, id));
        // Copies take the radio's own bytes, so their source is always read
        // back, even when an entry writes it whole.
        if (IsModuleCopyEntry(module, section))
            AddOnce(job.checkIds, ModuleCopyId(module, section, id));
    }
}

} // namespace

std::string ModulesFolder(const std::string& programFolder) {
    return programFolder + "/Modules";
}

bool SelectModuleFiles(const std::string& modulesFolder, const CADJFileInfo& image,
                       std::vector<std::string>& moduleFiles, FixedDataModuleSet& files) {
    moduleFiles.clear();
    const ModuleRadio radio = ReadModuleRadio(image);
    const auto path = [&](const std::string& name) { return modulesFolder + "/" + name; };
    // The number and the letter count come from the radio. The last callback opens a module file
    // through the shared set, so its keys are read only when the choice asks for them.
    const std::vector<ChosenModule> chosen = ChooseModules(
        ListModuleFolder(modulesFolder), GetModuleNumber(image), ModuleLetterCount(radio),
        [&](const std::string& letters) { return ModuleLettersMatch(radio, letters); },
        [&](const std::string& name) { return files.Module(path(name)).IsForced(); });
    for (const ChosenModule& module : chosen)
        moduleFiles.push_back(path(module.name));
    return !moduleFiles.empty();
}

bool HoldsModuleFiles(const std::string& modulesFolder) {
    const std::vector<std::string> names = ListModuleFolder(modulesFolder);
    // No radio is given here, so both possible letter counts are tried, and one name valid under
    // either is enough.
    return std::any_of(names.begin(), names.end(), [](const std::string& name) {
        return ReadModuleName(name, 3).valid || ReadModuleName(name, 4).valid;
    });
}

bool ApplyModuleFiles(const ModuleVersions& versions, WriteJob& job, ModuleLists& lists) {
    job.writeIds.clear();
    job.checkIds.clear();
    ClearEntryLists(lists);
    lists.filledIds.clear();
    const ModuleRadio radio = ReadModuleRadio(job.readBackImage);
    // The paths are in ascending number order, and the conditional records are appended in that
    // same order.
    for (const std::string& path : lists.moduleFiles) {
        const FixedDataModuleFile& module = lists.files.Module(path);
        // A number the radio cannot store bars the module before its gates are tried, so none of
        // its entries reach the lists.
        if (!ModuleNumberTooLarge(ParseModuleFileNumber(radio, PathFileName(path))) &&
            ModuleTakesPart(versions, radio, module))
            TakeEntries(module, job, lists);
    }
    // A type whose entries decide on its own bytes must be read back.
    for (std::uint16_t id : lists.entryIds)
        std::erase(job.wholeBlockIds, id);
    // This happens even when no module passed, so the check list is not empty while the result can
    // still be false.
    AddOnce(job.checkIds, kPcProgramming);
    return !job.writeIds.empty();
}

// The type is listed once but each record is added: two conditional entries for one type leave one
// id and two records.
void AddEntryKey(ModuleLists& lists, std::uint16_t id, const _st_limited_entry& record) {
    AddOnce(lists.entryIds, id);
    lists.entryRecords.push_back(record);
}

void ClearEntryLists(ModuleLists& lists) {
    lists.entryIds.clear();
    lists.entryRecords.clear();
}

void InsertSortedInt(std::vector<std::uint16_t>& list, std::uint16_t number) {
    // Inserting 5 into 3, 5, 9 gives 3, 5, 5, 9; a caller that wants no duplicates must look
    // first.
    list.insert(std::upper_bound(list.begin(), list.end(), number), number);
}

} // namespace zu7
