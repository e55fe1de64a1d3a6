// The main window's menu commands that need no radio: which are offered,
// the Edit commands passed on to the focused pane, the View and Help
// commands, Configure, Language, About and the recent files.
#include "MainPanesFixture.h"

#include "data/radio/OverwriteFlags.h"
#include "platform/win/framework/CCmdUI.h"
#include "platform/win/framework/CRecentFileList.h"
#include "platform/win/menus/CMenu.h"
#include "share/language/LanguageTable.h"
#include "ui/help/CAbout.h"
#include "ui/help/ContextHelp.h"
#include "ui/language/CFileLanguageDlg.h"
#include "ui/panes/HPainBaseView.h"
#include "ui/panes/WindowPlacement.h"

#include <cstring>

namespace {

// Sends menu command ids to the running main window and checks what follows through the fixture's
// recorders: message boxes, file dialogs, modal dialogs, the profile and the pane log. SendMessage
// returns after the command has run, so an answer to a box or dialog has to be queued before the
// command is sent. Tests that compare the pane log clear it just before the step they examine,
// because opening or focusing panes may write to it too.
class MainFrameCommandsTest : public MainPanesFixture {
protected:
    void Command(UINT id) { frame->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); }
    // Asks the frame for the command's state through the update notification, so the command
    // itself does not run.
    bool Enabled(UINT id) {
        CTestCmdUI state;
        state.m_nID = id;
        frame->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &state);
        return state.m_bEnabled != FALSE;
    }
    // Gives nullptr when the role has no pane yet or its pane is not a TestPane, so callers must
    // have the pane made first.
    TestPane* Made(MainPaneRole role) { return dynamic_cast<TestPane*>(made[role]); }
};

TEST_F(MainFrameCommandsTest, OfferedAndWithheldCommands) {
    for (UINT id :
         {32775u, 32900u, 32855u, 32856u, 32927u, 32857u, 32858u, 32859u, 32860u, 32861u, 32862u, 32937u,
          32940u, 32942u, 32943u, 32944u, 57634u, 32891u, 32933u, 32776u, 32777u, 32951u, 32819u, 32865u,
          32866u, 57600u, 57601u, 57603u, 57604u, 57607u, 32809u, 32810u, 32812u, 33400u, 32955u})
        EXPECT_TRUE(Enabled(id)) << id;
    // File Convert is never reached from the frame.
    EXPECT_FALSE(Enabled(32893));
}

TEST_F(MainFrameCommandsTest, RadioToolCommandsWithoutARadio) {
    messageBoxes.Answer(IDOK);
    Command(32857);
    messageBoxes.Answer(IDOK);
    Command(32858);
    ASSERT_EQ(messageBoxes.Records().size(), 2u);
    EXPECT_EQ(messageBoxes.Records()[0].text, "Basic Alignment");
    EXPECT_EQ(messageBoxes.Records()[1].text, "CH Fine Alignment");
    for (const MessageBoxRequest& box : messageBoxes.Records()) {
        EXPECT_EQ(box.caption, ""); // the program's name
        EXPECT_EQ(box.style, unsigned{MB_OK});
    }
    // "RX Group List" and "Data Overwrite" do nothing at all.
    const std::vector<std::uint8_t> before(Doc()->GetWorkingImage()->bytes,
                                           Doc()->GetWorkingImage()->bytes + RadioDataImage::kSize);
    Command(32940);
    EXPECT_EQ(messageBoxes.Records().size(), 2u);
    // The image was copied before the command because GetWorkingImage gives the document's live
    // bytes; comparing the full size catches a change at any offset.
    EXPECT_EQ(std::memcmp(before.data(), Doc()->GetWorkingImage()->bytes, RadioDataImage::kSize), 0);
}

TEST_F(MainFrameCommandsTest, ConversionCommandsAskForTheirSourceFile) {
    const std::pair<UINT, std::string> commands[] = {
        {32942, "Fixed Data Files(*.f482)|*.f482||"},
        {32943, "Fixed Data Files(*.f730)|*.f730||"},
        {32944, "Font file(*.hz)|*.hz|Font file(*.zf)|*.zf|"},
    };
    for (const auto& [id, filter] : commands) {
        // The request is recorded even though the dialog is cancelled, so the filter can be
        // checked without giving the command a file to convert.
        fileDialogs.Cancel();
        Command(id);
        EXPECT_EQ(fileDialogs.Records().back().filter, filter) << id;
    }
}

TEST_F(MainFrameCommandsTest, EditCommandsGoToTheFocusedPaneOrItsParent) {
    // The zone panes must exist before their child controls are looked up in the next two lines.
    Post(kMsgShowChannelList);
    CWnd* zoneGrid = Made(MainPaneRole::ZoneList)->GetDlgItem(1013);
    CWnd* zoneCombo = Made(MainPaneRole::ZoneInformation)->GetDlgItem(2101);
    struct Case {
        // A function rather than a pointer, so the window is looked up when its case runs and not
        // when the table is built.
        std::function<CWnd*()> focus;
        UINT id;
        std::string received; // empty: no pane
    };
    // The same focus can give different results by command: from the right cell view 57634 still
    // reaches the zone list, while 32932 reaches no pane. With the focus on the grid inside the
    // zone list, 32932 does reach it.
    const Case cases[] = {
        {[&] { return ListGrid(); }, 32891, "channel list command 32891"},
        {[&] { return ListGrid(); }, 57634, "channel list command 57634"},
        {[&] { return zoneGrid; }, 57637, "zone list command 57637"},
        {[&] { return zoneGrid; }, 32932, "zone list command 32932"}, // the grid's parent
        {[&] { return zoneCombo; }, 57634, "zone information command 57634"},
        {[&] { return frame->GetCell(kCellListRight); }, 57634, "zone list command 57634"},
        {[&] { return frame->GetCell(kCellListRight); }, 32932, ""}, // the zone list's cell view
    };
    for (const Case& c : cases) {
        c.focus()->SetFocus();
        // Lets the focus change settle before the log is cleared, so entries it causes are not
        // taken for the command's.
        UserInput::ProcessEvents();
        PaneLog().clear();
        Command(c.id);
        // An empty name must become an empty list; a list holding one empty string would not equal
        // an empty log.
        const std::vector<std::string> expected =
            c.received.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.received};
        EXPECT_EQ(PaneLog(), expected) << c.id;
    }
}

TEST_F(MainFrameCommandsTest, BarsAndSubItemsAreSwitchedAndRemembered) {
    Command(ID_VIEW_TOOLBAR);
    EXPECT_EQ(Profile("ToolBar", "Visible"), "0");
    EXPECT_FALSE(frame->ToolBar().GetStyle() & WS_VISIBLE);
    Command(ID_VIEW_TOOLBAR);
    EXPECT_EQ(Profile("ToolBar", "Visible"), "1");
    Command(ID_VIEW_STATUS_BAR);
    EXPECT_EQ(Profile("StatusBar", "Visible"), "0");

    // The first state is read, not assumed, and the two switches are checked against it: different
    // after the first, equal again after the second.
    const bool helpShown = g_MainView->IsHelpPaneShown();
    Command(32776);
    EXPECT_NE(g_MainView->IsHelpPaneShown(), helpShown);
    // Cleared between the two switches, so the single "help reload" belongs to the second one,
    // which brings the pane back.
    PaneLog().clear();
    Command(32776);
    EXPECT_EQ(g_MainView->IsHelpPaneShown(), helpShown);
    EXPECT_EQ(PaneLog(), (std::vector<std::string>{"help reload"})); // shown again: its page loaded
    const bool relatedShown = g_MainView->IsRelatedPaneShown();
    Command(32777);
    EXPECT_NE(g_MainView->IsRelatedPaneShown(), relatedShown);
}

TEST_F(MainFrameCommandsTest, ColumnAndFontCommandsReachTheMainView) {
    Post(kMsgShowChannelList);
    Command(33405); // W/N
    EXPECT_TRUE(ColumnHidden(3));
    Command(33405);
    EXPECT_FALSE(ColumnHidden(3));
    Command(33402); // every analog group shown: all hidden
    EXPECT_TRUE(ColumnHidden(17));
    EXPECT_TRUE(ColumnHidden(22));

    PaneLog().clear();
    Command(32953);
    // 1.25 has an exact binary form, so comparing the floats for equality is sound here.
    EXPECT_EQ(GetFontSizeRate(), 1.25f);
    EXPECT_EQ(Profile("FontSize", "SizeRate"), "1.25");
    // Searched for rather than compared whole, since the size change may make other panes write to
    // the log as well.
    EXPECT_NE(std::find(PaneLog().begin(), PaneLog().end(), "channel list refresh"), PaneLog().end());
}

// Records what the program asks the help file for.
class RecordingHelp : public HelpProvider {
public:
    bool HasHelpTopic(int) const override { return false; }
    void ShowHelpContext(int rid, CWnd*) override { shown.push_back(rid); }
    // Contents has no topic number, so -1 marks it in the same list, which keeps the order of both
    // kinds of call.
    void ShowContents(CWnd*) override { shown.push_back(-1); }
    std::vector<int> shown;
};

TEST_F(MainFrameCommandsTest, HelpTopicsAndGetStarted) {
    RecordingHelp help;
    SetHelpProvider(&help);
    Command(32865);
    Command(32866);
    // The provider was registered by address and is a local object, so it is taken out before it
    // goes out of scope.
    SetHelpProvider(nullptr);
    EXPECT_EQ(help.shown, (std::vector<int>{-1, MakeRid(0, 128, 2866)}));
    // Pins the number itself, so a change in MakeRid cannot pass by altering both sides of the
    // check above: 128 * 10000 + 2866 = 1282866.
    EXPECT_EQ(MakeRid(0, 128, 2866), 1282866);
}

TEST_F(MainFrameCommandsTest, ConfigureRefreshesThePortTextWhateverItsResult) {
    EXPECT_EQ(frame->StatusBar().GetPaneText(1), "COM1 / 460800bps");
    // The scripted dialog below just clicks a button and enters nothing, so COM7 in the status bar
    // has to come from this global.
    g_ComPort = 7;
    modal.Expect(602, [](CDialog& d) { UserInput::Click(d.GetDlgItem(1096)); });
    Command(32775);
    EXPECT_EQ(modal.Handled(), 1);
    EXPECT_EQ(frame->StatusBar().GetPaneText(1), "COM7 / 460800bps");
}

TEST_F(MainFrameCommandsTest, LanguageWithOkKeepsTheImageItsFileAndItsChanges) {
    const std::string file = dir.File("radio.h730");
    std::filesystem::copy_file(dir.File("default_kpr480ud.h730"), file);
    ASSERT_EQ(Doc()->OpenDataFile(file, 0), 1);
    // A copy of the opened file's bytes, the reference for the comparison at the end; it gets the
    // same one-bit edit as the document further down.
    std::vector<std::uint8_t> before(Doc()->GetWorkingImage()->bytes,
                                     Doc()->GetWorkingImage()->bytes + RadioDataImage::kSize);
    // The first round cancels the dialog, and must leave the document unmodified.
    modal.Expect(CFileLanguageDlg::IDD,
                 [](CDialog& d) { UserInput::Click(d.GetDlgItem(CFileLanguageDlg::kCancelButton)); });
    const std::string path = Doc()->GetPathName();
    const std::string title = Doc()->GetTitle();
    ASSERT_FALSE(path.empty());
    Command(32900);
    EXPECT_FALSE(Doc()->IsModified()); // still the file's content

    // Hidden before the language change, so that the panes made anew can be seen to keep this
    // state and not come up visible.
    Command(32776); // the help and related-items panes hidden
    Command(32777);
    PaneLog().clear();
    const MainPaneRole remade[] = {MainPaneRole::MainInformation, MainPaneRole::ZoneInformation,
                                   MainPaneRole::HelpTopics, MainPaneRole::RelatedItems};
    // With the old pointers cleared, a pointer found after the command proves that a new pane was
    // made.
    for (const MainPaneRole role : remade)
        made[role] = nullptr;
    // An unsaved change survives the language change.
    Doc()->GetWorkingImage()->bytes[RadioDataImage::kSize - 1] ^= 0x01;
    // Mirrors the edit just made in the document; without it the final comparison would fail on
    // the last byte.
    before.back() ^= 0x01;
    modal.Expect(CFileLanguageDlg::IDD, [](CDialog& d) { UserInput::Click(d.GetDlgItem(IDOK)); });
    Command(32900);
    // A fatal check, because the lines below use these pointers.
    for (const MainPaneRole role : remade) // made anew, in the new language
        ASSERT_NE(made[role], nullptr) << static_cast<int>(role);
    // The hidden state must carry over to the new windows, while the main information pane, which
    // was not hidden, must be visible.
    for (const MainPaneRole role : {MainPaneRole::HelpTopics, MainPaneRole::RelatedItems})
        EXPECT_FALSE(made[role]->GetStyle() & WS_VISIBLE) << "stays hidden " << static_cast<int>(role);
    EXPECT_TRUE(made[MainPaneRole::MainInformation]->GetStyle() & WS_VISIBLE);
    EXPECT_EQ(Doc()->GetPathName(), path);
    EXPECT_EQ(Doc()->GetTitle(), title);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(frame->GetMenu()->GetMenuItemCount(), 9u); // a fresh main menu in the new language
    EXPECT_EQ(std::memcmp(before.data(), Doc()->GetWorkingImage()->bytes, RadioDataImage::kSize), 0);
    EXPECT_NE(std::find(PaneLog().begin(), PaneLog().end(), "zone information refresh"), PaneLog().end());
}

TEST_F(MainFrameCommandsTest, AboutOpensFromTheMenu) {
    modal.Expect(CAbout::IDD, [](CDialog& d) { UserInput::Click(d.GetDlgItem(IDOK)); });
    Command(57664);
    // The handler runs when the dialog opens, so a count of one shows that the command brought it
    // up.
    EXPECT_EQ(modal.Handled(), 1);
}

TEST_F(MainFrameCommandsTest, TheRecentFilesHoldTheLastFourAndOpenThem) {
    std::vector<std::string> files;
    for (int n = 1; n <= 5; ++n) {
        files.push_back(dir.File("radio" + std::to_string(n) + ".h730"));
        // Odd numbers copy one default file and even numbers the other, so files opened one after
        // the other differ in content as well as in name.
        std::filesystem::copy_file(dir.File(n % 2 ? "default_kpr480v.h730" : "default_kpr480ud.h730"),
                                   files.back());
        fileDialogs.Answer(files.back());
        Command(ID_FILE_OPEN);
        EXPECT_EQ(Doc()->GetPathName(), files.back());
    }
    // A reference to the program's own list, so the last check sees the order after the fifth
    // entry has pushed out the first and a recent file has been reopened.
    const CRecentFileList& recent = *app.m_pRecentFileList;
    ASSERT_EQ(recent.GetSize(), 4);
    // The newest comes first: entry 0 is files[4] (radio5) and entry 3 is files[1] (radio2), while
    // radio1 has dropped out.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(recent[i], files[static_cast<std::size_t>(4 - i)]) << i;
    // The last entry, index 3, is radio2. Opening it moves it to the front, which the check on
    // recent[0] confirms.
    Command(ID_FILE_MRU_FILE1 + 3);
    EXPECT_EQ(Doc()->GetPathName(), files[1]);
    EXPECT_EQ(recent[0], files[1]);
}

} // namespace
