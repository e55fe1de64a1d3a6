#include "app/frame/MainMenuConditions.h"

#include "app/frame/CHestaraView.h"
#include "channels/ltr/CChannelSetting_LTRGrp.h"
#include "channels/pane/ChannelList.h"
#include "data/channels/ChannelDATA.h"
#include "data/fields/settings/FlashAreaFields.h"
#include "data/groups/ZoneQueries.h"
#include "data/radio/RadioVariantRules.h"
#include "ui/panes/HPainBaseDlg.h"

namespace {

// Display types 2, 5 and 6: the radios with the 5-tone status screen and a Pri-1 channel.
bool HasFullDisplay(const RadioDataImage* image) {
    return !IsLcdTypeGroupB(image, 0);
}

// The channel of the list's current row can become the Pri-1 channel (in
// use, not it yet), or is it.
void SetPri1Flags(MainMenuState& state, ChannelList& list, RadioDataImage* image) {
    CVSFlexGrid* grid = list.Grid();
    const long channel = grid->GetRow() - grid->GetFixedRows();
    if (channel < 0 || channel >= grid->GetRows() - grid->GetFixedRows())
        return;
    const bool isPri1 = GetSelectedChannel(image) == static_cast<std::uint32_t>(channel);
    state.cancelPri1 = isPri1;
    state.setPri1 = !isPri1 && ChannelDATA(image, static_cast<int>(channel), nullptr).IsInUse() != 0;
}

// The LTR group grid's current row can become the Pri-1 row (a row some LTR
// group holds that is not it yet), or is it.
void SetLtrPri1Flags(MainMenuState& state, CChannelSetting_LTRGrp& pane, const RadioDataImage* image) {
    CVSFlexGrid* grid = pane.Grid();
    const long row = grid->GetRow() - grid->GetFixedRows();
    if (row < 0 || row >= grid->GetRows() - grid->GetFixedRows())
        return;
    const auto r = static_cast<std::uint32_t>(row);
    state.cancelPri1 = GetFlashLtrPri1Group(image) == r;
    state.setPri1 = !state.cancelPri1 && IsInLtrGroup(r, image);
}

} // namespace

bool IsInPane(CWnd* window) {
    for (; window != nullptr; window = window->GetParent())
        if (dynamic_cast<HPainBaseDlg*>(window))
            return true;
    return false;
}

bool IsPaneFocused() {
    return IsInPane(CWnd::GetFocus());
}

MainMenuState WorkOutMainMenuState(const CHestaraView* view, RadioDataImage* image) {
    MainMenuState state;
    state.image = image;
    state.digital = true;
    state.sdl1200System = false;
    state.fiveToneStatus = image && HasFullDisplay(image);
    HPainBaseDlg* channels = view ? view->GetPaneSlot(PaneSlot::ChannelSide) : nullptr;
    state.channelPaneMode = g_MainPaneMode == 0;
    state.channelPane = channels;
    if (channels == nullptr || !channels->IsGridAtFirstColumn())
        return state;
    // Every channel-side pane carries out the CH clipboard commands.
    state.gridRow = true;
    state.channelCommands = true;
    if (!image || !HasFullDisplay(image))
        return state;
    if (auto* list = dynamic_cast<ChannelList*>(channels))
        SetPri1Flags(state, *list, image);
    else if (auto* ltrGroups = dynamic_cast<CChannelSetting_LTRGrp*>(channels))
        SetLtrPri1Flags(state, *ltrGroups, image);
    return state;
}
