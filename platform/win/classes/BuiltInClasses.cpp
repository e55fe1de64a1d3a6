/*
 * Builds the class objects of the stock controls and of the dialog class one after another and
 * passes them to WindowClass::Register.
 */
#include "platform/win/classes/BuiltInClasses.h"

#include "platform/win/classes/ButtonClass.h"
#include "platform/win/classes/ComboBoxClass.h"
#include "platform/win/classes/EditClass.h"
#include "platform/win/classes/ListBoxClass.h"
#include "platform/win/classes/ListViewClass.h"
#include "platform/win/classes/ProgressClass.h"
#include "platform/win/classes/ScrollBarClass.h"
#include "platform/win/classes/StaticClass.h"
#include "platform/win/classes/TabControlClass.h"
#include "platform/win/classes/UpDownClass.h"
#include "platform/win/dialogs/DialogClass.h"

// No call here uses the result of an earlier one, and the function holds no state of its own.
// Register receives each object by unique_ptr, so it is not to be deleted here. A control class
// gets its object from this function only if it has a line in the list.
void RegisterBuiltInClasses() {
    WindowClass::Register(std::make_unique<DialogClass>());
    WindowClass::Register(std::make_unique<ButtonClass>());
    WindowClass::Register(std::make_unique<EditClass>());
    WindowClass::Register(std::make_unique<StaticClass>());
    WindowClass::Register(std::make_unique<ComboBoxClass>());
    WindowClass::Register(std::make_unique<ListBoxClass>());
    WindowClass::Register(std::make_unique<ListViewClass>());
    WindowClass::Register(std::make_unique<ScrollBarClass>());
    WindowClass::Register(std::make_unique<ProgressClass>());
    WindowClass::Register(std::make_unique<UpDownClass>());
    WindowClass::Register(std::make_unique<TabControlClass>());
}
