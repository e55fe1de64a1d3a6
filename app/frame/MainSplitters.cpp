#include "app/frame/MainSplitters.h"

#include "ui/panes/WindowPlacement.h"

#include <algorithm>

namespace {

constexpr const char* kTopHeight = "Spl1v0";
constexpr const char* kLowerHeights = "Spl1";
constexpr const char* kTopWidths = "Spl21";
constexpr const char* kChannelListWidths = "Spl3A";
constexpr const char* kLtrListWidths = "Spl22A_LTR";
constexpr const char* kZoneListWidths = "Spl3B";
constexpr const char* kBottomWidths = "Spl2";
// The narrowest a pane beside another can be used (a list's first columns,
// a page's first controls, a line of help), and the lowest the channel
// grid's row and the bottom row can be (a grid's header and a few rows).
// A profile of a release that hid the right cells holds 0 for them.
constexpr int kNarrowestPane = 150;
constexpr int kLowestPane = 100;
// The defaults of the splits.
constexpr int kTopDefault = 90;
constexpr int kBottomDefault = 200; // also the lowest the bottom row is shown again
constexpr int kRightDefault = 275;
constexpr int kHelpDefault = 506;
constexpr int kHelpShownAgainDefault = 300;
constexpr int kZoneListDefault = 255;
// What a number the profile does not keep reads as: no size of use.
constexpr int kNotKept = -1;

bool IsLtrKind(int kind) {
    return kind >= 2 && kind <= 4;
}

// The profile section of the middle row's split in an arrangement; none
// for a middle row without list panes.
const char* ListSplitSection(bool zoneMode, int listPaneKind) {
    if (zoneMode)
        return kZoneListWidths;
    if (listPaneKind == 1)
        return kChannelListWidths;
    return IsLtrKind(listPaneKind) ? kLtrListWidths : nullptr;
}

// The two numbers the profile keeps under the section.
std::array<int, 2> Stored(const std::string& section) {
    const int none[] = {kNotKept, kNotKept};
    std::array<int, 2> numbers{};
    LoadSplitterPositions(numbers.data(), 2, section, none);
    return numbers;
}

using Share = MainSplitters::Share;

// The sizes of two cells that share total: as asked, or as the fallback
// when the size asked leaves a cell below its minimum. Where the total
// cannot hold both minima, the first cell keeps its own.
std::array<int, 2> UsableSizes(int total, Share asked, Share fallback, std::array<int, 2> minimum) {
    const auto firstOf = [total](Share share) { return share.cell == 0 ? share.size : total - share.size; };
    int first = firstOf(asked);
    if (first < minimum[0] || total - first < minimum[1])
        first = firstOf(fallback);
    first = std::max(std::min(first, total - minimum[1]), std::min(minimum[0], total));
    return {first, total - first};
}

} // namespace

void MainSplitters::Attach(CSplitterWnd* outer, CSplitterWnd* top, CSplitterWnd* middle,
                           CSplitterWnd* bottom) {
    m_outer = outer;
    m_rows = {top, middle, bottom};
    m_bottomRowShown = true;
    m_bothBottomShown = true;
    m_listDefault = {1, kRightDefault};
}

std::array<int, 2> MainSplitters::Widths(int row) const {
    std::array<int, 2> widths{};
    int minimum = 0;
    Row(row)->GetColumnInfo(0, widths[0], minimum);
    Row(row)->GetColumnInfo(1, widths[1], minimum);
    return widths;
}

std::array<int, 2> MainSplitters::Heights() const {
    std::array<int, 2> heights{};
    int minimum = 0;
    m_outer->GetRowInfo(kMiddleRow, heights[0], minimum);
    m_outer->GetRowInfo(kBottomRow, heights[1], minimum);
    return heights;
}

int MainSplitters::TopHeight() const {
    int height = 0;
    int minimum = 0;
    m_outer->GetRowInfo(kTopRow, height, minimum);
    return height;
}

void MainSplitters::SaveWidths(int row, const std::string& section) const {
    const std::array<int, 2> widths = Widths(row);
    SaveSplitterPositions(2, widths.data(), section);
}

void MainSplitters::SetWidths(int row, int left, int right) {
    CSplitterWnd* splitter = Row(row);
    int current = 0;
    int minimum = 0;
    splitter->GetColumnInfo(0, current, minimum);
    splitter->SetColumnInfo(0, left, minimum);
    splitter->GetColumnInfo(1, current, minimum);
    splitter->SetColumnInfo(1, right, minimum);
    splitter->RecalcLayout();
}

// The top row's left cell shows the information pane whole; every other
// cell a pane of use.
void MainSplitters::ShareWidths(int row, Share asked, Share fallback) {
    const std::array<int, 2> now = Widths(row);
    const std::array<int, 2> minimum{row == kTopRow ? m_topLeftMinimum : kNarrowestPane, kNarrowestPane};
    const std::array<int, 2> widths = UsableSizes(now[0] + now[1], asked, fallback, minimum);
    SetWidths(row, widths[0], widths[1]);
}

void MainSplitters::RestoreWidths(int row, const std::string& section, int keptCell, Share fallback) {
    ShareWidths(row, {keptCell, Stored(section)[static_cast<std::size_t>(keptCell)]}, fallback);
}

void MainSplitters::SetHeights(int middle, int bottom) {
    m_outer->SetRowInfo(kMiddleRow, std::max(middle, 0), 0);
    m_outer->SetRowInfo(kBottomRow, std::max(bottom, 0), 0);
    m_outer->RecalcLayout();
}

// The channel grid's row keeps its lowest first: the bottom row is the one
// the user can hide.
void MainSplitters::SetBottomHeight(int bottom) {
    const std::array<int, 2> now = Heights();
    const std::array<int, 2> heights =
        UsableSizes(now[0] + now[1], Share{1, bottom}, Share{1, kBottomDefault},
                    {kLowestPane, m_bottomRowShown ? kLowestPane : 0});
    SetHeights(heights[0], heights[1]);
}

// The top row's minimum is its splitter's: its panes show whole.
void MainSplitters::SetRowHeights(int top, int bottom) {
    int current = 0;
    int minimum = 0;
    m_outer->GetRowInfo(kTopRow, current, minimum);
    const std::array<int, 2> lower = Heights();
    const int below = kLowestPane + (m_bottomRowShown ? kLowestPane : 0);
    const int height = UsableSizes(current + lower[0] + lower[1], Share{0, top},
                                   Share{0, std::max(kTopDefault, minimum)}, {minimum, below})[0];
    m_outer->SetRowInfo(kTopRow, height, minimum);
    m_outer->RecalcLayout();
    SetBottomHeight(bottom);
}

void MainSplitters::LeftTakesWholeWidth(int row) {
    CRect client;
    Row(row)->GetClientRect(&client);
    SetWidths(row, client.Width(), 0);
}

void MainSplitters::RightTakesWholeWidth(int row) {
    SetWidths(row, 0, Widths(row)[0] + Widths(row)[1]);
}

// The bottom row is laid out shown, then arranged for the panes' flags
// without a save: the profile keeps the splits of the last run for a
// restore once more (the maximised window's size, which the window manager
// gives after the window showed) and for the bottom panes shown again.
void MainSplitters::RestoreStartPositions(bool helpShown, bool relatedShown, int topMinimum) {
    m_bottomRowShown = true;
    m_bothBottomShown = true;
    m_outer->SetRowInfo(kTopRow, TopHeight(), topMinimum);
    SetRowHeights(Stored(kTopHeight)[0], Stored(kLowerHeights)[1]);
    RestoreWidths(kTopRow, kTopWidths, 1, {1, kRightDefault});
    // Without a split of its own the help pane has its default width.
    RestoreWidths(kBottomRow, kBottomWidths, 1, {0, kHelpDefault});
    if (!helpShown && !relatedShown)
        HideBottomRow();
    if (!helpShown || !relatedShown)
        HideBottomColumn(helpShown);
}

void MainSplitters::SavePositions(bool zoneMode, int listPaneKind) {
    const int top = TopHeight();
    SaveSplitterPositions(1, &top, kTopHeight);
    if (m_bottomRowShown) {
        const std::array<int, 2> heights = Heights();
        SaveSplitterPositions(2, heights.data(), kLowerHeights);
    }
    SaveWidths(kTopRow, kTopWidths);
    SaveListSplit(zoneMode, listPaneKind);
    if (m_bothBottomShown)
        SaveWidths(kBottomRow, kBottomWidths);
}

void MainSplitters::SaveListSplit(bool zoneMode, int listPaneKind) {
    if (const char* section = ListSplitSection(zoneMode, listPaneKind))
        SaveWidths(kMiddleRow, section);
}

// In the zone-list arrangement the group list keeps its width; in the
// others the right cell, as wide as its pane's template when none was kept,
// so that its columns show.
void MainSplitters::RestoreListSplit(bool zoneMode, int listPaneKind, int rightPaneWidth) {
    if (const char* section = ListSplitSection(zoneMode, listPaneKind)) {
        m_listDefault =
            zoneMode ? Share{0, kZoneListDefault} : Share{1, std::max(kRightDefault, rightPaneWidth)};
        RestoreWidths(kMiddleRow, section, m_listDefault.cell, m_listDefault);
    } else {
        Row(kMiddleRow)->RecalcLayout();
    }
    for (int column = 0; column < 2; ++column)
        if (CWnd* cell = Row(kMiddleRow)->GetPane(0, column)) {
            CRect rect;
            cell->GetClientRect(&rect);
            cell->PostMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rect.Width(), rect.Height()));
        }
}

void MainSplitters::CollapseBottomRow() {
    const int top = TopHeight();
    SaveSplitterPositions(1, &top, kTopHeight);
    const std::array<int, 2> heights = Heights();
    SaveSplitterPositions(2, heights.data(), kLowerHeights);
    HideBottomRow();
}

void MainSplitters::HideBottomRow() {
    const std::array<int, 2> heights = Heights();
    m_bottomRowShown = false;
    SetHeights(heights[0] + heights[1], 0);
}

void MainSplitters::ExpandBottomRow(bool helpShown) {
    m_bottomRowShown = true;
    SetBottomHeight(std::max(Stored(kLowerHeights)[1], kBottomDefault));
    ShownBottomPaneTakesRow(helpShown);
}

void MainSplitters::CollapseBottomColumn(bool helpShown) {
    SaveWidths(kBottomRow, kBottomWidths);
    HideBottomColumn(helpShown);
}

void MainSplitters::HideBottomColumn(bool helpShown) {
    m_bothBottomShown = false;
    ShownBottomPaneTakesRow(helpShown);
}

void MainSplitters::ShownBottomPaneTakesRow(bool helpShown) {
    if (helpShown)
        LeftTakesWholeWidth(kBottomRow);
    else
        RightTakesWholeWidth(kBottomRow);
}

void MainSplitters::ExpandBottomColumns() {
    if (Heights()[1] < kBottomDefault)
        SetBottomHeight(kBottomDefault);
    RestoreWidths(kBottomRow, kBottomWidths, 1, {0, kHelpShownAgainDefault});
    m_bothBottomShown = true;
}

void MainSplitters::ArrangeBottomRow(bool helpShown, bool relatedShown) {
    if (m_bottomRowShown && !helpShown && !relatedShown)
        CollapseBottomRow();
    else if (!m_bottomRowShown && (helpShown || relatedShown))
        ExpandBottomRow(helpShown);
    if (m_bothBottomShown && (!helpShown || !relatedShown))
        CollapseBottomColumn(helpShown);
    else if (!m_bothBottomShown && helpShown && relatedShown)
        ExpandBottomColumns();
}

void MainSplitters::RememberSizes() {
    for (int row = 0; row < 3; ++row)
        m_rememberedWidths[static_cast<std::size_t>(row)] = Widths(row);
    m_rememberedHeights = {TopHeight(), Heights()[1]};
}

// The bottom row keeps its height, the right cells their widths (the group
// list its own in the zone-list arrangement); a bottom pane shown alone
// keeps the whole row.
void MainSplitters::KeepSizesAfterResize(bool helpShown) {
    SetRowHeights(m_rememberedHeights[0], m_rememberedHeights[1]);
    ShareWidths(kTopRow, {1, m_rememberedWidths[kTopRow][1]}, {1, kRightDefault});
    const int listCell = m_listDefault.cell;
    ShareWidths(kMiddleRow, {listCell, m_rememberedWidths[kMiddleRow][static_cast<std::size_t>(listCell)]},
                m_listDefault);
    if (m_bothBottomShown)
        ShareWidths(kBottomRow, {1, m_rememberedWidths[kBottomRow][1]}, {0, kHelpDefault});
    else
        ShownBottomPaneTakesRow(helpShown);
}
