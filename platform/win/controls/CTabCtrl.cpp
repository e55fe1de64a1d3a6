/*
 * Packs tab data into a TCITEM, whose mask names the fields that count, and sends it to the
 * control; the text and data getters go through GetItem.
 */
#include "platform/win/controls/CTabCtrl.h"

LONG CTabCtrl::InsertItem(int index, const std::string& text) {
    // The mask names the text alone, so the -1 and 0 only fill the parameter list.
    return InsertItem(TCIF_TEXT, index, text, -1, 0);
}

LONG CTabCtrl::InsertItem(UINT mask, int index, const std::string& text, int image, LPARAM data) {
    // pszText is a non-const pointer, so it gets a local copy that outlives the SendMessage call.
    std::string copy = text;
    TCITEM item;
    item.mask = mask;
    item.pszText = copy.data();
    item.iImage = image;
    item.lParam = data;
    return static_cast<LONG>(
        SendMessage(TCM_INSERTITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)));
}

BOOL CTabCtrl::GetItem(int index, TCITEM* item) const {
    return static_cast<BOOL>(
        Self()->SendMessage(TCM_GETITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

BOOL CTabCtrl::SetItem(int index, TCITEM* item) {
    return static_cast<BOOL>(
        SendMessage(TCM_SETITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

std::string CTabCtrl::GetItemText(int index) const {
    char buffer[260] = {};
    TCITEM item;
    item.mask = TCIF_TEXT;
    item.pszText = buffer;
    // Leaves room for 259 characters and the terminator; a failed GetItem gives an empty string.
    item.cchTextMax = sizeof buffer;
    return GetItem(index, &item) ? std::string(buffer) : std::string();
}

LPARAM CTabCtrl::GetItemData(int index) const {
    TCITEM item;
    item.mask = TCIF_PARAM;
    // A failed lookup gives 0, the same as a tab whose data is 0.
    return GetItem(index, &item) ? item.lParam : 0;
}
