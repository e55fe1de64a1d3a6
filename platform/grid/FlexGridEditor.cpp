/*
 * Edits the grid's current cell in a widget laid over it: a text line, or a list when a combo list
 * is set. Start asks the listener, creates the widget and replays the key that opened it; from
 * then on eventFilter sees the widget's keys and focus changes first. Keys pass through the
 * listener's key-down and key-press filters before they take effect. Each way out goes through
 * Finish, which validates, stores the text in the grid and closes the widget. The flags m_starting
 * and m_finishing guard against listeners that call back in the middle of these steps.
 */
#include "platform/grid/FlexGridEditor.h"

#include "platform/grid/FlexGrid.h"
#include "platform/grid/VirtualKey.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>

namespace {

constexpr short kKeyBackspace = 8;
constexpr short kKeyTab = 9;
constexpr short kKeyEnter = 13;
constexpr short kKeyEscape = 27;

bool IsModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr;
}

} // namespace

FlexGridEditor::FlexGridEditor(FlexGrid& grid) : m_grid(grid) {}

FlexGridEditor::~FlexGridEditor() {
    // The widget's destruction takes its focus away; by then nothing of the
    // widget may be read any more, so its events must not reach the filter.
    QWidget* widget = m_widget;
    if (widget == nullptr)
        return;
    // The filter goes first and the pointers are cleared before the delete, so that calls arriving
    // during destruction find no open editor.
    widget->removeEventFilter(this);
    m_widget = nullptr;
    m_line = nullptr;
    m_list = nullptr;
    delete widget;
}

// Returns true once an editor has been created, even if a listener closed it again during the key
// replay. Fixed and hidden cells, and a position outside the grid, cannot be edited.
bool FlexGridEditor::Start(const QString& typed) {
    if (IsOpen() || m_starting)
        return false;
    const int row = m_grid.Row();
    const int col = m_grid.Col();
    if (!m_grid.ValidCell(row, col) || m_grid.IsFixedCell(row, col) || m_grid.RowHidden(row) ||
        m_grid.ColHidden(col))
        return false;
    m_grid.ShowCell(row, col);
    // While this is set, SetText, SetSelStart and SetSelLength keep their values for the widget
    // that does not exist yet, and a nested Start is refused. Values left from an earlier start
    // are cleared first.
    m_starting = true;
    m_startText.reset();
    m_startSelStart.reset();
    m_startSelLength.reset();
    bool cancel = false;
    if (auto* listener = m_grid.Listener()) {
        listener->BeforeEdit(row, col, cancel);
        if (!cancel)
            listener->StartEdit(row, col, cancel);
    }
    m_starting = false;
    if (cancel || IsOpen())
        return false;
    m_row = row;
    m_col = col;
    QWidget* widget = CreateWidget();
    if (auto* listener = m_grid.Listener())
        listener->EditorCreated(row, col, widget, m_list != nullptr);
    // Read after EditorCreated, so that text filled in by StartEdit or EditorCreated belongs to
    // the opening text and is not taken for a change by the user.
    m_openedText = Text();
    if (!typed.isEmpty() && IsOpen()) {
        const short key = CharacterKey(typed);
        // The listener may replace the key or set it to 0 to drop it. If "a" opened the editor and
        // the answer is 65, "A" is typed; as the text is normally fully selected by now, it
        // replaces the old content.
        short answer = key;
        if (key == 0 && m_line != nullptr)
            m_line->insert(typed); // a character the filter cannot see as one byte
        else if (m_grid.Listener())
            m_grid.Listener()->KeyPressEdit(m_row, m_col, answer);
        if (key != 0 && answer != 0 && IsOpen())
            TypeKey(answer);
    }
    return true;
}

// Exactly one of m_line and m_list is set, and m_widget points to the same object; other methods
// tell the two kinds apart by which pointer is not null.
QWidget* FlexGridEditor::CreateWidget() {
    const QString text = m_grid.DisplayText(m_grid.TextMatrix(m_row, m_col));
    QWidget* viewport = m_grid.viewport();
    if (m_comboList.empty()) {
        m_line = new QLineEdit(viewport);
        m_line->setFrame(false);
        // The limit is set before the text, so a longer cell text is cut to it. 32767 is the usual
        // QLineEdit limit and stands for no limit of its own.
        m_line->setMaxLength(m_maxLength > 0 ? m_maxLength : 32767);
        m_line->setText(text);
        m_widget = m_line;
    } else {
        m_list = new QComboBox(viewport);
        const QString items = m_grid.DisplayText(m_comboList);
        // Empty parts are kept: "|Yes|No" gives an empty first item, then Yes and No. If the
        // cell's text matches no item, findText gives -1 and nothing is chosen.
        m_list->addItems(items.split(QLatin1Char('|')));
        m_list->setCurrentIndex(m_list->findText(text, Qt::MatchExactly));
        // The activated signal comes only from a choice by the user, so setting the index in code
        // does not end the edit.
        connect(m_list, &QComboBox::activated, this, &FlexGridEditor::OnListItemChosen);
        m_widget = m_list;
    }
    m_widget->setFont(m_grid.font());
    if (m_list != nullptr)
        WidenListToItems();
    m_widget->installEventFilter(this);
    ApplyStartSettings();
    Reposition();
    m_widget->show();
    m_widget->setFocus(Qt::OtherFocusReason);
    return m_widget;
}

// A list in a narrow column still shows its labels whole.
void FlexGridEditor::WidenListToItems() {
    QAbstractItemView* view = m_list->view();
    view->setFont(m_list->font());
    const QFontMetrics metrics(m_list->font());
    int widest = 0;
    for (int i = 0; i < m_list->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(m_list->itemText(i)));
    // Room beyond the longest label: one average character on each side, the frame on both sides
    // and a scroll bar. A label of 120 with characters of 7, a frame of 1 and a bar of 16 needs
    // 120 + 14 + 2 + 16 = 152 pixels.
    const int margins = 2 * metrics.averageCharWidth() + 2 * view->frameWidth() +
                        m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    view->setMinimumWidth(widest + margins);
}

void FlexGridEditor::ApplyStartSettings() {
    if (m_line == nullptr)
        return;
    if (m_startText)
        m_line->setText(*m_startText);
    if (m_startSelStart || m_startSelLength) {
        // Clamped against the text as it is now, after any preset text went in: start 10 in "abcd"
        // becomes 4.
        const int start = std::clamp(m_startSelStart.value_or(0), 0, static_cast<int>(m_line->text().size()));
        m_line->setSelection(start, m_startSelLength.value_or(0));
    } else {
        m_line->selectAll();
    }
    m_startText.reset();
    m_startSelStart.reset();
    m_startSelLength.reset();
}

void FlexGridEditor::Reposition() {
    if (!IsOpen())
        return;
    const GridRange range = m_grid.MergedRange(m_row, m_col);
    QRect rect = m_grid.CellRect(m_row, m_col);
    // For merged cells, the rectangles of the first and last cell are joined so that the editor
    // covers the whole block.
    if (!range.IsSingle())
        rect = rect.united(m_grid.CellRect(range.row2, range.col2))
                   .united(m_grid.CellRect(range.row1, range.col1));
    m_widget->setGeometry(rect.adjusted(0, 0, -1, -1));
}

// Returns true when no editor is open afterwards, and false when the listener refused the text or
// a Finish is already running. Callers that move on, such as the arrow and Tab keys, depend on
// this result.
bool FlexGridEditor::Finish(FinishMode mode) {
    if (!IsOpen())
        return true;
    if (m_finishing)
        return false;
    // Listeners may show a message or move the focus; the flag keeps the resulting focus loss from
    // starting a second Finish.
    m_finishing = true;
    // An edit that ends with the text it opened with was only looked at: it
    // closes as Escape closes it, and the cell keeps what it showed.
    if (mode != FinishMode::Discard && IsChanged()) {
        bool cancel = false;
        if (auto* listener = m_grid.Listener())
            listener->ValidateEdit(m_row, m_col, cancel);
        // Only Commit lets a refusal keep the editor open. In another mode the editor still
        // closes, but the refused text is not stored.
        if (cancel && mode == FinishMode::Commit) {
            m_finishing = false;
            if (IsOpen() && m_grid.isEnabled())
                m_widget->setFocus(Qt::OtherFocusReason);
            return false;
        }
        if (!cancel && IsOpen()) {
            // The text is stored while the widget still exists, and before AfterEdit, so that the
            // listener reads the new value from the grid.
            m_grid.SetTextMatrix(m_row, m_col, m_grid.FromDisplayText(Text()));
            if (auto* listener = m_grid.Listener())
                listener->AfterEdit(m_row, m_col);
        }
    }
    CloseWidget();
    m_finishing = false;
    return true;
}

void FlexGridEditor::CloseWidget() {
    QWidget* widget = m_widget;
    if (widget == nullptr)
        return;
    // Asked before hiding, which moves the focus. Having no focus widget at all counts too, so
    // that the keyboard returns to the grid.
    const bool hadFocus = widget->hasFocus() || QApplication::focusWidget() == nullptr;
    m_widget = nullptr;
    m_line = nullptr;
    m_list = nullptr;
    widget->removeEventFilter(this);
    widget->hide();
    // Deleted later because this can run inside one of the widget's own events, such as a key
    // press.
    widget->deleteLater();
    if (hadFocus && m_grid.isEnabled())
        m_grid.setFocus(Qt::OtherFocusReason);
}

void FlexGridEditor::OnListItemChosen() {
    Finish(FinishMode::Commit);
}

bool FlexGridEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_widget)
        return false;
    if (event->type() == QEvent::KeyPress)
        return HandleKey(*static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::FocusOut && !m_finishing) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        QWidget* next = QApplication::focusWidget();
        // A click in the grid ends the edit from the grid's own mouse handling.
        const bool toGrid = reason == Qt::MouseFocusReason && (next == &m_grid || next == m_grid.viewport());
        // The list's own drop-down takes the focus while it is open: the edit goes on there.
        QWidget* dropDown = m_list != nullptr ? m_list->view()->window() : nullptr;
        const bool toOwnList =
            dropDown != nullptr && next != nullptr && (next == dropDown || dropDown->isAncestorOf(next));
        // Opening a popup or switching to another window leaves the edit open; other losses of
        // focus commit it.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && !toGrid && !toOwnList)
            Finish(FinishMode::Commit);
    }
    return false;
}

bool FlexGridEditor::HandleKey(QKeyEvent& event) {
    if (IsModifierKey(event.key()))
        return false;
    short keyCode = VirtualKeyOf(event);
    const short shift = ShiftStateOf(event);
    // A key without a virtual-key code (punctuation) has no key-down for the
    // screen to drop; its character still goes to the key-press filter.
    auto* listener = m_grid.Listener();
    if (listener && keyCode != 0) {
        listener->KeyDownEdit(m_row, m_col, keyCode, shift);
        // A listener drops the key by setting its code to 0. It may also have closed the editor,
        // in which case the key must not go on to the widget.
        if (keyCode == 0 || !IsOpen())
            return true;
    }
    // Up and Down without modifiers leave a text line and move in the grid, but only if the edit
    // was accepted; the key is consumed either way. A list keeps these keys for choosing an item.
    if ((keyCode == VK_UP || keyCode == VK_DOWN) && m_line != nullptr && shift == 0) {
        if (Finish(FinishMode::Commit))
            m_grid.MoveByKey(event.key(), Qt::NoModifier);
        return true;
    }
    return HandleCharacter(event, keyCode, shift);
}

// Returns true when the key is used up and false when the widget should handle it itself.
bool FlexGridEditor::HandleCharacter(QKeyEvent& event, short keyCode, short shift) {
    if (m_grid.IsOutsideCodePage(event.text()))
        return true; // no byte of the code page can hold it: no filter would let it in
    const short key = CharacterKey(event.text());
    if (key == 0)
        return false; // typed as it came (a double-byte character, or no character)
    short answer = key;
    if (auto* listener = m_grid.Listener())
        listener->KeyPressEdit(m_row, m_col, answer);
    if (!IsOpen() || answer == 0)
        return true;
    // Acts on the listener's answer and not on the key pressed, so a filter that turns 13 into 9
    // makes Enter behave like Tab.
    switch (answer) {
    case kKeyEnter:
        Finish(FinishMode::Commit);
        return true;
    case kKeyEscape:
        Finish(FinishMode::Discard);
        return true;
    case kKeyTab:
        if (Finish(FinishMode::Commit))
            m_grid.focusNextPrevChild((shift & kShiftMask) == 0);
        return true;
    default:
        break;
    }
    if (answer == key)
        return false; // the editor types it as it came
    TypeKey(answer);
    return true;
}

// Gives the character as one byte of the code page, or 0 when it cannot be filtered that way: no
// text, Delete (0x7F) or a character of several bytes. Control characters keep their own code, for
// example 13 for Enter.
short FlexGridEditor::CharacterKey(const QString& text) const {
    if (text.isEmpty())
        return 0;
    const QChar ch = text.at(0);
    if (ch.unicode() == 0x7F)
        return 0;
    if (ch.unicode() < 0x20)
        return static_cast<short>(ch.unicode());
    const std::string bytes = m_grid.FromDisplayText(QString(ch));
    if (bytes.size() != 1)
        return 0; // a double-byte character of the code page: not filtered
    // Goes through unsigned char so that bytes above 0x7F stay positive: 0xE9 gives 233 and not
    // -23, which TypeKey would reject.
    return static_cast<short>(static_cast<unsigned char>(bytes[0]));
}

void FlexGridEditor::TypeKey(short key) {
    if (m_line == nullptr)
        return;
    if (key == kKeyBackspace) {
        m_line->backspace();
        return;
    }
    // Other control codes and values that do not fit one byte type nothing.
    if (key < 0x20 || key > 0xFF)
        return;
    m_line->insert(m_grid.DisplayText(std::string(1, static_cast<char>(key))));
}

void FlexGridEditor::SetMaxLength(int length) {
    // Kept for editors opened later as well; 0 or less removes the limit.
    m_maxLength = std::max(length, 0);
    if (m_line != nullptr)
        m_line->setMaxLength(m_maxLength > 0 ? m_maxLength : 32767);
}

QString FlexGridEditor::Text() const {
    if (m_line != nullptr)
        return m_line->text();
    if (m_list != nullptr)
        return m_list->currentText();
    return {};
}

// Reaches the open widget or, while Start is asking the listener, the preset for it; at other
// times the text is ignored. A list can only take a text that is one of its items.
void FlexGridEditor::SetText(const QString& text) {
    if (m_line != nullptr)
        m_line->setText(text);
    else if (m_list != nullptr)
        m_list->setCurrentIndex(m_list->findText(text, Qt::MatchExactly));
    else if (m_starting)
        m_startText = text;
}

int FlexGridEditor::SelStart() const {
    if (m_line == nullptr)
        return 0;
    return m_line->hasSelectedText() ? m_line->selectionStart() : m_line->cursorPosition();
}

void FlexGridEditor::SetSelStart(int start) {
    // Moving the cursor drops the selection, so the start has to be set before the length.
    if (m_line != nullptr)
        m_line->setCursorPosition(std::max(start, 0));
    else if (m_starting)
        m_startSelStart = start;
}

int FlexGridEditor::SelLength() const {
    return m_line != nullptr ? m_line->selectionLength() : 0;
}

void FlexGridEditor::SetSelLength(int length) {
    // Extends from the current start: after SetSelStart(2), a length of 3 selects characters 2 to
    // 4.
    if (m_line != nullptr)
        m_line->setSelection(SelStart(), std::max(length, 0));
    else if (m_starting)
        m_startSelLength = length;
}

QString FlexGridEditor::SelText() const {
    return m_line != nullptr ? m_line->selectedText() : QString();
}

void FlexGridEditor::SetSelText(const QString& text) {
    // Replaces the selected text, or inserts at the cursor when nothing is selected.
    if (m_line != nullptr)
        m_line->insert(text);
}
