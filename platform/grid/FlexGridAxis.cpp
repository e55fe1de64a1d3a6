/*
 * Keeps the sizes and flags of a line of cells along one axis and turns them into pixel positions.
 * Setters that affect the layout only mark the positions stale; the next call of Start rebuilds
 * them all in one pass, so many changes in a row cost one rebuild.
 */
#include "platform/grid/FlexGridAxis.h"

#include <algorithm>

void FlexGridAxis::SetCount(int count) {
    count = std::max(count, 0);
    m_size.resize(static_cast<std::size_t>(count), -1);
    m_hidden.resize(static_cast<std::size_t>(count), 0);
    m_merge.resize(static_cast<std::size_t>(count), 0);
    // Keeps the fixed lines within the axis: with 2 fixed lines, shrinking to 1 line leaves 1
    // fixed.
    m_fixed = std::min(m_fixed, count);
    Invalidate();
}

int FlexGridAxis::SizeTwips(int index) const {
    if (!Valid(index))
        return 0;
    return m_size[index] < 0 ? m_defaultTwips : m_size[index];
}

void FlexGridAxis::SetSizeTwips(int index, int twips) {
    if (!Valid(index))
        return;
    // A negative size becomes 0, because -1 in m_size means that the line follows the default.
    m_size[index] = std::max(twips, 0);
    Invalidate();
}

void FlexGridAxis::SetDefaultTwips(int twips) {
    m_defaultTwips = std::max(twips, 0);
    Invalidate();
}

void FlexGridAxis::SetMinimumTwips(int twips) {
    m_minimumTwips = std::max(twips, 0);
    Invalidate();
}

void FlexGridAxis::SetHidden(int index, bool hidden) {
    if (!Valid(index))
        return;
    m_hidden[index] = hidden ? 1 : 0;
    Invalidate();
}

int FlexGridAxis::Pixels(int index) const {
    if (!Valid(index) || m_hidden[index])
        return 0;
    const int twips = SizeTwips(index);
    // A line of size 0 stays invisible; the minimum below applies only to lines that have a size.
    // With a minimum of 240 twips, a line of 100 gets 240 / 15 = 16 pixels.
    if (twips == 0)
        return 0;
    return std::max(twips, m_minimumTwips) / kTwipsPerPixel;
}

// Fills one entry more than there are lines, the last being the total. Lines of 10, 0 and 20
// pixels give 0, 10, 10, 30.
void FlexGridAxis::RebuildPositions() const {
    m_start.resize(m_size.size() + 1);
    int position = 0;
    for (int i = 0; i < Count(); ++i) {
        m_start[i] = position;
        position += Pixels(i);
    }
    m_start[Count()] = position;
    m_positionsValid = true;
}

int FlexGridAxis::Start(int index) const {
    if (!m_positionsValid)
        RebuildPositions();
    return m_start[std::clamp(index, 0, Count())];
}

int FlexGridAxis::IndexAt(int first, int offset) const {
    if (offset < 0)
        return -1;
    // Start must run before m_start is touched, as it rebuilds stale positions.
    const int target = Start(first) + offset;
    // The last line whose start is at or before the target and which is not empty.
    auto begin = m_start.begin() + std::clamp(first, 0, Count());
    auto end = m_start.begin() + Count();
    auto it = std::upper_bound(begin, end, target);
    if (it == begin)
        return -1;
    const int index = static_cast<int>(it - m_start.begin()) - 1;
    return target < m_start[index + 1] ? index : -1;
}

int FlexGridAxis::NextShown(int index) const {
    for (int i = std::max(index, 0); i < Count(); ++i) {
        if (Pixels(i) > 0)
            return i;
    }
    return Count();
}
