/*
 * Routes the help requests of screens and dialogs to one shared provider pointer. Requests for a
 * context number all end in OpenHelp, which only writes a debug line while no provider is
 * installed. F1 asks the provider whether the focused control has a topic before it settles on the
 * screen's key.
 */
#include "ui/help/ContextHelp.h"

#include "platform/sys/core/DebugOutput.h"
#include "platform/win/windows/CWnd.h"
#include "share/language/LanguageTable.h"

namespace {

HelpProvider* g_helpProvider = nullptr;

void OpenHelp(int rid, CWnd* owner) {
    if (g_helpProvider)
        g_helpProvider->ShowHelpContext(rid, owner);
    else
        DebugPrintf("Help: no help for context %d\n", rid);
}

} // namespace

void SetHelpProvider(HelpProvider* provider) {
    g_helpProvider = provider;
}

HelpProvider* GetHelpProvider() {
    return g_helpProvider;
}

void ShowHelpContents(CWnd* window) {
    if (g_helpProvider)
        g_helpProvider->ShowContents(window);
    else
        DebugPrintf("Help: no help contents\n");
}

void ShowHelpContextOf(int rid, CWnd* window) {
    OpenHelp(rid, window);
}

void ShowHelpTopicOr(int rid, int fallbackRid, CWnd* window) {
    // Without a provider the fallback key is chosen, and it is the number the debug line shows.
    const bool hasTopic = g_helpProvider && g_helpProvider->HasHelpTopic(rid);
    OpenHelp(hasTopic ? rid : fallbackRid, window);
}

void ShowScreenHelp(int screenId, CWnd* window, int subScreen) {
    // With no focus the control id is 0, so both keys are the same.
    CWnd* focus = CWnd::GetFocus();
    ShowHelpTopicOr(MakeRid(subScreen, screenId, focus ? focus->GetDlgCtrlID() : 0),
                    MakeRid(subScreen, screenId, 0), window);
}

void ShowControlHelp(CWnd* dialog, int screenId, int subScreen) {
    if (!dialog || !dialog->GetSafeHwnd())
        return;
    CWnd* help = dialog->GetDlgItem(kHelpButtonId);
    CWnd* focus = CWnd::GetFocus();
    if (!help || !focus || focus->GetSafeHwnd() != help->GetSafeHwnd())
        return;
    OpenHelp(MakeRid(subScreen, screenId, 0), dialog);
}
