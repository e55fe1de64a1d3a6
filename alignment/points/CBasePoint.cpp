/*
 * Picks three base points from the radio's band type and hands them out by index.
 */
#include "alignment/points/CBasePoint.h"

#include "data/fields/settings/RadioInfoFields.h"

#include <algorithm>

CBasePoint::CBasePoint(const RadioDataImage* image) {
    const std::uint32_t bandType = GetRadioInfoBandType(image);
    if (bandType >= 1 && bandType <= 3)
        m_points = {1, 7, 14};
    else
        m_points = {0, 7, 14};
}

int CBasePoint::GetPoint(int index) const {
    if (m_points.empty())
        return 0;
    // Index 5 gives point 14. The empty test above must stay, since clamp needs a lower bound no
    // greater than the upper.
    return m_points[static_cast<std::size_t>(std::clamp(index, 0, GetCount() - 1))];
}

int CBasePoint::GetCount() const {
    return static_cast<int>(m_points.size());
}
