/*
 * Maps each print list screen to the function that makes it; a later registration replaces an
 * earlier one, and a screen without a maker yields null.
 */
#include "ui/print/PrintScreenRegistry.h"

#include <array>

namespace {

std::array<PrintScreenMaker, static_cast<std::size_t>(PrintListScreen::Count)>& Makers() {
    // Built on first use, so registrations during static initialisation find the table ready.
    static std::array<PrintScreenMaker, static_cast<std::size_t>(PrintListScreen::Count)> makers;
    return makers;
}

PrintScreenMaker& MakerOf(PrintListScreen screen) {
    return Makers()[static_cast<std::size_t>(screen)];
}

} // namespace

void RegisterPrintScreen(PrintListScreen screen, PrintScreenMaker maker) {
    MakerOf(screen) = std::move(maker);
}

PrintableScreen* MakePrintScreen(PrintListScreen screen, RadioDataImage* image) {
    const PrintScreenMaker& maker = MakerOf(screen);
    return maker ? maker(image) : nullptr;
}

bool HasPrintScreen(PrintListScreen screen) {
    return static_cast<bool>(MakerOf(screen));
}
