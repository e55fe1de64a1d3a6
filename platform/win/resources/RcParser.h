#pragma once
// Reads the resource statements of a tokenized script into a ResourceScript:
// DIALOG/DIALOGEX with their control statements, STRINGTABLE, MENU,
// ACCELERATORS, TOOLBAR, BITMAP and ICON, with the default styles each
// statement implies.
#include "platform/win/resources/RcLexer.h"
#include "platform/win/resources/ResourceScript.h"

#include <vector>

class RcParser {
public:
    // Throws RcError at the first statement it cannot read.
    static void Parse(std::vector<RcToken> tokens, const std::string& source, ResourceScript& out);

private:
    RcParser(std::vector<RcToken> tokens, const std::string& source, ResourceScript& out)
        : m_tokens(std::move(tokens)), m_source(source), m_out(out) {}

    void ParseResource();
    void ParseDialog(UINT id, int line);
    void ParseDialogOptions(DialogTemplate& dialog);
    void ParseControl(DialogTemplate& dialog);
    void ParseControlTail(DialogItemTemplate& item, DWORD defaultStyle);
    void ParseStringTable();
    void ParseMenu(UINT id, int line);
    void ParseMenuItems(std::vector<MenuItemTemplate>& items);
    UINT ParseMenuOptions();
    void ParseAccelerators(UINT id, int line);
    AcceleratorEntry ParseAcceleratorEntry();
    void ParseToolBar(UINT id);
    void ParseImage(UINT id);

    UINT ParseId();
    DWORD ParseStyle(DWORD defaults);
    long ParsePrimary();
    long ParseValue();
    std::string ParseText();
    void SkipMemoryOptions();
    void SkipLanguage();
    void ExpectBegin();
    bool AtEnd();

    const RcToken& Peek(std::size_t ahead = 0) const;
    const RcToken& Next();
    bool IsWord(const char* word, std::size_t ahead = 0) const;
    bool IsPunct(char c) const;
    bool Accept(char punct);
    void Expect(char punct);
    [[noreturn]] void Fail(const std::string& problem) const;

    std::vector<RcToken> m_tokens;
    const std::string& m_source;
    ResourceScript& m_out;
    std::size_t m_pos = 0;
};
