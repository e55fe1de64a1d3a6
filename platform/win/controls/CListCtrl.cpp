/*
 * Packs arguments into the list view's column and item records and sends them by message. The
 * records and text buffers are locals, so they serve only for the length of the call.
 */
#include "platform/win/controls/CListCtrl.h"

int CListCtrl::InsertColumn(int index, const std::string& heading, int format, int width) {
    // pszText is a non-const pointer, so it gets a private copy of the heading.
    std::string copy = heading;
    LVCOLUMN column;
    // A negative width leaves LVCF_WIDTH out of the mask, so the -1 in cx does not count as a
    // width.
    column.mask = LVCF_FMT | LVCF_TEXT | (width >= 0 ? LVCF_WIDTH : 0);
    column.fmt = format;
    column.cx = width;
    column.pszText = copy.data();
    return static_cast<int>(
        SendMessage(LVM_INSERTCOLUMN, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column)));
}

int CListCtrl::InsertItem(int index, const std::string& text) {
    std::string copy = text;
    LVITEM item;
    item.mask = LVIF_TEXT;
    // The position travels in the record; wParam stays 0.
    item.iItem = index;
    item.pszText = copy.data();
    return static_cast<int>(SendMessage(LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item)));
}

BOOL CListCtrl::SetItemText(int item, int subItem, const std::string& text) {
    std::string copy = text;
    LVITEM record;
    record.iSubItem = subItem;
    record.pszText = copy.data();
    return static_cast<BOOL>(
        SendMessage(LVM_SETITEMTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&record)));
}

std::string CListCtrl::GetItemText(int item, int subItem) const {
    char buffer[260] = {};
    LVITEM record;
    record.iSubItem = subItem;
    record.pszText = buffer;
    // Tells the list how much room there is, so longer texts are cut to fit the buffer.
    record.cchTextMax = sizeof buffer;
    const auto length =
        Self()->SendMessage(LVM_GETITEMTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&record));
    return std::string(buffer, static_cast<std::size_t>(length > 0 ? length : 0));
}

// Only bits in mask change: state 2 with mask 3 selects the item and takes the focus state off it.
BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask) {
    LVITEM record;
    record.mask = LVIF_STATE;
    record.state = state;
    record.stateMask = mask;
    return static_cast<BOOL>(
        SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&record)));
}
