#pragma once
// The channel information page on template 143 of the program's resources,
// hosted by a top-level window of its own (host.rc), over an image of 40
// mixed channels (channel 8, 24 and 40 not in use) in two groups, with a
// recording main window and group list as the page's host.
#include "channels/info/CCHInfoSub.h"
#include "channels/info/ChannelInfoPaneHost.h"

#include "data/channels/AllocationBits.h"
#include "data/channels/ChannelRecord.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/image/RadioImageHolder.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/Screenshot.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "share/language/StringResources.h"
#include "share/program/XmlProfile.h"
#include "ui/language/StringResourceLoader.h"

#include "channels/pane/MixedChannelImage.h"
#include "support/GroupImage.h"
#include "support/TempDir.h"

#include <cstring>
#include <string>
#include <vector>

// A group list as the page sees it: whether its selected row is empty, and
// what it was told.
class RecordingGroupList : public HPainBaseDlg {
public:
    bool IsSelectedRowEmpty() override { return selectedRowEmpty; }
    void SetSelectedRowChannel(int channel) override {
        log.push_back("assign " + std::to_string(channel));
        selectedRowEmpty = false;
    }
    void OnChannelChanged(int channel) override { log.push_back("changed " + std::to_string(channel)); }
    void RebuildList() override { log.push_back("rebuild"); }

    bool selectedRowEmpty = false;
    std::vector<std::string> log;
};

class RecordingInfoHost : public ChannelInfoPaneHost {
public:
    int MainPaneMode() const override { return mode; }
    HPainBaseDlg* GroupListPane() override { return &list; }
    bool HasMainView() const override { return true; }
    void ShowItemHelp(int rid) override { help.push_back(rid); }

    int mode = 1;
    RecordingGroupList list;
    std::vector<int> help;
};

class ChannelInfoFixture : public WindowTest {
protected:
    static constexpr UINT kHostTemplate = 990;

    void SetUp() override {
        ResourceLoader::Install(ResourceScript::Parse(
            TempDir::Read(HS_RESOURCES_DIR "/hs730.rc") + TempDir::Read(HS_CHANNELS_INFO_TEST_DIR "/host.rc"),
            "host.rc", ResourceScript::IncludeFrom(HS_RESOURCES_DIR)));
        InstallStringResourceLoader();
        SetProfilePath(profileDir.File("HS730.xml"));
        SetChannelInfoPaneHost(&host);
        std::memset(holder.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
        MakeMixedChannels(image, 40);
        SetGroups(image, {{0, 12}, {0, 5}});
        SetDspVersion(1, 0x20, 0, 0);
        ASSERT_TRUE(frame.Create(kHostTemplate));
    }
    void TearDown() override {
        if (pane && pane->GetSafeHwnd())
            pane->DestroyWindow();
        pane.reset();
        frame.DestroyWindow();
        SetChannelInfoPaneHost(nullptr);
        SetProfilePath("");
        SetStringResourceLoader({});
        WindowTest::TearDown();
    }
    // The DSP version the radio reported, as four BCD bytes.
    void SetDspVersion(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
        const std::uint8_t version[4] = {a, b, c, d};
        std::memcpy(image->bytes + 119088, version, 4);
    }
    // The page made on the channel (as the main window makes it beside the
    // group list, or as the Channel Information window makes it).
    void Open(int channel, bool inWindow = false) {
        pane = std::make_unique<CCHInfoSub>(image, channel, 0, inWindow);
        ASSERT_TRUE(pane->Create(kChannelInfoTemplate, &frame));
        pane->ShowWindow(SW_SHOW);
        frame.ShowWindow(SW_SHOW);
        UserInput::ProcessEvents();
    }
    void Choose(int channel) {
        UserInput::ChooseComboItem(pane->GetListCombo(), channel);
        UserInput::ProcessEvents();
    }

    CComboBox* Combo(int id) { return static_cast<CComboBox*>(pane->GetDlgItem(id)); }
    std::string Shown(int id) {
        CComboBox* combo = Combo(id);
        return combo->GetCurSel() < 0 ? std::string() : combo->GetLBText(combo->GetCurSel());
    }
    std::vector<std::string> Items(int id) {
        std::vector<std::string> items;
        for (int i = 0; i < Combo(id)->GetCount(); ++i)
            items.push_back(Combo(id)->GetLBText(i));
        return items;
    }
    void Pick(int id, const std::string& text) {
        const std::vector<std::string> items = Items(id);
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == text) {
                UserInput::ChooseComboItem(Combo(id), static_cast<int>(i));
                return;
            }
        ADD_FAILURE() << "no item " << text << " in " << id;
    }
    std::string Text(int id) { return pane->GetDlgItem(id)->GetWindowText(); }
    // The text typed into the edit, which is then left (Tab).
    void TypeAndLeave(int id, const std::string& text) {
        UserInput::Type(pane->GetDlgItem(id), text);
        UserInput::Key(Qt::Key_Tab);
        UserInput::ProcessEvents();
    }
    // The keyboard focus put on a control (a click would drop a combo's list).
    void FocusOn(int id) {
        pane->GetDlgItem(id)->SetFocus();
        UserInput::ProcessEvents();
    }
    bool Enabled(int id) { return pane->GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    bool Visible(int id) { return pane->GetDlgItem(id)->IsWindowVisible() != FALSE; }
    bool Checked(int id) { return pane->IsDlgButtonChecked(id) == BST_CHECKED; }
    std::uint32_t Bits(int channel, int at, int low, int high) {
        const ChannelRecord* record = GetChannelRecord(image, channel);
        std::uint32_t value = 0;
        for (int i = 0; i < 4 && at + i < 64; ++i)
            value |= static_cast<std::uint32_t>(record->bytes[at + i]) << (8 * i);
        return (value >> low) & ((1u << (high - low + 1)) - 1);
    }
    std::vector<std::uint8_t> Bytes() const {
        return std::vector<std::uint8_t>(image->bytes, image->bytes + sizeof(image->bytes));
    }
    void Shoot(const std::string& name) {
        UserInput::ProcessEvents();
        ASSERT_TRUE(Screenshot::Save(&frame, ::testing::TempDir() + name + ".png"));
    }

    TempDir profileDir;
    RecordingInfoHost host;
    RadioImageHolder holder;
    RadioDataImage* image = holder.Image();
    CDialog frame;
    std::unique_ptr<CCHInfoSub> pane;
};
