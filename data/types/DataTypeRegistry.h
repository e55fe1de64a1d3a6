#pragma once
// HS730's data-type registry: the process-wide lists of the radio data types
// and of the legacy data types, and the operations every screen, job and
// file reader uses to get from a data-type id to its record and its bytes.
//
// Both lists are built from their static tables before main runs;
// InitDataTypeTable rebuilds them (start-up calls it once). The selected
// flags are the only thing that changes afterwards. Nothing locks them: the
// worker thread of a transfer job writes them only while the user-interface
// thread waits for it.
#include "data/image/LegacyDataImage.h"
#include "data/image/RadioDataImage.h"
#include "data/types/DataTypeList.h"

#include <cstdint>

extern DataTypeList g_DataTypeList;       // the radio data types
extern DataTypeList g_LegacyDataTypeList; // the data types of the old file layout

void InitDataTypeTable();

// 0 when the id is not a radio data type. Otherwise copies its record to
// info (when given) and returns 1 when it is enabled or force is set, else 0.
int GetDataTypeInfo(std::uint16_t id, _address_t* info = nullptr, int force = 0);

// The type's record, null for an unknown id. Nothing of it but the selected
// flag changes after start-up: a thread that reads its other fields one by
// one, never the flag, may run beside one that selects types (a file
// handed over is checked so while the window thread works).
const _address_t* FindDataType(std::uint16_t id);

// The type's block in the image or in the image's tag buffer; null for a type
// without a block (id 90) and for an unknown id. Flags are not consulted.
std::uint8_t* GetDataAddr(std::uint16_t id, RadioDataImage* image);
const std::uint8_t* GetDataAddr(std::uint16_t id, const RadioDataImage* image);

// Sets the selected flag of the type; nothing for an unknown id.
void SetDataTypeSelected(std::uint16_t id, int value);
// Clears the selected flag of every radio data type.
void ClearDataTypeSelection();

// Whether the document holds the type's data: its block came from a file
// that carried it, from the radio, or from the user's edit. A block that
// the file the document was opened from lacked, or that the radio would
// not give to an Upload, is not held: it is blank, no write sends it to a
// radio and no check decides on it. Like the selected flags these are the
// one document's and process-wide; every type is held at start.
bool IsDataTypeHeld(std::uint16_t id);
void SetDataTypeHeld(std::uint16_t id, bool held);

// Copy exactly the type's size between its block and the caller's buffer when
// the type is known, enabled and has a block; true when they copied.
bool WriteDataBlock(std::uint16_t id, RadioDataImage* image, const void* source);
bool ReadDataBlock(std::uint16_t id, const RadioDataImage* image, void* destination);

// 1 and a copy of the legacy record when the id is a legacy data type, else 0.
int GetV928TypeInfo(std::uint16_t id, _address_t* info);
// The legacy type's place in the legacy image, or null.
std::uint8_t* GetV928DataAddr(std::uint16_t id, LegacyDataImage* image);
