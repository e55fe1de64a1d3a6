#include "digital/DigitalScreens.h"

#include "ui/screens/ScreenRegistry.h"

void RegisterDigitalScreens() {
    RegisterContactListViews();
    for (ScreenDescriptor (*describe)() : {DmrCommonScreen, ContactListScreen, TextMessageScreen})
        RegisterScreen(describe());
}
