// The panes of the main window on data that lack a block (the file they
// were opened from did not hold it): every setting read from a block the
// data do not hold shows blank, with no value and no way to change it,
// every other shows its value, and looking changes nothing. Group TAG of a
// tag the data do not hold says why once as the user starts to type. A
// channel grid row the data do not hold takes no key, and a file lacking
// the groups' kinds still shows its channels.
#include "AppFixture.h"
#include "MixedChannelsFile.h"
#include "RealMainPanes.h"

#include "app/commands/MainChannelFollowUpDialogs.h"
#include "channels/cells/ChannelCellColumns.h"
#include "channels/info/CCHInfoSub.h"
#include "channels/info/CCHInformation.h"
#include "channels/info/ChannelInfoControls.h"
#include "channels/pane/ChannelDragState.h"
#include "channels/pane/ChannelFollowUpDialogs.h"
#include "channels/pane/ChannelList.h"
#include "data/channels/ChannelRecord.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "groups/CMainInfoDlg.h"
#include "groups/CZoneInfoDlg.h"
#include "groups/CZoneList.h"
#include "groups/ZoneListColumns.h"
#include "platform/grid/FlexGrid.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/frames/FrameDefs.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/panes/HPaneSplitterView.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::uint16_t kSerialNumber = 4;
constexpr std::uint16_t kGroupStatus = 25;
constexpr std::uint16_t kChannelList = 27;
constexpr std::uint16_t kChannels1To32 = 33;
constexpr std::uint16_t kCustomTags1To64 = 110;
// Group 01 holds CH 1, CH 2, CH 34 and CH 35: the records and tags of the
// first two lie in the first channel and tag blocks, those of the others
// in the next ones. Grid rows count the group list's two heading rows.
constexpr int kFirstBlockChannel = 0;
constexpr int kNextBlockChannel = 33;
constexpr long kFirstBlockRow = 2;
constexpr long kNextBlockRow = 4;
// Of the 40 mixed channels CH 8 and CH 40 are not in use; CH 4 and CH 36
// are analogue with a DCS decode code, CH 2 and CH 34 digital in repeater
// mode; CH 37 is copied onto others and opens the Channel Information
// window in which others are chosen.
constexpr int kBlankUnusedChannel = 7;
constexpr int kHeldUnusedChannel = 39;
constexpr int kBlankAnalogChannel = 3;
constexpr int kHeldSourceChannel = 36;
constexpr int kHeldAnalogChannel = 35;
constexpr int kBlankDigitalChannel = 1;
constexpr int kHeldDigitalChannel = 33;
constexpr int kMixedChannelCount = 40;
constexpr int kChannelsPerBlock = 32;
constexpr int kTxPowerColumn = 32;
constexpr const char* kNoChannelsText = "Set CH Count in Group Allocation window.";

// What a field shows (a check box: "checked" or nothing) and whether the
// user can change it there; a value of the information strip is never changed.
struct Shown {
    std::string value;
    std::optional<bool> changeable;
};

class BlankSettingsPaneTest;
using Reader = std::function<Shown(BlankSettingsPaneTest&)>;

struct Look {
    std::uint16_t lacking;
    const char* field;
    Reader read;
    bool blank;
    // A check box shows its value unchecked as well.
    bool mayShowNothing = false;
};

class BlankSettingsPaneTest : public AppFixture {
public:
    // What the keys of the channel grid's cases use.
    void Command(UINT id) {
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
        UserInput::ProcessEvents();
    }
    ChannelList* Channels() { return dynamic_cast<ChannelList*>(frame->GetCell(kCellListLeft)->GetPane()); }

protected:
    void SetUp() override {
        AppFixture::SetUp();
        CVSFlexGrid::RegisterControlClass();
        InstallChannelFollowUpDialogs();
        // A group the data give no kind warns as it shows: no change.
        messageBoxes.AnswerEvery(kNoChannelsText, IDOK);
        ASSERT_TRUE(Start({File(StartLacking())}));
        frame->MoveWindow(0, 0, 1400, 820);
        UserInput::ProcessEvents();
    }
    void TearDown() override {
        SetChannelFollowUpDialogs(nullptr);
        AppFixture::TearDown();
    }
    // The type the file HS730 starts on lacks (0: none).
    virtual std::uint16_t StartLacking() const { return 0; }

    // 40 mixed channels, group 01 and 02 as above, tags on CH 1, CH 34 and
    // group 01; the file lacks the type given (0: none).
    std::string File(std::uint16_t lacking) {
        return WriteMixedChannelsFileLacking(dir, lacking, {{0, 4}, {0, 4}}, [](RadioDataImage* image) {
            SetGroupMembers(image, 0, {kFirstBlockChannel, 1, kNextBlockChannel, kNextBlockChannel + 1});
            WriteChannelTag(image, kFirstBlockChannel, "ALPHA");
            WriteChannelTag(image, kNextBlockChannel, "BRAVO");
            SetZoneTagText(0, image, "RADIO");
            SetZoneTagText(1, image, "MOBILE");
        });
    }
    // The file opened as File > Open opens it; the image as it then is.
    std::vector<std::uint8_t> Open(std::uint16_t lacking) {
        OpenFile(File(lacking));
        EXPECT_FALSE(Doc()->GetWorkingImage()->Holds(lacking));
        return ImageAndTags();
    }
    // The group list as the main grid, the page below it.
    void ShowGroupListWithPage() {
        if (Page() == nullptr)
            Command(ID_VIEW_CHANGE_DISPLAY_MODE);
        ASSERT_NE(Page(), nullptr);
    }
    void ShowChannelGrid() {
        if (Page() != nullptr)
            Command(ID_VIEW_CHANGE_DISPLAY_MODE);
    }

    CCHInfoSub* Page() {
        return dynamic_cast<CCHInfoSub*>(g_MainView->GetPaneSlot(PaneSlot::ChannelInformation));
    }
    CZoneList* GroupList() { return dynamic_cast<CZoneList*>(g_MainView->GetPaneSlot(PaneSlot::ZoneSide)); }
    CZoneInfoDlg* GroupPane() {
        return dynamic_cast<CZoneInfoDlg*>(frame->GetCell(kCellZoneInfo)->GetPane());
    }
    CMainInfoDlg* Strip() { return dynamic_cast<CMainInfoDlg*>(frame->GetCell(kCellMainView)->GetPane()); }

    // A control as the user finds it.
    static Shown Control(CWnd* dialog, int id) {
        CWnd* control = dialog->GetDlgItem(id);
        if (control == nullptr)
            return {"(no control)", false};
        std::string value;
        if (IsComboBoxControl(control))
            value =
                static_cast<CComboBox*>(control)->GetCurSel() >= 0 ? control->GetWindowText() : std::string();
        else if (IsCheckBoxControl(control))
            value = dialog->IsDlgButtonChecked(id) == BST_CHECKED ? "checked" : "";
        else
            value = control->GetWindowText();
        const bool readOnly = IsEditControl(control) && (control->GetStyle() & ES_READONLY) != 0;
        return {value, control->IsWindowEnabled() && !readOnly};
    }

    static Reader OnPage(int channel, int id) {
        return [channel, id](BlankSettingsPaneTest& t) {
            t.ShowGroupListWithPage();
            CComboBox* listNo = t.Page()->GetListCombo();
            // A page that shows no channel yet: the keyboard shows the first.
            if (listNo->GetCurSel() < 0) {
                UserInput::Focus(listNo);
                UserInput::Key(Qt::Key_Down);
            }
            if (listNo->GetCurSel() != channel)
                UserInput::ChooseComboItem(listNo, channel);
            return Control(t.Page(), id);
        };
    }
    static Reader InGroupList(long row, int column) {
        return [row, column](BlankSettingsPaneTest& t) {
            t.ShowGroupListWithPage();
            CZoneList* list = t.GroupList();
            const std::string value = list->Grid()->GetTextMatrix(row, column);
            if (column == kZoneListScanColumn)
                return Shown{value, std::nullopt};
            return Shown{value, list->Editing().AllowEdit(row, column)};
        };
    }
    // The window opened from CH 37's CH Info cell, the channel chosen in it:
    // a channel the data do not hold opens no window.
    static Reader InWindow(int channel, int id) {
        return [channel, id](BlankSettingsPaneTest& t) {
            t.ShowChannelGrid();
            Shown shown{"(the window did not open)", true};
            t.modal.Expect<CCHInformation>([&shown, channel, id](CCHInformation& window) {
                CComboBox* listNo = window.Pane().GetListCombo();
                if (listNo->GetCurSel() != channel)
                    UserInput::ChooseComboItem(listNo, channel);
                shown = Control(&window.Pane(), id);
                UserInput::Click(window.GetDlgItem(IDCANCEL));
            });
            t.Channels()->OpenCellPopup(kHeldSourceChannel, ChannelColumn::kInfo);
            return shown;
        };
    }
    // A channel grid cell: its text, "(picture)" for a check mark or box,
    // and whether it takes keys.
    Shown GridCell(int channel, int column) {
        CVSFlexGrid* grid = Channels()->Grid();
        const long row = grid->GetFixedRows() + channel;
        std::string value = grid->GetTextMatrix(row, column);
        if (value == " " || !grid->GetControl()->CellPicture(static_cast<int>(row), column).isNull())
            value = "(picture)";
        return {value, Channels()->IsCellEditable(column, channel)};
    }
    static Reader InGrid(int channel, int column) {
        return [channel, column](BlankSettingsPaneTest& t) {
            t.ShowChannelGrid();
            return t.GridCell(channel, column);
        };
    }
    static Reader InGroupPane(int id) {
        return [id](BlankSettingsPaneTest& t) { return Control(t.GroupPane(), id); };
    }
    static Reader InStrip(int id) {
        return [id](BlankSettingsPaneTest& t) { return Shown{t.Strip()->GetDlgItemText(id), std::nullopt}; };
    }

    RealMainPanes panes{MainPaneRole::MainInformation, MainPaneRole::ZoneInformation,
                        MainPaneRole::ChannelList, MainPaneRole::ZoneList, MainPaneRole::ChannelInformation};
};

TEST_F(BlankSettingsPaneTest, SettingsOfBlocksNotHeldShowBlankAndOthersTheirValues) {
    using T = BlankSettingsPaneTest;
    const Look looks[] = {
        {kChannels1To32, "page: TAG of CH 1", T::OnPage(kFirstBlockChannel, kInfoTag), true},
        {kChannels1To32, "page: RX of CH 1", T::OnPage(kFirstBlockChannel, kInfoRxFrequency), true},
        {kChannels1To32, "page: Privacy of CH 1", T::OnPage(kFirstBlockChannel, kInfoPrivacy), true},
        {kChannels1To32, "page: ANI Type of CH 1", T::OnPage(kFirstBlockChannel, kInfoAniType), true},
        {kChannels1To32, "page: TX Inhibit of CH 1", T::OnPage(kFirstBlockChannel, kInfoTxInhibit), true},
        {kChannels1To32, "page: CH Status of CH 1", T::OnPage(kFirstBlockChannel, kInfoChStatus), true},
        {kChannels1To32, "page: CH Status of CH 8", T::OnPage(kBlankUnusedChannel, kInfoChStatus), true},
        {kChannels1To32, "page: CH Status of CH 34", T::OnPage(kNextBlockChannel, kInfoChStatus), false},
        {kChannels1To32, "grid: Dig/Ana of CH 1", T::InGrid(kFirstBlockChannel, ChannelColumn::kDigAna),
         true},
        {kChannels1To32, "grid: Sub Audio Enc of CH 4",
         T::InGrid(kBlankAnalogChannel, ChannelColumn::kSubAudioEnc), true},
        {kChannels1To32, "grid: ANI of CH 4", T::InGrid(kBlankAnalogChannel, ChannelColumn::kAni), true},
        {kChannels1To32, "grid: TX PWR of CH 1", T::InGrid(kFirstBlockChannel, kTxPowerColumn), true},
        {kChannels1To32, "grid: TAG of CH 1", T::InGrid(kFirstBlockChannel, ChannelColumn::kTag), true},
        {kChannels1To32, "grid: CH Info of CH 1", T::InGrid(kFirstBlockChannel, ChannelColumn::kInfo), true},
        {kChannels1To32, "grid: RX of CH 34", T::InGrid(kNextBlockChannel, ChannelColumn::kRxFrequency),
         false},
        {kChannels1To32, "grid: TAG of CH 34", T::InGrid(kNextBlockChannel, ChannelColumn::kTag), false},
        {kChannels1To32, "grid: ANI of CH 36", T::InGrid(kHeldAnalogChannel, ChannelColumn::kAni), false},
        {kChannels1To32, "page: RX of CH 34", T::OnPage(kNextBlockChannel, kInfoRxFrequency), false},
        {kChannels1To32, "page: TAG of CH 34", T::OnPage(kNextBlockChannel, kInfoTag), false},
        {kChannels1To32, "group list: List of CH 1", T::InGroupList(kFirstBlockRow, kZoneListChannelColumn),
         false},
        {kChannels1To32, "group list: TAG of CH 1", T::InGroupList(kFirstBlockRow, kZoneListTagColumn), true},
        {kChannels1To32, "group list: RX of CH 1", T::InGroupList(kFirstBlockRow, kZoneListRxColumn), true},
        {kChannels1To32, "group list: TX of CH 1", T::InGroupList(kFirstBlockRow, kZoneListTxColumn), true},
        {kChannels1To32, "group list: W/N of CH 1", T::InGroupList(kFirstBlockRow, kZoneListWidthColumn),
         true},
        {kChannels1To32, "group list: SC of CH 1", T::InGroupList(kFirstBlockRow, kZoneListScanColumn),
         false},
        {kChannels1To32, "group list: RX of CH 34", T::InGroupList(kNextBlockRow, kZoneListRxColumn), false},
        {kChannels1To32, "Channel Information: RX of CH 1", T::InWindow(kFirstBlockChannel, kInfoRxFrequency),
         true},
        {kChannels1To32, "Channel Information: W/N of CH 1", T::InWindow(kFirstBlockChannel, kInfoWn), true},
        {kChannels1To32, "Channel Information: RX of CH 34", T::InWindow(kNextBlockChannel, kInfoRxFrequency),
         false},
        {kChannels1To32, "Group TAG", T::InGroupPane(kZoneTagEdit), false},

        {kCustomTags1To64, "Group TAG", T::InGroupPane(kZoneTagEdit), true},
        {kCustomTags1To64, "page: TAG of CH 1", T::OnPage(kFirstBlockChannel, kInfoTag), true},
        {kCustomTags1To64, "page: RX of CH 1", T::OnPage(kFirstBlockChannel, kInfoRxFrequency), false},
        {kCustomTags1To64, "page: TAG of CH 34", T::OnPage(kNextBlockChannel, kInfoTag), false},
        {kCustomTags1To64, "group list: TAG of CH 1", T::InGroupList(kFirstBlockRow, kZoneListTagColumn),
         true},
        {kCustomTags1To64, "group list: RX of CH 1", T::InGroupList(kFirstBlockRow, kZoneListRxColumn),
         false},
        {kCustomTags1To64, "group list: TAG of CH 34", T::InGroupList(kNextBlockRow, kZoneListTagColumn),
         false},
        {kCustomTags1To64, "Channel Information: TAG of CH 1", T::InWindow(kFirstBlockChannel, kInfoTag),
         true},
        {kCustomTags1To64, "Channel Information: TAG of CH 34", T::InWindow(kNextBlockChannel, kInfoTag),
         false},
        {kCustomTags1To64, "grid: TAG of CH 1", T::InGrid(kFirstBlockChannel, ChannelColumn::kTag), true},
        {kCustomTags1To64, "grid: RX of CH 1", T::InGrid(kFirstBlockChannel, ChannelColumn::kRxFrequency),
         false},
        {kCustomTags1To64, "grid: TAG of CH 34", T::InGrid(kNextBlockChannel, ChannelColumn::kTag), false},

        {kChannelList, "group list: List of row 1", T::InGroupList(kFirstBlockRow, kZoneListChannelColumn),
         true},
        {kChannelList, "group list: TAG of row 1", T::InGroupList(kFirstBlockRow, kZoneListTagColumn), true},
        {kChannelList, "page: RX of CH 3", T::OnPage(2, kInfoRxFrequency), false},
        {kChannelList, "Group TAG", T::InGroupPane(kZoneTagEdit), false},

        {kGroupStatus, "Group TAG", T::InGroupPane(kZoneTagEdit), true},
        {kGroupStatus, "CH Announce", T::InGroupPane(kChAnnounceCheck), true},
        {kGroupStatus, "Group Scan", T::InGroupPane(kGroupScanCheck), true},
        {kGroupStatus, "group kind", T::InGroupPane(kZoneKindCombo), true},
        {kGroupStatus, "grid: P2 of CH 1", T::InGrid(kFirstBlockChannel, ChannelColumn::kP2), true},
        {kGroupStatus, "grid: RX of CH 1", T::InGrid(kFirstBlockChannel, ChannelColumn::kRxFrequency), false},
        {kGroupStatus, "page: RX of CH 1", T::OnPage(kFirstBlockChannel, kInfoRxFrequency), false},
        {kChannelList, "Group Scan", T::InGroupPane(kGroupScanCheck), false, true},

        {kSerialNumber, "Serial No.", T::InStrip(kSerialNumberText), true},
        {kSerialNumber, "Max CH", T::InStrip(kMaxChannelText), false},
        {kChannelList, "Serial No.", T::InStrip(kSerialNumberText), false},
    };
    ASSERT_GT(std::size(looks), 0u);
    for (const std::uint16_t lacking :
         {kChannels1To32, kCustomTags1To64, kChannelList, kGroupStatus, kSerialNumber}) {
        SCOPED_TRACE(testing::Message() << "the file lacks type " << lacking);
        const std::vector<std::uint8_t> opened = Open(lacking);
        for (const Look& look : looks) {
            if (look.lacking != lacking)
                continue;
            SCOPED_TRACE(look.field);
            const Shown shown = look.read(*this);
            if (look.blank) {
                EXPECT_EQ(shown.value, "");
                EXPECT_NE(shown.changeable, std::optional<bool>(true));
            } else {
                if (!look.mayShowNothing) {
                    EXPECT_NE(shown.value, "");
                }
                EXPECT_NE(shown.changeable, std::optional<bool>(false));
            }
        }
        // Any other box fails the test.
        EXPECT_EQ(ImageAndTags(), opened) << "looking changed the data";
        EXPECT_FALSE(Doc()->IsModified());
        ShowChannelGrid();
    }
}

// Typing into Group TAG of a tag the data do not hold: the field takes
// nothing, and one box, at the first key, names the setting as the pane
// shows it. Once the keyboard has left the field for another control, or
// another group shows, the next key says it again.
TEST_F(BlankSettingsPaneTest, TypingIntoABlankGroupTagTellsWhyOnceUntilTheFieldIsLeft) {
    const std::vector<std::uint8_t> opened = Open(kCustomTags1To64);
    CWnd* tag = GroupPane()->GetDlgItem(kZoneTagEdit);
    const auto boxes = [this] { return messageBoxes.Records().size(); };
    const std::size_t before = boxes();

    messageBoxes.Answer(IDOK);
    UserInput::Type(tag, "DISPATCH");
    ASSERT_EQ(boxes(), before + 1);
    EXPECT_EQ(messageBoxes.Last().text,
              "The data file these data were opened from lacks these settings, so the "
              "data do not hold them and what was set for them was not kept: "
              "Group TAG of group 01\nUpload from the radio to change them.");
    EXPECT_EQ(tag->GetWindowText(), "");
    UserInput::Type(tag, "X");
    EXPECT_EQ(boxes(), before + 1) << "the field was not left";

    UserInput::Focus(Channels()->Grid());
    messageBoxes.Answer(IDOK);
    UserInput::Type(tag, "X");
    EXPECT_EQ(boxes(), before + 2) << "back in the field";

    frame->FocusChannelGrid();
    UserInput::Key(Qt::Key_F2);
    ASSERT_EQ(GetSelectedZone(), 1);
    messageBoxes.Answer(IDOK);
    UserInput::Type(GroupPane()->GetDlgItem(kZoneTagEdit), "X");
    ASSERT_EQ(boxes(), before + 3) << "another group";
    EXPECT_NE(messageBoxes.Last().text.find(": Group TAG of group 02\n"), std::string::npos);

    EXPECT_EQ(ImageAndTags(), opened);
    EXPECT_FALSE(Doc()->IsModified());
}

// A key on a cell of the channel grid, as the user presses it there; the
// same key on a channel the data hold is the proof that it acts.
struct GridKey {
    const char* name;
    int column;
    int heldChannel;
    int blankChannel;
    std::function<void(BlankSettingsPaneTest&)> press;
    // What the key brings on the row the file lacks: a box that tells the
    // row was not kept (null: nothing at all).
    const char* toldBlank = nullptr;
};

// A channel the file lacks shows its number and nothing else: no text, no
// picture in any other cell. No key, click, command or drag on its row
// changes anything, CH No. included, and no editor, popup or box comes,
// where each changes the same cell of a channel the data hold. A row or a
// cell's text pasted over it is refused and told, as a paste of rows or
// cells that reaches it is.
TEST_F(BlankSettingsPaneTest, AChannelRowTheDataDoNotHoldIsBlankAndTakesNoKey) {
    using T = BlankSettingsPaneTest;
    std::vector<std::uint8_t> opened = Open(kChannels1To32);
    ShowChannelGrid();
    int shownBlank = 0;
    for (int channel = 0; channel < kMixedChannelCount; ++channel) {
        SCOPED_TRACE(testing::Message() << "CH " << channel + 1);
        int shown = 0;
        for (int column = ChannelColumn::kP2; column <= ChannelColumn::kLast; ++column)
            if (!Channels()->Grid()->GetColHidden(column) && GridCell(channel, column).value != "")
                ++shown;
        EXPECT_EQ(GridCell(channel, ChannelColumn::kChNo).value, std::to_string(channel + 1));
        if (channel < kChannelsPerBlock) {
            shownBlank += shown;
        } else {
            EXPECT_GT(shown, 20);
        }
    }
    EXPECT_EQ(shownBlank, 0) << "cells of CH 1-32 shown as values";

    const auto space = [](T&) { UserInput::Key(Qt::Key_Space); };
    const GridKey keys[] = {
        {"Space on CH No. of a channel not in use", ChannelColumn::kChNo, kHeldUnusedChannel,
         kBlankUnusedChannel, space},
        {"Space on CH No. of a channel in use", ChannelColumn::kChNo, kNextBlockChannel,
         kFirstBlockChannel + 1, space},
        {"Space on Dig/Ana", ChannelColumn::kDigAna, kNextBlockChannel, kFirstBlockChannel, space},
        {"Space on TX", ChannelColumn::kTxFrequency, kHeldAnalogChannel, kBlankAnalogChannel, space},
        {"Space on Direct Mode", 9, kHeldDigitalChannel, kBlankDigitalChannel, space},
        {"Space on ANI", ChannelColumn::kAni, kHeldAnalogChannel, kBlankAnalogChannel, space},
        {"Enter on TAG", ChannelColumn::kTag, kNextBlockChannel, kFirstBlockChannel,
         [](T&) { UserInput::Key(Qt::Key_Return); }},
        {"F3 on Sub Audio Dec", ChannelColumn::kSubAudioDec, kHeldAnalogChannel, kBlankAnalogChannel,
         [](T&) { UserInput::Key(Qt::Key_F3); }},
        {"typing into RX", ChannelColumn::kRxFrequency, kNextBlockChannel, kFirstBlockChannel,
         [](T&) {
             UserInput::TypeAtCaret("1");
             UserInput::TypeAtCaret("47");
             UserInput::Key(Qt::Key_Return);
         }},
        {"Edit > Paste into RX", ChannelColumn::kRxFrequency, kNextBlockChannel, kFirstBlockChannel,
         [](T& t) {
             CopyTextToClipboard(t.Channels(), "147.5");
             t.Command(ID_EDIT_PASTE);
         },
         "not kept: Frequency RX of CH 1\n"},
        {"Edit > Paste of a row", ChannelColumn::kChNo, kNextBlockChannel, kFirstBlockChannel + 1,
         [](T& t) {
             CVSFlexGrid* grid = t.Channels()->Grid();
             const long target = grid->GetRow();
             grid->SetRow(grid->GetFixedRows() + kHeldSourceChannel);
             t.Command(ID_EDIT_COPY);
             grid->SetRow(target);
             t.Command(ID_EDIT_PASTE);
         },
         "not kept: CH 2\n"},
        {"a drag into a group", ChannelColumn::kChNo, kNextBlockChannel, kFirstBlockChannel,
         [](T& t) { t.Channels()->Clipboard().OnStartDrag(); }},
    };
    int handled = 0;
    modal.SetFallback([&handled](CDialog& dialog) {
        ++handled;
        UserInput::Click(dialog.GetDlgItem(IDCANCEL));
    });
    for (const GridKey& key : keys) {
        for (const bool held : {true, false}) {
            SCOPED_TRACE(testing::Message() << key.name << (held ? " of a channel held" : " of CH 1-32"));
            const int channel = held ? key.heldChannel : key.blankChannel;
            CVSFlexGrid* grid = Channels()->Grid();
            UserInput::Focus(grid);
            grid->SetRow(grid->GetFixedRows() + channel);
            grid->SetCol(key.column);
            UserInput::ProcessEvents();
            SharedChannelDragState() = ChannelDragState{};
            const int dialogs = handled;
            const bool told = !held && key.toldBlank != nullptr;
            if (told)
                messageBoxes.Answer(IDOK);
            key.press(*this);
            if (told) {
                EXPECT_NE(messageBoxes.Last().text.find(key.toldBlank), std::string::npos)
                    << messageBoxes.Last().text;
            }
            const bool editor = Channels()->Grid()->GetEditWindow() != nullptr;
            if (editor)
                UserInput::Key(Qt::Key_Escape);
            const bool dragged = SharedChannelDragState().marks[static_cast<std::size_t>(channel)] == 1;
            const bool acted = ImageAndTags() != opened || editor || handled != dialogs || dragged;
            EXPECT_EQ(acted, held);
            if (held)
                opened = Open(kChannels1To32);
            EXPECT_FALSE(Doc()->IsModified());
        }
    }
    modal.SetFallback(nullptr);
}

class BlankGroupStatusTest : public BlankSettingsPaneTest {
protected:
    std::uint16_t StartLacking() const override { return kGroupStatus; }
};

// HS730 started on a file that lacks the groups' kinds shows the channel
// grid beside the group list, and the group list with the channel
// information page, as for a conventional group; the grid shows the
// channels and takes an edit of one, with no box. With the page, the group
// list lists the channels, since no position of a group is known: the row
// made current shows its channel on the page, the row takes an edit of the
// channel with no box, and no List, SC or P2 cell takes an edit.
TEST_F(BlankGroupStatusTest, TheChannelGridAndTheGroupListShowAndTakeAnEditOfAChannel) {
    ASSERT_FALSE(Doc()->GetWorkingImage()->Holds(kGroupStatus));
    ASSERT_NE(Channels(), nullptr) << "the channel grid";
    ASSERT_NE(GroupList(), nullptr) << "the group list";
    CVSFlexGrid* grid = Channels()->Grid();
    EXPECT_EQ(grid->GetRows() - grid->GetFixedRows(), kMixedChannelCount);
    EXPECT_EQ(GridCell(kFirstBlockChannel, ChannelColumn::kRxFrequency).value, "146.00000");

    const std::size_t boxes = messageBoxes.Records().size();
    UserInput::Focus(grid);
    grid->SetRow(grid->GetFixedRows() + kFirstBlockChannel);
    grid->SetCol(ChannelColumn::kRxFrequency);
    UserInput::ProcessEvents();
    UserInput::TypeAtCaret("1");
    UserInput::TypeAtCaret("47");
    UserInput::Key(Qt::Key_Return);
    EXPECT_EQ(GetChannelRxFrequency(Doc()->GetWorkingImage(), kFirstBlockChannel), 147000000u);
    EXPECT_EQ(messageBoxes.Records().size(), boxes);
    EXPECT_TRUE(Doc()->IsModified());

    ShowGroupListWithPage();
    CZoneList* list = GroupList();
    ASSERT_NE(list, nullptr) << "the group list as the main grid";
    CVSFlexGrid* rows = list->Grid();
    ASSERT_EQ(rows->GetRows() - rows->GetFixedRows(), kMixedChannelCount) << "a row for each channel";
    const long row34 = rows->GetFixedRows() + kNextBlockChannel;
    EXPECT_EQ(rows->GetTextMatrix(row34, kZoneListPositionColumn), "34");
    EXPECT_EQ(rows->GetTextMatrix(row34, kZoneListChannelColumn), "34");
    EXPECT_EQ(rows->GetTextMatrix(row34, kZoneListTagColumn).substr(0, 5), "BRAVO");
    for (int column : {kZoneListChannelColumn, kZoneListScanColumn, kZoneListPri2Column})
        EXPECT_FALSE(list->Editing().AllowEdit(row34, column)) << "column " << column;
    EXPECT_TRUE(list->IsCellBlank(row34, kZoneListPri2Column));

    UserInput::Focus(rows);
    UserInput::Key(Qt::Key_Home, Qt::ControlModifier);
    for (int channel = 0; channel < kNextBlockChannel; ++channel)
        UserInput::Key(Qt::Key_Down);
    EXPECT_EQ(Control(Page(), kInfoTag).value.substr(0, 5), "BRAVO") << "CH 34 on the page";

    const long row1 = rows->GetFixedRows() + kFirstBlockChannel;
    rows->SetRow(row1);
    rows->SetCol(kZoneListRxColumn);
    UserInput::ProcessEvents();
    EXPECT_EQ(Control(Page(), kInfoRxFrequency).value, "147.00000") << "CH 1 on the page";
    UserInput::TypeAtCaret("1");
    UserInput::TypeAtCaret("48");
    UserInput::Key(Qt::Key_Return);
    EXPECT_EQ(GetChannelRxFrequency(Doc()->GetWorkingImage(), kFirstBlockChannel), 148000000u);
    const std::vector<std::uint8_t> taken = ImageAndTags();
    rows->SetCol(kZoneListPri2Column);
    UserInput::ProcessEvents();
    UserInput::Key(Qt::Key_Space);
    EXPECT_EQ(ImageAndTags(), taken) << "Space on a P2 cell";
    EXPECT_EQ(messageBoxes.Records().size(), boxes);
}

} // namespace
