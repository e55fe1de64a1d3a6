// The channel information page and window in the real main window: the
// window from the channel grid's CH Info cell and from the group list's Info
// cell works on a copy that only OK keeps; in the zone-list arrangement the
// page follows the group list's selected member and fills an empty row.
#include "AppFixture.h"
#include "MixedChannelsFile.h"

#include "app/commands/MainChannelFollowUpDialogs.h"
#include "channels/info/CCHInfoSub.h"
#include "channels/info/CCHInformation.h"
#include "channels/pane/ChannelList.h"
#include "data/channels/ChannelRecord.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/groups/ZoneQueries.h"
#include "data/image/RadioImageHolder.h"
#include "groups/CZoneInfoDlg.h"
#include "groups/CZoneList.h"
#include "groups/ZoneListColumns.h"
#include "platform/win/testing/Screenshot.h"

#include "support/GroupImage.h"

#include <QImage>

#include <vector>

namespace {

constexpr UINT kChangeDisplayModeCommand = 32819;
constexpr int kChannelGridTagColumn = 4;
constexpr int kChannelGridInfoColumn = 5;
constexpr int kChannel = 2; // CH No. 3

class ChannelInformationTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        CVSFlexGrid::RegisterControlClass();
        InstallChannelFollowUpDialogs();
        RegisterMainPane(MainPaneRole::ZoneInformation, [](const MainPaneArguments& arguments) {
            return std::unique_ptr<HPainBaseDlg>(std::make_unique<CZoneInfoDlg>(arguments.image));
        });
        RegisterMainPane(MainPaneRole::ChannelList, [](const MainPaneArguments& arguments) {
            return std::unique_ptr<HPainBaseDlg>(std::make_unique<ChannelList>(arguments.image));
        });
        RegisterMainPane(MainPaneRole::ZoneList, [](const MainPaneArguments& arguments) {
            return std::unique_ptr<HPainBaseDlg>(std::make_unique<CZoneList>(arguments.image));
        });
        RegisterMainPane(MainPaneRole::ChannelInformation, [](const MainPaneArguments& arguments) {
            return std::unique_ptr<HPainBaseDlg>(std::make_unique<CCHInfoSub>(arguments.image, -1, 0, false));
        });
    }
    void TearDown() override {
        for (MainPaneRole role : {MainPaneRole::ZoneInformation, MainPaneRole::ChannelList,
                                  MainPaneRole::ZoneList, MainPaneRole::ChannelInformation})
            RegisterMainPane(role, {});
        SetChannelFollowUpDialogs(nullptr);
        AppFixture::TearDown();
    }

    // HS730 on a data file of 40 mixed channels in group 01 (12 members,
    // position 6 empty) and group 02 (5 members).
    void StartOnGroups() {
        const std::string path =
            WriteMixedChannelsFile(dir, "groups.h730", {{0, 12}, {0, 5}},
                                   [](RadioDataImage* image) { SetChListEntry(image, 5, 0xFFFF); });
        ASSERT_TRUE(Start({path}));
        frame->MoveWindow(0, 0, 1400, 820);
        UserInput::ProcessEvents();
    }
    CZoneList* GroupList() { return dynamic_cast<CZoneList*>(g_MainView->GetPaneSlot(PaneSlot::ZoneSide)); }
    ChannelList* Channels() {
        return dynamic_cast<ChannelList*>(g_MainView->GetPaneSlot(PaneSlot::ChannelSide));
    }
    CCHInfoSub* InfoPane() {
        return dynamic_cast<CCHInfoSub*>(g_MainView->GetPaneSlot(PaneSlot::ChannelInformation));
    }
    RadioDataImage* Image() { return Doc()->GetWorkingImage(); }
    std::vector<std::uint8_t> Snapshot() {
        std::vector<std::uint8_t> bytes(Image()->bytes, Image()->bytes + sizeof(Image()->bytes));
        const TagDataBuffer* tags = Image()->tagBuffer;
        bytes.insert(bytes.end(), tags->bytes, tags->bytes + TagDataBuffer::kSize);
        return bytes;
    }
    // The window expected: TAG and RX changed in it, then OK or Cancel.
    void ExpectWindowEdits(bool ok) {
        modal.Expect<CCHInformation>([ok](CCHInformation& w) {
            ASSERT_TRUE(UserInput::WaitUntil([&w] { return w.IsPlaced(); }));
            // The test's screen is smaller than the page: the user makes the
            // window as large as it grows, which shows OK and Cancel.
            w.MoveWindow(0, 0, 4096, 4096);
            EXPECT_EQ(w.Pane().GetListCombo()->GetWindowText(), "3");
            UserInput::Type(w.Pane().GetDlgItem(kInfoTag), "RELAY");
            UserInput::Key(Qt::Key_Tab);
            UserInput::Type(w.Pane().GetDlgItem(kInfoRxFrequency), "150.5");
            UserInput::Key(Qt::Key_Tab);
            EXPECT_EQ(w.Pane().GetDlgItem(kInfoRxFrequency)->GetWindowText(), "150.50000");
            UserInput::Click(w.GetDlgItem(ok ? IDOK : IDCANCEL));
        });
    }
    void OpenFromChannelGrid() {
        CVSFlexGrid* grid = Channels()->Grid();
        UserInput::Focus(grid);
        grid->SetRow(kChannel + grid->GetFixedRows());
        grid->SetCol(kChannelGridInfoColumn);
        UserInput::Key(Qt::Key_Space);
        UserInput::ProcessEvents();
    }
    void OpenFromGroupList() {
        CVSFlexGrid* list = GroupList()->Grid();
        list->SetFocus();
        list->SetRow(kZoneListFixedRows + kChannel);
        list->SetCol(kZoneListInfoColumn);
        UserInput::Key(Qt::Key_Space);
        UserInput::ProcessEvents();
    }
    void ExpectCommitted() {
        EXPECT_EQ(ReadChannelTag(Image(), kChannel), "RELAY   ");
        EXPECT_EQ(GetChannelRxFrequency(Image(), kChannel), 150500000u);
        EXPECT_EQ(Channels()->Grid()->GetTextMatrix(kChannel + Channels()->Grid()->GetFixedRows(),
                                                    kChannelGridTagColumn),
                  "RELAY   ");
        EXPECT_EQ(GroupList()->Grid()->GetTextMatrix(kZoneListFixedRows + kChannel, kZoneListTagColumn),
                  "RELAY   ");
        EXPECT_TRUE(Doc()->IsModified());
    }
};

TEST_F(ChannelInformationTest, TheChInfoCellEditsACopyThatOnlyOkKeeps) {
    StartOnGroups();
    const std::vector<std::uint8_t> before = Snapshot();
    ExpectWindowEdits(false);
    OpenFromChannelGrid();
    EXPECT_EQ(modal.Handled(), 1);
    EXPECT_TRUE(Snapshot() == before) << "Cancel leaves image and tags as they were";
    EXPECT_FALSE(Doc()->IsModified());

    ExpectWindowEdits(true);
    OpenFromChannelGrid();
    EXPECT_EQ(modal.Handled(), 2);
    ExpectCommitted();
}

TEST_F(ChannelInformationTest, TheGroupListsInfoCellOpensTheSameWindow) {
    StartOnGroups();
    const std::vector<std::uint8_t> before = Snapshot();
    ExpectWindowEdits(false);
    OpenFromGroupList();
    EXPECT_TRUE(Snapshot() == before);

    ExpectWindowEdits(true);
    OpenFromGroupList();
    ExpectCommitted();
}

TEST_F(ChannelInformationTest, BesideTheGroupListThePageFollowsTheMemberAndFillsAnEmptyRow) {
    StartOnGroups();
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(kChangeDisplayModeCommand, 0), 0);
    UserInput::ProcessEvents();
    ASSERT_EQ(g_MainPaneMode, 1);
    ASSERT_NE(InfoPane(), nullptr);
    CVSFlexGrid* list = GroupList()->Grid();
    list->SetFocus();
    list->SetRow(kZoneListFixedRows + 3);
    list->SetCol(kZoneListChannelColumn);
    UserInput::ProcessEvents();
    EXPECT_EQ(InfoPane()->Channel(), 3);
    EXPECT_EQ(InfoPane()->GetListCombo()->GetWindowText(), "4");
    EXPECT_EQ(InfoPane()->GetDlgItem(kInfoRxFrequency)->GetWindowText(), "146.03750");
    UserInput::ProcessEvents();
    const std::string path = ::testing::TempDir() + "hs730_channel_information_pane.png";
    ASSERT_TRUE(Screenshot::Save(frame, path));
    EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());

    list->SetRow(kZoneListFixedRows + 5); // the empty position
    list->SetIsSelected(kZoneListFixedRows + 5, TRUE);
    UserInput::ProcessEvents();
    EXPECT_EQ(InfoPane()->Channel(), -1);
    UserInput::ChooseComboItem(InfoPane()->GetListCombo(), 9); // CH 10
    UserInput::ProcessEvents();
    EXPECT_EQ(GetZoneListEntry(Image(), 0, 5), 9u);
    EXPECT_EQ(list->GetTextMatrix(kZoneListFixedRows + 5, kZoneListChannelColumn), "10");
    EXPECT_TRUE(Doc()->IsModified());
}

} // namespace

namespace {

// The ANI settings dialogs open only once the screen that builds each has
// registered its runner; until then the grid hears Cancel.
TEST(MainChannelFollowUpDialogsTest, AniDialogsRunWhatIsRegisteredElseCancel) {
    MainChannelFollowUpDialogs& dialogs = InstallChannelFollowUpDialogs();
    EXPECT_EQ(GetChannelFollowUpDialogs(), &dialogs);
    RadioImageHolder holder;
    EXPECT_EQ(dialogs.RunDtmfAni(holder.Image(), nullptr), IDCANCEL);
    EXPECT_EQ(dialogs.RunSdl1200AniSettings(holder.Image(), 3, nullptr), IDCANCEL);
    int entry = -1;
    dialogs.Register(MainChannelFollowUpDialogs::AniDialog::Sdl1200Settings,
                     [&entry](RadioDataImage*, int given, CWnd*) -> INT_PTR {
                         entry = given;
                         return IDOK;
                     });
    EXPECT_EQ(dialogs.RunSdl1200AniSettings(holder.Image(), 3, nullptr), IDOK);
    EXPECT_EQ(entry, 3);
    EXPECT_EQ(dialogs.RunTelvexAni(holder.Image(), nullptr), IDCANCEL) << "the others still have none";
    dialogs.Register(MainChannelFollowUpDialogs::AniDialog::Sdl1200Settings, {});
    EXPECT_EQ(dialogs.RunSdl1200AniSettings(holder.Image(), 3, nullptr), IDCANCEL);
    SetChannelFollowUpDialogs(nullptr);
}

} // namespace
