/*
 * Puts the channel grid pane into a parent window and gives the derived tests short ways to store
 * fields, select rows and read cells. SetUp installs the resources, the profile path, the host and
 * a limit of 40 channels before it creates the frame. The pane window comes only with Open, so a
 * test can change the image or the host first. Channel numbers in the helpers count from zero, and
 * kChannelGridFixedRows is added to reach the grid row.
 */
#pragma once
// The channel grid pane on template 134 of the program's resources, held by
// a top-level window as the main window holds it, over a fresh image, with
// the profile in a temporary folder and a recording main window as the
// pane's host.
#include "channels/pane/ChannelList.h"
#include "channels/pane/ChannelPaneHost.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/image/RadioImageHolder.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "share/program/XmlProfile.h"
#include "tests/support/PaneHostWindow.h"
#include "tests/support/TempDir.h"
#include "ui/grid/GridCellState.h"

#include <initializer_list>
#include <vector>

class RecordingPaneHost : public ChannelPaneHost {
public:
    // Handed out by reference: what the pane writes here as it closes can be read from position
    // afterwards.
    std::array<int, 4>& SavedGridPosition() override { return position; }
    int PaneMode() const override { return mode; }
    void SetPaneMode(int value) override { mode = value; }
    bool HasRelatedItemsPane() const override { return true; }
    void SetRelatedCurrentCode(int value) override { code = value; }
    void SetRelatedCellState(bool editable) override { cellState = editable ? 1 : 0; }
    void SetRelatedCurrentChannel(int value) override { channel = value; }
    bool HasMainView() const override { return true; }
    void ShowItemHelp(int rid) override { help.push_back(rid); }
    void SelectNextZone() override { zoneSteps.push_back(+1); }
    void SelectPreviousZone() override { zoneSteps.push_back(-1); }

    // The -1 values mean that nothing was reported yet, so a reported 0 can be told from silence.
    std::array<int, 4> position{-1, -1, -1, -1};
    int mode = 0;
    int code = -1;
    int cellState = -1;
    int channel = -1;
    std::vector<int> help;
    std::vector<int> zoneSteps;
};

class ChannelListFixture : public WindowTest {
protected:
    void SetUp() override {
        CVSFlexGrid::RegisterControlClass();
        ResourceLoader::Install(ResourceScript::Load(HS_RESOURCES_DIR "/hs730.rc"));
        SetProfilePath(temp.File("hs730.xml"));
        SetChannelPaneHost(&host);
        // This table outlives a single test, and tests switch groups off in it, so each test
        // starts by switching them on again.
        for (ChannelColumnGroup& group : ChannelColumnVisibility())
            group.visible = 1;
        ASSERT_TRUE(frame.Create(IDD_ABOUT));
        SetChannels(40);
    }
    void TearDown() override {
        // A test may have closed the pane itself or never opened it. The windows go before the
        // host and profile path are reset, because closing the pane still writes to both.
        if (pane.GetSafeHwnd())
            pane.DestroyWindow();
        frame.DestroyWindow();
        SetChannelPaneHost(nullptr);
        SetProfilePath("");
        WindowTest::TearDown();
    }
    void Open() {
        ASSERT_TRUE(pane.Create(kChannelListTemplate, &frame));
        frame.Hold(pane);
    }
    void SetChannels(int count) {
        // Changes only the image; an open pane follows at its next RefreshFromImage.
        WriteStoredField(kField_RadioInfoMaxCh, image->bytes, static_cast<std::uint32_t>(count));
    }
    void SetField(const DirectField& field, std::uint32_t value, int channel) {
        WriteStoredField(field, image->bytes, value, static_cast<std::uint32_t>(channel));
    }
    CVSFlexGrid* Grid() { return pane.Grid(); }
    // With the focus on the grid: the channels' rows selected, the cell of
    // the first of them in the column current.
    void SelectChannels(std::initializer_list<int> channels, int column) {
        UserInput::Focus(Grid());
        for (long row = 0; row < Grid()->GetRows(); ++row)
            Grid()->SetIsSelected(row, FALSE);
        // The list must not be empty, as its first channel is read here. With two fixed rows,
        // channel 3 is grid row 5.
        Grid()->SetRow(*channels.begin() + kChannelGridFixedRows);
        Grid()->SetCol(column);
        for (int channel : channels)
            Grid()->SetIsSelected(channel + kChannelGridFixedRows, TRUE);
        UserInput::ProcessEvents();
    }
    std::string Text(int channel, int column) {
        return Grid()->GetTextMatrix(channel + kChannelGridFixedRows, column);
    }
    long Cell(long row, long column, int dispid) {
        return Grid()->GetProperty(dispid, {GridVariant(row), GridVariant(column)}).ToLong();
    }
    bool Hidden(int column) {
        return Grid()->GetProperty(172, {GridVariant(static_cast<long>(column))}).ToBool();
    }
    long Width(int column) {
        return Grid()->GetProperty(120, {GridVariant(static_cast<long>(column))}).ToLong();
    }
    void SetWidth(int column, long twips) {
        Grid()->SetProperty(120, {GridVariant(static_cast<long>(column))}, GridVariant(twips));
    }

    TempDir temp;
    RecordingPaneHost host;
    RadioImageHolder holder;
    // Declaration order matters: image comes from holder, and pane is built from image.
    RadioDataImage* image = holder.Image();
    PaneHostWindow frame;
    ChannelList pane{image};
};
