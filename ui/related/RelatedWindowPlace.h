#pragma once
// Where the related-items window stands beside the window it belongs to,
// all rectangles on the screen with their frames: against the owner's right
// edge, or its left edge where the work area has no room at the right, with
// the owner's top and height, and always on the work area. Where neither
// side has room it lies against the edge of the work area on the side with
// more room, over the owner, and ends above the owner's buttons there
// (keepClear, empty when the owner has none), so that OK and Cancel stay
// reachable.
#include "platform/win/graphics/CRect.h"

CRect RelatedWindowPlace(const CRect& owner, int width, const CRect& workArea, const CRect& keepClear);
