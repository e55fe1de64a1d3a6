/*
 * Shows message boxes with Qt and returns the platform's button ids. MessageBox and AfxMessageBox
 * pass their text to the shared service; once Install has run, the service calls Show, which moves
 * the work to the user-interface thread. There ShowOnUiThread builds the box from the style bits,
 * runs it and maps the clicked button back to its id.
 */
#include "platform/win/dialogs/MessageBox.h"

#include "platform/sys/files/ProgramFolder.h"
#include "platform/win/frames/FrameDefs.h"
#include "platform/win/messages/MessageDispatch.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/windows/UiText.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace {

struct ButtonSpec {
    int answer;
    QMessageBox::ButtonRole role;
};

// The order matters: the style's default-button number counts along this list. An unknown type
// gets a lone OK button.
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
    bool eventFilter(QObject*, QEvent* event) override {
        // The close is both ignored and kept from the box, so it stays open until a button is
        // pressed.
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        // Only Esc is swallowed; other keys go on to the box.
        return event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    }
};

// Ctrl+C puts the box's caption and text on the clipboard, as the system's
// message boxes do, so that a technician can paste a failure's words into a
// report.
class CopyText : public QObject {
public:
    explicit CopyText(QString text) : m_text(std::move(text)) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
            return false;
        QApplication::clipboard()->setText(m_text);
        return true;
    }

private:
    QString m_text;
};

// These two types have no button that Esc could stand for.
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

// A caption in the request wins over the standard one, even if it is empty.
std::string ButtonCaption(const MessageBoxRequest& request, int answer) {
    auto it = request.buttonCaptions.find(answer);
    return it != request.buttonCaptions.end() ? it->second
                                              : QtMessageBoxResponder::DefaultButtonCaption(answer);
}

// The box itself, modal to the window on top: Esc answers Cancel, or OK on
// an OK-only box, and does nothing on Yes/No and Abort/Retry/Ignore boxes.
int ShowOnUiThread(const MessageBoxRequest& request) {
    std::string caption = request.caption.empty() ? QtMessageBoxResponder::ProgramCaption() : request.caption;
    // A running modal window comes first as owner, so that the box opens above it. With no active
    // window either, the box has no owner.
    QWidget* owner =
        QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    QMessageBox box(IconOf(request.style), UiText::ToQt(caption), UiText::ToQt(request.text),
                    QMessageBox::NoButton, owner);
    // Otherwise Qt might take text containing tags for rich text and not show it as written.
    box.setTextFormat(Qt::PlainText);
    std::vector<std::pair<QAbstractButton*, int>> buttons;
    for (const ButtonSpec& spec : ButtonsOf(request.style)) {
        QPushButton* button = box.addButton(UiText::ToQt(ButtonCaption(request, spec.answer)), spec.role);
        buttons.emplace_back(button, spec.answer);
        // Qt presses this button for Esc and for the close button.
        if (spec.answer == IDCANCEL || (request.style & MB_TYPEMASK) == MB_OK)
            box.setEscapeButton(button);
    }
    // The default-button bits step by 0x100: MB_DEFBUTTON2 is 0x100, which gives index 1, the
    // second button. An index past the last button is ignored and leaves the choice to Qt.
    std::size_t defaultIndex = (request.style & MB_DEFMASK) >> 8;
    if (defaultIndex < buttons.size())
        box.setDefaultButton(static_cast<QPushButton*>(buttons[defaultIndex].first));
    // Declared outside the condition because the filter must live until exec returns.
    NoEscape noEscape;
    if (!HasEscape(request.style))
        box.installEventFilter(&noEscape);
    CopyText copy(UiText::ToQt(caption + "\n\n" + request.text));
    // Qt calls the filter installed last first, so this one sees keys before NoEscape and lets
    // through what is not a copy.
    box.installEventFilter(&copy);
    box.exec();
    for (auto& [button, answer] : buttons)
        if (box.clickedButton() == button)
            return answer;
    // Reached when the box ended without one of its buttons being clicked.
    return DecliningAnswer(request.style);
}

} // namespace

// The owner is not used; the box picks its own from the active windows.
int MessageBox(HWND, const std::string& text, const std::string& caption, UINT style) {
    return HSMessageBox(text, caption, style);
}

int AfxMessageBox(const std::string& text, UINT style) {
    return HSMessageBox(text, std::string(), style);
}

void QtMessageBoxResponder::Install() {
    SetMessageBoxResponder(&QtMessageBoxResponder::Show);
}

int QtMessageBoxResponder::Show(const MessageBoxRequest& request) {
    // The request is captured by reference, which holds because the call waits for the box to be
    // answered.
    return static_cast<int>(
        MessageDispatch::RunOnUiThread([&request]() -> LRESULT { return ShowOnUiThread(request); }));
}

std::string QtMessageBoxResponder::ProgramCaption() {
    std::string caption = LoadString(AFX_IDS_APP_TITLE);
    return caption.empty() ? GetModuleBaseName() : caption;
}

// The ampersand marks the access key. An id outside this list gives an empty caption.
std::string QtMessageBoxResponder::DefaultButtonCaption(int answer) {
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
