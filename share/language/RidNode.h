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
    // The translation of text (trimmed of blanks) when one applies and is not empty.
    virtual bool GetScreenText(const std::string& text, std::string* out) const = 0;
    virtual bool GetPrintText(const std::string& text, std::string* out) const = 0;

protected:
    static std::string TrimSpaces(const std::string& text);
};

class RID_node_single : public RID_node {
public:
    explicit RID_node_single(LangTableItem item) : m_item(std::move(item)) {}
    bool GetScreenText(const std::string& text, std::string* out) const override;
    bool GetPrintText(const std::string& text, std::string* out) const override;

private:
    bool Pick(const std::string& text, const std::string& value, std::string* out) const;
    LangTableItem m_item;
};

class RID_node_plural : public RID_node {
public:
    // A later item with the same base replaces an earlier one.
    void Add(const LangTableItem& item) { m_items[item.base] = item; }
    bool GetScreenText(const std::string& text, std::string* out) const override;
    bool GetPrintText(const std::string& text, std::string* out) const override;

private:
    const LangTableItem* Find(const std::string& text) const;
    std::unordered_map<std::string, LangTableItem> m_items;
};
