/*
 * Runs a Win32 edit control on a QLineEdit or, with ES_MULTILINE, a QPlainTextEdit, which EditText
 * hides behind one set of calls. WndProc is the entry: typed characters go to TypeChar and pasted
 * text to Paste, and both end in InsertWithinLimit, while shortcuts and menu commands are sent
 * back as messages and so come through WndProc again. The text limit, the text last shown and the
 * state of a leave under way are dynamic properties on the widget, where a missing value has a
 * meaning of its own. Leave uses the last two to decide whether the parent hears EN_KILLFOCUS.
 */
#include "platform/win/classes/EditClass.h"

#include "platform/win/controls/CEdit.h"
#include "platform/win/graphics/ControlColors.h"
#include "platform/win/messages/ClickAcrossBox.h"
#include "platform/win/messages/Clipboard.h"
#include "platform/win/messages/Keyboard.h"
#include "platform/win/messages/MessageDispatch.h"
#include "platform/win/windows/UiText.h"
#include "platform/win/windows/WindowHandle.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBlock>

#include <climits>

namespace {

// Limits count bytes of the converted text, as Bytes measures them, not QChars. This one holds
// until EM_LIMITTEXT stores another; a request for 0 stores kLargestLimit.
constexpr qint64 kDefaultLimit = 0x7FFF;
constexpr qint64 kLargestLimit = 0x7FFFFFFE;
const char* const kLimitProperty = "hs.limit";
// The text the program last showed in the edit (WM_SETTEXT), or the text the
// parent last took on leaving; no value marks the text as the user's.
const char* const kShownProperty = "hs.shown";
// Set while the parent hears EN_KILLFOCUS, which marks a leave under way;
// the parent clears it by keeping the text as the user's (EM_SETMODIFY
// TRUE), as a screen that cannot store it yet does.
const char* const kTakenProperty = "hs.taken";

// One view over the single-line and the multi-line widget.
class EditText {
public:
    // The cast that does not match the widget gives null, and the methods branch on that. With
    // neither kind the getters return neutral values. The object holds bare pointers, so it must
    // not outlive the widget; methods here build one where they need it.
    explicit EditText(QWidget* widget)
        : m_line(qobject_cast<QLineEdit*>(widget)), m_multi(qobject_cast<QPlainTextEdit*>(widget)) {}

    QString Text() const { return m_line ? m_line->text() : m_multi ? m_multi->toPlainText() : QString(); }
    void SetText(const QString& text) {
        if (m_line)
            m_line->setText(text);
        else if (m_multi)
            m_multi->setPlainText(text);
    }
    int SelStart() const {
        // QLineEdit reports -1 as the selection start when nothing is selected, so the caret
        // stands in. Start and end are then equal, which callers read as no selection.
        if (m_line)
            return m_line->hasSelectedText() ? m_line->selectionStart() : m_line->cursorPosition();
        return m_multi ? m_multi->textCursor().selectionStart() : 0;
    }
    int SelEnd() const {
        if (m_line)
            return m_line->hasSelectedText() ? m_line->selectionEnd() : m_line->cursorPosition();
        return m_multi ? m_multi->textCursor().selectionEnd() : 0;
    }
    QString Selected() const { return Text().mid(SelStart(), SelEnd() - SelStart()); }
    // Selects from anchor to active; the caret ends at active.
    void Select(int anchor, int active) {
        if (m_line) {
            // A negative length selects backwards: Select(5, 2) becomes setSelection(5, -3), which
            // marks characters 2 to 5 with the caret at 2.
            m_line->setSelection(anchor, active - anchor);
        } else if (m_multi) {
            // textCursor() returns a copy, so the changed cursor has to be set back to show.
            QTextCursor cursor = m_multi->textCursor();
            cursor.setPosition(anchor);
            cursor.setPosition(active, QTextCursor::KeepAnchor);
            m_multi->setTextCursor(cursor);
        }
    }
    void Deselect() {
        if (m_line) {
            m_line->deselect();
        } else if (m_multi) {
            QTextCursor cursor = m_multi->textCursor();
            cursor.clearSelection();
            m_multi->setTextCursor(cursor);
        }
    }
    void Insert(const QString& text) {
        if (m_line)
            m_line->insert(text);
        else if (m_multi)
            m_multi->insertPlainText(text);
    }
    void Backspace() {
        if (m_line) {
            m_line->backspace();
        } else if (m_multi) {
            // The copy edits the shared document directly, so nothing is set back here. A
            // selection is deleted whole instead of one character.
            QTextCursor cursor = m_multi->textCursor();
            cursor.deletePreviousChar();
        }
    }
    bool ReadOnly() const { return m_line ? m_line->isReadOnly() : m_multi && m_multi->isReadOnly(); }
    void SetReadOnly(bool readOnly) {
        if (m_line)
            m_line->setReadOnly(readOnly);
        else if (m_multi)
            m_multi->setReadOnly(readOnly);
    }
    bool CanUndo() const {
        return m_line ? m_line->isUndoAvailable() : m_multi && m_multi->document()->isUndoAvailable();
    }
    void Undo() {
        if (m_line)
            m_line->undo();
        else if (m_multi)
            m_multi->undo();
    }
    // Blocks end at line breaks, so rows that come from wrapping are not counted.
    int LineCount() const { return m_multi ? m_multi->document()->blockCount() : 1; }
    void ScrollCaret() {
        if (m_multi)
            m_multi->ensureCursorVisible();
    }
    bool IsMultiLine() const { return m_multi != nullptr; }

private:
    QLineEdit* m_line;
    QPlainTextEdit* m_multi;
};

// A read-only edit shows the dialog's colour behind its text.
void ShowReadOnly(QWidget* widget, bool readOnly) {
    QPalette palette = ControlColors::OwnPalette(widget);
    palette.setColor(QPalette::Base, readOnly ? QApplication::palette().color(QPalette::Window)
                                              : QApplication::palette().color(QPalette::Base));
    ControlColors::SetOwnPalette(widget, palette);
}

// An invalid QVariant removes the property, which UserChanged reads as changed whatever the text
// is; a valid one becomes the text to compare with.
void MarkShown(HWND hwnd, const QVariant& text) {
    hwnd->widget->setProperty(kShownProperty, text);
}

// Whether the user changed the text since the program showed it: the modify
// flag, kept as a comparison so that a text typed and then typed back, or
// brought back by the edit's own normalisation, counts as unchanged.
bool UserChanged(HWND hwnd) {
    const QVariant shown = hwnd->widget->property(kShownProperty);
    return !shown.isValid() || shown.toString() != EditText(hwnd->widget).Text();
}

qint64 Limit(HWND hwnd) {
    QVariant limit = hwnd->widget->property(kLimitProperty);
    return limit.isValid() ? limit.toLongLong() : kDefaultLimit;
}

qint64 Bytes(const QString& text) {
    return static_cast<qint64>(UiText::FromQt(text).size());
}

// With both styles set, upper case wins.
QString ApplyCase(const QString& text, DWORD style) {
    if (style & ES_UPPERCASE)
        return text.toUpper();
    if (style & ES_LOWERCASE)
        return text.toLower();
    return text;
}

// A double-byte character arrives with its lead byte in the high half: 0x8140 becomes the bytes
// 0x81 0x40, while 0x41 stays a single byte. Conversion has to see both bytes together.
QString CharText(UINT ch) {
    std::string bytes;
    if (ch > 0xFF)
        bytes += static_cast<char>(ch >> 8);
    bytes += static_cast<char>(ch & 0xFF);
    return UiText::ToQt(bytes);
}

} // namespace

QWidget* EditClass::CreateWidget(QWidget* parent, const std::string& text, DWORD style) {
    QWidget* widget;
    if (style & ES_MULTILINE) {
        auto* multi = new QPlainTextEdit(parent);
        multi->setPlainText(UiText::ToQt(text));
        // Either horizontal scrolling style turns wrapping off; otherwise lines wrap at the
        // widget's width.
        multi->setLineWrapMode((style & WS_HSCROLL) || (style & ES_AUTOHSCROLL)
                                   ? QPlainTextEdit::NoWrap
                                   : QPlainTextEdit::WidgetWidth);
        multi->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAlwaysOn
                                                               : Qt::ScrollBarAlwaysOff);
        multi->setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAlwaysOn
                                                                 : Qt::ScrollBarAlwaysOff);
        multi->setReadOnly(style & ES_READONLY);
        // Otherwise QPlainTextEdit would insert a tab character and keep the focus.
        multi->setTabChangesFocus(true);
        if (!(style & WS_BORDER))
            multi->setFrameShape(QFrame::NoFrame);
        widget = multi;
    } else {
        auto* line = new QLineEdit(UiText::ToQt(text), parent);
        line->setReadOnly(style & ES_READONLY);
        line->setEchoMode((style & ES_PASSWORD) ? QLineEdit::Password : QLineEdit::Normal);
        line->setAlignment((style & ES_RIGHT)    ? Qt::AlignRight
                           : (style & ES_CENTER) ? Qt::AlignHCenter
                                                 : Qt::AlignLeft);
        line->setFrame(style & WS_BORDER);
        line->setDragEnabled(false);
        widget = line;
    }
    widget->setAcceptDrops(false);
    widget->setContextMenuPolicy(Qt::DefaultContextMenu);
    if (style & ES_READONLY)
        ShowReadOnly(widget, true);
    widget->setFocusPolicy((style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    // Without this value UserChanged would answer true for an edit nobody has touched, and its
    // first leave would send EN_KILLFOCUS.
    widget->setProperty(kShownProperty, UiText::ToQt(text));
    return widget;
}

std::unique_ptr<CWnd> EditClass::CreateWrapper() const {
    return std::make_unique<CEdit>();
}

// The widget already holds its creation text when this runs, so that text raises no EN_CHANGE.
void EditClass::Connect(HWND hwnd) {
    if (auto* line = qobject_cast<QLineEdit*>(hwnd->widget.data()))
        QObject::connect(line, &QLineEdit::textChanged, line, [hwnd] { NotifyParent(hwnd, EN_CHANGE); });
    else if (auto* multi = qobject_cast<QPlainTextEdit*>(hwnd->widget.data()))
        QObject::connect(multi, &QPlainTextEdit::textChanged, multi,
                         [hwnd] { NotifyParent(hwnd, EN_CHANGE); });
}

LRESULT EditClass::WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    EditText edit(hwnd->widget);
    switch (message) {
    case WM_CHAR:
        return TypeChar(hwnd, static_cast<UINT>(wParam));
    case WM_KEYDOWN:
        return KeyDown(hwnd, static_cast<UINT>(wParam));
    case WM_PASTE:
        return Paste(hwnd);
    case WM_COPY:
        // A password is never put on the clipboard, and an empty selection leaves the clipboard as
        // it was.
        if (!(hwnd->style & ES_PASSWORD) && edit.SelEnd() > edit.SelStart())
            PutClipboardText(UiText::FromQt(edit.Selected()));
        return 0;
    case WM_CUT:
        if (!edit.ReadOnly() && !(hwnd->style & ES_PASSWORD) && edit.SelEnd() > edit.SelStart()) {
            PutClipboardText(UiText::FromQt(edit.Selected()));
            // Inserting an empty string replaces the selection with nothing, which deletes it;
            // WM_CLEAR does the same.
            edit.Insert(QString());
        }
        return 0;
    case WM_CLEAR:
        if (!edit.ReadOnly() && edit.SelEnd() > edit.SelStart())
            edit.Insert(QString());
        return 0;
    case WM_UNDO:
    case EM_UNDO:
        if (!edit.CanUndo())
            return FALSE;
        edit.Undo();
        return TRUE;
    case EM_CANUNDO:
        return edit.CanUndo() ? TRUE : FALSE;
    case WM_SETTEXT:
        edit.SetText(UiText::ToQt(lParam ? reinterpret_cast<const char*>(lParam) : ""));
        // The text is read back from the widget rather than taken from lParam, so line breaks the
        // widget converts do not later look like a change by the user.
        MarkShown(hwnd, edit.Text());
        return TRUE;
    case WM_GETTEXT:
        return CopyText(UiText::FromQt(edit.Text()), wParam, lParam);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(Bytes(edit.Text()));
    case EM_LIMITTEXT:
        // The new limit affects later typing and pasting only; text already longer is not cut.
        hwnd->widget->setProperty(kLimitProperty, wParam == 0 ? kLargestLimit : static_cast<qint64>(wParam));
        return 0;
    case EM_GETLIMITTEXT:
        return static_cast<LRESULT>(Limit(hwnd));
    case EM_GETSEL: {
        DWORD start = static_cast<DWORD>(edit.SelStart()), end = static_cast<DWORD>(edit.SelEnd());
        if (wParam)
            *reinterpret_cast<DWORD*>(wParam) = start;
        if (lParam)
            *reinterpret_cast<DWORD*>(lParam) = end;
        // The packed result holds 16 bits per end, so an end at 70000 is returned as 0xFFFF, while
        // the DWORD behind lParam receives the full 70000. Either pointer may be null.
        return static_cast<LRESULT>(MAKELONG(std::min<DWORD>(start, 0xFFFF), std::min<DWORD>(end, 0xFFFF)));
    }
    case EM_SETSEL: {
        int length = static_cast<int>(edit.Text().size());
        int start = static_cast<int>(static_cast<std::intptr_t>(wParam));
        int end = static_cast<int>(lParam);
        if (start == -1) {
            edit.Deselect();
            return 0;
        }
        // On a 5-character text, 0 and -1 select everything, 2 and 99 select from 2 to 5, and a
        // start of 9 is clamped to 5. A start of -1 has already returned after dropping the
        // selection.
        if (end < 0 || end > length)
            end = length;
        edit.Select(std::clamp(start, 0, length), end);
        return 0;
    }
    // Inserts directly rather than through InsertWithinLimit, so the case styles apply but the
    // text limit does not. The shown text is left alone, so the insertion counts as a change.
    case EM_REPLACESEL:
        if (!edit.ReadOnly())
            edit.Insert(
                ApplyCase(UiText::ToQt(lParam ? reinterpret_cast<const char*>(lParam) : ""), hwnd->style));
        return 0;
    case EM_SCROLLCARET:
        edit.ScrollCaret();
        return TRUE;
    case EM_SETREADONLY:
        edit.SetReadOnly(wParam != 0);
        ShowReadOnly(hwnd->widget, wParam != 0);
        // The style bit follows the widget's state, so code reading hwnd->style sees the same
        // answer as ReadOnly().
        hwnd->style = wParam ? (hwnd->style | ES_READONLY) : (hwnd->style & ~ES_READONLY);
        return TRUE;
    case EM_GETMODIFY:
        return UserChanged(hwnd) ? TRUE : FALSE;
    case EM_SETMODIFY:
        MarkShown(hwnd, wParam ? QVariant() : QVariant(edit.Text()));
        // The property is valid only while Leave is notifying. Storing false at another time would
        // create it, and Leave would then return at once on each later loss of focus.
        if (wParam && hwnd->widget->property(kTakenProperty).isValid())
            hwnd->widget->setProperty(kTakenProperty, false);
        return 0;
    case EM_GETLINECOUNT:
        return edit.LineCount();
    case WM_GETDLGCODE: {
        LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        // Lets Enter reach the edit instead of pressing the dialog's default button; it then
        // arrives as '\r' in TypeChar, which inserts a line break.
        if (edit.IsMultiLine() && (hwnd->style & ES_WANTRETURN))
            code |= DLGC_WANTALLKEYS;
        return code;
    }
    case WM_SETFOCUS:
        NotifyParent(hwnd, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        Leave(hwnd);
        return 0;
    case WM_CONTEXTMENU:
        ShowContextMenu(hwnd, lParam);
        return 0;
    default:
        return WindowClass::WndProc(hwnd, message, wParam, lParam);
    }
}

// Leaving an edit the user did not change tells the parent nothing, so a
// focus that only passes through stores nothing. A changed text counts as
// stored once the parent heard of it, unless the parent kept it as the
// user's: then the next leave tells it again. A leave the parent is still
// hearing of is the only one: a box it shows then takes the focus from an
// edit that a command leaves while keeping the focus, and that loss is the
// same leave, not a second one. A click that leaves the edit acts whole
// once the parent heard of it, whatever box it showed.
void EditClass::Leave(HWND hwnd) {
    // The property has three states: missing means no leave is under way, true that the text will
    // count as taken, false that the parent kept it as the user's. Say "10" was shown and the user
    // typed "12": the parent is told, "12" becomes the shown text, and the next leave is silent.
    // Had the parent sent EM_SETMODIFY TRUE, the next leave would tell it again.
    if (hwnd->widget->property(kTakenProperty).isValid() || !UserChanged(hwnd))
        return;
    hwnd->widget->setProperty(kTakenProperty, true);
    RunKeepingTheClickWhole([hwnd] { NotifyParent(hwnd, EN_KILLFOCUS); });
    // The parent's handler may have destroyed the window, so the widget must not be touched before
    // this check.
    if (!hwnd->alive || !hwnd->widget)
        return;
    // The text is read after the handler ran, so a value the parent reformatted becomes the shown
    // text.
    if (hwnd->widget->property(kTakenProperty).toBool())
        MarkShown(hwnd, EditText(hwnd->widget).Text());
    // Removing the property ends the leave; if it stayed, even as false, no later leave would be
    // reported.
    hwnd->widget->setProperty(kTakenProperty, QVariant());
}

LRESULT EditClass::TypeChar(HWND hwnd, UINT ch) {
    EditText edit(hwnd->widget);
    switch (ch) {
    case 0x01: // Ctrl+A
        edit.Select(0, static_cast<int>(edit.Text().size()));
        return 0;
    // Ctrl with a letter arrives as the letter's place in the alphabet: C is 3, V is 22 (0x16), X
    // is 24 (0x18) and Z is 26 (0x1A).
    case 0x03:
        MessageDispatch::Send(hwnd, WM_COPY, 0, 0);
        return 0;
    case 0x16:
        MessageDispatch::Send(hwnd, WM_PASTE, 0, 0);
        return 0;
    case 0x18:
        MessageDispatch::Send(hwnd, WM_CUT, 0, 0);
        return 0;
    case 0x1A:
        MessageDispatch::Send(hwnd, WM_UNDO, 0, 0);
        return 0;
    case VK_BACK:
        if (!edit.ReadOnly())
            edit.Backspace();
        return 0;
    case '\r':
        // QPlainTextEdit breaks lines at "\n", so the break costs one byte of the limit. A
        // single-line edit swallows Enter.
        if (edit.IsMultiLine() && !edit.ReadOnly())
            InsertWithinLimit(hwnd, QStringLiteral("\n"));
        return 0;
    default:
        break;
    }
    // Control codes without a case above, such as Tab or Escape, must not end up as characters in
    // the text.
    if (ch < 0x20 || edit.ReadOnly())
        return 0;
    // Only typing is held to digits; Paste and EM_REPLACESEL do not look at ES_NUMBER.
    if ((hwnd->style & ES_NUMBER) && !(ch >= '0' && ch <= '9'))
        return 0;
    InsertWithinLimit(hwnd, ApplyCase(CharText(ch), hwnd->style));
    return 0;
}

LRESULT EditClass::Paste(HWND hwnd) {
    EditText edit(hwnd->widget);
    if (edit.ReadOnly())
        return 0;
    QString text = UiText::ToQt(GetClipboardText());
    // Pairs are reduced to one "\n" first, so a line break counts once against the limit. A
    // single-line edit then keeps what precedes the first break: "abc\r\ndef" pastes "abc", and
    // text that starts with a break pastes nothing.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (!edit.IsMultiLine()) {
        qsizetype cut = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
        if (cut >= 0)
            text.truncate(cut);
    }
    if (!text.isEmpty())
        InsertWithinLimit(hwnd, ApplyCase(text, hwnd->style));
    return 0;
}

// Inserts what fits within the text limit; EN_MAXTEXT when something did not.
bool EditClass::InsertWithinLimit(HWND hwnd, QString text) {
    EditText edit(hwnd->widget);
    // The selection is about to be replaced, so its bytes count as free. With a limit of 10, 8
    // bytes of text and 3 of them selected, room is 5: pasting 7 single-byte characters inserts
    // the first 5 and then sends EN_MAXTEXT. Text set beyond the limit can make room negative;
    // then nothing is inserted and the selection stays.
    qint64 room = Limit(hwnd) - Bytes(edit.Text()) + Bytes(edit.Selected());
    bool cut = false;
    while (!text.isEmpty() && Bytes(text) > room) {
        // One QChar goes at a time and the rest is measured again, because a character can take
        // more than one byte.
        text.chop(1);
        cut = true;
    }
    if (!text.isEmpty())
        edit.Insert(text);
    if (cut)
        NotifyParent(hwnd, EN_MAXTEXT);
    return !text.isEmpty();
}

LRESULT EditClass::KeyDown(HWND hwnd, UINT key) {
    // GetKeyState sets the high bit of a SHORT while the key is down, so a held key reads as
    // negative.
    bool shift = GetKeyState(VK_SHIFT) < 0;
    bool control = GetKeyState(VK_CONTROL) < 0;
    if (key == VK_DELETE && shift)
        return MessageDispatch::Send(hwnd, WM_CUT, 0, 0);
    if (key == VK_INSERT && shift)
        return MessageDispatch::Send(hwnd, WM_PASTE, 0, 0);
    if (key == VK_INSERT && control)
        return MessageDispatch::Send(hwnd, WM_COPY, 0, 0);
    // Other keys, plain Delete and the arrows among them, are not handled here but passed on.
    MessageDispatch::PassInputToNative();
    return 0;
}

// The edit's own menu; its commands are messages, so an edit class that
// takes over WM_PASTE also governs pasting from the menu.
void EditClass::ShowContextMenu(HWND hwnd, LPARAM point) {
    EditText edit(hwnd->widget);
    bool hasSelection = edit.SelEnd() > edit.SelStart();
    bool writable = !edit.ReadOnly();
    bool secret = hwnd->style & ES_PASSWORD;
    QMenu menu(hwnd->widget);
    // An item is enabled under the conditions its message handler checks, so an enabled command
    // finds something to do. Select All needs its own branch because EM_SETSEL takes 0 and -1 for
    // the whole text, while the others take no parameters.
    auto add = [&](const char* text, bool enabled, UINT message) {
        QAction* action = menu.addAction(QString::fromLatin1(text));
        action->setEnabled(enabled);
        QObject::connect(action, &QAction::triggered, [hwnd, message] {
            if (message == EM_SETSEL)
                MessageDispatch::Send(hwnd, EM_SETSEL, 0, -1);
            else
                MessageDispatch::Send(hwnd, message, 0, 0);
        });
    };
    add("&Undo", writable && edit.CanUndo(), WM_UNDO);
    menu.addSeparator();
    add("Cu&t", writable && hasSelection && !secret, WM_CUT);
    add("&Copy", hasSelection && !secret, WM_COPY);
    add("&Paste", writable && IsClipboardFormatAvailable(CF_TEXT), WM_PASTE);
    add("&Delete", writable && hasSelection, WM_CLEAR);
    menu.addSeparator();
    add("Select &All", !edit.Text().isEmpty(), EM_SETSEL);
    // Both halves at 0xFFFF mean the menu was asked for from the keyboard and there is no mouse
    // position, so it opens at the edit's centre. Otherwise the halves are signed screen
    // coordinates, which can be negative on a monitor left of the primary one.
    QPoint at = point == MAKELPARAM(0xFFFF, 0xFFFF) ? hwnd->widget->mapToGlobal(hwnd->widget->rect().center())
                                                    : QPoint(GET_X_LPARAM(point), GET_Y_LPARAM(point));
    // Blocks until the menu closes, so the menu and what the lambdas captured are still there when
    // a command is triggered.
    menu.exec(at);
}
