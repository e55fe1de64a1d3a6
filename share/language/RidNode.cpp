/*
 * Finds the screen or print text filed for an English text under one key. Both getters run the
 * same search in Translate and differ only in the field they read; the node classes supply Find,
 * which matches the base exactly.
 */
#include "share/language/RidNode.h"

namespace {

constexpr const char* kAround = " \r\n";

bool HasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

} // namespace

std::string RID_node::TrimSpaces(const std::string& text) {
    std::size_t b = text.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    std::size_t e = text.find_last_not_of(' ');
    return text.substr(b, e - b + 1);
}

bool RID_node::GetScreenText(const std::string& text, std::string* out) const {
    return Translate(text, &LangTableItem::string, out);
}

bool RID_node::GetPrintText(const std::string& text, std::string* out) const {
    return Translate(text, &LangTableItem::print, out);
}

bool RID_node::Translate(const std::string& text, std::string LangTableItem::*field, std::string* out) const {
    if (const LangTableItem* item = Find(TrimSpaces(text))) {
        // An entry with an empty field ends the search here, so the caller keeps its own text.
        if ((item->*field).empty())
            return false;
        if (out)
            *out = item->*field;
        return true;
    }
    const std::size_t begin = text.find_first_not_of(kAround);
    if (begin == std::string::npos)
        return false;
    const std::size_t end = text.find_last_not_of(kAround) + 1;
    const std::string lead = text.substr(0, begin);
    const std::string trail = text.substr(end);
    // Without an outer line break, the second search would strip the same blanks as the first and
    // fail again.
    if (!HasLineBreak(lead) && !HasLineBreak(trail))
        return false;
    const LangTableItem* item = Find(text.substr(begin, end - begin));
    if (!item || (item->*field).empty())
        return false;
    // For "\nFile path : \n" the lead is "\n" and the trail " \n"; both go back around the
    // translation.
    if (out)
        *out = lead + item->*field + trail;
    return true;
}

const LangTableItem* RID_node_single::Find(const std::string& base) const {
    return base == m_item.base ? &m_item : nullptr;
}

const LangTableItem* RID_node_plural::Find(const std::string& base) const {
    const auto it = m_items.find(base);
    return it == m_items.end() ? nullptr : &it->second;
}
