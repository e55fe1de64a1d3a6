#pragma once
#include "resources/ResourceIds.h"
// The Help button and F1 of the screens: they open the help file at the
// context number of the focused control or of the screen (a screen key,
// MakeRid). The help file and its map of topics are reached through the
// installed HelpProvider (the program installs its help window,
// HelpWindow.h, which says so itself when no help pages are installed);
// without one, help opens nothing.
class CWnd;

// The id of the Help button ("?") of the dialogs.
constexpr int kHelpButtonId = IDC_HELP_BUTTON;

class HelpProvider {
public:
    virtual ~HelpProvider() = default;
    // True when the help map holds a topic for the screen key.
    virtual bool HasHelpTopic(int rid) const = 0;
    // Opens the help file at the context number in a window that belongs to
    // owner (to no window when owner is null).
    virtual void ShowHelpContext(int rid, CWnd* owner) = 0;
    // Opens the help file at its own first page; a provider without one
    // opens nothing.
    virtual void ShowContents(CWnd* /*owner*/) {}
};

// Installs the provider (null removes it); the caller keeps it alive.
void SetHelpProvider(HelpProvider* provider);
HelpProvider* GetHelpProvider();

// Help > Help Topics: the help file's first page.
void ShowHelpContents(CWnd* window);
// The topic of a context number (a screen key).
void ShowHelpContextOf(int rid, CWnd* window);
// The topic of rid when the help map has one, else the topic of fallbackRid.
void ShowHelpTopicOr(int rid, int fallbackRid, CWnd* window);
// F1: the topic of (sub-screen, screen, focused control) when the help map
// has one, else the screen's own topic under the sub-screen.
void ShowScreenHelp(int screenId, CWnd* window, int subScreen = 0);
// The Help button: the screen's topic under the sub-screen, only while the
// dialog's Help button has the focus.
void ShowControlHelp(CWnd* dialog, int screenId, int subScreen);
