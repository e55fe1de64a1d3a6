/*
 * Gives the frame tests one recording pane class and four panes built on it, which take the parts
 * of the zone, channel, help and related-items panes. Calls coming in from the frame append a line
 * to the vector behind PaneLog(), so a test can compare the order of calls across panes. What a
 * pane answers comes from public fields that the test sets beforehand. Entries made by the common
 * base start with the pane's name, while the role-specific ones have wording of their own.
 */
#pragma once
// Panes for the main frame's tests: each answers as the role it stands in
// for and writes what is asked of it into one shared log. The real panes
// are screens of their own; these let the frame's placing, slots and refresh
// order be seen.
#include "app/frame/MainPaneRegistry.h"
#include "platform/win/controls/CComboBox.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/help/HelpTopicsPane.h"
#include "ui/panes/ChannelInformationPane.h"
#include "ui/panes/HPainBaseDlg.h"
#include "ui/panes/ZoneInformationPane.h"
#include "ui/related/RelatedItemsPane.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// The static inside an inline function is one vector for the whole test program. Nothing here
// empties it, so entries stay from test to test until a caller clears it through the reference.
inline std::vector<std::string>& PaneLog() {
    static std::vector<std::string> log;
    return log;
}

class TestPane : public HPainBaseDlg {
public:
    // Both ends of a range belong to it, so a single id is written twice, as 32956 is. Only the
    // first pair names its type: the loop takes the list's element type from it, and the bare
    // braces convert to that.
    TestPane(std::string name, int kind) : m_name(std::move(name)), m_kind(kind) {
        // The Edit commands and the dialogs' Auto Grid Width the main window passes on.
        for (const auto& [first, last] :
             {std::pair<UINT, UINT>{57634, 57637}, {32891, 32896}, {32931, 32933}, {32956, 32956}})
            ON_COMMAND_RANGE(first, last, &TestPane::OnPassedCommand);
    }
    void OnPassedCommand(UINT id) { PaneLog().push_back(m_name + " command " + std::to_string(id)); }

    // The base class goes first, and the grid is sized only if the lookup finds one, so a pane
    // without that control still opens.
    BOOL OnInitDialog() override {
        HPainBaseDlg::OnInitDialog();
        if (auto* grid = Grid()) {
            grid->SetCols(61);
            grid->SetRows(5);
        }
        return TRUE;
    }
    int GetPaneKind() override { return m_kind; }
    int GetCurrentChannel() override { return currentChannel; }
    void RefreshFromImage() override { PaneLog().push_back(m_name + " refresh"); }
    void GoToFirstCell() override { PaneLog().push_back(m_name + " first cell"); }
    void OnGridSelChange() override { PaneLog().push_back(m_name + " selection"); }
    // A column the test did not enter has code 0; find() keeps a mere question from adding an
    // entry to the map.
    int GetColumnRestriction(int column) override {
        const auto found = restrictions.find(column);
        return found == restrictions.end() ? 0 : found->second;
    }
    // Codes 3 and 4 hide a column outright, 5 only while conditionHides is set, and any other
    // code, 0 included, leaves it shown.
    bool IsColumnHidden(int column) override {
        const int code = GetColumnRestriction(column);
        return code == 3 || code == 4 || (code == 5 && conditionHides);
    }
    // Null when control 1063 is absent or is not a CVSFlexGrid, so check the result before use.
    CVSFlexGrid* Grid() { return dynamic_cast<CVSFlexGrid*>(GetDlgItem(1063)); }
    const std::string& Name() const { return m_name; }

    std::map<int, int> restrictions;
    bool conditionHides = false;
    int currentChannel = -1;
    MainPaneArguments arguments;

private:
    std::string m_name;
    int m_kind;
};

class TestZoneInformationPane : public TestPane, public ZoneInformationPane {
public:
    TestZoneInformationPane() : TestPane("zone information", 0) {}
    // A refresh applies the group's kind, as the real pane's does.
    void RefreshFromImage() override {
        // Logged before applyKind runs, so whatever that callback logs follows "zone information
        // refresh". The test for an empty function matters, since calling one throws.
        TestPane::RefreshFromImage();
        if (applyKind)
            applyKind();
    }
    int GetSelectedZone() override { return selectedZone; }
    void SelectZone(int zone) override { PaneLog().push_back("select zone " + std::to_string(zone)); }
    void TakePostedValue(WPARAM value) override { PaneLog().push_back("value " + std::to_string(value)); }
    void SelectNextZone(int flag) override { PaneLog().push_back("next zone " + std::to_string(flag)); }
    void SelectPreviousZone(int flag) override {
        PaneLog().push_back("previous zone " + std::to_string(flag));
    }
    int selectedZone = -1;
    std::function<void()> applyKind;
};

class TestChannelInformationPane : public TestPane, public ChannelInformationPane {
public:
    TestChannelInformationPane() : TestPane("channel information", 0) {}
    BOOL OnInitDialog() override {
        TestPane::OnInitDialog();
        for (const char* entry : {"entry 0", "entry 1", "entry 2"})
            GetListCombo()->AddString(entry);
        return TRUE;
    }
    int GetCurrentZone() override { return currentZone; }
    // Unlike Grid(), this cast checks nothing, and OnInitDialog uses the result at once: the
    // pane's dialog must have a combo box as control 1021.
    CComboBox* GetListCombo() override { return static_cast<CComboBox*>(GetDlgItem(1021)); }
    void SelectChannelFromCombo() override {
        PaneLog().push_back("show entry " + std::to_string(GetListCombo()->GetCurSel()));
    }
    void ClearAllControls() override { PaneLog().push_back("cleared"); }
    int currentZone = -1;
};

class TestHelpPane : public TestPane, public HelpTopicsPane {
public:
    TestHelpPane() : TestPane("help", 0) {}
    void ShowTopic(int settingId) override { PaneLog().push_back("topic " + std::to_string(settingId)); }
    // Worded apart from the "help refresh" that RefreshFromImage logs, so the two calls can be
    // told apart.
    void Refresh() override { PaneLog().push_back("help reload"); }
    void RepaintBrowserOnce() override { PaneLog().push_back("help repaint"); }
    void ClearBrowser() override { PaneLog().push_back("help blank"); }
};

class TestRelatedPane : public TestPane, public RelatedItemsPane {
public:
    TestRelatedPane() : TestPane("related items", 0) {}
    // The answer is 0 for every setting; only the log shows which one was asked for.
    int FillRelatedItems(int settingId) override {
        PaneLog().push_back("related " + std::to_string(settingId));
        return 0;
    }
    void SetCurrentCode(int code) override { PaneLog().push_back("code " + std::to_string(code)); }
    void SetCellState(bool editable) override { PaneLog().push_back(editable ? "editable" : "locked"); }
    void SetCurrentChannel(int channel) override {
        PaneLog().push_back("channel " + std::to_string(channel));
    }
    void SetCurrentList(int zone) override { PaneLog().push_back("list " + std::to_string(zone)); }
    void SetDmrContext(int index, int value) override {
        PaneLog().push_back("dmr " + std::to_string(index) + " " + std::to_string(value));
    }
};
