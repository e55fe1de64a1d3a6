#include "share/language/RidNode.h"

namespace {
bool Give(const std::string& value, std::string* out) {
    if (value.empty())
        return false;
    if (out)
        *out = value;
    return true;
}
} // namespace

std::string RID_node::TrimSpaces(const std::string& text) {
    std::size_t b = text.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    std::size_t e = text.find_last_not_of(' ');
    return text.substr(b, e - b + 1);
}

bool RID_node_single::Pick(const std::string& text, const std::string& value, std::string* out) const {
    return TrimSpaces(text) == m_item.base && Give(value, out);
}

bool RID_node_single::GetScreenText(const std::string& text, std::string* out) const {
    return Pick(text, m_item.string, out);
}

bool RID_node_single::GetPrintText(const std::string& text, std::string* out) const {
    return Pick(text, m_item.print, out);
}

const LangTableItem* RID_node_plural::Find(const std::string& text) const {
    auto it = m_items.find(TrimSpaces(text));
    return it == m_items.end() ? nullptr : &it->second;
}

bool RID_node_plural::GetScreenText(const std::string& text, std::string* out) const {
    const LangTableItem* item = Find(text);
    return item && Give(item->string, out);
}

bool RID_node_plural::GetPrintText(const std::string& text, std::string* out) const {
    const LangTableItem* item = Find(text);
    return item && Give(item->print, out);
}
