/*
 * Walks the printed columns from left to right and gives each its span, joining neighbours with
 * equal upper captions; cells that get no span keep the empty one from the start.
 */
#include "channels/ltr/LtrHeaderSpans.h"

LtrHeaderSpans::LtrHeaderSpans(const std::vector<std::string> (&captions)[2],
                               const std::vector<bool>& printed) {
    const std::size_t columns = captions[0].size();
    m_rows[0].assign(columns, {});
    m_rows[1].assign(columns, {});
    std::vector<std::size_t> shown;
    for (std::size_t column = 0; column < columns; ++column)
        if (column < printed.size() && printed[column])
            shown.push_back(column);
    auto spansRows = [&](std::size_t column) { return captions[0][column] == captions[1][column]; };
    for (std::size_t i = 0; i < shown.size();) {
        const std::size_t first = shown[i];
        if (spansRows(first)) {
            m_rows[0][first] = {2, 1};
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        // Neighbours are counted among the printed columns: three columns under "A", the middle
        // one left out, give the first a span of 2.
        while (end < shown.size() && !spansRows(shown[end]) && captions[0][shown[end]] == captions[0][first])
            ++end;
        m_rows[0][first] = {1, static_cast<int>(end - i)};
        for (std::size_t j = i; j < end; ++j)
            m_rows[1][shown[j]] = {1, 1};
        i = end;
    }
}
