#pragma once
// The one way every layer shows a message box. The toolkit-free layers call
// HSMessageBox (or MessageBoxWithCaptions, share/language/MessageBoxWithCaptions.h);
// the window layer installs the responder that shows a real message box, and
// tests install one that records each request and returns scripted answers.
#include "platform/sys/core/MessageBoxTypes.h"

#include <functional>
#include <map>
#include <string>

struct MessageBoxRequest {
    std::string text;
    std::string caption; // empty: the program's own caption
    unsigned style = MB_OK;
    unsigned helpId = 0;
    // Texts that replace the standard captions of the buttons with these ids
    // (IDOK, IDCANCEL, IDYES, IDNO); buttons not listed keep the responder's own.
    std::map<int, std::string> buttonCaptions;
};

// Shows the request and returns the id of the button pressed.
using MessageBoxResponder = std::function<int(const MessageBoxRequest&)>;

// Installs the responder; an empty function restores the fallback, which
// writes the text to standard error and answers with the button that
// declines (IDOK for an OK box, else IDCANCEL, IDNO or IDABORT), so that a
// program without windows never agrees to anything it was asked.
void SetMessageBoxResponder(MessageBoxResponder responder);

int ShowMessageBox(const MessageBoxRequest& request);
int HSMessageBox(const std::string& text, const std::string& caption, unsigned style);

// The answer of a message box that nobody can see (the fallback's answer).
int DecliningAnswer(unsigned style);
