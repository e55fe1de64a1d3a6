#include "ui/grid/AutoGridWidthScreens.h"

#include "ui/panes/ViewSettings.h"

#include <array>
#include <vector>

namespace {

constexpr std::size_t kScreens = static_cast<std::size_t>(GridFitScreen::Count);

std::array<GridFitMaker, kScreens>& Makers() {
    static std::array<GridFitMaker, kScreens> makers;
    return makers;
}

GridFitMaker& MakerOf(GridFitScreen screen) {
    return Makers()[static_cast<std::size_t>(screen)];
}

} // namespace

void RegisterGridFitScreen(GridFitScreen screen, GridFitMaker maker) {
    MakerOf(screen) = std::move(maker);
}

void AutoSizeAllGrids(RadioDataImage* image) {
    std::vector<std::unique_ptr<AutoGridWidth>> screens;
    for (const GridFitMaker& maker : Makers())
        if (maker)
            if (std::unique_ptr<AutoGridWidth> screen = maker(image))
                screens.push_back(std::move(screen));
    for (const std::unique_ptr<AutoGridWidth>& screen : screens)
        screen->AutoFitColumns();
    for (std::unique_ptr<AutoGridWidth>& screen : screens)
        screen.reset();
    g_SkipChannelGridWidthSave = 1;
    g_SkipGroupListWidthSave = 1;
}
