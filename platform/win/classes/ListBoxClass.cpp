/*
 * Runs a list box on a QListWidget, which holds the items, their data and the selection. The style
 * bits choose the widget's selection mode, scroll bars and layout at creation; messages then read
 * or change it. WndProc answers the dialog and focus messages itself and hands the LB_ range to
 * ListMessage, which passes what it does not know to Selection, and that to DefaultProc. Connect
 * turns the widget's signals into notifications to the parent, except for selection changes made
 * while an LB_ message is being handled.
 */
#include "platform/win/classes/ListBoxClass.h"

#include "platform/win/classes/ItemSearch.h"
#include "platform/win/controls/CListBox.h"
#include "platform/win/windows/UiText.h"
#include "platform/win/windows/WindowHandle.h"

#include <QListWidget>
#include <QScrollBar>

namespace {

// A dynamic property on the widget, so that the signal handler made in Connect can see a Quiet
// held further up the call stack.
const char* const kQuietProperty = "hs.quiet";

QString TextParam(LPARAM lParam) {
    return UiText::ToQt(lParam ? reinterpret_cast<const char*>(lParam) : "");
}

bool IsMultiple(DWORD style) {
    return style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL);
}

// Selection changes made by a message are not the user's and notify nobody.
class Quiet {
public:
    // The flag does not count: the destructor sets it to false whatever it was before, so a widget
    // can have one Quiet at a time.
    explicit Quiet(QWidget* widget) : m_widget(widget) { m_widget->setProperty(kQuietProperty, true); }
    ~Quiet() { m_widget->setProperty(kQuietProperty, false); }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

private:
    QWidget* m_widget;
};

// The grid cell's width is the column's width. A grid size needs a height too, so the row height
// comes from the font: 16 pixels of font give rows of 18.
void SetColumnWidth(QListWidget& list, int width) {
    list.setGridSize(QSize(width, list.fontMetrics().height() + 2));
}

} // namespace

QWidget* ListBoxClass::CreateWidget(QWidget* parent, const std::string&, DWORD style) {
    auto* list = new QListWidget(parent);
    // The order of the tests decides when several bits are set: LBS_NOSEL wins over both others,
    // and LBS_EXTENDEDSEL over LBS_MULTIPLESEL.
    list->setSelectionMode((style & LBS_NOSEL)         ? QAbstractItemView::NoSelection
                           : (style & LBS_EXTENDEDSEL) ? QAbstractItemView::ExtendedSelection
                           : (style & LBS_MULTIPLESEL) ? QAbstractItemView::MultiSelection
                                                       : QAbstractItemView::SingleSelection);
    // LBS_DISABLENOSCROLL keeps a bar visible when there is nothing to scroll, but only in a
    // direction whose WS_ bit is set; without that bit the bar stays off.
    Qt::ScrollBarPolicy always =
        (style & LBS_DISABLENOSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded;
    list->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? always : Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? always : Qt::ScrollBarAlwaysOff);
    if (style & LBS_MULTICOLUMN) {
        // Items run down a column and go on at the top of the next one; Adjust lays them out again
        // when the list is resized.
        list->setFlow(QListView::TopToBottom);
        list->setWrapping(true);
        list->setResizeMode(QListView::Adjust);
        SetColumnWidth(*list, list->fontMetrics().averageCharWidth() * 16);
    }
    list->setUniformItemSizes(true);
    list->setFrameShape((style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
    list->setFocusPolicy((style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    return list;
}

std::unique_ptr<CWnd> ListBoxClass::CreateWrapper() const {
    return std::make_unique<CListBox>();
}

void ListBoxClass::Connect(HWND hwnd) {
    auto* list = static_cast<QListWidget*>(hwnd->widget.data());
    // The signal arrives while the selection is being changed, not later, so the property is still
    // set when a message is the cause. The style is read at each signal, not when connecting.
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [hwnd, list] {
        if (!list->property(kQuietProperty).toBool() && (hwnd->style & LBS_NOTIFY))
            NotifyParent(hwnd, LBN_SELCHANGE);
    });
    QObject::connect(list, &QListWidget::itemDoubleClicked, list, [hwnd] {
        if (hwnd->style & LBS_NOTIFY)
            NotifyParent(hwnd, LBN_DBLCLK);
    });
}

LRESULT ListBoxClass::WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto& list = *static_cast<QListWidget*>(hwnd->widget.data());
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
        NotifyParent(hwnd, LBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        NotifyParent(hwnd, LBN_KILLFOCUS);
        return 0;
    default:
        if (message >= LB_ADDSTRING && message <= LB_FINDSTRINGEXACT) {
            // Lives until ListMessage has returned, so selection changes that come from deleting
            // or clearing items are silent too.
            Quiet quiet(&list);
            return ListMessage(hwnd, list, message, wParam, lParam);
        }
        return WindowClass::WndProc(hwnd, message, wParam, lParam);
    }
}

LRESULT ListBoxClass::ListMessage(HWND hwnd, QListWidget& list, UINT message, WPARAM wParam, LPARAM lParam) {
    // wParam is unsigned; the casts bring a -1 sent by the caller back as -1, which the searches
    // and LB_INSERTSTRING accept.
    int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
    bool valid = index >= 0 && index < list.count();
    auto textAt = [&list](int i) { return list.item(i)->text(); };
    switch (message) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
        // A position equal to the count is allowed and appends, as a negative one does: with 3
        // items, 3 and -1 both insert at 3, while 4 is an error. Only LB_ADDSTRING heeds LBS_SORT.
        if (message == LB_INSERTSTRING && index > list.count())
            return LB_ERR;
        QString text = TextParam(lParam);
        int at = message == LB_ADDSTRING
                     ? ItemSearch::InsertIndex(list.count(), textAt, text, hwnd->style & LBS_SORT)
                 : index < 0 ? list.count()
                             : index;
        auto* item = new QListWidgetItem(text);
        item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(0));
        list.insertItem(at, item);
        return at;
    }
    case LB_DELETESTRING:
        if (!valid)
            return LB_ERR;
        // takeItem hands the item over to the caller, so it has to be deleted here.
        delete list.takeItem(index);
        return list.count();
    case LB_RESETCONTENT:
        list.clear();
        return 0;
    case LB_GETCOUNT:
        return list.count();
    case LB_GETTEXT:
        // The message carries no buffer size, so the largest value is passed as the limit: the
        // caller's buffer must have room for the text, whose length LB_GETTEXTLEN tells.
        return valid ? CopyText(UiText::FromQt(list.item(index)->text()), static_cast<WPARAM>(-1), lParam)
                     : LB_ERR;
    case LB_GETTEXTLEN:
        return valid ? static_cast<LRESULT>(UiText::FromQt(list.item(index)->text()).size()) : LB_ERR;
    case LB_GETITEMDATA:
        return valid ? static_cast<LRESULT>(list.item(index)->data(Qt::UserRole).toLongLong()) : LB_ERR;
    case LB_SETITEMDATA:
        if (!valid)
            return LB_ERR;
        list.item(index)->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(lParam));
        return TRUE;
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT: {
        int found =
            ItemSearch::Find(list.count(), textAt, index, TextParam(lParam), message == LB_FINDSTRINGEXACT);
        return found < 0 ? LB_ERR : found;
    }
    case LB_GETTOPINDEX: {
        // A point just inside the corner of the view; an empty list has no item there and answers
        // 0.
        QListWidgetItem* top = list.itemAt(2, 2);
        return top ? list.row(top) : 0;
    }
    case LB_SETTOPINDEX:
        if (!valid)
            return LB_ERR;
        list.scrollToItem(list.item(index), QAbstractItemView::PositionAtTop);
        return 0;
    case LB_SETCOLUMNWIDTH:
        SetColumnWidth(list, static_cast<int>(wParam));
        return 0;
    default:
        return Selection(hwnd, list, message, wParam, lParam);
    }
}

LRESULT ListBoxClass::Selection(HWND hwnd, QListWidget& list, UINT message, WPARAM wParam, LPARAM lParam) {
    int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
    bool multiple = IsMultiple(hwnd->style);
    switch (message) {
    case LB_GETCURSEL:
        // With multiple selection this is the current item, whether it is selected or not.
        if (multiple)
            return list.currentRow() < 0 ? LB_ERR : list.currentRow();
        return list.selectedItems().isEmpty() ? LB_ERR : list.row(list.selectedItems().front());
    case LB_SETCURSEL:
        if (multiple)
            return LB_ERR;
        // Comes before the range check, so that an index of -1 clears the selection, although the
        // answer is LB_ERR.
        list.clearSelection();
        if (index < 0 || index >= list.count())
            return LB_ERR;
        list.setCurrentRow(index);
        list.item(index)->setSelected(true);
        return index;
    case LB_SELECTSTRING: {
        if (multiple)
            return LB_ERR;
        int found = ItemSearch::Find(
            list.count(), [&list](int i) { return list.item(i)->text(); }, index, TextParam(lParam), false);
        if (found < 0)
            return LB_ERR;
        list.clearSelection();
        list.setCurrentRow(found);
        list.item(found)->setSelected(true);
        return found;
    }
    case LB_GETSEL: {
        // item() gives null for a row out of range, which makes a check of the index needless.
        QListWidgetItem* item = list.item(index);
        return item ? (item->isSelected() ? 1 : 0) : LB_ERR;
    }
    case LB_SETSEL: {
        if (!multiple)
            return LB_ERR;
        // Here lParam holds the row and wParam the new state. Row -1 means all items and succeeds;
        // a row past the end changes nothing and gives LB_ERR.
        int row = static_cast<int>(lParam);
        for (int i = 0; i < list.count(); ++i)
            if (row == -1 || i == row)
                list.item(i)->setSelected(wParam != 0);
        return row >= list.count() ? LB_ERR : 0;
    }
    case LB_GETSELCOUNT:
        return multiple ? static_cast<LRESULT>(list.selectedItems().size()) : LB_ERR;
    case LB_GETSELITEMS: {
        if (!multiple)
            return LB_ERR;
        // wParam is the room in the caller's array, counted in ints. With rows 1, 3 and 4 selected
        // and room for 2, it receives 1 and 3 and the answer is 2.
        auto* out = reinterpret_cast<int*>(lParam);
        int n = 0;
        for (int i = 0; i < list.count() && n < index; ++i)
            if (list.item(i)->isSelected())
                out[n++] = i;
        return n;
    }
    default:
        return DefaultProc(hwnd, message, wParam, lParam);
    }
}
