#pragma once
// The text of a "Static" control, shown whole in the room the dialog gives
// it, also in a language whose texts are longer than the ones the dialog
// was drawn for (TextFitter): a text that does not fit (a wrapped one that
// needs more lines than the label is high, a word or a line wider than the
// label) shows in a smaller font, or cut in its middle with the whole text
// as the label's tooltip. A clipped line never shows.
#include "platform/win/classes/TextFitter.h"

#include <QLabel>
#include <QString>

class FittingLabel : public QLabel {
public:
    explicit FittingLabel(QWidget* parent);

    // The text to show, "&" marking a mnemonic where the label has a buddy.
    void SetWholeText(const QString& text);
    const QString& WholeText() const { return m_fitter.WholeText(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Fit();
    // Whether what the label shows now fits it.
    bool Fits() const;

    TextFitter m_fitter{*this};
};
