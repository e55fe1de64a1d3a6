// The main window's menus as a user opens them: each lists what applies to
// the pane with the focus and to the radio, the channel grid's context menu
// agrees with Edit, the whole resource menu shows while no pane has the
// focus, and every item speaks the display language, at once after
// File > Language.
#include "AppFixture.h"

#include "app/frame/MainPaneRegistry.h"
#include "channels/pane/ChannelList.h"
#include "data/channels/ChannelDATA.h"
#include "data/groups/ZoneQueries.h"
#include "groups/CZoneInfoDlg.h"
#include "platform/win/menus/CMenu.h"
#include "platform/win/windows/UiText.h"
#include "resources/ResourceIds.h"
#include "share/language/DisplayLanguage.h"
#include "ui/language/CFileLanguageDlg.h"
#include "ui/menus/RuntimeMenus.h"
#include "ui/panes/HPainBaseView.h"
#include "ui/panes/ViewScreens.h"
#include "ui/screens/ScreenRegistry.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <map>
#include <set>

namespace {

using Lines = std::vector<std::string>;

constexpr int kEditMenu = 1;
constexpr int kViewMenu = 2;
constexpr int kRadioMenu = 6;
constexpr UINT kColumnMenu = 3; // in View
constexpr std::size_t kDisplayType = 119213;
constexpr const char* kMark = "[[";

class MainWindowMenusTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        CVSFlexGrid::RegisterControlClass();
        RegisterMainPane(MainPaneRole::ChannelList, [](const MainPaneArguments& arguments) {
            return std::unique_ptr<HPainBaseDlg>(std::make_unique<ChannelList>(arguments.image));
        });
        RegisterMainPane(MainPaneRole::ZoneInformation, [](const MainPaneArguments& arguments) {
            return std::unique_ptr<HPainBaseDlg>(std::make_unique<CZoneInfoDlg>(arguments.image));
        });
        // The View menu ends with the item of its screen.
        RegisterViewScreens();
        ASSERT_TRUE(Start());
        frame->MoveWindow(0, 0, 1200, 800);
        UserInput::ProcessEvents();
    }
    void TearDown() override {
        RegisterMainPane(MainPaneRole::ChannelList, {});
        RegisterMainPane(MainPaneRole::ZoneInformation, {});
        UnregisterScreen(ID_VIEW_SETUP_TYPE);
        LoadDisplayLanguage("");
        AppFixture::TearDown();
    }

    ChannelList* List() const { return dynamic_cast<ChannelList*>(frame->GetCell(kCellListLeft)->GetPane()); }
    // The channel grid with the focus on the channel's row, in the column.
    void PutCursor(int channel, long column) {
        CVSFlexGrid* grid = List()->Grid();
        grid->SetFocus();
        grid->SetRow(grid->GetFixedRows() + channel);
        grid->SetCol(column);
        UserInput::ProcessEvents();
    }
    // A display type 2 radio whose first channel is in use (group 01 holds it).
    void UseFirstChannelOfADisplayRadio() {
        RadioDataImage* image = Doc()->GetWorkingImage();
        image->bytes[kDisplayType] = 2;
        ChannelDATA(image, 0, nullptr).SetInUse(1);
        g_MainView->UpdateAllPanes();
        UserInput::ProcessEvents();
    }

    // The offscreen platform leaves no window active once a popup closed; a
    // window manager gives the main window its activation back.
    void Reactivate() {
        QWidget* window = frame->GetWidget();
        window->activateWindow();
        EXPECT_TRUE(UserInput::WaitUntil([&] { return QApplication::activeWindow() == window; }));
    }
    QMenuBar* Bar() const { return frame->GetWidget()->findChild<QMenuBar*>(); }
    // Opens the bar's menu as a click on its title does, reads its items
    // ("text" with the accelerator after a tab, "-", "text >" for a submenu
    // followed by its items indented when submenus is set) and closes it.
    Lines OpenMenu(int index, bool submenus = false) {
        QAction* title = Bar()->actions().at(index);
        Bar()->setActiveAction(title);
        QMenu* menu = title->menu();
        EXPECT_TRUE(UserInput::WaitUntil([&] { return menu->isVisible(); })) << "menu " << index;
        Lines lines;
        Read(menu, submenus, "", lines);
        menu->hide();
        Bar()->setActiveAction(nullptr);
        Reactivate();
        return lines;
    }
    static void Read(QMenu* menu, bool submenus, const std::string& indent, Lines& lines) {
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) {
                lines.push_back(indent + "-");
                continue;
            }
            const std::string text = UiText::FromQt(action->text());
            if (!action->menu()) {
                lines.push_back(indent + text);
                continue;
            }
            lines.push_back(indent + text + " >");
            if (!submenus)
                continue;
            // Right opens the highlighted submenu, Left closes it again.
            menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Right);
            QMenu* sub = action->menu();
            EXPECT_TRUE(UserInput::WaitUntil([&] { return sub->isVisible(); })) << text;
            Read(sub, true, indent + "  ", lines);
            QTest::keyClick(sub, Qt::Key_Left);
        }
    }
    // The grid's menu at a right-click: its items as shown; choice is chosen from it.
    Lines RightClickGrid(UINT choice = 0) {
        popupMenus.Choose(choice);
        CVSFlexGrid* grid = List()->Grid();
        QWidget* widget = grid->GetWidget();
        const QPoint cell(widget->width() / 2, widget->height() / 2);
        // Each click its own event, as the window system sends them.
        m_clicks.push_back(
            std::make_unique<QContextMenuEvent>(QContextMenuEvent::Mouse, cell, widget->mapToGlobal(cell)));
        QApplication::sendEvent(widget, m_clicks.back().get());
        UserInput::ProcessEvents();
        EXPECT_FALSE(popupMenus.Records().empty());
        return popupMenus.Records().empty() ? Lines{} : popupMenus.Records().back().items;
    }
    std::vector<std::unique_ptr<QContextMenuEvent>> m_clicks;
};

const Lines kCopyPaste = {"&Copy\tCtrl+C", "&Paste\tCtrl+V"};
const Lines kEditAtRowHeader = {"&Copy\tCtrl+C",      "&Paste\tCtrl+V",     "-",
                                "CH Cop&y\tCtrl+Y",   "CH Cut(&x)\tCtrl+X", "CH Pas&te\tCtrl+T",
                                "CH &Insert\tCtrl+I", "CH Ne&w\tCtrl+W"};

Lines With(Lines lines, const std::string& last) {
    lines.push_back(last);
    return lines;
}

TEST_F(MainWindowMenusTest, EditListsTheChannelCommandsAtTheRowHeaderAndTheContextMenuAgrees) {
    UseFirstChannelOfADisplayRadio();
    PutCursor(0, 0);
    EXPECT_EQ(OpenMenu(kEditMenu), With(kEditAtRowHeader, "&Set to PRI-1 CH"));
    // The grid's right-click menu at the same moment; Set to PRI-1 CH from it.
    const Lines context = RightClickGrid();
    EXPECT_EQ(context, With(kEditAtRowHeader, "&Set to PRI-1 CH"));

    PutCursor(0, 0);
    RightClickGrid(32932);
    UserInput::ProcessEvents();
    EXPECT_EQ(GetSelectedChannel(Doc()->GetWorkingImage()), 0u);
    EXPECT_EQ(OpenMenu(kEditMenu), With(kEditAtRowHeader, "Ca&ncel the PRI-1 CH"));

    // A channel not in use can be neither; in column 4 only Copy and Paste.
    PutCursor(1, 0);
    EXPECT_EQ(OpenMenu(kEditMenu), kEditAtRowHeader);
    PutCursor(0, 4);
    EXPECT_EQ(OpenMenu(kEditMenu), kCopyPaste);
    EXPECT_EQ(RightClickGrid(), kCopyPaste);

    // The Edit menu opened again after Escape closed it is still the grid's.
    PutCursor(0, 0);
    Bar()->setActiveAction(Bar()->actions().at(kEditMenu));
    QMenu* edit = Bar()->actions().at(kEditMenu)->menu();
    ASSERT_TRUE(UserInput::WaitUntil([&] { return edit->isVisible(); }));
    QTest::keyClick(edit, Qt::Key_Escape);
    ASSERT_TRUE(UserInput::WaitUntil([&] { return !edit->isVisible(); }));
    Reactivate();
    EXPECT_EQ(OpenMenu(kEditMenu), With(kEditAtRowHeader, "Ca&ncel the PRI-1 CH"));
}

TEST_F(MainWindowMenusTest, TheViewMenuShowsTheChannelGridsColumns) {
    PutCursor(0, 4);
    const Lines view = OpenMenu(kViewMenu, true);
    const Lines head = {"&Tool Bar",  "&Status Bar", "-",   "&Main Items >", "  &Visible",
                        "  &Digital", "  &Analog",   "  -", "  &P2"};
    EXPECT_EQ(Lines(view.begin(), view.begin() + static_cast<long>(head.size())), head);
    const Lines tail = {
        "S&ub Items >", "  &Help Topic", "  &Related Item",  "-", "&Font Size >", "  85%", "  100%",
        "  125%",       "  150%",        "&Auto Grid Width", "-", "S&etup Type"};
    EXPECT_EQ(Lines(view.end() - static_cast<long>(tail.size()), view.end()), tail);
    EXPECT_NE(std::find(view.begin(), view.end(), "  &Frequency"), view.end());
}

TEST_F(MainWindowMenusTest, WithNoPaneFocusedTheWholeResourceMenuShows) {
    PutCursor(0, 4);
    const Lines runtime = OpenMenu(kRadioMenu);
    EXPECT_EQ(runtime, (Lines{"&Upload", "&Download", "&Select Download", "-", "&Alignment", "-",
                              "Radio Data &Recovery"}));
    // The bottom row's empty cell with the focus leaves it with no pane.
    frame->GetCell(kCellHelp)->SetFocus();
    const Lines whole = OpenMenu(kRadioMenu);
    EXPECT_NE(std::find(whole.begin(), whole.end(), "&Firmware Update"), whole.end());
    EXPECT_NE(std::find(whole.begin(), whole.end(), "&Maintenance"), whole.end());
    // Back in a pane the menu is tailored again.
    PutCursor(0, 4);
    EXPECT_EQ(OpenMenu(kRadioMenu), runtime);
}

// A language that marks every menu text under the key of its menu.
class PseudoLanguage {
public:
    // The menu's texts, its submenus' too, but for the items of the submenu at position skip.
    void Add(int key, CMenu* menu, UINT skip = MENU_ITEM_MISSING) {
        for (UINT i = 0; i < menu->GetMenuItemCount(); ++i) {
            const std::string text = menu->GetMenuString(i, MF_BYPOSITION);
            if (!text.empty())
                m_texts[key].insert(text.substr(0, text.find('\t')));
            CMenu* submenu = menu->GetSubMenu(static_cast<int>(i));
            if (submenu && i != skip)
                Add(key, submenu);
        }
    }
    std::string Xml() const {
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Language xml:lang=\"de\">\n<Menus>\n";
        for (const auto& [key, texts] : m_texts)
            for (const std::string& text : texts) {
                const std::string base = Escaped(text);
                const std::string tag = "RID_" + std::to_string(key);
                xml += "<" + tag + "><base>" + base + "</base><string>" + kMark + base + "</string></" + tag +
                       ">\n";
            }
        return xml + "</Menus>\n</Language>\n";
    }

private:
    static std::string Escaped(const std::string& text) {
        std::string out;
        for (char c : text)
            out += c == '&' ? std::string("&amp;") : std::string(1, c);
        return out;
    }
    std::map<int, std::set<std::string>> m_texts;
};

TEST_F(MainWindowMenusTest, APseudoTranslationMarksEveryItemAtOnceAfterFileLanguage) {
    // Every text of the menu of the resource and of every kind built in
    // English, under the key its menu has.
    PseudoLanguage language;
    const int barKeys[] = {kMenuKeyFile,      kMenuKeyEdit,  kMenuKeyView,    kMenuKeyCommon, kMenuKeyDigital,
                           kMenuKeySignaling, kMenuKeyRadio, kMenuKeyChannel, kMenuKeyHelp};
    const int barKinds[] = {kMenuFile,      kMenuEdit,  kMenuView,    kMenuCommon, kMenuDigital,
                            kMenuSignaling, kMenuRadio, kMenuChannel, kMenuHelp};
    MenuConditions all;
    all.gridRow = all.channelCommands = all.setPri1 = all.cancelPri1 = true;
    all.digital = all.channelPaneMode = all.fiveToneStatus = all.sdl1200System = true;
    all.channelPane = List();
    for (bool built : {false, true}) {
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(128));
        language.Add(kMenuKeyBar, &menu);
        for (int position = 0; position < 9; ++position) {
            CMenu* submenu = menu.GetSubMenu(position);
            if (built)
                BuildMenuByKind(barKinds[position], submenu, all);
            if (position != kViewMenu) {
                language.Add(barKeys[position], submenu);
                continue;
            }
            language.Add(kMenuKeyColumns, submenu->GetSubMenu(kColumnMenu));
            language.Add(kMenuKeyView, submenu, kColumnMenu);
        }
    }
    const std::string file = dir.Write("pseudo.xml", language.Xml());

    fileDialogs.Answer(file);
    modal.Expect(CFileLanguageDlg::IDD, [](CDialog& d) {
        UserInput::Click(d.GetDlgItem(CFileLanguageDlg::kSelectFileButton));
        UserInput::Click(d.GetDlgItem(IDOK));
    });
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(32900, 0), 0);
    ASSERT_EQ(modal.Handled(), 1);

    auto expectMarked = [](const Lines& lines, const std::string& where) {
        for (const std::string& line : lines) {
            const std::size_t start = line.find_first_not_of(' ');
            if (line[start] != '-') {
                EXPECT_EQ(line.compare(start, 2, kMark), 0) << where << ": " << line;
            }
        }
    };
    // No pane focused: the menu of the resource; then for the grid's row header and for a cell.
    frame->GetCell(kCellHelp)->SetFocus();
    for (int index = 0; index < 9; ++index)
        expectMarked(OpenMenu(index, true), "resource menu " + std::to_string(index));
    for (long column : {0L, 4L}) {
        PutCursor(0, column);
        for (int index = 0; index < 9; ++index)
            expectMarked(OpenMenu(index, true), "menu " + std::to_string(index));
        expectMarked(RightClickGrid(), "the grid's context menu");
    }
    for (QAction* title : Bar()->actions())
        EXPECT_EQ(UiText::FromQt(title->text()).compare(0, 2, kMark), 0);
}

} // namespace
