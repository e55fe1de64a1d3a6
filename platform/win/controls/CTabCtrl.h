#pragma once
// A tab control: items with a text and a data value; the current tab.
#include "platform/win/windows/CWnd.h"

// One tab's description for TCM_INSERTITEM, TCM_GETITEM and TCM_SETITEM.
struct TCITEM {
    UINT mask = 0; // TCIF_TEXT, TCIF_PARAM
    DWORD dwState = 0;
    DWORD dwStateMask = 0;
    char* pszText = nullptr;
    int cchTextMax = 0;
    int iImage = -1;
    LPARAM lParam = 0;
};
constexpr UINT TCIF_TEXT = 0x0001;
constexpr UINT TCIF_IMAGE = 0x0002;
constexpr UINT TCIF_PARAM = 0x0008;

class CTabCtrl : public CWnd {
public:
    // Inserts a tab before index (at the end when beyond it); returns its index.
    LONG InsertItem(int index, const std::string& text);
    LONG InsertItem(UINT mask, int index, const std::string& text, int image, LPARAM data);
    BOOL GetItem(int index, TCITEM* item) const;
    BOOL SetItem(int index, TCITEM* item);
    std::string GetItemText(int index) const;
    LPARAM GetItemData(int index) const;
    BOOL DeleteItem(int index) {
        return static_cast<BOOL>(SendMessage(TCM_DELETEITEM, static_cast<WPARAM>(index)));
    }
    BOOL DeleteAllItems() { return static_cast<BOOL>(SendMessage(TCM_DELETEALLITEMS)); }
    int GetItemCount() const { return static_cast<int>(Self()->SendMessage(TCM_GETITEMCOUNT)); }
    int GetCurSel() const { return static_cast<int>(Self()->SendMessage(TCM_GETCURSEL)); }
    // Returns the previous tab; sends no notification.
    int SetCurSel(int index) {
        return static_cast<int>(SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(index)));
    }
    BOOL GetItemRect(int index, LPRECT rect) const {
        return static_cast<BOOL>(
            Self()->SendMessage(TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
    }
    // Turns a window rectangle into its display area (larger FALSE) or back.
    void AdjustRect(BOOL larger, LPRECT rect) {
        SendMessage(TCM_ADJUSTRECT, static_cast<WPARAM>(larger), reinterpret_cast<LPARAM>(rect));
    }

private:
    CWnd* Self() const { return const_cast<CTabCtrl*>(this); }
};
