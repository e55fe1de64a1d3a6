/*
 * Runs a Win32 combo box on top of a QComboBox: window messages become calls on the widget, and
 * its signals and popup calls become CBN_ notifications to the parent. WndProc answers the text
 * and focus messages and hands the CB_ range to ListMessage, which works on the widget's own
 * items, selection and item data, so no second copy has to be kept in step. Whether the list is
 * open is a dynamic property that ComboWidget sets and ListMessage reads. The casts from
 * hwnd->widget are unchecked, so the widget must be the one CreateWidget made.
 */
#include "platform/win/classes/ComboBoxClass.h"

#include "platform/win/classes/ItemSearch.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/windows/UiText.h"
#include "platform/win/windows/WindowHandle.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace {

const char* const kDroppedProperty = "hs.dropped";

QString TextParam(LPARAM lParam) {
    return UiText::ToQt(lParam ? reinterpret_cast<const char*>(lParam) : "");
}

// A combo box that tells its window before its list opens and after it closes.
class ComboWidget : public QComboBox {
public:
    explicit ComboWidget(QWidget* parent) : QComboBox(parent) {}
    void showPopup() override {
        // A second call while the list is open stops here, so the parent hears one CBN_DROPDOWN
        // per opening. The flag is set only after that notification: a handler asking
        // CB_GETDROPPEDSTATE meanwhile still gets FALSE.
        if (property(kDroppedProperty).toBool())
            return;
        if (HWND hwnd = Hwnd())
            WindowClass::NotifyParent(hwnd, CBN_DROPDOWN);
        setProperty(kDroppedProperty, true);
        QComboBox::showPopup();
    }
    void hidePopup() override {
        // The old state is read before it is cleared, because hidePopup can be called on a list
        // that is not open; CBN_CLOSEUP then stays unsent. A CBN_CLOSEUP handler already sees the
        // list as closed.
        bool wasDropped = property(kDroppedProperty).toBool();
        setProperty(kDroppedProperty, false);
        QComboBox::hidePopup();
        if (wasDropped)
            if (HWND hwnd = Hwnd())
                WindowClass::NotifyParent(hwnd, CBN_CLOSEUP);
    }

private:
    HWND Hwnd() const;
};

} // namespace

#include "platform/win/windows/WindowRegistry.h"

HWND ComboWidget::Hwnd() const {
    return WindowRegistry::FromWidget(this);
}

QWidget* ComboBoxClass::CreateWidget(QWidget* parent, const std::string&, DWORD style) {
    auto* combo = new ComboWidget(parent);
    combo->setEditable((style & CBS_TYPEMASK) != CBS_DROPDOWNLIST);
    // Without NoInsert, pressing Enter in the edit would add the typed text to the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(30);
    combo->setFocusPolicy((style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    if (QLineEdit* edit = combo->lineEdit()) {
        edit->setDragEnabled(false);
        // An editable QComboBox brings its own completer, which would fill in text the user did
        // not type.
        combo->setCompleter(nullptr);
    }
    combo->setCurrentIndex(-1);
    return combo;
}

std::unique_ptr<CWnd> ComboBoxClass::CreateWrapper() const {
    return std::make_unique<CComboBox>();
}

void ComboBoxClass::Connect(HWND hwnd) {
    // Both signals come from user actions only; setCurrentIndex and setEditText do not raise them,
    // so messages handled in ListMessage cannot echo back as notifications.
    auto* combo = static_cast<QComboBox*>(hwnd->widget.data());
    QObject::connect(combo, qOverload<int>(&QComboBox::activated), combo,
                     [hwnd] { NotifyParent(hwnd, CBN_SELCHANGE); });
    if (QLineEdit* edit = combo->lineEdit())
        QObject::connect(edit, &QLineEdit::textEdited, combo, [hwnd] { NotifyParent(hwnd, CBN_EDITCHANGE); });
}

// In a template the height includes the dropped list; the closed box is one line high.
void ComboBoxClass::AfterDialogCreated(HWND hwnd) {
    QWidget* combo = hwnd->widget;
    combo->resize(combo->width(), combo->sizeHint().height());
}

LRESULT ComboBoxClass::WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto& combo = *static_cast<QComboBox*>(hwnd->widget.data());
    switch (message) {
    case WM_SETTEXT:
        if (combo.isEditable()) {
            combo.setEditText(TextParam(lParam));
            return TRUE;
        } else {
            // A drop-down list has no free text, so setting its text selects the item that matches
            // exactly. Without a match the selection is cleared and CB_ERR returned.
            int index = Find(combo, -1, TextParam(lParam), true);
            combo.setCurrentIndex(index);
            return index < 0 ? CB_ERR : TRUE;
        }
    case WM_GETTEXT:
        return CopyText(UiText::FromQt(combo.currentText()), wParam, lParam);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(UiText::FromQt(combo.currentText()).size());
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_WANTARROWS | (combo.isEditable() ? DLGC_HASSETSEL : 0);
    case WM_SETFOCUS:
        NotifyParent(hwnd, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        NotifyParent(hwnd, CBN_KILLFOCUS);
        return 0;
    default:
        if (message >= CB_GETEDITSEL && message <= CB_FINDSTRINGEXACT)
            return ListMessage(hwnd, combo, message, wParam, lParam);
        return WindowClass::WndProc(hwnd, message, wParam, lParam);
    }
}

LRESULT ComboBoxClass::ListMessage(HWND hwnd, QComboBox& combo, UINT message, WPARAM wParam, LPARAM lParam) {
    // Going through intptr_t keeps the sign, so a caller's -1 arrives as -1. Messages whose wParam
    // is not an index simply ignore these two values.
    int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
    bool valid = index >= 0 && index < combo.count();
    switch (message) {
    case CB_ADDSTRING:
    case CB_INSERTSTRING: {
        QString text = TextParam(lParam);
        // With 5 items, CB_INSERTSTRING at 2 gives 2 and at -1 gives 5, the end; at 7 it is
        // refused below before anything is inserted. Only CB_ADDSTRING looks at CBS_SORT.
        int at = message == CB_ADDSTRING                ? SortedIndex(combo, text, hwnd->style & CBS_SORT)
                 : (index < 0 || index > combo.count()) ? combo.count()
                                                        : index;
        if (message == CB_INSERTSTRING && index > combo.count())
            return CB_ERR;
        // Read before the insertion, since QComboBox makes the first item added to an empty list
        // current.
        int selected = combo.currentIndex();
        combo.insertItem(at, text, QVariant::fromValue<qlonglong>(0));
        if (selected < 0)
            combo.setCurrentIndex(-1); // adding items never selects one
        return at;
    }
    case CB_DELETESTRING:
        if (!valid)
            return CB_ERR;
        combo.removeItem(index);
        return combo.count();
    case CB_RESETCONTENT:
        combo.clear();
        return CB_OKAY;
    case CB_GETCOUNT:
        return combo.count();
    case CB_GETCURSEL:
        return combo.currentIndex() < 0 ? CB_ERR : combo.currentIndex();
    case CB_SETCURSEL:
        // An invalid index, -1 included, clears the selection and returns CB_ERR, so that result
        // also follows a deliberate clearing.
        combo.setCurrentIndex(valid ? index : -1);
        if (!valid && combo.isEditable())
            combo.setEditText(QString());
        return valid ? index : CB_ERR;
    case CB_GETLBTEXT:
        if (!valid)
            return CB_ERR;
        // The message carries no buffer size, so the largest value is passed; the caller must have
        // sized the buffer with CB_GETLBTEXTLEN, plus the terminator.
        return CopyText(UiText::FromQt(combo.itemText(index)), static_cast<WPARAM>(-1), lParam);
    case CB_GETLBTEXTLEN:
        return valid ? static_cast<LRESULT>(UiText::FromQt(combo.itemText(index)).size()) : CB_ERR;
    case CB_GETITEMDATA:
        return valid ? static_cast<LRESULT>(combo.itemData(index).toLongLong()) : CB_ERR;
    case CB_SETITEMDATA:
        if (!valid)
            return CB_ERR;
        combo.setItemData(index, QVariant::fromValue<qlonglong>(lParam));
        return TRUE;
    case CB_FINDSTRING:
    case CB_FINDSTRINGEXACT: {
        int found = Find(combo, index, TextParam(lParam), message == CB_FINDSTRINGEXACT);
        return found < 0 ? CB_ERR : found;
    }
    case CB_SELECTSTRING: {
        int found = Find(combo, index, TextParam(lParam), false);
        if (found < 0)
            return CB_ERR;
        combo.setCurrentIndex(found);
        return found;
    }
    case CB_SHOWDROPDOWN:
        // The call is virtual and lands in ComboWidget, so opening by message sends the same
        // notifications as opening by hand.
        if (wParam)
            combo.showPopup();
        else
            combo.hidePopup();
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return combo.property(kDroppedProperty).toBool() ? TRUE : FALSE;
    case CB_LIMITTEXT:
        if (QLineEdit* edit = combo.lineEdit())
            edit->setMaxLength(wParam == 0 ? 32767 : static_cast<int>(std::min<WPARAM>(wParam, 32767)));
        return TRUE;
    case CB_GETEDITSEL:
    case CB_SETEDITSEL:
        if (QLineEdit* edit = combo.lineEdit()) {
            if (message == CB_SETEDITSEL) {
                // Both ends are packed in lParam as signed 16-bit halves, so 0xFFFF reads as -1.
                // Start 0 and end -1 on a 5-character text select all 5; start -1 drops the
                // selection.
                int start = static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(lParam)));
                int end = static_cast<std::int16_t>(HIWORD(static_cast<std::uintptr_t>(lParam)));
                int length = static_cast<int>(edit->text().size());
                if (start < 0)
                    edit->deselect();
                else
                    edit->setSelection(start, (end < 0 || end > length ? length : end) - start);
                return TRUE;
            }
            // Without a selection both ends are the caret: a caret at 3 returns 3 in both halves.
            int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
            int end = edit->hasSelectedText() ? edit->selectionEnd() : start;
            return static_cast<LRESULT>(MAKELONG(static_cast<unsigned>(start), static_cast<unsigned>(end)));
        }
        return CB_ERR;
    default:
        return DefaultProc(hwnd, message, wParam, lParam);
    }
}

int ComboBoxClass::SortedIndex(const QComboBox& combo, const QString& text, bool sorted) {
    return ItemSearch::InsertIndex(
        combo.count(), [&combo](int i) { return combo.itemText(i); }, text, sorted);
}

int ComboBoxClass::Find(const QComboBox& combo, int startAfter, const QString& text, bool exact) {
    return ItemSearch::Find(
        combo.count(), [&combo](int i) { return combo.itemText(i); }, startAfter, text, exact);
}
