#include "groups/GroupScreens.h"

#include "groups/allocation/CZoneAllocationDlg.h"
#include "resources/ResourceIds.h"

// It stands between the two others: the group information pane sends the
// user there.
ScreenDescriptor GroupAllocationScreen() {
    ScreenDescriptor screen;
    screen.command = ID_CHANNEL_GROUP_ALLOCATION;
    screen.makeDialog = DialogOf<CZoneAllocationDlg>();
    screen.menu = {MenuSlot::Channel, 20, "&Group Allocation"};
    return screen;
}
