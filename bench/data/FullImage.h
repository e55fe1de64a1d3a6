#pragma once
// A full image for the data-file benchmarks: every data type filled with the
// same random bytes on every run, tags erased, and the firmware end byte and
// product information a data file of this radio carries.
#include "data/files/DataBlockParser.h"
#include "data/image/RadioImageHolder.h"
#include "data/types/DataTypeRegistry.h"

#include <cstring>
#include <random>

inline void FillFullImage(RadioImageHolder& holder) {
    InitDataTypeTable();
    std::mt19937 random(1);
    ResetRadioImage(holder.Image());
    std::memset(holder.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
    for (const DataTypeRow& row : g_DataTypeList) {
        const auto id = static_cast<std::uint16_t>(row.record.id);
        if (std::uint8_t* block = GetDataAddr(id, holder.Image()))
            for (std::uint32_t i = 0; i < row.record.size; ++i)
                block[i] = static_cast<std::uint8_t>(random());
    }
    GetDataAddr(1, holder.Image())[4] = ':';
    std::uint8_t* product = GetDataAddr(3, holder.Image());
    product[0] = 1;
    product[2] = ProductModelCode & 0xFF;
    product[3] = ProductModelCode >> 8;
}
