#pragma once
// The one view of the document, in the main window's top-left cell. It
// hosts the main information pane and keeps the slots of the other panes
// the main frame places, so that every screen reaches the working image and
// the other panes through it; it carries the View menu's state: the shown
// column groups of the list panes, the screen font rate, the help and
// related-items panes, and the display mode.
#include "app/MainItemColumnTable.h"
#include "platform/win/CScrollView.h"

class CCmdUI;
class CHestaraDoc;

// 0 channel mode (the channel list in the middle row), 1 zone mode.
extern int g_MainPaneMode;

class CHestaraView : public CScrollView {
    HS_DECLARE_DYNCREATE(CHestaraView)

public:
    CHestaraView();
    ~CHestaraView() override;

    CHestaraDoc* GetDocument() const;
    void OnInitialUpdate() override;

    // The main window laid out again, then every pane rebuilt from the image.
    void UpdateAllPanes();
    // The grid panes of the middle row go to their first data cells.
    void GoToFirstCells();

    // The main-item rows of the list pane in the middle row; none for a
    // pane without columns.
    MainItemColumnTable* GetMainItemTable();
    // The check mark of a font-size command (32951-32954).
    void UpdateFontRateCommand(CCmdUI* cmdUI);

    // View > Sub Items: the flags follow the panes and go to the profile.
    bool IsHelpPaneShown() const { return m_helpShown != 0; }
    bool IsRelatedPaneShown() const { return m_relatedShown != 0; }
    void ToggleHelpPane();
    void ToggleRelatedPane();

private:
    int m_fit = 0;
    int m_helpShown;
    int m_relatedShown;
};

// The one main view; none before it is made and after it goes.
extern CHestaraView* g_MainView;
