#pragma once
// A control whose text shows whole in the room it has (TextFitter): it is
// fitted anew whenever the text, the control's size or its font changes. The
// control says when what it shows fits, and whether "&" marks a mnemonic in
// its text.
#include "platform/win/classes/TextFitter.h"

#include <QEvent>
#include <QResizeEvent>
#include <QString>

template <class Widget> class FittingText : public Widget {
public:
    explicit FittingText(QWidget* parent) : Widget(parent) {}

    void SetWholeText(const QString& text) {
        m_fitter.SetWholeText(text);
        Fit();
    }
    const QString& WholeText() const { return m_fitter.WholeText(); }

protected:
    // Whether what the control shows now fits it.
    virtual bool Fits() const = 0;
    // Whether "&" marks a mnemonic in the text.
    virtual bool Marked() const = 0;

    void resizeEvent(QResizeEvent* event) override {
        Widget::resizeEvent(event);
        Fit();
    }
    void changeEvent(QEvent* event) override {
        Widget::changeEvent(event);
        if (event->type() != QEvent::FontChange || m_fitter.IsFitting())
            return;
        m_fitter.FontChanged();
        Fit();
    }

private:
    void Fit() {
        m_fitter.Fit(
            Marked(),
            [this](const QString& text) {
                if (text != this->text())
                    this->setText(text);
            },
            [this] { return Fits(); });
    }

    TextFitter m_fitter{*this};
};
