// The channel information page and window in the real main window: the
// window from the channel grid's CH Info cell and from the group list's Info
// cell works on a copy that only OK keeps; in the zone-list arrangement the
// page follows the group list's selected member and fills an empty row.
// Showing a channel there, by a click on a member or by the keyboard
// passing through the page's fields, changes no byte of the document.
#include "AppFixture.h"
#include "MixedChannelsFile.h"
#include "RealMainPanes.h"

#include "app/commands/MainChannelFollowUpDialogs.h"
#include "app/document/CFileNewDlg.h"
#include "channels/info/CCHInfoSub.h"
#include "channels/info/CCHInformation.h"
#include "channels/info/ChannelInfoEntry.h"
#include "channels/info/ChannelInfoFields.h"
#include "channels/pane/ChannelList.h"
#include "data/channels/ChannelRecord.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/groups/ZoneQueries.h"
#include "data/image/RadioImageHolder.h"
#include "groups/CZoneList.h"
#include "groups/ZoneListColumns.h"
#include "platform/grid/FlexGrid.h"
#include "platform/win/testing/Screenshot.h"

#include "support/GroupImage.h"

#include <QImage>
#include <QTest>

#include <set>
#include <sstream>
#include <vector>

namespace {

constexpr UINT kChangeDisplayModeCommand = 32819;
constexpr int kChannelGridTagColumn = 4;
constexpr int kChannelGridInfoColumn = 5;
constexpr int kChannel = 2; // CH No. 3
constexpr int kColumnHiddenProperty = 172;

class ChannelInformationTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        CVSFlexGrid::RegisterControlClass();
        InstallChannelFollowUpDialogs();
    }
    void TearDown() override {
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

    // HS730 on a new document (File > New, OK): every channel out of use,
    // group 01 holding them all.
    void StartOnNewDocument() {
        ASSERT_TRUE(Start());
        frame->MoveWindow(0, 0, 1400, 820);
        NewDocument();
    }
    void NewDocument() {
        const int handled = modal.Handled();
        modal.Expect(CFileNewDlg::IDD, [](CDialog& dialog) { UserInput::Click(dialog.GetDlgItem(IDOK)); });
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_NEW, 0), 0);
        UserInput::ProcessEvents();
        ASSERT_EQ(modal.Handled(), handled + 1);
        ASSERT_FALSE(Doc()->IsModified());
    }
    void ChangeDisplayMode() {
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(kChangeDisplayModeCommand, 0), 0);
        UserInput::ProcessEvents();
    }
    // A click on the group list's cell, as the mouse gives it.
    void ClickListCell(int position, int column) {
        CVSFlexGrid* list = GroupList()->Grid();
        const int row = kZoneListFixedRows + position;
        list->ShowCell(row, column);
        UserInput::ProcessEvents();
        FlexGrid* control = list->GetControl();
        QTest::mouseClick(control->viewport(), Qt::LeftButton, {}, control->CellRect(row, column).center());
        UserInput::ProcessEvents();
    }
    // Tab pressed from the control on until the focus leaves the window
    // (or comes back to where it started); the ids of the controls it met.
    std::set<int> TabThrough(CWnd* window, CWnd* from) {
        from->SetFocus();
        UserInput::ProcessEvents();
        std::set<int> met;
        constexpr int kMostStops = 120;
        for (int stop = 0; stop < kMostStops; ++stop) {
            UserInput::Key(Qt::Key_Tab);
            CWnd* focus = CWnd::GetFocus();
            if (focus == nullptr || !window->IsChild(focus) || focus->GetSafeHwnd() == from->GetSafeHwnd())
                break;
            met.insert(focus->GetDlgCtrlID());
        }
        return met;
    }
    // The page's text fields, which a passing focus leaves: each was met.
    static void ExpectEveryFieldMet(const std::set<int>& met) {
        for (int id : {kInfoTag, kInfoRxFrequency, kInfoTxFrequency, kInfoSubAudioDec, kInfoSubAudioEnc})
            EXPECT_EQ(met.count(id), 1u) << "field " << id << " reached by Tab";
    }
    // The window expected: Tab through all its controls (the page's fields
    // among them on a channel in use), then OK.
    void ExpectTabThroughAndOk(bool inUse) {
        modal.Expect<CCHInformation>([this, inUse](CCHInformation& w) {
            ASSERT_TRUE(UserInput::WaitUntil([&w] { return w.IsPlaced(); }));
            w.MoveWindow(0, 0, 4096, 4096);
            const std::set<int> met = TabThrough(&w, w.Pane().GetListCombo());
            if (inUse)
                ExpectEveryFieldMet(met);
            UserInput::Click(w.GetDlgItem(IDOK));
        });
    }
    // The document as it was: every byte of the image and its tags, and
    // not modified.
    void ExpectUnchanged(const std::vector<std::uint8_t>& before, const std::string& after) {
        const std::vector<std::uint8_t> now = Snapshot();
        ASSERT_EQ(now.size(), before.size());
        std::size_t changed = 0;
        std::ostringstream first;
        for (std::size_t at = 0; at < now.size(); ++at)
            if (now[at] != before[at] && changed++ < 8)
                first << " " << at;
        EXPECT_EQ(changed, 0u) << after << " changed " << changed << " bytes, the first at" << first.str()
                               << " (tags from " << sizeof(Image()->bytes) << ")";
        EXPECT_FALSE(Doc()->IsModified()) << after;
    }

    RealMainPanes panes{MainPaneRole::ZoneInformation, MainPaneRole::ChannelList, MainPaneRole::ZoneList,
                        MainPaneRole::ChannelInformation};
};

// Rows 3, 4, 8 and 9 of group 01 hold channels out of use: a click on any
// of their cells shows the channel beside the list and leaves it a member.
TEST_F(ChannelInformationTest, ClicksOnMembersOutOfUseShowThemAndChangeNothing) {
    StartOnNewDocument();
    const std::vector<std::uint8_t> before = Snapshot();
    ChangeDisplayMode();
    ASSERT_EQ(g_MainPaneMode, 1);
    ASSERT_NE(InfoPane(), nullptr);
    CVSFlexGrid* list = GroupList()->Grid();
    int clicks = 0;
    for (int position : {2, 3, 7, 8})
        for (int column = static_cast<int>(list->GetFixedCols()); column < kZoneListColumns; ++column) {
            if (list->GetProperty(kColumnHiddenProperty, {GridVariant(long{column})}).ToBool())
                continue;
            SCOPED_TRACE("row " + std::to_string(position + 1) + ", column " + std::to_string(column));
            ClickListCell(position, column);
            ++clicks;
            EXPECT_EQ(InfoPane()->Channel(), position);
            EXPECT_EQ(InfoPane()->GetDlgItem(kInfoChStatus)->GetWindowText(), "Not Used");
        }
    EXPECT_GE(clicks, 4 * 6) << "every shown column of the four rows";
    for (int position : {2, 3, 7, 8})
        EXPECT_EQ(GetZoneListEntry(Image(), 0, position), static_cast<std::uint32_t>(position));
    ExpectUnchanged(before, "the clicks");
}

// Tab through every control of the page beside the group list, on a
// channel in use whose tag is erased: nothing is stored.
TEST_F(ChannelInformationTest, TabThroughThePageBesideTheGroupListChangesNothing) {
    StartOnGroups();
    ChangeDisplayMode();
    ASSERT_EQ(g_MainPaneMode, 1);
    ClickListCell(kChannel, kZoneListChannelColumn);
    ASSERT_EQ(InfoPane()->Channel(), kChannel);
    const std::vector<std::uint8_t> before = Snapshot();
    ExpectEveryFieldMet(TabThrough(InfoPane(), InfoPane()->GetListCombo()));
    ExpectUnchanged(before, "Tab through the page");
}

// Channel Information from the channel grid's CH Info cell on a channel in
// use: Tab through every control, then OK keeps a copy that is the document
// as it was.
TEST_F(ChannelInformationTest, TabThroughChannelInformationAndOkChangesNothing) {
    StartOnGroups();
    const std::vector<std::uint8_t> before = Snapshot();
    ExpectTabThroughAndOk(true);
    OpenFromChannelGrid();
    ASSERT_EQ(modal.Handled(), 1);
    ExpectUnchanged(before, "Channel Information from the CH Info cell");
}

// The same from the group list's Info cell on a member out of use of a new
// document: the member stays.
TEST_F(ChannelInformationTest, ChannelInformationOnAMemberOutOfUseKeepsItInItsGroup) {
    StartOnNewDocument();
    const std::vector<std::uint8_t> before = Snapshot();
    ExpectTabThroughAndOk(false);
    OpenFromGroupList();
    ASSERT_EQ(modal.Handled(), 2);
    EXPECT_EQ(GetZoneListEntry(Image(), 0, kChannel), static_cast<std::uint32_t>(kChannel));
    ExpectUnchanged(before, "Channel Information from the group list's Info cell");
}

// An analogue channel the grid shows with BTLO becomes digital with BCLO in
// Channel Information: OK keeps both choices, with the squelch level a
// digital channel has, and the window shows them when opened again.
TEST_F(ChannelInformationTest, AKindChangedInTheWindowKeepsItsLockOutAndSquelch) {
    const std::string path =
        WriteMixedChannelsFile(dir, "lockout.h730", {{0, 12}}, [](RadioDataImage* image) {
            WriteInfoBits(image, kChannel, 4, 4, 5, 2);   // BTLO
            WriteInfoBits(image, kChannel, 4, 24, 27, 3); // TI
        });
    ASSERT_TRUE(Start({path}));
    const auto choose = [](CCHInformation& w, int id, const char* item) {
        auto* combo = static_cast<CComboBox*>(w.Pane().GetDlgItem(id));
        UserInput::ChooseComboItem(combo, combo->FindStringExact(-1, item));
    };
    modal.Expect<CCHInformation>([&](CCHInformation& w) {
        w.MoveWindow(0, 0, 4096, 4096);
        choose(w, kInfoLockOut, "BCLO");
        choose(w, kInfoDigAna, "Digital");
        EXPECT_EQ(w.Pane().GetDlgItem(kInfoSqlLevel)->GetWindowText(), "TH");
        UserInput::Click(w.GetDlgItem(IDOK));
    });
    OpenFromChannelGrid();
    EXPECT_EQ(ReadInfoBits(Image(), kChannel, 4, 4, 5), 1u) << "BCLO";
    EXPECT_EQ(ReadInfoBits(Image(), kChannel, 4, 24, 27), 1u) << "TH";
    modal.Expect<CCHInformation>([](CCHInformation& w) {
        EXPECT_EQ(w.Pane().GetDlgItem(kInfoLockOut)->GetWindowText(), "BCLO");
        EXPECT_EQ(w.Pane().GetDlgItem(kInfoSqlLevel)->GetWindowText(), "TH");
        w.EndDialog(IDCANCEL);
    });
    OpenFromChannelGrid();
    EXPECT_EQ(modal.Handled(), 2);
}

// ---- What the user typed into a sub-audio field ------------------------------

// How the field is left once typed into. A popup opened from the field (Enter,
// a double click) and cancelled leaves the typed text in it.
enum class Leave { Tab, ClickOnTag, EnterCancelTab, DoubleClickCancelTab, EnterCancelOk, F2 };

struct SubAudioCase {
    const char* name;
    int field;
    const char* typed; // over the selected text
    Leave leave;
    const char* stored; // what the record holds after OK
    bool modified;
};

std::ostream& operator<<(std::ostream& out, const SubAudioCase& c) {
    return out << c.name;
}

class SubAudioEntryTest : public ChannelInformationTest, public ::testing::WithParamInterface<SubAudioCase> {
protected:
    static constexpr UINT kSubAudioPopup = 227;

    void ExpectPopupCancelled() {
        modal.Expect(kSubAudioPopup, [](CDialog& popup) { UserInput::Click(popup.GetDlgItem(IDCANCEL)); });
    }
    // Leaves the field the way given; the window ends with OK in any case.
    void LeaveAndOk(CCHInformation& w, const SubAudioCase& c) {
        CWnd* field = w.Pane().GetDlgItem(c.field);
        switch (c.leave) {
        case Leave::Tab:
            UserInput::Key(Qt::Key_Tab);
            break;
        case Leave::ClickOnTag:
            UserInput::Click(w.Pane().GetDlgItem(kInfoTag));
            break;
        case Leave::EnterCancelTab:
        case Leave::EnterCancelOk:
            ExpectPopupCancelled();
            UserInput::Key(Qt::Key_Return);
            if (c.leave == Leave::EnterCancelTab)
                UserInput::Key(Qt::Key_Tab);
            break;
        case Leave::DoubleClickCancelTab:
            ExpectPopupCancelled();
            UserInput::DoubleClick(field);
            UserInput::Key(Qt::Key_Tab);
            break;
        case Leave::F2:
            UserInput::Key(Qt::Key_F2);
            break;
        }
        UserInput::Click(w.GetDlgItem(IDOK));
    }
};

// Typed into Sub Audio (Dec) or (Enc) of CH No. 3 (C-67.0 both) in Channel
// Information from the channel grid, left, and the window's OK: the record
// holds what was typed whichever way the field was left, and a text typed
// back to the one shown stores nothing.
TEST_P(SubAudioEntryTest, TheTypedTextIsStoredWhicheverWayTheFieldIsLeft) {
    const SubAudioCase& c = GetParam();
    StartOnGroups();
    const std::vector<std::uint8_t> before = Snapshot();
    std::string shownAfter;
    modal.Expect<CCHInformation>([&](CCHInformation& w) {
        ASSERT_TRUE(UserInput::WaitUntil([&w] { return w.IsPlaced(); }));
        w.MoveWindow(0, 0, 4096, 4096);
        UserInput::Type(w.Pane().GetDlgItem(c.field), c.typed);
        LeaveAndOk(w, c);
    });
    OpenFromChannelGrid();
    const bool popup = c.leave != Leave::Tab && c.leave != Leave::ClickOnTag && c.leave != Leave::F2;
    ASSERT_EQ(modal.Handled(), popup ? 2 : 1) << "the window, and the popup cancelled";
    EXPECT_EQ(InfoSubAudioText(Image(), kChannel, c.field == kInfoSubAudioDec), c.stored);
    EXPECT_EQ(InfoSubAudioText(Image(), kChannel, c.field != kInfoSubAudioDec), "C-67.0")
        << "the other field";
    if (c.modified)
        EXPECT_TRUE(Doc()->IsModified());
    else
        ExpectUnchanged(before, c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SubAudioEntryTest,
    ::testing::Values(
        SubAudioCase{"DecTab", kInfoSubAudioDec, "C88.5", Leave::Tab, "C-88.5", true},
        SubAudioCase{"DecClickOnTag", kInfoSubAudioDec, "C88.5", Leave::ClickOnTag, "C-88.5", true},
        SubAudioCase{"DecEnterCancelTab", kInfoSubAudioDec, "C88.5", Leave::EnterCancelTab, "C-88.5", true},
        SubAudioCase{"DecDoubleClickCancelTab", kInfoSubAudioDec, "C88.5", Leave::DoubleClickCancelTab,
                     "C-88.5", true},
        SubAudioCase{"DecEnterCancelOk", kInfoSubAudioDec, "C88.5", Leave::EnterCancelOk, "C-88.5", true},
        SubAudioCase{"DecF2", kInfoSubAudioDec, "C88.5", Leave::F2, "C-88.5", true},
        SubAudioCase{"EncEnterCancelTab", kInfoSubAudioEnc, "C88.5", Leave::EnterCancelTab, "C-88.5", true},
        SubAudioCase{"EncDoubleClickCancelTab", kInfoSubAudioEnc, "C88.5", Leave::DoubleClickCancelTab,
                     "C-88.5", true},
        SubAudioCase{"KindLetterOnlyTab", kInfoSubAudioDec, "D", Leave::Tab, "D-000N", true},
        SubAudioCase{"KindLetterOnlyEnterCancelOk", kInfoSubAudioEnc, "D", Leave::EnterCancelOk, "D-000N",
                     true},
        SubAudioCase{"TypedBackTab", kInfoSubAudioDec, "C67.0", Leave::Tab, "C-67.0", false},
        SubAudioCase{"TypedBackEnterCancelTab", kInfoSubAudioDec, "C67.0", Leave::EnterCancelTab, "C-67.0",
                     false},
        SubAudioCase{"TypedBackDoubleClickCancelTab", kInfoSubAudioEnc, "C67.0", Leave::DoubleClickCancelTab,
                     "C-67.0", false}),
    [](const ::testing::TestParamInfo<SubAudioCase>& info) { return std::string(info.param.name); });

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
