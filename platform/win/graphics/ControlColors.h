#pragma once
// The colours of a control as its parent decides them: before a control
// paints, its parent gets WM_CTLCOLORSTATIC (statics, check boxes, radio
// buttons, group boxes, read-only or disabled edits), WM_CTLCOLOREDIT,
// WM_CTLCOLORBTN, WM_CTLCOLORLISTBOX or WM_CTLCOLORSCROLLBAR with a CDC;
// when the answer is a brush, the control shows the CDC's text colour on
// the brush's colour (nothing behind it for the hollow brush); no brush
// leaves the control's own colours.
#include "platform/win/messages/WinTypes.h"

class QPalette;
class QWidget;

constexpr UINT WM_CTLCOLORMSGBOX = 0x0132;
constexpr UINT WM_CTLCOLOREDIT = 0x0133;
constexpr UINT WM_CTLCOLORLISTBOX = 0x0134;
constexpr UINT WM_CTLCOLORBTN = 0x0135;
constexpr UINT WM_CTLCOLORDLG = 0x0136;
constexpr UINT WM_CTLCOLORSCROLLBAR = 0x0137;
constexpr UINT WM_CTLCOLORSTATIC = 0x0138;

class ControlColors {
public:
    // Asks the parent and shows the answer; runs before each paint of a control.
    static void Apply(HWND control);
    // The message a control sends for its colours, 0 for none.
    static UINT MessageFor(HWND control);
    // The colours a control shows when its parent does not choose any.
    static QPalette OwnPalette(QWidget* widget);
    static void SetOwnPalette(QWidget* widget, const QPalette& palette);
};
