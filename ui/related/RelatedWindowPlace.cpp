/*
 * Clips the owner's vertical span to the work area, then tries the right side, the left side and
 * last an overlap.
 */
#include "ui/related/RelatedWindowPlace.h"

#include <algorithm>

CRect RelatedWindowPlace(const CRect& owner, int width, const CRect& workArea, const CRect& keepClear) {
    width = std::min(width, workArea.Width());
    const int top = std::max(owner.top, workArea.top);
    int bottom = std::min(owner.bottom, workArea.bottom);
    const int roomRight = workArea.right - owner.right;
    const int roomLeft = owner.left - workArea.left;
    int left = 0;
    if (roomRight >= width) {
        left = owner.right;
    } else if (roomLeft >= width) {
        left = owner.left - width;
    } else {
        // With a work area 0 to 1000, an owner 100 to 900 and width 300, both rooms are 100; the
        // tie goes right, so left is 700.
        left = roomRight >= roomLeft ? workArea.right - width : workArea.left;
        const CRect over(left, top, left + width, bottom);
        if (!keepClear.IsRectEmpty() && keepClear.left < over.right && keepClear.right > over.left &&
            keepClear.top > top && keepClear.top < bottom)
            bottom = keepClear.top;
    }
    return CRect(left, top, left + width, std::max(bottom, top));
}
