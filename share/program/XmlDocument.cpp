/*
 * Reads XML through pugixml and adds the searches, edits and the save that its callers need. Load
 * reads the file and passes its bytes to LoadText, and both reduce the outcome to three result
 * codes. The free functions work on nodes owned by a document, so a node must not be used after
 * that document is loaded again. GetXmlNodeValueByPath finds its starting elements by full tag
 * name, then walks down by local name.
 */
#include "share/program/XmlDocument.h"

#include "platform/sys/files/RegularFile.h"

#include <sstream>

namespace {

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n";

unsigned ParseOptions(XmlSpace space) {
    // The declaration is not kept: a save always writes its own, which names
    // the encoding the text is really saved in.
    const unsigned common = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;
    // By default pugixml turns line ends into a single \n and drops blank text nodes. Keep
    // reverses both, so \r\n stays \r\n through a load and a save.
    return space == XmlSpace::Keep ? (common | pugi::parse_ws_pcdata) & ~pugi::parse_eol : common;
}

int LoadResult(const pugi::xml_parse_result& result) {
    switch (result.status) {
    case pugi::status_ok:
        return XmlDocument::kLoaded;
    case pugi::status_io_error:
    case pugi::status_out_of_memory:
    case pugi::status_internal_error:
        return XmlDocument::kLoadError;
    default: // missing file or one of the not-well-formed results
        return XmlDocument::kNotLoaded;
    }
}

// Bytes from 0x80 up are parts of UTF-8 characters and pass without a check of which letter they
// form.
bool IsNameStart(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
}
bool IsNameChar(unsigned char c) {
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Gathers text at every depth: an element holding x, a child with y, and then z gives "xyz".
// Comments and processing instructions are left out.
void CollectText(XmlNode node, std::string& out) {
    for (XmlNode child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            out += child.value();
        else if (child.type() == pugi::node_element)
            CollectText(child, out);
    }
}

// Intermediate names try every matching child, and a later hit overwrites an earlier one; the last
// name stops at its first match. With three names and index 1, the call recurses once, to index 2,
// which is the last.
void FollowPath(XmlNode node, const std::vector<std::string>& names, std::size_t index,
                std::optional<std::string>& value) {
    const bool last = index + 1 == names.size();
    for (XmlNode child : node.children()) {
        if (child.type() != pugi::node_element || LocalName(child) != names[index])
            continue;
        if (last) {
            value = NodeText(child);
            return;
        }
        FollowPath(child, names, index + 1, value);
    }
}

} // namespace

int XmlDocument::Load(const std::string& path, XmlSpace space) {
    std::string bytes;
    const FileReadResult read = ReadRegularFile(path, kXmlFileMaxBytes, bytes);
    if (!read.Ok()) {
        // Cleared so that a failed read does not leave the previous file's nodes in place.
        m_doc.reset();
        return read.status == FileReadStatus::Missing ? kNotLoaded : kLoadError;
    }
    return LoadText(bytes, space);
}

int XmlDocument::LoadText(std::string_view text, XmlSpace space) {
    // load_buffer parses a copy of its own, so the bytes need not outlive the call.
    return LoadResult(m_doc.load_buffer(text.data(), text.size(), ParseOptions(space)));
}

std::string XmlDocument::SaveText() const {
    std::ostringstream out;
    out << kDeclaration;
    m_doc.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.str();
}

bool XmlDocument::Save(const std::string& path, AtomicFileWriter& writer) const {
    return writer.Save(path, SaveText());
}

std::vector<XmlNode> ElementsByTagName(XmlNode scope, std::string_view name) {
    std::vector<XmlNode> found;
    for (XmlNode node = scope.first_child(); node;) {
        if (node.type() == pugi::node_element && name == node.name())
            found.push_back(node);
        // Depth first, in document order, without recursion.
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        // At the end of a branch, climbs to the nearest node that still has a next sibling.
        // Stopping at scope keeps the walk from running on into scope's own siblings.
        while (node && node != scope && !node.next_sibling())
            node = node.parent();
        node = (node && node != scope) ? node.next_sibling() : XmlNode();
    }
    return found;
}

std::vector<XmlNode> ChildNodes(XmlNode node) {
    std::vector<XmlNode> children;
    for (XmlNode child : node.children())
        children.push_back(child);
    return children;
}

std::string_view LocalName(XmlNode node) {
    if (node.type() != pugi::node_element)
        return {};
    std::string_view name = node.name();
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::string NodeText(XmlNode node) {
    std::string text;
    CollectText(node, text);
    return text;
}

void SetNodeText(XmlNode node, std::string_view text) {
    while (node.first_child())
        node.remove_child(node.first_child());
    if (!text.empty())
        AppendText(node, text);
}

XmlNode AppendElement(XmlNode parent, std::string_view name) {
    XmlNode element = parent.append_child(pugi::node_element);
    element.set_name(std::string(name).c_str());
    return element;
}

XmlNode AppendText(XmlNode parent, std::string_view text) {
    XmlNode node = parent.append_child(pugi::node_pcdata);
    node.set_value(text.data(), text.size());
    return node;
}

bool IsXmlName(std::string_view text) {
    if (text.empty() || !IsNameStart(static_cast<unsigned char>(text.front())))
        return false;
    for (char c : text)
        if (!IsNameChar(static_cast<unsigned char>(c)))
            return false;
    return true;
}

std::optional<std::string> GetXmlNodeValueByPath(const std::vector<std::string>& names,
                                                 const XmlDocument& document) {
    std::optional<std::string> value;
    if (names.empty())
        return value;
    for (XmlNode element : ElementsByTagName(document.Document(), names.front())) {
        if (names.size() == 1) {
            // The search compared the full tag name, so this drops a prefixed tag: "a:b" is found,
            // but its local name is "b".
            if (LocalName(element) == names.front())
                return NodeText(element);
            continue;
        }
        FollowPath(element, names, 1, value);
    }
    return value;
}
