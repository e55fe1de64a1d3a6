/*
 * Hides the text caret by making its width zero and brings it back when the widget loses the
 * focus. DestroyCaret picks the way by the kind of edit: a QPlainTextEdit has a cursor width of
 * its own, while a QLineEdit takes the width from its style and so gets NoCaretStyle. It then
 * leaves a CaretRestorer on the widget, which undoes the change at the next FocusOut and deletes
 * itself.
 */
#include "platform/win/messages/Caret.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

// The application's style with a text caret of no width.
class NoCaretStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        return metric == PM_TextCursorWidth ? 0 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

NoCaretStyle* NoCaret() {
    // One style serves every edit and is never deleted: QWidget::setStyle takes no ownership.
    static NoCaretStyle* style = new NoCaretStyle;
    return style;
}

// Gives the widget its caret back as the focus leaves it.
class CaretRestorer : public QObject {
public:
    explicit CaretRestorer(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            Restore(static_cast<QWidget*>(object));
            // Deleted later since the filter is still running; being the widget's child, it also
            // goes with the widget.
            deleteLater();
        }
        return false;
    }

private:
    static void Restore(QWidget* widget) {
        if (auto* multi = qobject_cast<QPlainTextEdit*>(widget))
            multi->setCursorWidth(1);
        else
            widget->setStyle(nullptr);
    }
};

} // namespace

BOOL DestroyCaret() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || (!qobject_cast<QLineEdit*>(focus) && !qobject_cast<QPlainTextEdit*>(focus)))
        return FALSE;
    if (auto* multi = qobject_cast<QPlainTextEdit*>(focus))
        multi->setCursorWidth(0);
    else
        focus->setStyle(NoCaret());
    new CaretRestorer(focus);
    return TRUE;
}

// A read-only edit draws no caret in any case.
bool ShowsCaret(const QWidget* widget) {
    if (auto* multi = qobject_cast<const QPlainTextEdit*>(widget))
        return !multi->isReadOnly() && multi->cursorWidth() > 0;
    if (auto* line = qobject_cast<const QLineEdit*>(widget))
        return !line->isReadOnly() &&
               widget->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, widget) > 0;
    return false;
}
