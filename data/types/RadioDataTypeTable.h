#pragma once
// HS730's two static registry tables, each ended by its terminator row: the
// radio data types (RadioDataTypes.def) and the legacy ones
// (LegacyDataTypes.def).
#include "data/types/DataTypeRecord.h"

#include <span>

std::span<const DataTypeRow> RadioDataTypeTable();
std::span<const DataTypeRow> LegacyDataTypeTable();
