#pragma once
// A static text, frame or rectangle; its text is set with SetWindowText.
#include "platform/win/CWnd.h"

class CStatic : public CWnd {};
