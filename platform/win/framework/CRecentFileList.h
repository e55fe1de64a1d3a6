#pragma once
// The recent-file list: the last files opened or saved, newest first, kept
// in the profile under a section with one entry a file ("File%d", from 1).
// ReadList and WriteList are the replaceable store; UpdateMenu shows the
// entries as "&1 name" items in place of the first recent-file item of a
// menu (ids 57616 on), numbered from nStart + 1.
#include "platform/win/messages/WinTypes.h"

#include <string>
#include <vector>

class CCmdUI;

class CRecentFileList {
public:
    CRecentFileList(UINT nStart, const std::string& section, const std::string& entryFormat, int size,
                    int maxDisplayLength = 30);
    virtual ~CRecentFileList() = default;

    // Puts the path first; an entry already there moves up, the oldest falls off.
    virtual void Add(const std::string& path);
    virtual void Remove(int index);
    int GetSize() const { return static_cast<int>(m_arrNames.size()); }
    std::string& operator[](int index) { return m_arrNames[static_cast<std::size_t>(index)]; }
    const std::string& operator[](int index) const { return m_arrNames[static_cast<std::size_t>(index)]; }

    // The name shown for an entry: the file name alone in curDir, else the
    // path cut to the display length with "..." in the middle (the file name
    // stays whole when atLeastName is set). FALSE for an empty entry.
    virtual BOOL GetDisplayName(std::string& name, int index, const std::string& curDir,
                                BOOL atLeastName = TRUE) const;
    virtual void UpdateMenu(CCmdUI* cmdUI);

    // The store: the application's profile by default.
    virtual void ReadList();
    virtual void WriteList();

    std::vector<std::string> m_arrNames;
    std::string m_strSectionName;
    std::string m_strEntryFormat;
    UINT m_nStart;
    int m_nMaxDisplayLength;
    std::string m_strOriginal; // the menu text shown while the list is empty

private:
    std::string m_shownFirst; // the text last put in the first item's place
};
