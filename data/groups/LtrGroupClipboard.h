#pragma once
// The LTR group grid's clipboard and its row operations (copy, paste, cut,
// insert, new). One clipboard serves the whole program; it holds a snapshot
// of the image taken at the copy, so a paste writes the rows as they were
// then, whatever has changed since. It is independent of the channel
// clipboard. Rows outside the table (0-249) are ignored everywhere, and
// nothing is ever written past the last row.
#include "data/image/RadioDataImage.h"

#include <memory>
#include <vector>

class LtrGroupClipboard {
public:
    static LtrGroupClipboard& Instance();

    // Replaces the clipboard with the listed rows of the image.
    void Save(int count, const RadioDataImage* image, const int* rows);
    int Count() const { return static_cast<int>(m_rows.size()); }
    // The 32 bytes of copied row i as they were at the copy.
    const std::uint8_t* RowBytes(int i) const;

private:
    LtrGroupClipboard() = default;

    std::unique_ptr<RadioDataImage> m_snapshot;
    std::vector<int> m_rows;
};

void SaveLtrGroupClipboard(int count, const RadioDataImage* image, const int* rows);
// One copied row goes to every target; otherwise copied row i to target i,
// as far as both lists go.
void PasteLtrGroupRows(RadioDataImage* image, const int* targets, int count);
// Copies the listed rows (ascending) to the clipboard, then removes them: the
// rows below move up, and the last row keeps its bytes with an empty TAG.
void DeleteLtrGroupRows(int count, const int* rows, RadioDataImage* image);
// The copied rows go in at row r; the rows from r move down and those pushed
// past the last row are dropped. Only as many copied rows as there are rows
// from r to the end go in.
void InsertLtrGroupRows(int row, RadioDataImage* image);
// Rows from r move down one (the last is dropped); row r keeps its contents
// and gets an empty TAG.
void InsertNewLtrGroupRow(RadioDataImage* image, int row);
