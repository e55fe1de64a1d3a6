/*
 * Fetches an item's text in two messages, length first and then the characters; an error from
 * either gives an empty string.
 */
#include "platform/win/controls/CComboBox.h"

std::string CComboBox::GetLBText(int index) const {
    int length = GetLBTextLen(index);
    if (length < 0)
        return std::string();
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    int copied = Int(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(copied < 0 ? 0 : static_cast<std::size_t>(copied));
    return text;
}
