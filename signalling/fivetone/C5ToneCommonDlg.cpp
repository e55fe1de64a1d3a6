/*
 * Holds the three pages of the 5-tone common settings and the two gap combos that link pages 1 and
 * 2. The combos are members here because one acts on the other across pages; each page binds its
 * own to a window. After a store, the derived values are calculated again from the image.
 */
#include "signalling/fivetone/C5ToneCommonDlg.h"

#include "data/signalling/ToneTimerTables.h"
#include "share/program/HLogPrint.h"
#include "signalling/fivetone/C5ToneCommonPage1Dlg.h"
#include "signalling/fivetone/C5ToneCommonPage2Dlg.h"
#include "signalling/fivetone/C5ToneCommonPage3Dlg.h"

C5ToneCommonDlg::C5ToneCommonDlg(RadioDataImage* image, CWnd* parent)
    : SettingsTabContainer(IDD, parent, image, "Tone5_Common", {"Common 1", "Common 2", "Common 3"}) {}

std::unique_ptr<SettingsPage> C5ToneCommonDlg::MakePage(int index) {
    if (index == 0)
        return std::make_unique<C5ToneCommonPage1Dlg>(this, m_image);
    if (index == 1)
        return std::make_unique<C5ToneCommonPage2Dlg>(this, m_image);
    // Every index but 0 and 1 gives page 3, so a fourth tab title needs a branch here.
    return std::make_unique<C5ToneCommonPage3Dlg>(this, m_image);
}

void C5ToneCommonDlg::CreatePages() {
    // The pages bind the combos to their windows, so the limit can be applied only after this
    // call.
    SettingsTabContainer::CreatePages();
    // The tabs exist only when every page does.
    if (Tabs().GetItemCount() > 0)
        m_lastGap.OnSelChange();
}

// Nothing is shown from or stored into a page that does not exist: the
// dialog ends as if cancelled.
bool C5ToneCommonDlg::ContinueWithoutPageWindows() {
    HS_LOG(kLogError, "a page window of the 5-Tone Common dialog could not be created");
    EndDialog(IDCANCEL);
    return false;
}

void C5ToneCommonDlg::SetSetupTypeOnOtherPages(const FiveToneCommonPage* changed, int index) {
    for (int i = 0; i < PageCount(); ++i)
        if (auto* page = dynamic_cast<FiveToneCommonPage*>(Page(i)); page && page != changed)
            page->SetSetupType(index);
}

void C5ToneCommonDlg::OnStored() {
    CalcFiveToneCommonValues(m_image);
}
