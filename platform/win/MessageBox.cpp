/*
 * Turns a request for a message box into a modal box and the id of the button that ended it. The
 * overloads of MessageBox and AfxMessageBox fill in a MessageBoxRequest; the request then crosses
 * to the user-interface thread, where the installed responder, or the Qt one if none is set, shows
 * it. The style's bit fields choose buttons, icon and default button separately. The responder
 * pointer and the application caption are shared between threads, the first as an atomic, the
 * second under a mutex.
 */
#include "platform/win/MessageBox.h"

#include "platform/sys/ProgramFolder.h"
#include "platform/win/MessageDispatch.h"
#include "platform/win/ResourceLoader.h"
#include "platform/win/UiText.h"
#include "platform/win/WindowHandle.h"
#include "platform/win/WindowRegistry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <atomic>
#include <mutex>
#include <vector>

namespace {

std::atomic<MessageBoxResponder*> g_responder{nullptr};
std::mutex g_captionMutex;
std::string g_appCaption;

struct ButtonSpec {
    int answer;
    QMessageBox::ButtonRole role;
};

// The type is a number in the low four bits, not a set of flags, so it is masked and compared
// whole: 0x24 (MB_YESNO with MB_ICONQUESTION) gives 4, so Yes and No. The order of each list
// matters, since Show counts the default button along it.
std::vector<ButtonSpec> ButtonsOf(UINT style) {
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {{IDOK, QMessageBox::AcceptRole}, {IDCANCEL, QMessageBox::RejectRole}};
    case MB_ABORTRETRYIGNORE:
        return {{IDABORT, QMessageBox::RejectRole},
                {IDRETRY, QMessageBox::AcceptRole},
                {IDIGNORE, QMessageBox::AcceptRole}};
    case MB_YESNOCANCEL:
        return {
            {IDYES, QMessageBox::YesRole}, {IDNO, QMessageBox::NoRole}, {IDCANCEL, QMessageBox::RejectRole}};
    case MB_YESNO:
        return {{IDYES, QMessageBox::YesRole}, {IDNO, QMessageBox::NoRole}};
    case MB_RETRYCANCEL:
        return {{IDRETRY, QMessageBox::AcceptRole}, {IDCANCEL, QMessageBox::RejectRole}};
    default:
        return {{IDOK, QMessageBox::AcceptRole}};
    }
}

// Keeps Esc and the close button from answering a box that has no Cancel.
class NoEscape : public QObject {
public:
    // Returning true stops the event before the box sees it. The close event is also ignored, so
    // the window stays open; of the key presses only Esc is held back.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        return event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    }
};

bool HasEscape(UINT style) {
    UINT type = style & MB_TYPEMASK;
    return type != MB_YESNO && type != MB_ABORTRETRYIGNORE;
}

QMessageBox::Icon IconOf(UINT style) {
    switch (style & MB_ICONMASK) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// The real box: a Qt message box with the buttons, icon, default button and
// Esc behaviour of the style (Esc answers Cancel, or OK on an OK-only box,
// and does nothing on Yes/No and Abort/Retry/Ignore boxes).
class QtMessageBoxResponder : public MessageBoxResponder {
public:
    int Show(const MessageBoxRequest& request) override {
        // An owner that is no longer live is never dereferenced; the box then takes the active
        // window as its parent, as it does for a null owner.
        QWidget* owner = WindowRegistry::IsLive(request.owner) ? request.owner->widget.data() : nullptr;
        QMessageBox box(IconOf(request.style), UiText::ToQt(request.caption), UiText::ToQt(request.text),
                        QMessageBox::NoButton, owner ? owner->window() : QApplication::activeWindow());
        // Without this Qt guesses the format and could show a text that looks like markup as rich
        // text.
        box.setTextFormat(Qt::PlainText);
        std::vector<std::pair<QAbstractButton*, int>> buttons;
        for (const ButtonSpec& spec : ButtonsOf(request.style)) {
            auto it = request.buttonCaptions.find(spec.answer);
            std::string caption =
                it != request.buttonCaptions.end() ? it->second : DefaultButtonCaption(spec.answer);
            QPushButton* button = box.addButton(UiText::ToQt(caption), spec.role);
            buttons.emplace_back(button, spec.answer);
            if (spec.answer == IDCANCEL || ((request.style & MB_TYPEMASK) == MB_OK))
                box.setEscapeButton(button);
        }
        // Moves the default-button field down to an index: MB_DEFBUTTON2 is 0x100, which gives 1,
        // the second button of ButtonsOf. An index past the last button sets no default here.
        std::size_t defaultIndex = (request.style & MB_DEFMASK) >> 8;
        if (defaultIndex < buttons.size())
            box.setDefaultButton(static_cast<QPushButton*>(buttons[defaultIndex].first));
        // Declared after the box, so it outlives exec and is destroyed before the box.
        NoEscape noEscape;
        if (!HasEscape(request.style))
            box.installEventFilter(&noEscape);
        box.exec();
        for (auto& [button, answer] : buttons)
            if (box.clickedButton() == button)
                return answer;
        // Reached when the box ended with none of the listed buttons as the clicked one.
        return (request.style & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL;
    }
};

QtMessageBoxResponder& QtResponder() {
    static QtMessageBoxResponder responder;
    return responder;
}

} // namespace

int MessageBox(const MessageBoxRequest& request) {
    // The request is captured by reference, which holds because the caller waits for the answer.
    // The responder is read on the user-interface thread, just before the box shows.
    return static_cast<int>(MessageDispatch::RunOnUiThread([&request]() -> LRESULT {
        MessageBoxResponder* responder = g_responder.load();
        return (responder ? *responder : static_cast<MessageBoxResponder&>(QtResponder())).Show(request);
    }));
}

int MessageBox(HWND owner, const std::string& text, const std::string& caption, UINT style) {
    MessageBoxRequest request;
    request.owner = owner;
    request.text = text;
    request.caption = caption;
    request.style = style;
    return MessageBox(request);
}

int AfxMessageBox(const std::string& text, UINT style) {
    std::string caption;
    {
        // The lock covers only the copy; held while the box is open, it would block
        // SetAfxMessageBoxCaption until the user answered.
        std::lock_guard lock(g_captionMutex);
        caption = g_appCaption;
    }
    if (caption.empty())
        caption = LoadString(57344);
    if (caption.empty())
        caption = GetModuleBaseName();
    return MessageBox(nullptr, text, caption, style);
}

void SetAfxMessageBoxCaption(const std::string& caption) {
    std::lock_guard lock(g_captionMutex);
    g_appCaption = caption;
}

// Only the pointer is kept, so the caller still owns the responder and must keep it alive while it
// is installed or showing a box.
void SetMessageBoxResponder(MessageBoxResponder* responder) {
    g_responder = responder;
}

// The "&" marks the letter that Qt makes the button's Alt shortcut. An unknown id gives an empty
// caption.
std::string DefaultButtonCaption(int answer) {
    switch (answer) {
    case IDOK:
        return "OK";
    case IDCANCEL:
        return "Cancel";
    case IDABORT:
        return "&Abort";
    case IDRETRY:
        return "&Retry";
    case IDIGNORE:
        return "&Ignore";
    case IDYES:
        return "&Yes";
    case IDNO:
        return "&No";
    default:
        return "";
    }
}
