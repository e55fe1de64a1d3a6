#include "ui/grid/GridPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kBoxWidth = 15;
constexpr int kBoxHeight = 14;
constexpr int kIconSize = 16;

// The tick inside a box of the given size: down from the left, up to the right.
QPainterPath Tick(double left, double top, double width, double height) {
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
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const QRect box(1, 0, 13, 13);
    painter.fillRect(box, Qt::white);
    painter.setPen(QColor(64, 64, 64));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    if (checked) {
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

// A green triangle pointing right, as on a player's play key.
QPixmap GridPictures::Play() {
    QPixmap picture(kBoxWidth, kBoxHeight);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    triangle.moveTo(3, 1);
    triangle.lineTo(13, 7);
    triangle.lineTo(3, 13);
    triangle.closeSubpath();
    painter.setPen(QPen(QColor(0, 96, 0), 1));
    painter.setBrush(QColor(0, 160, 0));
    painter.drawPath(triangle);
    return picture;
}
