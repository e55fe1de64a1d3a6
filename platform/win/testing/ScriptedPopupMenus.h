#pragma once
// Answers popup menus (TrackPopupMenu) from a queue of command ids and
// records the texts of the items each menu showed, so a test sees what the
// owner's WM_INITMENUPOPUP made of it. A popup with no queued answer fails
// the test and chooses nothing; answers never used fail it too.
#include "platform/win/menus/CMenu.h"

#include <deque>
#include <string>
#include <vector>

class ScriptedPopupMenus {
public:
    ScriptedPopupMenus();
    ~ScriptedPopupMenus();
    ScriptedPopupMenus(const ScriptedPopupMenus&) = delete;
    ScriptedPopupMenus& operator=(const ScriptedPopupMenus&) = delete;

    // Queues the command to choose from the next popup (0: close it without a choice).
    void Choose(UINT command);
    struct Shown {
        std::vector<std::string> items; // texts of the top level; "-" for a separator
        POINT point;
        HWND owner;
    };
    const std::vector<Shown>& Records() const { return m_records; }

private:
    UINT Respond(const PopupMenuRequest& request);
    std::deque<UINT> m_answers;
    std::vector<Shown> m_records;
};
