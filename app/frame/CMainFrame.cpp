/*
 * Builds and runs the main window: three splitter rows of two cells, filled with panes that suit
 * the kind of group shown, with menu commands, posted messages and window events routed to the
 * main view, the document and the command modules. A command passes OnCmdMsg, which refuses it
 * under a modal window and ends open edits first, and then reaches the handlers set in
 * MapCommands. Panes enter their cells through PlacePane, which keeps the main view's slots in
 * step, and other methods find the panes again through those slots. The middle row depends on
 * g_MainPaneMode and m_middleRow; its split has to be saved before its panes or the mode change
 * and restored afterwards. OnDestroy writes layout and settings while the child windows still
 * exist.
 */
#include "app/frame/CMainFrame.h"

#include "app/commands/AlignmentSession.h"
#include "app/commands/HardwareProfile.h"
#include "app/commands/HtmlPrinter.h"
#include "app/commands/LinkSettings.h"
#include "app/commands/RadioCommands.h"
#include "app/commands/SettingsCommands.h"
#include "app/document/CFileConfigDlg.h"
#include "app/document/CHestaraDoc.h"
#include "app/frame/CHestaraView.h"
#include "app/frame/FocusKeeper.h"
#include "app/frame/MainItemColumnTable.h"
#include "app/frame/MainMenuConditions.h"
#include "app/frame/RuntimeMenuBuilder.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/image/RadioDataImage.h"
#include "data/radio/OverwriteFlags.h"
#include "platform/sys/core/MessageBoxService.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/sys/files/WinPath.h"
#include "platform/win/dialogs/ModalWindowOpen.h"
#include "platform/win/framework/CCmdUI.h"
#include "platform/win/framework/CCreateContext.h"
#include "platform/win/framework/CWinApp.h"
#include "platform/win/menus/CMenu.h"
#include "platform/win/messages/DropFiles.h"
#include "platform/win/messages/MessageDispatch.h"
#include "resources/ResourceIds.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "share/program/ExternalPrograms.h"
#include "share/program/HLogPrint.h"
#include "share/program/XmlProfile.h"
#include "share/tables/StaticTables.h"
#include "ui/controls/FocusReturn.h"
#include "ui/controls/OpenEdits.h"
#include "ui/grid/AutoGridWidthScreens.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/help/ContextHelp.h"
#include "ui/help/HelpTopicsPane.h"
#include "ui/language/CFileLanguageDlg.h"
#include "ui/panes/HPainBaseDlg.h"
#include "ui/panes/HPainBaseView.h"
#include "ui/panes/HPaneSplitterView.h"
#include "ui/panes/WindowPlacement.h"
#include "ui/panes/ZoneInformationPane.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

HS_IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd);

namespace {

// One number serves the toolbar, the main menu and the Get Started help lookup, so the resources
// have to share it.
constexpr UINT kMainResource = 128;
// The message pane, the port pane and the three key lock indicators. OnCreate passes the count 5
// to SetIndicators by hand, so a change in length has to be made there as well.
constexpr UINT kIndicators[] = {ID_SEPARATOR, ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM,
                                ID_INDICATOR_SCRL};
// An index into kIndicators: pane 1 is the second ID_SEPARATOR. Inserting an indicator before it
// would send the port text to the wrong pane.
constexpr int kPortPane = 1;
constexpr int kPortPaneWidth = 200;
constexpr int kMinimumWidth = 800;
constexpr int kMinimumHeight = 600;
constexpr int kMinimumHeightOf8Channels = 400;
constexpr int kHelpScreen = 101;
constexpr int kChannelGrid = IDC_CHANNEL_GRID;
constexpr int kZoneGrid = IDC_ZONE_LIST_GRID;
constexpr int kSelectorRowHeight = 25;
constexpr const char* kMainScreen = "MainScreen";

// Menu commands.
constexpr UINT kConfigureCommand = ID_FILE_CONFIGURE;
constexpr UINT kLanguageCommand = ID_FILE_LANGUAGE;
constexpr UINT kUploadCommand = ID_RADIO_UPLOAD;
constexpr UINT kDownloadCommand = ID_RADIO_DOWNLOAD;
constexpr UINT kSelectDownloadCommand = ID_RADIO_SELECT_DOWNLOAD;
constexpr UINT kBasicAlignmentCommand = ID_RADIO_BASIC_ALIGNMENT;
constexpr UINT kChFineAlignmentCommand = ID_RADIO_CH_FINE_ALIGNMENT;
constexpr UINT kAlignmentCommand = ID_RADIO_ALIGNMENT;
constexpr UINT kRecoveryCommand = ID_RADIO_DATA_RECOVERY;
constexpr UINT kAdjDefaultCommand = ID_RADIO_ADJ_DATA_RETURN_TO_DEFAULT;
constexpr UINT kFirmwareUpdateCommand = ID_RADIO_FIRMWARE_UPDATE;
constexpr UINT kMaintenanceCommand = ID_RADIO_MAINTENANCE;
constexpr UINT kDataOverwriteCommand = ID_DIGITAL_RX_GROUP_LIST;
// The list has two uses: MapCommands routes these ids to OnEditCommand, and EndsEdits lets them
// run without closing the open editor. An id added here gets both.
constexpr UINT kEditCommands[] = {ID_EDIT_COPY,
                                  ID_EDIT_PASTE,
                                  ID_EDIT_CH_COPY,
                                  ID_EDIT_CH_PASTE,
                                  ID_EDIT_CH_CUT,
                                  ID_EDIT_CH_INSERT,
                                  ID_EDIT_CH_NEW,
                                  ID_EDIT_ASSIGN_TO_CURRENT_GROUP,
                                  ID_EDIT_SET_TO_PRI_1_CH,
                                  ID_EDIT_CANCEL_THE_PRI_1_CH};
constexpr UINT kViewHelpTopicCommand = ID_VIEW_HELP_TOPIC;
constexpr UINT kViewRelatedItemCommand = ID_VIEW_RELATED_ITEM;
constexpr UINT kViewDigitalCommand = ID_MAIN_ITEM_DIGITAL;
constexpr UINT kViewAnalogCommand = ID_MAIN_ITEM_ANALOG;
constexpr UINT kFirstFontSizeCommand = ID_VIEW_FONT_SIZE_85;
constexpr UINT kLastFontSizeCommand = ID_VIEW_FONT_SIZE_150;
constexpr UINT kDialogAutoGridWidthCommand = ID_GRID_AUTO_GRID_WIDTH;
constexpr UINT kChangeDisplayModeCommand = ID_VIEW_CHANGE_DISPLAY_MODE;
constexpr UINT kHelpTopicsCommand = ID_HELP_TOPICS;
constexpr UINT kGetStartedCommand = ID_HELP_GET_STARTED;
constexpr int kGetStartedControl = 2866;

constexpr UINT kViewVisibleCommand = ID_MAIN_ITEM_VISIBLE;
constexpr UINT kAutoGridWidthCommand = ID_VIEW_AUTO_GRID_WIDTH;

// Items the menu keeps but the frame does not offer: File Convert would reach
// the conversion dialogs from the frame.
constexpr UINT kDisabledCommands[] = {ID_FILE_CONVERT};

// Cell views: class, initial size.
struct CellView {
    const CRuntimeClass* viewClass;
    CSize size;
};

// Port types other than 4 and 5 add nothing. With port 3, type 4 and rate 9600, the status bar
// reads "COM3 (PCL-7) / 9600bps"; with type 0 it reads "COM3 / 9600bps".
std::string PortSuffix(int portType) {
    switch (portType) {
    case 4:
        return " (PCL-7)";
    case 5:
        return " (PCL-7/S)";
    default:
        return "";
    }
}

// A null pane and a control that is not a grid both come out as null, so callers need to test just
// the result.
CVSFlexGrid* GridOf(HPainBaseDlg* pane, int id) {
    return pane ? dynamic_cast<CVSFlexGrid*>(pane->GetDlgItem(id)) : nullptr;
}

bool IsPlainFile(const std::string& path) {
    // The error_code overloads keep a failed file query from throwing; a path that cannot be
    // queried counts as not existing.
    std::error_code error;
    return std::filesystem::exists(path, error) && !std::filesystem::is_directory(path, error);
}

// The Edit menu works in the open cell editor or the focused field (Copy and
// Paste of its text) or on the rows of the grid the user is in: the one kind
// of command that leaves an open edit as it is.
bool EndsEdits(UINT id) {
    // ID_EDIT_CUT is tested apart because it is not in kEditCommands: the frame maps no handler of
    // its own for it, yet it too must leave the open editor alone.
    return id != ID_EDIT_CUT &&
           std::find(std::begin(kEditCommands), std::end(kEditCommands), id) == std::end(kEditCommands);
}

} // namespace

// Handlers are registered before the window exists, so that the messages sent during its creation,
// such as WM_CREATE, already find them.
CMainFrame::CMainFrame() : m_placement(this, kMainScreen, CSize(kMinimumWidth, kMinimumHeight)) {
    g_SerialWriteCheck = 0;
    ON_WM_CREATE(&CMainFrame::OnCreate);
    ON_WM_DESTROY(&CMainFrame::OnDestroy);
    ON_WM_CLOSE(&CMainFrame::OnClose);
    ON_WM_SIZE(&CMainFrame::OnSize);
    ON_WM_MOVE(&CMainFrame::OnMove);
    ON_WM_TIMER(&CMainFrame::OnTimer);
    ON_WM_GETMINMAXINFO(&CMainFrame::OnGetMinMaxInfo);
    ON_WM_ACTIVATE(&CMainFrame::OnActivate);
    ON_WM_INITMENU(&CMainFrame::OnInitMenu);
    ON_WM_HELPINFO(&CMainFrame::OnHelpInfo);
    ON_WM_DROPFILES(&CMainFrame::OnDropFiles);
    ON_WM_COPYDATA(&CMainFrame::OnCopyData);
    MapCommands();
}

void CMainFrame::MapCommands() {
    ON_COMMAND(kUploadCommand, &CMainFrame::OnRadioUpload);
    ON_COMMAND(kDownloadCommand, &CMainFrame::OnRadioDownload);
    ON_COMMAND(kSelectDownloadCommand, &CMainFrame::OnSelectDownload);
    // One range covers all the tools, so their ids must stay consecutive from basic alignment to
    // firmware update. An id inside the range without a case in OnRadioToolCommand falls to its
    // default and does nothing.
    ON_COMMAND_RANGE(kBasicAlignmentCommand, kFirmwareUpdateCommand, &CMainFrame::OnRadioToolCommand);
    ON_COMMAND(kMaintenanceCommand, &CMainFrame::OnMaintenance);
    // The range form is used even for a single id because it hands the id to the handler, and
    // OnFileCommand tells its commands apart by it.
    ON_COMMAND_RANGE(kConfigureCommand, kConfigureCommand, &CMainFrame::OnFileCommand);
    ON_COMMAND_RANGE(kLanguageCommand, kLanguageCommand, &CMainFrame::OnFileCommand);
    for (const UINT id : kPrintCommands)
        ON_COMMAND_RANGE(id, id, &CMainFrame::OnFileCommand);
    // "RX Group List" and "Data Overwrite" are offered and do nothing.
    AddCommandHandler(CN_COMMAND, kDataOverwriteCommand, kDataOverwriteCommand,
                      [](UINT, void*) { return TRUE; });
    for (const UINT id : kEditCommands)
        ON_COMMAND_RANGE(id, id, &CMainFrame::OnEditCommand);
    ON_COMMAND_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, &CMainFrame::OnViewBar);
    ON_COMMAND_RANGE(kViewDigitalCommand, kViewAnalogCommand, &CMainFrame::OnViewItemGroup);
    ON_COMMAND_RANGE(kFirstMainItemCommand, kLastMainItemCommand, &CMainFrame::OnViewMainItem);
    // This range starts at the digital group command and runs to the last main item, so it updates
    // the two group commands together with the single items. It relies on the group ids coming
    // before the item ids.
    ON_UPDATE_COMMAND_UI_RANGE(kViewDigitalCommand, kLastMainItemCommand, &CMainFrame::OnUpdateMainItem);
    ON_COMMAND(kViewHelpTopicCommand, &CMainFrame::OnViewHelpTopic);
    ON_UPDATE_COMMAND_UI(kViewHelpTopicCommand, &CMainFrame::OnUpdateViewHelpTopic);
    ON_COMMAND(kViewRelatedItemCommand, &CMainFrame::OnViewRelatedItem);
    ON_UPDATE_COMMAND_UI(kViewRelatedItemCommand, &CMainFrame::OnUpdateViewRelatedItem);
    ON_COMMAND_RANGE(kFirstFontSizeCommand, kLastFontSizeCommand, &CMainFrame::OnViewFontSize);
    ON_UPDATE_COMMAND_UI_RANGE(kFirstFontSizeCommand, kLastFontSizeCommand, &CMainFrame::OnUpdateFontSize);
    ON_COMMAND(kViewVisibleCommand, &CMainFrame::OnViewVisible);
    ON_COMMAND(kAutoGridWidthCommand, &CMainFrame::OnAutoGridWidth);
    ON_COMMAND(kDialogAutoGridWidthCommand, &CMainFrame::OnDialogAutoGridWidth);
    ON_COMMAND(kChangeDisplayModeCommand, &CMainFrame::OnViewChangeDisplayMode);
    ON_COMMAND(kHelpTopicsCommand, &CMainFrame::OnHelpTopics);
    ON_COMMAND(kGetStartedCommand, &CMainFrame::OnGetStarted);
    // These ids get an update handler but no command handler; OnUpdateAwaitingCommand greys them.
    for (const UINT id : kDisabledCommands)
        ON_UPDATE_COMMAND_UI(id, &CMainFrame::OnUpdateAwaitingCommand);
}

CMainFrame::~CMainFrame() = default;

// The view comes from a global rather than from the cells, and may be null, so test the result
// before using it.
CHestaraView* CMainFrame::MainView() const {
    return g_MainView;
}

CHestaraDoc* CMainFrame::Document() {
    CHestaraView* view = MainView();
    return view ? view->GetDocument() : nullptr;
}

// Where the base class finds no active document, the main view's document stands in. The result is
// null just when the main view is missing or has no document either.
CDocument* CMainFrame::GetActiveDocument() {
    CDocument* document = CFrameWnd::GetActiveDocument();
    return document ? document : Document();
}

// The image keeps its default when there is no view or no document; callers pass the arguments on
// without testing for that.
MainPaneArguments CMainFrame::ImageArguments() const {
    MainPaneArguments arguments;
    CHestaraView* view = MainView();
    if (view && view->GetDocument())
        arguments.image = view->GetDocument()->GetWorkingImage();
    return arguments;
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    // A stored size is raised to the minimum: a kept width of 640 becomes 800, while 1200 stays
    // 1200. With nothing stored, the default is the minimum itself.
    cs.cx = std::max(::GetProfileInt(kMainScreen, "X", kMinimumWidth), kMinimumWidth);
    cs.cy = std::max(::GetProfileInt(kMainScreen, "Y", kMinimumHeight), kMinimumHeight);
    // Without this style the window gets no WM_DROPFILES, and OnDropFiles would not run.
    cs.dwExStyle |= WS_EX_ACCEPTFILES;
    return CFrameWnd::PreCreateWindow(cs);
}

// Returning -1 from WM_CREATE makes the creation of the window fail, so a missing toolbar or
// status bar stops the frame from opening.
int CMainFrame::OnCreate(LPCREATESTRUCT cs) {
    if (CFrameWnd::OnCreate(cs) == -1)
        return -1;
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY |
                                   CBRS_SIZE_DYNAMIC) ||
        !m_wndToolBar.LoadToolBar(kMainResource))
        return -1;
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(kIndicators, 5))
        return -1;
    // Docking has to be enabled on both the bar and the frame before DockControlBar can put the
    // bar into a dock area.
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    // Gives the port pane its fixed width before the text goes in; UpdatePortStatusText addresses
    // the pane by the same index.
    m_wndStatusBar.SetPaneInfo(kPortPane, ID_SEPARATOR, SBPS_NORMAL, kPortPaneWidth);
    UpdatePortStatusText();
    SetTitle(GetOptionLabel(WindowTitleTable().data(), 0));
    OnUpdateFrameTitle(TRUE);
    CenterWindow();
    // The property is stored under the program's name and taken off under the same name in
    // OnDestroy: Windows expects a window's properties to be removed before it is destroyed.
    SetProp(AfxGetApp()->m_pszExeName, this);
    m_publication = std::make_unique<WindowPublication>(this, AfxGetApp()->m_pszExeName);
    // From here on TakeDirectEdits runs after message handlers. The callback holds a bare pointer
    // to this frame, so OnDestroy has to replace it with an empty one.
    MessageDispatch::SetAfterHandlers([this] { TakeDirectEdits(); });
    return 0;
}

BOOL CMainFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* context) {
    // SetPaneOrder gets no length, so the -1 marks the end. The first two entries are exchanged
    // and the rest ascend.
    static const int paneOrder[] = {1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, -1};
    m_outer.SetPaneOrder(paneOrder);
    if (!m_outer.CreateStatic(this, 3, 1))
        return FALSE;
    // A nested splitter has to carry the window id that the outer one expects in that cell. With
    // any other id the outer splitter would not find it as its pane.
    for (int row = 0; row < 3; ++row)
        if (!m_rows[static_cast<std::size_t>(row)].CreateStatic(
                &m_outer, 1, 2, WS_CHILD | WS_VISIBLE, static_cast<UINT>(m_outer.IdFromRowCol(row, 0))))
            return FALSE;
    // The cells need their views before RecalcLayout below, because a splitter lays out the
    // windows it finds in its cells.
    if (!CreateRowViews(context))
        return FALSE;
    m_splitters.Attach(&m_outer, &m_rows[0], &m_rows[1], &m_rows[2]);
    // The wanted height comes first, then the minimum: the top row starts at 90 and collapses
    // below 70, the other two start at 200 with no minimum. RestoreMainSplitters later puts the
    // kept positions in place of these.
    m_outer.SetRowInfo(0, 90, 70);
    m_outer.SetRowInfo(1, 200, 0);
    m_outer.SetRowInfo(2, 200, 0);
    m_outer.RecalcLayout();
    // Comes last because PlacePane does nothing without a cell view and the main view.
    CreateInfoPanes();
    return TRUE;
}

// The table runs row by row: cell / 2 is the row and cell % 2 the column, so entry 3 goes to the
// middle row, right cell. m_cells is filled in the same order, and GetCell's indexes depend on it.
bool CMainFrame::CreateRowViews(CCreateContext* context) {
    const CellView cells[6] = {
        {RUNTIME_CLASS(CHestaraView), CSize(500, 300)},      {RUNTIME_CLASS(HPainBaseView), CSize(200, 300)},
        {RUNTIME_CLASS(HPaneSplitterView), CSize(500, 150)}, {RUNTIME_CLASS(HPainBaseView), CSize(300, 150)},
        {RUNTIME_CLASS(HPainBaseView), CSize(500, 150)},     {RUNTIME_CLASS(HPainBaseView), CSize(300, 150)},
    };
    for (int cell = 0; cell < 6; ++cell) {
        HSplitterWnd& row = m_rows[static_cast<std::size_t>(cell / 2)];
        const CellView& view = cells[cell];
        if (!row.CreateView(0, cell % 2, view.viewClass, view.size, context))
            return false;
        // The cast is also a check: a view class in the table that does not derive from
        // HPainBaseView ends the creation here, so later code can count on the stored type.
        m_cells[static_cast<std::size_t>(cell)] = dynamic_cast<HPainBaseView*>(row.GetPane(0, cell % 2));
        if (m_cells[static_cast<std::size_t>(cell)] == nullptr)
            return false;
    }
    return true;
}

HPaneSplitterView* CMainFrame::GetListSplitterView() const {
    return dynamic_cast<HPaneSplitterView*>(GetCell(kCellListLeft));
}

// Replaces the pane in a cell and returns the pane the cell ends up with, or null when the cell's
// view or the main view is missing. A null slot means that the main view does not keep track of
// the pane, as with the selector pages. A nonzero fit lets the pane keep its own size.
HPainBaseDlg* CMainFrame::PlacePane(HPainBaseView* view, MainPaneRole role, const PaneSlot* slot, int fit,
                                    const MainPaneArguments& arguments) {
    CHestaraView* mainView = MainView();
    if (view == nullptr || mainView == nullptr)
        return nullptr;
    // The pane the cell held goes with it; no slot may keep pointing at it.
    mainView->ForgetPane(view->GetPane());
    std::unique_ptr<HPainBaseDlg> pane = MakeMainPane(role, arguments);
    // SetPane takes ownership, so the plain pointer is noted first. It may be dangling once
    // SetPane returns; until the comparison below has matched, it must not be dereferenced.
    HPainBaseDlg* placed = pane.get();
    view->SetPane(std::move(pane), MainPaneTemplate(role), SW_SHOW, fit);
    // Made, the pane may have shown the panes anew (an edit undone as it
    // first showed the data): the cell then holds the pane made then, which
    // has its slot, and this one is gone.
    if (view->GetPane() != placed)
        return view->GetPane();
    if (slot)
        mainView->SetPaneSlot(*slot, placed);
    return placed;
}

namespace {

// These are named objects because PlacePane takes the slot by address, which leaves null free to
// mean no slot.
const PaneSlot kMainInformationSlot = PaneSlot::MainInformation;
const PaneSlot kZoneInformationSlot = PaneSlot::ZoneInformation;
const PaneSlot kHelpSlot = PaneSlot::Help;
const PaneSlot kRelatedItemsSlot = PaneSlot::RelatedItems;

// The panes of each arrangement of the middle row, in the order of
// MiddleRow: the left and the right cell's role, whether the pane keeps its
// own size (scrolled) rather than fitting the cell, and the main view's
// slot that keeps it.
struct MiddleRowPanes {
    MainPaneRole left;
    int leftFit;
    PaneSlot leftSlot;
    MainPaneRole right;
    int rightFit;
    PaneSlot rightSlot;
};
// The slot follows the pane's part, not its cell: the group list is on the right beside the
// channel list but on the left beside the channel information, and fills ZoneSide both times. In
// the zone-list arrangement no pane takes ChannelSide, and FocusChannelGrid and OnActivate read
// that empty slot as the sign to use the group list's grid.
const MiddleRowPanes kMiddleRowPanes[] = {
    {MainPaneRole::ChannelList, 0, PaneSlot::ChannelSide, MainPaneRole::ZoneList, 0, PaneSlot::ZoneSide},
    {MainPaneRole::ZoneList, 0, PaneSlot::ZoneSide, MainPaneRole::ChannelInformation, 1,
     PaneSlot::ChannelInformation},
    {MainPaneRole::LtrRfChannels, 0, PaneSlot::ChannelSide, MainPaneRole::LtrRfZoneList, 0,
     PaneSlot::ZoneSide},
    {MainPaneRole::LtrGroupChannels, 0, PaneSlot::ChannelSide, MainPaneRole::LtrGroupZoneList, 0,
     PaneSlot::ZoneSide},
    {MainPaneRole::LtrSystemInformation, 1, PaneSlot::ChannelSide, MainPaneRole::LtrGroupZoneList, 0,
     PaneSlot::ZoneSide},
};
// Catches an arrangement added without a row in the table, provided LtrSystem stays the last
// enumerator. It cannot notice rows in the wrong order.
static_assert(std::size(kMiddleRowPanes) == static_cast<std::size_t>(MiddleRow::LtrSystem) + 1);

// The messages the pane selector posts for an arrangement.
const std::pair<UINT, MiddleRow> kArrangementMessages[] = {{kMsgShowChannelList, MiddleRow::ChannelList},
                                                           {kMsgShowLtrRf, MiddleRow::LtrRf},
                                                           {kMsgShowLtrGroup, MiddleRow::LtrGroup},
                                                           {kMsgShowLtrSystem, MiddleRow::LtrSystem}};

} // namespace

// Fills the four cells of the top and bottom rows. The middle row is left out because its panes
// depend on the kind of group and come through ShowMiddleRow.
void CMainFrame::CreateInfoPanes() {
    HPainBaseDlg* information = PlacePane(GetCell(kCellMainView), MainPaneRole::MainInformation,
                                          &kMainInformationSlot, 0, ImageArguments());
    // The main information pane sets how narrow the top left cell may get; 0 sets no limit when
    // the pane could not be made.
    m_splitters.SetTopLeftMinimum(information ? information->GetNarrowestWidth() : 0);
    PlacePane(GetCell(kCellZoneInfo), MainPaneRole::ZoneInformation, &kZoneInformationSlot, 0,
              ImageArguments());
    PlacePane(GetCell(kCellHelp), MainPaneRole::HelpTopics, &kHelpSlot, 0, {});
    PlacePane(GetCell(kCellRelated), MainPaneRole::RelatedItems, &kRelatedItemsSlot, 0, {});
}

// Part of the key under which the list split is kept. It is 0 when no pane holds ChannelSide, as
// in the zone-list arrangement.
int CMainFrame::ListPaneKind() const {
    CHestaraView* view = MainView();
    HPainBaseDlg* pane = view ? view->GetPaneSlot(PaneSlot::ChannelSide) : nullptr;
    return pane ? pane->GetPaneKind() : 0;
}

// Must run while the old panes and the old g_MainPaneMode are still in place. Called later, it
// would store the old width under the new arrangement.
void CMainFrame::SaveListSplit() {
    m_splitters.SaveListSplit(g_MainPaneMode == 1, ListPaneKind());
}

void CMainFrame::RestoreListSplit() {
    HPainBaseView* right = GetCell(kCellListRight);
    const int rightWidth = right && right->GetPane() ? right->GetPane()->GetInitialWidth() : 0;
    m_splitters.RestoreListSplit(g_MainPaneMode == 1, ListPaneKind(), rightWidth);
}

// A group step made in the group list leaves the keyboard there, in the
// new group's list: each pane made for the group takes the focus as a
// dialog does, the last one the channel information page's List No. in
// the zone-list arrangement, where F2 and F4 do not step the group. A kind
// chosen in the group information pane leaves the keyboard on its list, so
// that the next key does not act on a cell of a pane just made.
void CMainFrame::ShowPanesForZoneType(int zoneKind) {
    bool zoneMode = g_MainPaneMode == 1;
    // The arrangement carries over from the group before, unless FlipNextZoneDecision asked for
    // the other one: with g_MainPaneMode at 1 and a flip pending, zoneMode becomes false and the
    // channel list is shown.
    if (CHestaraView* view = MainView(); view && view->TakeFlipRequest())
        zoneMode = !zoneMode;
    // Both focus questions are asked before the switch, because the switch replaces the panes they
    // look into.
    const bool groupListFocused = IsGroupListFocused();
    const HWND zoneInfoFocus = ZoneInfoFocus();
    SwitchMiddleRow(zoneKind, zoneMode);
    if (groupListFocused)
        FocusGroupList();
    else
        RestoreFocus(zoneInfoFocus);
}

// Works from a window handle, not an object pointer, since the control may have been destroyed
// with its pane in the meantime; IsWindow then leaves the focus where it is.
void CMainFrame::RestoreFocus(HWND focus) {
    if (focus != nullptr && IsWindow(focus))
        CWnd::FromHandle(focus)->SetFocus();
}

// Gives null unless the focus is on a child of the group information pane, so that RestoreFocus
// does nothing when the user was elsewhere.
HWND CMainFrame::ZoneInfoFocus() const {
    CHestaraView* view = MainView();
    HPainBaseDlg* pane = view ? view->GetPaneSlot(PaneSlot::ZoneInformation) : nullptr;
    CWnd* focus = CWnd::GetFocus();
    return pane && focus && pane->IsChild(focus) ? focus->GetSafeHwnd() : nullptr;
}

bool CMainFrame::IsGroupListFocused() const {
    CHestaraView* view = MainView();
    HPainBaseDlg* list = view ? view->GetPaneSlot(PaneSlot::ZoneSide) : nullptr;
    CWnd* focus = CWnd::GetFocus();
    return list && focus && list->IsChild(focus);
}

// Looks the list up again through its slot: after a switch the slot holds a newly made pane, not
// the one that had the focus.
void CMainFrame::FocusGroupList() {
    CHestaraView* view = MainView();
    if (CVSFlexGrid* grid = GridOf(view ? view->GetPaneSlot(PaneSlot::ZoneSide) : nullptr, kZoneGrid))
        grid->SetFocus();
}

// The request waits in the view until ShowPanesForZoneType next decides on an arrangement.
void CMainFrame::FlipNextZoneDecision() {
    if (CHestaraView* view = MainView())
        view->RequestFlip();
}

void CMainFrame::SwitchMiddleRow(int zoneKind, bool zoneMode) {
    switch (zoneKind) {
    // For these kinds zoneMode chooses between the two arrangements, and the selector row closes
    // to height 0.
    case 0:
    case 4:
    case 6:
        ShowSelectorPage(MainPaneRole::VoidSelectorPage);
        ShowMiddleRow(zoneMode ? MiddleRow::ZoneList : MiddleRow::ChannelList);
        break;
    case 1:
        // The middle row is not touched here. The LTR arrangements come by the messages in
        // kArrangementMessages, which PreTranslateMessage turns into ShowMiddleRow calls.
        ShowSelectorPage(MainPaneRole::LtrSelectorPage);
        break;
    case 2:
        // The Passport pages bring no panes of their own.
        ShowSelectorPage(MainPaneRole::PassportSelectorPage);
        RemakeMiddleRow();
        break;
    default:
        RemakeMiddleRow();
        break;
    }
}

// A group of a kind without panes of its own keeps the arrangement shown.
// Its panes are made anew all the same: the ones there show the group
// chosen before, and what the user typed into them would land in this one.
void CMainFrame::RemakeMiddleRow() {
    // Empty until the first ShowMiddleRow, when there is no arrangement yet to make again.
    if (m_middleRow)
        ShowMiddleRow(*m_middleRow);
}

void CMainFrame::ShowMiddleRow(MiddleRow arrangement) {
    // Recorded before any pane is made: placing a pane can show the panes anew, and a
    // RemakeMiddleRow from inside that must repeat this arrangement, not the one before.
    m_middleRow = arrangement;
    const MiddleRowPanes& panes = kMiddleRowPanes[static_cast<std::size_t>(arrangement)];
    // The panes that go and come store and read their widths and splits: one save of the settings.
    ProfileWriteScope settings;
    // The order matters from here on: the split is saved under the old mode and panes, then the
    // mode changes, then the panes, and last the split kept for the new pair is restored.
    SaveListSplit();
    // The LTR arrangements count as mode 0, the same as the channel list; the pane kind tells
    // their splits apart.
    g_MainPaneMode = arrangement == MiddleRow::ZoneList ? 1 : 0;
    HPainBaseDlg* left = PlacePane(GetCell(kCellListLeft), panes.left, &panes.leftSlot, panes.leftFit,
                                   ListPaneArguments(arrangement));
    PlacePane(GetCell(kCellListRight), panes.right, &panes.rightSlot, panes.rightFit, ImageArguments());
    RestoreListSplit();
    // The information page shows the group list's current member from the
    // start, not only once the user moves to another row.
    if (CHestaraView* view = MainView(); view && left && arrangement == MiddleRow::ZoneList)
        view->SelectZone(left->GetCurrentChannel());
}

// The LTR system pane shows the system chosen in the group information pane.
MainPaneArguments CMainFrame::ListPaneArguments(MiddleRow arrangement) const {
    MainPaneArguments arguments = ImageArguments();
    CHestaraView* view = MainView();
    if (arrangement != MiddleRow::LtrSystem || view == nullptr)
        return arguments;
    // If the slot is empty or holds another type of pane, ltrSystem keeps its default.
    if (auto* zoneInfo = dynamic_cast<ZoneInformationPane*>(view->GetPaneSlot(PaneSlot::ZoneInformation)))
        arguments.ltrSystem = zoneInfo->GetSelectedZone();
    return arguments;
}

// The selector page sits in the first row of a splitter inside the left middle cell, above the
// list. It can be exchanged without remaking the list below it.
void CMainFrame::ShowSelectorPage(MainPaneRole page) {
    HPaneSplitterView* list = GetListSplitterView();
    if (list == nullptr || !list->InnerFrame().IsCreated())
        return;
    PlacePane(list->InnerFrame().RowView(0), page, nullptr, 0, {});
    HSplitterWnd& inner = list->InnerFrame().Splitter();
    // The void page closes the row with height 0, any other page opens it to 25. The same number
    // is given as wanted and as minimum height.
    const int height = page == MainPaneRole::VoidSelectorPage ? 0 : kSelectorRowHeight;
    inner.SetRowInfo(0, height, height);
    // The selector row sits on the list without a bar or border between them.
    inner.SetBarGeometry(0, 0, 1, 0);
    inner.RecalcLayout();
}

// Takes the frame's own messages off the queue before they are dispatched. Sent messages do not
// pass this way, so the senders have to post them; messages for child windows go to the base class
// at once.
BOOL CMainFrame::PreTranslateMessage(MSG* msg) {
    if (msg->hwnd != m_hWnd)
        return CFrameWnd::PreTranslateMessage(msg);
    for (const auto& [message, arrangement] : kArrangementMessages)
        if (msg->message == message) {
            // The panes of a group kind chosen a moment ago are made now.
            const HWND zoneInfoFocus = ZoneInfoFocus();
            ShowMiddleRow(arrangement);
            RestoreFocus(zoneInfoFocus);
            return TRUE;
        }
    CHestaraView* view = MainView();
    HPainBaseDlg* zoneInfo = view ? view->GetPaneSlot(PaneSlot::ZoneInformation) : nullptr;
    switch (msg->message) {
    case kMsgRefreshZoneInformation:
        if (zoneInfo)
            zoneInfo->RefreshFromImage();
        // The start-up put the focus on the channel grid before the middle
        // row had its panes; the refresh has just made them.
        FocusChannelGrid();
        return TRUE;
    case kMsgResetListSplit:
    case kMsgResetListSplit2:
        // The save has to see the old mode, so it comes before the reset to 0. The panes stay as
        // they are; just the split changes to the one kept for mode 0.
        SaveListSplit();
        g_MainPaneMode = 0;
        RestoreListSplit();
        return TRUE;
    case kMsgZoneInformationValue:
        // A value that arrives when the slot is empty or holds another type of pane is dropped,
        // and the message still counts as handled.
        if (auto* values = dynamic_cast<ZoneInformationPane*>(zoneInfo))
            values->TakePostedValue(msg->wParam);
        return TRUE;
    default:
        return CFrameWnd::PreTranslateMessage(msg);
    }
}

void CMainFrame::GetMessageString(UINT nID, std::string& message) const {
    if (!HasStringTranslation(nID)) {
        CFrameWnd::GetMessageString(nID, message);
        return;
    }
    // A command's string may hold the status text and the tooltip with a line break between them:
    // "Open a file\nOpen" gives "Open a file". Without a line break, find returns npos and the
    // whole text is kept.
    const std::string text = LoadTranslatedString(nID);
    message = text.substr(0, text.find('\n'));
}

void CMainFrame::UpdatePortStatusText() {
    if (m_wndStatusBar.GetSafeHwnd())
        m_wndStatusBar.SetPaneText(
            kPortPane, FormatString("COM%d%s / %dbps", g_ComPort, PortSuffix(g_ComType).c_str(), g_BaudRate));
}

void CMainFrame::OpenDocumentFile(const std::string& path) {
    CHestaraDoc* document = Document();
    // Open edits end first, so that what was just typed is in the document when PromptSaveChanges
    // looks for changes. A refusal at either step leaves the present document in place.
    if (document == nullptr || !EndEdits() || !document->PromptSaveChanges())
        return;
    const int result = document->OpenDataFile(path, 1, CHestaraDoc::NarrowbandCaution::Shown);
    // The file came from outside (handed over or dropped) and may have
    // changed since it was chosen: the box names it.
    if (result == 0)
        MessageBox(LoadTranslatedString(IDS_CANNOT_OPEN_FILE) + "\n" + PathAsText(path), "", MB_OK);
    // Just the result 1 goes on to refresh the panes and clear the flags. Results other than 0 and
    // 1 end here without a box.
    if (result != 1)
        return;
    if (CHestaraView* view = MainView())
        view->UpdateAllPanes();
    // Both flags belong to the data shown before, so a newly opened file starts with them cleared.
    g_SerialWriteCheck = 0;
    g_RadioIdOverwrite = 0;
}

// A window shown maximised gets the work area's size from the window
// manager only after it showed: the splits kept for that size may not fit
// the normal size it has until then and give way to their defaults there.
// The resize to the maximised size restores them once more.
void CMainFrame::RestoreMainSplitters() {
    RestoreKeptSplits();
    // Set after the restore, for ResizeCells to use up on the next resize that is not a minimise.
    m_splitsAwaitMaximisedSize = IsZoomed() != FALSE;
}

void CMainFrame::RestoreKeptSplits() {
    CHestaraView* view = MainView();
    if (view == nullptr || !m_splitters.IsAttached())
        return;
    m_splitters.RestoreStartPositions(view->IsHelpPaneShown(), view->IsRelatedPaneShown(), TopRowMinimum());
    if (!view->IsHelpPaneShown())
        if (HPainBaseDlg* help = view->GetPaneSlot(PaneSlot::Help))
            help->ShowWindow(SW_HIDE);
    // The middle row, whose panes may be placed already, takes its split.
    RestoreListSplit();
}

// The top row shows its two panes whole: the group information pane, the
// taller, is where the current group is chosen.
int CMainFrame::TopRowMinimum() const {
    int height = 0;
    // The taller pane decides: initial heights of 120 and 180 give 180. A cell without a pane
    // counts as 0.
    for (int cell : {kCellMainView, kCellZoneInfo})
        if (HPainBaseView* view = GetCell(cell); view && view->GetPane())
            height = std::max(height, view->GetPane()->GetInitialHeight());
    return height;
}

void CMainFrame::SaveMainSplitters() {
    // With no splitters attached there are no positions to read, so the kept ones stay as they
    // are.
    if (m_splitters.IsAttached())
        m_splitters.SavePositions(g_MainPaneMode == 1, ListPaneKind());
}

void CMainFrame::ArrangeBottomRow() {
    if (CHestaraView* view = MainView())
        m_splitters.ArrangeBottomRow(view->IsHelpPaneShown(), view->IsRelatedPaneShown());
}

// Puts the keyboard on the channel grid, or on the group list's grid when no pane holds
// ChannelSide. If the pane found has no such grid, the focus stays where it is.
void CMainFrame::FocusChannelGrid() {
    CHestaraView* view = MainView();
    if (view == nullptr)
        return;
    if (HPainBaseDlg* channels = view->GetPaneSlot(PaneSlot::ChannelSide)) {
        if (CVSFlexGrid* grid = GridOf(channels, kChannelGrid)) {
            grid->SetIsSelected(2, TRUE);
            // The pane is told of the new selection directly, before the grid takes the focus.
            channels->OnGridSelChange();
            grid->SetFocus();
        }
    } else if (CVSFlexGrid* grid = GridOf(view->GetPaneSlot(PaneSlot::ZoneSide), kZoneGrid)) {
        grid->SetIsSelected(2, TRUE);
        grid->SetFocus();
    }
}

void CMainFrame::PlaceMainWindow() {
    m_placement.Place();
}

// A parent gets WM_DESTROY before its children are destroyed, so the splitters, the bars and the
// panes can still be asked for their state here. Steps that read them have to stay in this
// handler.
void CMainFrame::OnDestroy() {
    HS_LOG(kLogDebug1, "[IN]");
    // Comes first, so that no message dispatched during the teardown calls back into this frame.
    MessageDispatch::SetAfterHandlers({});
    HS_LOG(kLogDebug2, "port information");
    SaveConfigureSettings();
    HS_LOG(kLogDebug2, "radio information");
    if (CHestaraDoc* document = Document())
        SaveHardwareSettings(document->GetWorkingImage());
    HS_LOG(kLogDebug2, "main items");
    SaveMainItemSettings();
    HS_LOG(kLogDebug2, "splitter bar");
    SaveMainSplitters();
    HS_LOG(kLogDebug2, "screen size");
    m_placement.Save();
    ::WriteProfileInt(kMainScreen, "Maximize", IsZoomed() ? 1 : 0);
    HS_LOG(kLogDebug2, "release of the double-start guard");
    RemoveProp(AfxGetApp()->m_pszExeName);
    m_publication.reset();
    HS_LOG(kLogDebug2, "window display state");
    ::WriteProfileInt("ToolBar", "Visible", m_wndToolBar.IsWindowVisible() ? 1 : 0);
    ::WriteProfileInt("StatusBar", "Visible", m_wndStatusBar.IsWindowVisible() ? 1 : 0);
    ClearLanguageTables();
    HS_LOG(kLogDebug1, "[OUT]");
}

// False means that an edit could not be ended, and callers then give up what they were about to
// do. The document takes its direct edits only after the open editors have closed; without a
// document the editors alone decide.
bool CMainFrame::EndEdits() {
    CHestaraDoc* document = Document();
    return EndOpenEdits(this) && (document == nullptr || document->TakeDirectEdits());
}

// Runs after message handlers through the callback set in OnCreate. It holds back while a modal
// window is open, the same condition under which commands are refused.
void CMainFrame::TakeDirectEdits() {
    CHestaraDoc* document = Document();
    if (document != nullptr && TakesCommands())
        document->TakeDirectEdits();
}

void CMainFrame::OnClose() {
    // An edit that cannot be ended keeps the window open.
    if (!EndEdits())
        return;
    if (CHestaraDoc* document = Document())
        if (document->IsModified())
            document->SetModifiedFlag(TRUE);
    // The base class closes by way of the active document. Making the main view active first
    // ensures that this is the radio data document, even if the user was in another pane.
    if (CHestaraView* view = MainView())
        SetActiveView(view);
    CFrameWnd::OnClose();
}

void CMainFrame::OnSize(UINT type, int cx, int cy) {
    ResizeCells(type, cx, cy);
    m_placement.MovedOrResized();
}

void CMainFrame::OnMove(int, int) {
    m_placement.MovedOrResized();
}

void CMainFrame::OnTimer(UINT_PTR id) {
    m_placement.TimerWentOff(id);
}

void CMainFrame::ResizeCells(UINT type, int cx, int cy) {
    // Sizes read from a minimised window would replace the real ones, and before the cells exist
    // there is nothing to keep. Both cases go straight to the base class.
    if (type == SIZE_MINIMIZED || !m_splitters.IsAttached() || GetCell(kCellRelated) == nullptr) {
        CFrameWnd::OnSize(type, cx, cy);
        return;
    }
    // The first resize after a maximised show is the one to the maximised size.
    const bool restore = std::exchange(m_splitsAwaitMaximisedSize, false) && type == SIZE_MAXIMIZED;
    // Must come before the base class call, which lays the splitters out for the new size and so
    // changes what would be remembered.
    if (!restore)
        m_splitters.RememberSizes();
    CFrameWnd::OnSize(type, cx, cy);
    if (restore) {
        RestoreKeptSplits();
        return;
    }
    CHestaraView* view = MainView();
    m_splitters.KeepSizesAfterResize(view && view->IsHelpPaneShown());
}

// Windows sends this message even before WM_CREATE, so the document may be missing; the height
// limit is then 600. With an image whose channel maximum is 8 it drops to 400.
void CMainFrame::OnGetMinMaxInfo(MINMAXINFO* info) {
    CHestaraDoc* document = Document();
    const RadioDataImage* image = document ? document->GetWorkingImage() : nullptr;
    const bool eightChannels = image != nullptr && GetRadioInfoMaxCh(image) == 8;
    info->ptMinTrackSize.x = kMinimumWidth;
    info->ptMinTrackSize.y = eightChannels ? kMinimumHeightOf8Channels : kMinimumHeight;
}

// The window comes back active after a box, a dialog or another program:
// the keyboard goes back to the control of a pane that had it (the field
// typed into, the box clicked, a list), so that the keys go on where they
// were. The list takes it where no such control had it or can take it.
void CMainFrame::OnActivate(UINT state, CWnd* other, BOOL minimized) {
    // Read before the view's own activation, which takes the keyboard.
    CWnd* coming = state == WA_INACTIVE ? nullptr : FocusComingBack(this);
    // Kept as a handle because the control may be gone by the time the focus is given back.
    // IsWindow below is false for a destroyed window and for null alike.
    const HWND kept = IsInPane(coming) ? coming->GetSafeHwnd() : nullptr;
    CFrameWnd::OnActivate(state, other, minimized);
    CHestaraView* view = MainView();
    if (state == WA_INACTIVE || view == nullptr)
        return;
    m_placement.Activated();
    HPainBaseDlg* channels = view->GetPaneSlot(PaneSlot::ChannelSide);
    if (channels != nullptr)
        channels->OnGridSelChange();
    // The same choice as in FocusChannelGrid: an empty ChannelSide means that the group list is
    // the list to use.
    CVSFlexGrid* list = channels != nullptr ? GridOf(channels, kChannelGrid)
                                            : GridOf(view->GetPaneSlot(PaneSlot::ZoneSide), kZoneGrid);
    if (CWnd* control = IsWindow(kept) ? CWnd::FromHandle(kept) : nullptr)
        control->SetFocus();
    else if (list != nullptr)
        list->SetFocus();
}

// Fits the menus to the pane with the focus just before they open. The message comes for the main
// menu bar and for popup menus; a popup is filled as an Edit menu.
void CMainFrame::OnInitMenu(CMenu* menu) {
    CMenu* main = GetMenu();
    if (menu == nullptr)
        return;
    const bool bar = main != nullptr && menu->GetSafeHmenu() == main->GetSafeHmenu();
    if (!IsPaneFocused()) {
        // Nothing to tailor the menus to: the whole menu of the resource shows.
        if (bar && m_runtimeMenuShown)
            LoadMainMenu();
        return;
    }
    CHestaraDoc* document = Document();
    const MainMenuState state =
        WorkOutMainMenuState(MainView(), document ? document->GetWorkingImage() : nullptr);
    if (!bar) {
        RebuildRuntimeMenu(kMenuEdit, menu, state);
        return;
    }
    // Indexed by the position in the menu bar, from 0 for File to 8 for Help, so it has to match
    // the order of the menus in the resource.
    static const int kindAtPosition[] = {kMenuFile,      kMenuEdit,  kMenuView,    kMenuCommon, kMenuDigital,
                                         kMenuSignaling, kMenuRadio, kMenuChannel, kMenuHelp};
    for (int position = 0; position < static_cast<int>(std::size(kindAtPosition)); ++position)
        RebuildRuntimeMenu(kindAtPosition[position], main->GetSubMenu(position), state);
    // Remembers that the bar is fitted, so that the next opening without a focused pane brings
    // back the whole menu through LoadMainMenu.
    m_runtimeMenuShown = true;
    DrawMenuBar();
}

BOOL CMainFrame::OnHelpInfo(HELPINFO*) {
    ShowScreenHelp(kHelpScreen, this);
    return TRUE;
}

void CMainFrame::OnDropFiles(HDROP drop) {
    // The index 0xFFFFFFFF asks for the number of files. Of several dropped files just the first
    // is opened.
    if (TakesCommands() && DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0) > 0) {
        const UINT length = DragQueryFile(drop, 0, nullptr, 0);
        // The returned length leaves out the terminator, which the copy does write: a path of 12
        // characters needs a buffer of 13 and is cut back to 12 afterwards.
        std::string path(length + 1, '\0');
        DragQueryFile(drop, 0, path.data(), length + 1);
        path.resize(length);
        if (IsPlainFile(path))
            OpenDocumentFile(path);
    }
    // Releases the memory behind the drop handle, and so must also run when the drop was refused
    // or was not a file.
    DragFinish(drop);
}

BOOL CMainFrame::OnCopyData(CWnd*, COPYDATASTRUCT* data) {
    if (data == nullptr || data->lpData == nullptr || data->cbData == 0)
        return TRUE;
    const auto* bytes = static_cast<const char*>(data->lpData);
    // The sender's data is valid just during this call, so the path is copied. strnlen stops at a
    // terminator or at cbData, whichever comes first, so text without a terminator is read up to
    // its given size.
    const std::string path(bytes, strnlen(bytes, data->cbData));
    // A modal dialog normally disables its owner window, and a path that arrives meanwhile is
    // ignored; the sender still gets TRUE.
    if (!path.empty() && IsWindowEnabled())
        OpenDocumentFile(path);
    return TRUE;
}

// ---- Radio commands ----------------------------------------------------------

void CMainFrame::OnRadioUpload() {
    UploadFromRadio();
}

void CMainFrame::OnRadioDownload() {
    DownloadToRadio(1);
}

void CMainFrame::UploadFromRadio() {
    FocusKeeper focus;
    CHestaraDoc* document = Document();
    if (document == nullptr || !RadioCommands(*document, this).Upload())
        return;
    // Released after a successful transfer only, because AfterTransfer then moves to the first
    // cells itself. A refused or failed transfer returns above with the keeper still in force.
    focus.Release();
    AfterTransfer(true);
}

// A refresh of 0 skips the update of the panes; the move to the first cells and the clearing of
// the overwrite flags follow either way.
void CMainFrame::DownloadToRadio(int refresh) {
    FocusKeeper focus;
    CHestaraDoc* document = Document();
    if (document == nullptr || !RadioCommands(*document, this).Download())
        return;
    focus.Release();
    AfterTransfer(refresh != 0);
}

void CMainFrame::AfterTransfer(bool refresh) {
    if (CHestaraView* view = MainView()) {
        // The panes are updated before the move to the first cells, so that the move applies to
        // the new contents.
        if (refresh)
            view->UpdateAllPanes();
        view->GoToFirstCells();
    }
    ClearOverwriteFlags();
}

// Unlike the full download, this is not followed by AfterTransfer: the panes, the current cells
// and the overwrite flags are left as they are.
void CMainFrame::OnSelectDownload() {
    FocusKeeper focus;
    if (CHestaraDoc* document = Document())
        RadioCommands(*document, this).SelectDownload();
}

void CMainFrame::OnRadioToolCommand(UINT id) {
    FocusKeeper focus;
    CHestaraDoc* document = Document();
    if (document == nullptr)
        return;
    switch (id) {
    case kBasicAlignmentCommand:
        HSMessageBox("Basic Alignment", "", MB_OK);
        break;
    case kChFineAlignmentCommand:
        HSMessageBox("CH Fine Alignment", "", MB_OK);
        break;
    case kAlignmentCommand:
        StartAlignmentSession(*document);
        break;
    case kRecoveryCommand:
        RadioCommands(*document, this).RecoverRadioData();
        break;
    case kAdjDefaultCommand:
        RadioCommands(*document, this).ReturnAdjDataToDefault();
        break;
    case kFirmwareUpdateCommand:
        // Made on first use and kept in a member, because StartFirmwareWriter gets a plain pointer
        // and the owner has to outlive this call. Later starts use the same object.
        if (!m_programOwner)
            m_programOwner = std::make_unique<WindowProgramOwner>(this);
        StartFirmwareWriter(m_programOwner.get());
        break;
    default:
        break;
    }
}

// The panes show the destination the radio and the document now hold.
void CMainFrame::OnMaintenance() {
    FocusKeeper focus;
    CHestaraDoc* document = Document();
    if (document == nullptr || !RadioCommands(*document, this).Maintenance())
        return;
    if (CHestaraView* view = MainView())
        view->UpdateAllPanes();
}

// ---- File and settings commands ----------------------------------------------

void CMainFrame::OnFileCommand(UINT id) {
    FocusKeeper focus;
    CHestaraDoc* document = Document();
    if (document == nullptr)
        return;
    if (id == kConfigureCommand) {
        CFileConfigDlg dialog(this);
        dialog.DoModal();
        // Runs whether the dialog was confirmed or cancelled, so the text matches the port
        // settings in force.
        UpdatePortStatusText();
    } else if (IsPrintCommand(id)) {
        RunPrintCommand(id, *document, this);
    } else {
        // Of the ids mapped to this handler, just the language command gets here. The copy is
        // taken before the dialog opens, so that it holds the image from before any pane is
        // remade.
        const RadioImageHolder copy = document->MakeWorkingCopy();
        CFileLanguageDlg dialog(this);
        if (dialog.DoModal() == IDOK) {
            // The panes are made anew; the image goes back as it was, and the
            // document stays with its file and its unsaved changes.
            RefreshAfterLanguageChange();
            document->PutBackWorkingCopy(copy);
        }
    }
    if (CHestaraView* view = MainView())
        view->UpdateAllPanes();
}

void CMainFrame::RefreshAfterLanguageChange() {
    // The menu in place speaks the old language; a fresh one is prepared in the new.
    LoadMainMenu();
    UpdatePortStatusText();
    // The panes of the top and bottom rows translate their texts as they
    // are made: new ones speak the new language. A bottom pane the user
    // hid stays hidden.
    CreateInfoPanes();
    CHestaraView* view = MainView();
    if (view == nullptr)
        return;
    const std::pair<PaneSlot, bool> bottomPanes[] = {{PaneSlot::Help, view->IsHelpPaneShown()},
                                                     {PaneSlot::RelatedItems, view->IsRelatedPaneShown()}};
    // PlacePane shows what it makes, so a pane the user had hidden has to be hidden again here.
    for (const auto& [slot, shown] : bottomPanes)
        if (HPainBaseDlg* pane = view->GetPaneSlot(slot); pane && !shown)
            pane->ShowWindow(SW_HIDE);
}

void CMainFrame::LoadMainMenu() {
    CMenu menu;
    // If the resource cannot be loaded, the menu in place stays, and so does its
    // m_runtimeMenuShown state.
    if (!menu.LoadMenu(kMainResource))
        return;
    RebuildRuntimeMenu(kMenuPrepareMain, &menu);
    SetMenu(&menu);
    m_runtimeMenuShown = false;
    DrawMenuBar();
}

// Not in MapCommands: OnCmdMsg calls this for ids that have a settings dialog and that no mapped
// handler took.
void CMainFrame::OnSettingsCommand(UINT id) {
    FocusKeeper focus;
    if (CHestaraDoc* document = Document())
        RunSettingsCommand(id, *document, this);
}

bool CMainFrame::TakesCommands() {
    return !IsModalWindowOpen();
}

BOOL CMainFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra) {
    // Answered, so that no one else on the command's way runs it either.
    if (nCode == CN_COMMAND && !TakesCommands())
        return TRUE;
    // If an edit cannot be ended, the command is dropped but reported as handled. Update and query
    // notifications skip both checks, since they do not run anything.
    if (nCode == CN_COMMAND && EndsEdits(nID) && !EndEdits())
        return TRUE;
    if (CFrameWnd::OnCmdMsg(nID, nCode, pExtra))
        return TRUE;
    // Gets this far only when neither the base class nor a mapped handler took the id, so a mapped
    // handler wins over a settings dialog of the same id.
    if (!HasSettingsDialog(nID))
        return FALSE;
    switch (nCode) {
    case CN_UPDATE_COMMAND_UI:
        static_cast<CCmdUI*>(pExtra)->Enable(TRUE);
        return TRUE;
    case CN_COMMAND:
        OnSettingsCommand(nID);
        return TRUE;
    // Answers that the command is handled here without running it.
    case CN_COMMAND_QUERY:
        return TRUE;
    default:
        return FALSE;
    }
}

void CMainFrame::OnUpdateAwaitingCommand(CCmdUI* cmdUI) {
    cmdUI->Enable(FALSE);
}

// ---- Edit commands -----------------------------------------------------------

CWnd* CMainFrame::EditCommandReceiver(UINT id) const {
    CWnd* focus = CWnd::GetFocus();
    CHestaraView* mainView = MainView();
    // A splitter has no text and no rows to edit, so the command goes nowhere.
    if (focus == nullptr || mainView == nullptr || dynamic_cast<CSplitterWnd*>(focus))
        return nullptr;
    CWnd* pane = focus;
    // When the cell's view itself has the focus, the pane inside it is meant.
    if (auto* view = dynamic_cast<HPainBaseView*>(focus))
        pane = view->GetPane();
    if (pane == nullptr)
        return nullptr;
    const bool channelSide = pane == mainView->GetPaneSlot(PaneSlot::ChannelSide);
    const bool zoneSide = pane == mainView->GetPaneSlot(PaneSlot::ZoneSide);
    const bool clipboardCommand = id == ID_EDIT_COPY || id == ID_EDIT_PASTE;
    // A pane in ChannelSide gets the command itself, and so does the one in ZoneSide for Copy and
    // Paste. Otherwise the parent of the focused window gets it: for a control placed directly on
    // a pane, that is the pane. So with the focus on the group list pane itself, Copy goes to that
    // pane, but ID_EDIT_CH_CUT goes to its parent.
    return channelSide || (clipboardCommand && zoneSide) ? pane : pane->GetParent();
}

void CMainFrame::OnEditCommand(UINT id) {
    FocusKeeper focus;
    CWnd* receiver = EditCommandReceiver(id);
    // The frame is left out because the command would come back through OnCmdMsg to this handler
    // and be sent again without end.
    if (receiver != nullptr && receiver != this)
        receiver->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

// ---- View and Help commands --------------------------------------------------

void CMainFrame::OnViewBar(UINT id) {
    OnBarCheck(id);
    const bool toolBar = id == ID_VIEW_TOOLBAR;
    // Read after OnBarCheck, so the new state is stored. The bar's own style is tested, which does
    // not depend on whether the frame is visible.
    const CWnd& bar = toolBar ? static_cast<const CWnd&>(m_wndToolBar) : m_wndStatusBar;
    ::WriteProfileInt(toolBar ? "ToolBar" : "StatusBar", "Visible", (bar.GetStyle() & WS_VISIBLE) ? 1 : 0);
}

void CMainFrame::OnViewItemGroup(UINT id) {
    FocusKeeper focus;
    if (CHestaraView* view = MainView())
        id == kViewDigitalCommand ? view->ToggleDigitalItems() : view->ToggleAnalogItems();
}

void CMainFrame::OnViewMainItem(UINT id) {
    FocusKeeper focus;
    if (CHestaraView* view = MainView())
        view->ApplyMainItem(static_cast<int>(id), true);
}

void CMainFrame::OnUpdateMainItem(CCmdUI* cmdUI) {
    if (CHestaraView* view = MainView())
        view->UpdateMainItemCommand(cmdUI);
}

void CMainFrame::OnViewHelpTopic() {
    FocusKeeper focus;
    CHestaraView* view = MainView();
    if (view == nullptr)
        return;
    view->ToggleHelpPane();
    // Has to follow the toggle, since it arranges the row by what the view now reports as shown.
    ArrangeBottomRow();
    if (view->IsHelpPaneShown())
        if (auto* help = dynamic_cast<HelpTopicsPane*>(view->GetPaneSlot(PaneSlot::Help)))
            help->Refresh();
}

void CMainFrame::OnViewRelatedItem() {
    FocusKeeper focus;
    if (CHestaraView* view = MainView()) {
        view->ToggleRelatedPane();
        ArrangeBottomRow();
    }
}

void CMainFrame::OnUpdateViewHelpTopic(CCmdUI* cmdUI) {
    CHestaraView* view = MainView();
    cmdUI->SetCheck(view && view->IsHelpPaneShown() ? 1 : 0);
}

void CMainFrame::OnUpdateViewRelatedItem(CCmdUI* cmdUI) {
    CHestaraView* view = MainView();
    cmdUI->SetCheck(view && view->IsRelatedPaneShown() ? 1 : 0);
}

void CMainFrame::OnViewFontSize(UINT id) {
    FocusKeeper focus;
    const float rate = FontRateOfCommand(static_cast<int>(id));
    // The settings are written just when the rate differs, while the panes are updated even if the
    // same size is chosen again.
    if (rate != GetFontSizeRate())
        SaveFontSizeRate(rate);
    if (CHestaraView* view = MainView())
        view->UpdateAllPanes();
}

void CMainFrame::OnUpdateFontSize(CCmdUI* cmdUI) {
    if (CHestaraView* view = MainView())
        view->UpdateFontRateCommand(cmdUI);
}

void CMainFrame::OnViewVisible() {
    FocusKeeper focus;
    if (CHestaraView* view = MainView()) {
        view->ShowItemsDialog();
        view->UpdateAllPanes();
    }
}

void CMainFrame::OnAutoGridWidth() {
    FocusKeeper focus;
    CHestaraDoc* document = Document();
    if (document == nullptr)
        return;
    // Every grid's widths, and the panes that show them again: one save of the settings.
    ProfileWriteScope settings;
    AutoSizeAllGrids(document->GetWorkingImage());
    if (CHestaraView* view = MainView())
        view->UpdateAllPanes();
}

void CMainFrame::OnDialogAutoGridWidth() {
    CWnd* focus = CWnd::GetFocus();
    // Passes the command on to the focused window, which can be a control in a dialog's grid or
    // pane. The frame is left out, or the command would come straight back here.
    if (focus != nullptr && focus != this)
        focus->SendMessage(WM_COMMAND, MAKEWPARAM(kDialogAutoGridWidthCommand, 0), 0);
}

void CMainFrame::OnViewChangeDisplayMode() {
    if (CHestaraView* view = MainView())
        view->ChangeDisplayMode();
}

void CMainFrame::OnHelpTopics() {
    ShowHelpContents(this);
}

void CMainFrame::OnGetStarted() {
    ShowHelpContextOf(MakeRid(0, static_cast<int>(kMainResource), kGetStartedControl), this);
}
