/*
 * Copy, paste, cut and insert for the rows of the LTR group table, done on the raw bytes of whole
 * rows. A copy stores the complete image and a list of row numbers; the pasting functions fetch
 * row bytes from that stored image, so they depend on an earlier save. Deleting and inserting
 * first shift the rows behind the place with MoveRows and then fill or untag the row that is left
 * over.
 */
#include "data/groups/LtrGroupClipboard.h"

#include "data/fields/signalling/LtrGroupFields.h"

#include <algorithm>
#include <cstring>

namespace {

bool IsRow(int row) {
    return row >= 0 && row < kLtrGroupRowCount;
}

std::uint8_t* RowAt(RadioDataImage* image, int row) {
    return image->bytes + kLtrGroupTableOffset + kLtrGroupRowSize * static_cast<std::uint32_t>(row);
}

// Moves rows [from, to) by distance places (positive: down), within the table.
void MoveRows(RadioDataImage* image, int from, int to, int distance) {
    // An empty range is normal: deleting row 249 asks for rows 250 to 250, and nothing has to
    // move.
    if (to <= from)
        return;
    // Source and target overlap whenever more rows move than the distance, so this has to be
    // memmove.
    std::memmove(RowAt(image, from + distance), RowAt(image, from),
                 kLtrGroupRowSize * static_cast<std::uint32_t>(to - from));
}

void CopyClipRow(RadioDataImage* image, int target, int clip) {
    std::memcpy(RowAt(image, target), LtrGroupClipboard::Instance().RowBytes(clip), kLtrGroupRowSize);
}

} // namespace

LtrGroupClipboard& LtrGroupClipboard::Instance() {
    static LtrGroupClipboard clipboard;
    return clipboard;
}

void LtrGroupClipboard::Save(int count, const RadioDataImage* image, const int* rows) {
    m_rows.clear();
    if (!m_snapshot) {
        m_snapshot = std::make_unique<RadioDataImage>();
        m_snapshot->tagBuffer = nullptr; // the rows' tags live in the rows
    }
    std::memcpy(m_snapshot->bytes, image->bytes, RadioDataImage::kSize);
    // Only row numbers are kept, in the caller's order, which is also the paste order. If no
    // listed row is valid, the clipboard ends up empty.
    for (int i = 0; i < count; ++i)
        if (IsRow(rows[i]))
            m_rows.push_back(rows[i]);
}

// i must be below Count(); before the first Save there is no snapshot to read from.
const std::uint8_t* LtrGroupClipboard::RowBytes(int i) const {
    return RowAt(m_snapshot.get(), m_rows[static_cast<std::size_t>(i)]);
}

void SaveLtrGroupClipboard(int count, const RadioDataImage* image, const int* rows) {
    LtrGroupClipboard::Instance().Save(count, image, rows);
}

void PasteLtrGroupRows(RadioDataImage* image, const int* targets, int count) {
    const int copied = LtrGroupClipboard::Instance().Count();
    const int pairs = copied == 1 ? count : std::min(count, copied);
    for (int i = 0; i < pairs; ++i)
        if (IsRow(targets[i]))
            CopyClipRow(image, targets[i], copied == 1 ? 0 : i);
}

void DeleteLtrGroupRows(int count, const int* rows, RadioDataImage* image) {
    SaveLtrGroupClipboard(count, image, rows);
    // Runs from the highest row down so that the numbers still to come stay right: with rows 3 and
    // 5, removing 5 first leaves row 3 in place.
    for (int i = count - 1; i >= 0; --i) {
        if (!IsRow(rows[i]))
            continue;
        MoveRows(image, rows[i] + 1, kLtrGroupRowCount, -1);
        SetLtrGroupTag(image, kLtrGroupRowCount - 1, "");
    }
}

void InsertLtrGroupRows(int row, RadioDataImage* image) {
    if (!IsRow(row))
        return;
    // At row 248 with five copied rows only two fit; the move range is then empty and rows 248 and
    // 249 are simply overwritten.
    const int inserted = std::min(LtrGroupClipboard::Instance().Count(), kLtrGroupRowCount - row);
    MoveRows(image, row, kLtrGroupRowCount - inserted, inserted);
    for (int i = 0; i < inserted; ++i)
        CopyClipRow(image, row + i, i);
}

void InsertNewLtrGroupRow(RadioDataImage* image, int row) {
    if (!IsRow(row))
        return;
    // The move leaves the old bytes of the row in place, so the new row starts as a duplicate of
    // the one now below it.
    MoveRows(image, row, kLtrGroupRowCount - 1, 1);
    SetLtrGroupTag(image, row, "");
}
