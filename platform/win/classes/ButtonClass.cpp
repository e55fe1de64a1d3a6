/*
 * Gives Qt buttons and group boxes the behaviour of the Button window class. CreateWidget picks
 * the widget from the type bits of the style, Connect turns its clicks into BN_CLICKED for the
 * parent, and WndProc answers the messages that read or change it. A click first runs the widget's
 * nextCheckState, which moves automatic boxes and radio buttons on, and only then notifies the
 * parent. Radio groups are worked out afresh from the siblings' WS_GROUP styles at each click, so
 * no group is stored.
 */
#include "platform/win/classes/ButtonClass.h"

#include "platform/win/classes/FittingButton.h"
#include "platform/win/classes/FramingBox.h"
#include "platform/win/controls/CButton.h"
#include "platform/win/messages/MessageDispatch.h"
#include "platform/win/windows/UiText.h"
#include "platform/win/windows/WindowHandle.h"
#include "platform/win/windows/WindowRegistry.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The type is one number within the style, so callers compare it for equality and do not test
// single bits.
DWORD TypeOf(DWORD style) {
    return style & BS_TYPEMASK;
}
bool IsCheckType(DWORD t) {
    return t == BS_CHECKBOX || t == BS_AUTOCHECKBOX || t == BS_3STATE || t == BS_AUTO3STATE;
}
bool IsRadioType(DWORD t) {
    return t == BS_RADIOBUTTON || t == BS_AUTORADIOBUTTON;
}
bool IsPushType(DWORD t) {
    return t == BS_PUSHBUTTON || t == BS_DEFPUSHBUTTON || t == BS_OWNERDRAW;
}

// A check box that changes state by itself only when automatic; an
// automatic three-state box goes checked, indeterminate, clear.
class CheckWidget : public FittingButton<QCheckBox> {
public:
    CheckWidget(QWidget* parent, DWORD type) : FittingButton<QCheckBox>(parent), m_type(type) {
        setTristate(type == BS_3STATE || type == BS_AUTO3STATE);
    }

protected:
    // Qt calls this on a click, before it emits clicked, so a parent that asks for the state on
    // BN_CLICKED gets the new one. For BS_CHECKBOX and BS_3STATE nothing happens here: the state
    // stays until BM_SETCHECK changes it.
    void nextCheckState() override {
        if (m_type == BS_AUTOCHECKBOX)
            setChecked(!isChecked());
        else if (m_type == BS_AUTO3STATE)
            setCheckState(checkState() == Qt::Unchecked ? Qt::Checked
                          : checkState() == Qt::Checked ? Qt::PartiallyChecked
                                                        : Qt::Unchecked);
    }

private:
    DWORD m_type;
};

// A radio button that never clears itself on a click; an automatic one
// checks itself and clears its group.
class RadioWidget : public FittingButton<QRadioButton> {
public:
    RadioWidget(QWidget* parent, bool automatic)
        : FittingButton<QRadioButton>(parent), m_automatic(automatic) {
        // Qt's own exclusion would span all radio buttons of the parent, whatever their WS_GROUP,
        // and would not let the checked one be cleared by setChecked(false), which CheckInGroup
        // relies on.
        setAutoExclusive(false);
    }

protected:
    void nextCheckState() override {
        if (m_automatic)
            if (HWND hwnd = WindowRegistry::FromWidget(this))
                ButtonClass::CheckInGroup(hwnd);
    }

private:
    bool m_automatic;
};

// The caption a button shows whole, or cut with its tooltip; a group box's title.
void SetCaption(QWidget* widget, const QString& text) {
    // The order of the tests counts: a WholeTextButton must be found before the plain
    // QAbstractButton case, or setText would bypass the whole text it keeps.
    if (auto* box = qobject_cast<QGroupBox*>(widget))
        box->setTitle(text);
    else if (auto* button = dynamic_cast<WholeTextButton*>(widget))
        button->SetWholeText(text);
    else if (auto* other = qobject_cast<QAbstractButton*>(widget))
        other->setText(text);
}

// Tests in the same order as SetCaption and asks for the whole text, because text() may hold the
// caption as cut to fit.
QString CaptionOf(QWidget* widget) {
    if (auto* box = qobject_cast<QGroupBox*>(widget))
        return box->title();
    if (auto* button = dynamic_cast<WholeTextButton*>(widget))
        return button->WholeText();
    if (auto* other = qobject_cast<QAbstractButton*>(widget))
        return other->text();
    return QString();
}

} // namespace

QWidget* ButtonClass::CreateWidget(QWidget* parent, const std::string& text, DWORD style) {
    DWORD type = TypeOf(style);
    QString label = UiText::ToQt(text);
    QWidget* widget = nullptr;
    // A group box leaves here at once, so the layout direction and focus policy below are not
    // applied to it.
    if (type == BS_GROUPBOX)
        return new FramingBox(label, parent);
    if (IsCheckType(type)) {
        auto* box = new CheckWidget(parent, type);
        box->SetWholeText(label);
        widget = box;
    } else if (IsRadioType(type)) {
        auto* radio = new RadioWidget(parent, type == BS_AUTORADIOBUTTON);
        radio->SetWholeText(label);
        widget = radio;
    } else {
        auto* push = new FittingButton<QPushButton>(parent);
        push->SetWholeText(label);
        // In a dialog Qt makes push buttons auto-default, and the focused one would then take over
        // the default mark from the BS_DEFPUSHBUTTON button.
        push->setAutoDefault(false);
        push->setDefault(type == BS_DEFPUSHBUTTON);
        push->setFlat(style & BS_FLAT);
        widget = push;
    }
    // The right-to-left layout puts the box or circle to the right of its text; push buttons have
    // neither, so they are left out.
    if (style & BS_LEFTTEXT && !IsPushType(type))
        widget->setLayoutDirection(Qt::RightToLeft);
    // Without WS_TABSTOP the button still takes the focus on a click, but the Tab key passes it
    // by.
    widget->setFocusPolicy((style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    return widget;
}

std::unique_ptr<CWnd> ButtonClass::CreateWrapper() const {
    return std::make_unique<CButton>();
}

void ButtonClass::Connect(HWND hwnd) {
    // The button is also the context object, so the connection ends with it. Qt emits clicked for
    // a click but not for setChecked, so BM_SETCHECK sends nothing. A group box is no
    // QAbstractButton and gets no connection.
    if (auto* button = qobject_cast<QAbstractButton*>(hwnd->widget.data()))
        QObject::connect(button, &QAbstractButton::clicked, button,
                         [hwnd] { NotifyParent(hwnd, BN_CLICKED); });
}

LRESULT ButtonClass::WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null for a group box, hence the checks before each use below.
    auto* button = qobject_cast<QAbstractButton*>(hwnd->widget.data());
    DWORD type = TypeOf(hwnd->style);
    switch (message) {
    case BM_GETCHECK:
        return GetCheck(hwnd);
    case BM_SETCHECK:
        SetCheck(hwnd, wParam);
        return 0;
    case BM_GETSTATE:
        return GetCheck(hwnd) | (button && button->isDown() ? BST_PUSHED : 0) |
               (hwnd->widget->hasFocus() ? BST_FOCUS : 0);
    case BM_SETSTATE:
        if (button)
            button->setDown(wParam != 0);
        return 0;
    case BM_SETSTYLE:
        SetStyle(hwnd, static_cast<DWORD>(wParam));
        return 0;
    case BM_CLICK:
        // Takes the same path as a user's click: nextCheckState, then clicked, then BN_CLICKED. Qt
        // ignores it on a disabled button.
        if (button)
            button->click();
        return 0;
    case WM_SETTEXT:
        SetCaption(hwnd->widget.data(), UiText::ToQt(lParam ? reinterpret_cast<const char*>(lParam) : ""));
        return TRUE;
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: {
        // The length is counted after conversion, in bytes of the code page, so it matches the
        // text WM_GETTEXT copies and not the number of characters in the Qt string.
        std::string text = UiText::FromQt(CaptionOf(hwnd->widget.data()));
        return message == WM_GETTEXT ? CopyText(text, wParam, lParam) : static_cast<LRESULT>(text.size());
    }
    case WM_GETDLGCODE:
        if (type == BS_GROUPBOX)
            return DLGC_STATIC;
        if (IsRadioType(type))
            return DLGC_BUTTON | DLGC_RADIOBUTTON;
        if (IsCheckType(type))
            return DLGC_BUTTON;
        return DLGC_BUTTON | (type == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // Focus changes reach the parent only if the button asked for them with BS_NOTIFY.
        if (hwnd->style & BS_NOTIFY)
            NotifyParent(hwnd, message == WM_SETFOCUS ? BN_SETFOCUS : BN_KILLFOCUS);
        return 0;
    default:
        return WindowClass::WndProc(hwnd, message, wParam, lParam);
    }
}

LRESULT ButtonClass::GetCheck(HWND hwnd) {
    if (auto* box = qobject_cast<QCheckBox*>(hwnd->widget.data()))
        return box->checkState() == Qt::Checked            ? BST_CHECKED
               : box->checkState() == Qt::PartiallyChecked ? BST_INDETERMINATE
                                                           : BST_UNCHECKED;
    if (auto* radio = qobject_cast<QRadioButton*>(hwnd->widget.data()))
        return radio->isChecked() ? BST_CHECKED : BST_UNCHECKED;
    // Push buttons and group boxes have no check state.
    return BST_UNCHECKED;
}

// No notification: only the user's click and BM_CLICK send BN_CLICKED.
void ButtonClass::SetCheck(HWND hwnd, WPARAM check) {
    if (auto* box = qobject_cast<QCheckBox*>(hwnd->widget.data())) {
        if (check == BST_INDETERMINATE)
            box->setTristate(true);
        // Zero clears the box, BST_INDETERMINATE sets the middle state, and every other value
        // checks it.
        box->setCheckState(check == BST_INDETERMINATE ? Qt::PartiallyChecked
                           : check                    ? Qt::Checked
                                                      : Qt::Unchecked);
    } else if (auto* radio = qobject_cast<QRadioButton*>(hwnd->widget.data())) {
        // Touches this button alone; the others of its group keep their state, unlike after a
        // click on an automatic one.
        radio->setChecked(check != 0);
    }
}

void ButtonClass::SetStyle(HWND hwnd, DWORD type) {
    // Swaps only the type bits, so flags such as WS_GROUP and BS_NOTIFY survive.
    hwnd->style = (hwnd->style & ~BS_TYPEMASK) | (type & BS_TYPEMASK);
    if (auto* push = qobject_cast<QPushButton*>(hwnd->widget.data()))
        push->setDefault((type & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
}

// Checks the radio button and clears the other automatic ones of its group. A group runs from a
// control with WS_GROUP up to the next such control, in the order of the parent's children. With A
// (WS_GROUP), B, C and D (WS_GROUP), a click on C walks back to A and forward to D, so A and B are
// cleared, C is checked and D is left alone.
void ButtonClass::CheckInGroup(HWND radio) {
    QWidget* parent = radio->widget ? radio->widget->parentWidget() : nullptr;
    if (!parent)
        return;
    std::vector<HWND> siblings;
    // Children that are not registered windows are skipped, so they neither join nor split a
    // group.
    for (QObject* child : parent->children())
        if (auto* w = qobject_cast<QWidget*>(child))
            if (HWND h = WindowRegistry::FromWidget(w))
                siblings.push_back(h);
    auto self = std::find(siblings.begin(), siblings.end(), radio);
    if (self == siblings.end())
        return;
    auto first = self;
    // Stops at once if the radio button itself has WS_GROUP, or at the first sibling if none
    // before it has.
    while (first != siblings.begin() && !((*first)->style & WS_GROUP))
        --first;
    // Starts behind the radio button, so its own WS_GROUP does not end the group it opens.
    auto last = self + 1;
    while (last != siblings.end() && !((*last)->style & WS_GROUP))
        ++last;
    // Other controls inside the range, and radio buttons that are not automatic, are passed over.
    for (auto it = first; it != last; ++it)
        if (TypeOf((*it)->style) == BS_AUTORADIOBUTTON)
            if (auto* r = qobject_cast<QRadioButton*>((*it)->widget.data()))
                r->setChecked(*it == radio);
}
