#pragma once
// Message boxes whose buttons speak the display language: the message-box
// service shows them, the display language's common words label the buttons.
#include "platform/sys/core/MessageBoxService.h"

#include <string>

// A message box of the program's caption whose OK, Cancel, Yes and No
// buttons carry the display language's common words for "OK", "Cancel",
// "&Yes" and "&No".
int MessageBoxWithCaptions(const std::string& text, unsigned style, unsigned helpId);
// The same under a caption of its own (empty: the program's).
int MessageBoxWithCaptions(const std::string& text, const std::string& caption, unsigned style,
                           unsigned helpId);
