/*
 * Translates between Qt keys and virtual keys, works out the character a key types and answers
 * GetKeyState. VirtualKey and QtKey handle digits, letters and function keys by arithmetic and
 * look up the rest in kKeys. CharCode works apart from these, from the event's modifiers, key and
 * text. A ModifierScope puts one event's modifiers in thread-local state, which GetKeyState
 * prefers to asking the platform.
 */
#include "platform/win/messages/Keyboard.h"

#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/UiText.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <array>
#include <utility>

namespace {

// Read both ways by first match, so order matters: where keys share a virtual key, the one QtKey
// should return comes first. VK_OEM_1 gives Key_Semicolon, not Key_Colon. Qt names a shifted key
// by its character, hence the second entries and the signs that stand for digits, as '!' for '1'.
constexpr std::array<std::pair<int, UINT>, 53> kKeys = {{
    {Qt::Key_Backspace, VK_BACK},
    {Qt::Key_Tab, VK_TAB},
    {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},
    {Qt::Key_Alt, VK_MENU},
    {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_CapsLock, VK_CAPITAL},
    {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_Menu, VK_APPS},
    {Qt::Key_Semicolon, VK_OEM_1},
    {Qt::Key_Colon, VK_OEM_1},
    {Qt::Key_Equal, VK_OEM_PLUS},
    {Qt::Key_Plus, VK_OEM_PLUS},
    {Qt::Key_Comma, VK_OEM_COMMA},
    {Qt::Key_Less, VK_OEM_COMMA},
    {Qt::Key_Minus, VK_OEM_MINUS},
    {Qt::Key_Underscore, VK_OEM_MINUS},
    {Qt::Key_Period, VK_OEM_PERIOD},
    {Qt::Key_Greater, VK_OEM_PERIOD},
    {Qt::Key_Slash, VK_OEM_2},
    {Qt::Key_Question, VK_OEM_2},
    {Qt::Key_QuoteLeft, VK_OEM_3},
    {Qt::Key_AsciiTilde, VK_OEM_3},
    {Qt::Key_BracketLeft, VK_OEM_4},
    {Qt::Key_BraceLeft, VK_OEM_4},
    {Qt::Key_Backslash, VK_OEM_5},
    {Qt::Key_Bar, VK_OEM_5},
    {Qt::Key_BracketRight, VK_OEM_6},
    {Qt::Key_BraceRight, VK_OEM_6},
    {Qt::Key_Apostrophe, VK_OEM_7},
    {Qt::Key_QuoteDbl, VK_OEM_7},
    {Qt::Key_Exclam, '1'},
    {Qt::Key_At, '2'},
    {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'},
    {Qt::Key_AsciiCircum, '6'},
    {Qt::Key_Ampersand, '7'},
    {Qt::Key_Asterisk, '8'},
}};

thread_local bool t_hasScope = false;
thread_local Qt::KeyboardModifiers t_modifiers;

} // namespace

UINT Keyboard::VirtualKey(const QKeyEvent& event) {
    int key = event.key();
    bool keypad = event.modifiers() & Qt::KeypadModifier;
    // Qt's digit codes equal the characters: 5 on the main row gives 0x35, on the keypad
    // VK_NUMPAD0 + 5.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return keypad ? VK_NUMPAD0 + static_cast<UINT>(key - Qt::Key_0) : static_cast<UINT>(key);
    // Must come before the table, which would give the main keyboard's keys: keypad * would become
    // '8'.
    if (keypad) {
        switch (key) {
        case Qt::Key_Asterisk:
            return VK_MULTIPLY;
        case Qt::Key_Plus:
            return VK_ADD;
        case Qt::Key_Minus:
            return VK_SUBTRACT;
        case Qt::Key_Period:
            return VK_DECIMAL;
        case Qt::Key_Slash:
            return VK_DIVIDE;
        default:
            break;
        }
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<UINT>(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
    if (key == Qt::Key_ParenLeft)
        return '9';
    if (key == Qt::Key_ParenRight)
        return '0';
    for (const auto& [qt, vk] : kKeys)
        if (qt == key)
            return vk;
    return 0;
}

int Keyboard::QtKey(UINT virtualKey) {
    if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z'))
        return static_cast<int>(virtualKey);
    // F1 to F24: the range ends 23 above VK_F1.
    if (virtualKey >= VK_F1 && virtualKey <= VK_F1 + 23)
        return Qt::Key_F1 + static_cast<int>(virtualKey - VK_F1);
    for (const auto& [qt, vk] : kKeys)
        if (vk == virtualKey)
            return qt;
    return 0;
}

UINT Keyboard::CharCode(const QKeyEvent& event) {
    Qt::KeyboardModifiers mods = event.modifiers();
    int key = event.key();
    // Ctrl with Alt is let through, as AltGr can arrive that way and types characters. Ctrl alone
    // gives letters their place in the alphabet, so Ctrl+C is 67 - 65 + 1 = 3.
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return static_cast<UINT>(key - Qt::Key_A + 1);
        return 0;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return 0; // Tab moves the focus; it never types
    if (key == Qt::Key_Backspace)
        return VK_BACK;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return '\r';
    if (key == Qt::Key_Escape)
        return 0x1B;
    QString text = event.text();
    if (text.isEmpty() || text.at(0).unicode() < 0x20 || text.at(0).unicode() == 0x7F)
        return 0;
    std::string bytes = UiText::FromQt(text.left(1));
    if (bytes.size() == 1)
        return static_cast<unsigned char>(bytes[0]);
    // The casts stop a byte above 0x7F from extending its sign: lead 0x81 and trail 0x40 give
    // 0x8140.
    if (bytes.size() == 2)
        return static_cast<UINT>(static_cast<unsigned char>(bytes[0]) << 8 |
                                 static_cast<unsigned char>(bytes[1]));
    // A character that does not come out as one or two bytes.
    return '?';
}

Keyboard::ModifierScope::ModifierScope(Qt::KeyboardModifiers modifiers)
    : m_outer(t_modifiers), m_hadOuter(t_hasScope) {
    t_modifiers = modifiers;
    t_hasScope = true;
}

Keyboard::ModifierScope::~ModifierScope() {
    // The outer values come back, so scopes nest; they must end in reverse order.
    t_modifiers = m_outer;
    t_hasScope = m_hadOuter;
}

SHORT GetKeyState(int virtualKey) {
    Qt::KeyboardModifiers mods = t_hasScope ? t_modifiers : QGuiApplication::queryKeyboardModifiers();
    bool down = (virtualKey == static_cast<int>(VK_SHIFT) && (mods & Qt::ShiftModifier)) ||
                (virtualKey == static_cast<int>(VK_CONTROL) && (mods & Qt::ControlModifier)) ||
                (virtualKey == static_cast<int>(VK_MENU) && (mods & Qt::AltModifier));
    // The top bit makes a SHORT negative, which is what callers test; keys other than these three
    // read as up.
    return down ? static_cast<SHORT>(0x8000) : 0;
}
