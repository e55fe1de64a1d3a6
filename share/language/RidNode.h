#pragma once
// Nodes of the language table: the translations filed under one screen key.
// A key with one entry holds that entry; a key with several (the header
// cells of one grid, the items of one list) holds them by their English text.
#include <string>
#include <unordered_map>

struct LangTableItem {
    std::string base;   // the English text the translation replaces
    std::string string; // the screen text
    std::string print;  // the text for the HTML print
};

class RID_node {
public:
    virtual ~RID_node() = default;
    // The translation of text (trimmed of blanks) when one applies and is not
    // empty. The language file cannot keep the line breaks that begin or end
    // a text (its reader drops the white space around every value), so a text
    // such as "File not found\nFile path : \n" is matched without them and
    // its translation gets them back.
    virtual bool GetScreenText(const std::string& text, std::string* out) const;
    virtual bool GetPrintText(const std::string& text, std::string* out) const;

protected:
    static std::string TrimSpaces(const std::string& text);
    // The item filed under the English text; null when none is.
    virtual const LangTableItem* Find(const std::string& base) const = 0;

private:
    bool Translate(const std::string& text, std::string LangTableItem::*field, std::string* out) const;
};

class RID_node_single : public RID_node {
public:
    explicit RID_node_single(LangTableItem item) : m_item(std::move(item)) {}

protected:
    const LangTableItem* Find(const std::string& base) const override;

private:
    LangTableItem m_item;
};

class RID_node_plural : public RID_node {
public:
    // A later item with the same base replaces an earlier one.
    void Add(const LangTableItem& item) { m_items[item.base] = item; }

protected:
    const LangTableItem* Find(const std::string& base) const override;

private:
    std::unordered_map<std::string, LangTableItem> m_items;
};
