/*
 * Describes the System grid column by column in one constant table and answers the questions the
 * rest of the grid asks of it. Lookups by column number go through Sdl1200SysColumnAt, so a number
 * outside the table is handled in one place. The value lists are shared tables reached through
 * functions: translating them here changes the labels that later lookups hand out, so cell texts
 * should be filled after the translation. Visibility and the character rule are separate switches
 * on the column number and do not read the table.
 */
#include "signalling/sdl1200/Sdl1200SysColumns.h"

#include "channels/options/CheckOptionTables.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "signalling/sdl1200/Sdl1200SysOptionTables.h"

namespace {

using Kind = Sdl1200SysColumnKind;

constexpr Kind kNumber = Kind::Number;
constexpr Kind kEdit = Kind::Edit;
constexpr Kind kList = Kind::List;
constexpr Kind kCheck = Kind::Check;

// A header of one text over all three rows.
#define SAME(text) text, text

// The position of a row is its column number, so the order must match Sdl1200SysColumn and the
// setting numbers used by the grid state; a row inserted in the middle shifts each column after
// it. The time columns (32, 36, 37, 38) are edit cells that still carry a value list: it gets
// translated, but their texts are worked out by arithmetic, not looked up.
const Sdl1200SysColumnDesc kColumns[kSdl1200SysColumns] = {
    {SAME("Sys\nNo."), kNumber, 600, nullptr, 0, false},
    {SAME("Pri\nID"), kEdit, 750, nullptr, 0, false},
    {SAME("Grp\nID"), kEdit, 750, nullptr, 0, false},
    {SAME("ANI\nTrans\nType"), kList, 900, Sdl1200AniTransTypeOptions, 3301, true},
    {SAME("PTT\nSide\nTone"), kList, 660, Sdl1200SysPttSideToneOptions, 3302, true},
    {"Menu", "Call\nAlert", kCheck, 630, CheckOptions, 0, true},
    {"Menu", "Sel\nCall", kCheck, 630, CheckOptions, 0, true},
    {"Menu", "Radio\nCheck", kCheck, 630, CheckOptions, 0, true},
    {"Menu", "Stun\nRevive", kCheck, 700, CheckOptions, 0, true},
    {SAME("Basic\nSel\nCall"), kCheck, 630, CheckOptions, 0, true},
    {SAME("Remote\nMonitor"), kCheck, 630, CheckOptions, 0, true},
    {SAME("Remote\nMonitor\nEMG"), kCheck, 630, CheckOptions, 0, true},
    {SAME("Call\nStack"), kCheck, 630, CheckOptions, 0, true},
    {SAME("Call\nStack\nIcon"), kCheck, 630, CheckOptions, 0, true},
    {SAME("C/D\nComp"), kCheck, 630, CheckOptions, 0, true},
    {SAME("Sub\nAudio\nTrans"), kCheck, 630, CheckOptions, 0, true},
    {"Decode", "ID\nDisp", kCheck, 630, CheckOptions, 0, true},
    {"Decode", "Radio\nCheck", kCheck, 630, CheckOptions, 0, true},
    {"Decode", "EMG", kCheck, 630, CheckOptions, 0, true},
    {"Decode", "Sel\nCall", kCheck, 630, CheckOptions, 0, true},
    {"Decode", "Call\nAlert", kCheck, 630, CheckOptions, 0, true},
    {"Decode", "Call\nAlert", kList, 1065, Sdl1200CallAlertDecodeOptions, 3303, true},
    {"Decode", "Release\nANI Disp", kList, 990, Sdl1200SysReleaseAniDispOptions, 3316, false},
    {SAME("Trans\nLED"), kCheck, 630, CheckOptions, 0, true},
    {"Decode LED", "Mode", kList, 1275, Sdl1200LedModeOptions, 3304, true},
    {"Decode LED", "Color", kList, 810, Sdl1200LedColourOptions, 3305, true},
    {"Alert", "Mode", kList, 810, Sdl1200AlertModeOptions, 3306, true},
    {"Alert", "Repeat\nTime", kList, 810, Sdl1200AlertRepeatOptions, 3307, false},
    {"Duty", "Duty", kCheck, 630, CheckOptions, 0, true},
    {"Beep Tone", "Type", kList, 630, Sdl1200BeepToneOptions, 3308, true},
    {"Beep Tone", "Play", Kind::TonePreview, 540, nullptr, 0, true},
    {"Auto Reset", "Beep", kCheck, 630, CheckOptions, 0, true},
    {"Auto Reset", "Time", kEdit, 1065, Sdl1200HalfSecondOptions, 3309, false},
    {SAME("Alert\nBeep\nLevel"), kList, 825, Sdl1200AlertBeepLevelOptions, 3310, false},
    {SAME("Preamble\nBit\nSync"), kList, 900, Sdl1200PreambleOptions, 3311, false},
    {SAME("Clear\nto\nTrans"), kList, 1020, Sdl1200ClearToTransOptions, 3312, false},
    {SAME("Transpond\nDelay\nTime"), kEdit, 1125, Sdl1200TenMsecOptions, 3313, false},
    {SAME("Lead in\nDelay\nTime"), kEdit, 1125, Sdl1200TenMsecFromTenOptions, 3314, false},
    {SAME("ACK\nDec\nTime"), kEdit, 975, Sdl1200AckDecTimeOptions, 3315, false},
};

#undef SAME

bool IsDigit(int c) {
    return c >= '0' && c <= '9';
}

// 0-9 and A-E in either case: F is no digit of an SDL1200 ID.
bool IsIdDigit(int c) {
    return IsDigit(c) || (c >= 'A' && c <= 'E') || (c >= 'a' && c <= 'e');
}

bool IsLcdWithDisplay(int lcdType) {
    return lcdType == 2 || lcdType == 5 || lcdType == 6;
}

} // namespace

// Falling back to column 0 means callers always get a valid description: the number column has no
// list, no actions and is no check column, so a stray column number does nothing further on.
const Sdl1200SysColumnDesc& Sdl1200SysColumnAt(int column) {
    return column >= 0 && column < kSdl1200SysColumns ? kColumns[column] : kColumns[0];
}

// The pointer leads into the shared table itself, not a copy, so labels read through it are the
// translated ones once the translation has run.
const OptionItem* Sdl1200SysColumnOptions(int column) {
    const Sdl1200SysColumnDesc& desc = Sdl1200SysColumnAt(column);
    return desc.options ? desc.options().data() : nullptr;
}

// Column -1 or 39 resolves to column 0's description, whose kind is Number, and so gives false.
bool IsSdl1200SysCheckColumn(int column) {
    return column > 0 && Sdl1200SysColumnAt(column).kind == kCheck;
}

void TranslateSdl1200SysColumnOptions(int screenId) {
    for (const Sdl1200SysColumnDesc& desc : kColumns) {
        // Control 0 marks the columns with nothing to translate. The test also keeps the null list
        // functions of the number, ID and preview columns from being called below.
        if (desc.optionControl == 0)
            continue;
        OptionItem* table = desc.options().data();
        // Must come before the translation, which works on the same table; afterwards the base
        // texts could no longer be taken from it.
        SaveOptionBaseTexts(table);
        TranslateOptionTable(MakeRid(0, screenId, desc.optionControl), table);
    }
}

// Decides display only. The hidden columns 10 to 13 and 20 are still filled and saved by
// Sdl1200SysGridState, so their stored bits pass through the hidden cells.
bool IsSdl1200SysColumnShown(int column, int lcdType) {
    switch (column) {
    case 10:
    case 11:
    case 12:
    case 13:
    case kSysCallAlertHighColumn:
        return false;
    case 5:
    case 6:
    case 7:
    case kSysStunReviveMenuColumn:
    case kSysIdDisplayColumn:
        return IsLcdWithDisplay(lcdType);
    default:
        return true;
    }
}

// Judges one character without its neighbours: "1.2.3" passes for a time column, and whether the
// whole text is a number is settled when the cell is normalised.
int FilterSdl1200SysChar(int column, int character) {
    switch (column) {
    case kSysPriIdColumn:
    case kSysGrpIdColumn:
        if (!IsIdDigit(character))
            return 0;
        // Of the accepted characters only a to e lie at or above 'a', so digits and capitals pass
        // unchanged; 'c' becomes 'C'.
        return character >= 'a' ? character - 'a' + 'A' : character;
    case kSysReleaseAniColumn:
    case kSysAlertRepeatColumn:
    case kSysBeepToneColumn:
    case kSysAlertBeepLevelColumn:
    case kSysPreambleColumn:
    case kSysClearToTransColumn:
        return character;
    case kSysAutoResetTimeColumn:
    case kSysAckDecTimeColumn:
        // The comma is kept as typed here; it is read as a point when the text is turned into
        // tenths.
        return IsDigit(character) || character == '.' || character == ',' ? character : 0;
    case kSysTranspondDelayColumn:
    case kSysLeadInDelayColumn:
        return IsDigit(character) ? character : 0;
    default:
        // Columns not named above, among them the check cells and lists such as the LED mode, take
        // no characters at all.
        return 0;
    }
}
