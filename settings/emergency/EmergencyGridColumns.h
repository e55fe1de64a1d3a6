#pragma once
// The emergency systems grid's columns: the column table (width, value
// list, edit kind and the cell actions), the three header rows and where
// each column's value lives in an emergency record. The grid shows
// emergency records 0 ("Current") to 16 as data rows.
#include "data/fields/DirectField.h"
#include "data/image/RadioDataImage.h"
#include "share/tables/GridColumnDesc.h"

#include <array>
#include <cstdint>

constexpr int kEmgColumnCount = 37;
constexpr int kEmgHeaderRows = 3;
constexpr int kEmgRecordCount = 17;

// The columns the grid's rules name.
enum EmgColumn {
    kEmgNameColumn = 0,
    kEmgSystemTypeColumn = 1,
    kEmgChannelModeColumn = 2,
    kEmgGroupColumn = 3,
    kEmgChannelColumn = 4,
    kEmgRevertColumn = 5,
    kEmgDisplayColumn = 6,
    kEmgTagColumn = 7,
    kEmgRxTagColumn = 8,
    kEmgLedModeColumn = 9,
    kEmgLedColorColumn = 10,
    kEmgLedIntensityColumn = 11,
    kEmgSurveillanceColumn = 16,
    kEmgRxFlashColumn = 17,
    kEmgLcdBacklightColumn = 18,
    kEmgFirstDigitalColumn = 21,
    kEmgPriMicDurationColumn = 26,
    kEmgAlertPlayColumn = 29,
    kEmgRxLedModeColumn = 31,
    kEmgRxLedColorColumn = 32,
    kEmgRxAlertPlayColumn = 35,
    kEmgLastColumn = 36,
};

// Edit kinds of the column table.
enum EmgEditKind {
    kEmgKindLabel = 0, // the row name
    kEmgKindCycle = 1, // a value the cell actions step through
    kEmgKindText = 2,
    kEmgKindList = 3, // a drop-down list
    kEmgKindCheck = 5,
};

// The 37 columns in order, then the row whose column is -1. Every column's
// Space, double-click and Enter actions are equal. The option tables are
// the static ones: the group and channel columns show the hidden combos'
// rows instead, and the LED colour columns the no-colour table while no
// colour can be chosen.
const GridColumnDesc* EmergencyGridColumns();

// The header captions, rows 0-2 of each column; equal neighbours merge.
using EmgHeaderCaptions = std::array<std::array<const char*, kEmgColumnCount>, kEmgHeaderRows>;
const EmgHeaderCaptions& EmergencyGridCaptions();

// Where a column's value lives: a getter and a setter over an emergency
// record; the play columns have neither, the row name no setter.
struct EmgColumnBinding {
    int column;
    std::uint32_t (*get)(const RadioDataImage* image, int record);
    int (*set)(RadioDataImage* image, int record, std::uint32_t value);
    // The field behind a plain getter: a cell over its erased bytes shows blank.
    const DirectField* field = nullptr;
};
// The binding of the column; nullptr for a column outside 0-36.
const EmgColumnBinding* FindEmgColumnBinding(int column);
