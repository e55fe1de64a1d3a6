#include "settings/SettingsScreens.h"

#include "data/radio/RadioVariantRules.h"
#include "resources/ResourceIds.h"
#include "settings/directch/CDirectCHDlg.h"

namespace {

// A radio without a display has no direct channel keys to set.
bool HasDisplay(const MenuConditions& conditions) {
    return conditions.image && !IsLcdTypeZero(conditions.image);
}

} // namespace

ScreenDescriptor DirectChScreen() {
    ScreenDescriptor screen;
    screen.command = ID_COMMON_DIRECT_CH;
    screen.makeDialog = DialogOf<CDirectCHDlg>();
    screen.menu = {MenuSlot::Common, 70, "Di&rect CH", HasDisplay};
    screen.prints = {PrintOf<CDirectCHDlg>(PrintListScreen::DirectCh)};
    return screen;
}
