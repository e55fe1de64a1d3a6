/*
 * Sends one rid to two independent places, so the related items are filled even while the help
 * pane is hidden.
 */
#include "ui/floating/FloatingItemHelp.h"

#include "ui/floating/CDialogDmy.h"
#include "ui/help/CHelpTopics.h"
#include "ui/related/CRelatedDlg.h"
#include "ui/related/CRelatedItem.h"

void ShowFloatingItemHelp(CDialogDmy* screen, int rid) {
    if (!screen)
        return;
    if (screen->IsHelpVisible())
        screen->HelpPane().ShowTopic(rid);
    if (CRelatedDlg* related = screen->RelatedWindow())
        related->Pane().FillRelatedItems(rid);
}
