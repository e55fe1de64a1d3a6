#pragma once
// One file page of the writer's main dialog: the kind of file it offers,
// its folder and remembered file, the files found there and its list
// control's rows, sort order and selection. Only FIRMWARE UPDATE is ever
// shown; the other pages keep their folders and settings all the same.
#include "data/files/FileSizeLimits.h"
#include "platform/sys/files/RegularFile.h"
#include "resources/ResourceIds.h"
#include "writer/dialog/FileListEntry.h"
#include "writer/files/FWFileInfo.h"

#include <array>
#include <string>
#include <vector>

class CListCtrl;

namespace zu7 {

inline constexpr int kPageCount = 8;
inline constexpr int kBootPage = 0;
inline constexpr int kCpuPage = 1;
inline constexpr int kDspPage = 2;
inline constexpr int kFirmwarePage = 3;
inline constexpr int kMemoryDataPage = 5;
inline constexpr int kFontPage = 6;

// The controls of page k are these ids + k.
inline constexpr int kPageFrameFirst = IDC_ZU7_MAIN_BOOT_FRAME;
inline constexpr int kPageCheckFirst = IDC_ZU7_MAIN_BOOT_CHECK;
inline constexpr int kPageListFirst = IDC_ZU7_MAIN_BOOT_LIST;
inline constexpr int kPageBrowseFirst = IDC_ZU7_MAIN_BOOT_BROWSE;
inline constexpr int kPageReloadFirst = IDC_ZU7_MAIN_BOOT_RELOAD;

struct FileKind {
    const char* title;
    const char* extensions;   // "|"-separated
    const char* settingsKind; // of the CURRENT_DIR_ and CURRENT_FILE_ keys
    std::size_t largestFile;  // the cap of the kind's reader: a larger file is not listed
};
inline constexpr std::array<FileKind, kPageCount> kFileKinds = {{
    {"BOOT PROGRAM WRITE", "ais", "BOOT", kBootImageMaxBytes},
    {"CPU FIRMWARE UPDATE", "ais", "CPU", kFirmwareImageMaxBytes},
    {"DSP FIRMWARE UPDATE", "ais", "DSP", kFirmwareImageMaxBytes},
    {"FIRMWARE UPDATE", "zu7", "ZU7", kContainerMaxBytes},
    {"DISPLAY FIRMWARE WRITE", "srx", "DISP", kNoSizeCap},
    {"MEMORY DATA WRITE", "k482", "928", kNoSizeCap},
    {"FONT DATA WRITE", "bin", "FONT", kNoSizeCap},
    {"ANNOUNCE DATA WRITE", "s622", "ANNOUNCE", kNoSizeCap},
}};

struct PageFileNames {
    std::string folder;      // without a trailing separator
    std::string currentFile; // several names joined by ","
    std::string extensions;
};

class FileKindPage {
public:
    explicit FileKindPage(int index);

    // Control ids of the page.
    int FrameId() const { return kPageFrameFirst + m_index; }
    int CheckId() const { return kPageCheckFirst + m_index; }
    int ListId() const { return kPageListFirst + m_index; }
    int BrowseId() const { return kPageBrowseFirst + m_index; }
    int ReloadId() const { return kPageReloadFirst + m_index; }
    int Index() const { return m_index; }
    const FileKind& Kind() const { return kFileKinds[static_cast<std::size_t>(m_index)]; }

    // Keeps the folder without one trailing separator.
    void SetFolder(const std::string& folder);
    // The files of the page's kind in the folder that its reader can take
    // (ScanFolderEntries); -1 when the folder cannot be read.
    int ScanFolder(const std::string& folder, std::vector<FileListEntry>& found) const;

    // The entries sorted again as the last sort left them (when the page was sorted).
    void SortAsLastSorted(std::vector<FileListEntry>& entries) const;
    // Sorts the entries by the column in the order, refills the list and
    // shows the arrow of that order at the column's header.
    void SortList(CListCtrl& list, int column, bool descending);
    // Fills the list with a row per entry.
    void FillListItems(CListCtrl& list) const;

    // The item of the name (compared without regard to case) selected,
    // focused and scrolled to; its index, or -1.
    static int SelectListItemByName(CListCtrl& list, const std::string& name, bool scroll = true);
    // The name of the first item that is both selected and focused; empty when none.
    static std::string SelectedFocusedName(CListCtrl& list);
    // The names of the selected items whose files are in the folder, joined by ",".
    std::string SelectedExistingNames(CListCtrl& list) const;

    int enabled = 1;
    int selectedForWrite = 0; // the page takes part in the write being prepared or run
    PageFileNames names;
    std::vector<FileListEntry> entries;
    int sortOrder = 0;     // the order the next column click sorts in (1 descending)
    int sortColumn = -1;   // -1 none, 0 name, 1 date
    int lastSortOrder = 0; // the order of the last sort
    int entryCount = 0;    // -1 when the folder could not be read
    int selectedIndex = -1;
    FWFileInfo containerInfo;

private:
    int m_index;
};

} // namespace zu7
