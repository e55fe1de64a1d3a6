/*
 * Builds the floating screens from fixed layout tables and a registry of view classes keyed by
 * screen and pane. A launcher makes the screen, which joins each table row with its registered
 * class and hands the results to the frame, then runs it modally. Views must therefore be
 * registered before their screen is made; a later registration does not reach descriptors already
 * copied into a frame.
 */
#include "ui/floating/FloatingScreens.h"

#include "ui/floating/CHelpFrameWnd.h"

#include <map>

namespace {

// A pane's place in its screen: template, outer row, cell and heights.
struct PaneLayout {
    // The tables below fill these fields by position, so their order must not change alone.
    int pane;
    int dialogId;
    int outerRow;
    int row;
    int column;
    int minSize;
    int idealSize;
};

// Panes 1 and 2 share outer row 1 but are cells (0, 0) and (0, 1) of the inner splitter; pane 3 is
// cell (2, 0) of the outer one.
constexpr PaneLayout kFiveToneLayout[] = {
    {0, 625, 0, 0, 0, 140, 300},
    {1, 626, 1, 0, 0, 100, 200},
    {2, 627, 1, 0, 1, 100, 200},
    {3, 628, 2, 2, 0, 40, 40},
};
constexpr PaneLayout kTwoToneLayout[] = {
    {0, 167, 0, 0, 0, 140, 300},
    {1, 168, 1, 0, 0, 100, 200},
    {2, 169, 1, 0, 1, 100, 200},
    {3, 628, 2, 2, 0, 40, 40},
};
constexpr PaneLayout kListLayout[] = {
    {1, 651, 0, 0, 0, 100, 200},
    {2, 652, 0, 0, 1, 100, 200},
    {3, 628, 1, 1, 0, 40, 40},
};
constexpr int kListHelpRow = 2;
constexpr int kListHelpLock = 0;

std::map<std::pair<int, int>, const CRuntimeClass*>& Registry() {
    // Created on first use, so registrations made during static initialisation find a constructed
    // map whichever source file is initialised first.
    static std::map<std::pair<int, int>, const CRuntimeClass*> views;
    return views;
}

template <std::size_t N>
std::vector<std::pair<int, FramePaneDesc>> Describe(int screenId, const PaneLayout (&layout)[N]) {
    std::vector<std::pair<int, FramePaneDesc>> panes;
    for (const PaneLayout& place : layout) {
        FramePaneDesc desc;
        desc.dialogId = place.dialogId;
        desc.viewClass = GetFloatingPaneView(screenId, place.pane);
        desc.outerRow = place.outerRow;
        desc.row = place.row;
        desc.column = place.column;
        desc.minSize = place.minSize;
        desc.idealSize = place.idealSize;
        // A pane without a class is left out altogether, because the frame takes a missing
        // descriptor to mean there is no view to create.
        if (desc.viewClass)
            panes.emplace_back(place.pane, desc);
    }
    return panes;
}

INT_PTR RunFloatingScreen(int screenId, RadioDataImage* image, CWnd* parent) {
    std::unique_ptr<CDialogDmy> screen = MakeFloatingScreen(screenId, image, parent);
    return screen ? screen->DoModal() : -1;
}

} // namespace

void RegisterFloatingPaneView(int screenId, int pane, const CRuntimeClass* viewClass) {
    if (viewClass)
        Registry()[{screenId, pane}] = viewClass;
    else
        Registry().erase({screenId, pane});
}

const CRuntimeClass* GetFloatingPaneView(int screenId, int pane) {
    // Looking up with find keeps a query from adding a null entry, as operator[] would.
    const auto found = Registry().find({screenId, pane});
    return found == Registry().end() ? nullptr : found->second;
}

std::vector<std::pair<int, FramePaneDesc>> FloatingScreenPanes(int screenId) {
    switch (screenId) {
    case kFiveToneSystemScreen:
        return Describe(screenId, kFiveToneLayout);
    case kTwoToneSystemScreen:
        return Describe(screenId, kTwoToneLayout);
    case kContactListScreen:
        return Describe(screenId, kListLayout);
    default:
        return {};
    }
}

std::unique_ptr<CDialogDmy> MakeFloatingScreen(int screenId, RadioDataImage* image, CWnd* parent) {
    if (screenId != kFiveToneSystemScreen && screenId != kTwoToneSystemScreen &&
        screenId != kContactListScreen)
        return nullptr;
    auto screen = std::make_unique<CDialogDmy>(image, parent);
    for (const auto& [pane, desc] : FloatingScreenPanes(screenId))
        screen->Frame().PaneDescs()[pane] = desc;
    if (screenId == kContactListScreen)
        screen->SetHelpRow(kListHelpRow, kListHelpLock);
    // The frame picks its splitter layout from this id when its window is made, so it must be set
    // before DoModal.
    screen->SetScreenId(screenId);
    return screen;
}

INT_PTR ShowFiveToneSystemScreen(RadioDataImage* image, CWnd* parent) {
    return RunFloatingScreen(kFiveToneSystemScreen, image, parent);
}

INT_PTR ShowTwoToneSystemScreen(RadioDataImage* image, CWnd* parent) {
    return RunFloatingScreen(kTwoToneSystemScreen, image, parent);
}

INT_PTR ShowContactListScreen(RadioDataImage* image, CWnd* parent) {
    return RunFloatingScreen(kContactListScreen, image, parent);
}
