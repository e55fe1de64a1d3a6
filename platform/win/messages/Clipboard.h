#pragma once
// The plain-text clipboard (CF_TEXT): bytes in the program's code page.
// The open/empty/set/close sequence of the screens works as written; the
// text helpers read and write it in one call.
#include "platform/win/messages/WinTypes.h"

#include <string>

constexpr UINT CF_TEXT = 1;

// Fails while another window has the clipboard open.
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
// Clears the clipboard; only while this thread has it open.
BOOL EmptyClipboard();
// Places text as CF_TEXT; only while open.
BOOL SetClipboardText(const std::string& text);
BOOL IsClipboardFormatAvailable(UINT format);
// The clipboard's text; empty when it holds none.
std::string GetClipboardText();
// Replaces the clipboard's contents with the text without the open/close sequence.
void PutClipboardText(const std::string& text);
