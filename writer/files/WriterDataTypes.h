#pragma once
// The firmware writer's own knowledge of the radio's data types: its static
// table (the programming application's registry with the writer's keys and
// sizes, and a flag per radio variant) and the data-type list built from it
// for one radio variant. The list lives for the whole run; the write thread
// reads it while the user-interface thread waits, so nothing locks it.
#include "data/types/DataTypeList.h"

#include <array>
#include <cstdint>
#include <span>

namespace zu7 {

struct WriterDataTypeRow {
    DataTypeRow row;                         // record, and where the block lies: Image is area 1, Tag area 2
    std::array<std::uint32_t, 4> variants{}; // the type exists for radio variant 0-3
};

// Every row in id order: the variant-0 types, whose blocks make the image layout.
std::span<const WriterDataTypeRow> WriterDataTypeTable();

// The rows with a block, for addressing images independently of the list.
const DataTypeList& WriterImageLayout();

// Rebuilds the list from the rows flagged for the variant that have a size;
// -1 (not yet known) counts as variant 0.
void InitDataTypeTable(int radioVariant);

// 0 when the id is not in the list; else copies its record (when asked) and
// returns its enabled flag, or 1 with force.
int GetDataTypeInfo(std::uint16_t id, _address_t* info, int force);
// The list's record of the id, or null.
const _address_t* FindDataType(std::uint16_t id);
void SetDataTypeSelected(std::uint16_t id);
// The list as built last.
const DataTypeList& WriterDataTypeList();

} // namespace zu7
