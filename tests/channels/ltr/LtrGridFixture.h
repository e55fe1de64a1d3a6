#pragma once
// An LTR grid pane on its template of the program's resources, held by a
// top-level window as the main window holds it, over a fresh image, with
// the profile in a temporary folder, the program's strings, and a host
// that records what the pane reports and passes group list refreshes to a
// recording pane.
#include "channels/ltr/LtrChannelGridPane.h"
#include "channels/pane/ChannelPaneHost.h"
#include "data/image/RadioImageHolder.h"
#include "platform/grid/FlexGrid.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "share/program/XmlProfile.h"
#include "tests/support/PaneHostWindow.h"
#include "tests/support/TempDir.h"
#include "ui/grid/GridCellState.h"
#include "ui/language/StringResourceLoader.h"

#include <initializer_list>
#include <vector>

// The group list beside the grid, as far as the grid reaches it.
class RecordingGroupList : public HPainBaseDlg {
public:
    void RebuildList() override { ++rebuilds; }
    void InsertChannelsAtSelection(const int* rows, int count) override {
        inserted.assign(rows, rows + count);
    }
    int rebuilds = 0;
    std::vector<int> inserted;
};

class RecordingLtrHost : public ChannelPaneHost {
public:
    std::array<int, 4>& SavedGridPosition() override { return position; }
    int PaneMode() const override { return 0; }
    void SetPaneMode(int) override {}
    bool HasRelatedItemsPane() const override { return false; }
    void SetRelatedCurrentCode(int) override {}
    void SetRelatedCellState(bool) override {}
    void SetRelatedCurrentChannel(int) override {}
    bool HasMainView() const override { return true; }
    void ShowItemHelp(int rid) override { help.push_back(rid); }
    HPainBaseDlg* GroupListPane() override { return &groups; }
    void SelectNextZone() override { zoneSteps.push_back(+1); }
    void SelectPreviousZone() override { zoneSteps.push_back(-1); }

    std::array<int, 4> position{-1, -1, -1, -1};
    std::vector<int> help;
    std::vector<int> zoneSteps;
    RecordingGroupList groups;
};

template <class Pane> class LtrGridFixture : public WindowTest {
protected:
    void SetUp() override {
        CVSFlexGrid::RegisterControlClass();
        ResourceLoader::Install(ResourceScript::Load(HS_RESOURCES_DIR "/hs730.rc"));
        InstallStringResourceLoader();
        SetProfilePath(temp.File("hs730.xml"));
        SetChannelPaneHost(&host);
        ASSERT_TRUE(frame.Create(IDD_ABOUT));
    }
    void TearDown() override {
        if (pane.GetSafeHwnd())
            pane.DestroyWindow();
        frame.DestroyWindow();
        SetChannelPaneHost(nullptr);
        SetProfilePath("");
        WindowTest::TearDown();
    }
    void Open() {
        ASSERT_TRUE(pane.Create(Pane::IDD, &frame));
        frame.Hold(pane);
        frame.ShowWindow(SW_SHOW);
        UserInput::ProcessEvents();
    }
    CVSFlexGrid* Grid() { return pane.Grid(); }
    FlexGrid& Control() { return *Grid()->GetControl(); }
    // With the focus on the grid: the rows selected, the first one's cell in
    // the column current.
    void Select(std::initializer_list<int> rows, int column) {
        UserInput::Focus(Grid());
        for (long row = 0; row < Grid()->GetRows(); ++row)
            Grid()->SetIsSelected(row, FALSE);
        Grid()->SetRow(*rows.begin() + kLtrGridFixedRows);
        Grid()->SetCol(column);
        for (int row : rows)
            Grid()->SetIsSelected(row + kLtrGridFixedRows, TRUE);
        UserInput::ProcessEvents();
    }
    std::vector<int> SelectedRows() { return pane.SelectedRows(); }
    std::string Text(int row, int column) { return Grid()->GetTextMatrix(row + kLtrGridFixedRows, column); }
    bool Hidden(int column) {
        return Grid()->GetProperty(172, {GridVariant(static_cast<long>(column))}).ToBool();
    }
    GridColor BackColor(int row, int column) {
        return Control().CellBackColor(row + kLtrGridFixedRows, column);
    }
    GridColor ForeColor(int row, int column) {
        return Control().CellForeColor(row + kLtrGridFixedRows, column);
    }
    void Command(UINT id) { pane.SendMessage(WM_COMMAND, id); }

    TempDir temp;
    RecordingLtrHost host;
    RadioImageHolder holder;
    RadioDataImage* image = holder.Image();
    PaneHostWindow frame;
    Pane pane{image};
};
