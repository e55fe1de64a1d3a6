/*
 * Turns a pressed key into the command of the first table row that matches it. LoadAccelerators
 * hands out the resource's own table under the HACCEL type and TranslateAccelerator casts it back,
 * so a handle made any other way must not be passed in. The modifiers are read once per message,
 * then Matches judges the rows in table order.
 */
#include "platform/win/menus/Accelerators.h"

#include "platform/win/messages/Keyboard.h"
#include "platform/win/messages/MessageDispatch.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/resources/ResourceLoader.h"

namespace {

// The character a key types with the given modifiers, for character rows.
UINT TypedChar(UINT vk, bool shift, bool control) {
    bool letter = vk >= 'A' && vk <= 'Z';
    // Control is tested before Shift, so Ctrl+C and Ctrl+Shift+C both type 3 (67 - 65 + 1).
    if (control)
        return letter ? vk - 'A' + 1 : 0;
    if (letter)
        return shift ? vk : vk + ('a' - 'A');
    if ((vk >= '0' && vk <= '9' && !shift) || vk == VK_SPACE)
        return vk;
    return 0;
}

bool Matches(const AcceleratorEntry& entry, UINT vk, bool shift, bool control, bool alt) {
    // Key rows need the exact set of modifiers: one for Ctrl+S does not match Ctrl+Shift+S.
    if (entry.flags & FVIRTKEY)
        return entry.key == vk && shift == ((entry.flags & FSHIFT) != 0) &&
               control == ((entry.flags & FCONTROL) != 0) && alt == ((entry.flags & FALT) != 0);
    return !alt && entry.key == TypedChar(vk, shift, control);
}

} // namespace

HACCEL LoadAccelerators(UINT id) {
    const AcceleratorTemplate* table = ResourceLoader::Current().FindAccelerators(id);
    return reinterpret_cast<HACCEL>(const_cast<AcceleratorTemplate*>(table));
}

int TranslateAccelerator(HWND window, HACCEL table, MSG* msg) {
    if (!table || !msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
        return 0;
    bool shift = GetKeyState(VK_SHIFT) < 0;
    bool control = GetKeyState(VK_CONTROL) < 0;
    bool alt = GetKeyState(VK_MENU) < 0;
    UINT vk = static_cast<UINT>(msg->wParam);
    for (const AcceleratorEntry& entry : reinterpret_cast<const AcceleratorTemplate*>(table)->entries) {
        if (Matches(entry, vk, shift, control, alt)) {
            MessageDispatch::Send(window, WM_COMMAND, MAKEWPARAM(entry.command, 1), 0);
            return 1;
        }
    }
    return 0;
}
