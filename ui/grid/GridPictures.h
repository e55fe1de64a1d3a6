#pragma once
// The small pictures the grids show in cells, drawn by the program itself
// and named by their resource ids: the unchecked box (bitmap 901) and the
// checked box (bitmap 905), 15 x 14 pixels, and the check mark (icon 160)
// and the grey check mark (icon 902), 16 x 16 pixels, and the play button of
// the tone preview cells (bitmap 920), 16 x 14 pixels.
#include <QPixmap>

class GridPictures {
public:
    static constexpr int kUncheckedBox = 901;
    static constexpr int kCheckedBox = 905;
    static constexpr int kCheckMark = 160;
    static constexpr int kGrayCheckMark = 902;
    static constexpr int kPlayButton = 920;

    // The picture of a resource id; a null picture for any other id.
    static QPixmap Load(int resourceId);

private:
    static QPixmap Box(bool checked);
    static QPixmap Mark(const QColor& color);
    static QPixmap Play();
};
