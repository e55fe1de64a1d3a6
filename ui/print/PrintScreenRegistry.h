#pragma once
// Where each screen of the printed document comes from. The document lists
// its screens in a fixed order (PrintableScreenList); a screen joins it by a
// maker for its entry, which the screen's own folder gives with the rest of
// the screen's description (ui/screens/ScreenDescriptor.h):
//
//   screen.prints = {PrintOf<CPowerSavingDlg>(PrintListScreen::PowerSaving)};
//
// The maker constructs the screen on the image with new and nothing else:
// the document creates its window under the print host, renders it and
// frees it as its entries say. A screen without a maker is left out of the
// document, its entries with it; the page breaks between the groups stay.
#include <functional>

class PrintableScreen;
struct RadioDataImage;

// The screens of the document, in print order, with their template ids.
enum class PrintListScreen {
    Hardware,          // 350, two tab pages
    PowerSaving,       // 354
    FrontPanel,        // 355, two tab pages
    KeyFunction,       // 358
    Password,          // 360
    Emergency,         // 654, two parts
    DirectCh,          // 363
    Miscellaneous,     // 610, two tab pages
    Marketing,         // 369
    DtmfAni,           // 401
    DtmfPage,          // 402
    DtmfDialing,       // 400
    TwoToneSetting,    // 403
    TwoToneSystem1,    // 167, a view
    TwoToneSystem2,    // 168, a view
    TwoToneSystem3,    // 169, a view
    FiveToneTable,     // 405
    FiveToneCommon,    // 407, three parts
    FiveToneSystem1,   // 625, a view
    FiveToneSystem2,   // 626, a view
    FiveToneSystem3,   // 627, a view
    FiveToneStatus,    // 411, two parts
    Sdl1200Common,     // 618, two parts
    Sdl1200Call,       // 615
    TelvexAni,         // 663
    ScanSetting,       // 630, two parts
    ScanSettingExpert, // 600
    SearchSetting,     // 661
    DigitalCommon,     // 644, four parts
    ContactList,       // 651, a view
    RxGroupList,       // 652, a view
    ChannelGrid,       // 134, pages of channels in use
    Count
};

// Returns a new screen on the image; the document owns it as its entry says.
using PrintScreenMaker = std::function<PrintableScreen*(RadioDataImage* image)>;

// Installs the screen's maker; an empty maker takes it out again.
void RegisterPrintScreen(PrintListScreen screen, PrintScreenMaker maker);
// A new screen from the screen's maker, or null when it has none.
PrintableScreen* MakePrintScreen(PrintListScreen screen, RadioDataImage* image);
bool HasPrintScreen(PrintListScreen screen);
