#pragma once
// The group information pane on template 637 of the program's resources,
// hosted by a top-level window of its own (host.rc), over an image of three conventional groups
// with members, with a recording main window as the pane's host.
#include "groups/CZoneInfoDlg.h"
#include "groups/ZoneInfoPaneHost.h"

#include "data/fields/settings/CommonFields.h"
#include "data/image/RadioImageHolder.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "share/language/StringResources.h"
#include "ui/language/StringResourceLoader.h"
#include "ui/panes/HPaneSplitterView.h"

#include "support/GroupImage.h"
#include "support/TempDir.h"

#include <cstring>
#include <string>
#include <vector>

class RecordingZoneInfoHost : public ZoneInfoPaneHost {
public:
    void ShowPanesForZoneType(int kind) override { log.push_back("kind " + std::to_string(kind)); }
    void SetGroupListFlag(int flag) override { flags.push_back(flag); }
    bool HasMainView() const override { return true; }
    void ShowItemHelp(int rid) override { log.push_back("help " + std::to_string(rid)); }
    bool HasRelatedItemsPane() const override { return true; }
    void SetRelatedCurrentList(int zone) override { log.push_back("list " + std::to_string(zone)); }

    std::vector<std::string> log;
    std::vector<int> flags;
};

class ZoneInfoFixture : public WindowTest {
protected:
    void SetUp() override {
        ResourceLoader::Install(ResourceScript::Parse(
            TempDir::Read(HS_RESOURCES_DIR "/hs730.rc") + TempDir::Read(HS_GROUPS_TEST_DIR "/host.rc"),
            "host.rc", ResourceScript::IncludeFrom(HS_RESOURCES_DIR)));
        InstallStringResourceLoader();
        SetZoneInfoPaneHost(&host);
        g_PaneSplitterReady = true;
        std::memset(holder.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
        ResetGroups();
        ASSERT_TRUE(frame.Create(900));
    }
    void TearDown() override {
        if (pane.GetSafeHwnd())
            pane.DestroyWindow();
        frame.DestroyWindow();
        g_PaneSplitterReady = false;
        SetZoneInfoPaneHost(nullptr);
        SetStringResourceLoader({});
        WindowTest::TearDown();
    }
    // An erased image (CH Announce not locked) with three conventional groups of four members.
    void ResetGroups() {
        ResetRadioImage(image);
        SetCommonWordBit8(image, 0);
        SetGroups(image, {{0, 4}, {0, 4}, {0, 4}});
    }
    // The pane made, then filled as the main window's first refresh fills it (group 01 chosen).
    void Open() {
        ASSERT_TRUE(pane.Create(kZoneInfoTemplate, &frame));
        pane.ShowWindow(SW_SHOW);
        frame.ShowWindow(SW_SHOW);
        pane.RefreshFromImage();
        UserInput::ProcessEvents();
    }
    std::string Shown() { return pane.GroupCombo().GetWindowText(); }
    std::vector<std::string> Items(CComboBox& combo) {
        std::vector<std::string> items;
        for (int i = 0; i < combo.GetCount(); ++i)
            items.push_back(combo.GetLBText(i));
        return items;
    }
    CWnd* Control(int id) { return pane.GetDlgItem(id); }
    bool Checked(int id) { return pane.IsDlgButtonChecked(id) == BST_CHECKED; }
    std::uint8_t& Byte(std::size_t offset) { return image->bytes[offset]; }
    // The image and its tags are byte for byte the copy's.
    bool Unchanged(const RadioImageHolder& copy) { return CompareRadioImages(image, copy.Image(), 1) == 0; }

    RecordingZoneInfoHost host;
    RadioImageHolder holder;
    RadioDataImage* image = holder.Image();
    CDialog frame{900};
    CZoneInfoDlg pane{image};
};
