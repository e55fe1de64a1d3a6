#include "platform/win/classes/FittingLabel.h"

#include <algorithm>

FittingLabel::FittingLabel(QWidget* parent) : FittingText<QLabel>(parent) {}

// QLabel's own measures. A text of one line is never too high: a label no
// higher than its line shows it whole; more lines are.
bool FittingLabel::Fits() const {
    if (text().isEmpty())
        return true;
    if (!wordWrap()) {
        const QSize need = sizeHint();
        return need.width() <= width() && (!text().contains('\n') || need.height() <= height());
    }
    if (minimumSizeHint().width() > width())
        return false; // a word wider than the label
    const int need = heightForWidth(width());
    const int oneLine =
        text().contains('\n') ? 0 : heightForWidth(width() + fontMetrics().horizontalAdvance(text()));
    return need <= std::max(height(), oneLine);
}
