/*
 * Turns drags from a screen's other lists into edits of system rows, and keeps two linked check
 * columns in step. DropAt reads the drag once through Dragged, picks the encode or decode path
 * from its state, and passes single entries to DropEncodeEntry or DropDecodeMember, which a
 * derived list implements to store them. The print cache is held by reference, so it must outlive
 * the view.
 */
#include "signalling/ToneSystemListView.h"

#include "signalling/ToneDragState.h"

HS_IMPLEMENT_DYNAMIC(ToneSystemListView, ToneListView);

ToneSystemListView::ToneSystemListView(const ToneListLayout& layout, RadioDataImage* image,
                                       const ToneSystemColumns& columns, HtmlClassCache& cache)
    : ToneListView(layout, image), m_columns(columns), m_cache(cache) {}

std::string& ToneSystemListView::HtmlCache() {
    return m_cache.text;
}

bool ToneSystemListView::HtmlCacheValid() {
    return m_cache.IsValid();
}

bool ToneSystemListView::IsDecodeColumn(long column) const {
    return column >= m_columns.firstDecode && column <= m_columns.lastDecode;
}

// Unchecking Spr imp unchecks C/D Comp; checking it leaves C/D Comp alone.
void ToneSystemListView::ApplyLinkedRule(long gridRow, long column, int oldValue, int newValue) {
    if (column != m_columns.sprImp)
        return;
    // The first option row of Spr imp has to be the unchecked one, since its key is what the rule
    // compares with.
    const int unchecked = Column(m_columns.sprImp).options[0].key;
    // A cell that was already unchecked is no change and leaves C/D Comp alone. Past this test
    // newValue is the unchecked key, and it is stored in cdComp as it stands, so both columns must
    // share that key.
    if (newValue != unchecked || oldValue == unchecked)
        return;
    SetColumnValue(Record(gridRow), m_columns.cdComp, newValue);
    WriteCell(gridRow, m_columns.cdComp);
}

void ToneSystemListView::DropAt(long gridRow, long column) {
    const DraggedRows drag = Dragged();
    if (drag.state == kToneDragNone || !IsDataRow(gridRow))
        return;
    m_grid.SetRedraw(false);
    // An encode drag over a column that takes none matches neither branch, so nothing is stored
    // and redraw still comes back on.
    if (drag.state == kToneDragEncodeRows && TakesEncodeRows(column))
        DropEncodeRows(gridRow, column, drag.numbers);
    else if (drag.state == kToneDragDecodeRows)
        DropDecodeRows(gridRow, drag.numbers);
    m_grid.SetRedraw(true);
}

// What does not fit below the last system is dropped.
void ToneSystemListView::DropEncodeRows(long gridRow, long column, std::span<const std::uint8_t> numbers) {
    long target = gridRow;
    for (const std::uint8_t number : numbers) {
        // A skipped number does not use up a row: entry 3, kToneDragNoRow, entry 5 dropped on row
        // r fill r and r + 1.
        if (number == kToneDragNoRow)
            continue;
        if (!IsDataRow(target))
            break;
        DropEncodeEntry(target, column, number);
        ++target;
    }
}

void ToneSystemListView::DropDecodeRows(long gridRow, std::span<const std::uint8_t> numbers) {
    for (const std::uint8_t number : numbers) {
        // With firstDecode at 4, number 1 gives column 4 and number 3 gives column 6. A number
        // that lands outside the decode columns is skipped and the rest still count.
        const long column = m_columns.firstDecode - 1 + number;
        if (number == kToneDragNoRow || !IsDecodeColumn(column))
            continue;
        DropDecodeMember(gridRow, column);
    }
}
