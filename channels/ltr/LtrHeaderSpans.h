#pragma once
// The merged header cells of an LTR grid in print, from its two caption
// rows: neighbours with equal texts in row 0 form one cell, and a column
// whose two captions are equal has one cell over both rows. Columns left
// out of the print are skipped, so a caption over them spans fewer columns.
#include "channels/cells/ChannelHeaderSpans.h"

#include <string>
#include <vector>

class LtrHeaderSpans {
public:
    LtrHeaderSpans(const std::vector<std::string> (&captions)[2], const std::vector<bool>& printed);

    // {0, 0} for a cell another one covers, or a column left out.
    const HeaderSpan& At(int row, int column) const {
        return m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }

private:
    std::vector<HeaderSpan> m_rows[2];
};
