#pragma once
// A scoped HTML element writer: constructing it appends the opening tag to
// the output text, destroying it the closing tag and a line break. Writers
// nest as they are created and destroyed, so an element's content is
// whatever is appended while its writer lives.
#include <string>

class HtmlTag {
public:
    // "<name>", or "<name attributes>" when there are attributes.
    HtmlTag(std::string* out, const std::string& name, const std::string& attributes = "");
    // The same element with ` class="borderless"` after the attributes.
    static HtmlTag Borderless(std::string* out, const std::string& name, const std::string& attributes = "");
    ~HtmlTag();

    HtmlTag(HtmlTag&& other) noexcept;
    HtmlTag(const HtmlTag&) = delete;
    HtmlTag& operator=(const HtmlTag&) = delete;
    HtmlTag& operator=(HtmlTag&&) = delete;

private:
    std::string* m_out;
    std::string m_name;
};

// Raw data (tags, names, edit contents, codes) made safe for HTML text:
// '&', '<', '>' and '"' become entities. Texts the translators already
// converted for printing are written as they are, never through this.
std::string EscapeHtml(const std::string& text);
void AppendEscapedHtml(std::string* out, const std::string& text);
