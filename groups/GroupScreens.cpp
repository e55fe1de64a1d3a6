#include "groups/GroupScreens.h"

#include "ui/screens/ScreenRegistry.h"

void RegisterGroupScreens() {
    for (ScreenDescriptor (*describe)() : {ScanSettingScreen, GroupAllocationScreen, SearchSettingScreen})
        RegisterScreen(describe());
}
