/*
 * Runs the writer's main dialog: it lists the firmware files, takes the port and baud rate, and
 * writes the chosen file to the radio on a second thread. OnWrite and StartSilentWrite both fill
 * m_job, read the connection and go through StartWriteThread. The thread reports by messages,
 * which are handled on the user-interface thread and move the bar, open the power-on prompt and
 * show the versions. OnWriterFinished joins the thread, records the result and enables the
 * controls again. Going the other way, the dialog steers the thread through g_WriterCancelFlag,
 * which has to be set before the thread starts.
 */
#include "writer/dialog/CZU4Dlg.h"

#include "data/files/DataFileText.h"
#include "data/radio/ModuleNotice.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/sys/devices/SerialDevice.h"
#include "platform/sys/files/ProgramFolder.h"
#include "platform/sys/files/WinPath.h"
#include "platform/sys/processes/PublishedWindows.h"
#include "platform/win/controls/CButton.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/controls/CListCtrl.h"
#include "platform/win/controls/CProgressCtrl.h"
#include "platform/win/controls/CStatic.h"
#include "platform/win/dialogs/CFileDialog.h"
#include "platform/win/framework/CWinApp.h"
#include "platform/win/resources/ResourceLoader.h"
#include "resources/ResourceIds.h"
#include "share/program/SystemHelpers.h"
#include "share/text/TextHelpers.h"
#include "writer/dialog/CDownloadProgress.h"
#include "writer/dialog/CUploadDownload.h"
#include "writer/dialog/FileInfoText.h"
#include "writer/dialog/WriterResults.h"
#include "writer/files/FirmwareContainer.h"
#include "writer/files/FontFile.h"
#include "writer/link/ConnectType.h"
#include "writer/link/Logging.h"
#include "writer/link/WriterCancelFlag.h"
#include "writer/link/WriterHelpers.h"
#include "writer/write/StageRange.h"
#include "writer/write/WritePreparation.h"
#include "writer/write/WriteSequence.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <system_error>

namespace zu7 {

namespace {

// Strings of the dialog.
constexpr UINT kNotFoundText = IDS_ZU7_NOT_FOUND;
constexpr UINT kFileColumnText = IDS_ZU7_FILE_COLUMN;
constexpr UINT kDateColumnText = IDS_ZU7_DATE_COLUMN;
constexpr UINT kWriterCaption = IDS_ZU7_CAPTION;
constexpr UINT kErrorCaption = IDS_ZU7_ERROR;
constexpr UINT kBrowseTitle = IDS_ZU7_SELECT_FOLDER;
constexpr UINT kFinishQuestion = IDS_ZU7_FINISH_QUESTION;

// Pictures.
constexpr UINT kIconId = 130;
constexpr UINT kBackgroundBitmap = 132;
constexpr UINT kDescendingArrowBitmap = 138;
constexpr UINT kAscendingArrowBitmap = 139;
// Pixels of this colour are not drawn: it masks the sort arrows in the image list and is the
// transparent colour of the background picture.
constexpr COLORREF kPictureBackground = RGB(255, 0, 255);

// Layout in pixels: the pages' frames one below the other, the controls of
// a page at fixed places inside its frame, the information box below.
constexpr int kPageLeft = 12;
constexpr int kFirstPageTop = 4;
constexpr int kPageWidth = 449;
constexpr int kPageHeight = 150;
// 4 pixels more than kPageHeight, the gap between one frame and the next. With the one enabled
// page, its frame lies at 4 and the information box begins at 4 + 154 = 158.
constexpr int kPageStep = 154;
constexpr int kInfoBoxHeight = 180;
// Left, top, right and bottom relative to the page's frame; PlacePage adds the frame's corner.
const CRect kCheckInPage(12, 2, 200, 14);
const CRect kListInPage(12, 18, 340, 140);
const CRect kReloadInPage(350, 18, 434, 56);
const CRect kBrowseInPage(350, 66, 434, 104);
constexpr int kPictureRight = 16; // from the CONFIGURE frame's left edge
constexpr int kPictureBelow = 24; // from its bottom
constexpr int kDialogMargin = 30; // below the information box

constexpr int kBaudRates[] = {115200, 230400, 460800};
constexpr const char* kDuplexModes[] = {"Full", "Half"};
constexpr int kHalfDuplex = 1;

constexpr int kSortArrowWidth = 15;
constexpr int kSortArrowHeight = 10;
constexpr int kListFontHeight = 15;

// Strings of the write.
constexpr UINT kCompleteCaption = IDS_ZU7_COMPLETE;
constexpr UINT kCompletedText = IDS_ZU7_ALL_WRITTEN;
constexpr UINT kVersionLineText = IDS_ZU7_VERSION_LINE;
constexpr ModuleTextIds kModuleTextIds = {{
    {ModuleText::Changed, IDS_ZU7_MODULE_CHANGED},
    {ModuleText::Removed, IDS_ZU7_MODULE_REMOVED},
    {ModuleText::Unreadable, IDS_ZU7_MODULE_UNREADABLE},
    {ModuleText::SameNumber, IDS_ZU7_MODULE_SAME_NUMBER},
    {ModuleText::NotRead, IDS_ZU7_MODULE_NOT_READ},
    {ModuleText::NumberTooLarge, IDS_ZU7_MODULE_NUMBER_TOO_LARGE},
    {ModuleText::TriedAgain, IDS_ZU7_MODULE_TRIED_AGAIN},
    {ModuleText::OnlyIfForced, IDS_ZU7_MODULE_ONLY_IF_FORCED},
    {ModuleText::HeldBack, IDS_ZU7_MODULES_HELD_BACK},
    {ModuleText::Refused, IDS_ZU7_MODULE_REFUSED},
    {ModuleText::WrongSize, IDS_ZU7_MODULE_WRONG_SIZE},
}};
static_assert(GivesEveryModuleTextOnce(kModuleTextIds));
// Why no module applied, by what the radio did not give.
struct WithheldText {
    ModulesWithheld why;
    UINT text;
};
constexpr WithheldText kWithheldTexts[] = {
    {ModulesWithheld::WithoutNumber, IDS_ZU7_MODULES_WITHOUT_NUMBER},
    {ModulesWithheld::RadioRefused, IDS_ZU7_MODULES_RADIO_REFUSED},
    {ModulesWithheld::SettingsNotRead, IDS_ZU7_MODULES_SETTINGS_NOT_READ},
    {ModulesWithheld::BootWithoutProductData, IDS_ZU7_MODULES_NO_PRODUCT_DATA},
};
constexpr const char* kThreadFailedText = "The write could not be started.";
constexpr const char* kFontFileName = "KB863_Font0_01.t374";
// Only a start value for the bar: OnStage replaces it as soon as a stage has a range of its own.
constexpr int kWriteStartRange = 255;

// One pointer for all dialogs, null until SetFixedDataModules is called. The host is not owned
// here, so whoever installs it must keep it alive while a dialog may use it.
FixedDataModuleHost*& InstalledModules() {
    static FixedDataModuleHost* modules = nullptr;
    return modules;
}

// std::thread throws when the system cannot start another thread; the caller gets false instead,
// and thread stays without a running body. Exceptions of other kinds pass through.
bool LaunchThread(std::thread& thread, std::function<void()> body) {
    try {
        thread = std::thread(std::move(body));
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

CZU4Dlg::ThreadLauncher& Launcher() {
    static CZU4Dlg::ThreadLauncher launcher = LaunchThread;
    return launcher;
}

bool FileExists(const std::string& path) {
    return !path.empty() && FileExistsWithSize(path, kAnyFileSize, kAnyFileSize);
}

// The controls of one kind have consecutive ids in page order, so the distance from the first id
// is the page index. With LastOf giving the end of the range, the _RANGE handlers serve all pages
// with one method each.
int PageOfControl(UINT id, int first) {
    return static_cast<int>(id) - first;
}

constexpr UINT LastOf(int first) {
    return static_cast<UINT>(first + kPageCount - 1);
}

// The widest text of a list column, with the room a cell keeps around it.
int WidestText(const CListCtrl& list, int column) {
    constexpr int kCellMargins = 12;
    int widest = 0;
    for (int item = 0; item < list.GetItemCount(); ++item)
        widest = std::max(widest, list.GetStringWidth(list.GetItemText(item, column)));
    return widest + kCellMargins;
}

// The split of the list between names and dates counts on narrow letters: a
// date column too narrow for its dates (beside a scroll bar, say) takes the
// room they need from the name column while the names keep theirs, and
// widens the list's rows beyond that rather than cut a date.
void MakeRoomForTheDates(CListCtrl& list) {
    const int dates = WidestText(list, 1);
    const int missing = dates - list.GetColumnWidth(1);
    if (missing <= 0)
        return;
    // With 328 pixels split 212 to 116, names that need 150 and dates that need 140, 24 are
    // missing and 62 are spare: the columns become 188 and 140. Were only 10 spare, they would be
    // 202 and 140, 14 wider than before.
    const int spare = std::max(0, list.GetColumnWidth(0) - WidestText(list, 0));
    list.SetColumnWidth(0, list.GetColumnWidth(0) - std::min(missing, spare));
    list.SetColumnWidth(1, dates);
}

// A message as one line of the settings file: its lines, without the
// blanks around them, joined by one space.
std::string OneLine(const std::string& message) {
    // A text of the three lines "Cannot open", "" and " the file" becomes "Cannot open the file";
    // the empty line adds no second space.
    std::vector<std::string> lines;
    SplitString(message, "\n", lines);
    std::string joined;
    for (const std::string& line : lines) {
        const std::string text = TrimBlanks(line);
        if (!text.empty())
            joined += (joined.empty() ? "" : " ") + text;
    }
    return joined;
}

} // namespace

CZU4Dlg::CZU4Dlg(CWnd* parent) : CDialog(IDD, parent) {
    // Pages are created in index order because IsPageChecked looks a page up by its position in
    // the container.
    for (int page = 0; page < kPageCount; ++page)
        m_pages.emplace_back(page);
    ON_CONTROL_RANGE(BN_CLICKED, kPageCheckFirst, LastOf(kPageCheckFirst), &CZU4Dlg::OnPageCheck);
    ON_CONTROL_RANGE(BN_CLICKED, kPageBrowseFirst, LastOf(kPageBrowseFirst), &CZU4Dlg::OnBrowse);
    ON_CONTROL_RANGE(BN_CLICKED, kPageReloadFirst, LastOf(kPageReloadFirst), &CZU4Dlg::OnReload);
    ON_BN_CLICKED(kCloseButton, &CZU4Dlg::OnCloseButton);
    ON_WM_CLOSE(&CZU4Dlg::OnClose);
    ON_WM_TIMER(&CZU4Dlg::OnTimer);
    ON_CBN_DROPDOWN(kComPortCombo, &CZU4Dlg::OnComPortDropDown);
    ON_CBN_SELCHANGE(kComPortCombo, &CZU4Dlg::OnComPortSelChange);
    ON_CBN_KILLFOCUS(kBaudRateCombo, &CZU4Dlg::OnBaudRateKillFocus);
    ON_NOTIFY_RANGE(LVN_ITEMCHANGED, kPageListFirst, LastOf(kPageListFirst), &CZU4Dlg::OnListItemChanged);
    ON_NOTIFY_RANGE(LVN_COLUMNCLICK, kPageListFirst, LastOf(kPageListFirst), &CZU4Dlg::OnListColumnClick);
    ON_NOTIFY_RANGE(NM_SETFOCUS, kPageListFirst, LastOf(kPageListFirst), &CZU4Dlg::OnListSetFocus);
    ON_NOTIFY_RANGE(NM_CUSTOMDRAW, kPageListFirst, LastOf(kPageListFirst), &CZU4Dlg::OnListCustomDraw);
    ON_MESSAGE(WM_WRITER_START_SILENT, &CZU4Dlg::OnStartSilent);
    ON_BN_CLICKED(kWriteButton, &CZU4Dlg::OnWrite);
    ON_MESSAGE(WM_WRITER_FINISHED, &CZU4Dlg::OnWriterFinished);
    ON_MESSAGE(WM_WRITER_POWER_PROMPT, &CZU4Dlg::OnPowerPrompt);
    ON_MESSAGE(WM_WRITER_COMPLETE, &CZU4Dlg::OnWriteComplete);
    ON_MESSAGE(WM_WRITER_STEP_NAME, &CZU4Dlg::OnStepName);
    ON_MESSAGE(WM_WRITER_STAGE, &CZU4Dlg::OnStage);
    ON_MESSAGE(WM_WRITER_STEP, &CZU4Dlg::OnStep);
}

CZU4Dlg::~CZU4Dlg() {
    // A std::thread destroyed while joinable ends the program, so a write still running is waited
    // for here.
    if (m_writeThread.joinable())
        m_writeThread.join();
}

CListCtrl& CZU4Dlg::List(int page) {
    return *static_cast<CListCtrl*>(GetDlgItem(Page(page).ListId()));
}

CComboBox& CZU4Dlg::Combo(int id) {
    return *static_cast<CComboBox*>(GetDlgItem(id));
}

// GetWindowRect gives screen coordinates, while MoveWindow on a child expects those of the
// dialog's client area; the layout methods therefore take the children's positions through here.
CRect CZU4Dlg::ChildRect(int id) {
    CRect rect;
    GetDlgItem(id)->GetWindowRect(&rect);
    ScreenToClient(&rect);
    return rect;
}

// The order of the steps matters. LayoutForMode shortens the CONFIGURE frame before PlacePicture
// measures it; the arrows and the list font exist before SetupPages hands them to the lists;
// SetupPages places the information box before LayoutBottomControls aligns the rest with it; and
// the status bar comes after the dialog has its final height. The first OnFileSelected needs the
// filled list and its restored selection.
BOOL CZU4Dlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_icon = LoadIcon(kIconId);
    SetIcon(m_icon, TRUE);
    SetIcon(m_icon, FALSE);
    SetupTitle();
    LayoutForMode();
    static_cast<CProgressCtrl*>(GetDlgItem(kProgressBar))->SetPos(0);
    FillComPortCombo();
    FillBaudRateCombo();
    FillDuplexCombo();
    m_sortArrows.Create(kSortArrowWidth, kSortArrowHeight, ILC_COLOR24 | ILC_MASK, 2, 0);
    for (UINT arrow : {kAscendingArrowBitmap, kDescendingArrowBitmap}) {
        CBitmap bitmap;
        bitmap.LoadBitmap(arrow);
        m_sortArrows.Add(&bitmap, kPictureBackground);
    }
    LOGFONT listFont;
    listFont.lfHeight = kListFontHeight;
    m_listFont.CreateFontIndirect(&listFont);
    SetupPages();
    for (int page = 0; page < kPageCount; ++page) {
        RefreshPage(page);
        if (!RestorePageSelection(page))
            SortAndSelectDefault(page);
    }
    LayoutBottomControls();
    PlacePicture();
    CreateStatusBar();
    OnFileSelected(kFirmwarePage);
    SetTimer(kRescanTimer, kRescanMs);
    if (m_runMode == kRunSilent) {
        ShowWindow(SW_HIDE);
        // Posted rather than called, so the write starts from the dialog's message loop after this
        // method has returned.
        PostMessage(WM_WRITER_START_SILENT);
    }
    SetProp(GetModuleBaseName(), this);
    return TRUE;
}

void CZU4Dlg::CreateStatusBar() {
    static constexpr UINT kIndicators[] = {ID_SEPARATOR};
    if (!m_statusBar.Create(this) || !m_statusBar.SetIndicators(kIndicators, 1))
        return;
    m_statusBar.SetPaneInfo(0, ID_SEPARATOR, SBPS_STRETCH, 0);
    RepositionBars(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, 0);
}

void CZU4Dlg::SetupTitle() {
    SetWindowText(m_title);
    // The firmware-file tool is never started from here.
    GetDlgItem(kFileConvButton)->EnableWindow(FALSE);
    GetDlgItem(kFileConvButton)->ShowWindow(SW_HIDE);
}

void CZU4Dlg::LayoutForMode() {
    // The writer always works in half duplex: the duplex row and the
    // confirmation box go, and the CONFIGURE frame ends where they began.
    for (int id : {kDuplexLabel, kDuplexCombo, kDisableConfirmation})
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    CRect frame = ChildRect(kConfigureFrame);
    // The label and the combo need not start at the same height, so the frame ends at the upper of
    // the two.
    frame.bottom = std::min(ChildRect(kDuplexLabel).top, ChildRect(kDuplexCombo).top);
    GetDlgItem(kConfigureFrame)->MoveWindow(&frame);
}

// Shows the firmware page alone: the others are unchecked and hidden, and take no room because top
// only moves on for an enabled page.
void CZU4Dlg::SetupPages() {
    for (FileKindPage& page : m_pages)
        page.enabled = page.Index() == kFirmwarePage ? 1 : 0;
    int top = kFirstPageTop;
    for (FileKindPage& page : m_pages) {
        CheckDlgButton(page.CheckId(), page.enabled ? BST_CHECKED : BST_UNCHECKED);
        if (page.enabled) {
            GetDlgItem(page.FrameId())->MoveWindow(kPageLeft, top, kPageWidth, kPageHeight);
            top += kPageStep;
        } else {
            for (int id : {page.FrameId(), page.CheckId(), page.ListId(), page.BrowseId(), page.ReloadId()})
                GetDlgItem(id)->ShowWindow(SW_HIDE);
        }
        GetDlgItem(page.CheckId())->ShowWindow(SW_HIDE);
        GetDlgItem(page.FrameId())->SetWindowText(" " + std::string(page.Kind().title) + " FILES ");
        ApplyPageCheck(page.Index());
        CListCtrl& list = List(page.Index());
        list.SetFont(&m_listFont);
        list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
        list.GetHeaderCtrl()->SetImageList(&m_sortArrows);
        PlacePage(page);
    }
    CheckDlgButton(Page(kFirmwarePage).CheckId(), BST_CHECKED);
    // Now that each page's box has its final mark, this pass settles the exclusions and the state
    // of the Write button on them.
    ApplyPageCheck(kFirmwarePage);
    GetDlgItem(kInfoBox)->MoveWindow(kPageLeft, top, kPageWidth, kInfoBoxHeight);
}

// Must run after the frame has been moved, since all places count from it. With the frame at 12, 4
// the list lands at 24, 22 and is 328 wide and 122 high.
void CZU4Dlg::PlacePage(FileKindPage& page) {
    const CRect frame = ChildRect(page.FrameId());
    const std::pair<int, CRect> places[] = {{page.CheckId(), kCheckInPage},
                                            {page.ListId(), kListInPage},
                                            {page.ReloadId(), kReloadInPage},
                                            {page.BrowseId(), kBrowseInPage}};
    for (const auto& [id, place] : places)
        GetDlgItem(id)->MoveWindow(frame.left + place.left, frame.top + place.top, place.Width(),
                                   place.Height());
}

void CZU4Dlg::LayoutBottomControls() {
    // One shift moves the whole group, so the controls keep their distances and the Close button
    // ends level with the information box. A box ending at 338 and a button ending at 600 give
    // -262, which is upwards.
    const int shift = ChildRect(kInfoBox).bottom - ChildRect(kCloseButton).bottom;
    for (int id : {kCloseButton, kFileConvButton, kBottomFrame, kWriteButton, kStatusField, kProgressBar}) {
        CRect rect = ChildRect(id);
        rect.OffsetRect(0, shift);
        GetDlgItem(id)->MoveWindow(&rect);
    }
    CRect window, client;
    GetWindowRect(&window);
    GetClientRect(&client);
    const int frameHeight = window.Height() - client.Height();
    // MoveWindow takes the outer height, so title bar and borders are added to the client height
    // wanted: 338 + 30 plus frameHeight.
    MoveWindow(window.left, window.top, window.Width(),
               ChildRect(kInfoBox).bottom + kDialogMargin + frameHeight);
    CenterWindow();
}

void CZU4Dlg::PlacePicture() {
    m_background.LoadBitmap(kBackgroundBitmap);
    m_background.SetTransparentColor(kPictureBackground);
    auto* picture = static_cast<CStatic*>(GetDlgItem(kBackgroundPicture));
    picture->SetBitmap(m_background);
    const CRect frame = ChildRect(kConfigureFrame);
    const CRect now = ChildRect(kBackgroundPicture);
    picture->MoveWindow(frame.left + kPictureRight, frame.bottom + kPictureBelow, now.Width(), now.Height());
}

// ---- Pages -----------------------------------------------------------------

void CZU4Dlg::OnPageCheck(UINT id) {
    ApplyPageCheck(PageOfControl(id, kPageCheckFirst));
}

// Brings the page's controls, the information box and the Write button in line with its check box.
// Unchecking an excluded page calls this method again for it; that ends after one level, because
// an unchecked page excludes nothing.
void CZU4Dlg::ApplyPageCheck(int index) {
    FileKindPage& page = Page(index);
    const bool checked = IsDlgButtonChecked(page.CheckId()) == BST_CHECKED;
    for (int id : {page.ListId(), page.BrowseId(), page.ReloadId()})
        GetDlgItem(id)->EnableWindow(checked ? TRUE : FALSE);
    if (checked) {
        List(index).ModifyStyle(0, LVS_SHOWSELALWAYS);
        OnFileSelected(index);
        // The container holds CPU and DSP firmware: it and the single images exclude each other.
        const std::vector<int> excluded = index == kFirmwarePage ? std::vector<int>{kCpuPage, kDspPage}
                                          : (index == kCpuPage || index == kDspPage)
                                              ? std::vector<int>{kFirmwarePage}
                                              : std::vector<int>{};
        for (int other : excluded) {
            if (IsDlgButtonChecked(Page(other).CheckId()) != BST_CHECKED)
                continue;
            CheckDlgButton(Page(other).CheckId(), BST_UNCHECKED);
            ApplyPageCheck(other);
        }
    } else {
        SetDlgItemText(kInfoBox, "");
    }
    bool any = false;
    for (const FileKindPage& each : m_pages)
        any = any || IsDlgButtonChecked(each.CheckId()) == BST_CHECKED;
    GetDlgItem(kWriteButton)->EnableWindow(any ? TRUE : FALSE);
}

bool CZU4Dlg::IsPageChecked(int page) const {
    return IsDlgButtonChecked(m_pages[static_cast<std::size_t>(page)].CheckId()) == BST_CHECKED;
}

// entryCount keeps the scan's own result, -1 for a folder that is gone included; OnTimer compares
// it with the next scan to notice a folder that has gone since.
int CZU4Dlg::ScanPageFolder(int page, const std::string& folder) {
    FileKindPage& target = Page(page);
    target.entryCount = target.ScanFolder(folder, target.entries);
    return target.entryCount;
}

void CZU4Dlg::ScanWithFallback(int page) {
    // A folder that is gone leaves the page at the program folder.
    if (ScanPageFolder(page, GetPageFolder(page)) == -1) {
        SetPageFolder(page, m_programFolder);
        ScanPageFolder(page, GetPageFolder(page));
    }
}

void CZU4Dlg::RefreshPage(int page) {
    ScanWithFallback(page);
    CListCtrl& list = List(page);
    list.DeleteAllItems();
    while (list.GetColumnCount() > 0)
        list.DeleteColumn(0);
    CRect client;
    list.GetClientRect(&client);
    // Without a scroll bar (fewer than 10 rows) the columns have a little more room.
    const int half = client.Width() / 2 + (Page(page).entryCount < 10 ? 8 : 0) - 10;
    // For a client width of 324 and 4 files half is 162 + 8 - 10 = 160, so the columns get 208 and
    // 112; with 10 files or more they get 200 and 104.
    list.InsertColumn(0, LoadString(kFileColumnText), LVCFMT_LEFT, half + 48);
    list.InsertColumn(1, LoadString(kDateColumnText), LVCFMT_LEFT, half - 48);
    Page(page).FillListItems(list);
    MakeRoomForTheDates(list);
    ForgetSelection(page);
}

void CZU4Dlg::ReloadPage(int page) {
    ScanWithFallback(page);
    FileKindPage& target = Page(page);
    // Unlike RefreshPage this keeps the columns and sorts the new rows as the old ones were; a
    // sortColumn below 0 leaves them in the order of the scan.
    if (target.sortColumn >= 0)
        target.SortList(List(page), target.sortColumn, target.lastSortOrder != 0);
    else
        target.FillListItems(List(page));
    MakeRoomForTheDates(List(page));
    ForgetSelection(page);
}

void CZU4Dlg::ForgetSelection(int page) {
    // -1 matches no row, so selecting the same row again after a reload counts as new in
    // OnListItemChanged and its file is read again.
    Page(page).selectedIndex = -1;
    // The information box shows the checked page's file; the hidden pages leave it alone.
    if (IsPageChecked(page))
        SetDlgItemText(kInfoBox, "");
}

void CZU4Dlg::SortPageList(int order, int page, int column) {
    Page(page).SortList(List(page), column, order != 0);
}

void CZU4Dlg::SortAndSelectDefault(int page) {
    // A copy is sorted, so neither the page's entries nor the rows change order; its first entry
    // is then looked up by name because its row in the list may be another.
    std::vector<FileListEntry> byDate = Page(page).entries;
    if (byDate.empty())
        return;
    SortFileEntries(byDate, 0, static_cast<int>(byDate.size()) - 1, kSortByDate, true);
    SelectListItemByName(page, byDate.front().name);
}

int CZU4Dlg::SelectListItemByName(int page, const std::string& name) {
    return FileKindPage::SelectListItemByName(List(page), name);
}

bool CZU4Dlg::RestorePageSelection(int page) {
    std::vector<std::string> names;
    // The remembered files are one text with commas between the names. A name whose file is gone
    // is passed over, and the last argument is true only until a first name has been found.
    SplitString(GetPageFile(page), ",", names);
    bool selected = false;
    for (const std::string& name : names) {
        if (!FileExistsInFolder(GetPageFolder(page), name))
            continue;
        if (FileKindPage::SelectListItemByName(List(page), name, !selected) >= 0)
            selected = true;
    }
    return selected;
}

void CZU4Dlg::OnFileSelected(int page) {
    FileKindPage& target = Page(page);
    CListCtrl& list = List(page);
    const bool shown = IsPageChecked(page);
    if (shown)
        SetDlgItemText(kInfoBox, "");
    const int item = list.GetNextItem(-1, LVNI_SELECTED);
    if (item >= 0 && shown) {
        const std::string name = list.GetItemText(item, 0);
        if (EqualsNoCase(GetFileExtension(name), "zu7"))
            ShowContainerInfo(target, FileInFolder(GetPageFolder(page), name));
    }
    target.selectedIndex = item;
    // The combo is rebuilt from m_baudRate, so a rate picked by the user survives once
    // OnBaudRateKillFocus has stored it.
    FillBaudRateCombo();
}

void CZU4Dlg::ShowContainerInfo(FileKindPage& page, const std::string& path) {
    if (page.containerInfo.Read(path) == kResultOk) {
        // A file that reads well clears the mark, so the same path is reported again should it
        // become unreadable later.
        m_reportedFile.clear();
        SetDlgItemText(kInfoBox, FormatFileInfoText(page.containerInfo));
        return;
    }
    // The same file is looked at again on every focus and rescan; it is
    // reported once while it stays chosen. An unattended run shows no
    // message: nobody is there to answer it, and the write reports what it
    // cannot read.
    if (path == m_reportedFile || m_runMode == kRunSilent)
        return;
    m_reportedFile = path;
    ShowMessageById(kResultCannotOpen, kErrorCaption);
}

void CZU4Dlg::OnBrowse(UINT id) {
    const int page = PageOfControl(id, kPageBrowseFirst);
    if (std::optional<std::string> folder =
            BrowseForFolder(this, LoadString(kBrowseTitle), GetPageFolder(page))) {
        SetPageFolder(page, *folder);
        RefreshPage(page);
    }
}

void CZU4Dlg::OnReload(UINT id) {
    ReloadPage(PageOfControl(id, kPageReloadFirst));
}

void CZU4Dlg::OnListItemChanged(UINT id, NMHDR* header, LRESULT*) {
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    const int page = PageOfControl(id, kPageListFirst);
    // Only the change from not selected to selected counts; the row losing its selection sends a
    // notification as well and must not trigger a read.
    const bool nowSelected = (change->uNewState & LVIS_SELECTED) && !(change->uOldState & LVIS_SELECTED);
    if ((change->uChanged & LVIF_STATE) && nowSelected && change->iItem != Page(page).selectedIndex)
        OnFileSelected(page);
}

void CZU4Dlg::OnListColumnClick(UINT id, NMHDR* header, LRESULT*) {
    const int page = PageOfControl(id, kPageListFirst);
    FileKindPage& target = Page(page);
    CListCtrl& list = List(page);
    // The selected file is remembered by name because sorting may move it to another row.
    const int item = list.GetNextItem(-1, LVNI_SELECTED);
    const std::string name = item >= 0 ? list.GetItemText(item, 0) : std::string();
    SortPageList(target.sortOrder, page, reinterpret_cast<const NMLISTVIEW*>(header)->iSubItem);
    list.Invalidate();
    if (!name.empty())
        SelectListItemByName(page, name);
    // The order flips after use, so the next click on either column sorts the other way round.
    target.sortOrder = target.sortOrder == 0 ? 1 : 0;
}

void CZU4Dlg::OnListSetFocus(UINT id, NMHDR*, LRESULT*) {
    OnFileSelected(PageOfControl(id, kPageListFirst));
}

void CZU4Dlg::OnListCustomDraw(UINT id, NMHDR* header, LRESULT* result) {
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
    // Without this answer the list sends no notification for the single rows, and the colours
    // below are never asked for.
    if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
        *result = CDRF_NOTIFYITEMDRAW;
        return;
    }
    *result = CDRF_DODEFAULT;
    if (draw->nmcd.dwDrawStage != CDDS_ITEMPREPAINT)
        return;
    // A checked page's rows show the selection whether the list has the
    // focus or not; while a write runs, and on other pages, the text is grey.
    if (IsPageChecked(PageOfControl(id, kPageListFirst)) && !m_writeRunning) {
        const bool selected = (draw->nmcd.uItemState & CDIS_SELECTED) != 0;
        draw->clrText = GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
        draw->clrTextBk = GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
    } else {
        draw->clrText = GetSysColor(COLOR_GRAYTEXT);
    }
}

void CZU4Dlg::OnTimer(UINT_PTR id) {
    if (id != kRescanTimer)
        return;
    for (FileKindPage& page : m_pages) {
        std::vector<FileListEntry> fresh;
        // The fresh scan is put into the order last sorted by before it is compared; otherwise a
        // list the user has sorted would look changed on each tick and be rebuilt under the user's
        // hands.
        const int count = page.ScanFolder(page.names.folder, fresh);
        page.SortAsLastSorted(fresh);
        if (count == page.entryCount && fresh == page.entries)
            continue;
        CListCtrl& list = List(page.Index());
        // Taken before ReloadPage, which rebuilds the rows, forgets the selection and, for a
        // checked page, empties the information box.
        const std::string name = FileKindPage::SelectedFocusedName(list);
        const int top = list.GetTopIndex();
        const bool showedInfo = !GetDlgItemText(kInfoBox).empty();
        ReloadPage(page.Index());
        if (!showedInfo || name.empty())
            continue;
        FileKindPage::SelectListItemByName(list, name, false);
        // Back to the rows the user was looking at.
        list.EnsureVisible(list.GetItemCount() - 1, FALSE);
        list.EnsureVisible(top, FALSE);
    }
}

// ---- Connection --------------------------------------------------------------

// The combo shows the port the user last chose in it, else the dialog's
// port, else the first port found. Only a write takes the shown port as the
// dialog's own (ReadConnectionSettings): a port that is merely listed first
// is never written to, nor kept in the settings file.
void CZU4Dlg::FillComPortCombo() {
    CComboBox& ports = Combo(kComPortCombo);
    // Read before ResetContent, which would take the shown row away.
    const int shown = ShownPort().value_or(m_comPort);
    ports.ResetContent();
    EnumSerialPorts(&m_portList, m_sysfsRoot);
    int chosen = -1;
    for (int i = 0; i < m_portList.count; ++i) {
        const std::string text = m_portList.GetPortText(i, PortTextStyle::FirmwareWriter);
        if (text.empty())
            continue;
        const int port = m_portList.entries[static_cast<std::size_t>(i)].port;
        const int row = ports.AddString(text);
        ports.SetItemData(row, static_cast<DWORD_PTR>(port));
        if (port == shown && chosen < 0)
            chosen = row;
    }
    if (ports.GetCount() == 0) {
        // The row gets item data like the others, but the 1 is not taken for a port: ShownPort
        // recognises the text and returns nothing.
        ports.SetItemData(ports.AddString(LoadString(kNotFoundText)), 1);
        ports.SetCurSel(0);
    } else {
        ports.SetCurSel(chosen >= 0 ? chosen : 0);
    }
}

std::optional<int> CZU4Dlg::ShownPort() {
    CComboBox& ports = Combo(kComPortCombo);
    const int row = ports.GetCurSel();
    if (row < 0 || ports.GetLBText(row) == LoadString(kNotFoundText))
        return std::nullopt;
    return static_cast<int>(ports.GetItemData(row));
}

void CZU4Dlg::ReadSelectedPort() {
    if (const std::optional<int> port = ShownPort())
        m_comPort = *port;
}

void CZU4Dlg::FillBaudRateCombo() {
    CComboBox& rates = Combo(kBaudRateCombo);
    rates.ResetContent();
    int chosen = 0;
    for (int rate : kBaudRates) {
        const int row = rates.AddString(FormatString("%6d bps", rate));
        rates.SetItemData(row, static_cast<DWORD_PTR>(rate));
        if (rate == m_baudRate)
            chosen = row;
    }
    rates.SetCurSel(chosen);
    // A rate that is not in the list, say 9600 from the settings file, falls back to row 0:
    // m_baudRate becomes 115200 and is saved as such.
    m_baudRate = static_cast<int>(rates.GetItemData(chosen));
}

void CZU4Dlg::FillDuplexCombo() {
    CComboBox& duplex = Combo(kDuplexCombo);
    duplex.ResetContent();
    for (const char* mode : kDuplexModes)
        duplex.AddString(mode);
    // The combo is hidden but still filled, because ReadConnectionSettings takes the duplex mode
    // from its selected row.
    duplex.SetCurSel(kHalfDuplex);
    m_duplex = kHalfDuplex;
}

// Searches the table of the last port scan, made when the combo was filled; a port plugged in
// since then gives kCableNotFound.
int CZU4Dlg::CableTypeOfPort(int port) const {
    for (const SerialPortEntry& entry : m_portList.entries)
        if (entry.port == port)
            return entry.cableType;
    return kCableNotFound;
}

bool CZU4Dlg::ReadConnectionSettings() {
    CComboBox& rates = Combo(kBaudRateCombo);
    if (rates.GetCurSel() < 0)
        return false;
    m_baudRate = static_cast<int>(rates.GetItemData(rates.GetCurSel()));
    // Nobody chooses a port for an unattended run: it writes through the
    // port it was given or through none.
    if (m_runMode != kRunSilent)
        ReadSelectedPort();
    m_duplex = Combo(kDuplexCombo).GetCurSel();
    // Derived from the port and the duplex mode, so both must be read by now. The globals that
    // follow make the echo check, on in half duplex, and the stop bits known outside the dialog
    // before the thread starts.
    m_connectType = ConnectTypeOf(CableTypeOfPort(m_comPort), m_duplex);
    m_echoCheck = m_duplex == kHalfDuplex ? 1 : 0;
    g_WriterEchoCheck = m_echoCheck;
    g_WriterStopBits = ONESTOPBIT;
    return true;
}

void CZU4Dlg::OnComPortDropDown() {
    FillComPortCombo();
}

void CZU4Dlg::OnComPortSelChange() {
    FillBaudRateCombo();
}

void CZU4Dlg::OnBaudRateKillFocus() {
    CComboBox& rates = Combo(kBaudRateCombo);
    if (rates.GetCurSel() >= 0)
        m_baudRate = static_cast<int>(rates.GetItemData(rates.GetCurSel()));
}

// ---- Closing and the silent run ------------------------------------------------

void CZU4Dlg::OnCloseButton() {
    ConfirmExit(false);
}

void CZU4Dlg::OnClose() {
    ConfirmExit(true);
}

void CZU4Dlg::ConfirmExit(bool systemClose) {
    if (m_writeRunning) {
        // The write pauses while the question is open; OK stops it, and its
        // end then ends the program.
        g_WriterCancelFlag = kWritePaused;
        const int answer = MessageBox(LoadString(kFinishQuestion), LoadString(kWriterCaption),
                                      MB_OKCANCEL | MB_ICONEXCLAMATION);
        // OK leaves kWriteQuit for the thread to find, and OnWriterFinished then ends the program;
        // any other answer lets the write go on. The flag is set even if the write ended
        // meanwhile, so it does not stay at paused.
        g_WriterCancelFlag = answer == IDOK ? kWriteQuit : kWriteGoesOn;
        // A write that ended while the question was open ends nothing more.
        if (answer == IDOK && !m_writeRunning)
            PostQuitMessage(0);
        return;
    }
    if (systemClose)
        KillTimer(kRescanTimer);
    OnOK();
}

void CZU4Dlg::OnOK() {
    SaveOnClose();
    CDialog::OnOK();
}

void CZU4Dlg::OnCancel() {
    SaveOnClose();
    CDialog::OnCancel();
}

void CZU4Dlg::SaveOnClose() {
    // Only a page with a selected file that still exists is updated; for the others the name
    // remembered from before is kept for SaveSettings to write.
    for (FileKindPage& page : m_pages) {
        const std::string selected = page.SelectedExistingNames(List(page.Index()));
        if (!selected.empty())
            page.names.currentFile = selected;
    }
    WriteLastResult();
}

void CZU4Dlg::WriteLastResult() {
    CWinApp* app = AfxGetApp();
    if (!app)
        return;
    app->WriteProfileString("RETURN_CODE", "LAST_RESULT", m_lastWriteOk ? "1" : "0");
    app->WriteProfileString("RETURN_CODE", "LAST_WRITE", m_lastWriteCompleted ? "1" : "0");
    // A completed write leaves an empty message, so an older reason does not remain in the file.
    app->WriteProfileString("RETURN_CODE", "LAST_MESSAGE", m_lastWriteCompleted ? "" : m_lastWriteMessage);
}

LRESULT CZU4Dlg::OnStartSilent(WPARAM, LPARAM) {
    ShowWindow(SW_HIDE);
    StartSilentWrite();
    return 0;
}

// ---- The write -------------------------------------------------------------------

void CZU4Dlg::SetFixedDataModules(FixedDataModuleHost* modules) {
    InstalledModules() = modules;
}

FixedDataModuleHost* CZU4Dlg::Modules() const {
    return InstalledModules();
}

void CZU4Dlg::SetThreadLauncher(ThreadLauncher launcher) {
    // An empty launcher restores the default, which also keeps Launcher() callable: calling an
    // empty std::function throws.
    Launcher() = launcher ? std::move(launcher) : ThreadLauncher(LaunchThread);
}

CProgressCtrl& CZU4Dlg::ProgressBar() {
    return *static_cast<CProgressCtrl*>(GetDlgItem(kProgressBar));
}

void CZU4Dlg::OnWrite() {
    int result = kResultOk;
    if (!PrepareWrite(result)) {
        SetDlgItemText(kInfoBox, "");
        ShowMessageById(static_cast<UINT>(result), kErrorCaption);
        return;
    }
    const bool connected = ReadConnectionSettings();
    if (result != kResultOk)
        ShowMessageById(static_cast<UINT>(result), kWriterCaption);
    if (!connected)
        return;
    // An earlier write may have left the flag at kPowerOnWaitCancelled, which the new thread would
    // take for its own.
    g_WriterCancelFlag = kWriteGoesOn;
    m_confirmation = IsDlgButtonChecked(kDisableConfirmation) == BST_CHECKED ? 0 : 1;
    ProgressBar().SetRange32(0, kWriteStartRange);
    ProgressBar().SetPos(0);
    // From here the controls stay disabled until OnWriterFinished; when no thread starts, no such
    // message comes and they have to be enabled at once.
    EnableControls(FALSE);
    if (!StartWriteThread(nullptr)) {
        ShowMessage(LoadString(kErrorCaption), kThreadFailedText, MB_ICONHAND);
        EnableControls(TRUE);
    }
}

bool CZU4Dlg::PrepareWrite(int& result) {
    result = kResultOk;
    m_job.fontNames.clear();
    ClearTargets(m_job);
    for (int index = 0; index < kPageCount; ++index) {
        FileKindPage& page = Page(index);
        // LoadContainerPage sets the marks of the CPU and DSP pages while the firmware page is
        // handled, so these pages must come before it in index order, or this line would clear the
        // marks again.
        page.selectedForWrite = IsPageChecked(index) ? 1 : 0;
        if (!page.selectedForWrite)
            continue;
        CListCtrl& list = List(index);
        const int item = list.GetNextItem(-1, LVNI_SELECTED);
        const std::string path =
            item < 0 ? "" : FileInFolder(GetPageFolder(index), list.GetItemText(item, 0));
        result = FileExists(path) ? kResultOk : kResultCannotOpen;
        if (result == kResultOk && index == kFirmwarePage)
            result = LoadContainerPage(path);
        if (result != kResultOk)
            break;
    }
    TakeFirmwareHeader(result);
    return result == kResultOk;
}

void CZU4Dlg::TakeFirmwareHeader(int result) {
    // Starts empty so that no header of an earlier file is left in the job; only a job with a CPU
    // image is searched for a new one.
    m_job.header = EmptyFirmwareHeader();
    if (result == kResultOk && Page(kCpuPage).selectedForWrite)
        FindHeaderRecord(m_job.targets[kCpuTarget].bytes, m_job.header);
}

int CZU4Dlg::LoadContainerPage(const std::string& path) {
    // The container itself is not written: its mark goes, and the CPU and DSP pages are marked for
    // the images found in it. A container with only a DSP image thus leaves just that page marked.
    Page(kFirmwarePage).selectedForWrite = 0;
    bool cpu = false;
    bool dsp = false;
    const int result = LoadContainerTargets(path, m_job, cpu, dsp);
    Page(kCpuPage).selectedForWrite = cpu ? 1 : 0;
    Page(kDspPage).selectedForWrite = dsp ? 1 : 0;
    if (result == kResultOk)
        DetectVariantFromFile(path);
    return result;
}

void CZU4Dlg::DetectVariantFromFile(const std::string& path) {
    // An unattended run keeps the variant 0 that PrepareSilentStart has set, whatever the file is
    // called.
    if (m_runMode != kRunInteractive)
        return;
    m_radioVariant = GetVariantByFileName(PathFileName(path));
    FillDuplexCombo();
}

bool CZU4Dlg::PrepareSilentWrite(int& result) {
    result = kResultOk;
    ClearTargets(m_job);
    for (FileKindPage& page : m_pages)
        page.selectedForWrite = 0;
    // PrepareSilentStart stored full paths here, so they are tested without joining the page's
    // folder as PrepareWrite does.
    const std::string container = GetPageFile(kFirmwarePage);
    const std::string boot = GetPageFile(kBootPage);
    const bool fonts = FontFilesExist(m_programFolder);
    if (!FileExists(container) && !FileExists(boot) && !fonts) {
        result = kResultCannotOpen;
    } else {
        if (FileExists(boot)) {
            m_job.targets[kBootTarget].present = 1;
            Page(kBootPage).selectedForWrite = 1;
            m_job.bootFile = boot;
            result = ReadBinaryFile(boot, m_job.targets[kBootTarget].bytes);
        }
        // Each step runs only while the ones before it succeeded, so result names the first
        // failure: a boot image that cannot be read keeps the container from being opened.
        if (result == kResultOk && FileExists(container))
            result = LoadContainerPage(container);
        if (result == kResultOk && m_fontFlag && fonts)
            result = LoadFirstFont();
    }
    TakeFirmwareHeader(result);
    return result == kResultOk;
}

int CZU4Dlg::LoadFirstFont() {
    // All fonts are emptied, not just the one loaded here, so none from an earlier load is left. A
    // missing file and one that does not load give different results, which reach LAST_MESSAGE
    // through EndSilentRun.
    for (std::vector<std::uint8_t>& font : m_job.fonts)
        font.clear();
    const std::string path = FileInFolder(m_programFolder, kFontFileName);
    if (!FileExists(path))
        return kResultCannotOpen;
    if (!LoadFontFile(path, m_job.fonts[0]))
        return kResultBadFile;
    m_job.fontNames.push_back(kFontFileName);
    Page(kFontPage).selectedForWrite = 1;
    return kResultOk;
}

void CZU4Dlg::StartSilentWrite() {
    int result = kResultOk;
    if (!PrepareSilentWrite(result)) {
        // Targets loaded only in part are never flashed.
        SetDlgItemText(kStatusField, "");
        WriteWriterLog("The files of the unattended write cannot be used (" + std::to_string(result) + ").");
        return EndSilentRun(result);
    }
    if (!ReadConnectionSettings())
        return EndSilentRun(kResultPortOpen);
    g_WriterCancelFlag = kWriteUnattended;
    m_confirmation = 0;
    RunSilentWrite();
}

void CZU4Dlg::RunSilentWrite() {
    CDownloadProgress progress(m_runMode, m_chineseFlag != 0);
    if (const std::optional<PublishedWindowEntry> caller = FindPublishedWindow(m_callerName))
        progress.SetPlacement(caller->rect);
    if (!StartWriteThread(&progress)) {
        WriteWriterLog(kThreadFailedText);
        return EndSilentRun(kResultOk);
    }
    // The modal loop handles the thread's messages while the write runs. The join has to follow
    // before progress goes out of scope, because the thread holds a pointer to it.
    progress.DoModal();
    if (m_writeThread.joinable())
        m_writeThread.join();
}

// Ends a run that had no write by the same road as one that had: kWriteQuit makes OnWriterFinished
// show no box and end the program, and the result code still reaches the settings file.
void CZU4Dlg::EndSilentRun(int result) {
    g_WriterCancelFlag = kWriteQuit;
    PostMessage(WM_WRITER_FINISHED, static_cast<WPARAM>(result));
}

bool CZU4Dlg::StartWriteThread(CDownloadProgress* progress) {
    // Assigning to a std::thread that is still joinable ends the program, so the thread of an
    // earlier write is joined first.
    if (m_writeThread.joinable())
        m_writeThread.join();
    // Set before the launch so that the body finds it true from its first step, and taken back
    // when nothing was started.
    m_writeRunning = true;
    if (Launcher()(m_writeThread, [this, progress] { WriteThreadProc(progress); }))
        return true;
    m_writeRunning = false;
    return false;
}

// Runs on the second thread. An interactive write passes no progress window and starts at once;
// otherwise the wait looks every 50 ms for the flag the window's OnInitDialog sets last.
void CZU4Dlg::WriteThreadProc(CDownloadProgress* progress) {
    // The progress window takes messages once it has its window.
    while (progress && !progress->IsReady())
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    WriteSequence(*this, progress).RunWriteSequence();
}

// Has to be reached by a posted message: a thread that sent it would wait for this method while
// the join waits for the thread.
LRESULT CZU4Dlg::OnWriterFinished(WPARAM result, LPARAM) {
    if (m_writeThread.joinable())
        m_writeThread.join();
    m_writeRunning = false;
    const int flag = g_WriterCancelFlag;
    const int code = static_cast<int>(result & 0xFFFF);
    const bool quiet = flag == kWriteQuit || flag == kPowerOnWaitCancelled;
    ClosePowerPrompt();
    WriteWriterLog("The write ended with result " + std::to_string(code) + ".");
    if (!quiet && code != kResultCompleted)
        ShowMessageById(static_cast<UINT>(code), kErrorCaption);
    m_lastWriteOk = !quiet && code == kResultCompleted;
    // For the program that ran this one unattended (whose end is quiet): did
    // the write complete, and if not, why.
    m_lastWriteCompleted = code == kResultCompleted;
    m_lastWriteMessage =
        code == kResultCompleted ? std::string() : OneLine(LoadString(static_cast<UINT>(code)));
    WriteLastResult();
    ProgressBar().SetPos(0);
    EnableControls(TRUE);
    // The user quit during the write, or the unattended run is over.
    if (flag == kWriteQuit)
        PostQuitMessage(0);
    return 0;
}

LRESULT CZU4Dlg::OnPowerPrompt(WPARAM close, LPARAM) {
    if (close == 0) {
        CUploadDownload prompt(m_runMode, this);
        // Points at a local object and is valid only while DoModal runs. The message that closes
        // the prompt arrives inside that loop, and ClosePowerPrompt finds the prompt through this
        // pointer.
        m_powerPrompt = &prompt;
        prompt.DoModal();
        m_powerPrompt = nullptr;
    } else {
        ClosePowerPrompt();
    }
    return 0;
}

void CZU4Dlg::ClosePowerPrompt() {
    if (!m_powerPrompt || !IsWindow(m_powerPrompt->GetSafeHwnd()))
        return;
    // Closed and hidden now, not at its loop's next turn: the write's result
    // may already be waiting, and its box must not open over the prompt.
    m_powerPrompt->EndWaiting();
    m_powerPrompt->ShowWindow(SW_HIDE);
}

LRESULT CZU4Dlg::OnWriteComplete(WPARAM, LPARAM versions) {
    // The message carries a pointer, so the sender has to keep the table alive until the version
    // lines have been built.
    const VersionTable& table = *reinterpret_cast<const VersionTable*>(versions);
    std::string text = LoadString(kCompletedText);
    struct Line {
        int page;
        const char* name;
        std::size_t before, after;
    };
    // A line appears only for a page marked for the write, so a job with only a CPU image shows
    // the CPU versions before and after and none for the DSP.
    static constexpr Line kLines[] = {{kCpuPage, " CPU \t", kCpuBefore, kCpuAfter},
                                      {kDspPage, " DSP \t", kDspBefore, kDspAfter}};
    for (const Line& line : kLines)
        if (m_confirmation && Page(line.page).selectedForWrite)
            text += FormatString(LoadString(kVersionLineText).c_str(), line.name,
                                 FormatVersionSuffix(table[line.before]).c_str(),
                                 FormatVersionSuffix(table[line.after]).c_str());
    text += ModuleNoticeText(m_job.moduleNotices,
                             LoadModuleTexts(kModuleTextIds, [](unsigned id) { return LoadString(id); }), "");
    for (const WithheldText& withheld : kWithheldTexts)
        if (m_job.modulesWithheld == withheld.why)
            text += LoadString(withheld.text);
    ShowMessage(LoadString(kCompleteCaption), text, MB_ICONINFORMATION);
    ProgressBar().SetPos(0);
    return 0;
}

LRESULT CZU4Dlg::OnStepName(WPARAM textId, LPARAM) {
    SetDlgItemText(kStatusField, textId != 0 ? LoadString(static_cast<UINT>(textId)) : std::string());
    return 0;
}

LRESULT CZU4Dlg::OnStage(WPARAM stage, LPARAM) {
    StageFacts facts{&m_job, {}, GetDataBlockCount(m_radioVariant)};
    for (int page = 0; page < kPageCount; ++page)
        facts.pageTakesPart[static_cast<std::size_t>(page)] = Page(page).selectedForWrite != 0;
    // The stage is in the low 16 bits. A stage without a range of its own leaves the bar as it
    // stands.
    if (const std::optional<int> range = StageRange(static_cast<int>(stage & 0xFFFF), facts)) {
        ProgressBar().SetRange32(0, *range);
        ProgressBar().SetPos(0);
    }
    return 0;
}

LRESULT CZU4Dlg::OnStep(WPARAM, LPARAM position) {
    ProgressBar().SetPos(position != 0 ? static_cast<int>(position) : ProgressBar().GetPos() + 1);
    return 0;
}

void CZU4Dlg::EnableControls(BOOL enable) {
    for (FileKindPage& page : m_pages) {
        if (!page.enabled)
            continue;
        GetDlgItem(page.CheckId())->EnableWindow(enable);
        // The list and buttons of an unchecked page are left out, so enabling after a write does
        // not undo what ApplyPageCheck disabled.
        if (IsPageChecked(page.Index()))
            for (int id : {page.ListId(), page.BrowseId(), page.ReloadId()})
                GetDlgItem(id)->EnableWindow(enable);
    }
    for (int id : {kComPortCombo, kBaudRateCombo, kDuplexCombo, kWriteButton})
        GetDlgItem(id)->EnableWindow(enable);
    if (GetDlgItem(kDisableConfirmation)->IsWindowVisible())
        GetDlgItem(kDisableConfirmation)->EnableWindow(enable);
    SetDlgItemText(kStatusField, "");
}

void CZU4Dlg::ShowMessage(const std::string& caption, const std::string& text, UINT style) {
    MessageBox(text, caption, style);
}

void CZU4Dlg::ShowMessageById(UINT textId, UINT captionId) {
    ShowMessage(LoadString(captionId), LoadString(textId), MB_ICONEXCLAMATION);
}

} // namespace zu7
