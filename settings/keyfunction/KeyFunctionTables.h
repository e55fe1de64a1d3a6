#pragma once
// The key functions of the radio and the lists the two Key Function dialogs
// offer them from. A key's stored byte is a function code 0-139; the master
// table names every code in the order every list shows them (not code
// order), "!!RESERVED!!" for the codes the radio does not use. Each dialog
// has its own copy of the master table, translated under its own screen,
// and a variant table: one block of rows per radio variant (the functions
// that variant can assign, in master order, ended by an end row), blocks
// of a fixed size read at block x size.
#include "share/tables/OptionItem.h"

constexpr int kKeyFunctionCodes = 140; // codes 0-139
constexpr int kReservedKeyFunctions = 48;

// The portable key set (dialog 358): three blocks of 80 rows.
constexpr int kPortableKeyBlockRows = 80;
constexpr int kPortableKeyBlocks = 3;
// The mobile key set (dialog 606): two blocks of 84 rows.
constexpr int kMobileKeyBlockRows = 84;
constexpr int kMobileKeyBlocks = 2;

// The master tables: 140 rows and the end row, with their English labels
// until a dialog translates them.
OptionTable& KeyFunctionTable();
OptionTable& KeyFunctionTableM();

// The variant tables: 240 and 168 rows, no further end row. A block's rows
// after its end row are end rows or unwritten rows (key 0, no label).
const OptionTable& KeyFunctionVariantTable();
const OptionTable& KeyFunctionVariantTableM();
