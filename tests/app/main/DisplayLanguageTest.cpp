// The display language over everything the program shows: in a language
// that translates every text, no screen, menu, print page or message shows
// English (but the screens that always speak English), a text left
// unformatted ("%s"), a raw id, or a label the language emptied.
#include "app/HestaraApp.h"
#include "app/commands/LinkSettings.h"
#include "app/frame/CMainFrame.h"
#include "channels/pane/ChannelList.h"
#include "platform/html/QtRichTextHtml.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/controls/CListBox.h"
#include "platform/win/controls/CTabCtrl.h"
#include "platform/win/frames/FrameDefs.h"
#include "platform/win/menus/CMenu.h"
#include "platform/win/windows/UiText.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "share/program/HLogPrint.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/help/CAbout.h"
#include "ui/menus/RuntimeMenus.h"
#include "ui/panes/HPainBaseView.h"
#include "ui/print/PrintDocument.h"

#include "ProgramScreensFixture.h"
#include "PseudoLanguage.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QWidget>

#include <filesystem>
#include <sstream>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

// The main window's dialogs that need no radio, by command and template:
// Configure, Language, View > Visible, File > New and About.
constexpr std::pair<UINT, UINT> kMainWindowDialogs[] = {
    {32775, 602}, {32900, 621}, {33400, 634}, {ID_FILE_NEW, 603}, {ID_APP_ABOUT, CAbout::IDD}};
// The grid rows looked at: the headers and the first rows are all kinds of
// cell a grid has.
constexpr long kGridRowsLookedAt = 40;
// Texts a screen shows as the program puts them there, never through the
// language: the About box's version and link lines.
constexpr std::pair<UINT, int> kProgramsOwnTexts[] = {{CAbout::IDD, 3202}, {CAbout::IDD, 2003}};

// A value that reads like a word: a hexadecimal number of three digits or
// more (an All Call's ID FFFF), the radio's region as Marketing shows what
// the radio holds, or the trunking system's name among the group kinds,
// which every language keeps.
bool IsValue(const std::string& text) {
    const bool hexadecimal =
        text.size() >= 3 && text.find_first_not_of("0123456789ABCDEF") == std::string::npos;
    // The channel grid's power and width codes ("H", "L", "N") read alike in
    // every language, as the radio's own display shows them.
    const bool code = text == "H" || text == "L" || text == "N";
    return hexadecimal || code || text == "USA" || text == "LTR";
}

// What a user reads on the program's windows, menus, print and messages. In
// English it only looks (the language listens to what the program asks
// for); in the pseudo-language it keeps, for each text that is wrong, where
// it shows and why.
class ShownTexts {
public:
    explicit ShownTexts(const PseudoLanguage* language) : m_language(language) {}

    // The window's caption and everything inside it, its menu too.
    void Window(CWnd* window) {
        const std::string where = Where(window);
        if (!Untranslated(window))
            Check(where + " caption", window->GetWindowText());
        if (CMenu* menu = window->GetMenu())
            Menu(menu, where + " menu");
        Children(window, where);
    }
    void Menu(CMenu* menu, const std::string& where) {
        for (UINT item = 0; item < menu->GetMenuItemCount(); ++item) {
            const std::string text = menu->GetMenuString(item, MF_BYPOSITION);
            Check(where + " item " + std::to_string(item), text.substr(0, text.find('\t')));
            if (CMenu* submenu = menu->GetSubMenu(static_cast<int>(item)))
                Menu(submenu, where + " > " + text);
        }
    }
    // The printed document as the print shows it, cell by cell.
    void Print(const std::string& html, const std::string& where) {
        QTextDocument document;
        document.setHtml(UiText::ToQt(ToQtRichText(html)));
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            std::string text = UiText::FromQt(block.text().replace(QChar::LineSeparator, '\n'));
            // "Label:", "[Title]" and "12.5 sec": the words without what the print adds.
            if (!text.empty() && text.back() == ':')
                text.pop_back();
            if (text.size() > 2 && text.front() == '[' && text.back() == ']')
                text = text.substr(1, text.size() - 2);
            CheckPrinted(where, text, text);
            CheckPrinted(where, WithoutNumbers(text), text);
        }
    }
    void Message(unsigned id, const std::string& english, const std::string& shown) {
        ++m_checked;
        if (m_language && m_language->IsEnglish(english) && shown.rfind(PseudoLanguage::kMark, 0) != 0)
            m_problems.push_back("message " + std::to_string(id) + " shows English: " + shown);
    }

    const std::vector<std::string>& Problems() const { return m_problems; }
    int Checked() const { return m_checked; }

private:
    static std::string Where(CWnd* window) {
        if (auto* dialog = dynamic_cast<CDialog*>(window))
            return "screen " + std::to_string(dialog->GetTemplateId());
        return "window " + std::to_string(window->GetDlgCtrlID());
    }
    // A screen that always speaks English, or a part of one.
    static bool Untranslated(CWnd* window) {
        for (CWnd* w = window; w; w = w->GetParent())
            if (auto* dialog = dynamic_cast<CDialog*>(w))
                if (IsUntranslatedScreen(MakeRid(0, static_cast<int>(dialog->GetTemplateId()), 0)))
                    return true;
        return false;
    }
    static bool IsProgramsOwnText(CWnd* control) {
        auto* dialog = dynamic_cast<CDialog*>(control->GetParent());
        for (const auto& [screen, id] : kProgramsOwnTexts)
            if (dialog && dialog->GetTemplateId() == screen && control->GetDlgCtrlID() == id)
                return true;
        return false;
    }
    static bool Is(const char* windowClass, CWnd* window) {
        return IsWindowClass(windowClass, window->GetSafeHwnd());
    }
    // The template's text of a control (empty when it has none).
    static std::string TemplateText(CWnd* control) {
        auto* dialog = dynamic_cast<CDialog*>(control->GetParent());
        if (!dialog)
            return {};
        const auto& dialogs = ResourceLoader::Current().Dialogs();
        const auto it = dialogs.find(dialog->GetTemplateId());
        if (it == dialogs.end())
            return {};
        for (const DialogItemTemplate& item : it->second.items)
            if (item.id == control->GetDlgCtrlID())
                return item.text;
        return {};
    }

    void Children(CWnd* parent, const std::string& where) {
        for (CWnd* child = parent->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
            const QWidget* widget = child->GetWidget();
            // A page of a tab control counts while another page is in view.
            if (dynamic_cast<CDialog*>(child)) {
                Window(child);
                continue;
            }
            if (!widget || widget->isHidden())
                continue;
            if (!Untranslated(child) && !IsProgramsOwnText(child))
                Control(child, where + " control " + std::to_string(child->GetDlgCtrlID()));
            Children(child, where);
        }
    }
    void Control(CWnd* control, const std::string& where) {
        if (Is("Static", control) || Is("Button", control)) {
            const std::string text = control->GetWindowText();
            Check(where, text);
            const std::string english = TemplateText(control);
            if (m_language && text.empty() && m_language->IsEnglish(english))
                m_problems.push_back(where + " lost its label \"" + english + "\"");
        } else if (Is("ComboBox", control)) {
            auto* combo = static_cast<CComboBox*>(control);
            for (int item = 0; item < combo->GetCount(); ++item)
                Check(where + " item " + std::to_string(item), combo->GetLBText(item));
        } else if (Is("ListBox", control)) {
            auto* list = static_cast<CListBox*>(control);
            for (int item = 0; item < list->GetCount(); ++item)
                Check(where + " item " + std::to_string(item), list->GetText(item));
        } else if (Is("SysTabControl32", control)) {
            auto* tabs = static_cast<CTabCtrl*>(control);
            for (int tab = 0; tab < tabs->GetItemCount(); ++tab)
                Check(where + " tab " + std::to_string(tab), tabs->GetItemText(tab));
        } else if (Is(CVSFlexGrid::kClassName, control)) {
            Grid(static_cast<CVSFlexGrid*>(control), where);
        }
    }
    void Grid(CVSFlexGrid* grid, const std::string& where) {
        const long rows = std::min(grid->GetRows(), grid->GetFixedRows() + kGridRowsLookedAt);
        for (long row = 0; row < rows; ++row)
            for (long column = 0; column < grid->GetCols(); ++column)
                if (!grid->GetColHidden(column))
                    Check(where + " cell " + std::to_string(row) + "," + std::to_string(column),
                          grid->GetTextMatrix(row, column));
    }

    void Check(const std::string& where, const std::string& text) {
        ++m_checked;
        if (!m_language)
            return;
        if (text.find("%s") != std::string::npos || text.find("%d") != std::string::npos)
            m_problems.push_back(where + " is not formatted: " + text);
        if (text.find("RID_") != std::string::npos)
            m_problems.push_back(where + " shows a key: " + text);
        if (m_language->IsEnglish(text) && !IsValue(text))
            m_problems.push_back(where + " shows English: " + text);
    }
    void CheckPrinted(const std::string& where, const std::string& text, const std::string& shown) {
        ++m_checked;
        if (!m_language)
            return;
        if (text.find("%s") != std::string::npos || text.find("RID_") != std::string::npos)
            m_problems.push_back(where + " prints: " + shown);
        if (m_language->IsPrintedEnglish(text) && !IsValue(text))
            m_problems.push_back(where + " prints English: " + shown);
    }
    // The words of a text without its numbers ("255 sec" gives "sec").
    static std::string WithoutNumbers(const std::string& text) {
        std::istringstream words(text);
        std::string word;
        std::string rest;
        while (words >> word)
            if (word.find_first_not_of("0123456789.-+") != std::string::npos)
                rest += (rest.empty() ? "" : " ") + word;
        return rest;
    }

    const PseudoLanguage* m_language;
    std::vector<std::string> m_problems;
    int m_checked = 0;
};

class DisplayLanguageTest : public ProgramScreensFixture {
protected:
    void SetUp() override {
        ProgramScreensFixture::SetUp();
        for (const char* name : {"default_kpr480v.h730", "default_kpr480ua.h730", "default_kpr480ud.h730"})
            std::filesystem::copy_file(std::string(HS_DEFAULT_FILES_DIR) + "/" + name, dir.File(name));
        std::filesystem::create_directory(dir.File("run"));
        ::chmod(dir.File("run").c_str(), 0700);
        g_ComPort = 1;
        g_ComType = 1;
        g_BaudRate = 460800;
    }

    // The printed radio (of the default file and of an erased radio) first,
    // as a print made before any screen opened; every message of the string
    // table; every settings screen; last the main window with its panes,
    // menus and dialogs.
    void ShowEverything(ShownTexts& shown) {
        shown.Print(BuildPrintDocument(holder.Image()), "print");
        RadioImageHolder erased;
        ResetRadioImage(erased.Image());
        shown.Print(BuildPrintDocument(erased.Image()), "print of an erased radio");
        for (const auto& [id, english] : ResourceLoader::Current().Strings())
            shown.Message(id, english, LoadTranslatedString(id));
        ForEachSettingsScreen([&](UINT, CDialog& screen) { shown.Window(&screen); });
        // The main window takes the language from the profile as it starts
        // and empties the tables as it closes.
        MainWindow(shown);
    }
    void MainWindow(ShownTexts& shown) {
        HestaraApp app;
        app.m_instanceFolder = dir.File("run");
        app.m_pszExeName = GetModuleBaseName();
        ASSERT_TRUE(app.InitInstance());
        auto* frame = dynamic_cast<CMainFrame*>(app.m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        UserInput::ProcessEvents();
        // The resource menu while no pane has the focus, then the menus
        // built for the channel grid.
        shown.Menu(frame->GetMenu(), "main menu");
        if (auto* channels = dynamic_cast<ChannelList*>(frame->GetCell(kCellListLeft)->GetPane())) {
            channels->Grid()->SetFocus();
            UserInput::ProcessEvents();
        }
        frame->SendMessage(WM_INITMENU, reinterpret_cast<WPARAM>(frame->GetMenu()->GetSafeHmenu()));
        shown.Menu(frame->GetMenu(), "main menu of the channel grid");
        shown.Window(frame);
        for (const auto& [command, dialogTemplate] : kMainWindowDialogs) {
            modal.Expect(dialogTemplate, [&](CDialog& dialog) {
                UserInput::ProcessEvents();
                shown.Window(&dialog);
                dialog.EndDialog(IDCANCEL);
            });
            frame->SendMessage(WM_COMMAND, command);
            UserInput::ProcessEvents();
        }
        frame->DestroyWindow();
        app.ExitInstance();
        HLogPrint::ResetLog();
    }
};

TEST_F(DisplayLanguageTest, APseudoLanguageLeavesNoEnglishOnAnyScreenMenuPrintOrMessage) {
    PseudoLanguage language(ResourceLoader::Current());
    language.Listen();
    ShownTexts english(nullptr);
    ShowEverything(english);
    language.StopListening();
    ASSERT_GT(language.EnglishCount(), 3000u);
    // What only the running program asks for was heard: the menus built for
    // the channel grid, the tab labels a screen translates.
    for (const int rid : {kMenuKeyEdit, kMenuKeyRadio, MakeRid(0, 407, 1130)})
        ASSERT_TRUE(language.Translates(rid)) << rid;
    ASSERT_TRUE(LoadDisplayLanguage(dir.Write("pseudo.xml", language.Xml())));
    ShownTexts pseudo(&language);
    ShowEverything(pseudo);
    EXPECT_GT(pseudo.Checked(), 10000);
    EXPECT_EQ(pseudo.Checked(), english.Checked()) << "the language showed other things";
    for (const std::string& problem : pseudo.Problems())
        ADD_FAILURE() << problem;
}

} // namespace
