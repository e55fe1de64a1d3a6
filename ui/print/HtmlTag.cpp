/*
 * Writes HTML elements whose closing tag comes from the destructor, and turns raw text into
 * entities. The output string is only pointed to, so it must outlive each writer on it.
 */
#include "ui/print/HtmlTag.h"

HtmlTag::HtmlTag(std::string* out, const std::string& name, const std::string& attributes)
    : m_out(out), m_name(name) {
    m_out->append("<").append(name);
    if (!attributes.empty())
        m_out->append(" ").append(attributes);
    m_out->append(">");
}

HtmlTag HtmlTag::Borderless(std::string* out, const std::string& name, const std::string& attributes) {
    return HtmlTag(out, name, attributes + " class=\"borderless\"");
}

// The moved-from writer loses its output pointer, so its destructor writes nothing and the element
// is closed once, by the new writer.
HtmlTag::HtmlTag(HtmlTag&& other) noexcept : m_out(other.m_out), m_name(std::move(other.m_name)) {
    other.m_out = nullptr;
}

HtmlTag::~HtmlTag() {
    if (m_out)
        m_out->append("</").append(m_name).append(">\n");
}

void AppendEscapedHtml(std::string* out, const std::string& text) {
    for (char c : text) {
        // One pass over the input: the ampersands of entities written here are not read again and
        // so not escaped twice.
        switch (c) {
        case '&':
            out->append("&amp;");
            break;
        case '<':
            out->append("&lt;");
            break;
        case '>':
            out->append("&gt;");
            break;
        case '"':
            out->append("&quot;");
            break;
        default:
            out->push_back(c);
        }
    }
}

std::string EscapeHtml(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    AppendEscapedHtml(&out, text);
    return out;
}
