#pragma once
// How a dialog of the radio jobs takes on the display language and its
// fonts as it opens: the language system installs the routine that
// translates a dialog's own text and its controls under the screen's key
// (sub-screen, dialog id). Until one is installed the dialogs keep the
// texts of their templates.
#include <functional>

class CWnd;

using DialogControlsInitializer = std::function<void(CWnd* dialog, int subScreen, int dialogId)>;

// Installs the routine (an empty function removes it).
void SetDialogControlsInitializer(DialogControlsInitializer initializer);
// Runs the installed routine on the dialog, if any.
void ApplyDialogControlsInitializer(CWnd* dialog, int subScreen, int dialogId);
