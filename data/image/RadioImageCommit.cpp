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

void CommitRadioImage(RadioDataImage* target, const RadioDataImage* source, bool withTags) {
    if (target == nullptr || source == nullptr || target == source)
        return;
    const DataTypeSet changed = ChangedDataTypes(target, source, withTags);
    target->selected |= changed;
    target->held |= changed;
    std::memcpy(target->bytes, source->bytes, RadioDataImage::kSize);
    if (withTags && target->tagBuffer != nullptr && source->tagBuffer != nullptr &&
        target->tagBuffer != source->tagBuffer)
        std::memcpy(target->tagBuffer->bytes, source->tagBuffer->bytes, TagDataBuffer::kSize);
}
