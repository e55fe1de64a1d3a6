/*
 * Keeps the panes around the main view in step with the document's image. Document hints enter at
 * OnUpdate, which picks how the panes are rebuilt and where the keyboard and the grid cells end
 * up; RebuildPanes then walks the slots in a fixed order. Column commands change the shown flags
 * in the main-item table first and then carry them to the grid. A slot can be empty at any moment,
 * so panes are looked up again at each use, and g_MainPaneMode tells which slot has the list.
 */
#include "app/frame/CHestaraView.h"

#include "app/document/CHestaraDoc.h"
#include "app/frame/KeyboardPlace.h"
#include "app/frame/RuntimeMenuBuilder.h"
#include "data/groups/ZoneQueries.h"
#include "data/image/ShowingData.h"
#include "groups/GroupStatusCombo.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/frames/CFrameWnd.h"
#include "platform/win/framework/CCmdUI.h"
#include "platform/win/framework/CWinApp.h"
#include "platform/win/menus/CMenu.h"
#include "resources/ResourceIds.h"
#include "share/program/XmlProfile.h"
#include "ui/controls/FocusReturn.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/help/HelpTopicsPane.h"
#include "ui/menus/RuntimeMenus.h"
#include "ui/panes/CItemVisible.h"
#include "ui/panes/ChannelInformationPane.h"
#include "ui/panes/HPainBaseDlg.h"
#include "ui/panes/MainInformationView.h"
#include "ui/panes/WindowPlacement.h"
#include "ui/panes/ZoneInformationPane.h"
#include "ui/related/RelatedItemsPane.h"

#include <algorithm>

CHestaraView* g_MainView = nullptr;
int g_MainPaneMode = 0;

HS_IMPLEMENT_DYNCREATE(CHestaraView, HPainBaseView);

namespace {

constexpr const char* kVisibleKey = "Visible";
constexpr const char* kHelpSection = "HelpScreen";
constexpr const char* kRelatedSection = "RelatedScreen";
constexpr float kHighestShownRate = 2.0f;
constexpr int kListGrid = IDC_CHANNEL_GRID;
// Grid properties by dispatch id.
constexpr int kColumnHidden = 172;
constexpr int kFrozenColumns = 189;
// Restriction codes of a column.
constexpr int kHiddenByRestriction = 3;
constexpr int kHiddenAlways = 4;
constexpr int kHiddenByCondition = 5;
constexpr int kDigitalCommand = ID_MAIN_ITEM_DIGITAL;
constexpr int kAnalogCommand = ID_MAIN_ITEM_ANALOG;
constexpr int kTableEnd = -1;

// The enumerators serve as array indexes, so the size of m_slots has to grow with PaneSlot.
std::size_t SlotIndex(PaneSlot slot) {
    return static_cast<std::size_t>(slot);
}

bool HasLiveWindow(const HPainBaseDlg* pane) {
    return pane != nullptr && pane->GetSafeHwnd() != nullptr;
}

CVSFlexGrid* ListGrid(HPainBaseDlg* pane) {
    return dynamic_cast<CVSFlexGrid*>(pane->GetDlgItem(kListGrid));
}

// These two items do not count towards the check mark of the Digital command. ToggleItemGroup
// makes no such exception.
bool IsGroupMemberConsidered(int commandId) {
    return commandId != ID_MAIN_ITEM_SEL_CALL && commandId != ID_MAIN_ITEM_ENCR_CODE;
}

// The column menu's items after its four head items ("&Visible", "&Digital",
// "&Analog", a separator), as the menu shows them now.
std::vector<VisibleItem> ColumnMenuItems(CMenu* columns) {
    std::vector<VisibleItem> items;
    // MENU_ITEM_MISSING as the count keeps the loop from starting. The list also stops at
    // kCheckBoxes, so menu items past that number do not reach the dialog.
    const UINT count = columns->GetMenuItemCount();
    for (UINT position = kColumnMenuHeadItems;
         count != MENU_ITEM_MISSING && position < count && items.size() < CItemVisible::kCheckBoxes;
         ++position) {
        const UINT state = columns->GetMenuState(position, MF_BYPOSITION);
        // The command id goes along as the key, by which ShowItemsDialog later applies the item.
        items.push_back({columns->GetMenuString(position, MF_BYPOSITION),
                         static_cast<BYTE>((state & MF_CHECKED) != 0 ? 1 : 0),
                         static_cast<BYTE>((state & (MF_GRAYED | MF_DISABLED)) != 0 ? 0 : 1),
                         static_cast<int>(columns->GetMenuItemID(static_cast<int>(position)))});
    }
    return items;
}

} // namespace

CHestaraView::CHestaraView() {
    ON_MESSAGE(kMsgPutBackPanesPlace, &CHestaraView::OnPutBackPanesPlace);
    g_MainView = this;
    SetMainInformationView(this);
    g_MainPaneMode = 0;
    m_helpShown = GetProfileInt(kHelpSection, kVisibleKey, 1);
    // The help flag just read is the default here, so the order of the two reads matters: a
    // profile that holds only a help value of 0 starts with both panes hidden.
    m_relatedShown = GetProfileInt(kRelatedSection, kVisibleKey, m_helpShown);
}

// Each registration is cleared only while it still names this view, so a view registered since
// then keeps its own.
CHestaraView::~CHestaraView() {
    if (g_MainView == this)
        g_MainView = nullptr;
    if (GetMainInformationView() == this)
        SetMainInformationView(nullptr);
}

CHestaraDoc* CHestaraView::GetDocument() const {
    return dynamic_cast<CHestaraDoc*>(m_pDocument);
}

void CHestaraView::OnInitialUpdate() {
    HPainBaseView::OnInitialUpdate();
    if (CWnd* frame = GetParentFrame())
        RebuildRuntimeMenu(kMenuPrepareMain, frame->GetMenu());
}

void CHestaraView::OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) {
    switch (hint) {
    case CHestaraDoc::kHintImageChanged: {
        // The panes made anew: the keyboard stays where the user was; where
        // that was a list made anew, the lists start again at their first cells.
        const KeyboardPlace place(FocusComingBack(AfxGetMainWnd()));
        // The keyboard's place was taken before this call because the rebuild can replace the
        // window that had the focus.
        UpdateAllPanes();
        // With no place to return to, the grids are left alone; the first cells are for a place
        // that was known but could not be given back.
        if (!place.IsNowhere() && !place.GiveBack())
            GoToFirstCells();
        break;
    }
    // The old positions belong to other data, so no place is kept.
    case CHestaraDoc::kHintContentReplaced:
        UpdateAllPanes();
        GoToFirstCells();
        break;
    case CHestaraDoc::kHintEditUndone:
        ShowEditUndone();
        break;
    default:
        HPainBaseView::OnUpdate(sender, hint, hintObject);
    }
}

// The slot holds a bare pointer and does not own the pane. GetPaneSlot asks the pane for its
// window, so a pane has to leave its slots through ForgetPane before it is deleted.
void CHestaraView::SetPaneSlot(PaneSlot slot, HPainBaseDlg* pane) {
    m_slots[SlotIndex(slot)] = pane;
}

HPainBaseDlg* CHestaraView::GetPaneSlot(PaneSlot slot) const {
    HPainBaseDlg* pane = m_slots[SlotIndex(slot)];
    return HasLiveWindow(pane) ? pane : nullptr;
}

void CHestaraView::ForgetPane(HPainBaseDlg* pane) {
    if (pane == nullptr)
        return;
    for (HPainBaseDlg*& held : m_slots)
        if (held == pane)
            held = nullptr;
}

void CHestaraView::UpdateAllPanes() {
    RebuildPanes([](HPainBaseDlg* pane) { pane->RefreshFromImage(); });
}

// The image is as the panes showed it before the edit: the user finds them
// as they were. The zone information pane's own rebuild goes back to the
// first group; choosing the group shown shows it again, and that is no
// choice of the user's, which would warn of a group without channels.
void CHestaraView::ShowEditUndone() {
    // Taken before the rebuild, while the panes still show where the user was. It lives in a
    // member because the posted message needs it a second time.
    m_undonePlace.emplace(*this, FocusComingBack(AfxGetMainWnd()));
    {
        const GroupStatusCombo::ShowingAgain quiet;
        // The group is read once, as the lambda is made. A negative group, or a pane of another
        // type in the slot, falls back to the plain refresh.
        RebuildPanes([group = m_undonePlace->Group()](HPainBaseDlg* pane) {
            if (auto* zones = dynamic_cast<ZoneInformationPane*>(pane); zones != nullptr && group >= 0)
                zones->SelectZone(group);
            else
                pane->RefreshFromImage();
        });
    }
    if (!m_undonePlace->PutBack())
        GoToFirstCells();
    // The panes of a group kind whose selector strip chooses them (an LTR
    // group's) are made by a message the rebuild posted: they take the
    // place once it is done.
    PostMessage(kMsgPutBackPanesPlace);
}

// The place may be gone already. Two undos in a row store two places and post two messages: the
// first message uses the newer place and clears it, and the second finds none and does nothing.
LRESULT CHestaraView::OnPutBackPanesPlace(WPARAM, LPARAM) {
    if (m_undonePlace && !m_undonePlace->PutBack())
        GoToFirstCells();
    m_undonePlace.reset();
    return 0;
}

void CHestaraView::RebuildPanes(const std::function<void(HPainBaseDlg*)>& zoneInformation) {
    if (CWnd* frame = AfxGetMainWnd()) {
        CRect rect;
        frame->GetWindowRect(&rect);
        // The window is moved to the rectangle it already has, so its size and position stay; the
        // layout inside it is then worked out again.
        frame->MoveWindow(&rect);
        if (auto* mainFrame = dynamic_cast<CFrameWnd*>(frame))
            mainFrame->RecalcLayout();
    }
    // The zone information pane's refresh applies its group, which may put
    // new panes in the middle row: those are built from the image already.
    // What the panes read to show the data is no edit's.
    const ShowingData showing;
    // A copy of the slots as they were, to recognise panes exchanged during the loop. If
    // refreshing the zone information puts a new list into ChannelSide, that slot no longer equals
    // its copy and is passed over.
    const std::array<HPainBaseDlg*, 7> before = m_slots;
    for (PaneSlot slot : kPaneSlots) {
        HPainBaseDlg* pane = GetPaneSlot(slot);
        if (pane == nullptr || pane != before[SlotIndex(slot)])
            continue;
        if (slot == PaneSlot::ZoneInformation)
            zoneInformation(pane);
        else
            pane->RefreshFromImage();
    }
}

// The order decides the focus: zone mode ends on the zone list, channel mode on the channel side.
// If either pane is absent, neither grid moves.
void CHestaraView::GoToFirstCells() {
    const bool zoneMode = g_MainPaneMode == 1;
    HPainBaseDlg* first = GetPaneSlot(zoneMode ? PaneSlot::ChannelInformation : PaneSlot::ZoneSide);
    HPainBaseDlg* last = GetPaneSlot(zoneMode ? PaneSlot::ZoneSide : PaneSlot::ChannelSide);
    if (first == nullptr || last == nullptr)
        return;
    first->GoToFirstCell();
    last->GoToFirstCell();
}

// Asking for the zone already shown does nothing, so its controls are not filled again.
void CHestaraView::SelectZone(int zone) {
    auto* info = dynamic_cast<ChannelInformationPane*>(GetPaneSlot(PaneSlot::ChannelInformation));
    if (g_MainPaneMode != 1 || info == nullptr || info->GetCurrentZone() == zone)
        return;
    CComboBox* list = info->GetListCombo();
    if (zone == -1) {
        if (list)
            list->SetCurSel(-1);
        info->ClearAllControls();
        return;
    }
    // A zone beyond the list takes the first entry: with 5 entries, zone 4 selects 4 and zone 7
    // selects 0.
    if (list)
        list->SetCurSel(zone < list->GetCount() ? zone : 0);
    // Setting a combo box selection from code sends no selection notice, so the pane has to be
    // told to load the channel.
    info->SelectChannelFromCombo();
}

void CHestaraView::ShowItemHelp(int settingId) {
    if (auto* help = dynamic_cast<HelpTopicsPane*>(GetPaneSlot(PaneSlot::Help)))
        help->ShowTopic(settingId);
    if (auto* related = dynamic_cast<RelatedItemsPane*>(GetPaneSlot(PaneSlot::RelatedItems)))
        related->FillRelatedItems(settingId);
}

void CHestaraView::ClearHelpPane() {
    if (auto* help = dynamic_cast<HelpTopicsPane*>(GetPaneSlot(PaneSlot::Help)))
        help->ClearBrowser();
}

void CHestaraView::RepaintHelpBrowser() {
    if (auto* help = dynamic_cast<HelpTopicsPane*>(GetPaneSlot(PaneSlot::Help)))
        help->RepaintBrowserOnce();
}

HPainBaseDlg* CHestaraView::ListPaneOfMode() const {
    return GetPaneSlot(g_MainPaneMode == 1 ? PaneSlot::ZoneSide : PaneSlot::ChannelSide);
}

MainItemColumnTable* CHestaraView::GetMainItemTable() {
    HPainBaseDlg* pane = ListPaneOfMode();
    return pane ? MainItemTableOfKind(pane->GetPaneKind()) : nullptr;
}

// The flag belongs to the table and the hidden state to the grid, and this method brings the
// second in line with the first. Without a channel-side pane or a matching row it returns before
// the flag is flipped; without a grid the flag has changed already and only the display step is
// dropped.
void CHestaraView::ApplyMainItem(int commandId, bool toggle) {
    HPainBaseDlg* pane = GetPaneSlot(PaneSlot::ChannelSide);
    MainItemColumn* row = FindMainItem(GetMainItemTable(), commandId);
    if (pane == nullptr || row == nullptr)
        return;
    if (toggle) {
        row->shown = row->shown ? 0 : 1;
        ShareChannelListShownFlags();
    }
    CVSFlexGrid* grid = ListGrid(pane);
    if (grid == nullptr)
        return;
    for (const int column : row->columns) {
        // The restriction outranks the flag. Codes 3 and 4 hide the column even when the row is
        // shown; code 5 leaves it untouched while the pane reports it hidden. Otherwise the column
        // follows the flag, except column 0, which the flag does not move.
        const int code = pane->GetColumnRestriction(column);
        if (code == kHiddenByRestriction || code == kHiddenAlways)
            grid->SetProperty(kColumnHidden, {GridVariant(column)}, GridVariant(true));
        else if (code == kHiddenByCondition && pane->IsColumnHidden(column))
            continue;
        else if (column != 0)
            grid->SetProperty(kColumnHidden, {GridVariant(column)}, GridVariant(row->shown == 0));
    }
    // Has to follow the loop, since it reads which columns are hidden now.
    SetFrozenColumns(pane, grid);
}

// Freezes up to the last visible column of the leading range. For kind 1 with one fixed column and
// columns 6 and 7 hidden, the search over 1 to 7 ends with 5 if that is visible, and 6 columns are
// frozen. Kinds 2 and 3 look no further than column 0. Where nothing is found, or for another
// kind, just the fixed columns stay frozen.
void CHestaraView::SetFrozenColumns(HPainBaseDlg* pane, CVSFlexGrid* grid) {
    const long fixed = grid->GetFixedCols();
    const int kind = pane->GetPaneKind();
    long last = -1;
    if (kind == 1 || kind == 2 || kind == 3) {
        const long highest = kind == 1 ? 7 : 0;
        for (long column = fixed; column <= highest; ++column)
            if (!grid->GetProperty(kColumnHidden, {GridVariant(column)}).ToBool())
                last = column;
    }
    grid->SetProperty(kFrozenColumns, GridVariant(last < 0 ? fixed : 1 + last));
}

void CHestaraView::ShowItemsDialog() {
    CWnd* frame = GetParentFrame();
    CMenu* bar = frame ? frame->GetMenu() : nullptr;
    CMenu* view = bar ? bar->GetSubMenu(kMainMenuViewPosition) : nullptr;
    CMenu* columns = view ? view->GetSubMenu(kViewColumnMenuPosition) : nullptr;
    if (columns == nullptr)
        return;
    std::vector<VisibleItem> items = ColumnMenuItems(columns);
    // The checks are copied before the dialog runs, as comparing them afterwards is what tells
    // which items to toggle.
    std::vector<BYTE> shownBefore;
    for (const VisibleItem& item : items)
        shownBefore.push_back(item.checked);
    HPainBaseDlg* pane = GetPaneSlot(PaneSlot::ChannelSide);
    CItemVisible dialog(items, pane ? pane->GetPaneKind() : kPaneKindOther, frame);
    dialog.DoModal();
    for (std::size_t i = 0; i < items.size(); ++i)
        ApplyMainItem(items[i].key, items[i].checked != shownBefore[i]);
}

// Shows the whole group unless it is shown already, and then hides it. With one item shown and one
// hidden, the first loop flips just the hidden one and the second loop is skipped; with both
// shown, the first loop flips nothing and the second flips both. An id without a row counts as
// hidden.
void CHestaraView::ToggleItemGroup(const std::vector<int>& members) {
    MainItemColumnTable* table = GetMainItemTable();
    bool allShown = true;
    for (const int id : members) {
        const MainItemColumn* row = FindMainItem(table, id);
        // Read before ApplyMainItem, which may flip this very flag.
        const bool shown = row != nullptr && row->shown != 0;
        allShown = allShown && shown;
        ApplyMainItem(id, !shown);
    }
    if (allShown)
        for (const int id : members)
            ApplyMainItem(id, true);
}

void CHestaraView::ToggleDigitalItems() {
    ToggleItemGroup(DigitalItemGroup());
}

void CHestaraView::ToggleAnalogItems() {
    ToggleItemGroup(AnalogItemGroup());
}

void CHestaraView::UpdateMainItemCommand(CCmdUI* cmdUI) {
    MainItemColumnTable* table = GetMainItemTable();
    const int id = static_cast<int>(cmdUI->m_nID);
    auto allShown = [table](const std::vector<int>& members, bool considerAll) {
        for (const int member : members) {
            const MainItemColumn* row = FindMainItem(table, member);
            if ((considerAll || IsGroupMemberConsidered(member)) && (row == nullptr || row->shown == 0))
                return false;
        }
        return true;
    };
    if (id == kDigitalCommand) {
        cmdUI->SetCheck(allShown(DigitalItemGroup(), false) ? 1 : 0);
        return;
    }
    if (id == kAnalogCommand) {
        cmdUI->SetCheck(allShown(AnalogItemGroup(), true) ? 1 : 0);
        return;
    }
    HPainBaseDlg* pane = GetPaneSlot(PaneSlot::ChannelSide);
    // An empty table has to be caught here, because front() below needs at least one row.
    if (table == nullptr || table->empty() || pane == nullptr) {
        cmdUI->Enable(FALSE);
        return;
    }
    // The search starts at the second row; an id no other row has takes the first.
    const MainItemColumn* row = &table->front();
    // The loop does not stop at a match, so of several rows with the same id the last one before
    // the end mark is taken.
    for (std::size_t i = 1; i < table->size() && (*table)[i].commandId != kTableEnd; ++i)
        if ((*table)[i].commandId == id)
            row = &(*table)[i];
    // One visible column is enough to enable the command. Column 0 does not count: a row with
    // columns 0 and 5 depends on 5 alone.
    const bool usable = std::any_of(row->columns.begin(), row->columns.end(), [pane](int column) {
        return column != 0 && !pane->IsColumnHidden(column);
    });
    cmdUI->Enable(usable ? TRUE : FALSE);
    cmdUI->SetCheck(row->shown ? 1 : 0);
}

void CHestaraView::UpdateFontRateCommand(CCmdUI* cmdUI) {
    // A stored rate of 2.5 is compared as 2.0 and so checks the command for 2.0. The comparison is
    // exact, so a rate between two commands checks neither.
    const float stored = std::min(GetFontSizeRate(), kHighestShownRate);
    cmdUI->SetCheck(FontRateOfCommand(static_cast<int>(cmdUI->m_nID)) == stored ? 1 : 0);
}

// The flag flips and goes to the profile even when no help pane exists.
void CHestaraView::ToggleHelpPane() {
    m_helpShown = m_helpShown ? 0 : 1;
    if (HPainBaseDlg* help = GetPaneSlot(PaneSlot::Help))
        help->ShowWindow(m_helpShown ? SW_SHOW : SW_HIDE);
    WriteProfileInt(kHelpSection, kVisibleKey, m_helpShown);
}

void CHestaraView::ToggleRelatedPane() {
    HPainBaseDlg* related = GetPaneSlot(PaneSlot::RelatedItems);
    // The window's real state wins over the flag: if the flag says shown but the window is hidden,
    // the toggle shows it. The flag decides only where there is no pane.
    const bool visible = related ? related->IsWindowVisible() != FALSE : m_relatedShown != 0;
    m_relatedShown = visible ? 0 : 1;
    if (related)
        related->ShowWindow(m_relatedShown ? SW_SHOW : SW_HIDE);
    WriteProfileInt(kRelatedSection, kVisibleKey, m_relatedShown);
}

void CHestaraView::ChangeDisplayMode() {
    auto* zoneInfo = dynamic_cast<ZoneInformationPane*>(GetPaneSlot(PaneSlot::ZoneInformation));
    CHestaraDoc* document = GetDocument();
    if (zoneInfo == nullptr || document == nullptr)
        return;
    const RadioDataImage* image = document->GetWorkingImage();
    int zone = zoneInfo->GetSelectedZone();
    const int kind = zone < 0 ? -1 : GetShownZoneKind(zone, image);
    // Zones of kinds 0, 4 and 6 keep the selection; for another kind, or with nothing selected,
    // the first list zone is used. If there is none, the method returns and the mode stays.
    if (kind != 0 && kind != 4 && kind != 6)
        zone = FindFirstListZone(image);
    if (zone < 0)
        return;
    // Read before the zone is selected, as that can rearrange the panes. The profile then gets the
    // opposite of the starting mode: 1 from channel mode, 0 from zone mode.
    const bool wasChannelMode = g_MainPaneMode == 0;
    // The request has to be waiting before SelectZone, whose selection leads to the frame's next
    // decision on the arrangement.
    RequestFlip();
    zoneInfo->SelectZone(zone);
    WriteProfileInt("MainScreen", "DisplayMode", wasChannelMode ? 1 : 0);
}
