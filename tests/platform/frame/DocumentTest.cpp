// The document of a single-document program: new, open, save, the question
// before changes are lost, the title, the recent files and the command line.
#include "SampleFixture.h"
#include "SampleIds.h"

#include "platform/win/framework/CCommandLineInfo.h"
#include "platform/win/framework/CDocTemplate.h"
#include "platform/win/framework/CRecentFileList.h"
#include "platform/win/menus/CMenu.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <filesystem>

namespace {

// Takes a sample document from an untitled start through opening, saving, dropping and closing,
// and checks command-line parsing and the recent-file list on objects of their own. No dialog
// waits for a user: a test sets the answers in messageBoxes and fileDialogs before the step that
// asks, then reads from their records what was asked. The fixture's cases call Start before they
// use the frame, with a file name where a document should already be open. The document's text,
// its path and the log then show what happened.
class DocumentTest : public SampleFixture {
protected:
    void Command(UINT id) { frame->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); }
    // Sends WM_INITMENUPOPUP first, so that the File menu is brought up to date with the list,
    // then collects the texts in menu order. A grayed item gets a suffix, so an empty list shows
    // as the single text "Recent File (grayed)".
    std::vector<std::string> RecentMenuTexts() {
        CMenu* file = frame->GetMenu()->GetSubMenu(0);
        frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file->m_hMenu), 0);
        std::vector<std::string> texts;
        for (UINT i = 0; i < file->GetMenuItemCount(); ++i) {
            UINT id = file->GetMenuItemID(static_cast<int>(i));
            // Only ids in the recent-file range count, which leaves out Open, Save and the other
            // items of the menu.
            if (id >= ID_FILE_MRU_FIRST && id <= ID_FILE_MRU_LAST)
                texts.push_back(file->GetMenuString(i, MF_BYPOSITION) +
                                ((file->GetMenuState(i, MF_BYPOSITION) & MF_GRAYED) ? " (grayed)" : ""));
        }
        return texts;
    }
};

TEST_F(DocumentTest, ANewDocumentIsTitledAfterTheTemplate) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(Doc()->GetTitle(), "Sample");
    EXPECT_TRUE(Doc()->GetPathName().empty());
    EXPECT_EQ(frame->GetWindowText(), "Sample - Frame Sample");
    EXPECT_TRUE(Logged("new document"));
    EXPECT_EQ(RecentMenuTexts(), std::vector<std::string>{"Recent File (grayed)"});
}

// The item that stands for an empty list follows its menu into another
// language, whether the list was empty all along or had files before.
TEST_F(DocumentTest, TheEmptyRecentFileItemFollowsTheMenusLanguage) {
    const std::string a = dir.Write("a.smp", "file a");
    ASSERT_TRUE(Start());
    const struct Case {
        const char* what;
        bool hadFiles;
        const char* translated;
    } cases[] = {{"empty all along", false, "Letzte Datei"},
                 {"emptied after files", true, "Dernier fichier"}};
    ASSERT_EQ(std::size(cases), 2u);
    for (const Case& c : cases) {
        CMenu* file = frame->GetMenu()->GetSubMenu(0);
        if (c.hadFiles) {
            ASSERT_NE(app.OpenDocumentFile(a), nullptr);
            // Reading the texts also updates the menu, so the item has really shown a file name
            // before its text is replaced below.
            ASSERT_EQ(RecentMenuTexts().size(), 1u) << c.what;
            // The language's menu comes as the resource has it, translated.
            file->ModifyMenu(ID_FILE_MRU_FILE1, MF_BYCOMMAND | MF_STRING | MF_GRAYED, ID_FILE_MRU_FILE1,
                             c.translated);
            // The list becomes empty only after the new text is in the menu. The next update has
            // to show that text, not one remembered from before the file was listed.
            app.m_pRecentFileList->Remove(0);
        } else {
            file->ModifyMenu(ID_FILE_MRU_FILE1, MF_BYCOMMAND | MF_STRING | MF_GRAYED, ID_FILE_MRU_FILE1,
                             c.translated);
        }
        EXPECT_EQ(RecentMenuTexts(), std::vector<std::string>{std::string(c.translated) + " (grayed)"})
            << c.what;
    }
}

TEST_F(DocumentTest, EveryViewButTheSenderHearsOfAChange) {
    ASSERT_TRUE(Start());
    for (int cell = 0; cell < 6; ++cell)
        EXPECT_TRUE(Logged("update " + std::to_string(cell))); // the first update of each view
    // Clearing the log drops the first updates, which would otherwise satisfy the checks below.
    SampleLog::Clear();
    Doc()->UpdateAllViews(frame->Cell(0));
    EXPECT_FALSE(Logged("update 0"));
    for (int cell = 1; cell < 6; ++cell)
        EXPECT_TRUE(Logged("update " + std::to_string(cell)));
}

TEST_F(DocumentTest, ChangesAreOnlyLostWhenTheUserSaysSo) {
    ASSERT_TRUE(Start());
    std::string a = dir.Write("a.smp", "file a");
    Doc()->m_text = "typed";
    Doc()->SetModifiedFlag();

    // Cancel has to stop the whole open: no document comes back and the typed text stays.
    messageBoxes.Answer(IDCANCEL);
    EXPECT_EQ(app.OpenDocumentFile(a), nullptr);
    EXPECT_EQ(messageBoxes.Last().text, "Save changes to Sample?");
    // The low four bits of a message box style hold its set of buttons; the mask removes the icon
    // and default-button bits.
    EXPECT_EQ(messageBoxes.Last().style & 0xF, static_cast<unsigned>(MB_YESNOCANCEL));
    EXPECT_EQ(Doc()->m_text, "typed");

    // Yes on an untitled document asks for a name and writes it first.
    std::string saved = dir.File("typed.smp");
    messageBoxes.Answer(IDYES);
    fileDialogs.Answer(saved);
    ASSERT_NE(app.OpenDocumentFile(a), nullptr);
    EXPECT_EQ(TempDir::Read(saved), "typed");
    // The first file dialog on record is the one for saving, since the cancelled attempt before it
    // never got as far as a name.
    EXPECT_FALSE(fileDialogs.Records().front().open);
    EXPECT_EQ(fileDialogs.Records().front().filter, "Sample Files (*.smp)|*.smp|All Files (*.*)|*.*||");
    EXPECT_EQ(Doc()->m_text, "file a");
    EXPECT_EQ(Doc()->GetPathName(), a);
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(frame->GetWindowText(), "a.smp - Frame Sample");

    // Not modified: no question.
    std::size_t boxes = messageBoxes.Records().size();
    ASSERT_NE(app.OpenDocumentFile(saved), nullptr);
    EXPECT_EQ(messageBoxes.Records().size(), boxes);
}

TEST_F(DocumentTest, SaveAndSaveAsWriteTheDocumentAndTheRecentFilesFollow) {
    std::string a = dir.Write("a.smp", "file a");
    // Starting with a file gives the document a path, so the plain Save below writes to it without
    // a file dialog.
    ASSERT_TRUE(Start({a}));
    Doc()->m_text = "changed";
    Command(ID_FILE_SAVE);
    EXPECT_EQ(TempDir::Read(a), "changed");
    EXPECT_TRUE(fileDialogs.Records().empty());

    std::string b = dir.File("b.smp");
    fileDialogs.Answer(b);
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(TempDir::Read(b), "changed");
    EXPECT_EQ(Doc()->GetPathName(), b);
    ASSERT_TRUE(app.m_pRecentFileList);
    EXPECT_EQ((*app.m_pRecentFileList)[0], b);
    EXPECT_EQ((*app.m_pRecentFileList)[1], a);
    std::vector<std::string> menu = RecentMenuTexts();
    ASSERT_EQ(menu.size(), 2u);
    EXPECT_EQ(menu[0].substr(0, 3), "&1 ");
    // Only the last five characters, the length of "b.smp", are compared, because the part before
    // them depends on the temporary folder and on how the name is shortened.
    EXPECT_EQ(menu[0].substr(menu[0].size() - 5), "b.smp");
    EXPECT_EQ(menu[1].substr(0, 3), "&2 ");

    // A recent file opens by its command; one that is gone leaves the list.
    Command(ID_FILE_MRU_FILE1 + 1);
    EXPECT_EQ(Doc()->GetPathName(), a);
    // Opening a moved it to the front, so the list now reads a, b. The second command therefore
    // names b, the file removed here.
    std::filesystem::remove(b);
    messageBoxes.Answer(IDOK);
    Command(ID_FILE_MRU_FILE1 + 1);
    EXPECT_EQ(messageBoxes.Last().text, "Failed to open document.");
    EXPECT_EQ((*app.m_pRecentFileList)[0], a);
    EXPECT_EQ((*app.m_pRecentFileList)[1], "");
    EXPECT_EQ(Doc()->GetPathName(), a);

    // The list goes to the profile at the end and comes back at the next start.
    app.ExitInstance();
    // A second list with the same section and entry names reads back what ExitInstance wrote,
    // independently of the program's own list.
    CRecentFileList reread(0, "Recent File List", "File%d", 4);
    reread.ReadList();
    EXPECT_EQ(reread[0], a);
}

TEST_F(DocumentTest, AFileThatCannotBeReadLeavesTheDocumentAsItWas) {
    std::string a = dir.Write("a.smp", "file a");
    ASSERT_TRUE(Start({a}));
    messageBoxes.Answer(IDOK);
    EXPECT_EQ(app.OpenDocumentFile(dir.File("missing.smp")), nullptr);
    EXPECT_EQ(messageBoxes.Last().text, "Failed to open document.");
    EXPECT_EQ(Doc()->m_text, "file a");
    EXPECT_EQ(Doc()->GetPathName(), a);
}

TEST_F(DocumentTest, DroppedFilesOpenThroughTheDocument) {
    ASSERT_TRUE(Start());
    std::string a = dir.Write("dropped.smp", "dropped");
    QMimeData files;
    // Two files are dropped, and the document has to end up with the first.
    files.setUrls({QUrl::fromLocalFile(QString::fromStdString(a)),
                   QUrl::fromLocalFile(QString::fromStdString(dir.File("other.smp")))});
    // In a real drag Qt delivers a drop only where the enter event was accepted, so that answer is
    // checked first.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame->GetWidget(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame->GetWidget(), &drop);
    EXPECT_EQ(Doc()->m_text, "dropped");
    EXPECT_EQ(Doc()->GetPathName(), a);
}

TEST_F(DocumentTest, ClosingTheMainWindowAsksFirstAndTakesTheDocumentAfterTheWindow) {
    ASSERT_TRUE(Start());
    Doc()->m_text = "typed";
    Doc()->SetModifiedFlag();
    messageBoxes.Answer(IDCANCEL);
    frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(messageBoxes.Last().text, "Save changes to Sample?");
    EXPECT_EQ(app.m_pMainWnd, frame);

    messageBoxes.Answer(IDNO);
    // The handle is kept beforehand because the frame object may be gone once its window has
    // closed.
    HWND hwnd = frame->m_hWnd;
    frame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_TRUE(app.GetDocTemplates().front()->GetDocuments().empty());
    EXPECT_TRUE(Logged("destroyed with its document"));
    // The pointer is cleared so that no later code uses the closed frame.
    frame = nullptr;
}

TEST(CommandLine, TheFirstParameterThatIsNoFlagIsTheFile) {
    struct Case {
        std::vector<std::string> arguments;
        int command;
        std::string file;
        std::string printer;
    };
    // A leading slash alone makes no flag, since /data/radio.h730 is a path. Of two files the
    // first counts, and the parameter after the file is taken as the printer with -pt.
    const Case cases[] = {
        {{}, CCommandLineInfo::FileNew, "", ""},
        {{"/data/radio.h730"}, CCommandLineInfo::FileOpen, "/data/radio.h730", ""},
        {{"radio.h730", "second.h730"}, CCommandLineInfo::FileOpen, "radio.h730", ""},
        {{"/p", "radio.h730"}, CCommandLineInfo::FilePrint, "radio.h730", ""},
        {{"-pt", "radio.h730", "Printer"}, CCommandLineInfo::FilePrintTo, "radio.h730", "Printer"},
        {{"/Embedding"}, CCommandLineInfo::FileNothing, "", ""},
        {{"-Unregserver"}, CCommandLineInfo::AppUnregister, "", ""},
        {{"/dde"}, CCommandLineInfo::FileDDE, "", ""},
        {{"/pp"}, CCommandLineInfo::FileOpen, "/pp", ""}, // no flag of the framework: a path
    };
    for (const Case& c : cases) {
        // A new program and a new info object for each case keep one case's result out of the
        // next.
        CWinApp app;
        app.SetCommandLine(c.arguments);
        CCommandLineInfo info;
        app.ParseCommandLine(info);
        EXPECT_EQ(info.m_nShellCommand, c.command) << c.arguments.size();
        EXPECT_EQ(info.m_strFileName, c.file);
        EXPECT_EQ(info.m_strPrinterName, c.printer);
    }
}

TEST(RecentFileList, NewestFirstWithoutRepeatsAndShortNamesForTheMenu) {
    // The list holds 3 files and shortens names to 30 characters. The five additions leave four,
    // three, one: adding one again moves it to the front instead of repeating it, and two falls
    // off the end when four arrives.
    CRecentFileList list(0, "Recent", "File%d", 3, 30);
    for (const char* path : {"/a/one.h730", "/a/two.h730", "/a/one.h730", "/a/three.h730", "/a/four.h730"})
        list.Add(path);
    EXPECT_EQ(list[0], "/a/four.h730");
    EXPECT_EQ(list[1], "/a/three.h730");
    EXPECT_EQ(list[2], "/a/one.h730");

    // Assigning through the index replaces the entry where it stands, without reordering the list.
    list[0] = "/home/dealer/radios/customer/fleet/unit7.h730";
    std::string name;
    // A file in the folder passed as the current one is shown by its bare name.
    ASSERT_TRUE(list.GetDisplayName(name, 0, "/home/dealer/radios/customer/fleet"));
    EXPECT_EQ(name, "unit7.h730");
    // The expected name has 26 characters; keeping the customer folder as well would make 35, over
    // the limit of 30.
    ASSERT_TRUE(list.GetDisplayName(name, 0, ""));
    EXPECT_EQ(name, "/home/.../fleet/unit7.h730"); // the first folder, then what fits of 30
    // The file name alone takes 28 characters, so not even "/home/.../" fits before it and the
    // folders are dropped altogether.
    list[0] = "/home/a-very-long-folder-name/another-long-one/a-rather-long-file-name.h730";
    ASSERT_TRUE(list.GetDisplayName(name, 0, ""));
    EXPECT_EQ(name, "a-rather-long-file-name.h730");
    // The two entries left move up, which leaves slot 2 empty, and an empty slot has no display
    // name.
    list.Remove(0);
    EXPECT_EQ(list[2], "");
    EXPECT_FALSE(list.GetDisplayName(name, 2, ""));
}

} // namespace
