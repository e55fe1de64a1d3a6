// The group information pane in the real main window: the current group
// decides the middle row from the start, F2 in the channel grid walks the
// groups, a settings screen's OK returns to group 01, and looking at groups
// never modifies the document.
#include "AppFixture.h"

#include "app/document/CFileNewDlg.h"
#include "app/document/DocumentDataFile.h"
#include "channels/pane/ChannelList.h"
#include "channels/pane/ChannelPaneHost.h"
#include "data/fields/settings/FlashAreaFields.h"
#include "data/groups/ZoneQueries.h"
#include "data/image/RadioImageHolder.h"
#include "groups/CZoneInfoDlg.h"
#include "platform/html/testing/RecordingHtmlPrintService.h"
#include "platform/win/frames/FrameDefs.h"
#include "platform/win/testing/Screenshot.h"
#include "resources/ResourceIds.h"
#include "ui/panes/HPaneSplitterView.h"
#include "ui/panes/ZoneInformationPane.h"
#include "ui/screens/ScreenRegistry.h"

#include "support/GroupImage.h"

#include <QImage>

#include <algorithm>
#include <cstring>
#include <functional>
#include <ostream>
#include <vector>

namespace {

constexpr UINT kHardwareCommand = ID_COMMON_HARDWARE;
constexpr const char* kNoChannelsText = "Set CH Count in Group Allocation window.";

class GroupInformationPaneTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        InstallTestPaneTemplates();
        RegisterMainPane(MainPaneRole::ZoneInformation, [](const MainPaneArguments& arguments) {
            return std::unique_ptr<HPainBaseDlg>(std::make_unique<CZoneInfoDlg>(arguments.image));
        });
        RegisterMainPane(MainPaneRole::ChannelList, [](const MainPaneArguments& arguments) {
            return std::unique_ptr<HPainBaseDlg>(std::make_unique<ChannelList>(arguments.image));
        });
    }
    void TearDown() override {
        UnregisterScreen(kHardwareCommand);
        RegisterMainPane(MainPaneRole::ZoneInformation, {});
        RegisterMainPane(MainPaneRole::ChannelList, {});
        AppFixture::TearDown();
    }

    // A data file made from the generated default file with the groups
    // given (and whatever else change makes), and HS730 started on it.
    void StartWithGroups(std::initializer_list<TestGroup> groups,
                         const std::function<void(RadioDataImage*)>& change = {}) {
        RadioImageHolder file = ReadFile(dir.File("default_kpr480v.h730"));
        SetGroups(file.Image(), groups);
        if (change)
            change(file.Image());
        path = dir.File("groups.h730");
        ASSERT_EQ(WriteDocumentDataFile(path, file.Image()), 1);
        ASSERT_TRUE(Start({path}));
        frame->MoveWindow(0, 0, 1400, 820);
        UserInput::ProcessEvents();
    }
    CZoneInfoDlg* ZonePane() { return dynamic_cast<CZoneInfoDlg*>(frame->GetCell(kCellZoneInfo)->GetPane()); }
    std::string Shown() { return ZonePane()->GroupCombo().GetWindowText(); }
    HPainBaseDlg* ListPane() { return frame->GetCell(kCellListLeft)->GetPane(); }
    int SelectorHeight() {
        int height = 0, minimum = 0;
        frame->GetListSplitterView()->InnerFrame().Splitter().GetRowInfo(0, height, minimum);
        return height;
    }
    // A data file read as the document reads it.
    static RadioImageHolder ReadFile(const std::string& name) {
        RadioImageHolder file;
        std::memset(file.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
        EXPECT_EQ(ReadDocumentDataFile(name, file.Image()), 1) << name;
        return file;
    }
    // The working image is the file's, byte for byte.
    bool ImageIsTheFiles() {
        const RadioImageHolder file = ReadFile(path);
        return CompareRadioImages(Doc()->GetWorkingImage(), file.Image(), 1) == 0;
    }

    std::string path;
};

// At start and after File > New on each band, the default data file's group
// 01 is conventional and holds the file's channels in order: no warning,
// the channel list arrangement, and a document as the file gave it.
TEST_F(GroupInformationPaneTest, EachDefaultDataFileOpensOnAConventionalGroup01HoldingItsChannels) {
    ASSERT_TRUE(Start());
    const auto expectGroup01 = [this](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(messageBoxes.Records().empty());
        EXPECT_EQ(Shown(), "01");
        EXPECT_EQ(ZonePane()->KindCombo().GetWindowText(), "Conventional");
        EXPECT_NE(dynamic_cast<ChannelList*>(ListPane()), nullptr);
        const RadioDataImage* image = Doc()->GetWorkingImage();
        const int channels = static_cast<int>(GetRadioInfoMaxCh(image));
        ASSERT_EQ(GetZoneChannelCount(0, image), channels);
        for (int k = 0; k < channels; ++k)
            ASSERT_EQ(GetZoneListEntry(image, 0, k), static_cast<std::uint32_t>(k)) << k;
        EXPECT_FALSE(Doc()->IsModified());
    };
    expectGroup01("start");
    const char* files[] = {"default_kpr480v.h730", "default_kpr480ua.h730", "default_kpr480ud.h730"};
    for (int band = 0; band < 3; ++band) {
        modal.Expect(CFileNewDlg::IDD, [band](CDialog& dialog) {
            UserInput::ChooseComboItem(dialog.GetDlgItem(CFileNewDlg::kBandCombo), band);
            UserInput::Click(dialog.GetDlgItem(IDOK));
        });
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_NEW, 0), 0);
        UserInput::ProcessEvents();
        expectGroup01(files[band]);
        const RadioImageHolder file = ReadFile(dir.File(files[band]));
        EXPECT_EQ(CompareRadioImages(Doc()->GetWorkingImage(), file.Image(), 1), 0) << "not the file's image";
    }
}

TEST_F(GroupInformationPaneTest, F2InTheChannelGridWalksTheGroupsAndTheMiddleRowFollowsTheirKinds) {
    StartWithGroups({{0, 4}, {1, 4}, {2, 4}, {6, 4}, {3, 4}, {4, 4}});
    EXPECT_EQ(Shown(), "01");
    EXPECT_EQ(GetSelectedZone(), 0);
    ASSERT_NE(dynamic_cast<ChannelList*>(ListPane()), nullptr) << "group 01's kind chose the channel list";
    EXPECT_EQ(SelectorHeight(), 0);

    struct Step {
        const char* group;
        int selectorHeight; // 25: the LTR or Passport selector row above the list
        bool newChannelList;
    };
    const Step steps[] = {
        {"02", 25, false}, // LTR
        {"03", 25, true},  // Passport: the arrangement stays, its panes made for group 03
        {"04", 0, true},   // Digital Search: the channel list arrangement again
        {"05", 0, true},   // CB: the arrangement stays, its panes made for group 05
        {"06", 0, true},   // ZQ-Trunk
        {"01", 0, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.group);
        HPainBaseDlg* before = ListPane();
        frame->FocusChannelGrid();
        UserInput::ProcessEvents();
        UserInput::Key(Qt::Key_F2);
        EXPECT_EQ(Shown(), step.group);
        EXPECT_EQ(SelectorHeight(), step.selectorHeight);
        ASSERT_NE(dynamic_cast<ChannelList*>(ListPane()), nullptr);
        EXPECT_EQ(ListPane() != before, step.newChannelList);
    }
    EXPECT_EQ(GetChannelPaneHost()->PaneMode(), 0) << "stepped from a channel grid";
    frame->FocusChannelGrid();
    UserInput::Key(Qt::Key_F4);
    EXPECT_EQ(Shown(), "06");

    g_MainView->UpdateAllPanes();
    EXPECT_EQ(Shown(), "01") << "a refresh returns to group 01";
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_TRUE(ImageIsTheFiles());
}

TEST_F(GroupInformationPaneTest, AGroupWithTwentyLtrRfMembersStaysAsItIsWhileShown) {
    StartWithGroups({{0, 4}, {4, 4}, {0, 4}});
    // The LTR RF lists are not kept in data files: a saved document holds them.
    RadioDataImage* image = Doc()->GetWorkingImage();
    image->bytes[519] = 131;
    for (int slot = 0; slot < 20; ++slot)
        SetLtrRfZoneMember(image, 1, slot, static_cast<std::uint32_t>(300 + slot));
    ASSERT_TRUE(Doc()->SaveDocumentFile());
    ASSERT_FALSE(Doc()->IsModified());
    RadioImageHolder saved;
    CopyRadioImage(saved.Image(), image);

    ZonePane()->SelectZone(1);
    EXPECT_EQ(ZonePane()->KindCombo().GetWindowText(), "ZQ-Trunk");
    g_MainView->UpdateAllPanes();
    ZonePane()->SelectZone(1);
    ZonePane()->SelectNextZone(1);
    EXPECT_EQ(Shown(), "03");
    EXPECT_EQ(GetChannelPaneHost()->PaneMode(), 1) << "the caller's group-list flag";
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(CompareRadioImages(image, saved.Image(), 1), 0);
}

TEST_F(GroupInformationPaneTest, EditingTheTagMarksTheDocumentModified) {
    StartWithGroups({{0, 4}, {0, 4}});
    UserInput::Type(&ZonePane()->TagEdit(), "north");
    EXPECT_EQ(GetZoneTagText(Doc()->GetWorkingImage(), 0), "NORTH   ");
    EXPECT_TRUE(Doc()->IsModified());
}

// A settings screen that ends with OK on a copy it leaves as it was.
class OkSettingsDlg : public CDialog {
public:
    explicit OkSettingsDlg(CWnd* parent) : CDialog(9001, parent) {}
};

TEST_F(GroupInformationPaneTest, ASettingsScreensOkReturnsToGroup01) {
    StartWithGroups({{0, 4}, {0, 4}, {0, 4}});
    ScreenDescriptor screen;
    screen.command = kHardwareCommand;
    screen.makeDialog = [](const ScreenOpening& opening) {
        return std::make_unique<OkSettingsDlg>(opening.parent);
    };
    ASSERT_TRUE(RegisterScreen(screen));
    ZonePane()->SelectZone(2);
    ASSERT_EQ(Shown(), "03");
    modal.Expect(9001, [](CDialog& dialog) { UserInput::Click(dialog.GetDlgItem(IDOK)); });
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(kHardwareCommand, 0), 0);
    EXPECT_EQ(modal.Handled(), 1);
    EXPECT_EQ(Shown(), "01");
    EXPECT_EQ(ZonePane()->CurrentGroup(), 0);
}

TEST_F(GroupInformationPaneTest, PrintInThePaneIsTheMainWindowsPrint) {
    StartWithGroups({{0, 4}});
    RecordingHtmlPrintService service;
    ZonePane()->SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_PRINT, 0), 0);
    EXPECT_EQ(std::count(service.calls.begin(), service.calls.end(), "print"), 1);
}

TEST_F(GroupInformationPaneTest, AFirstGroupWithoutMembersWarnsOnceAtStart) {
    messageBoxes.Answer(IDOK);
    StartWithGroups({{0, 0}, {0, 4}});
    const std::vector<MessageBoxRequest> boxes = messageBoxes.Records();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, kNoChannelsText);
    EXPECT_EQ(Shown(), "01");
    EXPECT_NE(dynamic_cast<ChannelList*>(ListPane()), nullptr) << "loading went on after the warning";
}

// ---- What the user typed into the group's TAG ----------------------------

enum class TagLeave { Tab, Enter, ClickOnChannelGrid };

struct TagCase {
    const char* name;
    std::vector<const char*> typed; // each over the whole text
    TagLeave leave;
    const char* stored; // group 01's tag bytes; null: the document as it was
};

std::ostream& operator<<(std::ostream& out, const TagCase& c) {
    return out << c.name;
}

class GroupTagEntryTest : public GroupInformationPaneTest, public ::testing::WithParamInterface<TagCase> {
protected:
    // The working image and its tags, byte for byte.
    std::vector<std::uint8_t> Document() {
        const RadioDataImage* image = Doc()->GetWorkingImage();
        std::vector<std::uint8_t> bytes(image->bytes, image->bytes + sizeof(image->bytes));
        bytes.insert(bytes.end(), image->tagBuffer->bytes, image->tagBuffer->bytes + TagDataBuffer::kSize);
        return bytes;
    }
};

// On a new document (group 01's tag erased, shown as eight blanks) the tag
// is typed and left: Enter, Tab and a click elsewhere store it padded with
// blanks alike, and a text typed back to the one shown leaves every byte and
// the modified flag as they were, though another text was typed between.
TEST_P(GroupTagEntryTest, TheTypedTagIsStoredOnceAndTypedBackStoresNothing) {
    constexpr std::size_t kGroup01Tag = 4096; // custom tag 0 in the tag buffer
    constexpr std::ptrdiff_t kNameBytes = 32;
    const TagCase& c = GetParam();
    ASSERT_TRUE(Start());
    ASSERT_EQ(ZonePane()->TagEdit().GetWindowText(), "        ");
    const std::vector<std::uint8_t> before = Document();
    for (const char* text : c.typed)
        UserInput::Type(&ZonePane()->TagEdit(), text);
    switch (c.leave) {
    case TagLeave::Tab:
        UserInput::Key(Qt::Key_Tab);
        break;
    case TagLeave::Enter:
        UserInput::Key(Qt::Key_Return);
        break;
    case TagLeave::ClickOnChannelGrid:
        UserInput::Click(dynamic_cast<ChannelList*>(ListPane())->Grid());
        break;
    }
    if (!c.stored) {
        const std::vector<std::uint8_t> after = Document();
        EXPECT_EQ(std::mismatch(before.begin(), before.end(), after.begin()).first - before.begin(),
                  static_cast<std::ptrdiff_t>(before.size()))
            << "the first byte changed";
        EXPECT_FALSE(Doc()->IsModified());
        return;
    }
    const std::uint8_t* tag = Doc()->GetWorkingImage()->tagBuffer->bytes + kGroup01Tag;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(tag), 8), c.stored);
    EXPECT_EQ(std::count(tag + 8, tag + kNameBytes, 0xFF), kNameBytes - 8) << "the name ends after 8";
    EXPECT_TRUE(Doc()->IsModified());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GroupTagEntryTest,
    ::testing::Values(TagCase{"Tab", {"1"}, TagLeave::Tab, "1       "},
                      TagCase{"Enter", {"1"}, TagLeave::Enter, "1       "},
                      TagCase{"Click", {"1"}, TagLeave::ClickOnChannelGrid, "1       "},
                      TagCase{"TypedBackTab", {"A       ", "        "}, TagLeave::Tab, nullptr},
                      TagCase{"TypedBackEnter", {"A       ", "        "}, TagLeave::Enter, nullptr},
                      TagCase{"TypedBackClick", {"AB", "        "}, TagLeave::ClickOnChannelGrid, nullptr}),
    [](const ::testing::TestParamInfo<TagCase>& info) { return std::string(info.param.name); });

TEST_F(GroupInformationPaneTest, ScreenshotOfTheTopRow) {
    StartWithGroups({{0, 4}, {1, 4}, {6, 4}, {0, 4}}, [](RadioDataImage* image) {
        SetZoneTagText(1, image, "EAST"); // an LTR group: the panes of group 01 still show
        image->bytes[122048] &= ~0x04;    // CH Announce on in group 01
    });
    ZonePane()->SelectZone(0);
    UserInput::ProcessEvents();
    const std::string shot = ::testing::TempDir() + "hs730_main_window_groups.png";
    ASSERT_TRUE(Screenshot::Save(frame, shot));
    EXPECT_FALSE(QImage(QString::fromStdString(shot)).isNull());
    EXPECT_TRUE(ZonePane()->IsWindowVisible());
    EXPECT_TRUE(ZonePane()->IsDlgButtonChecked(kChAnnounceCheck));
}

} // namespace
