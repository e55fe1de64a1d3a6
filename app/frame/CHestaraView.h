#pragma once
// The one view of the document, in the main window's top-left cell. It
// hosts the main information pane and keeps the slots of the panes the main
// frame places in the other cells, so that every screen reaches the working
// image and the other panes through it. It also carries the View menu's
// state: the shown column groups of the list panes, the screen font rate,
// the help and related-items panes, and the display mode.
#include "app/frame/MainItemColumnTable.h"
#include "app/frame/PanesPlace.h"
#include "ui/panes/HPainBaseView.h"

#include <array>
#include <functional>
#include <optional>
#include <utility>

class CCmdUI;
class CHelpTopics;
class CHestaraDoc;
class CVSFlexGrid;
class HPainBaseDlg;

// 0 channel mode (the channel list in the middle row), 1 zone mode.
extern int g_MainPaneMode;

// The panes the main frame fills in.
enum class PaneSlot {
    ZoneInformation,
    MainInformation,
    ChannelSide,        // channel list or an LTR list pane (kinds 1-4)
    ZoneSide,           // zone list pane
    ChannelInformation, // channel information pane of the zone-list arrangement
    RelatedItems,
    Help,
};

// Posted to the main view once the panes showed an undone edit again.
constexpr UINT kMsgPutBackPanesPlace = WM_USER + 60;

// Every slot, in the order the panes are rebuilt.
inline constexpr PaneSlot kPaneSlots[] = {
    PaneSlot::ZoneInformation,    PaneSlot::MainInformation, PaneSlot::ChannelSide, PaneSlot::ZoneSide,
    PaneSlot::ChannelInformation, PaneSlot::RelatedItems,    PaneSlot::Help};

class CHestaraView : public HPainBaseView {
    HS_DECLARE_DYNCREATE(CHestaraView)

public:
    CHestaraView();
    ~CHestaraView() override;

    CHestaraDoc* GetDocument() const;
    void OnInitialUpdate() override;
    // The document's hints rebuild every pane (UpdateAllPanes). After a new
    // content the grids go to their first cells; after a change of the
    // image the keyboard stays where it was (KeyboardPlace), or the grids
    // go to their first cells where it was on a list made anew. After an
    // edit undone the panes show the group they showed, every grid its
    // cell and rows, and the keyboard stays where it was, in a list too
    // (PanesPlace). A plain update rebuilds the pane this view hosts.
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;

    // The slots: a pane counts only while it is set and its window exists.
    void SetPaneSlot(PaneSlot slot, HPainBaseDlg* pane);
    HPainBaseDlg* GetPaneSlot(PaneSlot slot) const;
    // Forgets the pane in every slot that holds it (its cell is given another).
    void ForgetPane(HPainBaseDlg* pane);

    // The main window laid out again, then every pane rebuilt from the image:
    // zone information, main information, channel side, zone side, channel
    // information, related items, help (a pane the zone information pane's
    // refresh has just made is not rebuilt twice).
    void UpdateAllPanes();
    // The grid panes of the middle row go to their first cells; the pane
    // handled last keeps the focus.
    void GoToFirstCells();
    // Zone mode: the channel information pane shows the zone's entry (-1: none).
    void SelectZone(int zone);
    // The help and related-items panes show a setting (a screen key).
    void ShowItemHelp(int settingId);
    void ClearHelpPane();
    // The help pane's browser repaints itself once (after a recent file opened).
    void RepaintHelpBrowser();

    // The main-item rows of the list pane in the middle row (the channel
    // side's in channel mode, the zone side's in zone mode); none for a pane
    // without columns.
    MainItemColumnTable* GetMainItemTable();
    // Shows or hides the grid columns of one row (inverting its flag first
    // with toggle), then sets the frozen columns.
    void ApplyMainItem(int commandId, bool toggle);
    // View > Main Items > Visible: the column menu's items in the "Visible"
    // dialog; after OK each item whose check the user changed is toggled,
    // the others are applied as they are.
    void ShowItemsDialog();
    void ToggleDigitalItems();
    void ToggleAnalogItems();
    void UpdateMainItemCommand(CCmdUI* cmdUI);
    void UpdateFontRateCommand(CCmdUI* cmdUI);

    // View > Sub Items: the flags follow the panes and go to the profile.
    bool IsHelpPaneShown() const { return m_helpShown != 0; }
    bool IsRelatedPaneShown() const { return m_relatedShown != 0; }
    void ToggleHelpPane();
    void ToggleRelatedPane();
    // View > Change Display Mode: between the channel list and the zone list.
    void ChangeDisplayMode();
    // The frame's next zone-kind decision goes to the other arrangement; the
    // frame takes the request once.
    void RequestFlip() { m_flipRequested = true; }
    bool TakeFlipRequest() { return std::exchange(m_flipRequested, false); }

private:
    // UpdateAllPanes with the zone information pane rebuilt by zoneInformation.
    void RebuildPanes(const std::function<void(HPainBaseDlg*)>& zoneInformation);
    // After an edit undone.
    void ShowEditUndone();
    LRESULT OnPutBackPanesPlace(WPARAM, LPARAM);
    void ToggleItemGroup(const std::vector<int>& members);
    void SetFrozenColumns(HPainBaseDlg* pane, CVSFlexGrid* grid);
    HPainBaseDlg* ListPaneOfMode() const;

    std::array<HPainBaseDlg*, 7> m_slots{};
    int m_helpShown;
    int m_relatedShown;
    bool m_flipRequested = false;
    // Where the user was as the panes showed an undone edit again, until
    // the panes the rebuild posted for are made.
    std::optional<PanesPlace> m_undonePlace;
};

// The one main view; none before it is made and after it goes. The main
// frame reads it (CMainFrame::MainView) and hands the view to whoever needs it.
extern CHestaraView* g_MainView;
