/*
 * Translates a Qt key event into a key code and a shift mask, two independent lookups without
 * shared state. Letters, digits and function keys are computed from their ranges; the rest come
 * from a small table.
 */
#include "platform/grid/VirtualKey.h"

#include <QKeyEvent>
#include <array>
#include <utility>

namespace {

// Keys whose codes are not simply their letter or digit.
constexpr std::array<std::pair<int, short>, 21> kNamedKeys{{
    {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN},  {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},      {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},     {Qt::Key_PageUp, VK_PRIOR},  {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},         {Qt::Key_Home, VK_HOME},     {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},           {Qt::Key_Right, VK_RIGHT},   {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},   {Qt::Key_Delete, VK_DELETE}, {Qt::Key_Clear, 12},
}};

} // namespace

short VirtualKeyOf(const QKeyEvent& event) {
    const int key = event.key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<short>(key); // the same numbers as the upper-case letters and digits
    // Both sides number the function keys consecutively, so the offset carries over: F4 is 3 past
    // F1, 112 + 3 = 115.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<short>(VK_F1 + (key - Qt::Key_F1));
    // Several Qt keys may share one code: Tab and Backtab both give VK_TAB, and only the shift
    // mask tells them apart.
    for (const auto& [qtKey, code] : kNamedKeys) {
        if (qtKey == key)
            return code;
    }
    return 0;
}

// The bits add up, so Shift with Ctrl gives 3; other modifiers, such as the keypad flag, are left
// out.
short ShiftStateOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers();
    short shift = 0;
    if (mods & Qt::ShiftModifier)
        shift |= kShiftMask;
    if (mods & Qt::ControlModifier)
        shift |= kCtrlMask;
    if (mods & Qt::AltModifier)
        shift |= kAltMask;
    return shift;
}
