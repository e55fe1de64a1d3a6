#pragma once
// The help window: a window of its own in which F1, the Help buttons and the
// Help menu open help pages, beside the window that asked (it belongs to
// that window's top-level window and goes with it). One is open at a time;
// asking again shows the new page in it. Its view is the help pane's.
#include "platform/win/frames/CFrameWnd.h"

#include <string>

class CHelpHtmlView;

class HelpWindow : public CFrameWnd {
public:
    // Shows the URL in the help window of owner's top-level window (of the
    // main window when owner is null), made or brought to the front.
    static HelpWindow* Open(const std::string& url, CWnd* owner);
    // The open help window; null when none is open.
    static HelpWindow* Current();

    CHelpHtmlView* View() const;

protected:
    void PostNcDestroy() override;

private:
    HWND m_owner = nullptr;
};

// Opens the help window on the page of the topic, or, for a context without
// a topic, on the help's first page: the file "index.htm" at the top of the
// help folder. A page the help folder does not have shows the built-in page
// that says so.
void OpenHelpTopic(int rid, const std::string& topicPath, CWnd* owner);
// Makes the help window the viewer of the program's context help (F1, the
// Help buttons, Help Topics, Get Started).
void InstallHelpWindow();
