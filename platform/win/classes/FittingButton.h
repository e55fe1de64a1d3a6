#pragma once
// A push button, check box or radio button whose caption shows whole in the
// room the button has (FittingText), as a label's does: in a smaller font,
// or cut in its middle with the whole caption as the button's tooltip.
// WholeTextButton reaches the caption of any of them.
#include "platform/win/classes/FittingText.h"
#include "platform/win/graphics/TextFit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <type_traits>

class WholeTextButton {
public:
    virtual ~WholeTextButton() = default;
    // The caption, "&" marking its mnemonic.
    virtual void SetWholeText(const QString& text) = 0;
    virtual const QString& WholeText() const = 0;
};

template <class Button> class FittingButton : public FittingText<Button>, public WholeTextButton {
public:
    explicit FittingButton(QWidget* parent) : FittingText<Button>(parent) {}

    void SetWholeText(const QString& text) override { FittingText<Button>::SetWholeText(text); }
    const QString& WholeText() const override { return FittingText<Button>::WholeText(); }

protected:
    bool Marked() const override { return true; }
    // The caption's line within the room the style gives it beside the
    // check mark or inside the button's frame.
    bool Fits() const override {
        QStyleOptionButton option;
        option.initFrom(this);
        option.text = this->text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if constexpr (std::is_base_of_v<QCheckBox, Button>)
            contents = QStyle::SE_CheckBoxContents;
        else if constexpr (std::is_base_of_v<QRadioButton, Button>)
            contents = QStyle::SE_RadioButtonContents;
        const QRect room = this->style()->subElementRect(contents, &option, this);
        return QFontMetrics(this->font()).horizontalAdvance(TextFit::Shown(this->text())) <= room.width();
    }
};
