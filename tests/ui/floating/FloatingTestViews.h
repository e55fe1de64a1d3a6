#pragma once
// Views that exist only in the tests, to exercise the floating screens:
// three grid views (a grid of four columns, one per test template, and an
// edit after it) that record what the screen asks of them, and a button
// bar whose buttons call the screen as a screen's own bar would.
#include "platform/win/frames/CFormView.h"
#include "ui/floating/FloatingPaneView.h"

#include <string>
#include <vector>

// What the test views were asked, in order ("save 9625", "next group", ...).
std::vector<std::string>& FloatingViewLog();

class TestGridView : public CFormView, public FloatingPaneView {
public:
    explicit TestGridView(UINT templateId);
    void OnInitialUpdate() override;
    void SaveAllCells() override;
    void LoadGrid() override;
    void ShowCurrentGroup() override;
    void NextGroup() override;
    void PreviousGroup() override;

private:
    void Log(const std::string& what);
    // Copy and Auto Grid Width, as the screen passes them on.
    void OnCopy();
    void OnAutoGridWidth();
};

class TestSystemView : public TestGridView {
    HS_DECLARE_DYNCREATE(TestSystemView)
public:
    TestSystemView() : TestGridView(9625) {}
};

class TestEncodeView : public TestGridView {
    HS_DECLARE_DYNCREATE(TestEncodeView)
public:
    TestEncodeView() : TestGridView(9626) {}
};

class TestDecodeView : public TestGridView {
    HS_DECLARE_DYNCREATE(TestDecodeView)
public:
    TestDecodeView() : TestGridView(9627) {}
};

// Help shows or hides the screen's help pane, OK and Cancel end the screen.
class TestButtonBar : public CFormView {
    HS_DECLARE_DYNCREATE(TestButtonBar)
public:
    TestButtonBar();

private:
    void OnHelp();
    void OnOKButton();
    void OnCancelButton();
};

// Registers the test views for the three screens (panes 0-2 of the system
// screens, 1-2 of the list screen, the bar as pane 3 of each); Unregister
// removes them all.
void RegisterFloatingTestViews();
void UnregisterFloatingTestViews();
