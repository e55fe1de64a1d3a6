#include "digital/DigitalScreens.h"

#include "digital/contacts/CContactListView.h"
#include "digital/contacts/CRxGroupListView.h"
#include "resources/ResourceIds.h"
#include "ui/floating/C5ToneSystemView4.h"
#include "ui/floating/FloatingScreens.h"

// A floating screen: the contact list, the RX group list and the button bar
// (::kContactListScreen: this folder's option tables name a template so too).
void RegisterContactListViews() {
    RegisterFloatingPaneView(::kContactListScreen, 1, RUNTIME_CLASS(CContactListView));
    RegisterFloatingPaneView(::kContactListScreen, 2, RUNTIME_CLASS(CRxGroupListView));
    RegisterFloatingPaneView(::kContactListScreen, 3, RUNTIME_CLASS(C5ToneSystemView4));
}

ScreenDescriptor ContactListScreen() {
    ScreenDescriptor screen;
    screen.command = ID_DIGITAL_CONTACT_LIST;
    screen.makeDialog = [](const ScreenOpening& opening) -> std::unique_ptr<CDialog> {
        return MakeFloatingScreen(::kContactListScreen, opening.copy, opening.parent);
    };
    screen.menu = {MenuSlot::Digital, 20, "&Contact List/RX Group List"};
    screen.prints = {PrintOf<CContactListView>(PrintListScreen::ContactList),
                     PrintOf<CRxGroupListView>(PrintListScreen::RxGroupList)};
    return screen;
}
