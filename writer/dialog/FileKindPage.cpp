/*
 * Links a page's file entries with the rows of its list control. A scan fills the caller's vector,
 * sorting reorders the entries and rebuilds the rows from them, and the selection helpers read
 * names back from the rows. The column and direction of the last sort are kept so that a later
 * list can be put in the same order.
 */
#include "writer/dialog/FileKindPage.h"

#include "platform/sys/core/TextUtil.h"
#include "platform/win/controls/CListCtrl.h"
#include "writer/link/WriterHelpers.h"

namespace zu7 {

namespace {

constexpr int kAscendingArrow = 0;
constexpr int kDescendingArrow = 1;

void ShowSortArrow(CListCtrl& list, int column, bool descending) {
    CHeaderCtrl* header = list.GetHeaderCtrl();
    // Visits each column, so the arrow of the previously sorted one is cleared as well.
    for (int c = 0; c < header->GetItemCount(); ++c) {
        HDITEM item;
        item.mask = HDI_FORMAT | HDI_IMAGE;
        item.fmt = c == column ? HDF_IMAGE | HDF_BITMAP_ON_RIGHT : 0;
        item.iImage = c == column ? (descending ? kDescendingArrow : kAscendingArrow) : -1;
        header->SetItem(c, &item);
    }
}

} // namespace

// The index must be 0 to 7, since Kind() uses it unchecked. The extensions are set in the body
// because names is declared before m_index and would be initialised first.
FileKindPage::FileKindPage(int index) : m_index(index) {
    names.extensions = Kind().extensions;
}

void FileKindPage::SetFolder(const std::string& folder) {
    names.folder = folder;
    if (!names.folder.empty() && (names.folder.back() == '/' || names.folder.back() == '\\'))
        names.folder.pop_back();
}

int FileKindPage::ScanFolder(const std::string& folder, std::vector<FileListEntry>& found) const {
    return ScanFolderEntries(folder, names.extensions, Kind().largestFile, found);
}

void FileKindPage::SortAsLastSorted(std::vector<FileListEntry>& list) const {
    // The sort takes an inclusive last index, and sortColumn stays -1 until SortList has run.
    if (sortColumn >= 0 && !list.empty())
        SortFileEntries(list, 0, static_cast<int>(list.size()) - 1, sortColumn, lastSortOrder != 0);
}

void FileKindPage::SortList(CListCtrl& list, int column, bool descending) {
    if (!entries.empty())
        SortFileEntries(entries, 0, static_cast<int>(entries.size()) - 1, column, descending);
    // Refilled only after sorting, so that row and entry indexes match; the old rows go, and their
    // selection with them.
    FillListItems(list);
    ShowSortArrow(list, column, descending);
    sortColumn = column;
    lastSortOrder = descending ? 1 : 0;
}

void FileKindPage::FillListItems(CListCtrl& list) const {
    list.DeleteAllItems();
    for (const FileListEntry& entry : entries) {
        const int item = list.InsertItem(list.GetItemCount(), entry.name);
        list.SetItemText(item, 1, entry.date);
    }
}

int FileKindPage::SelectListItemByName(CListCtrl& list, const std::string& name, bool scroll) {
    for (int item = 0; item < list.GetItemCount(); ++item) {
        if (!EqualsNoCase(list.GetItemText(item, 0), name))
            continue;
        list.SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        if (scroll)
            list.EnsureVisible(item, FALSE);
        return item;
    }
    return -1;
}

std::string FileKindPage::SelectedFocusedName(CListCtrl& list) {
    const int item = list.GetNextItem(-1, LVNI_SELECTED | LVNI_FOCUSED);
    return item >= 0 ? list.GetItemText(item, 0) : std::string();
}

std::string FileKindPage::SelectedExistingNames(CListCtrl& list) const {
    std::string joined;
    for (int item = list.GetNextItem(-1, LVNI_SELECTED); item >= 0;
         item = list.GetNextItem(item, LVNI_SELECTED)) {
        const std::string name = list.GetItemText(item, 0);
        // A file may have vanished since the scan: with a.zu7 and b.zu7 selected and b.zu7
        // deleted, the result is "a.zu7".
        if (FileExistsInFolder(names.folder, name))
            joined += (joined.empty() ? "" : ",") + name;
    }
    return joined;
}

} // namespace zu7
