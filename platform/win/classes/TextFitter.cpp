/*
 * Tries fonts and texts on a control until TextFit finds a pair that fits, and keeps the control's
 * own font apart from the one shown. The control supplies the callbacks that set a text and
 * measure it. While Fit runs, m_fitting turns away calls that its own changes set off.
 */
#include "platform/win/classes/TextFitter.h"

#include <QWidget>

TextFitter::TextFitter(QWidget& control)
    : m_control(control), m_ownFont(control.font()), m_shownFont(control.font()) {}

void TextFitter::FontChanged() {
    if (m_fitting)
        return;
    QFont own = m_control.font();
    // With an own size of 12 shown at 9, an incoming font of size 9 is taken for the reduced one
    // and gets 12 back; size 10 becomes the new own size.
    const bool shrunk = TextFit::SizeOf(m_shownFont) < TextFit::SizeOf(m_ownFont);
    if (shrunk && TextFit::SizeOf(own) == TextFit::SizeOf(m_shownFont))
        TextFit::SetSize(own, TextFit::SizeOf(m_ownFont));
    m_ownFont = own;
    m_shownFont = m_control.font();
}

void TextFitter::Fit(bool marked, const std::function<void(const QString&)>& setText,
                     const std::function<bool()>& fitsNow) {
    if (m_fitting)
        return;
    m_fitting = true;
    // A control not given its size yet fits once it has one.
    if (!m_control.testAttribute(Qt::WA_Resized)) {
        ApplyFont(m_ownFont);
        setText(m_wholeText);
        m_fitting = false;
        return;
    }
    const TextFit::Result shown =
        TextFit::Fit(m_ownFont, m_wholeText, marked, [&](const QFont& font, const QString& text) {
            ApplyFont(font);
            setText(text);
            return fitsNow();
        });
    // The last pair tried need not be the one chosen, so the result is put on the control again.
    ApplyFont(shown.font);
    setText(shown.text);
    if (!shown.whole)
        m_control.setToolTip(marked ? TextFit::Shown(m_wholeText) : m_wholeText);
    else if (m_tooltipIsOurs)
        m_control.setToolTip(QString());
    // Remembers whether the tooltip was set here, so that a later fit clears that one and leaves a
    // tooltip from elsewhere alone.
    m_tooltipIsOurs = !shown.whole;
    m_fitting = false;
}

void TextFitter::ApplyFont(const QFont& font) {
    m_shownFont = font;
    if (font != m_control.font())
        m_control.setFont(font);
}
