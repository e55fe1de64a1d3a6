/*
 * Applies a module file's entries to the outgoing image and, for conditional entries, to the write
 * plan. ApplyModule loads the module's blocks into m_module, then runs the unchecked entries and
 * after them the conditional ones; whatever they write goes through CopySpan. Conditions are
 * judged on the snapshot taken at construction or on the radio's read-back, not on the outgoing
 * image as it changes. The object keeps its record of filled and changed blocks from one module to
 * the next.
 */
#include "data/radio/FixedDataModuleApplication.h"

#include "data/alignment/AdjDspChecksum.h"
#include "data/types/DataTypeRegistry.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint32_t kDspSetData = 83;

} // namespace

FixedDataModuleApplication::FixedDataModuleApplication(const RadioDataImage* readBack,
                                                       RadioDataImage* outgoing, ModuleWritePlan& plan)
    : m_readBack(readBack), m_outgoing(outgoing), m_plan(plan) {
    // The outgoing image and the plan must be ready before construction. Ids appended later do not
    // enter m_sent, so conditions on them are still judged by the read-back.
    CopyRadioImage(m_snapshot.Image(), outgoing);
    for (std::size_t id = 0; id < DataTypeSet::kIds; ++id) {
        if (plan.HoldsId(static_cast<std::uint16_t>(id)))
            m_sent.Add(static_cast<std::uint16_t>(id));
    }
}

ModuleBlocksRead
FixedDataModuleApplication::ApplyModule(const FixedDataModuleFile& module,
                                        const std::vector<const _st_limited_entry*>& conditional) {
    const ModuleEntryWalk entries(module, ModuleBlockSize);
    const ModuleBlocksRead read = LoadModule(module, entries);
    // The outgoing image and the plan are untouched up to here, so a module that fails to load
    // changes neither.
    if (read != ModuleBlocksRead::Whole)
        return read;
    ApplyModuleEntries(module, entries);
    for (const _st_limited_entry* entry : conditional)
        ApplyConditionalEntry(module, *entry);
    return read;
}

// The entries take the module image's bytes only from blocks the module
// gives whole, which no entry changes there: one reading serves them all.
ModuleBlocksRead FixedDataModuleApplication::LoadModule(const FixedDataModuleFile& module,
                                                        const ModuleEntryWalk& entries) {
    StoredBlockList stored;
    RejectedIdList rejected;
    const ModuleBlocksRead read = module.ReadBlocks(m_module.Image(), &stored, &rejected);
    if (read != ModuleBlocksRead::Whole)
        return read;
    std::vector<std::uint16_t> storedIds;
    for (const StoredBlock& block : stored)
        storedIds.push_back(block.id);
    return entries.BlocksFitTheirTypes(storedIds, rejected) ? read : ModuleBlocksRead::WrongSize;
}

// A block already in the plan keeps its outgoing bytes. One outside it is first filled whole from
// the read-back, so the bytes around a patched span are the radio's own. m_filled makes this
// happen once per block: a second fill would wipe out the spans earlier entries wrote.
void FixedDataModuleApplication::MakeWritable(std::uint32_t id, bool appendToPlan) {
    const auto dataId = static_cast<std::uint16_t>(id);
    if (m_plan.HoldsId(dataId))
        return;
    if (m_filled.insert(id).second) {
        _address_t info{};
        GetDataTypeInfo(dataId, &info, 1);
        std::memcpy(GetDataAddr(dataId, m_outgoing), GetDataAddr(dataId, m_readBack), info.size);
    }
    // Kept outside the fill test, so a block that an unconditional entry filled without adding it
    // to the plan can still join the plan later.
    if (appendToPlan)
        m_plan.AppendId(dataId);
}

void FixedDataModuleApplication::CopySpan(std::uint32_t id, std::int64_t offset, const RadioDataImage* source,
                                          std::uint32_t sourceId, std::int64_t sourceOffset,
                                          std::int64_t size, bool appendToPlan) {
    MakeWritable(id, appendToPlan);
    std::memcpy(GetDataAddr(static_cast<std::uint16_t>(id), m_outgoing) + offset,
                GetDataAddr(static_cast<std::uint16_t>(sourceId), source) + sourceOffset,
                static_cast<std::size_t>(size));
    m_changed.insert(id);
    // Runs after each span copied into this block, once the new bytes are in place.
    if (id == kDspSetData)
        UpdateAdjDspChecksum(m_outgoing);
}

// Copies one span of the read-back to each listed offset where it fits. For a block of 100 bytes
// and a size of 16, offset 0 is written and offset 90 is skipped, since it would end at 106; the
// result is still true. The source is the read-back, so changes already made to the outgoing image
// are not picked up.
bool FixedDataModuleApplication::ApplyCopy(const FixedDataModuleFile& module, const std::string& section,
                                           std::uint32_t id, std::int64_t size, bool appendToPlan) {
    const std::uint32_t copyId = ModuleCopyId(module, section, id);
    const std::int64_t copyOffset = ModuleCopyOffset(module, section);
    // The entry was checked when it was read; the source span is checked
    // again so that nothing is ever copied from outside its block.
    if (!SpanFitsBlock(copyOffset, size, ModuleBlockSize(copyId)))
        return false;
    const std::int64_t blockSize = ModuleBlockSize(id);
    bool copied = false;
    for (std::int64_t t : ModuleEntryOffsets(module, section)) {
        if (SpanFitsBlock(t, size, blockSize)) {
            CopySpan(id, t, m_readBack, copyId, copyOffset, size, appendToPlan);
            copied = true;
        }
    }
    return copied;
}

void FixedDataModuleApplication::ApplyModuleEntries(const FixedDataModuleFile& module,
                                                    const ModuleEntryWalk& entries) {
    for (const ModuleEntryWalk::Entry& entry : entries.UncheckedEntries()) {
        const std::int64_t size = ModuleEntrySize(module, entry.section, ModuleBlockSize(entry.dataId));
        if (entry.copy) {
            // Unconditional entries patch the outgoing image but leave the plan as it is.
            ApplyCopy(module, entry.section, entry.dataId, size, false);
            continue;
        }
        const std::int64_t offset = module.ReadHex(entry.section, "OFFSET", 0);
        if (SpanFitsBlock(offset, size, ModuleBlockSize(entry.dataId)))
            CopySpan(entry.dataId, offset, m_module.Image(), entry.dataId, offset, size, false);
    }
}

void FixedDataModuleApplication::ApplyConditionalEntry(const FixedDataModuleFile& module,
                                                       const _st_limited_entry& entry) {
    // The range test comes before the cast, which would turn 0x10009 into 9 and look up another
    // block.
    const bool sent =
        entry.checkDataId <= 0xFFFF && m_sent.Has(static_cast<std::uint16_t>(entry.checkDataId));
    const RadioDataImage* deciding = sent ? m_snapshot.Image() : m_readBack;
    // Patterns are tried in order, and the first that both matches and leads to a copy ends the
    // entry. A match whose span does not fit lets the next pattern try.
    for (const std::string& pattern : SplitModuleList(entry.checkData)) {
        if (!MatchCheckPattern(entry, deciding, pattern))
            continue;
        if (IsModuleCopyEntry(module, entry.section)) {
            const std::int64_t size = ModuleEntrySize(module, entry.section, ModuleBlockSize(entry.dataId));
            if (ApplyCopy(module, entry.section, entry.dataId, size, true))
                return;
            continue;
        }
        // For a check block that was not in the plan, deciding is the read-back itself, so this
        // match repeats the one above and the module's bytes are used. For a planned block the
        // snapshot may match while the radio does not; the span then gets the radio's own bytes
        // back in place of the outgoing ones.
        const bool radioMatches = MatchCheckPattern(entry, m_readBack, pattern);
        const RadioDataImage* source = radioMatches ? m_module.Image() : m_readBack;
        if (SpanFitsBlock(entry.offset, entry.size, ModuleBlockSize(entry.dataId))) {
            CopySpan(entry.dataId, entry.offset, source, entry.dataId, entry.offset, entry.size, true);
            return;
        }
    }
}
