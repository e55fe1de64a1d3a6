/*
 * Paints the grids' cell pictures at run time with QPainter. Load maps a resource id to one of
 * three painters; the checked box and both check marks share the path made by Tick, scaled to
 * their size. Each call paints a new pixmap, as nothing is cached here.
 */
#include "ui/grid/GridPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kBoxWidth = 15;
constexpr int kBoxHeight = 14;
constexpr int kIconSize = 16;

// The tick inside a box of the given size: down from the left, up to the right.
QPainterPath Tick(double left, double top, double width, double height) {
    // The corners are fractions of the given size: for Tick(3, 3, 10, 10) the path runs from (3,
    // 8.5) down to (6.8, 12) and up to (13, 4).
    QPainterPath path;
    path.moveTo(left, top + height * 0.55);
    path.lineTo(left + width * 0.38, top + height * 0.9);
    path.lineTo(left + width, top + height * 0.1);
    return path;
}

} // namespace

QPixmap GridPictures::Load(int resourceId) {
    switch (resourceId) {
    case kUncheckedBox:
        return Box(false);
    case kCheckedBox:
        return Box(true);
    case kCheckMark:
        return Mark(QColor(0, 0, 0));
    case kGrayCheckMark:
        return Mark(QColor(160, 160, 160));
    case kPlayButton:
        return Play();
    default:
        return {};
    }
}

QPixmap GridPictures::Box(bool checked) {
    QPixmap picture(kBoxWidth, kBoxHeight);
    // A new QPixmap has undefined content, so it is cleared before the painting starts.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const QRect box(1, 0, 13, 13);
    painter.fillRect(box, Qt::white);
    painter.setPen(QColor(64, 64, 64));
    // With a one pixel pen drawRect covers one pixel more than the rectangle's width and height,
    // so 12 x 12 puts the frame on the edge of the 13 x 13 box.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    if (checked) {
        // Switched on only after the frame is drawn, which keeps the frame's lines sharp.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(Tick(box.left() + 3, box.top() + 3, 7, 7));
    }
    return picture;
}

QPixmap GridPictures::Mark(const QColor& color) {
    QPixmap picture(kIconSize, kIconSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(Tick(3, 3, 10, 10));
    return picture;
}

// A raised button with a right-pointing triangle.
QPixmap GridPictures::Play() {
    QPixmap picture(kIconSize, kBoxHeight);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // One less than the picture each way: the outline then ends on the last column, 15, and the
    // last row, 13, which the fill of 15 x 13 leaves out.
    const QRect button(0, 0, kIconSize - 1, kBoxHeight - 1);
    painter.fillRect(button, QColor(224, 224, 224));
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(button);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    triangle.moveTo(5, 3);
    triangle.lineTo(11, 6.5);
    triangle.lineTo(5, 10);
    triangle.closeSubpath();
    painter.fillPath(triangle, QColor(0, 128, 0));
    return picture;
}
