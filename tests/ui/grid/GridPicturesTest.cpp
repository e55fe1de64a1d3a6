/*
 * Checks the grid's built-in cell pictures by size and by how many dark pixels they hold, so that
 * small drawing differences do not matter.
 */
#include "ui/grid/GridPictures.h"
#include "platform/win/testing/WindowTest.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Counts pixels that are both mostly opaque and dark. The alpha check matters because transparent
// pixels can read as black.
int DarkPixels(const QPixmap& picture) {
    const QImage image = picture.toImage();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += image.pixelColor(x, y).alpha() > 128 && image.pixelColor(x, y).lightness() < 100;
    return dark;
}

TEST(GridPicturesTest, BoxesAndMarksHaveTheirSizesAndDiffer) {
    // Pixmaps need a running Qt application, and this test has no window fixture to start one.
    TestApplication::Ensure();
    const QPixmap unchecked = GridPictures::Load(GridPictures::kUncheckedBox);
    const QPixmap checked = GridPictures::Load(GridPictures::kCheckedBox);
    const QPixmap mark = GridPictures::Load(GridPictures::kCheckMark);
    const QPixmap gray = GridPictures::Load(GridPictures::kGrayCheckMark);
    EXPECT_EQ(unchecked.size(), QSize(15, 14));
    EXPECT_EQ(checked.size(), QSize(15, 14));
    EXPECT_EQ(mark.size(), QSize(16, 16));
    // The checked box carries a tick the unchecked one lacks; the grey mark has no dark pixels.
    EXPECT_GT(DarkPixels(checked), DarkPixels(unchecked));
    EXPECT_GT(DarkPixels(mark), 10);
    EXPECT_EQ(DarkPixels(gray), 0);
    // An id that names no picture gives a null pixmap.
    EXPECT_TRUE(GridPictures::Load(1).isNull());
}

} // namespace
