/*
 * Runs the registrations of the digital screens by looping over lists of functions, so a further
 * screen or table of related items joins by adding its function to the braces.
 */
#include "digital/DigitalScreens.h"

#include "ui/related/RelatedItemRegistry.h"
#include "ui/screens/ScreenRegistry.h"

void RegisterDigitalRelatedItems() {
    for (std::span<const RelatedItemTypeRow> (*rows)() : {DmrCommonRelatedItems})
        RegisterRelatedItemTypes(rows());
}

void RegisterDigitalScreens() {
    RegisterDigitalRelatedItems();
    RegisterContactListViews();
    for (ScreenDescriptor (*describe)() : {DmrCommonScreen, ContactListScreen, TextMessageScreen})
        RegisterScreen(describe(), "digital");
}
