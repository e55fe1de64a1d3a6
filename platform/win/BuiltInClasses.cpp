/*
 * Makes one object of each built-in window class, from the dialog class to the tab control, and
 * hands it to WindowClass::Register.
 */
#include "platform/win/BuiltInClasses.h"

#include "platform/win/ButtonClass.h"
#include "platform/win/ComboBoxClass.h"
#include "platform/win/DialogClass.h"
#include "platform/win/EditClass.h"
#include "platform/win/ListBoxClass.h"
#include "platform/win/ListViewClass.h"
#include "platform/win/ProgressClass.h"
#include "platform/win/ScrollBarClass.h"
#include "platform/win/StaticClass.h"
#include "platform/win/TabControlClass.h"
#include "platform/win/UpDownClass.h"

// Each object is passed as a temporary unique_ptr, so its ownership goes with the call and nothing
// here keeps a pointer to it. A further class needs both its header above and a line here.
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
