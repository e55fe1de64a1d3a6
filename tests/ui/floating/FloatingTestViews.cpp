/*
 * Implements views that do no real work but write each request to one shared log, so that a test
 * can see what a screen asked, of which view and in what order. An entry is the request followed
 * by the view's template id. The button bar logs nothing: it looks up the screen it sits in and
 * calls it directly. Screens create the views themselves from the runtime classes registered here,
 * so registration must come before a screen is made.
 */
#include "FloatingTestViews.h"

#include "platform/win/frames/FrameDefs.h"
#include "ui/floating/CDialogDmy.h"
#include "ui/floating/FloatingScreens.h"
#include "ui/grid/CVSFlexGrid.h"

// The runtime classes named in RegisterFloatingTestViews come from these macros, each paired with
// an HS_DECLARE_DYNCREATE in its class.
HS_IMPLEMENT_DYNCREATE(TestSystemView, CFormView);
HS_IMPLEMENT_DYNCREATE(TestEncodeView, CFormView);
HS_IMPLEMENT_DYNCREATE(TestDecodeView, CFormView);
HS_IMPLEMENT_DYNCREATE(TestButtonBar, CFormView);

namespace {

constexpr int kCancelButton = 1096;
constexpr int kHelpButton = 2450;
constexpr UINT kAutoGridWidthCommand = 32956;

} // namespace

std::vector<std::string>& FloatingViewLog() {
    // Built on the first call and kept until the process ends, so entries outlive the views and
    // can be read after a screen has closed.
    static std::vector<std::string> log;
    return log;
}

TestGridView::TestGridView(UINT templateId) : CFormView(templateId) {
    // Both commands are bound in the base class, so all three grid views answer them and differ
    // only in the id they log.
    ON_COMMAND(ID_EDIT_COPY, &TestGridView::OnCopy);
    ON_COMMAND(kAutoGridWidthCommand, &TestGridView::OnAutoGridWidth);
}

void TestGridView::OnCopy() {
    Log("copy");
}

void TestGridView::OnAutoGridWidth() {
    Log("fit");
}

void TestGridView::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    // A grid with a fixed row and column and three data rows.
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
        if (auto* grid = dynamic_cast<CVSFlexGrid*>(child)) {
            // The four rows include the fixed row 0, which leaves rows 1 to 3 for data. Column 0
            // is fixed and carries the row numbers.
            grid->SetRows(4);
            grid->SetFixedCols(1);
            for (long row = 1; row < 4; ++row)
                grid->SetTextMatrix(row, 0, std::to_string(row));
        }
    Log("initial update");
}

void TestGridView::Log(const std::string& what) {
    // The id tells apart views that share this code: "save" from the encode view becomes "save
    // 9626".
    FloatingViewLog().push_back(what + " " + std::to_string(GetTemplateId()));
}

void TestGridView::SaveAllCells() {
    Log("save");
}

void TestGridView::LoadGrid() {
    Log("load grid");
}

void TestGridView::ShowCurrentGroup() {
    Log("show group");
}

void TestGridView::NextGroup() {
    Log("next group");
}

void TestGridView::PreviousGroup() {
    Log("previous group");
}

TestButtonBar::TestButtonBar() : CFormView(9628) {
    ON_BN_CLICKED(kHelpButton, &TestButtonBar::OnHelp);
    ON_BN_CLICKED(IDOK, &TestButtonBar::OnOKButton);
    ON_BN_CLICKED(kCancelButton, &TestButtonBar::OnCancelButton);
}

void TestButtonBar::OnHelp() {
    // Outside a floating screen FromPane gives null and the click does nothing. Otherwise the
    // pane's current state is inverted.
    if (CDialogDmy* screen = CDialogDmy::FromPane(this))
        screen->ShowHelpPane(!screen->IsHelpVisible(), false);
}

void TestButtonBar::OnOKButton() {
    if (CDialogDmy* screen = CDialogDmy::FromPane(this))
        screen->OnOK();
}

void TestButtonBar::OnCancelButton() {
    if (CDialogDmy* screen = CDialogDmy::FromPane(this))
        screen->OnCancel();
}

void RegisterFloatingTestViews() {
    for (int screen : {kFiveToneSystemScreen, kTwoToneSystemScreen}) {
        RegisterFloatingPaneView(screen, 0, RUNTIME_CLASS(TestSystemView));
        RegisterFloatingPaneView(screen, 1, RUNTIME_CLASS(TestEncodeView));
        RegisterFloatingPaneView(screen, 2, RUNTIME_CLASS(TestDecodeView));
    }
    // The list screen has no view in pane 0, so its views sit one pane further on: "save 9625"
    // comes from pane 1 here and from pane 0 on the system screens.
    RegisterFloatingPaneView(kContactListScreen, 1, RUNTIME_CLASS(TestSystemView));
    RegisterFloatingPaneView(kContactListScreen, 2, RUNTIME_CLASS(TestEncodeView));
    for (int screen : {kFiveToneSystemScreen, kTwoToneSystemScreen, kContactListScreen})
        RegisterFloatingPaneView(screen, 3, RUNTIME_CLASS(TestButtonBar));
}

void UnregisterFloatingTestViews() {
    for (int screen : {kFiveToneSystemScreen, kTwoToneSystemScreen, kContactListScreen})
        for (int pane = 0; pane <= 3; ++pane)
            RegisterFloatingPaneView(screen, pane, nullptr);
}
