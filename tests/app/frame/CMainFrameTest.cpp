// The main frame: its splitter positions across runs, the bottom row with
// the help and related-items panes, the pane messages, the size limits, and
// files dropped on it or handed over by a second start.
#include "AppFixture.h"

#include "data/radio/RadioVariant.h"

#include "data/radio/OverwriteFlags.h"
#include "platform/win/messages/DropFiles.h"
#include "share/language/LanguageTable.h"
#include "ui/help/ContextHelp.h"
#include "ui/panes/HSplitterWnd.h"
#include "ui/panes/WindowPlacement.h"

#include <array>

namespace {

// What the frame reads while it is created has to be in the profile before Start. A value stored
// later counts only for code that loads it again, as the switch of arrangement does with Spl3B.
class CMainFrameTest : public AppFixture {
protected:
    // The defaults of -1 let a missing entry show up: no saved width or height is negative, so a
    // check for more than 0 fails if nothing was stored.
    std::array<int, 2> Stored(const char* section) {
        const int defaults[] = {-1, -1};
        std::array<int, 2> values{};
        LoadSplitterPositions(values.data(), 2, section, defaults);
        return values;
    }
    void Store(const char* section, int first, int second) {
        const int values[] = {first, second};
        SaveSplitterPositions(2, values, section);
    }
    // The copy fails with an exception if the name already exists in the test's folder, so each
    // name can be used once per test. It works before Start, which lets a test pass the copy on
    // the command line.
    std::string CopyOf(const char* defaultFile, const char* name) {
        std::filesystem::copy_file(dir.File(defaultFile), dir.File(name));
        return dir.File(name);
    }
};

TEST_F(CMainFrameTest, TheMiddleRowsSplitBecomesTheTopRowsAtTheNextStart) {
    // The 420 goes in as the first position of Spl3A and has to come out as the first of Spl21.
    // The 300 is not checked.
    Store("Spl3A", 420, 300);
    ASSERT_TRUE(Start());
    EXPECT_EQ(Stored("Spl21")[0], 420); // restored, then saved before the right column went
    const std::array<int, 2> top = frame->Splitters().Widths(MainSplitters::kTopRow);
    EXPECT_EQ(top[1], 0); // the top-left cell takes the whole width
    EXPECT_EQ(frame->Splitters().Widths(MainSplitters::kMiddleRow)[1], 0);
    // Their bars are locked, the bottom row's is not.
    auto columnBar = [&](int row) {
        return dynamic_cast<HSplitterWnd*>(frame->Splitters().Row(row))->columnBarMovable[0];
    };
    EXPECT_EQ(columnBar(MainSplitters::kTopRow), 0);
    EXPECT_EQ(columnBar(MainSplitters::kMiddleRow), 0);
    EXPECT_EQ(columnBar(MainSplitters::kBottomRow), 1);
}

TEST_F(CMainFrameTest, WithBothBottomPanesHiddenTheBottomRowStartsCollapsed) {
    // Both flags have to be 0, since the row stays open as long as one of the two panes shows.
    WriteProfileInt("HelpScreen", "Visible", 0);
    WriteProfileInt("RelatedScreen", "Visible", 0);
    Store("Spl1", 300, 200);
    ASSERT_TRUE(Start());
    EXPECT_FALSE(frame->Splitters().IsBottomRowShown());
    EXPECT_EQ(frame->Splitters().Heights()[1], 0);
    EXPECT_GT(Stored("Spl1")[1], 0); // the heights from before the collapse
    // The lower height is 0 by now, so a save on closing would overwrite the stored height with 0
    // and leave the row none to come back to.
    const std::array<int, 2> before = Stored("Spl1");
    Close();
    EXPECT_EQ(Stored("Spl1"), before); // not saved while the row is collapsed
}

TEST_F(CMainFrameTest, TheBottomRowFollowsTheHelpAndRelatedFlags) {
    ASSERT_TRUE(Start());
    CHestaraView* view = g_MainView;
    ASSERT_TRUE(frame->Splitters().IsBottomRowShown());
    ASSERT_TRUE(frame->Splitters().AreBothBottomPanesShown());
    view->ToggleRelatedPane();
    frame->ArrangeBottomRow();
    EXPECT_FALSE(frame->Splitters().AreBothBottomPanesShown());
    EXPECT_EQ(frame->Splitters().Widths(MainSplitters::kBottomRow)[1], 0); // the help pane takes the row
    EXPECT_EQ(Profile("RelatedScreen", "Visible"), "0");
    view->ToggleHelpPane();
    frame->ArrangeBottomRow();
    EXPECT_FALSE(frame->Splitters().IsBottomRowShown());
    EXPECT_EQ(frame->Splitters().Heights()[1], 0);
    // Both panes come back before a single arrangement, so the row goes straight from collapsed to
    // two columns. It has to regain a usable height, and its right column a width, although both
    // were 0.
    view->ToggleHelpPane();
    view->ToggleRelatedPane();
    frame->ArrangeBottomRow();
    EXPECT_TRUE(frame->Splitters().IsBottomRowShown());
    EXPECT_TRUE(frame->Splitters().AreBothBottomPanesShown());
    EXPECT_GE(frame->Splitters().Heights()[1], 200);
    EXPECT_GT(frame->Splitters().Widths(MainSplitters::kBottomRow)[0], 0);
    EXPECT_GT(frame->Splitters().Widths(MainSplitters::kBottomRow)[1], 0);
}

TEST_F(CMainFrameTest, PaneMessagesSwitchTheArrangement) {
    ASSERT_TRUE(Start());
    // Stored after Start on purpose: the 255 can reach the middle row only if the switch to mode 1
    // loads the section at that moment.
    Store("Spl3B", 255, 1000);
    frame->ShowPanesForZoneType(0);
    EXPECT_EQ(g_MainPaneMode, 0);
    frame->FlipNextZoneDecision();
    frame->ShowPanesForZoneType(4); // the one-shot flag: the other arrangement
    EXPECT_EQ(g_MainPaneMode, 1);
    EXPECT_EQ(frame->Splitters().Widths(MainSplitters::kMiddleRow)[0], 255);
    // A flag still set would turn the decision for type 6 round and give mode 0.
    frame->ShowPanesForZoneType(6);
    EXPECT_EQ(g_MainPaneMode, 1); // the flag works once
    for (UINT message : {1060u, 1061u, 1056u, 1057u, 1058u, 1059u}) {
        // Set back to 1 each time, since the 0 left by the message before would let one that does
        // nothing pass. The message is only queued, so the events have to run before the mode is
        // read.
        g_MainPaneMode = 1;
        frame->PostMessage(message);
        UserInput::ProcessEvents();
        EXPECT_EQ(g_MainPaneMode, 0) << message;
    }
}

// Records the topics the program asks the help file for.
class RecordingHelp : public HelpProvider {
public:
    bool HasHelpTopic(int rid) const override { return rid == knownTopic; }
    void ShowHelpContext(int rid, CWnd*) override { shown.push_back(rid); }
    // With -1 the provider denies knowing the main screen's topic, yet the request for it is still
    // expected in the list.
    int knownTopic = -1;
    std::vector<int> shown;
};

TEST_F(CMainFrameTest, F1OpensTheMainScreensTopic) {
    ASSERT_TRUE(Start());
    RecordingHelp help;
    SetHelpProvider(&help);
    HELPINFO info;
    frame->SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    // The provider is a local object, so it is taken out before it is destroyed at the end of the
    // test.
    SetHelpProvider(nullptr);
    EXPECT_EQ(help.shown, (std::vector<int>{MakeRid(0, 101, 0)}));
}

TEST_F(CMainFrameTest, TheWindowKeepsItsMinimumSize) {
    ASSERT_TRUE(Start());
    MINMAXINFO info{};
    frame->SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, 800);
    EXPECT_EQ(info.ptMinTrackSize.y, 600);
    // The minimum height depends on the open data and is worked out at each request: with 8 and 0
    // in these bytes it falls from 600 to 400. The structure still holds 600 here, so the 400 can
    // come only from the second answer.
    Doc()->GetWorkingImage()->bytes[119208] = 8;
    Doc()->GetWorkingImage()->bytes[119209] = 0;
    frame->SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.y, 400);
}

TEST_F(CMainFrameTest, ResizingKeepsTheBottomRowAndTheRightColumns) {
    ASSERT_TRUE(Start());
    const int bottom = frame->Splitters().Heights()[1];
    const int bottomRight = frame->Splitters().Widths(MainSplitters::kBottomRow)[1];
    CRect rect;
    frame->GetWindowRect(&rect);
    // The extra 200 in width and 150 in height have to go to the left column and the upper part,
    // as the sizes taken before must not change.
    frame->MoveWindow(rect.left, rect.top, rect.Width() + 200, rect.Height() + 150);
    UserInput::ProcessEvents();
    EXPECT_EQ(frame->Splitters().Heights()[1], bottom);
    EXPECT_EQ(frame->Splitters().Widths(MainSplitters::kBottomRow)[1], bottomRight);
}

TEST_F(CMainFrameTest, ADroppedFileOpensAfterTheSaveQuestion) {
    ASSERT_TRUE(Start());
    const std::string file = CopyOf("default_kpr480ud.h730", "dropped.h730");
    SendDroppedFiles(frame->m_hWnd, {dir.Path()}, POINT{10, 10}); // a folder: ignored
    EXPECT_EQ(GetRadioVariantId(Doc()->GetWorkingImage()), 369);

    // Flipping all bits changes the byte whatever it held. No modified flag is set: the difference
    // in the data alone brings the save question.
    Doc()->GetWorkingImage()->bytes[126432 + 16] ^= 0xFF;
    // The answer is queued first because the box opens and closes within the drop. Cancel keeps
    // the changed data, so the next drop asks again.
    messageBoxes.Answer(IDCANCEL);
    SendDroppedFiles(frame->m_hWnd, {file}, POINT{10, 10});
    EXPECT_EQ(messageBoxes.Last().text, "Do you want to save changes ?");
    EXPECT_EQ(GetRadioVariantId(Doc()->GetWorkingImage()), 369);

    // Opening a file has to clear this, so that it does not carry over to the new data.
    g_RadioIdOverwrite = 1;
    messageBoxes.Answer(IDNO);
    SendDroppedFiles(frame->m_hWnd, {file}, POINT{10, 10});
    EXPECT_EQ(Doc()->GetPathName(), file);
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(g_RadioIdOverwrite, 0);
}

TEST_F(CMainFrameTest, AHandedOverFileOfAnyLengthOpensUnlessAModalDialogIsOpen) {
    ASSERT_TRUE(Start());
    // More than 500 characters: longer than the old hand-over buffer.
    const std::string folder = dir.File(std::string(200, 'd')) + "/" + std::string(200, 'e');
    // Three parts of 200 characters bring the path over 600, while each stays below the 255 that
    // common file systems allow for one name.
    std::filesystem::create_directories(folder);
    const std::string file = folder + "/" + std::string(200, 'n') + ".h730";
    std::filesystem::copy_file(dir.File("default_kpr480v.h730"), file);
    COPYDATASTRUCT data;
    data.lpData = const_cast<char*>(file.c_str());
    // The size counts the closing null, so the receiver gets a complete C string.
    data.cbData = static_cast<DWORD>(file.size() + 1);
    // A modal dialog disables its owner, so a disabled frame stands in for an open dialog.
    frame->EnableWindow(FALSE);
    frame->SendMessage(WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    EXPECT_EQ(GetRadioVariantId(Doc()->GetWorkingImage()), 369);
    frame->EnableWindow(TRUE);
    frame->SendMessage(WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    EXPECT_EQ(Doc()->GetPathName(), file);
}

TEST_F(CMainFrameTest, ClosingAModifiedDocumentAsksAndAFailedSaveKeepsTheWindow) {
    const std::string file = CopyOf("default_kpr480ua.h730", "radio.h730");
    ASSERT_TRUE(Start({file}));
    Doc()->GetWorkingImage()->bytes[126432 + 16] ^= 0xFF;
    std::filesystem::remove(file);
    std::filesystem::create_directory(file); // the save cannot replace it
    // Yes answers the save question and OK the box about the failed save, in the order they
    // appear.
    messageBoxes.Answer(IDYES);
    messageBoxes.Answer(IDOK);
    frame->SendMessage(WM_CLOSE);
    UserInput::ProcessEvents();
    // Stops the test here if the window did close, since the next line uses the frame.
    ASSERT_NE(app.m_pMainWnd, nullptr);
    EXPECT_TRUE(frame->IsWindowVisible());
    const std::vector<MessageBoxRequest> boxes = messageBoxes.Records();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Do you want to save changes ?"); // as File > Open asks
    EXPECT_EQ(boxes[1].text, "Cannot Save File!\n" + file + "\nIs a directory");

    // The change is still unsaved, so closing asks once more, and No lets the window go without
    // another try at saving.
    messageBoxes.Answer(IDNO);
    Close();
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

} // namespace
