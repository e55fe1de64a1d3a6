#include "data/image/RadioImageCommit.h"

#include "data/types/DataTypeRegistry.h"

#include <cstring>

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

EditRefusal CommitRadioImage(RadioDataImage* target, const EditCopy& copy, bool withTags) {
    EditRefusal refused;
    const RadioDataImage* source = copy.Image();
    if (target == nullptr || target == source)
        return refused;
    const DataTypeSet changed = ChangedDataTypes(target, source, withTags);
    for (std::uint16_t id : changed.Ids())
        if (!target->Holds(id))
            refused.notHeld.Add(id);
    refused.notHeld |= source->unheldReads;
    refused.copiedFrom = source->unheldSourceReads;
    if (!refused.Empty())
        return refused;
    for (std::uint16_t id : changed.Ids())
        target->MarkEdited(id);
    std::memcpy(target->bytes, source->bytes, RadioDataImage::kSize);
    if (withTags && target->tagBuffer != nullptr && source->tagBuffer != nullptr &&
        target->tagBuffer != source->tagBuffer)
        std::memcpy(target->tagBuffer->bytes, source->tagBuffer->bytes, TagDataBuffer::kSize);
    return refused;
}
