#include "data/image/RadioImageCommit.h"

#include "data/types/DataTypeRegistry.h"

#include <cstring>
#include <utility>
#include <vector>

namespace {

// The target's blocks of the refused types, to put back over the source's.
using KeptBlocks = std::vector<std::pair<std::uint16_t, std::vector<std::uint8_t>>>;

KeptBlocks BlocksOf(const DataTypeSet& ids, const RadioDataImage* image) {
    KeptBlocks kept;
    for (std::uint16_t id : ids.Ids()) {
        const std::uint8_t* block = GetDataAddr(id, image);
        kept.emplace_back(id, std::vector<std::uint8_t>(block, block + FindDataType(id)->size));
    }
    return kept;
}

} // namespace

DataTypeSet ChangedDataTypes(const RadioDataImage* before, const RadioDataImage* after, bool withTags) {
    DataTypeSet changed;
    for (const DataTypeRow& row : g_DataTypeList) {
        const auto id = static_cast<std::uint16_t>(row.record.id);
        if ((row.area == BlockArea::Tag && !withTags) || GetDataTypeInfo(id) != 1)
            continue;
        const std::uint8_t* old = GetDataAddr(id, before);
        const std::uint8_t* now = GetDataAddr(id, after);
        if (old != nullptr && now != nullptr && std::memcmp(old, now, row.record.size) != 0)
            changed.Add(id);
    }
    return changed;
}

DataTypeSet CommitRadioImage(RadioDataImage* target, const RadioDataImage* source, bool withTags) {
    DataTypeSet refused;
    if (target == nullptr || source == nullptr || target == source)
        return refused;
    const DataTypeSet changed = ChangedDataTypes(target, source, withTags);
    for (std::uint16_t id : changed.Ids())
        if (!target->Holds(id))
            refused.Add(id);
    // An edit of the copy that read a blank carried it into whatever it
    // wrote: none of the copy is taken.
    if (!source->unheldReads.Empty()) {
        refused |= source->unheldReads;
        return refused;
    }
    for (std::uint16_t id : changed.Ids())
        if (target->Holds(id))
            target->MarkEdited(id);
    const KeptBlocks kept = BlocksOf(refused, target);
    std::memcpy(target->bytes, source->bytes, RadioDataImage::kSize);
    if (withTags && target->tagBuffer != nullptr && source->tagBuffer != nullptr &&
        target->tagBuffer != source->tagBuffer)
        std::memcpy(target->tagBuffer->bytes, source->tagBuffer->bytes, TagDataBuffer::kSize);
    for (const auto& [id, bytes] : kept)
        std::memcpy(GetDataAddr(id, target), bytes.data(), bytes.size());
    return refused;
}
