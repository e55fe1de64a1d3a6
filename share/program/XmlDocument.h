#pragma once
// A thin layer over the XML parser with the few document operations that the
// XML profile and the language file share: load, find elements by tag name
// anywhere, walk child nodes, read an element's text, build and save.
#include "platform/sys/files/AtomicFileWriter.h"

#include <pugixml.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using XmlNode = pugi::xml_node;

// How white space is read. Drop: text nodes of nothing but white space are
// not part of the document and line ends are normalised, as readers of
// language files expect. Keep: every byte of text stays as it is in the file,
// so a document that is rewritten keeps its layout and its values exactly.
enum class XmlSpace { Drop, Keep };

// The largest XML file read: a profile holds a few hundred settings and a
// language file the texts of every screen, each far below a megabyte.
inline constexpr std::size_t kXmlFileMaxBytes = 32 * 1024 * 1024;

class XmlDocument {
public:
    // Load results: 0 loaded, 1 missing file or not well-formed, negative
    // for any other failure (the file cannot be read, is no regular file or
    // is larger than kXmlFileMaxBytes, no memory).
    static constexpr int kLoaded = 0;
    static constexpr int kNotLoaded = 1;
    static constexpr int kLoadError = -1;

    int Load(const std::string& path, XmlSpace space = XmlSpace::Drop);
    int LoadText(std::string_view text, XmlSpace space = XmlSpace::Drop);

    // The document node (parent of the document element).
    XmlNode Document() const { return m_doc; }
    // The root element; empty when the document has none.
    XmlNode DocumentElement() const { return m_doc.document_element(); }

    // The document as UTF-8 text with an XML declaration that says so,
    // written without added indentation.
    std::string SaveText() const;
    // Saves through the writer, so the file is replaced whole or not at all.
    bool Save(const std::string& path, AtomicFileWriter& writer = DefaultFileWriter()) const;

private:
    pugi::xml_document m_doc;
};

// Elements below scope (not scope itself) whose tag name is name, in document order.
std::vector<XmlNode> ElementsByTagName(XmlNode scope, std::string_view name);
// Every child node (elements, texts, comments) in order.
std::vector<XmlNode> ChildNodes(XmlNode node);
// An element's name without its namespace prefix; empty for other nodes.
std::string_view LocalName(XmlNode node);
// An element's value as read without a schema: all the text below it, in order.
std::string NodeText(XmlNode node);
// Replaces everything below the element by one text node (none for empty text).
void SetNodeText(XmlNode node, std::string_view text);
// Creates an element or a text node as the last child of parent.
XmlNode AppendElement(XmlNode parent, std::string_view name);
XmlNode AppendText(XmlNode parent, std::string_view text);
// True when text is a name an element may carry, so a document built with it
// still parses.
bool IsXmlName(std::string_view text);

// Follows a path of element names: the first selects elements of that tag name
// anywhere in the document; below each of them, the child whose local name is
// the next name is taken, down to the last name, where the first matching
// child gives its text. Every element reached at the end overwrites the
// result, so the last one in document order wins; none gives no value.
std::optional<std::string> GetXmlNodeValueByPath(const std::vector<std::string>& names,
                                                 const XmlDocument& document);
