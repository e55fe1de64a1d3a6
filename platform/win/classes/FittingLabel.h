#pragma once
// The text of a "Static" control, shown whole in the room the dialog gives
// it, also in a language whose texts are longer than the ones the dialog
// was drawn for (FittingText): a text that does not fit (a wrapped one that
// needs more lines than the label is high, a word or a line wider than the
// label) shows in a smaller font, or cut in its middle with the whole text
// as the label's tooltip. A clipped line never shows. "&" marks a mnemonic
// where the label has a buddy.
#include "platform/win/classes/FittingText.h"

#include <QLabel>

class FittingLabel : public FittingText<QLabel> {
public:
    explicit FittingLabel(QWidget* parent);

protected:
    bool Fits() const override;
    bool Marked() const override { return buddy() != nullptr; }
};
