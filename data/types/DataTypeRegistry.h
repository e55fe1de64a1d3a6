#pragma once
// HS730's data-type registry: the process-wide lists of the radio data types
// and of the legacy data types, and the operations every screen, job and
// file reader uses to get from a data-type id to its record and its bytes.
//
// Both lists are built from their static tables before main runs;
// InitDataTypeTable rebuilds them (start-up calls it once), and nothing
// changes them afterwards: which types an image holds and which a save
// writes are the image's own (RadioDataImage::held and selected), so the
// radio types' records are read-only to the rest of the program and their
// selected field stays as the table has it.
#include "data/image/LegacyDataImage.h"
#include "data/image/RadioDataImage.h"
#include "data/types/DataTypeList.h"

struct DirectField;

#include <cstdint>

extern const DataTypeList& g_DataTypeList; // the radio data types
extern DataTypeList g_LegacyDataTypeList;  // the data types of the old file layout

void InitDataTypeTable();

// 0 when the id is not a radio data type. Otherwise copies its record to
// info (when given) and returns 1 when it is enabled or force is set, else 0.
int GetDataTypeInfo(std::uint16_t id, _address_t* info = nullptr, int force = 0);

// The type's record, null for an unknown id. Nothing of it changes after
// start-up, so any thread may read it (a file handed over is checked while
// the window thread works).
const _address_t* FindDataType(std::uint16_t id);

// The type's block in the image or in the image's tag buffer; null for a type
// without a block (id 90) and for an unknown id. Flags are not consulted.
std::uint8_t* GetDataAddr(std::uint16_t id, RadioDataImage* image);
const std::uint8_t* GetDataAddr(std::uint16_t id, const RadioDataImage* image);

// The data type whose block in the image (not in its tag buffer) holds the
// byte at the offset: which block a field's row lies in, for a change that
// may touch only the blocks an image holds. kDataTypeTableEnd for a byte of
// no data type.
std::uint16_t DataTypeAtImageOffset(std::size_t offset);
// Whether the image holds the block that the field's row (its first byte)
// lies in: a change or a repair over many rows of a table reaches only
// the blocks the image holds.
bool HoldsFieldRow(const RadioDataImage* image, const DirectField& field, std::uint32_t row);

// Copy exactly the type's size between its block and the caller's buffer when
// the type is known, enabled and has a block; true when they copied.
bool WriteDataBlock(std::uint16_t id, RadioDataImage* image, const void* source);
bool ReadDataBlock(std::uint16_t id, const RadioDataImage* image, void* destination);

// 1 and a copy of the legacy record when the id is a legacy data type, else 0.
int GetV928TypeInfo(std::uint16_t id, _address_t* info);
// The legacy type's place in the legacy image, or null.
std::uint8_t* GetV928DataAddr(std::uint16_t id, LegacyDataImage* image);
