/*
 * Keeps a list of chosen positions per group. Add asks Contains first, so a position is held once,
 * and a group number outside the range reaches no list.
 */
#include "settings/directch/DirectChChosenChannels.h"

#include <algorithm>

bool DirectChChosenChannels::Contains(int zone, int position) const {
    if (!IsZone(zone))
        return false;
    const std::vector<int>& list = m_positions[static_cast<std::size_t>(zone)];
    return std::find(list.begin(), list.end(), position) != list.end();
}

void DirectChChosenChannels::Add(int zone, int position) {
    if (IsZone(zone) && !Contains(zone, position))
        m_positions[static_cast<std::size_t>(zone)].push_back(position);
}

void DirectChChosenChannels::Remove(int zone, int position) {
    if (!IsZone(zone))
        return;
    std::vector<int>& list = m_positions[static_cast<std::size_t>(zone)];
    const auto at = std::find(list.begin(), list.end(), position);
    // A row that last chose "Disable" registered no position, so there may be nothing to erase.
    if (at != list.end())
        list.erase(at);
}
