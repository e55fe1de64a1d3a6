/*
 * Runs a real CZoneList window for the tests and reads its grid back. A test writes groups and
 * channels into the image, sets host and chosen as it needs them, and then calls Open or Reopen,
 * which makes the pane read that data. SetUp hands host and chosen to the pane through global
 * setters, and TearDown takes them back. Positions are 0-based data rows, so the helpers that take
 * one add kZoneListFixedRows to reach the grid row.
 */
#pragma once
// The group list pane on template 140 of the program's resources, hosted by
// a top-level window of its own (host.rc), over an image whose groups the
// test writes, with the profile in a temporary folder, a recording main
// window as the pane's host and the group the test chooses as the current
// group.
#include "groups/CZoneList.h"
#include "groups/ZoneListColumns.h"
#include "groups/ZoneListPaneHost.h"

#include "data/channels/AllocationBits.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/image/RadioImageHolder.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "share/language/StringResources.h"
#include "share/program/XmlProfile.h"
#include "ui/language/StringResourceLoader.h"
#include "ui/panes/ZoneInformationPane.h"

#include "support/GroupImage.h"
#include "support/TempDir.h"

#include <cstring>
#include <string>
#include <vector>

class RecordingZoneListHost : public ZoneListPaneHost {
public:
    // Returned by reference, so what the pane stores when it is destroyed stays here for the next
    // pane. The first element is the grid row, the second the column.
    std::array<int, 4>& SavedZoneListCell() override { return cell; }
    int MainPaneMode() const override { return layout; }
    void SetGroupListFlag(int flag) override { flags.push_back(flag); }
    void ShowItemHelp(int rid) override { help.push_back(rid); }
    void ClearHelpPane() override { ++helpCleared; }
    void SelectInfoChannel(int channel) override { infoChannels.push_back(channel); }
    HPainBaseDlg* ChannelGridPane() override { return nullptr; }
    void UpdateAllPanes() override { ++panesUpdated; }

    std::array<int, 4> cell{-1, -1, -1, -1};
    int layout = 0;
    std::vector<int> flags;
    std::vector<int> help;
    int helpCleared = 0;
    std::vector<int> infoChannels;
    int panesUpdated = 0;
};

// The current group, as the group information pane would give it.
class ChosenZone : public ZoneInformationPane {
public:
    int GetSelectedZone() override { return zone; }
    void SelectZone(int value) override { zone = value; }
    void TakePostedValue(WPARAM) override {}
    // The steps are only recorded; zone does not move, so the group the test chose stays current.
    void SelectNextZone(int flag) override { steps.push_back({+1, flag}); }
    void SelectPreviousZone(int flag) override { steps.push_back({-1, flag}); }
    int zone = 0;
    // Each step: its direction and the flag given.
    std::vector<std::pair<int, int>> steps;
};

class ZoneListFixture : public WindowTest {
protected:
    void SetUp() override {
        CVSFlexGrid::RegisterControlClass();
        // The two scripts are joined as text and parsed as one, so the pane's template and the
        // frame's are found through the same loader.
        ResourceLoader::Install(ResourceScript::Parse(
            TempDir::Read(HS_RESOURCES_DIR "/hs730.rc") + TempDir::Read(HS_GROUPS_TEST_DIR "/host.rc"),
            "host.rc", ResourceScript::IncludeFrom(HS_RESOURCES_DIR)));
        InstallStringResourceLoader();
        SetProfilePath(temp.File("hs730.xml"));
        SetZoneListPaneHost(&host);
        SetZoneInformationPaneSource([this] { return &chosen; });
        std::memset(holder.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
        ResetRadioImage(image);
        // Comes after the image reset, which could otherwise undo it.
        SetChannelCount(512);
        // If this fails, the test body is skipped but TearDown still runs, with a pane that has no
        // window.
        ASSERT_TRUE(frame.Create(902));
    }
    void TearDown() override {
        // The pane goes first, while host and the profile path are still set: as it is destroyed
        // it saves its current cell to the host and its column widths to the profile. A test may
        // have destroyed it already or never opened it.
        if (pane.GetSafeHwnd())
            pane.DestroyWindow();
        frame.DestroyWindow();
        SetZoneInformationPaneSource({});
        SetZoneListPaneHost(nullptr);
        SetStringResourceLoader({});
        SetProfilePath("");
        WindowTest::TearDown();
    }
    void Open() {
        ASSERT_TRUE(pane.Create(kZoneListTemplate, &frame));
        CRect client;
        frame.GetClientRect(&client);
        pane.MoveWindow(0, 0, client.Width(), client.Height());
        pane.ShowWindow(SW_SHOW);
        frame.ShowWindow(SW_SHOW);
        UserInput::ProcessEvents();
    }
    // Saves the old pane's widths and cell, then builds a new pane from the image as it is now.
    // Several tests use it for their first pane too.
    void Reopen() {
        pane.DestroyWindow();
        Open();
    }
    void SetChannelCount(std::uint32_t count) {
        WriteStoredField(kField_RadioInfoMaxCh, image->bytes, count);
    }
    // Group 01 of the kind with the members given (0xFFFF: an empty position).
    void SetGroup01(int kind, const std::vector<std::uint32_t>& members) {
        // The size includes empty positions. Group 01 starts at entry 0 of the channel list, so
        // position k is entry k.
        SetGroups(image, {{kind, static_cast<int>(members.size())}});
        for (std::size_t k = 0; k < members.size(); ++k)
            SetChListEntry(image, static_cast<int>(k), members[k]);
    }
    void MarkAllInUse() {
        for (int channel = 0; channel < 1024; ++channel)
            SetChAllocBit(image, channel, 0);
    }
    CVSFlexGrid* Grid() { return pane.Grid(); }
    // The rows of the positions selected as a click and Shift+clicks leave them.
    void SelectPositions(int first, int count) {
        // Clears the old selection first. With first 2 and count 2, the data rows of positions 2
        // and 3 end up selected and the current row is that of position 2.
        for (long row = 0; row < Grid()->GetRows(); ++row)
            Grid()->SetIsSelected(row, FALSE);
        Grid()->SetRow(first + kZoneListFixedRows);
        for (int k = 0; k < count; ++k)
            Grid()->SetIsSelected(first + k + kZoneListFixedRows, TRUE);
    }
    long DataRows() { return Grid()->GetRows() - kZoneListFixedRows; }
    std::string Text(int position, int column) {
        return Grid()->GetTextMatrix(position + kZoneListFixedRows, column);
    }
    std::vector<std::string> Row(int position) {
        std::vector<std::string> texts;
        for (int column = 0; column < kZoneListColumns; ++column)
            texts.push_back(Text(position, column));
        return texts;
    }
    // Takes a grid row, header rows included, as RowHidden does, and not a position as Text, Row
    // and HasPicture do.
    GridVariant CellSetting(long setting, long row, long column) {
        return Grid()->GetCell(setting, GridVariant(row), GridVariant(column));
    }
    bool HasPicture(int position, int column) {
        return !CellSetting(3, position + kZoneListFixedRows, column).ToPicture().isNull();
    }
    bool ColumnHidden(int column) { return Grid()->GetProperty(172, {GridVariant(long{column})}).ToBool(); }
    bool RowHidden(long row) { return Grid()->GetProperty(171, {GridVariant(row)}).ToBool(); }
    long Width(int column) { return Grid()->GetProperty(120, {GridVariant(long{column})}).ToLong(); }
    void SetWidth(int column, long twips) {
        Grid()->SetProperty(120, {GridVariant(long{column})}, GridVariant(twips));
    }

    TempDir temp;
    RecordingZoneListHost host;
    ChosenZone chosen;
    RadioImageHolder holder;
    // Points into holder, so holder is declared before it. The pane is declared last and is
    // therefore destroyed before the image, frame, host and group source it uses.
    RadioDataImage* image = holder.Image();
    CDialog frame{902};
    CZoneList pane{image};
};
