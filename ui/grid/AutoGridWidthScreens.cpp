#include "ui/grid/AutoGridWidthScreens.h"

#include "data/image/RadioImageHolder.h"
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

// The screens are made on a copy of the document: some fill unnamed entries
// with their default tag numbers as they load, and fitting widths must not
// leave the document changed (it would ask to be saved at exit).
void AutoSizeAllGrids(RadioDataImage* image) {
    RadioImageHolder scratch;
    if (image)
        CopyRadioImage(scratch.Image(), image);
    RadioDataImage* shown = image ? scratch.Image() : nullptr;
    std::vector<std::unique_ptr<AutoGridWidth>> screens;
    for (const GridFitMaker& maker : Makers())
        if (maker)
            if (std::unique_ptr<AutoGridWidth> screen = maker(shown))
                screens.push_back(std::move(screen));
    for (const std::unique_ptr<AutoGridWidth>& screen : screens)
        screen->AutoFitColumns();
    for (std::unique_ptr<AutoGridWidth>& screen : screens)
        screen.reset();
    g_SkipChannelGridWidthSave = 1;
    g_SkipGroupListWidthSave = 1;
}
