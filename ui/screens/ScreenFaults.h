#pragma once
// Mistakes in how a screen is described, found while the program runs: a
// registration the screen registry refuses, a row of a screen's tables that
// names a control its template does not have. The fault is the program's
// own, never the user's: by default the message goes to the standard error
// and a debug build stops; a test program installs a handler under which the
// fault fails the test that met it. Messages name ids by the names the
// installed resource script gives their numbers.
#include "platform/win/messages/WinTypes.h"

#include <functional>
#include <string>
#include <string_view>

using ScreenFaultHandler = std::function<void(const std::string& message)>;

// Installs the handler (none: the default) and gives back the one it replaces.
ScreenFaultHandler SetScreenFaultHandler(ScreenFaultHandler handler);
void ReportScreenFault(const std::string& message);

// An id as a fault names it: its name with the number beside it in
// brackets. Of several names of the number, those that start with the prefix
// when any does, else all of them; the number alone when it has no name.
std::string ScreenIdText(UINT id, std::string_view prefix = {});
// A control of a dialog, named preferably as one of that dialog's own
// controls (IDC_<dialog>_..., for the template IDD_<dialog>).
std::string ScreenControlText(UINT dialogId, UINT controlId);
