#pragma once
// The merged cells of the channel grid's two header rows in print: which
// caption spans which rows and columns ("Frequency" over RX and TX, "TAG"
// down both rows). When columns are left out of the print, a caption that
// spanned them shrinks, and one whose first column is gone moves right to
// the next column that is printed.
#include "channels/cells/ChannelColumnTable.h"

#include <array>

struct HeaderSpan {
    int rowspan = 0;
    int colspan = 0; // 0 and 0: no cell (covered by one to the left or above)
};

class ChannelHeaderSpans {
public:
    using Row = std::array<HeaderSpan, kChannelGridColumns>;

    // The spans with every column printed.
    ChannelHeaderSpans();
    // The spans with the columns whose flag is false left out.
    explicit ChannelHeaderSpans(const std::array<bool, kChannelGridColumns>& printed);

    const HeaderSpan& At(int row, int column) const {
        return m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }

private:
    void LeaveOut(int row, int column, const std::array<bool, kChannelGridColumns>& printed);

    std::array<Row, kChannelGridHeaderRows> m_rows;
};
