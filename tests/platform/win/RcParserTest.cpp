/*
 * Checks that resource scripts become dialogs, menus, accelerators, toolbars, strings and picture
 * paths that can be looked up by number, and that faulty scripts raise RcError with the place and
 * the token. Some tests read one shared sample script, some write a header and a script to a
 * temporary folder first, and the rest parse literals or load files directly. The error tables run
 * the parser row by row, record a failure if it returns, and compare the fields of the caught
 * error. The embedded script test changes the loader's current script, which outlives a test, so
 * it ends by installing an empty one.
 */
#include "platform/win/menus/WinMenus.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/resources/RcError.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/resources/ResourceScript.h"
#include "platform/win/windows/WinStyles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Scans in template order and returns the first control with the id, so a later duplicate would
// stay hidden. The reference points into the dialog's own items and is good only as long as that
// template lives.
const DialogItemTemplate& Item(const DialogTemplate& dialog, int id) {
    for (const auto& item : dialog.items)
        if (item.id == id)
            return item;
    // Static, so the reference returned on a miss outlives the call. The failure recorded next is
    // not fatal: the caller goes on comparing against this empty item.
    static DialogItemTemplate none;
    ADD_FAILURE() << "no control " << id;
    return none;
}

class RcParserTest : public ::testing::Test {
protected:
    // GoogleTest builds a fixture object for each test, so the script is read anew each time and
    // no test sees another's copy.
    ResourceScript sample = ResourceScript::Load(HS_WIN_TEST_DIR "/sample.rc");
};

TEST_F(RcParserTest, DialogHeaderCaptionFontAndStyle) {
    const DialogTemplate* dialog = sample.FindDialog(100);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->cx, 280);
    EXPECT_EQ(dialog->cy, 200);
    EXPECT_EQ(dialog->caption, "Sample Settings");
    ASSERT_TRUE(dialog->font.has_value());
    EXPECT_EQ(dialog->font->pointSize, 8);
    EXPECT_EQ(dialog->font->face, "MS Shell Dlg");
    // Compared as a whole value, so an extra bit fails just as a missing one does.
    EXPECT_EQ(dialog->style, DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    EXPECT_EQ(dialog->items.size(), 22u);
}

// Each statement implies its class and style, WS_CHILD | WS_VISIBLE always;
// "NOT" removes what the statement implies.
TEST_F(RcParserTest, ControlStatementsImplyClassAndStyle) {
    const DialogTemplate& d = *sample.FindDialog(100);
    struct Case {
        int id;
        const char* className;
        // The complete style, not just the bits to look for: a bit that NOT should have removed
        // makes the comparison fail.
        DWORD style;
    } cases[] = {
        {2001, "Static", WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
        {2002, "Static", WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT},
        {2301, "Edit", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {2101, "ComboBox", WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL},
        {2201, "Button", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
        {2202, "Button", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTO3STATE},
        {2203, "Button", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON},
        {1153, "ListBox",
         WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_HSCROLL | LBS_NOTIFY | LBS_MULTICOLUMN |
             LBS_NOINTEGRALHEIGHT},
        {2701, "msctls_updown32",
         WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS},
        {1130, "SysTabControl32", WS_CHILD | WS_VISIBLE | WS_TABSTOP},
        {IDOK, "Button", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {2401, "Button", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON},
    };
    for (const Case& c : cases) {
        const DialogItemTemplate& item = Item(d, c.id);
        EXPECT_EQ(item.className, c.className) << c.id;
        EXPECT_EQ(item.style, c.style) << c.id;
    }
    const DialogItemTemplate& dummy = Item(d, 2401);
    // A negative position and a zero height must come through as they are, neither clamped nor
    // refused.
    EXPECT_EQ(dummy.x, -100);
    EXPECT_EQ(dummy.cy, 0);
    EXPECT_EQ(Item(d, 2301).cx, 70);
}

TEST_F(RcParserTest, StringsMenusAndAccelerators) {
    // FindString answers with a pointer, so an unknown id (null) can be told from a string that is
    // empty.
    EXPECT_EQ(*sample.FindString(102), "Switch Radio ON,\nthen start preparing for Alignment");
    EXPECT_EQ(sample.FindString(999), nullptr);

    const MenuTemplate* menu = sample.FindMenu(200);
    ASSERT_NE(menu, nullptr);
    // ASSERT rather than EXPECT, since the lines below index into the items and must not run on a
    // shorter list.
    ASSERT_EQ(menu->items.size(), 2u);
    const MenuItemTemplate& file = menu->items[0];
    EXPECT_EQ(file.text, "&File");
    EXPECT_EQ(file.flags, MF_POPUP);
    ASSERT_EQ(file.children.size(), 5u);
    EXPECT_EQ(file.children[0].text, "&Open...\tCtrl+O");
    EXPECT_EQ(file.children[1].flags, MF_GRAYED);
    EXPECT_EQ(file.children[2].flags, MF_SEPARATOR);
    // The fourth entry is itself a popup, so the disabled item lies one level deeper than its
    // neighbours.
    EXPECT_EQ(file.children[3].children[0].flags, MF_DISABLED);
    EXPECT_EQ(menu->items[1].children[0].flags, MF_CHECKED);

    const AcceleratorTemplate* accelerators = sample.FindAccelerators(300);
    ASSERT_NE(accelerators, nullptr);
    ASSERT_EQ(accelerators->entries.size(), 4u);
    EXPECT_EQ(accelerators->entries[0].key, static_cast<UINT>('O'));
    EXPECT_EQ(accelerators->entries[0].flags, FVIRTKEY | FCONTROL | FNOINVERT);
    EXPECT_EQ(accelerators->entries[1].key, VK_F1);
    EXPECT_EQ(accelerators->entries[2].key, 19u); // "^S" is the character Ctrl+S types
    // Without FVIRTKEY the key is a character code, not a virtual key: 'S' is 83, and 83 - 64
    // gives the 19 above.
    EXPECT_EQ(accelerators->entries[2].flags, 0);
    EXPECT_EQ(accelerators->entries[3].flags, FVIRTKEY | FSHIFT | FNOINVERT);
}

// A damaged script names the line and the token where reading stopped.
TEST(RcParserErrorTest, MessageNamesLineAndToken) {
    struct Case {
        const char* script;
        int line;
        // The token as the error reports it: an unclosed string keeps its opening quote, a
        // malformed define is given as the whole directive, and a script that stops too early
        // gives "end of script".
        const char* token;
    } cases[] = {
        {"1 DIALOGEX 0,0,10,10\nBEGIN\n  EDITTEXT 100, 1, 2, 3\nEND\n", 4, "END"},
        {"1 DIALOGEX 0,0,10,10\nBEGIN\n  SLIDER 100, 1, 2, 3, 4\nEND\n", 3, "SLIDER"},
        {"1 DIALOGEX 0,0,10,10\nSTYLE WS_POPUP | WS_NOSUCH\nBEGIN\nEND\n", 2, "WS_NOSUCH"},
        {"IDD_ABOUT DIALOGEX 0,0,10,10\nBEGIN\nEND\n", 1, "IDD_ABOUT"},
        {"STRINGTABLE\nBEGIN\n  1 \"open\n  2 \"b\"\nEND\n", 3, "\"open"},
        {"1 DIALOGEX 0,0,10,10\nBEGIN\n  LTEXT \"a\", 1, 1, 1, 1, 1\n", 3, "end of script"},
        {"#include \"resource.h\"\n", 1, "resource.h"},
        {"#if 1\n", 1, "#if"},
        {"#define ID_A 12\n#define ID_A 13\n", 2, "ID_A"},
        {"#define ID_A\n", 1, "#define ID_A"},
        {"#define ID_A 5\n1 MENU\nBEGIN\n  MENUITEM \"a\", ID_A\n  MENUITEM \"b\", ID_B\nEND\n", 5, "ID_B"},
        {"1 DIALOG 0,0,1,1\nMENU IDM_NONE\nBEGIN\nEND\n", 2, "IDM_NONE"},
        {"1 MENU\nBEGIN\n  MENUITEM \"a\" 5\nEND\n", 3, "5"},
        {"1 DIALOG 0,0,1,1\nBEGIN\nEND\n1 DIALOG 0,0,1,1\nBEGIN\nEND\n", 4, "0"},
    };
    ASSERT_EQ(std::size(cases), 14u);
    for (const Case& c : cases) {
        try {
            ResourceScript::Parse(c.script, "bad.rc");
            // Reached only if the parser accepted the script. The failure is not fatal, so the
            // remaining rows still run.
            ADD_FAILURE() << "accepted: " << c.script;
        } catch (const RcError& error) {
            EXPECT_EQ(error.Line(), c.line) << error.what();
            EXPECT_EQ(error.Token(), c.token) << error.what();
            // rfind from position 0 can match only at the very start, so this is a prefix test: 0
            // if the message begins with, say, "bad.rc(4): ", npos otherwise.
            EXPECT_EQ(std::string(error.what()).rfind("bad.rc(" + std::to_string(c.line) + "): ", 0), 0u)
                << error.what();
        }
    }
}

// A script and the header it includes, written to a folder of their own.
class RcIncludeTest : public ::testing::Test {
protected:
    // Opening for writing empties an existing file, so a test may write the same name again and
    // again. The file is closed when the function returns, so its text is on disk before Load
    // reads it. A failed ASSERT leaves only this function, not the calling test.
    void Write(const std::string& name, const std::string& text) {
        QFile file(folder.filePath(QString::fromStdString(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    // Reads t.rc and nothing else by name, so a test must write that file first; headers are
    // reached through its include lines.
    ResourceScript Load() { return ResourceScript::Load(folder.filePath("t.rc").toStdString()); }

    // Deletes itself and its files with the fixture, so each test starts with an empty folder.
    QTemporaryDir folder;
};

// A name the header defines stands for its number wherever the script takes
// an id; the framework's names still mean what they did.
TEST_F(RcIncludeTest, DefinedNamesStandForTheirNumbers) {
    Write("Ids.h", "// ids\n#pragma once\n\n#define IDD_ONE     120  // One\n"
                   "#define IDC_NAME 0x8FD\n#define IDR_MAIN 200\n#define ID_OPEN 32775\n"
                   "#define IDS_HELLO 33302L\n");
    // Including the header twice must do no harm. The sum IDC_NAME + 1 has to give 2302, and menu,
    // accelerators and toolbar share the number 200, which works because each kind is looked up
    // separately.
    Write("t.rc", "#include \"Ids.h\"\n#include \"Ids.h\"\n"
                  "IDD_ONE DIALOGEX 0, 0, 10, 10\nMENU IDR_MAIN\nBEGIN\n"
                  "  EDITTEXT IDC_NAME, 1, 2, 3, 4\n  LTEXT \"x\", IDC_NAME + 1, 1, 2, 3, 4\n"
                  "  DEFPUSHBUTTON \"OK\", IDOK, 1, 2, 3, 4\nEND\n"
                  "IDR_MAIN MENU\nBEGIN\n  MENUITEM \"&Open\", ID_OPEN\nEND\n"
                  "IDR_MAIN ACCELERATORS\nBEGIN\n  VK_F2, ID_OPEN, VIRTKEY\nEND\n"
                  "IDR_MAIN TOOLBAR 16, 15\nBEGIN\n  BUTTON ID_OPEN\n  SEPARATOR\nEND\n"
                  "STRINGTABLE\nBEGIN\n  IDS_HELLO \"Hello\"\nEND\n");
    ResourceScript script = Load();
    const DialogTemplate* dialog = script.FindDialog(120);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->menuId, 200u);
    ASSERT_EQ(dialog->items.size(), 3u);
    EXPECT_EQ(dialog->items[0].id, 2301);
    EXPECT_EQ(dialog->items[1].id, 2302);
    EXPECT_EQ(dialog->items[2].id, IDOK);
    ASSERT_NE(script.FindMenu(200), nullptr);
    EXPECT_EQ(script.FindMenu(200)->items.at(0).id, 32775u);
    ASSERT_NE(script.FindAccelerators(200), nullptr);
    EXPECT_EQ(script.FindAccelerators(200)->entries.at(0).command, 32775u);
    EXPECT_EQ(script.FindAccelerators(200)->entries.at(0).key, VK_F2);
    ASSERT_NE(script.FindToolBar(200), nullptr);
    // A separator takes a place in the button list as id 0, which keeps the order of the bar.
    EXPECT_EQ(script.FindToolBar(200)->buttons, (std::vector<UINT>{32775u, 0u}));
    ASSERT_NE(script.FindString(33302), nullptr);
    EXPECT_EQ(*script.FindString(33302), "Hello");
}

// A fault in a header or in what the script includes names the file, the
// line and the token.
TEST_F(RcIncludeTest, BadIncludesNameFileLineAndToken) {
    struct Case {
        const char* header;
        const char* script;
        const char* source;
        int line;
        const char* token;
    } cases[] = {
        {"#define ID_A 1\n1 DIALOG 0,0,1,1\n", "#include \"Ids.h\"\n", "Ids.h", 2, "1"},
        {"#define ID_A one\n", "#include \"Ids.h\"\n", "Ids.h", 1, "#define ID_A one"},
        {"#define ID_A 1\n", "\n#include \"None.h\"\n", "t.rc", 2, "None.h"},
        {"#include \"Ids.h\"\n", "#include \"Ids.h\"\n", "Ids.h", 1, "Ids.h"},
        {"#define ID_A 1\n", "#include \"Ids.h\"\n\nID_B DIALOG 0,0,1,1\nBEGIN\nEND\n", "t.rc", 3, "ID_B"},
    };
    ASSERT_EQ(std::size(cases), 5u);
    for (const Case& c : cases) {
        // Both files are rewritten for each row, so nothing of the previous row is left to be
        // read.
        Write("Ids.h", c.header);
        Write("t.rc", c.script);
        try {
            Load();
            ADD_FAILURE() << "accepted: " << c.script;
        } catch (const RcError& error) {
            // The error gives a path inside the temporary folder, so only the part after the last
            // slash is compared. With no slash, npos + 1 wraps to 0 and the whole name is kept.
            EXPECT_EQ(error.Source().substr(error.Source().find_last_of('/') + 1), c.source) << error.what();
            EXPECT_EQ(error.Line(), c.line) << error.what();
            EXPECT_EQ(error.Token(), c.token) << error.what();
        }
    }
}

TEST(RcParserErrorTest, MissingFileIsAnError) {
    EXPECT_THROW(ResourceScript::Load("/nonexistent/none.rc"), RcError);
}

TEST(ProgramResourcesTest, EmbeddedScriptIsFoundByName) {
    // Also makes the script the current one, which is what LoadString and Current read below.
    ResourceLoader::LoadEmbedded("sample");
    EXPECT_EQ(LoadString(101), "Port Open Error!"); // its id a name of the embedded header
    EXPECT_NE(ResourceLoader::Current().FindDialog(100), nullptr);
    EXPECT_THROW(ResourceLoader::LoadEmbedded("nonexistent"), RcError);
    // Takes the sample out of the shared loader again. With an empty script LoadString gives an
    // empty text, where FindString would give null.
    ResourceLoader::Install(ResourceScript());
    EXPECT_EQ(LoadString(101), "");
}

TEST(RcPictureTest, BitmapsAndIconsNameTheirFilesBesideTheScript) {
    // The four backslashes in the literal reach the parser as two, an escaped one, and the path
    // comes back with a single forward slash.
    ResourceScript script =
        ResourceScript::Parse("132 BITMAP \"pics\\\\logo.png\"\n130 ICON \"pics/app.png\"\n", "t.rc");
    EXPECT_EQ(script.FindImageFile(132), "pics/logo.png");
    EXPECT_EQ(script.FindImageFile(130), "pics/app.png");
    EXPECT_EQ(script.FindImageFile(131), "");
    // Bitmaps and icons share one set of ids, since FindImageFile is asked by number alone; the
    // same number for both is therefore refused.
    EXPECT_THROW(ResourceScript::Parse("1 BITMAP \"a.bmp\"\n1 ICON \"b.png\"\n", "t.rc"), RcError);
    // A loaded script finds its pictures beside itself.
    ResourceScript zu7 = ResourceScript::Load(std::string(HS_RESOURCES_DIR) + "/zu7.rc");
    EXPECT_EQ(zu7.FindImageFile(139), std::string(HS_RESOURCES_DIR) + "/zu7/sort_ascending.bmp");
}

TEST(ProgramResourcesTest, BothProgramsScriptsParse) {
    for (const char* name : {"hs730.rc", "zu7.rc"}) {
        // Loading is the main check: a fault in the script throws and fails the test. The string
        // lookup then shows that content was really read.
        ResourceScript script = ResourceScript::Load(std::string(HS_RESOURCES_DIR) + "/" + name);
        EXPECT_NE(script.FindString(57344), nullptr) << name;
    }
}

} // namespace
