#include "ui/floating/FloatingItemHelp.h"

#include "ui/floating/CDialogDmy.h"
#include "ui/help/CHelpTopics.h"
#include "ui/related/CRelatedDlg.h"
#include "ui/related/CRelatedItem.h"

namespace {

// The help pane's pages of a setting are its "sub-screen 101" topics.
constexpr int kHelpTopicKind = 101;

} // namespace

void ShowFloatingItemHelp(CDialogDmy* screen, int rid) {
    if (!screen)
        return;
    if (screen->IsHelpVisible())
        screen->HelpPane().ShowTopic(rid, kHelpTopicKind);
    if (CRelatedDlg* related = screen->RelatedWindow())
        related->Pane().FillRelatedItems(rid);
}
