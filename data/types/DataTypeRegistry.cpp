/*
 * Owns the radio and legacy type lists and answers questions about an id by combining a list with
 * the buffers of an image. Addresses come from the list's offsets plus the image's own bytes or
 * tag buffer. The block copies take address and size separately and go ahead only when both
 * lookups succeed.
 */
#include "data/types/DataTypeRegistry.h"

#include "data/fields/DirectField.h"

#include "data/types/RadioDataTypeTable.h"

#include <cstring>

namespace {

// Changeable only here; the rest of the program sees it through the const reference below.
DataTypeList g_radioDataTypes{RadioDataTypeTable()};

} // namespace

const DataTypeList& g_DataTypeList = g_radioDataTypes;
DataTypeList g_LegacyDataTypeList{LegacyDataTypeTable()};

// Pointers obtained earlier from FindDataType must not be used after this, because the rows are
// replaced.
void InitDataTypeTable() {
    g_radioDataTypes.Build(RadioDataTypeTable());
    g_LegacyDataTypeList.Build(LegacyDataTypeTable());
}

int GetDataTypeInfo(std::uint16_t id, _address_t* info, int force) {
    const _address_t* record = g_DataTypeList.Find(id);
    if (record == nullptr)
        return 0;
    // The record is copied before the enabled test, so info is filled for a disabled type even
    // though the result is 0.
    if (info != nullptr)
        *info = *record;
    return (record->enabled != 0 || force != 0) ? 1 : 0;
}

const _address_t* FindDataType(std::uint16_t id) {
    return g_DataTypeList.Find(id);
}

std::uint8_t* GetDataAddr(std::uint16_t id, RadioDataImage* image) {
    if (image == nullptr)
        return nullptr;
    // Without a tag buffer, types whose block lies there get a null address.
    std::uint8_t* tags = image->tagBuffer != nullptr ? image->tagBuffer->bytes : nullptr;
    return g_DataTypeList.BlockAddress(id, image->bytes, tags);
}

const std::uint8_t* GetDataAddr(std::uint16_t id, const RadioDataImage* image) {
    return GetDataAddr(id, const_cast<RadioDataImage*>(image));
}

std::uint16_t DataTypeAtImageOffset(std::size_t offset) {
    return g_DataTypeList.TypeAtImageOffset(offset);
}

bool HoldsFieldRow(const RadioDataImage* image, const DirectField& field, std::uint32_t row) {
    return image->Holds(DataTypeAtImageOffset(field.OffsetOf(row, 0)));
}

bool WriteDataBlock(std::uint16_t id, RadioDataImage* image, const void* source) {
    _address_t info{};
    std::uint8_t* block = GetDataAddr(id, image);
    // Called with force 0, so a disabled type is refused although GetDataAddr finds its block.
    if (source == nullptr || block == nullptr || GetDataTypeInfo(id, &info, 0) == 0)
        return false;
    // The caller's buffer must hold at least info.size bytes; its length is not known here.
    std::memcpy(block, source, info.size);
    return true;
}

bool ReadDataBlock(std::uint16_t id, const RadioDataImage* image, void* destination) {
    _address_t info{};
    const std::uint8_t* block = GetDataAddr(id, image);
    if (destination == nullptr || block == nullptr || GetDataTypeInfo(id, &info, 0) == 0)
        return false;
    std::memcpy(destination, block, info.size);
    return true;
}

int GetV928TypeInfo(std::uint16_t id, _address_t* info) {
    const _address_t* record = g_LegacyDataTypeList.Find(id);
    if (record == nullptr)
        return 0;
    if (info != nullptr)
        *info = *record;
    return 1;
}

std::uint8_t* GetV928DataAddr(std::uint16_t id, LegacyDataImage* image) {
    return image != nullptr ? g_LegacyDataTypeList.BlockAddress(id, image->bytes, nullptr) : nullptr;
}
