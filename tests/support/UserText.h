#pragma once
// A text put into an edit as the user's own, past the edit's typing filter:
// the edit counts it as changed, as it counts a typed text, so leaving it
// tells the screen. Text set by code alone counts as shown, and leaving it
// tells nobody.
#include "platform/win/windows/CWnd.h"

#include <string>

inline void PutUserText(CWnd* edit, const std::string& text) {
    edit->SetWindowText(text);
    edit->SendMessage(EM_SETMODIFY, TRUE);
}
