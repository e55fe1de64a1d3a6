/*
 * Shows a list with columns as a QTreeWidget of top-level items, whose cells RowDelegate paints
 * and whose header pictures ListHeader draws. Each item stores the selected and focused bits last
 * told to the parent; SyncStates compares them with the view, stores the new ones and sends
 * LVN_ITEMCHANGED. The user's changes get there through ScheduleSync and the event loop, those of
 * LVM_SETITEMSTATE directly through SetState. WndProc handles styles and columns and passes the
 * other messages of the header and list ranges to HeaderMessage and ItemMessage. At each paint the
 * parent may set the colours of the rows.
 */
#include "platform/win/classes/ListViewClass.h"

#include "platform/win/controls/CListCtrl.h"
#include "platform/win/windows/UiText.h"
#include "platform/win/windows/WindowHandle.h"
#include "platform/win/windows/WindowRegistry.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <map>
#include <vector>

namespace {

// Kept in column 0 of an item: its LVIS_ bits as last stored. After the user's input the view is
// ahead of them until SyncStates has run, and state queries and row colours go by the stored bits.
constexpr int kStateRole = Qt::UserRole + 1;
constexpr int kTextIndent = 4; // pixels from a cell's left edge to its text
constexpr int kPictureGap = 4;

QColor ToQColor(COLORREF color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

// A header that shows a picture at either side of a column's text.
class ListHeader : public QHeaderView {
public:
    explicit ListHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

    struct Picture {
        // -1 means no picture; it is also what HDM_GETITEM reports for a column that was never
        // given one.
        int image = -1;
        bool onRight = false;
    };
    // Not owned: nothing here deletes it, so the image list has to live as long as the header may
    // paint with it.
    CImageList* images = nullptr;
    std::map<int, Picture> pictures; // by column

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override {
        // The base class may leave the painter with another pen, font or clipping; the picture is
        // drawn with the state from before.
        painter->save();
        QHeaderView::paintSection(painter, rect, section);
        painter->restore();
        auto it = pictures.find(section);
        const QPixmap* picture =
            it != pictures.end() && images ? images->GetImage(it->second.image) : nullptr;
        if (!picture)
            return;
        const int y = rect.top() + (rect.height() - picture->height()) / 2;
        // In a section from x 100 to 199, a picture 16 pixels wide starts at 104 on the left side,
        // or at 199 - 4 - 16 = 179 on the right.
        const int x =
            it->second.onRight ? rect.right() - kPictureGap - picture->width() : rect.left() + kPictureGap;
        painter->drawPixmap(x, y, *picture);
    }
};

class ListViewWidget : public QTreeWidget {
public:
    ListViewWidget(QWidget* parent, DWORD style);

    HWND Hwnd() const { return WindowRegistry::FromWidget(this); }
    ListHeader* Header() const { return m_header; }
    DWORD extendedStyle = 0;

    // The colours of a row for this paint: the list's own, then the parent's answer.
    struct RowColours {
        QColor text;
        QColor background;
    };
    RowColours ColoursOf(int row);

    // Brings the stored states in line with the view and tells the parent
    // of every change: first the items that lost a state, then those that gained one.
    void SyncStates();
    // After the user's input: once, when the view's selection and current
    // item have both changed, so that a click is one change, as it is for
    // the platform's lists.
    void ScheduleSync();
    // Changes made by messages are told once they are all made.
    bool changingByCode = false;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    UINT ViewState(QTreeWidgetItem* item) const;
    void Notify(int row, UINT oldState, UINT newState);

    ListHeader* m_header;
    // True from the first signal until the queued call runs, so that further signals in between
    // add no second one.
    bool m_syncPending = false;
    // The parent's answer for the whole paint. ColoursOf asks about single rows only when it
    // contains CDRF_NOTIFYITEMDRAW.
    LRESULT m_paintAnswer = CDRF_DODEFAULT;
    std::map<int, RowColours> m_colours; // of the paint under way
};

// Paints a cell without the base class's paint, so the style's own selection and focus look never
// appears: a row's colours come from ColoursOf alone.
class RowDelegate : public QStyledItemDelegate {
public:
    explicit RowDelegate(ListViewWidget* list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const ListViewWidget::RowColours colours = m_list->ColoursOf(index.row());
        painter->save();
        painter->fillRect(option.rect, colours.background);
        // A cell 100 pixels wide leaves 94 for the text, 4 off at the left and 2 at the right; a
        // longer text ends in an ellipsis.
        const QRect textRect = option.rect.adjusted(kTextIndent, 0, -2, 0);
        const QString text =
            option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, textRect.width());
        painter->setPen(colours.text);
        painter->setFont(option.font);
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        if (m_list->extendedStyle & LVS_EX_GRIDLINES) {
            painter->setPen(m_list->palette().color(QPalette::Mid));
            // Each cell draws only its right and bottom edge, inside its own rectangle, so
            // neighbours do not double a line.
            painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
            painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        }
        painter->restore();
    }

    // A row as high as the text with a little room above and below it, and
    // below that its grid line: a row only as high as the font loses what
    // hangs below the baseline (an underscore) under the line or the next row.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize hint = QStyledItemDelegate::sizeHint(option, index);
        // With a font 16 pixels high the row is at least 16 + 2 * 2 + 1 = 21 high.
        return QSize(hint.width(),
                     std::max(hint.height(), option.fontMetrics.height() + 2 * kRowPadding + 1));
    }

private:
    static constexpr int kRowPadding = 2;
    ListViewWidget* m_list;
};

ListViewWidget::ListViewWidget(QWidget* parent, DWORD style)
    : QTreeWidget(parent), m_header(new ListHeader(this)) {
    setHeader(m_header);
    // A QTreeWidget starts with one column; without this, the first LVM_INSERTCOLUMN would make a
    // second.
    setColumnCount(0);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // LVM_GETCOUNTPERPAGE relies on this when it takes the first row's height for that of every
    // row.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode((style & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                             : QAbstractItemView::ExtendedSelection);
    setHeaderHidden((style & LVS_NOCOLUMNHEADER) != 0);
    m_header->setSectionsClickable((style & LVS_NOSORTHEADER) == 0);
    m_header->setSectionsMovable(false);
    // Otherwise the last column would grow to fill the view and not keep the width set by message.
    m_header->setStretchLastSection(false);
    m_header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setItemDelegate(new RowDelegate(this));
    setFrameShape((style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
    setFocusPolicy((style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
}

// The base class's paint calls the delegate, which calls ColoursOf, so the old colours must be
// dropped and the parent's answer stored before it starts.
void ListViewWidget::paintEvent(QPaintEvent* event) {
    m_colours.clear();
    m_paintAnswer = CDRF_DODEFAULT;
    if (HWND hwnd = Hwnd()) {
        NMLVCUSTOMDRAW record;
        record.nmcd.hdr.code = NM_CUSTOMDRAW;
        record.nmcd.dwDrawStage = CDDS_PREPAINT;
        m_paintAnswer = WindowClass::NotifyParent(hwnd, record.nmcd.hdr);
    }
    QTreeWidget::paintEvent(event);
}

ListViewWidget::RowColours ListViewWidget::ColoursOf(int row) {
    // The delegate asks for every cell, but the parent is asked once for each row and paint: a row
    // of 5 columns costs one notification.
    if (auto it = m_colours.find(row); it != m_colours.end())
        return it->second;
    QTreeWidgetItem* item = topLevelItem(row);
    const UINT state = item ? item->data(0, kStateRole).toUInt() : 0;
    const bool focused = hasFocus();
    const HWND hwnd = Hwnd();
    const DWORD style = hwnd ? hwnd->style : 0;
    // Without the focus a selection shows only under LVS_SHOWSELALWAYS, and then as ordinary text
    // on the button colour. Without that style the row looks unselected.
    const bool shown = (state & LVIS_SELECTED) && (focused || (style & LVS_SHOWSELALWAYS));
    NMLVCUSTOMDRAW record;
    record.clrText = GetSysColor(!isEnabled()       ? COLOR_GRAYTEXT
                                 : shown && focused ? COLOR_HIGHLIGHTTEXT
                                                    : COLOR_WINDOWTEXT);
    record.clrTextBk = GetSysColor(shown ? (focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE) : COLOR_WINDOW);
    // The record already holds the default colours. The parent may overwrite clrText and clrTextBk
    // in it, and what stands there afterwards is used; its answer to this stage is not looked at.
    if ((m_paintAnswer & CDRF_NOTIFYITEMDRAW) != 0 && hwnd) {
        record.nmcd.hdr.code = NM_CUSTOMDRAW;
        record.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
        record.nmcd.dwItemSpec = static_cast<DWORD_PTR>(row);
        record.nmcd.uItemState = ((state & LVIS_SELECTED) ? CDIS_SELECTED : 0) |
                                 ((state & LVIS_FOCUSED) && focused ? CDIS_FOCUS : 0);
        WindowClass::NotifyParent(hwnd, record.nmcd.hdr);
    }
    const RowColours colours{ToQColor(record.clrText), ToQColor(record.clrTextBk)};
    m_colours[row] = colours;
    return colours;
}

// The state as the view has it now, in contrast to the bits stored under kStateRole.
UINT ListViewWidget::ViewState(QTreeWidgetItem* item) const {
    UINT state = item->isSelected() ? LVIS_SELECTED : 0;
    if (currentItem() == item)
        state |= LVIS_FOCUSED;
    return state;
}

void ListViewWidget::SyncStates() {
    struct Change {
        int row;
        UINT oldState, newState;
    };
    // Changes are gathered first and told only after every item's new state is stored, so a parent
    // that queries states from within a notification already gets the final ones.
    std::vector<Change> lost, gained;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = topLevelItem(row);
        const UINT stored = item->data(0, kStateRole).toUInt();
        const UINT now = ViewState(item);
        if (stored == now)
            continue;
        // When the user clicks from row 2 to row 5, row 2 goes to lost and row 5 to gained, so the
        // parent hears of row 2 first. An item that loses one bit and gains the other counts as
        // lost.
        item->setData(0, kStateRole, now);
        ((stored & ~now) != 0 ? lost : gained).push_back({row, stored, now});
    }
    viewport()->update();
    for (const auto* changes : {&lost, &gained})
        for (const Change& change : *changes)
            Notify(change.row, change.oldState, change.newState);
}

void ListViewWidget::ScheduleSync() {
    // While SetState is at work nothing is queued, since it calls SyncStates itself when done.
    if (changingByCode || m_syncPending)
        return;
    m_syncPending = true;
    // Queued, so it runs from the event loop once the view has finished handling the input. With
    // the widget as context the call is dropped if the widget is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the parent is told, so that a change it causes in reply can queue
            // another sync.
            m_syncPending = false;
            SyncStates();
        },
        Qt::QueuedConnection);
}

void ListViewWidget::Notify(int row, UINT oldState, UINT newState) {
    HWND hwnd = Hwnd();
    if (!hwnd)
        return;
    NMLISTVIEW record;
    record.hdr.code = LVN_ITEMCHANGED;
    record.iItem = row;
    record.uOldState = oldState;
    record.uNewState = newState;
    record.uChanged = LVIF_STATE;
    WindowClass::NotifyParent(hwnd, record.hdr);
}

// The cast holds because CreateWidget gives the windows of this class a ListViewWidget and nothing
// else.
ListViewWidget& Widget(HWND hwnd) {
    return *static_cast<ListViewWidget*>(hwnd->widget.data());
}

QString TextOf(const char* text) {
    return UiText::ToQt(text ? text : "");
}

// Copies column from's header text, width and item texts to column to.
void CopyColumn(ListViewWidget& list, int from, int to) {
    // Only texts and widths move. The stored states stay in column 0, where they belong to the
    // row, and the callers renumber the header's pictures separately.
    list.headerItem()->setText(to, list.headerItem()->text(from));
    list.header()->resizeSection(to, list.header()->sectionSize(from));
    for (int row = 0; row < list.topLevelItemCount(); ++row)
        list.topLevelItem(row)->setText(to, list.topLevelItem(row)->text(from));
}

using Pictures = std::map<int, ListHeader::Picture>;

// Builds a new map, because shifting keys in place could overwrite an entry not yet moved. With at
// 1, pictures of columns 0 and 1 end up at 0 and 2.
Pictures PicturesAfterInsert(const Pictures& pictures, int at) {
    Pictures moved;
    for (const auto& [section, picture] : pictures)
        moved[section >= at ? section + 1 : section] = picture;
    return moved;
}

// With at 1, the picture of column 0 stays, that of column 1 is dropped and that of column 2 moves
// to 1.
Pictures PicturesAfterDelete(const Pictures& pictures, int at) {
    Pictures moved;
    for (const auto& [section, picture] : pictures)
        if (section != at)
            moved[section > at ? section - 1 : section] = picture;
    return moved;
}

LRESULT InsertColumn(ListViewWidget& list, int index, const LVCOLUMN* column) {
    if (!column || index < 0)
        return -1;
    const int count = list.columnCount();
    // An index past the end appends: with 3 columns, 9 becomes 3.
    const int at = std::min(index, count);
    list.setColumnCount(count + 1);
    // Runs from the right, so that each column is copied before it is overwritten: with 3 columns
    // and at 1, column 2 goes to 3, then 1 to 2.
    for (int c = count; c > at; --c)
        CopyColumn(list, c - 1, c);
    list.headerItem()->setText(at, (column->mask & LVCF_TEXT) ? TextOf(column->pszText) : QString());
    // Column at still holds the texts of the column that was moved on to its right.
    for (int row = 0; row < list.topLevelItemCount(); ++row)
        list.topLevelItem(row)->setText(at, QString());
    if (column->mask & LVCF_WIDTH)
        list.header()->resizeSection(at, column->cx);
    list.Header()->pictures = PicturesAfterInsert(list.Header()->pictures, at);
    return at;
}

LRESULT DeleteColumn(ListViewWidget& list, int index) {
    const int count = list.columnCount();
    if (index < 0 || index >= count)
        return FALSE;
    // Runs from the left, opposite to inserting: with 4 columns and index 1, column 2 goes to 1
    // and 3 to 2, and the last, now a duplicate, is cut off.
    for (int c = index; c + 1 < count; ++c)
        CopyColumn(list, c + 1, c);
    list.setColumnCount(count - 1);
    list.Header()->pictures = PicturesAfterDelete(list.Header()->pictures, index);
    return TRUE;
}

LRESULT SetState(ListViewWidget& list, int row, const LVITEM* item) {
    if (!item)
        return FALSE;
    // A negative row means all rows: with 4 rows, 0 to 3. In an empty list last is then -1 and the
    // loop does nothing.
    const int first = row < 0 ? 0 : row, last = row < 0 ? list.topLevelItemCount() - 1 : row;
    if (row >= list.topLevelItemCount())
        return FALSE;
    // The view's signals arrive during the calls below; with this set, ScheduleSync ignores them.
    list.changingByCode = true;
    // A list of one selection gives it up to the item selected now.
    const bool selecting = (item->stateMask & LVIS_SELECTED) && (item->state & LVIS_SELECTED);
    if (selecting && list.selectionMode() == QAbstractItemView::SingleSelection)
        list.clearSelection();
    for (int r = first; r <= last; ++r) {
        QTreeWidgetItem* target = list.topLevelItem(r);
        if (item->stateMask & LVIS_SELECTED)
            target->setSelected((item->state & LVIS_SELECTED) != 0);
        if (item->stateMask & LVIS_FOCUSED) {
            // NoUpdate moves the focus without touching the selection, since the two are separate
            // bits and the mask may name only one of them.
            if (item->state & LVIS_FOCUSED)
                list.setCurrentItem(target, 0, QItemSelectionModel::NoUpdate);
            else if (list.currentItem() == target)
                list.setCurrentItem(nullptr, 0, QItemSelectionModel::NoUpdate);
        }
    }
    list.changingByCode = false;
    // Done at once, not queued: a caller may ask for the state right after this message, and the
    // answer comes from the stored bits.
    list.SyncStates();
    return TRUE;
}

LRESULT NextItem(ListViewWidget& list, int start, UINT flags) {
    // The search begins after start, so -1 begins at row 0 and 2 at row 3. A row must have all the
    // flags; flags of 0 match the next row whatever its state.
    for (int row = start < 0 ? 0 : start + 1; row < list.topLevelItemCount(); ++row)
        if ((list.topLevelItem(row)->data(0, kStateRole).toUInt() & flags) == flags)
            return row;
    return -1;
}

LRESULT ItemMessage(ListViewWidget& list, UINT message, WPARAM wParam, LPARAM lParam) {
    const int row = static_cast<int>(static_cast<std::intptr_t>(wParam));
    const bool valid = row >= 0 && row < list.topLevelItemCount();
    auto* item = reinterpret_cast<LVITEM*>(lParam);
    switch (message) {
    case LVM_GETITEMCOUNT:
        return list.topLevelItemCount();
    case LVM_INSERTITEM: {
        if (!item || item->iItem < 0)
            return -1;
        // A position past the end appends; the answer tells the row really used.
        const int at = std::min(item->iItem, list.topLevelItemCount());
        auto* added = new QTreeWidgetItem();
        // Starts with no bits, so that SyncStates reports whatever the item gains later. Only the
        // text of column 0 is taken here; the others come by LVM_SETITEMTEXT.
        added->setData(0, kStateRole, 0u);
        if (item->mask & LVIF_TEXT)
            added->setText(0, TextOf(item->pszText));
        list.insertTopLevelItem(at, added);
        return at;
    }
    case LVM_DELETEITEM:
        if (!valid)
            return FALSE;
        // The item taken out belongs to the caller and is deleted here. A signal of a changed
        // selection or current item goes through ScheduleSync, as changingByCode is not set.
        delete list.takeTopLevelItem(row);
        return TRUE;
    case LVM_DELETEALLITEMS:
        list.clear();
        return TRUE;
    case LVM_SETITEMTEXT:
        if (!valid || !item || item->iSubItem < 0 || item->iSubItem >= list.columnCount())
            return FALSE;
        list.topLevelItem(row)->setText(item->iSubItem, TextOf(item->pszText));
        return TRUE;
    case LVM_GETITEMTEXT:
        // A column past the last is no error here: its text is empty.
        if (!valid || !item || item->iSubItem < 0)
            return 0;
        return WindowClass::CopyText(UiText::FromQt(list.topLevelItem(row)->text(item->iSubItem)),
                                     static_cast<WPARAM>(item->cchTextMax),
                                     reinterpret_cast<LPARAM>(item->pszText));
    case LVM_SETITEMSTATE:
        return SetState(list, row, item);
    case LVM_GETITEMSTATE:
        return valid ? static_cast<LRESULT>(list.topLevelItem(row)->data(0, kStateRole).toUInt() & lParam)
                     : 0;
    case LVM_GETNEXTITEM:
        return NextItem(list, row, static_cast<UINT>(lParam));
    case LVM_ENSUREVISIBLE:
        if (!valid)
            return FALSE;
        list.scrollToItem(list.topLevelItem(row), QAbstractItemView::EnsureVisible);
        return TRUE;
    case LVM_GETTOPINDEX: {
        QTreeWidgetItem* top = list.itemAt(1, 1);
        return top ? list.indexOfTopLevelItem(top) : 0;
    }
    case LVM_GETCOUNTPERPAGE: {
        // Whole rows only: a view 215 pixels high with rows of 21 holds 10. An empty list has no
        // row to measure and gives 0, which also keeps the division from a zero height.
        const int height =
            list.topLevelItemCount() > 0 ? list.visualItemRect(list.topLevelItem(0)).height() : 0;
        return height > 0 ? list.viewport()->height() / height : 0;
    }
    default:
        return 0;
    }
}

// The header's messages arrive at the list's own window, with the column in wParam.
LRESULT HeaderMessage(ListViewWidget& list, UINT message, WPARAM wParam, LPARAM lParam) {
    const int column = static_cast<int>(static_cast<std::intptr_t>(wParam));
    auto* record = reinterpret_cast<HDITEM*>(lParam);
    ListHeader& header = *list.Header();
    switch (message) {
    case HDM_GETITEMCOUNT:
        return list.columnCount();
    case HDM_SETIMAGELIST:
        header.images = reinterpret_cast<CImageList*>(lParam);
        header.viewport()->update();
        return 0;
    case HDM_SETITEM: {
        if (!record || column < 0 || column >= list.columnCount())
            return FALSE;
        // Creates the entry, with no picture, when the column has none yet; HDM_GETITEM only looks
        // and creates nothing.
        ListHeader::Picture& picture = header.pictures[column];
        if (record->mask & HDI_IMAGE)
            picture.image = record->iImage;
        // Handled after the image, so a format without HDF_IMAGE removes the picture even if the
        // same record names one: iImage 2 with fmt 0 ends as -1.
        if (record->mask & HDI_FORMAT) {
            picture.onRight = (record->fmt & HDF_BITMAP_ON_RIGHT) != 0;
            if (!(record->fmt & HDF_IMAGE))
                picture.image = -1;
        }
        header.viewport()->update();
        return TRUE;
    }
    case HDM_GETITEM: {
        if (!record || column < 0 || column >= list.columnCount())
            return FALSE;
        auto it = header.pictures.find(column);
        const ListHeader::Picture picture = it != header.pictures.end() ? it->second : ListHeader::Picture{};
        // Image, format and width are filled in whatever the record's mask asks for.
        record->iImage = picture.image;
        record->fmt = (picture.image >= 0 ? HDF_IMAGE : 0) | (picture.onRight ? HDF_BITMAP_ON_RIGHT : 0);
        record->cxy = list.header()->sectionSize(column);
        return TRUE;
    }
    default:
        return 0;
    }
}

} // namespace

QWidget* ListViewClass::CreateWidget(QWidget* parent, const std::string&, DWORD style) {
    return new ListViewWidget(parent, style);
}

std::unique_ptr<CWnd> ListViewClass::CreateWrapper() const {
    return std::make_unique<CListCtrl>();
}

void ListViewClass::Connect(HWND hwnd) {
    ListViewWidget& list = Widget(hwnd);
    // A click can raise both this signal and the next one; either leads to the same queued sync,
    // so their order does not matter.
    QObject::connect(list.selectionModel(), &QItemSelectionModel::selectionChanged, &list,
                     [&list] { list.ScheduleSync(); });
    QObject::connect(list.selectionModel(), &QItemSelectionModel::currentChanged, &list,
                     [&list] { list.ScheduleSync(); });
    // Comes only from a clickable header, so a list with LVS_NOSORTHEADER sends no
    // LVN_COLUMNCLICK.
    QObject::connect(list.header(), &QHeaderView::sectionClicked, &list, [hwnd](int section) {
        NMLISTVIEW record;
        record.hdr.code = LVN_COLUMNCLICK;
        record.iSubItem = section;
        NotifyParent(hwnd, record.hdr);
    });
}

LRESULT ListViewClass::WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ListViewWidget& list = Widget(hwnd);
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        // The colours of selected rows depend on the focus, so they are painted again when it
        // comes or goes.
        list.viewport()->update();
        NMHDR header;
        header.code = message == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS;
        NotifyParent(hwnd, header);
        return 0;
    }
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        const DWORD old = list.extendedStyle;
        // A wParam of 0 means all bits. From old style 1, lParam 4 gives 4 with wParam 0, but 5
        // with wParam 4, as bit 1 is then left alone.
        const DWORD mask = wParam ? static_cast<DWORD>(wParam) : 0xFFFFFFFFu;
        list.extendedStyle = (old & ~mask) | (static_cast<DWORD>(lParam) & mask);
        list.viewport()->update();
        return old;
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
        return list.extendedStyle;
    case LVM_INSERTCOLUMN:
        return InsertColumn(list, static_cast<int>(wParam), reinterpret_cast<const LVCOLUMN*>(lParam));
    case LVM_DELETECOLUMN:
        return DeleteColumn(list, static_cast<int>(wParam));
    case LVM_GETSTRINGWIDTH:
        // The bare text's width: a cell needs 6 pixels more to show it uncut, for the margins
        // RowDelegate keeps.
        return lParam ? list.fontMetrics().horizontalAdvance(TextOf(reinterpret_cast<const char*>(lParam)))
                      : 0;
    case LVM_GETCOLUMNWIDTH:
        return static_cast<int>(wParam) < list.columnCount()
                   ? list.header()->sectionSize(static_cast<int>(wParam))
                   : 0;
    case LVM_SETCOLUMNWIDTH:
        if (static_cast<int>(wParam) >= list.columnCount())
            return FALSE;
        list.header()->resizeSection(static_cast<int>(wParam), static_cast<int>(lParam));
        return TRUE;
    default:
        if (message >= HDM_FIRST && message <= HDM_SETIMAGELIST)
            return HeaderMessage(list, message, wParam, lParam);
        // A list message that neither this switch nor ItemMessage knows is answered with 0 and
        // does not reach the base class.
        if (message >= LVM_FIRST && message <= LVM_GETEXTENDEDLISTVIEWSTYLE)
            return ItemMessage(list, message, wParam, lParam);
        return WindowClass::WndProc(hwnd, message, wParam, lParam);
    }
}
