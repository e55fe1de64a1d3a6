/*
 * Copies item texts and selected indexes out of the list, asking for the size first and trimming
 * to what was delivered.
 */
#include "platform/win/controls/CListBox.h"

std::string CListBox::GetText(int index) const {
    int length = GetTextLen(index);
    if (length < 0)
        return std::string();
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    int copied = Int(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(copied < 0 ? 0 : static_cast<std::size_t>(copied));
    return text;
}

std::vector<int> CListBox::GetSelItems() const {
    int count = GetSelCount();
    // Covers an empty selection and the negative LB_ERR alike, before the count is used as a size.
    if (count <= 0)
        return {};
    std::vector<int> items(static_cast<std::size_t>(count));
    int got = Int(LB_GETSELITEMS, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(items.data()));
    items.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
    return items;
}
