#pragma once
// A floating screen: a modal, resizable window (template 166, no controls
// of its own) for the screens too large for a dialog of fixed controls:
// 5-Tone System (406), 2-Tone System (404) and Contact List/RX Group List
// (650). Its whole client area is a help frame (CHelpFrameWnd) that holds
// the screen's views, the button bar and the help pane; the related-items
// window stands beside it (never on the system screens). The views edit
// the image copy the screen was given; OK makes every view write its cells
// back (FloatingPaneView::SaveAllCells) and Cancel leaves the copy to be
// dropped. Its size, splitter positions, the views' column widths and the
// help pane's height are kept in its profile section.
//
// The button bar (pane 3) reaches the screen through FromPane and calls
// ShowHelpPane, ToggleRelatedWindow, ShowRelatedItems, OnOK and OnCancel.
#include "platform/win/dialogs/CDialog.h"
#include "resources/ResourceIds.h"
#include "ui/floating/ContactDragState.h"
#include "ui/related/RelatedWindowOwner.h"

#include <memory>
#include <string>

class CHelpFrameWnd;
class CHelpTopics;
struct RadioDataImage;

// The floating screens by screen id.
constexpr int kTwoToneSystemScreen = 404;
constexpr int kFiveToneSystemScreen = 406;
constexpr int kContactListScreen = 650;

// The English title of a floating screen, translated under the screen's own
// key (sub-screen 0, screen id, control 0): no dialog template carries it, so
// a language file's maker finds it here.
const char* FloatingScreenTitle(int screenId);

class CDialogDmy : public CDialog {
public:
    static constexpr UINT IDD = IDD_FLOATING_SCREEN;

    // The screen edits image (the caller's copy); its screen id is 101 and
    // its help row 3 (bar 1 locked while help is hidden) until set.
    explicit CDialogDmy(RadioDataImage* image, CWnd* parent = nullptr);
    ~CDialogDmy() override;

    int GetScreenId() const { return m_screenId; }
    void SetScreenId(int screenId) { m_screenId = screenId; }
    // The help pane's row of the frame and the bar locked while it is hidden.
    void SetHelpRow(int helpRow, int lockValue);
    RadioDataImage* GetImage() const { return m_image; }
    CHelpFrameWnd& Frame() { return *m_frame; }
    CHelpTopics& HelpPane() { return *m_helpPane; }
    bool IsHelpVisible() const { return m_helpVisible != 0; }
    // True while OK makes the views write their cells back.
    bool IsClosing() const { return m_closing != 0; }

    // The floating screen that holds the window (a view, the button bar, a
    // control of theirs); null when none.
    static CDialogDmy* FromPane(CWnd* window);

    // Shows the help pane at its saved height (at least 160) or hides it;
    // hiding keeps the help row's height as "Help" unless keepSize.
    void ShowHelpPane(bool show, bool keepSize);
    // The list screen: the contact list reloads, the RX group list shows
    // its current group again.
    void RefreshContactPanes();
    // The related-items window shows the items of the control of the
    // button bar (RID (0, 166, control)).
    void ShowRelatedItems(int controlId);
    // Shows a hidden related-items window, hides a shown one.
    void ToggleRelatedWindow();
    // The related-items window; null while it does not exist.
    CRelatedDlg* RelatedWindow() { return m_related.Window(); }
    // The list screen: the contacts being dragged from the contact list to
    // the RX group list.
    ContactDragState& ContactDrag() { return m_contactDrag; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    // F2 and F4 step the RX group of the list screen.
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    std::string Section() const;
    bool IsListScreen() const;
    void PlaceWindow(int width, int height, int restoreWidth, int restoreHeight);
    void PlaceRows();
    void SaveGridWidths();
    void SavePlacement();
    void OnDestroyMessage();
    void OnSizeMessage(UINT type, int width, int height);
    void OnGetMinMaxInfo(MINMAXINFO* info);
    void OnInitMenu(CMenu* menu);
    void OnShowWindowMessage(BOOL show, UINT status);
    void OnMoveMessage(int x, int y);
    LRESULT OnFirstShown(WPARAM, LPARAM);
    void OnActiveViewCommand(UINT id);
    void OnAutoGridWidth();

    CRect m_minRect;
    CRect m_placedRect;
    std::unique_ptr<CHelpFrameWnd> m_frame;
    std::unique_ptr<CHelpTopics> m_helpPane;
    int m_helpRow = 3;
    int m_lockValue = 1;
    int m_screenId = 101;
    int m_helpVisible = 0;
    RadioDataImage* m_image;
    int m_closing = 0;
    RelatedWindowOwner m_related;
    ContactDragState m_contactDrag;
    bool m_shownOnce = false;
};
