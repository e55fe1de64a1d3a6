/*
 * Applies the chosen fixed-data modules to the image read back from the radio, then carries the
 * result into the image to be written. ApplyFixedDataFile offers the module files in list order to
 * a number record, together with the means to apply them; applying one loads its blocks and copies
 * its entries into the read-back image. Blocks filled completely are noted in the shared lists.
 * RestorePreservedBlocks must run afterwards, since it uses those notes to decide which blocks may
 * be written.
 */
#include "writer/modules/ModuleApplication.h"

#include "data/radio/ModuleChoice.h"
#include "data/types/IdLists.h"
#include "platform/sys/files/WinPath.h"
#include "writer/files/WriterDataTypes.h"
#include "writer/link/Logging.h"
#include "writer/modules/ModuleEntry.h"
#include "writer/modules/ModuleNames.h"

#include <algorithm>

namespace zu7 {

namespace {

constexpr std::uint16_t kPcProgramming = 6;
constexpr std::uint16_t kAdjDspSet = 0x53;

} // namespace

// The radio's details and m_before are taken from the read-back image here, so the radio's blocks
// must have been read before an object is built.
ModuleApplication::ModuleApplication(WriteJob& job, ModuleLists& lists, const ModuleVersions& versions)
    : m_job(job), m_lists(lists), m_versions(versions), m_radio(ReadModuleRadio(job.readBackImage)),
      m_before(job.readBackImage) {}

void ModuleApplication::ApplyFixedDataFile() {
    // The lists outlive this object. An id left from an earlier run would let
    // RestorePreservedBlocks write a block that was neither read nor filled this time.
    m_lists.filledIds.clear();
    m_job.moduleNotices.clear();
    if (!BuildFixedDataFileName(m_radio)) {
        // With no file name for this radio, the emptied list keeps every block from being written.
        m_job.writeIds.clear();
        return;
    }
    // Without the radio's own number to store, every module applied now
    // would apply again at the next write. A number the radio refused to
    // give back passes every module over below, since each reads it: the
    // radio keeps the number it has, and the next write tries them again.
    if (!Read(kPcProgramming) && !Refused(kPcProgramming)) {
        m_job.writeIds.clear();
        m_job.modulesWithheld = ModulesWithheld::WithoutNumber;
        return;
    }
    // Counting starts from the number the read-back image holds.
    ModuleNumberRecord record(GetModuleNumber(m_job.readBackImage));
    // Grouped once by module path, so that ApplyModule finds a module's conditional entries
    // without searching all records.
    const ModuleEntriesByPath conditional = GroupModuleEntries(m_lists.entryRecords);
    for (const std::string& path : m_lists.moduleFiles) {
        const std::string name = PathFileName(path);
        // How a name is split depends on the radio's letter count; a name that does not parse is
        // skipped without a notice.
        const ModuleFileName parsed = ReadModuleName(name, ModuleLetterCount(m_radio));
        if (!parsed.valid)
            continue;
        const FixedDataModuleFile& module = m_lists.files.Module(path);
        // Both callables capture locals of this turn of the loop by reference, so they must not be
        // kept beyond the call.
        record.Take(ChosenModuleCandidate(name, parsed.number, module, m_job.refusedIds,
                                          [&] { return ModuleTakesPart(m_versions, m_radio, module); }),
                    [&] { return ApplyModule(module, conditional); });
    }
    m_job.moduleNotices = record.Notices();
    for (const ModuleNotice& notice : m_job.moduleNotices)
        WriteWriterLog(ModuleNoticeLogLine(notice));
    // Stored after the last module, so that no copied entry can overwrite the new number.
    SetModuleNumber(m_job.readBackImage, record.NumberToStore());
    // Without this id in the list the new number would stay in the image and never reach the
    // radio. If the block was not read, RestorePreservedBlocks drops the id again unless a module
    // filled the whole block.
    if (!ListHoldsId(m_job.writeIds, kPcProgramming))
        InsertSortedInt(m_job.writeIds, kPcProgramming);
}

// Nothing is copied unless the module's blocks were read whole. Unconditional entries go first, so
// where a conditional one covers the same bytes, the conditional one wins.
ModuleBlocksRead ModuleApplication::ApplyModule(const FixedDataModuleFile& module,
                                                const ModuleEntriesByPath& conditional) {
    const ModuleEntryWalk entries = WalkModuleEntries(module);
    const ModuleBlocksRead read = LoadFixedData(module, entries);
    if (read != ModuleBlocksRead::Whole)
        return read;
    ApplyEntries(module, entries);
    if (const auto own = conditional.find(module.Path()); own != conditional.end()) {
        for (const _st_limited_entry* record : own->second)
            ApplyEntriesFromFixedData(module, *record);
    }
    return read;
}

// The fixed-data image holds nothing but the module's blocks, which no
// entry changes: one reading serves all its entries.
ModuleBlocksRead ModuleApplication::LoadFixedData(const FixedDataModuleFile& module,
                                                  const ModuleEntryWalk& entries) {
    // The kind of module, told from its file name, decides how its block lines are decoded.
    const FixedDataForm form = ModuleKindOfName(PathFileName(module.Path())) == ModuleKind::Plain
                                   ? FixedDataForm::Plain
                                   : FixedDataForm::Scrambled;
    ModuleBlocksRead read = ModuleBlocksRead::Unreadable;
    RejectedIdList rejected;
    ReadFixedDataImage(m_fixedData, module.BlockLines(&read), form, &rejected, &m_fixedDataIds);
    // Sizes are judged only after a whole reading, so an earlier failure keeps its own result. A
    // misfit turns the result into WrongSize, and ApplyModule then copies nothing.
    if (read == ModuleBlocksRead::Whole && !entries.BlocksFitTheirTypes(m_fixedDataIds, rejected))
        return ModuleBlocksRead::WrongSize;
    return read;
}

void ModuleApplication::ApplyEntries(const FixedDataModuleFile& module, const ModuleEntryWalk& entries) {
    // A copy entry takes its bytes from the radio's own blocks, any other from the module's; a
    // missing OFFSET counts as 0.
    for (const ModuleEntryWalk::Entry& entry : entries.UncheckedEntries()) {
        if (entry.copy)
            CopyFromRadio(module, entry.section, entry.dataId);
        else
            CopyFromFixedData(entry.dataId, module.ReadHex(entry.section, "OFFSET", 0),
                              EntrySize(module, entry.section, entry.dataId));
    }
}

void ModuleApplication::ApplyEntriesFromFixedData(const FixedDataModuleFile& module,
                                                  const _st_limited_entry& record) {
    // An id above 0xFFFF gives no block. Cast without this test, 0x10006 would be taken for block
    // 6.
    const std::uint8_t* check = record.checkDataId <= 0xFFFF
                                    ? m_before.GetDataAddr(static_cast<std::uint16_t>(record.checkDataId))
                                    : nullptr;
    // The alternatives are joined by "or": the first that matches applies the entry once and ends
    // the search. With no block to check, none matches and the entry is left out.
    for (const std::string& alternative : SplitModuleList(record.checkData)) {
        if (check == nullptr || !MatchCheckBytes(check + record.checkOffset, record.checkSize, alternative))
            continue;
        const auto id = static_cast<std::uint16_t>(record.dataId);
        if (IsModuleCopyEntry(module, record.section))
            CopyFromRadio(module, record.section, id);
        else
            CopyFromFixedData(id, record.offset, record.size);
        return;
    }
}

void ModuleApplication::CopyFromFixedData(std::uint16_t id, std::int64_t offset, std::int64_t size) {
    const std::uint8_t* source = m_fixedData.GetDataAddr(id);
    // An entry is skipped silently when the module did not supply its block or when its span
    // leaves the block's listed size.
    if (!ListHoldsId(m_fixedDataIds, id) || source == nullptr ||
        !SpanFitsBlock(offset, size, ListedBlockSize(id)))
        return;
    // The offset is the same on both sides: bytes 16 to 31 of the module's block land on bytes 16
    // to 31 of the radio's.
    CopyIntoDataType(id, m_job.readBackImage, static_cast<std::size_t>(size), source + offset,
                     static_cast<std::size_t>(offset));
    Changed(id, offset, size);
}

void ModuleApplication::CopyFromRadio(const FixedDataModuleFile& module, const std::string& section,
                                      std::uint16_t id) {
    const std::uint32_t sourceId = ModuleCopyId(module, section, id);
    const std::int64_t sourceOffset = ModuleCopyOffset(module, section);
    const std::int64_t size = EntrySize(module, section, id);
    const std::uint8_t* source =
        sourceId <= 0xFFFF ? m_before.GetDataAddr(static_cast<std::uint16_t>(sourceId)) : nullptr;
    // The source was read back for the module, or the radio refused it and
    // the module was passed over; its span is checked again so that nothing
    // is ever copied from outside its block.
    if (source == nullptr || !SpanFitsBlock(sourceOffset, size, ListedBlockSize(sourceId)))
        return;
    // One source span can go to several places. Each target is checked by itself, so one that does
    // not fit is skipped and the others are still written.
    for (std::int64_t offset : ModuleEntryOffsets(module, section)) {
        if (!SpanFitsBlock(offset, size, ListedBlockSize(id)))
            continue;
        CopyIntoDataType(id, m_job.readBackImage, static_cast<std::size_t>(size), source + sourceOffset,
                         static_cast<std::size_t>(offset));
        Changed(id, offset, size);
    }
}

// Must follow every copy into the read-back image. Only a single copy covering the whole block
// marks it as filled: in a block of 64 bytes, one copy of 64 at offset 0 does, two copies of 32 do
// not.
void ModuleApplication::Changed(std::uint16_t id, std::int64_t offset, std::int64_t size) {
    if (offset == 0 && size >= ListedBlockSize(id) && !ListHoldsId(m_lists.filledIds, id))
        m_lists.filledIds.push_back(id);
    // The radio checks this block by its sum.
    if (id == kAdjDspSet)
        UpdateBlockSum(m_job.readBackImage);
}

bool ModuleApplication::Read(std::uint16_t id) const {
    return ListHoldsId(m_job.readIds, id);
}

bool ModuleApplication::Refused(std::uint16_t id) const {
    return m_job.refusedIds.Has(static_cast<std::uint16_t>(id));
}

void RestorePreservedBlocks(WriteJob& job, const ModuleLists& lists) {
    // Collected apart because the loop is still walking job.writeIds.
    std::vector<std::uint16_t> written;
    for (std::uint16_t id : job.writeIds) {
        // A block neither read nor filled whole has bytes in the read-back image that came from
        // nowhere, so writing it could destroy what the radio holds; unknown and disabled types
        // are dropped too.
        const _address_t* row = FindDataType(id);
        if (row == nullptr || row->enabled == 0 ||
            (!ListHoldsId(job.readIds, id) && !ListHoldsId(lists.filledIds, id)))
            continue;
        // The whole block is copied, so the radio's own bytes around the changed entries are
        // written back unchanged.
        CopyIntoDataType(id, job.writeImage, CADJFileInfo::BlockSize(id), job.readBackImage.GetDataAddr(id),
                         0);
        SetDataTypeSelected(id);
        written.push_back(id);
    }
    // From here on the list names only blocks whose data is in the write image, in their former
    // order.
    job.writeIds = written;
}

} // namespace zu7
