/*
 * Builds one of three widgets from the type bits of the style: a QLabel for a picture, a QFrame
 * for lines and rectangles, a FittingLabel for text. The text as the program gave it is kept in
 * the "hs.text" property, because the label may show it altered, and WM_GETTEXT reads it from
 * there. A text is first shown without its mnemonic; AfterDialogCreated looks for the control it
 * leads to and, if there is one, sets the text again through SetText. Code that handles a window
 * must expect any of the three widgets, which the casts to QLabel and FittingLabel tell apart.
 */
#include "platform/win/classes/StaticClass.h"

#include "platform/win/classes/FittingLabel.h"
#include "platform/win/controls/CStatic.h"
#include "platform/win/graphics/TextFit.h"
#include "platform/win/windows/UiText.h"
#include "platform/win/windows/WindowHandle.h"
#include "platform/win/windows/WindowRegistry.h"

#include <QFrame>
#include <QLabel>

namespace {

bool IsText(DWORD type) {
    return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_SIMPLE ||
           type == SS_LEFTNOWORDWRAP;
}

// A type without a case here yields a frame with no style, which draws nothing but still takes up
// its place in the parent.
QWidget* MakeShape(QWidget* parent, DWORD type) {
    auto* frame = new QFrame(parent);
    switch (type) {
    case SS_ETCHEDHORZ:
        frame->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        break;
    case SS_ETCHEDVERT:
        frame->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        break;
    case SS_ETCHEDFRAME:
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        break;
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_WHITEFRAME:
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        break;
    case SS_BLACKRECT:
    case SS_GRAYRECT:
    case SS_WHITERECT: {
        // A child widget does not paint its own background by default, so without this the Window
        // colour set below would not show.
        frame->setAutoFillBackground(true);
        QPalette palette = frame->palette();
        palette.setColor(QPalette::Window, type == SS_BLACKRECT  ? QColor(Qt::black)
                                           : type == SS_GRAYRECT ? QColor(Qt::gray)
                                                                 : QColor(Qt::white));
        frame->setPalette(palette);
        break;
    }
    default:
        break;
    }
    return frame;
}

} // namespace

QWidget* StaticClass::CreateWidget(QWidget* parent, const std::string& text, DWORD style) {
    // The type is a number in the masked bits, not a set of flags, so it is compared whole.
    // SS_CENTERIMAGE, SS_NOPREFIX, SS_SUNKEN and SS_NOTIFY lie outside the mask and are tested as
    // bits.
    DWORD type = style & SS_TYPEMASK;
    if (type == SS_BITMAP) {
        // The creation text is not used for a picture; the label stays empty until STM_SETIMAGE
        // brings a bitmap.
        auto* picture = new QLabel(parent);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        picture->setFocusPolicy(Qt::NoFocus);
        return picture;
    }
    if (!IsText(type))
        return MakeShape(parent, type);
    auto* label = new FittingLabel(parent);
    Qt::Alignment horizontal = type == SS_CENTER  ? Qt::AlignHCenter
                               : type == SS_RIGHT ? Qt::AlignRight
                                                  : Qt::AlignLeft;
    label->setAlignment(horizontal | ((style & SS_CENTERIMAGE) ? Qt::AlignVCenter : Qt::AlignTop));
    // The two types without wrapping keep the text on one line; the other text types break it at
    // words to the label's width.
    label->setWordWrap(type != SS_SIMPLE && type != SS_LEFTNOWORDWRAP);
    label->setTextFormat(Qt::PlainText);
    if (style & SS_SUNKEN)
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    else if (style & WS_BORDER)
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setIndent(0); // a framed text starts right inside its edge, as the platform's do
    label->setFocusPolicy(Qt::NoFocus);
    QString qtext = UiText::ToQt(text);
    label->setProperty("hs.text", qtext);
    // A label without a control to lead to shows no mnemonic.
    label->SetWholeText((style & SS_NOPREFIX) ? qtext : TextFit::Shown(qtext));
    return label;
}

std::unique_ptr<CWnd> StaticClass::CreateWrapper() const {
    return std::make_unique<CStatic>();
}

// The mnemonic leads to the next control in the dialog that takes the focus.
void StaticClass::AfterDialogCreated(HWND hwnd) {
    // The cast gives null for the QFrame shapes, so they leave here together with pictures and
    // SS_NOPREFIX texts.
    auto* label = qobject_cast<QLabel*>(hwnd->widget.data());
    if (!label || (hwnd->style & SS_NOPREFIX) || (hwnd->style & SS_TYPEMASK) == SS_BITMAP)
        return;
    QWidget* parent = label->parentWidget();
    // Siblings are walked in the order of the parent's child list, and those before the label are
    // passed over. The first later one that has a window handle and accepts focus becomes the
    // buddy, so the controls must exist before this runs.
    bool after = false;
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w)
            continue;
        if (w == label) {
            after = true;
            continue;
        }
        HWND h = WindowRegistry::FromWidget(w);
        if (after && h && w->focusPolicy() != Qt::NoFocus) {
            label->setBuddy(w);
            break;
        }
    }
    // The buddy changes how the same text is shown: SetText now hands "&Name" to the label with
    // its mark, and the label underlines the N. Without a buddy the text from CreateWidget stays.
    if (label->buddy())
        SetText(hwnd, UiText::FromQt(label->property("hs.text").toString()));
}

LRESULT StaticClass::WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null for lines, frames and rectangles, so the cases below check it before use.
    auto* label = qobject_cast<QLabel*>(hwnd->widget.data());
    switch (message) {
    case WM_SETTEXT:
        SetText(hwnd, lParam ? reinterpret_cast<const char*>(lParam) : "");
        return TRUE;
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: {
        // Shapes answer with an empty text. The length is that of the converted std::string, in
        // bytes, which can differ from the number of characters in the QString.
        std::string text = label ? UiText::FromQt(label->property("hs.text").toString()) : std::string();
        return message == WM_GETTEXT ? CopyText(text, wParam, lParam) : static_cast<LRESULT>(text.size());
    }
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case STM_SETIMAGE:
        // A picture takes the size of its bitmap, as the platform's pictures do.
        if (label && wParam == IMAGE_BITMAP) {
            // A null handle gives a null pixmap, which clears the picture but leaves the control
            // at its size.
            const QPixmap picture = lParam ? reinterpret_cast<HBITMAP>(lParam)->pixmap : QPixmap();
            label->setPixmap(picture);
            if (!picture.isNull())
                label->resize(picture.size());
        }
        return 0;
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
        if (hwnd->style & SS_NOTIFY)
            NotifyParent(hwnd, message == WM_LBUTTONUP ? STN_CLICKED : STN_DBLCLK);
        return WindowClass::WndProc(hwnd, message, wParam, lParam);
    default:
        return WindowClass::WndProc(hwnd, message, wParam, lParam);
    }
}

void StaticClass::SetText(HWND hwnd, const std::string& text) {
    QWidget* widget = hwnd->widget.data();
    if (!widget)
        return;
    QString qtext = UiText::ToQt(text);
    // Stored before the widget's kind is checked, so the property is up to date whichever way the
    // text is shown below, and also for a picture.
    widget->setProperty("hs.text", qtext);
    auto* label = dynamic_cast<FittingLabel*>(widget);
    if (!label)
        return; // a picture shows no text
    if (hwnd->style & SS_NOPREFIX) {
        label->setTextFormat(Qt::PlainText);
        label->SetWholeText(qtext);
    } else if (label->buddy()) {
        label->setTextFormat(Qt::PlainText);
        label->SetWholeText(qtext); // the label shows the mnemonic underlined and leads to its buddy
    } else {
        label->SetWholeText(TextFit::Shown(qtext));
    }
}
