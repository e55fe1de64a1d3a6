/*
 * Gives each test a clean environment for opening a floating screen and reading back its state.
 * SetUp installs the resources, profile path, test views and help provider, all of which a screen
 * needs before it is made, and TearDown takes back the last three. Open runs a screen modally and
 * hands it to the test's callback while it is up; the screen has closed by the time Open returns,
 * so what it wrote to the profile is checked after that. The log readers empty the shared view log
 * as they read it.
 */
#pragma once
// A floating screen opened modally on a test image with the test views, a
// profile of its own and a help provider that records what F1 asks.
#include "FloatingTestViews.h"
#include "RelatedTestImage.h"

#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "share/program/XmlProfile.h"
#include "support/TempDir.h"
#include "ui/floating/CHelpFrameWnd.h"
#include "ui/floating/FloatingScreens.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/help/ContextHelp.h"

#include <fstream>
#include <functional>
#include <sstream>

// Answers that no key has a page of its own, and records the keys asked and opened.
class RecordingHelp : public HelpProvider {
public:
    // The query is const in the interface, so the list it records to has to be mutable.
    bool HasHelpTopic(int rid) const override {
        asked.push_back(rid);
        return false;
    }
    // Nothing is opened here. With HasHelpTopic answering false, a key that arrives here is the
    // one the caller fell back to.
    void ShowHelpContext(int rid, CWnd*) override { shown.push_back(rid); }
    mutable std::vector<int> asked;
    std::vector<int> shown;
};

class FloatingScreenFixture : public WindowTest {
protected:
    void SetUp() override {
        CVSFlexGrid::RegisterControlClass();
        // Both scripts are joined into one text and parsed together, so the test templates are
        // found next to the program's own resources.
        ResourceLoader::Install(ResourceScript::Parse(
            ReadText(HS_RESOURCES_DIR "/hs730.rc") + ReadText(HS_UI_TEST_DIR "/floating.rc"),
            "hs730.rc + floating.rc", ResourceScript::IncludeFrom(HS_RESOURCES_DIR)));
        SetProfilePath(dir.File("HS730.xml"));
        RegisterFloatingTestViews();
        // The log is a static shared by all tests of the process, so entries left by an earlier
        // test are dropped here.
        FloatingViewLog().clear();
        SetHelpProvider(&help);
    }
    void TearDown() override {
        // The provider is a member of this fixture and is destroyed with it, so the global pointer
        // to it is cleared first.
        SetHelpProvider(nullptr);
        UnregisterFloatingTestViews();
        SetProfilePath("");
        WindowTest::TearDown();
    }
    static std::string ReadText(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Opens the screen, lets work look at it and cancels it unless work ended it.
    INT_PTR Open(int screenId, const std::function<void(CDialogDmy&)>& work) {
        // The callback must be in place before DoModal, which blocks until the screen has ended.
        modal.Expect(CDialogDmy::IDD, [&](CDialog& dialog) {
            auto& screen = static_cast<CDialogDmy&>(dialog);
            UserInput::ProcessEvents();
            work(screen);
            // A callback that pressed OK or Cancel has already ended the screen. For the others
            // this cancel is what lets DoModal return.
            if (!screen.HasEnded())
                screen.OnCancel();
        });
        std::unique_ptr<CDialogDmy> screen = MakeFloatingScreen(screenId, image.Image());
        return screen->DoModal();
    }
    static int RowHeight(CDialogDmy& screen, int row) {
        int current = 0, minimum = 0;
        screen.Frame().OuterSplitter().GetRowInfo(row, current, minimum);
        return current;
    }
    static int FirstColumn(CDialogDmy& screen) {
        int current = 0, minimum = 0;
        screen.Frame().InnerSplitter().GetColumnInfo(0, current, minimum);
        return current;
    }
    // The entries of the views' log that begin with what, taken from the log.
    static std::vector<std::string> Logged(const std::string& what) {
        // The whole log is emptied, not just the matching entries. After Logged("copy") a "fit"
        // entry recorded earlier is gone too.
        std::vector<std::string> found;
        for (const std::string& entry : FloatingViewLog())
            if (entry.rfind(what, 0) == 0)
                found.push_back(entry);
        FloatingViewLog().clear();
        return found;
    }
    static std::vector<std::string> Saves() { return Logged("save"); }
    // Picks "next group" and "previous group" but leaves out "show group", which starts with
    // "show". Like Logged, it empties the log.
    static std::vector<std::string> GroupSteps() {
        std::vector<std::string> steps;
        for (const std::string& entry : FloatingViewLog())
            if (entry.find("group") != std::string::npos && entry.rfind("show", 0) != 0)
                steps.push_back(entry);
        FloatingViewLog().clear();
        return steps;
    }
    static CRect WindowRect(CWnd* window) {
        CRect rect;
        window->GetWindowRect(&rect);
        return rect;
    }
    static CRect ClientRect(CWnd* window) {
        CRect rect;
        window->GetClientRect(&rect);
        return rect;
    }
    static CVSFlexGrid* Grid(CDialogDmy& screen, int pane) {
        CWnd* view = screen.Frame().GetPaneView(pane);
        // The grid's id differs between the test templates, so 1013 to 1015 are tried and the
        // first control that is a grid is returned. A pane without a view, or a view without such
        // a grid, gives null.
        for (int id = 1013; view && id <= 1015; ++id)
            if (auto* grid = dynamic_cast<CVSFlexGrid*>(view->GetDlgItem(id)))
                return grid;
        return nullptr;
    }

    TempDir dir;
    RelatedTestImage image;
    RecordingHelp help;
};
