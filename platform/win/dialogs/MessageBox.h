#pragma once
// Message boxes of the window layer. Every box goes through the program's
// one message-box service (platform/sys/core/MessageBoxService.h); the window layer
// supplies its real responder, a Qt message box shown on the user-interface
// thread whatever thread asks (the caller waits for the answer), with the
// buttons, icon, default button and Esc behaviour of the style and the
// request's button captions. Programs install it once at start-up.
#include "platform/sys/core/MessageBoxService.h"
#include "platform/win/messages/WinTypes.h"

#include <string>

// The platform's form: owner, text, caption (empty: the program's) and
// style; returns the button pressed. The box is modal to the window on top.
int MessageBox(HWND owner, const std::string& text, const std::string& caption, UINT style);
// A box with the program's caption.
int AfxMessageBox(const std::string& text, UINT style = MB_OK);

class QtMessageBoxResponder {
public:
    // Makes the Qt message box the responder of the message-box service.
    static void Install();
    // Shows the box (on the user-interface thread) and returns the button
    // pressed; Ctrl+C copies its caption, a blank line and its text.
    static int Show(const MessageBoxRequest& request);
    // The caption of a request without one: the program's title string
    // (AFX_IDS_APP_TITLE), else the executable's base name.
    static std::string ProgramCaption();
    // The standard caption of an answer's button ("OK", "Cancel", "&Yes", ...).
    static std::string DefaultButtonCaption(int answer);
};
