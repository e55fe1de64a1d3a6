#pragma once
// The small "Related Items" window a settings dialog keeps against its
// right edge: its only child is a related-items table. Its close box hides
// it (the user closed it) without destroying it.
#include "platform/win/dialogs/CDialog.h"
#include "resources/ResourceIds.h"
#include "ui/related/CRelatedItem.h"
#include "ui/related/OwnerClickWatch.h"

#include <memory>

class CRelatedDlg : public CDialog {
public:
    static constexpr UINT IDD = IDD_RELATED;

    // The window object of the owner and its table; no window yet.
    explicit CRelatedDlg(CWnd* owner);
    ~CRelatedDlg() override;

    // Creates the window, hidden, owned by the owner's window.
    BOOL Create();
    // Shows the window once the owner that is being shown is on the screen:
    // shown before its owner, a window manager may put it below other windows.
    void ShowAfterOwner();
    // Puts the window flush against the owner's right edge (or its left
    // edge), with the owner's top and height and its own width (both by
    // their frames), on the work area (RelatedWindowPlace).
    void PlaceBesideOwner();
    // Where the window lies over its owner (a screen with no room beside
    // it), brings it above the owner without taking the keyboard.
    void KeepInSight();

    CRelatedItem& Pane() { return *m_pane; }
    bool IsClosedByUser() const { return m_closedByUser != 0; }
    void SetClosedByUser(bool closed) { m_closedByUser = closed ? 1 : 0; }

    BOOL OnInitDialog() override;

private:
    void OnShowWindow(BOOL show, UINT status);
    void OnSize(UINT type, int width, int height);
    void OnClose();
    LRESULT OnPlaceAgain(WPARAM, LPARAM);
    LRESULT OnShowAfterOwner(WPARAM, LPARAM);

    std::unique_ptr<CRelatedItem> m_pane;
    CWnd* m_owner;
    // A window manager may raise a modal owner over the windows it owns at
    // each click in it; the window comes up again after each one.
    std::unique_ptr<OwnerClickWatch> m_ownerWatch;
    int m_closedByUser = 0;
};
