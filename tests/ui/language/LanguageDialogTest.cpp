// The Language dialog: the file line, Default and Select File, the checks
// on OK (not a language file, the code-page warning), loading the language
// with its tag rule, and help.
#include "LanguageFixture.h"
#include "platform/win/testing/Screenshot.h"
#include "platform/win/testing/ScriptedFileDialogs.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/windows/UiText.h"
#include "share/text/CyrillicTagCharRule.h"
#include "share/text/DefaultTagCharRule.h"
#include "share/text/MultiLangTagCharRule.h"
#include "ui/help/ContextHelp.h"
#include "ui/language/CFileLanguageDlg.h"
#include "ui/language/CLanguageFileDialog.h"

#include <QImage>
#include <QWidget>

#include <filesystem>
#include <vector>

namespace {

// Runs the modal language dialog with scripted input: a test queues its file dialog and message
// box answers and registers a modal handler, and only then calls DoModal, which hands the open
// dialog to that handler. Results are read from what outlives the dialog: the profile entry,
// g_LanguageId, g_TagCharRule, g_LanguageChanged and the recorded requests. Language files are
// copied or written into a lang folder of the test's own directory. RecordingHelp takes the place
// of the help provider and logs the ids it is asked to show.
class RecordingHelp : public HelpProvider {
public:
    // One id alone has a topic, so F1 on another control, such as Default, has to fall back to the
    // dialog's own id.
    bool HasHelpTopic(int rid) const override { return rid == 6212401; }
    void ShowHelpContext(int rid, CWnd*) override { shown.push_back(rid); }
    std::vector<int> shown;
};

class LanguageDialogTest : public LanguageFixture {
protected:
    LanguageDialogTest() : LanguageFixture(ProgramScript()) {}
    void SetUp() override {
        LanguageFixture::SetUp();
        // The folder is a global that the dialog opens on and updates. Left over from an earlier
        // test, it would spoil the check that the first file dialog starts in the program folder.
        g_LanguageFileFolder.clear();
        // The folder has to exist before the loop, because copy_file creates no directories.
        std::filesystem::create_directory(dir.File("lang"));
        for (const char* name : {"sample.xml", "russian.xml"})
            std::filesystem::copy_file(SampleFile(name), dir.File(std::string("lang/") + name));
    }
    std::string LanguageFile(const std::string& name) { return dir.File("lang/" + name); }
    static std::string FileLine(CDialog& d) { return d.GetDlgItemText(CFileLanguageDlg::kFileLine); }
    // Id 0 stands for the window title, which Qt already holds as Unicode. Control texts go
    // through UiText::ToQt first, so Cyrillic can be compared whatever bytes the code page uses.
    static QString Shown(CDialog& d, int id) {
        return id == 0 ? d.GetWidget()->windowTitle() : UiText::ToQt(d.GetDlgItemText(id));
    }
    // The file that gets chosen is the next answer queued in fileDialogs, so the answer has to be
    // queued before this click.
    static void ChooseFile(CDialog& d) {
        UserInput::Click(d.GetDlgItem(CFileLanguageDlg::kSelectFileButton));
    }
    static void PressOk(CDialog& d) { UserInput::Click(d.GetDlgItem(IDOK)); }
    // Gives a button the focus without pressing it.
    static void FocusButton(CDialog& d, int id) {
        // SetFocus alone may leave focus events pending; they are processed here so that a key
        // sent next reaches this button.
        d.GetDlgItem(id)->SetFocus();
        UserInput::ProcessEvents();
    }

    // Answers are used up in the order they were queued, and a cancelled request is recorded like
    // an answered one.
    ScriptedFileDialogs fileDialogs;
};

TEST_F(LanguageDialogTest, OpensOnDefaultAndOkKeepsEnglish) {
    CFileLanguageDlg dialog;
    const std::string shot = ::testing::TempDir() + "language_dialog.png";
    modal.Expect(CFileLanguageDlg::IDD, [&](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Language");
        EXPECT_EQ(FileLine(d), "Default");
        // Lets pending paint events run, so the picture shows the finished dialog.
        UserInput::ProcessEvents();
        ASSERT_TRUE(Screenshot::Save(&d, shot));
        PressOk(d);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_LanguageFilePath, "");
    // The fallback "?" tells an entry that is stored empty from one that is missing.
    EXPECT_EQ(GetProfileString("LanguageFilePath", "Language", "?"), "");
    EXPECT_EQ(g_LanguageId, kLanguageIdEnglish);
    // Reading the picture back proves that a decodable image was written, not just a file.
    EXPECT_FALSE(QImage(QString::fromStdString(shot)).isNull());

    // A configured file that is gone: the dialog opens on Default too.
    WriteProfileString("LanguageFilePath", "Language", LanguageFile("gone.xml"));
    CFileLanguageDlg again;
    modal.Expect(CFileLanguageDlg::IDD, [&](CDialog& d) {
        EXPECT_EQ(FileLine(d), "Default");
        UserInput::Click(d.GetDlgItem(CFileLanguageDlg::kCancelButton));
    });
    EXPECT_EQ(again.DoModal(), IDCANCEL);
}

TEST_F(LanguageDialogTest, ARussianFileWarnsLoadsWithTheCyrillicRuleAndShowsCyrillic) {
    const std::string russian = LanguageFile("russian.xml");
    CFileLanguageDlg choose;
    fileDialogs.Answer(russian);
    messageBoxes.Answer(IDOK);
    modal.Expect(CFileLanguageDlg::IDD, [&](CDialog& d) {
        ChooseFile(d);
        EXPECT_EQ(FileLine(d), "russian.xml");
        // Reset right before OK, so the 1 checked after DoModal can come only from this OK and not
        // from the fixture or from choosing the file.
        g_LanguageChanged = 0;
        PressOk(d);
    });
    EXPECT_EQ(choose.DoModal(), IDOK);
    const FileDialogRequest& request = fileDialogs.Records().at(0);
    EXPECT_EQ(request.filter, "Language XML file(*.xml)|*.xml|All files(*.*)|*.*||");
    EXPECT_EQ(request.defaultExt, "xml");
    // The mask checks just these three flags, so the dialog may set others without failing the
    // test.
    EXPECT_EQ(request.flags & (OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR),
              OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR);
    EXPECT_EQ(request.initialDir, dir.Path() + "/"); // the program folder the first time
    // The program's own profile lies there too, an XML file but no language.
    EXPECT_EQ(request.hiddenPaths, std::vector<std::string>{dir.File("HS730.xml")});
    // Code page 1252 was in force: the garble warning, answered OK.
    const MessageBoxRequest warning = messageBoxes.Last();
    EXPECT_EQ(warning.text, "There is a possibility of the garble. \nDo you continue?");
    EXPECT_EQ(warning.caption, "Language");
    EXPECT_EQ(warning.style, MB_OKCANCEL | MB_ICONINFORMATION);
    EXPECT_EQ(g_LanguageChanged, 1);
    EXPECT_EQ(g_LanguageId, kLanguageIdRussian);
    // Compares addresses: the rule in force must be the shared Cyrillic object itself. Going back
    // to English below has to put the default object in its place.
    EXPECT_EQ(g_TagCharRule, &g_CyrillicTagCharRule);
    EXPECT_EQ(GetProfileString("LanguageFilePath", "Language", "?"), russian);

    // Open again: the dialog speaks Russian; Default shows its translated
    // caption, and OK goes back to English without a warning.
    CFileLanguageDlg back;
    const std::string shot = ::testing::TempDir() + "language_dialog_russian.png";
    modal.Expect(CFileLanguageDlg::IDD, [&](CDialog& d) {
        EXPECT_EQ(Shown(d, 0), QString::fromUtf8("Язык"));
        EXPECT_EQ(Shown(d, 3202), QString::fromUtf8("Файл языка"));
        EXPECT_EQ(FileLine(d), "russian.xml");
        UserInput::ProcessEvents();
        ASSERT_TRUE(Screenshot::Save(&d, shot));
        UserInput::Click(d.GetDlgItem(CFileLanguageDlg::kDefaultButton));
        EXPECT_EQ(Shown(d, CFileLanguageDlg::kFileLine), QString::fromUtf8("По умолчанию"));
        PressOk(d);
    });
    EXPECT_EQ(back.DoModal(), IDOK);
    // Still the one warning from the first OK; the second OK, back to Default, raised none.
    EXPECT_EQ(messageBoxes.Records().size(), 1u);
    EXPECT_EQ(g_LanguageId, kLanguageIdEnglish);
    EXPECT_EQ(g_TagCharRule, &g_DefaultTagCharRule);
    EXPECT_EQ(GetProfileString("LanguageFilePath", "Language", "?"), "");
}

TEST_F(LanguageDialogTest, TheWarningAnsweredCancelChangesNothing) {
    // The file carries a language code but no texts, so the code alone has to bring up the
    // warning.
    const std::string japanese = dir.Write("lang/ja.xml", "<Language xml:lang=\"ja\"><G/></Language>");
    CFileLanguageDlg dialog;
    fileDialogs.Answer(japanese);
    messageBoxes.Answer(IDCANCEL);
    g_LanguageChanged = 0;
    modal.Expect(CFileLanguageDlg::IDD, [&](CDialog& d) {
        ChooseFile(d);
        PressOk(d);
    });
    // OK was pressed, yet refusing the warning ends the whole dialog as cancelled. A file that is
    // no language file, by contrast, leaves the dialog open.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(g_LanguageChanged, 0);
    EXPECT_EQ(g_LanguageId, kLanguageIdEnglish);
    EXPECT_EQ(GetProfileString("LanguageFilePath", "Language", "?"), "");
}

TEST_F(LanguageDialogTest, AFileThatIsNoLanguageFileKeepsTheDialogOpen) {
    // Two ways to fail: notes.xml is not XML at all, while nolang.xml is well formed but its root
    // has no xml:lang. Both must give the same message.
    const std::string notXml = dir.Write("lang/notes.xml", "just some notes");
    const std::string noLang = dir.Write("lang/nolang.xml", "<Language><G/></Language>");
    CFileLanguageDlg dialog;
    fileDialogs.Answer(notXml);
    fileDialogs.Answer(noLang);
    // The third answer is for the file dialog that Enter opens after the loop.
    fileDialogs.Cancel();
    modal.Expect(CFileLanguageDlg::IDD, [&](CDialog& d) {
        for (const char* name : {"notes.xml", "nolang.xml"}) {
            ChooseFile(d);
            EXPECT_EQ(FileLine(d), name);
            // Queued before OK because the message box appears while the click is still being
            // handled.
            messageBoxes.Answer(IDOK);
            PressOk(d);
            EXPECT_NE(messageBoxes.Last().text.find(std::string("\"") + name + "\" is not a language file"),
                      std::string::npos);
            EXPECT_FALSE(d.HasEnded());
        }
        // Enter on Select File opens the file dialog (cancelled): the choice
        // stays and the dialog stays open.
        FocusButton(d, CFileLanguageDlg::kSelectFileButton);
        UserInput::Key(Qt::Key_Return);
        EXPECT_EQ(FileLine(d), "nolang.xml");
        EXPECT_FALSE(d.HasEnded());
        // Ends the dialog, which is still open after two refused files, and gives the IDCANCEL
        // checked below.
        UserInput::Key(Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Stops the test here if a request is missing, since the next line indexes the third one.
    ASSERT_EQ(fileDialogs.Records().size(), 3u);
    EXPECT_EQ(fileDialogs.Records()[2].initialDir, dir.File("lang/")); // the last chosen file's folder
    EXPECT_EQ(GetProfileString("LanguageFilePath", "Language", "?"), "");
}

TEST_F(LanguageDialogTest, HelpOpensTheTopicOfTheFocusedControlOrOfTheDialog) {
    RecordingHelp help;
    // The provider is a local object registered by pointer, so it is withdrawn again before the
    // test returns.
    SetHelpProvider(&help);
    CFileLanguageDlg dialog;
    modal.Expect(CFileLanguageDlg::IDD, [&](CDialog& d) {
        FocusButton(d, CFileLanguageDlg::kSelectFileButton);
        UserInput::Key(Qt::Key_F1);
        FocusButton(d, CFileLanguageDlg::kDefaultButton);
        UserInput::Key(Qt::Key_F1);
        UserInput::Click(d.GetDlgItem(kHelpButtonId));
        UserInput::Click(d.GetDlgItem(CFileLanguageDlg::kCancelButton));
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    SetHelpProvider(nullptr);
    // In order: F1 on Select File finds its own topic 6212401; F1 on Default finds none and gives
    // the dialog's 6210000; the Help button asks for the dialog's id although a button had the
    // focus.
    EXPECT_EQ(help.shown, (std::vector<int>{6212401, 6210000, 6210000}));
}

} // namespace
