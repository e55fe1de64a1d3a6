#pragma once
// A list view in report view: columns under a header, one row per item with
// a text in each column, selection and focus states, header pictures and
// colours the parent gives through custom draw. Every state change, by the
// user or by code, sends LVN_ITEMCHANGED to the parent (the platform's list
// views do so); a header click sends LVN_COLUMNCLICK, the focus NM_SETFOCUS
// and NM_KILLFOCUS.
#include "platform/win/graphics/Images.h"
#include "platform/win/windows/CWnd.h"

// Messages of the list and of its header.
constexpr UINT LVM_FIRST = 0x1000;
constexpr UINT LVM_GETITEMCOUNT = LVM_FIRST + 4;
constexpr UINT LVM_INSERTITEM = LVM_FIRST + 7;
constexpr UINT LVM_DELETEITEM = LVM_FIRST + 8;
constexpr UINT LVM_DELETEALLITEMS = LVM_FIRST + 9;
constexpr UINT LVM_GETNEXTITEM = LVM_FIRST + 12;
constexpr UINT LVM_GETSTRINGWIDTH = LVM_FIRST + 17;
constexpr UINT LVM_ENSUREVISIBLE = LVM_FIRST + 19;
constexpr UINT LVM_SETCOLUMN = LVM_FIRST + 26;
constexpr UINT LVM_INSERTCOLUMN = LVM_FIRST + 27;
constexpr UINT LVM_DELETECOLUMN = LVM_FIRST + 28;
constexpr UINT LVM_GETCOLUMNWIDTH = LVM_FIRST + 29;
constexpr UINT LVM_SETCOLUMNWIDTH = LVM_FIRST + 30;
constexpr UINT LVM_GETTOPINDEX = LVM_FIRST + 39;
constexpr UINT LVM_GETCOUNTPERPAGE = LVM_FIRST + 40;
constexpr UINT LVM_SETITEMSTATE = LVM_FIRST + 43;
constexpr UINT LVM_GETITEMSTATE = LVM_FIRST + 44;
constexpr UINT LVM_GETITEMTEXT = LVM_FIRST + 45;
constexpr UINT LVM_SETITEMTEXT = LVM_FIRST + 46;
constexpr UINT LVM_SETEXTENDEDLISTVIEWSTYLE = LVM_FIRST + 54;
constexpr UINT LVM_GETEXTENDEDLISTVIEWSTYLE = LVM_FIRST + 55;
constexpr UINT HDM_FIRST = 0x1200;
constexpr UINT HDM_GETITEMCOUNT = HDM_FIRST + 0;
constexpr UINT HDM_GETITEM = HDM_FIRST + 3;
constexpr UINT HDM_SETITEM = HDM_FIRST + 4;
constexpr UINT HDM_SETIMAGELIST = HDM_FIRST + 8;

// Notifications (WM_NOTIFY codes).
constexpr UINT NM_CUSTOMDRAW = 0u - 12;
constexpr UINT LVN_ITEMCHANGED = 0u - 101;
constexpr UINT LVN_COLUMNCLICK = 0u - 108;

// Extended styles.
constexpr DWORD LVS_EX_GRIDLINES = 0x0001;
constexpr DWORD LVS_EX_FULLROWSELECT = 0x0020;

// Item states and the searches of LVM_GETNEXTITEM.
constexpr UINT LVIS_FOCUSED = 0x0001;
constexpr UINT LVIS_SELECTED = 0x0002;
constexpr UINT LVNI_ALL = 0x0000;
constexpr UINT LVNI_FOCUSED = 0x0001;
constexpr UINT LVNI_SELECTED = 0x0002;

constexpr UINT LVIF_TEXT = 0x0001;
constexpr UINT LVIF_STATE = 0x0008;
constexpr UINT LVCF_FMT = 0x0001;
constexpr UINT LVCF_WIDTH = 0x0002;
constexpr UINT LVCF_TEXT = 0x0004;
constexpr int LVCFMT_LEFT = 0x0000;
constexpr int LVCFMT_RIGHT = 0x0001;
constexpr int LVCFMT_CENTER = 0x0002;

constexpr UINT HDI_FORMAT = 0x0004;
constexpr UINT HDI_IMAGE = 0x0020;
constexpr int HDF_IMAGE = 0x0800;
constexpr int HDF_BITMAP_ON_RIGHT = 0x1000;

// Custom draw: the stage, and what the parent's answer asks for.
constexpr DWORD CDDS_PREPAINT = 0x00000001;
constexpr DWORD CDDS_ITEM = 0x00010000;
constexpr DWORD CDDS_ITEMPREPAINT = CDDS_ITEM | CDDS_PREPAINT;
constexpr LRESULT CDRF_DODEFAULT = 0x00;
constexpr LRESULT CDRF_NEWFONT = 0x02;
constexpr LRESULT CDRF_NOTIFYITEMDRAW = 0x20;
constexpr UINT CDIS_SELECTED = 0x0001;
constexpr UINT CDIS_FOCUS = 0x0010;

struct LVCOLUMN {
    UINT mask = 0;
    int fmt = LVCFMT_LEFT;
    int cx = 0;
    char* pszText = nullptr;
    int cchTextMax = 0;
    int iSubItem = 0;
};

struct LVITEM {
    UINT mask = 0;
    int iItem = 0;
    int iSubItem = 0;
    UINT state = 0;
    UINT stateMask = 0;
    char* pszText = nullptr;
    int cchTextMax = 0;
};

struct NMLISTVIEW {
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = 0;
    UINT uNewState = 0;
    UINT uOldState = 0;
    UINT uChanged = 0;
    POINT ptAction;
    LPARAM lParam = 0;
};

struct NMCUSTOMDRAW {
    NMHDR hdr;
    DWORD dwDrawStage = 0;
    RECT rc;
    DWORD_PTR dwItemSpec = 0; // the item's index
    UINT uItemState = 0;      // CDIS_ flags
    LPARAM lItemlParam = 0;
};

// An item's colours: the list fills them with its own, the parent may change them.
struct NMLVCUSTOMDRAW {
    NMCUSTOMDRAW nmcd;
    COLORREF clrText = 0;
    COLORREF clrTextBk = 0;
    int iSubItem = 0;
};

struct HDITEM {
    UINT mask = 0;
    int cxy = 0;
    char* pszText = nullptr;
    int cchTextMax = 0;
    int fmt = 0;
    int iImage = -1;
};

// The header of a list: its pictures. It is no window of its own here; it
// speaks to its list.
class CHeaderCtrl {
public:
    explicit CHeaderCtrl(CWnd* list) : m_list(list) {}
    int GetItemCount() const { return static_cast<int>(m_list->SendMessage(HDM_GETITEMCOUNT)); }
    // The list keeps the pointer: the image list must live as long as it.
    void SetImageList(CImageList* images) {
        m_list->SendMessage(HDM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
    }
    BOOL SetItem(int index, HDITEM* item) {
        return static_cast<BOOL>(
            m_list->SendMessage(HDM_SETITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
    }
    BOOL GetItem(int index, HDITEM* item) const {
        return static_cast<BOOL>(
            m_list->SendMessage(HDM_GETITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
    }

private:
    CWnd* m_list;
};

class CListCtrl : public CWnd {
public:
    CListCtrl() : m_header(this) {}

    CHeaderCtrl* GetHeaderCtrl() { return &m_header; }
    DWORD SetExtendedStyle(DWORD styles) {
        return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(styles)));
    }
    DWORD GetExtendedStyle() const {
        return static_cast<DWORD>(Self()->SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE));
    }

    // Columns.
    int InsertColumn(int index, const std::string& heading, int format = LVCFMT_LEFT, int width = -1);
    BOOL DeleteColumn(int index) {
        return static_cast<BOOL>(SendMessage(LVM_DELETECOLUMN, static_cast<WPARAM>(index)));
    }
    int GetColumnWidth(int index) const {
        return static_cast<int>(Self()->SendMessage(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(index)));
    }
    BOOL SetColumnWidth(int index, int width) {
        return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(index), width));
    }
    // The text's width in the list's font, without the room a cell keeps
    // around its text.
    int GetStringWidth(const std::string& text) const {
        return static_cast<int>(
            Self()->SendMessage(LVM_GETSTRINGWIDTH, 0, reinterpret_cast<LPARAM>(text.c_str())));
    }
    int GetColumnCount() const { return const_cast<CListCtrl*>(this)->GetHeaderCtrl()->GetItemCount(); }

    // Items.
    int GetItemCount() const { return static_cast<int>(Self()->SendMessage(LVM_GETITEMCOUNT)); }
    // Inserts before index (at the end beyond it); returns the new item's index, -1 on failure.
    int InsertItem(int index, const std::string& text);
    BOOL SetItemText(int item, int subItem, const std::string& text);
    std::string GetItemText(int item, int subItem) const;
    BOOL DeleteItem(int item) {
        return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(item)));
    }
    BOOL DeleteAllItems() { return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS)); }

    // States (item -1: every item).
    BOOL SetItemState(int item, UINT state, UINT mask);
    UINT GetItemState(int item, UINT mask) const {
        return static_cast<UINT>(Self()->SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(item), mask));
    }
    // The next item after start (-1: from the first) with all the flags; -1 when none.
    int GetNextItem(int start, UINT flags) const {
        return static_cast<int>(Self()->SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(start), flags));
    }
    BOOL EnsureVisible(int item, BOOL partialOk) {
        return static_cast<BOOL>(SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(item), partialOk));
    }
    int GetTopIndex() const { return static_cast<int>(Self()->SendMessage(LVM_GETTOPINDEX)); }
    int GetCountPerPage() const { return static_cast<int>(Self()->SendMessage(LVM_GETCOUNTPERPAGE)); }

private:
    CWnd* Self() const { return const_cast<CListCtrl*>(this); }
    CHeaderCtrl m_header;
};
