#pragma once
// The channels the four Direct CH rows have chosen, per group: each row's
// channel combo registers its one (group, position) here, and the other
// rows leave a registered position out of their lists for that group the
// next time they refresh. One set per dialog, empty when it opens.
#include "data/groups/ZoneChannelList.h"

#include <array>
#include <vector>

class DirectChChosenChannels {
public:
    bool Contains(int zone, int position) const;
    // Nothing for a group outside 0-31 or a position already there.
    void Add(int zone, int position);
    void Remove(int zone, int position);

private:
    static bool IsZone(int zone) { return zone >= 0 && zone < kZoneCount; }

    std::array<std::vector<int>, kZoneCount> m_positions;
};
