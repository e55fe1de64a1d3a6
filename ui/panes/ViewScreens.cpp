#include "ui/panes/ViewScreens.h"

#include "resources/ResourceIds.h"
#include "ui/panes/CViewSetup.h"
#include "ui/screens/ScreenRegistry.h"

// It changes channels of the image and none of their tags: OK takes back
// the image alone.
ScreenDescriptor SetupTypeScreen() {
    ScreenDescriptor screen;
    screen.command = ID_VIEW_SETUP_TYPE;
    screen.makeDialog = DialogOf<CViewSetup>();
    screen.commitsTags = false;
    screen.menu = {MenuSlot::View, 10, "S&etup Type"};
    return screen;
}

void RegisterViewScreens() {
    RegisterScreen(SetupTypeScreen(), "ui/panes");
}
