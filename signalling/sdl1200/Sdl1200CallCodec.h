#pragma once
// The SDL1200 call list between the call records and the texts of its grid
// cells, with no window: one call row as the texts its 24 cells show, the
// call ID rules of each call type and the ID status. The call list's grid
// shows these texts; its own handlers only put them into cells.
#include "data/image/RadioDataImage.h"
#include "platform/grid/GridColor.h"

#include <array>
#include <cstddef>
#include <string>

namespace sdl1200call {

enum Column : int {
    kNumberColumn = 0,
    kTypeColumn = 1,
    kIdColumn = 2,
    kIdStatusColumn = 3,
    kTagColumn = 4,
    kAckColumn = 5,
    kRingToneColumn = 6,
    kTonePlayColumn = 7,
    kFirstSystemColumn = 8,
    kColumns = 24,
};
inline constexpr int kSystems = kColumns - kFirstSystemColumn;

// Call type keys.
enum CallType : int { kIndividual = 0, kGroup = 1, kAllCall = 2 };

// The texts of a check cell: set cells are empty (they show a picture).
inline constexpr const char* kCheckSetText = "";
inline constexpr const char* kCheckClearText = " - ";

// ID status colours (0x00BBGGRR): black when the ID fits its type, red when not.
inline constexpr GridColor kIdFitsColour = 0x000000;
inline constexpr GridColor kIdWrongColour = 0x0000FF;

// One call as its grid row shows it. A check cell holds kCheckSetText or
// kCheckClearText; an option cell whose stored value has no label is empty.
struct CallRow {
    std::array<std::string, kColumns> text;
    bool vacant = false;
};

// The call type a Call Type cell names (-1 for a text that is no label).
int CallTypeOfLabel(const std::string& label);
// The type the ID rules apply for a key: a key without a label counts as
// Individual, the first row of the list.
int EffectiveCallType(int typeKey);

// The ID cell's text after an edit under the call type: "FFFF" for an ALL
// Call; else the last 4 characters of "0000" + the text upper-cased, and for
// a Group call "E" in place of the first of them.
std::string FormatCallId(int typeKey, const std::string& text);
// Individual 0001-DFFF, Group E001-EFFF, ALL Call FFFF.
bool CallIdFits(int typeKey, const std::string& idText);
// What the ID editor starts from: a Group call edits only the 3 digits after
// its "E".
std::string CallIdEditText(int typeKey, const std::string& idText);
int CallIdEditLength(int typeKey);
// A call ID key: a hexadecimal digit comes back upper-cased, anything else
// as 0.
int FilterCallIdKey(int key);

// The check cell text of a state, and the state of a check cell text.
std::string CheckCellText(bool set);
bool IsCheckCellSet(const std::string& text);

// The row of call n (0-15). Reading the name gives a call without a name
// tag its own tag (written into the record).
CallRow LoadCallRow(RadioDataImage* image, int n);
// The columns a row stores, in the order it stores them: ID, name, type,
// ACK, ring tone, systems. The vacant flag and the ID status are not stored
// from the row.
inline constexpr int kStoredColumnCount = 5 + kSystems;
constexpr std::array<int, kStoredColumnCount> StoredColumns() {
    std::array<int, kStoredColumnCount> columns{kIdColumn, kTagColumn, kTypeColumn, kAckColumn,
                                                kRingToneColumn};
    for (int j = 0; j < kSystems; ++j)
        columns[static_cast<std::size_t>(5 + j)] = kFirstSystemColumn + j;
    return columns;
}
inline constexpr std::array<int, kStoredColumnCount> kStoredColumns = StoredColumns();
// Stores one cell's text into call n. An ID that is not all hexadecimal
// digits and option texts that are no labels leave their fields as they are.
void StoreCallCell(RadioDataImage* image, int n, int column, const std::string& text);
// Stores the row's texts into call n, cell by cell in kStoredColumns' order.
void StoreCallRow(RadioDataImage* image, int n, const CallRow& row);

} // namespace sdl1200call
