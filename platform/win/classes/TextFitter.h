#pragma once
// Keeps a control's text shown whole in the room the control has (TextFit):
// the control calls Fit when its text, size or font changed, and FontChanged
// when a font came from outside. A text cut to fit is the control's tooltip.
#include "platform/win/graphics/TextFit.h"

#include <QFont>
#include <QString>

#include <functional>

class QWidget;

class TextFitter {
public:
    explicit TextFitter(QWidget& control);

    const QString& WholeText() const { return m_wholeText; }
    void SetWholeText(const QString& text) { m_wholeText = text; }
    bool IsFitting() const { return m_fitting; }

    // A font set from outside, or come down from the parent, becomes the
    // control's own; one that only carries the smaller size given here keeps
    // the own size.
    void FontChanged();
    // Shows the whole text, or a cut one, in the own font or a smaller one:
    // setText puts a text on the control, fitsNow measures what it shows.
    // marked: "&" marks a mnemonic.
    void Fit(bool marked, const std::function<void(const QString&)>& setText,
             const std::function<bool()>& fitsNow);

private:
    void ApplyFont(const QFont& font);

    QWidget& m_control;
    QString m_wholeText;
    QFont m_ownFont;
    QFont m_shownFont;
    bool m_fitting = false;
    bool m_tooltipIsOurs = false;
};
