#pragma once
// The 39 columns of the SDL1200 System grid: column 0 numbers the systems,
// columns 1 to 38 are the settings of one system record. Each column has its
// header texts, kind, starting width, value list, whether Enter, Space and
// a double click run its cell action, and whether a radio shows it.
#include "share/tables/OptionItem.h"

// Grid rows 0-2 are the header; row 3 + n is system n.
inline constexpr long kSdl1200SysHeaderRows = 3;
inline constexpr int kSdl1200SysGridSystems = 16;
inline constexpr int kSdl1200SysColumns = 39;

enum Sdl1200SysColumn : int {
    kSysNumberColumn = 0,
    kSysPriIdColumn = 1,
    kSysGrpIdColumn = 2,
    kSysAniTransColumn = 3,
    kSysPttSideToneColumn = 4,
    kSysCallAlertMenuColumn = 5,
    kSysStunReviveMenuColumn = 8,
    kSysComplementColumn = 14,
    kSysIdDisplayColumn = 16,
    kSysCallAlertHighColumn = 20,
    kSysCallAlertDecodeColumn = 21,
    kSysReleaseAniColumn = 22,
    kSysTransLedColumn = 23,
    kSysLedModeColumn = 24,
    kSysLedColourColumn = 25,
    kSysAlertModeColumn = 26,
    kSysAlertRepeatColumn = 27,
    kSysDutyColumn = 28,
    kSysBeepToneColumn = 29,
    kSysTonePlayColumn = 30,
    kSysAutoResetBeepColumn = 31,
    kSysAutoResetTimeColumn = 32,
    kSysAlertBeepLevelColumn = 33,
    kSysPreambleColumn = 34,
    kSysClearToTransColumn = 35,
    kSysTranspondDelayColumn = 36,
    kSysLeadInDelayColumn = 37,
    kSysAckDecTimeColumn = 38,
};

enum class Sdl1200SysColumnKind { Number = 0, TonePreview = 1, Edit = 2, List = 3, Check = 5 };

struct Sdl1200SysColumnDesc {
    const char* header;  // header row 0
    const char* caption; // header rows 1 and 2
    Sdl1200SysColumnKind kind;
    int width; // twips
    // The value list and the control of its translation key; none for the
    // number, preview and ID columns, and the check columns use CheckOptions
    // untranslated (control 0).
    OptionTable& (*options)();
    int optionControl;
    // Enter, Space and a double click run the column's cell action.
    bool actions;
};

// The column's row of the table; column 0's for a column outside 0-38.
const Sdl1200SysColumnDesc& Sdl1200SysColumnAt(int column);
// The column's value list; null for a column without one.
const OptionItem* Sdl1200SysColumnOptions(int column);
bool IsSdl1200SysCheckColumn(int column);

// Every column's value list keeps its English texts and takes the display
// language's, under the grid's key (0, screenId, the column's control).
void TranslateSdl1200SysColumnOptions(int screenId);

// Whether a radio of the LCD type shows the column: Remote Monitor, its EMG
// form, Call Stack, its icon and the Call Alert high bit never show; the
// menu columns and the ID display only on a radio with a display (2, 5, 6).
bool IsSdl1200SysColumnShown(int column, int lcdType);

// A character typed or pasted into a cell of the column: the character the
// cell takes (IDs: a hexadecimal digit but F, in upper case; times: digits,
// with a point or comma for those in tenths; list cells: any), or 0 when
// the column refuses it.
int FilterSdl1200SysChar(int column, int character);
