#pragma once
// HS730's main window: menu bar, tool bar, status bar with the port, and a
// client of six cells: the information panes on top, the list panes of the
// current zone kind in the middle (with the pane selector's row above the
// left list), the help and related-items panes at the bottom. It switches
// the middle row between the arrangements of the zone kinds, keeps every
// splitter position in the profile, opens files dropped on it or handed
// over by a second start, and saves the port, radio, column and window
// settings when it is destroyed. The panes come from MainPaneRegistry; a
// cell whose pane nobody registered keeps its view empty.
#include "app/frame/MainChannelPaneHost.h"
#include "app/frame/MainPaneRegistry.h"
#include "app/frame/MainRelatedItemsHost.h"
#include "app/frame/MainSplitters.h"
#include "app/frame/MainWindowPlacement.h"
#include "app/frame/MainZoneInfoPaneHost.h"
#include "platform/win/frames/CFrameWnd.h"
#include "platform/win/frames/CStatusBar.h"
#include "platform/win/frames/CToolBar.h"
#include "platform/win/windows/WindowProgramOwner.h"
#include "platform/win/windows/WindowPublication.h"
#include "ui/panes/HSplitterWnd.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

class CHestaraDoc;
class CHestaraView;
class HPainBaseDlg;
class HPainBaseView;
class HPaneSplitterView;
enum class PaneSlot;

// Messages the panes post to the main window.
constexpr UINT kMsgRefreshZoneInformation = 1040;
constexpr UINT kMsgShowChannelList = 1056;
constexpr UINT kMsgShowLtrRf = 1057;
constexpr UINT kMsgShowLtrGroup = 1058;
constexpr UINT kMsgShowLtrSystem = 1059;
constexpr UINT kMsgResetListSplit = 1060;
constexpr UINT kMsgResetListSplit2 = 1061;
constexpr UINT kMsgZoneInformationValue = 1104;

// The cells, top-left to bottom-right.
enum MainCell { kCellMainView, kCellZoneInfo, kCellListLeft, kCellListRight, kCellHelp, kCellRelated };

// The arrangements of the middle row: the channel list beside the group
// list, the group list beside the channel information page, and the LTR
// grids and system pane beside an LTR group list.
enum class MiddleRow { ChannelList, ZoneList, LtrRf, LtrGroup, LtrSystem };

class CMainFrame : public CFrameWnd {
    HS_DECLARE_DYNCREATE(CMainFrame)

public:
    CMainFrame();
    ~CMainFrame() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    // The window's one document, also while a view that shows none (the
    // help page) is the active view, so the title keeps its name.
    CDocument* GetActiveDocument() override;
    // After the views and the frame's own handlers: the commands of the
    // registered settings screens, looked up when they come. No command
    // runs while the window takes none (TakesCommands).
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra) override;
    // Whether the main window's commands and keys may run now: its menus,
    // tool bar and accelerators, the group step (F2, F4), a file dropped on
    // it, and every command another window passes on to it or to the
    // application (the related-items window's keys, the help pane's). Not
    // while a modal window of the program is open, whichever window has the
    // focus: the screen or job behind it works on the document, and a
    // command run meanwhile would change or replace the document it writes
    // into when it ends.
    static bool TakesCommands();
    // The translated prompt when the display language translates the command's string.
    void GetMessageString(UINT nID, std::string& message) const override;

    // The view in the top-left cell that keeps the panes; none before it is
    // made and after it goes.
    CHestaraView* MainView() const;
    // The pane selector's decision for a zone kind.
    void ShowPanesForZoneType(int zoneKind);
    // The next zone-kind decision switches to the other arrangement (Change
    // Display Mode); the main view keeps the request.
    void FlipNextZoneDecision();
    // "COM%d%s / %dbps" in status pane 1.
    void UpdatePortStatusText();
    // A file dropped or handed over: asks about changes, opens it, refreshes the panes.
    void OpenDocumentFile(const std::string& path);
    // Before anything reads, writes or replaces the document, or shows it
    // anew: the cell editors open in the panes, and the pane field that has
    // the focus, end as Tab ends them, so what the user typed is in the
    // image, and the document takes what the panes wrote
    // (CHestaraDoc::TakeDirectEdits). False when a screen refused the typed
    // text (it has said why and the text stays where it was typed) or the
    // document an edit: what was asked for does not go on.
    bool EndEdits();
    // Once a piece of input has run in full (MessageDispatch's after-handlers
    // work), the document takes what the panes wrote straight into it; not
    // while a modal window is open, whose screen works on a copy.
    void TakeDirectEdits();

    // The splitter positions of the last run, once the window showed (and
    // again when it gets its maximised size), and of this one (shut-down).
    void RestoreMainSplitters();
    void SaveMainSplitters();
    int TopRowMinimum() const;
    // The bottom row after the help or related-items pane was switched.
    void ArrangeBottomRow();
    // The input focus on the channel list's grid (or the zone list's).
    void FocusChannelGrid();
    // Before it shows: the client area as large as the profile keeps it
    // (the work area at the first start), centred on the work area and
    // wholly on it (MainWindowPlacement).
    void PlaceMainWindow();

    // Radio > Upload (also F9 in the panes): the document becomes the radio's image.
    void UploadFromRadio();
    // Radio > Download (also F12 in the panes); refresh: rebuild the panes afterwards.
    void DownloadToRadio(int refresh);
    // The display language changed: the menu is prepared again in it and the
    // panes of the top and bottom rows are made anew.
    void RefreshAfterLanguageChange();
    // A fresh menu of the resource, prepared, becomes the window's menu.
    void LoadMainMenu();

    HPainBaseView* GetCell(int cell) const { return m_cells[static_cast<std::size_t>(cell)]; }
    HPaneSplitterView* GetListSplitterView() const;
    MainSplitters& Splitters() { return m_splitters; }
    CStatusBar& StatusBar() { return m_wndStatusBar; }
    CToolBar& ToolBar() { return m_wndToolBar; }

protected:
    int OnCreate(LPCREATESTRUCT cs);
    void OnDestroy();
    void OnClose();
    void OnSize(UINT type, int cx, int cy);
    void OnMove(int x, int y);
    void OnTimer(UINT_PTR id);
    void OnGetMinMaxInfo(MINMAXINFO* info);
    void OnActivate(UINT state, CWnd* other, BOOL minimized);
    void OnInitMenu(CMenu* menu);
    BOOL OnHelpInfo(HELPINFO* info);
    void OnDropFiles(HDROP drop);
    BOOL OnCopyData(CWnd* sender, COPYDATASTRUCT* data);

    // Menu commands.
    void OnRadioUpload();
    void OnRadioDownload();
    void OnSelectDownload();
    void OnRadioToolCommand(UINT id);
    void OnMaintenance();
    void OnFileCommand(UINT id);
    void OnSettingsCommand(UINT id);
    void OnEditCommand(UINT id);
    void OnViewBar(UINT id);
    void OnViewItemGroup(UINT id);
    void OnViewMainItem(UINT id);
    void OnViewHelpTopic();
    void OnViewRelatedItem();
    void OnViewFontSize(UINT id);
    void OnViewVisible();
    void OnAutoGridWidth();
    void OnDialogAutoGridWidth();
    void OnViewChangeDisplayMode();
    void OnHelpTopics();
    void OnGetStarted();
    void OnUpdateAwaitingCommand(CCmdUI* cmdUI);
    void OnUpdateMainItem(CCmdUI* cmdUI);
    void OnUpdateFontSize(CCmdUI* cmdUI);
    void OnUpdateViewHelpTopic(CCmdUI* cmdUI);
    void OnUpdateViewRelatedItem(CCmdUI* cmdUI);

private:
    bool CreateRowViews(CCreateContext* context);
    void CreateInfoPanes();
    // Makes the role's pane and puts it in the cell's view and, unless the
    // pane is a selector page, in the main view's slot.
    HPainBaseDlg* PlacePane(HPainBaseView* view, MainPaneRole role, const PaneSlot* slot, int fit,
                            const MainPaneArguments& arguments);
    MainPaneArguments ImageArguments() const;

    void SwitchMiddleRow(int zoneKind, bool zoneMode);
    // The arrangement with its panes made for the current group; it is the
    // one the middle row keeps from then on.
    void ShowMiddleRow(MiddleRow arrangement);
    // The arrangement shown, with its panes made anew for the current group.
    void RemakeMiddleRow();
    MainPaneArguments ListPaneArguments(MiddleRow arrangement) const;
    // Whether the keyboard is in the group list: its grid or an editor in it.
    bool IsGroupListFocused() const;
    // The control of the group information pane with the focus, if any.
    HWND ZoneInfoFocus() const;
    static void RestoreFocus(HWND focus);
    void FocusGroupList();
    void ShowSelectorPage(MainPaneRole page);
    void SaveListSplit();
    void RestoreListSplit();
    // Every split the profile keeps, the help pane hidden when it is off.
    void RestoreKeptSplits();
    // The cells and their splits follow a resize of the window.
    void ResizeCells(UINT type, int cx, int cy);
    // The kind of the list pane on the channel side; 0 without one.
    int ListPaneKind() const;

    void MapCommands();
    // After a transfer took the radio's side: panes rebuilt (refresh), the
    // grids on their first cells, the Over Write choices spent.
    void AfterTransfer(bool refresh);
    // The receiver of an Edit command: the focused pane, or its parent when
    // the command is not the pane's; none while a splitter has the focus.
    CWnd* EditCommandReceiver(UINT id) const;

    CHestaraDoc* Document();

    CToolBar m_wndToolBar;
    CStatusBar m_wndStatusBar;
    HSplitterWnd m_outer;
    std::array<HSplitterWnd, 3> m_rows;
    std::array<HPainBaseView*, 6> m_cells{};
    MainSplitters m_splitters;
    // The middle row's arrangement; none before the first zone-kind decision.
    std::optional<MiddleRow> m_middleRow;
    MainWindowPlacement m_placement;
    // Shown maximised, the window's next resize is to its maximised size.
    bool m_splitsAwaitMaximisedSize = false;
    // The menu bar's menus were rebuilt for a pane (not as the resource has them).
    bool m_runtimeMenuShown = false;
    // The window the firmware writer minimises while it runs.
    std::unique_ptr<WindowProgramOwner> m_programOwner;
    // The firmware writer stands its progress window over this window: it
    // finds it among the published windows by the program's name.
    std::unique_ptr<WindowPublication> m_publication;
    // What the channel grid and its popups ask of the main window.
    MainChannelPaneHost m_channelHost{[this] { return MainView(); }};
    // What the group information pane asks of it.
    MainZoneInfoPaneHost m_zoneInfoHost{*this, m_channelHost};
    // What the related-items tables ask of it.
    MainRelatedItemsHost m_relatedHost{[this] { return MainView(); }};
};
