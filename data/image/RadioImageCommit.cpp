#include "data/image/RadioImageCommit.h"

#include "data/types/DataTypeRegistry.h"

#include <cstring>

namespace {

void SelectChangedDataTypes(const RadioDataImage* before, const RadioDataImage* after, bool withTags) {
    for (const DataTypeRow& row : g_DataTypeList) {
        const auto id = static_cast<std::uint16_t>(row.record.id);
        if ((row.area == BlockArea::Tag && !withTags) || GetDataTypeInfo(id) != 1)
            continue;
        const std::uint8_t* old = GetDataAddr(id, before);
        const std::uint8_t* now = GetDataAddr(id, after);
        if (old != nullptr && now != nullptr && std::memcmp(old, now, row.record.size) != 0) {
            SetDataTypeSelected(id, 1);
            SetDataTypeHeld(id, true);
        }
    }
}

} // namespace

void CommitRadioImage(RadioDataImage* target, const RadioDataImage* source, bool withTags) {
    if (target == nullptr || source == nullptr || target == source)
        return;
    SelectChangedDataTypes(target, source, withTags);
    if (withTags)
        CopyRadioImage(target, source);
    else
        std::memcpy(target->bytes, source->bytes, RadioDataImage::kSize);
}
