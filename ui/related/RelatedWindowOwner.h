#pragma once
// The related-items window as a settings dialog keeps it. The dialog holds
// one of these and forwards four messages and its focus changes:
//
//   CPowerSavingDlg::CPowerSavingDlg(...) : CDialog(IDD, parent), m_related(this) {
//       ON_WM_SHOWWINDOW(&CPowerSavingDlg::OnShowWindow);  // m_related.OnOwnerShowWindow(show, status)
//       ON_WM_MOVE(&CPowerSavingDlg::OnMove);              // m_related.OnOwnerMove()
//       ON_WM_DESTROY(&CPowerSavingDlg::OnDestroy);        // m_related.OnOwnerDestroy()
//       ON_BN_CLICKED(kRelationButton, ...);               // m_related.ToggleWindow()
//       ON_CONTROL_RANGE(CBN_SETFOCUS, ...);               // m_related.ShowRelatedItems(MakeRid(0, IDD, id))
//   }
//
// The window opens beside the dialog when the dialog first shows, if
// View > Related Item is on and the user did not close it last time
// ("RelatedScreen"/"Common"); it follows the dialog when that moves; the
// "Relation" button shows or hides it; when the dialog goes, whether it was
// closed by the user is kept for the next dialog.
#include "ui/related/CRelatedDlg.h"

#include <memory>

class CDialog;

class RelatedWindowOwner {
public:
    explicit RelatedWindowOwner(CDialog* owner);
    ~RelatedWindowOwner();
    RelatedWindowOwner(const RelatedWindowOwner&) = delete;
    RelatedWindowOwner& operator=(const RelatedWindowOwner&) = delete;

    // The owner's WM_SHOWWINDOW: its first show creates the window.
    void OnOwnerShowWindow(BOOL show, UINT status);
    // The owner's WM_MOVE: the window follows while it is meant to be seen.
    void OnOwnerMove();
    // The owner's "Relation" button: a shown window hides, a hidden one shows.
    void ToggleWindow();
    // The owner's WM_DESTROY: keeps whether the next dialog shows the window.
    void OnOwnerDestroy();

    // A setting of the owner got the focus: the window's table shows its
    // related items (0 while there is no window). A screen with a current
    // channel or code tells the table first, through Table().
    int ShowRelatedItems(int settingId);
    // The window's table; null before the window exists.
    RelatedItemsPane* Table();
    // The window itself; null before the owner first showed.
    CRelatedDlg* Window();

private:
    bool HasWindow() const;

    std::unique_ptr<CRelatedDlg> m_window;
    bool m_shown = false; // the window is meant to be seen beside the owner
};
