#pragma once
// What is being dragged between the lists of one 2-Tone or 5-Tone System
// screen: the source list fills it when a drag starts, the system list reads
// it on a drop, and every list clears it when the drag ends. Rows move only
// within the program, so the state is process-wide and never on the
// clipboard.
#include <cstdint>

class CVSFlexGrid;

// state: 0 nothing, 2 rows of the encode list, 3 rows of the decode list.
// numbers[p] is the number in column 0 of selected data row p of the source
// (1-based), 0xFF for a row not dragged.
struct TwoToneDragState {
    std::int32_t state = 0;
    std::int32_t reserved = 0;
    std::uint8_t numbers[16] = {};
};
struct FiveToneDragState {
    std::int32_t state = 0;
    std::int32_t reserved = 0;
    std::uint8_t numbers[32] = {};
};

constexpr std::int32_t kToneDragNone = 0;
constexpr std::int32_t kToneDragEncodeRows = 2;
constexpr std::int32_t kToneDragDecodeRows = 3;
constexpr std::uint8_t kToneDragNoRow = 0xFF;

TwoToneDragState& GetTwoToneDragState();
FiveToneDragState& GetFiveToneDragState();

// A drag starts on a 2-tone list: from the encode grid (1014) state 2, from
// the decode grid (1015) state 3, each with the numbers of the grid's
// selected rows; from any other grid the whole state becomes zero.
void StartTwoToneDrag(CVSFlexGrid* grid, int gridId);
// A drag ends on any 2-tone list.
void EndTwoToneDrag();
// The same for the 5-tone lists.
void StartFiveToneDrag(CVSFlexGrid* grid, int gridId);
void EndFiveToneDrag();

// The numbers of the grid's selected data rows (column 0) into numbers:
// count entries, 0xFF where a row is not dragged or shows no number.
void FillDragNumbers(CVSFlexGrid* grid, std::uint8_t* numbers, int count);
