/*
 * Turns a fixed table of page entries into the list the document is rendered from. Each table row
 * gives a place, a condition, a number of renderings and what happens to the screen afterwards.
 * BuildPrintableScreenList drops the rows whose condition fails or whose screen has no maker, and
 * constructs each remaining screen once, on its first entry. Later entries of that screen share
 * the object, so just its last entry may release and own it.
 */
#include "ui/print/PrintableScreenList.h"

#include "data/radio/RadioVariantRules.h"
#include "ui/panes/ViewSettings.h"

#include <map>

namespace {

using enum PrintListScreen;

enum class Condition {
    Always,
    DisplayType, // left out when the display type is 0
    LcdTypeA,    // only for the display types of group A
    ScanBasic,   // left out when the scan setup type is Expert
    ScanExpert,  // only when the scan setup type is Expert
};

// Only Owned makes the caller delete the screen. View and None both come out as not owned; a
// view's entry still has its window destroyed.
enum class Ownership { None, Owned, View };

struct ListRow {
    PrintPlacement placement;
    PrintListScreen screen; // Count for a footer
    Condition condition;
    int parts;
    bool release;
    Ownership ownership;
};

constexpr ListRow Footer() {
    return {kPlacementFooter, Count, Condition::Always, 1, false, Ownership::None};
}
// The last or sole entry of a screen: its window goes after the last rendering and the object is
// deleted with the document.
constexpr ListRow Row(PrintPlacement placement, PrintListScreen screen, int parts = 1,
                      Condition condition = Condition::Always) {
    return {placement, screen, condition, parts, true, Ownership::Owned};
}
// An entry of a screen whose later entries render its further parts.
constexpr ListRow Part(PrintPlacement placement, PrintListScreen screen,
                       Condition condition = Condition::Always) {
    // Neither releases nor owns, so the window and the object survive for the entries that follow.
    return {placement, screen, condition, 1, false, Ownership::None};
}
constexpr ListRow View(PrintListScreen screen) {
    return {kPlacementFull, screen, Condition::Always, 1, true, Ownership::View};
}

// A screen's Part entries must come before its one Row, under the same condition. Otherwise it
// would be released too early, or never freed when the Row is left out. FiveToneCommon, for
// example, is rendered three times: once for its Part and twice for its Row.
constexpr ListRow kList[] = {
    Row(kPlacementFirst, Hardware, 2),
    Row(kPlacementFirst, PowerSaving),
    Row(kPlacementSecond, FrontPanel, 2),
    Row(kPlacementSecond, KeyFunction),
    Row(kPlacementSecond, Password),
    Footer(),
    Footer(),
    Row(kPlacementFull, Emergency, 2),
    Row(kPlacementSecond, DirectCh, 1, Condition::DisplayType),
    Row(kPlacementSecond, Miscellaneous, 2),
    Footer(),
    Row(kPlacementFirst, Marketing),
    Row(kPlacementFirst, DtmfAni),
    Row(kPlacementFirst, DtmfPage, 1, Condition::LcdTypeA),
    Row(kPlacementFirst, DtmfDialing),
    Row(kPlacementSecond, TwoToneSetting),
    Footer(),
    View(TwoToneSystem1),
    View(TwoToneSystem2),
    View(TwoToneSystem3),
    Footer(),
    Row(kPlacementFull, FiveToneTable),
    Part(kPlacementFirst, FiveToneCommon),
    Row(kPlacementSecond, FiveToneCommon, 2),
    Footer(),
    View(FiveToneSystem1),
    Footer(),
    View(FiveToneSystem2),
    Footer(),
    View(FiveToneSystem3),
    Footer(),
    Part(kPlacementFirst, FiveToneStatus, Condition::DisplayType),
    Row(kPlacementSecond, FiveToneStatus, 1, Condition::DisplayType),
    Footer(),
    Part(kPlacementFirst, Sdl1200Common),
    Row(kPlacementSecond, Sdl1200Common),
    Footer(),
    Row(kPlacementFull, Sdl1200Call),
    Row(kPlacementFull, TelvexAni),
    Footer(),
    Row(kPlacementFull, ScanSettingExpert, 1, Condition::ScanExpert),
    Part(kPlacementFirst, ScanSetting, Condition::ScanBasic),
    Row(kPlacementSecond, ScanSetting, 1, Condition::ScanBasic),
    Footer(),
    Row(kPlacementFull, SearchSetting),
    Footer(),
    Part(kPlacementFull, DigitalCommon),
    Part(kPlacementFirst, DigitalCommon),
    Part(kPlacementFirst, DigitalCommon),
    Row(kPlacementSecond, DigitalCommon),
    Footer(),
    View(ContactList),
    Footer(),
    View(RxGroupList),
    Footer(),
    Row(kPlacementFull, ChannelGrid),
};

bool Holds(Condition condition, const RadioDataImage* image, int scanSetupType) {
    switch (condition) {
    case Condition::Always:
        return true;
    case Condition::DisplayType:
        return !IsLcdTypeZero(image);
    case Condition::LcdTypeA:
        return IsLcdTypeGroupA(image);
    case Condition::ScanBasic:
        // Any value but 1 counts as basic, so exactly one of the two scan conditions holds.
        return scanSetupType != 1;
    case Condition::ScanExpert:
        return scanSetupType == 1;
    }
    return false;
}

} // namespace

std::vector<PrintListEntry> BuildPrintableScreenList(RadioDataImage* image) {
    // Read once, so that all the scan entries are judged by the same value.
    const int scanSetupType = GetScanSetupType();
    std::map<PrintListScreen, PrintableScreen*> screens;
    std::vector<PrintListEntry> entries;
    for (const ListRow& row : kList) {
        // Handled before the conditions, which is why page breaks stay when their whole group
        // drops out.
        if (row.screen == Count) {
            entries.push_back({kPlacementFooter, nullptr, 1, false, false});
            continue;
        }
        // Checked before construction, so no screen is made that the list would not hand over.
        if (!Holds(row.condition, image, scanSetupType) || !HasPrintScreen(row.screen))
            continue;
        // The key is stored even if the maker returns null, so the maker isn't called again and
        // the screen's later entries are skipped too.
        auto [at, added] = screens.try_emplace(row.screen, nullptr);
        if (added)
            at->second = MakePrintScreen(row.screen, image);
        if (at->second)
            entries.push_back(
                {row.placement, at->second, row.parts, row.release, row.ownership == Ownership::Owned});
    }
    return entries;
}
