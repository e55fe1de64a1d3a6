// The screens on data opened from a file that lacks a block: a field whose
// setting lies in the block shows blank and disabled, an OK stores nothing
// the screen worked out of the blank as it opened (a group's members, the
// groups a combo offers), and an OK that changed nothing tells nothing.
// Each way is made on the full file and on the file lacking the block: the
// lacking file's run changes exactly the bytes the full file's run changed
// outside the block, and no box comes.
#include "AppFixture.h"
#include "MixedChannelsFile.h"
#include "RealMainPanes.h"

#include "app/commands/MainChannelFollowUpDialogs.h"
#include "app/commands/SettingsCommands.h"
#include "channels/cells/ChannelCellColumns.h"
#include "channels/pane/ChannelFollowUpDialogs.h"
#include "channels/pane/ChannelList.h"
#include "channels/popups/CChSetupPopup.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/CommonFields.h"
#include "data/fields/settings/EmergencyFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "groups/GroupScreens.h"
#include "groups/allocation/CZoneAllocationDlg.h"
#include "groups/scan/CScanSettingBasicDlg.h"
#include "groups/scan/CScanSettingBasicPage2Dlg.h"
#include "platform/win/controls/CListBox.h"
#include "settings/SettingsScreens.h"
#include "settings/SettingsTabContainer.h"
#include "settings/emergency/CEmergencyAdvDlg.h"
#include "settings/frontpanel/CFrontPanelPage2Dlg.h"
#include "settings/misc/CMiscDlg.h"
#include "settings/misc/CMiscPage1Dlg.h"
#include "signalling/C2ToneSettingDlg.h"
#include "signalling/SignallingScreens.h"
#include "ui/panes/ViewScreens.h"
#include "ui/screens/ScreenRegistry.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr std::uint16_t kRadioInformation = 5;
constexpr std::uint16_t kSetMode = 8;
constexpr std::uint16_t kCommon = 14;
constexpr std::uint16_t kFrontPanelLeds = 20;
constexpr std::uint16_t kPassword = 24;
constexpr std::uint16_t kEmergency = 23;
constexpr std::uint16_t kGroupStatus = 25;
constexpr std::uint16_t kChannelAllocation = 26;
constexpr std::uint16_t kChannelList = 27;
constexpr std::uint16_t kContactList = 32;
constexpr std::uint16_t kChannels1To32 = 33;
constexpr std::uint16_t kTwoToneCodeTable = 68;
constexpr int kSelectCh = 4; // Scan Revert CH
// Analog channels whose Signaling Type 4 Setup Type's OK takes back to
// Signaling No. 0: CH 3 in the first block of records, CH 35 in the next.
constexpr int kTypeFourChannels[] = {2, 34};
constexpr int kDigitalChannel = 1; // CH 2

class ScreensOnLackingFilesTest;
using Step = std::function<void(ScreensOnLackingFilesTest&)>;

class ScreensOnLackingFilesTest : public AppFixture {
public:
    void Run(UINT command) { RunSettingsCommand(command, *Doc(), frame); }
    ChannelList* Channels() {
        return dynamic_cast<ChannelList*>(g_MainView->GetPaneSlot(PaneSlot::ChannelSide));
    }

protected:
    void SetUp() override {
        AppFixture::SetUp();
        CVSFlexGrid::RegisterControlClass();
        InstallChannelFollowUpDialogs();
        for (const ScreenDescriptor& screen :
             {GroupAllocationScreen(), ScanSettingScreen(), SetupTypeScreen(), PowerSavingScreen(),
              FrontPanelScreen(), MiscScreen(), EmergencyScreen(), TwoToneSettingScreen()}) {
            ASSERT_TRUE(RegisterScreen(screen));
            m_registered.push_back(screen.command);
        }
        ASSERT_TRUE(Start({File(0)}));
        frame->MoveWindow(0, 0, 1400, 820);
        UserInput::ProcessEvents();
    }
    void TearDown() override {
        for (const UINT command : m_registered)
            UnregisterScreen(command);
        SetChannelFollowUpDialogs(nullptr);
        AppFixture::TearDown();
    }

    // 40 mixed channels in two groups of four; Group Scan reverts to the
    // channel it selects; two analog channels of Signaling Type 4; CH 2
    // calls contact 1. The file lacks the type given (0: none). With
    // roomy groups the radio has 1,024 channels and group 02 600 places,
    // more than a blank Max CH gives.
    std::string File(std::uint16_t lacking, bool roomyGroups = false) {
        return WriteMixedChannelsFileLacking(
            dir, lacking, {{0, 4}, {0, 4}}, [roomyGroups](RadioDataImage* image) {
                if (roomyGroups) {
                    SetRadioInfoMaxCh(image, 1024);
                    SetGroupMemberCount(image, 1, 600);
                }
                WriteStoredField(kField_ChannelContactNo, image->bytes, 0, kDigitalChannel);
                SetGroupScanRevertCh(image, kSelectCh);
                SetGroupScanSelectGroup(image, 1);
                SetGroupScanSelectCh(image, 0);
                for (const int channel : kTypeFourChannels) {
                    ChannelDATA row(image, channel, nullptr);
                    row.SetSignalingType(4);
                    row.SetSignalingNo(3);
                }
            });
    }

    // What a step changed in the document (byte offsets of the image and
    // its tags) on data opened from the file lacking the type (0: none),
    // and the boxes it showed.
    struct Made {
        std::set<std::size_t> changed;
        std::size_t boxes = 0;
    };
    Made Make(std::uint16_t lacking, const Step& step, bool roomyGroups = false) {
        OpenFile(File(lacking, roomyGroups));
        if (lacking != 0) {
            EXPECT_FALSE(Doc()->GetWorkingImage()->Holds(lacking));
        }
        const std::vector<std::uint8_t> before = ImageAndTags();
        const std::size_t boxes = messageBoxes.Records().size();
        step(*this);
        UserInput::ProcessEvents();
        const std::vector<std::uint8_t> after = ImageAndTags();
        Made made;
        for (std::size_t i = 0; i < before.size(); ++i)
            if (before[i] != after[i])
                made.changed.insert(i);
        made.boxes = messageBoxes.Records().size() - boxes;
        return made;
    }
    // The offsets of the type's block in the image (a type of the image area).
    static std::pair<std::size_t, std::size_t> Block(std::uint16_t id) {
        RadioImageHolder image;
        const std::size_t at =
            static_cast<std::size_t>(GetDataAddr(id, image.Image()) - image.Image()->bytes);
        return {at, at + g_DataTypeList.Find(id)->size};
    }

    // ---- the steps ----
    static Step GroupTagTyped() {
        return [](ScreensOnLackingFilesTest& t) {
            t.modal.Expect<CZoneAllocationDlg>([](CZoneAllocationDlg& screen) {
                CVSFlexGrid* grid = screen.Grid();
                UserInput::Focus(grid);
                grid->SetRow(kAllocationTagRow);
                grid->SetCol(AllocationColumn(0, AllocationPart::ListNo));
                UserInput::Key(Qt::Key_Return);
                UserInput::TypeAtCaret("1");
                UserInput::Key(Qt::Key_Return);
                UserInput::Click(screen.GetDlgItem(IDOK));
            });
            t.Run(ID_CHANNEL_GROUP_ALLOCATION);
        };
    }
    static Step Ok(UINT command) {
        return [command](ScreensOnLackingFilesTest& t) {
            t.modal.ExpectAny([](CDialog& screen) {
                screen.GotoDlgCtrl(screen.GetDlgItem(IDOK));
                UserInput::Click(screen.GetDlgItem(IDOK));
            });
            t.Run(command);
        };
    }
    // Group Scan's Scan Beep ticked the other way.
    static Step ScanBeepTurned() {
        return [](ScreensOnLackingFilesTest& t) {
            t.modal.Expect<CScanSettingBasicDlg>([](CScanSettingBasicDlg& screen) {
                UserInput::ChooseTab(&screen.Tabs(), 1);
                UserInput::Click(screen.Page(1)->GetDlgItem(CScanSettingBasicPage2Dlg::kScanBeep));
                screen.GotoDlgCtrl(screen.GetDlgItem(IDOK));
                UserInput::Click(screen.GetDlgItem(IDOK));
            });
            t.Run(ID_CHANNEL_SCAN_SETTING);
        };
    }

    RealMainPanes panes{MainPaneRole::ZoneInformation, MainPaneRole::ChannelList};

private:
    std::vector<UINT> m_registered;
};

TEST_F(ScreensOnLackingFilesTest, AnOkChangesOnLackingDataWhatItChangesOnTheFullDataAndTellsNothing) {
    using T = ScreensOnLackingFilesTest;
    const struct {
        const char* way;
        std::uint16_t lacking;
        Step make;
        bool roomyGroups = false;
    } ways[] = {
        // The members the data lack show blank: their groups are not made
        // Not Used for want of them, nor their PRI-2 members moved.
        {"Group Allocation, TAG \"1\" typed on group 01", kChannelList, T::GroupTagTyped()},
        // Without Max CH there is nothing to fit the counts to.
        {"Group Allocation opened and closed with OK", kRadioInformation, T::Ok(ID_CHANNEL_GROUP_ALLOCATION),
         true},
        // Without the groups the Select CH revert cannot be refused: it stays.
        {"Scan Setting, Group Scan's Scan Beep", kGroupStatus, T::ScanBeepTurned()},
        {"Scan Setting, Group Scan's Scan Beep", kChannelAllocation, T::ScanBeepTurned()},
        {"Scan Setting, Group Scan's Scan Beep", kChannelList, T::ScanBeepTurned()},
        // Without the display the revert choice is kept as the data hold it.
        {"Scan Setting, Group Scan's Scan Beep", kRadioInformation, T::ScanBeepTurned()},
        // A record the data lack has no Signaling Type to go by.
        {"View > Setup Type, OK", kChannels1To32, T::Ok(ID_VIEW_SETUP_TYPE)},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(std::string(way.way) + ", lacking " + std::to_string(way.lacking));
        const Made full = Make(0, way.make, way.roomyGroups);
        const Made lacking = Make(way.lacking, way.make, way.roomyGroups);
        EXPECT_EQ(full.boxes, 0u);
        EXPECT_EQ(lacking.boxes, 0u) << messageBoxes.Last().text;
        const auto [first, end] = Block(way.lacking);
        std::set<std::size_t> expected;
        for (const std::size_t at : full.changed)
            if (at < first || at >= end)
                expected.insert(at);
        EXPECT_EQ(lacking.changed, expected);
    }
}

// A radio whose programming password is on and whose clone the data hold
// enabled: Miscellaneous' OK with Key Beep changed stores the clone
// "Disable" on the full data, and on data lacking the password leaves it as
// they hold it, the rest as on the full data (Key Beep shares its byte).
TEST_F(ScreensOnLackingFilesTest, MiscellaneousOnDataLackingThePasswordTakesAllButTheClone) {
    constexpr std::size_t kCloneByte = 120152;
    constexpr std::uint8_t kCloneDisabled = 0x20;
    std::vector<std::uint8_t> after[2];
    for (const std::uint16_t lacking : {std::uint16_t{0}, kPassword}) {
        SCOPED_TRACE(lacking);
        OpenFile(WriteMixedChannelsFileLacking(dir, lacking, {{0, 4}, {0, 4}}, [](RadioDataImage* image) {
            SetPasswordProgrammingPassword(image, 1);
            SetCommonRadioToRadioClone(image, 0);
        }));
        const std::size_t boxes = messageBoxes.Records().size();
        modal.Expect<CMiscDlg>([](CMiscDlg& screen) {
            auto* keyBeep = static_cast<CComboBox*>(screen.Page1()->GetDlgItem(IDC_MISC_PAGE1_KEY_BEEP));
            UserInput::ChooseComboItem(keyBeep, keyBeep->GetCurSel() == 0 ? 1 : 0);
            screen.GotoDlgCtrl(screen.GetDlgItem(IDOK));
            UserInput::Click(screen.GetDlgItem(IDOK));
        });
        Run(ID_COMMON_MISCELLANEOUS);
        UserInput::ProcessEvents();
        EXPECT_EQ(messageBoxes.Records().size(), boxes);
        after[lacking == 0 ? 0 : 1] = ImageAndTags();
    }
    EXPECT_NE(after[0][kCloneByte] & kCloneDisabled, 0);
    EXPECT_EQ(after[1][kCloneByte] & kCloneDisabled, 0);
    after[1][kCloneByte] |= kCloneDisabled;
    const auto [first, end] = Block(kPassword);
    for (std::size_t at = first; at < end; ++at)
        after[1][at] = after[0][at];
    EXPECT_EQ(after[1], after[0]);
}

// The contact numbers come from the contact list: where the data lack it
// the popup of CH 2's Contact No. offers nothing, and closing it keeps the
// record.
TEST_F(ScreensOnLackingFilesTest, TheContactPopupOnDataLackingTheContactListOffersNoRowAndStoresNothing) {
    for (const std::uint16_t lacking : {std::uint16_t{0}, kContactList}) {
        SCOPED_TRACE(lacking);
        const Made made = Make(lacking, [this, lacking](ScreensOnLackingFilesTest& t) {
            modal.Expect<CChSetupPopup>([lacking](CChSetupPopup& popup) {
                auto* list = static_cast<CListBox*>(popup.GetDlgItem(CPopupDlg::kListId));
                EXPECT_EQ(list->GetCount() == 0, lacking != 0);
                EXPECT_EQ(list->IsWindowEnabled(), lacking == 0);
                UserInput::Click(popup.GetDlgItem(IDOK));
            });
            ASSERT_NE(t.Channels(), nullptr);
            t.Channels()->OpenCellPopup(kDigitalChannel, ChannelColumn::kContactNo);
        });
        EXPECT_EQ(made.boxes, 0u);
        if (lacking != 0) {
            EXPECT_TRUE(made.changed.empty());
        }
    }
}

// Each setting shows blank and disabled on data lacking its block, and
// its value enabled on the full data.
TEST_F(ScreensOnLackingFilesTest, ASettingTheDataLackShowsBlankAndDisabled) {
    const struct {
        const char* setting;
        UINT command;
        std::uint16_t lacking;
        int page; // of a tab container; -1 for a dialog of one page
        int control;
    } fields[] = {
        {"Power Saving's Lighting", ID_COMMON_POWER_SAVING, kSetMode, -1, IDC_POWER_SAVING_LIGHTING},
        {"Miscellaneous' Key Beep", ID_COMMON_MISCELLANEOUS, kCommon, 0, IDC_MISC_PAGE1_KEY_BEEP},
        {"Front Panel's first LED colour", ID_COMMON_FRONT_PANEL, kFrontPanelLeds, 1,
         CFrontPanelPage2Dlg::ColorCombo(0)},
        {"Emergency's Key Hold Time", ID_COMMON_EMERGENCY, kEmergency, -1, CEmergencyAdvDlg::kHoldTimeCombo},
        {"2-Tone Setting's tone 0", ID_SIGNALING_2_TONE_SETTING, kTwoToneCodeTable, -1,
         C2ToneSettingDlg::kFirstTone},
    };
    ASSERT_EQ(std::size(fields), 5u);
    for (const auto& field : fields) {
        for (const std::uint16_t lacking : {std::uint16_t{0}, field.lacking}) {
            SCOPED_TRACE(std::string(field.setting) + ", lacking " + std::to_string(lacking));
            OpenFile(File(lacking));
            modal.ExpectAny([&field, lacking](CDialog& screen) {
                CWnd* page =
                    field.page < 0 ? &screen : dynamic_cast<SettingsTabContainer&>(screen).Page(field.page);
                ASSERT_NE(page, nullptr);
                CWnd* control = page->GetDlgItem(field.control);
                ASSERT_NE(control, nullptr);
                EXPECT_EQ(control->GetWindowText().empty(), lacking != 0);
                EXPECT_EQ(control->IsWindowEnabled(), lacking == 0);
                screen.EndDialog(IDCANCEL);
            });
            Run(field.command);
        }
    }
}

} // namespace
