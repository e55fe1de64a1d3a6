#include "platform/win/framework/CRecentFileList.h"

#include "platform/sys/core/TextUtil.h"
#include "platform/sys/files/WinPath.h"
#include "platform/win/frames/FrameDefs.h"
#include "platform/win/framework/CCmdUI.h"
#include "platform/win/framework/CWinApp.h"
#include "platform/win/menus/CMenu.h"

#include <algorithm>

namespace {

std::size_t LastSeparator(const std::string& path) {
    return path.find_last_of("/\\");
}

// "/home/.../radio/file.h730": the first folder, "...", and as many of the
// last folders as fit before the file name.
std::string Abbreviate(const std::string& path, std::size_t max, bool atLeastName) {
    if (path.size() <= max)
        return path;
    std::size_t nameStart = LastSeparator(path);
    std::string fileName = nameStart == std::string::npos ? path : path.substr(nameStart + 1);
    std::size_t headEnd = path.find_first_of("/\\", 1);
    std::string head = headEnd == std::string::npos ? std::string() : path.substr(0, headEnd);
    std::string tail = path.substr(nameStart == std::string::npos ? 0 : nameStart);
    if (headEnd == std::string::npos || head.size() + 4 + tail.size() > max) {
        if (atLeastName || fileName.size() <= max)
            return fileName;
        return fileName.substr(0, max);
    }
    // Walk back over the folders before the file name while they fit.
    std::size_t at = nameStart;
    while (at > headEnd) {
        std::size_t previous = path.find_last_of("/\\", at - 1);
        if (previous == std::string::npos || previous < headEnd)
            break;
        std::string candidate = path.substr(previous, at - previous) + tail;
        if (head.size() + 4 + candidate.size() > max)
            break;
        tail = candidate;
        at = previous;
    }
    if (at == headEnd)
        return head + tail;
    return head + path[headEnd] + "..." + tail;
}

} // namespace

CRecentFileList::CRecentFileList(UINT nStart, const std::string& section, const std::string& entryFormat,
                                 int size, int maxDisplayLength)
    : m_arrNames(static_cast<std::size_t>(std::max(size, 0))), m_strSectionName(section),
      m_strEntryFormat(entryFormat), m_nStart(nStart), m_nMaxDisplayLength(maxDisplayLength) {}

void CRecentFileList::Add(const std::string& path) {
    if (path.empty() || m_arrNames.empty())
        return;
    auto it = std::find(m_arrNames.begin(), m_arrNames.end(), path);
    if (it == m_arrNames.end())
        it = m_arrNames.end() - 1; // the oldest entry falls off
    std::rotate(m_arrNames.begin(), it, it + 1);
    m_arrNames.front() = path;
}

void CRecentFileList::Remove(int index) {
    if (index < 0 || index >= GetSize())
        return;
    m_arrNames.erase(m_arrNames.begin() + index);
    m_arrNames.emplace_back();
}

BOOL CRecentFileList::GetDisplayName(std::string& name, int index, const std::string& curDir,
                                     BOOL atLeastName) const {
    if (index < 0 || index >= GetSize() || m_arrNames[static_cast<std::size_t>(index)].empty())
        return FALSE;
    // A menu shows text; the list keeps the paths that open the files.
    const std::string path = PathAsText(m_arrNames[static_cast<std::size_t>(index)]);
    std::size_t slash = LastSeparator(path);
    std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    std::string dir = curDir;
    if (!dir.empty() && dir.back() != '/' && dir.back() != '\\')
        dir += '/';
    if (!dir.empty() && folder == dir)
        name = path.substr(slash + 1);
    else
        name = Abbreviate(path, static_cast<std::size_t>(std::max(m_nMaxDisplayLength, 4)), atLeastName);
    return TRUE;
}

void CRecentFileList::ReadList() {
    CWinApp* app = AfxGetApp();
    if (!app)
        return;
    for (int i = 0; i < GetSize(); ++i)
        m_arrNames[static_cast<std::size_t>(i)] =
            app->GetProfileString(m_strSectionName, FormatString(m_strEntryFormat.c_str(), i + 1), "");
}

void CRecentFileList::WriteList() {
    CWinApp* app = AfxGetApp();
    if (!app)
        return;
    for (int i = 0; i < GetSize(); ++i)
        app->WriteProfileString(m_strSectionName, FormatString(m_strEntryFormat.c_str(), i + 1),
                                m_arrNames[static_cast<std::size_t>(i)]);
}

namespace {

// "&" in a file name shows as itself in a menu.
std::string EscapeMnemonics(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += '&';
        out += c;
    }
    return out;
}

} // namespace

void CRecentFileList::UpdateMenu(CCmdUI* cmdUI) {
    CMenu* menu = cmdUI->m_pMenu;
    if (!menu) {
        cmdUI->Enable(!m_arrNames.empty() && !m_arrNames.front().empty());
        return;
    }
    // A menu made or translated afresh (in another display language) brings
    // its own text for the empty list: any text but the entry put there.
    const std::string current = menu->GetMenuString(cmdUI->m_nID, MF_BYCOMMAND);
    if (m_strOriginal.empty() || current != m_shownFirst)
        m_strOriginal = current;
    // The entries shown last time go; the first item stays as the place of the list.
    for (int i = 1; i < GetSize(); ++i)
        menu->DeleteMenu(cmdUI->m_nID + static_cast<UINT>(i), MF_BYCOMMAND);
    if (m_arrNames.empty() || m_arrNames.front().empty()) {
        cmdUI->SetText(m_strOriginal);
        cmdUI->Enable(FALSE);
        m_shownFirst = m_strOriginal;
        return;
    }
    UINT shown = 0;
    for (int i = 0; i < GetSize(); ++i) {
        std::string name;
        if (!GetDisplayName(name, i, std::string()))
            break;
        int number = static_cast<int>(m_nStart) + i + 1;
        std::string text = (number < 10 ? FormatString("&%d ", number) : FormatString("%d ", number)) +
                           EscapeMnemonics(name);
        UINT id = cmdUI->m_nID + static_cast<UINT>(i);
        if (i == 0) {
            menu->ModifyMenu(cmdUI->m_nIndex, MF_BYPOSITION | MF_STRING, id, text);
            m_shownFirst = text;
        } else {
            menu->InsertMenu(cmdUI->m_nIndex + static_cast<UINT>(i), MF_BYPOSITION | MF_STRING, id, text);
        }
        ++shown;
    }
    // The caller's walk over the menu goes on after the inserted entries.
    cmdUI->m_nIndex += shown - 1;
    cmdUI->m_nIndexMax += shown - 1;
    cmdUI->m_bEnableChanged = TRUE;
}
