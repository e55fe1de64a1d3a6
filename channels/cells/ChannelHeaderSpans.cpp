/*
 * Builds the span table of the two header rows in print, starting from the full grid and then
 * taking out the columns that are not printed. At first a caption spans both rows of its column, a
 * pair shares one caption over two cells, and {0, 0} marks a place without a cell. The second
 * constructor starts from that layout and lets LeaveOut shrink or move the captions.
 */
#include "channels/cells/ChannelHeaderSpans.h"

namespace {

constexpr int kFirstOfPair[] = {6, 12, 17, 20, 28, 43, 45, 47, 53, 55, 57, 59};
constexpr int kSplitColumn = 5; // its caption sits in both rows apart
constexpr int kCoveredColumns[] = {30, 31};

} // namespace

ChannelHeaderSpans::ChannelHeaderSpans() {
    for (int column = 0; column < kChannelGridColumns; ++column) {
        m_rows[0][static_cast<std::size_t>(column)] = {2, 1};
        m_rows[1][static_cast<std::size_t>(column)] = {0, 0};
    }
    m_rows[0][kSplitColumn] = {1, 1};
    m_rows[1][kSplitColumn] = {1, 1};
    for (int first : kFirstOfPair) {
        const auto at = static_cast<std::size_t>(first);
        m_rows[0][at] = {1, 2};
        m_rows[0][at + 1] = {0, 0};
        m_rows[1][at] = {1, 1};
        m_rows[1][at + 1] = {1, 1};
    }
    for (int column : kCoveredColumns)
        m_rows[0][static_cast<std::size_t>(column)] = {0, 0};
}

ChannelHeaderSpans::ChannelHeaderSpans(const std::array<bool, kChannelGridColumns>& printed)
    : ChannelHeaderSpans() {
    // Right to left matters when both columns of a pair go: 7 first cuts 6's span to 1, so 6 then
    // just vanishes. The other way round, 6's caption would move past 7 onto column 8.
    for (int column = kChannelGridColumns - 1; column >= 0; --column)
        if (!printed[static_cast<std::size_t>(column)])
            for (int row = 0; row < kChannelGridHeaderRows; ++row)
                LeaveOut(row, column, printed);
}

void ChannelHeaderSpans::LeaveOut(int row, int column, const std::array<bool, kChannelGridColumns>& printed) {
    Row& cells = m_rows[static_cast<std::size_t>(row)];
    HeaderSpan& cell = cells[static_cast<std::size_t>(column)];
    if (cell.colspan == 0) {
        // A column covered from the left: the caption covering it spans one less.
        for (int left = column - 1; left >= 0; --left) {
            HeaderSpan& covering = cells[static_cast<std::size_t>(left)];
            if (covering.colspan == 0)
                continue;
            // Only a caption that reaches this column shrinks: 2 at column 6 covers 7, since 2 > 7
            // - 6.
            if (covering.colspan > 1 && covering.colspan > column - left)
                --covering.colspan;
            break;
        }
    } else if (cell.colspan >= 2) {
        for (int right = column + 1; right < kChannelGridColumns; ++right) {
            if (printed[static_cast<std::size_t>(right)]) {
                cells[static_cast<std::size_t>(right)] = {cell.rowspan, cell.colspan - 1};
                break;
            }
        }
    }
    cell = {0, 0};
}
