// Where the related-items window goes beside its owner: at the owner's
// right, else at its left, else over the owner against the work area's edge
// with more room, ending above the owner's buttons; always on the work area.
#include "ui/related/RelatedWindowPlace.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kWidth = 284;

TEST(RelatedWindowPlace, BesideTheOwnerWhereThereIsRoomElseOnTheWorkAreaClearOfItsButtons) {
    const CRect screen(0, 0, 1024, 768);
    const CRect noButtons;
    const struct Case {
        const char* what;
        CRect owner;
        CRect area;
        CRect buttons;
        CRect expected;
    } cases[] = {
        {"room at the right", {100, 100, 600, 500}, screen, noButtons, {600, 100, 884, 500}},
        {"room at the left only", {600, 100, 1000, 500}, screen, noButtons, {316, 100, 600, 500}},
        {"a panel takes the room at the left",
         {320, 100, 800, 500},
         {60, 0, 1024, 768},
         noButtons,
         {60, 100, 344, 500}},
        // Emergency on a screen of 1024 x 768: 46 pixels at its right, 45 at its left.
        {"no room, over the owner, above OK and Cancel",
         {45, 164, 978, 604},
         screen,
         {780, 572, 970, 596},
         {740, 164, 1024, 572}},
        {"no room, buttons away at the other side",
         {45, 164, 978, 604},
         screen,
         {60, 572, 250, 596},
         {740, 164, 1024, 604}},
        {"no room, more of it at the left", {47, 164, 980, 604}, screen, noButtons, {0, 164, 284, 604}},
        {"an owner higher than the work area", {100, -20, 600, 800}, screen, noButtons, {600, 0, 884, 768}},
    };
    ASSERT_EQ(std::size(cases), 7u);
    for (const Case& c : cases) {
        const CRect placed = RelatedWindowPlace(c.owner, kWidth, c.area, c.buttons);
        EXPECT_EQ(placed, c.expected) << c.what << ": " << placed.left << "," << placed.top << " - "
                                      << placed.right << "," << placed.bottom;
        EXPECT_TRUE(placed.left >= c.area.left && placed.right <= c.area.right && placed.top >= c.area.top &&
                    placed.bottom <= c.area.bottom)
            << c.what;
    }
}

} // namespace
