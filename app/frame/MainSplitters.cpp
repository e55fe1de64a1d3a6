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
constexpr int kLowestBottomRow = 200;
// The right cells' width when the profile keeps none, or one too narrow to
// show their pane: a profile of a release that hid them holds 0.
constexpr int kNarrowestRightColumn = 150;
constexpr int kLeftDefault = 506;
constexpr int kRightDefault = 275;

bool IsLtrKind(int kind) {
    return kind >= 2 && kind <= 4;
}

} // namespace

void MainSplitters::Attach(CSplitterWnd* outer, CSplitterWnd* top, CSplitterWnd* middle,
                           CSplitterWnd* bottom) {
    m_outer = outer;
    m_rows = {top, middle, bottom};
    m_bottomRowShown = true;
    m_bothBottomShown = true;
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

void MainSplitters::SetLeftWidth(int row, int left) {
    SetWidths(row, std::max(left, 0), Widths(row)[1]);
}

void MainSplitters::RestoreWidths(int row, const std::string& section, int first, int second) {
    const int defaults[] = {first, second};
    int widths[2];
    LoadSplitterPositions(widths, 2, section, defaults);
    SetWidths(row, widths[0], widths[1]);
}

// The right cell takes the width it was left with and the left one the
// rest, as when the window is resized: the splits were kept for windows of
// other widths. Without one the right cell is as wide as its pane's
// template, so that its columns show.
void MainSplitters::RestoreRightWidth(int row, const std::string& section, int paneWidth) {
    const int rightDefault = std::max(kRightDefault, paneWidth);
    const int defaults[] = {kLeftDefault, rightDefault};
    int widths[2];
    LoadSplitterPositions(widths, 2, section, defaults);
    KeepRightWidth(row, widths[1] < kNarrowestRightColumn ? rightDefault : widths[1]);
}

void MainSplitters::SetHeights(int middle, int bottom) {
    m_outer->SetRowInfo(kMiddleRow, std::max(middle, 0), 0);
    m_outer->SetRowInfo(kBottomRow, std::max(bottom, 0), 0);
    m_outer->RecalcLayout();
}

void MainSplitters::LeftTakesWholeWidth(int row) {
    CRect client;
    Row(row)->GetClientRect(&client);
    SetWidths(row, client.Width(), 0);
}

void MainSplitters::RightTakesWholeWidth(int row) {
    SetWidths(row, 0, Widths(row)[0] + Widths(row)[1]);
}

void MainSplitters::RestoreStartPositions(bool helpShown, bool relatedShown, int topMinimum) {
    const int topDefault[] = {90};
    int top[1];
    LoadSplitterPositions(top, 1, kTopHeight, topDefault);
    m_outer->SetRowInfo(kTopRow, std::max(top[0], topMinimum), topMinimum);
    const int lowerDefaults[] = {300, 200};
    int lower[2];
    LoadSplitterPositions(lower, 2, kLowerHeights, lowerDefaults);
    // The bottom row keeps its height, as when the window is resized; the
    // middle row, the channel grid's, takes the rest of the window.
    SetHeights(lower[0], lower[1]);
    const std::array<int, 2> heights = Heights();
    SetHeights(heights[0] + heights[1] - lower[1], lower[1]);
    RestoreRightWidth(kTopRow, kTopWidths, 0);
    RestoreWidths(kBottomRow, kBottomWidths, kLeftDefault, kRightDefault);
    if (!helpShown && !relatedShown)
        CollapseBottomRow();
    if (!helpShown || !relatedShown)
        CollapseBottomColumn(helpShown);
}

void MainSplitters::SavePositions(bool zoneMode, int listPaneKind) {
    int height = 0;
    int minimum = 0;
    m_outer->GetRowInfo(kTopRow, height, minimum);
    SaveSplitterPositions(1, &height, kTopHeight);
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
    if (zoneMode)
        SaveWidths(kMiddleRow, kZoneListWidths);
    else if (listPaneKind == 1)
        SaveWidths(kMiddleRow, kChannelListWidths);
    else if (IsLtrKind(listPaneKind))
        SaveWidths(kMiddleRow, kLtrListWidths);
}

void MainSplitters::RestoreListSplit(bool zoneMode, int listPaneKind, int rightPaneWidth) {
    if (zoneMode)
        RestoreWidths(kMiddleRow, kZoneListWidths, 255, 1000);
    else if (IsLtrKind(listPaneKind))
        RestoreRightWidth(kMiddleRow, kLtrListWidths, rightPaneWidth);
    else if (listPaneKind == 1)
        RestoreRightWidth(kMiddleRow, kChannelListWidths, rightPaneWidth);
    else
        Row(kMiddleRow)->RecalcLayout();
    for (int column = 0; column < 2; ++column)
        if (CWnd* cell = Row(kMiddleRow)->GetPane(0, column)) {
            CRect rect;
            cell->GetClientRect(&rect);
            cell->PostMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rect.Width(), rect.Height()));
        }
}

void MainSplitters::CollapseBottomRow() {
    int top = 0;
    int minimum = 0;
    m_outer->GetRowInfo(kTopRow, top, minimum);
    SaveSplitterPositions(1, &top, kTopHeight);
    const std::array<int, 2> heights = Heights();
    SaveSplitterPositions(2, heights.data(), kLowerHeights);
    m_bottomRowShown = false;
    SetHeights(heights[0] + heights[1], 0);
}

void MainSplitters::ExpandBottomRow(bool helpShown) {
    const int defaults[] = {300, 200};
    int stored[2];
    LoadSplitterPositions(stored, 2, kLowerHeights, defaults);
    const int bottom = std::max(stored[1], kLowestBottomRow);
    int middle = Heights()[0];
    if (middle < bottom)
        middle = bottom;
    SetHeights(middle - bottom, bottom);
    m_bottomRowShown = true;
    if (helpShown)
        LeftTakesWholeWidth(kBottomRow);
    else
        RightTakesWholeWidth(kBottomRow);
}

void MainSplitters::CollapseBottomColumn(bool helpShown) {
    SaveWidths(kBottomRow, kBottomWidths);
    m_bothBottomShown = false;
    if (helpShown)
        LeftTakesWholeWidth(kBottomRow);
    else
        RightTakesWholeWidth(kBottomRow);
}

void MainSplitters::ExpandBottomColumns() {
    const std::array<int, 2> heights = Heights();
    if (heights[1] < kLowestBottomRow)
        SetHeights(heights[0] - (kLowestBottomRow - heights[1]), kLowestBottomRow);
    const int defaults[] = {300, 300};
    int stored[2];
    LoadSplitterPositions(stored, 2, kBottomWidths, defaults);
    const std::array<int, 2> widths = Widths(kBottomRow);
    const int left =
        widths[0] != 0 && widths[1] != 0 ? std::max(widths[0], widths[1]) - stored[1] : stored[0];
    SetWidths(kBottomRow, left, stored[1]);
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
    m_rememberedBottom = Heights()[1];
}

void MainSplitters::KeepRightWidth(int row, int right) {
    const std::array<int, 2> now = Widths(row);
    const int total = now[0] + now[1];
    const int minimum = row == kTopRow ? std::min(m_topLeftMinimum, total) : 0;
    SetLeftWidth(row, std::max(total - right, minimum));
}

void MainSplitters::KeepSizesAfterResize(bool zoneMode, bool helpShown, bool relatedShown) {
    const std::array<int, 2> heights = Heights();
    SetHeights(heights[0] + heights[1] - m_rememberedBottom, m_rememberedBottom);
    KeepRightWidth(kTopRow, m_rememberedWidths[kTopRow][1]);
    if (zoneMode)
        SetLeftWidth(kMiddleRow, m_rememberedWidths[kMiddleRow][0]);
    else
        KeepRightWidth(kMiddleRow, m_rememberedWidths[kMiddleRow][1]);
    if (helpShown || !relatedShown)
        KeepRightWidth(kBottomRow, m_rememberedWidths[kBottomRow][1]);
    else
        SetLeftWidth(kBottomRow, m_rememberedWidths[kBottomRow][0]);
}
