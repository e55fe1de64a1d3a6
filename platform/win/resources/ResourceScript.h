#pragma once
// The parsed contents of one resource script: dialog templates, menus,
// accelerator tables, tool bars, the string table and the picture files of
// BITMAP and ICON statements, found by their numeric ids.
#include "platform/win/resources/RcLexer.h"
#include "platform/win/resources/ResourceTemplates.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class ResourceScript {
public:
    // Parses script text; throws RcError naming the source, line and token.
    // Without a reader the script can include nothing.
    static ResourceScript Parse(std::string_view text, const std::string& source,
                                const RcIncludeReader& include = {});
    // Reads included files from a folder (a ":/" folder: embedded ones).
    static RcIncludeReader IncludeFrom(const std::string& folder);
    // Reads and parses a file (a ":/" path reads an embedded Qt resource),
    // and the files it includes from its own folder; throws RcError when
    // one cannot be read or parsed.
    static ResourceScript Load(const std::string& path);

    const DialogTemplate* FindDialog(UINT id) const;
    const MenuTemplate* FindMenu(UINT id) const;
    const AcceleratorTemplate* FindAccelerators(UINT id) const;
    const ToolBarTemplate* FindToolBar(UINT id) const;
    const std::string* FindString(UINT id) const;
    // The picture file of a BITMAP or ICON statement, found beside the script
    // (an embedded script's pictures are embedded with it); empty when none.
    std::string FindImageFile(UINT id) const;
    // The names the script's headers give the number, in name order; empty
    // when none does. Messages about the program's own tables name ids by them.
    std::vector<std::string> NamesOf(long number) const;

    const std::map<UINT, DialogTemplate>& Dialogs() const { return m_dialogs; }
    const std::map<UINT, MenuTemplate>& Menus() const { return m_menus; }
    const std::map<UINT, AcceleratorTemplate>& AcceleratorTables() const { return m_accelerators; }
    const std::map<UINT, std::string>& Strings() const { return m_strings; }

private:
    friend class RcParser;
    std::map<UINT, DialogTemplate> m_dialogs;
    std::map<UINT, MenuTemplate> m_menus;
    std::map<UINT, AcceleratorTemplate> m_accelerators;
    std::map<UINT, ToolBarTemplate> m_toolbars;
    std::map<UINT, std::string> m_strings;
    std::map<UINT, std::string> m_images; // file names as the script writes them
    std::string m_folder;                 // the folder of a loaded script, with its '/'
    std::multimap<long, std::string> m_names;
};
