#pragma once
// A message box whose text and caption are string resources in the display
// language, and whose buttons carry the language's words for OK, Cancel,
// Yes and No.
#include "platform/win/messages/WinTypes.h"

class CWnd;

// captionId 0: the program's own caption. Returns the button pressed.
int TranslatedMessageBox(UINT captionId, CWnd* parent, UINT textId, UINT style);
