// The display language on windows: a screen's caption and controls, option
// tables, list boxes, grid captions, menus, message boxes and strings, with
// the sample language of the tests and without a language file.
#include "ui/language/WindowTranslation.h"
#include "LanguageFixture.h"
#include "platform/grid/FlexGrid.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/controls/CListBox.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/graphics/CFont.h"
#include "platform/win/menus/CMenu.h"
#include "platform/win/testing/ScriptedPopupMenus.h"
#include "share/language/Translation.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/language/MenuTranslation.h"
#include "ui/language/ScreenFont.h"
#include "ui/language/TranslatedMessageBox.h"

#include <QPushButton>

#include <memory>

namespace {

// Checks that windows, option tables, grids, menus, message boxes and strings take their texts
// from the loaded language and stay English without one. SampleScreen translates itself while it
// opens, so a test that wants a translated screen loads the language first and calls OpenScreen
// afterwards. The fixture owns one screen at a time and destroys its window before the base
// fixture shuts down. The loaded language, the screen font name and the print flag are globals, so
// the order of loading, opening and translating decides what each check sees.
constexpr int kScreen = 990;

// The tests' sample screen, translated as every screen is when it opens.
class SampleScreen : public CDialog {
public:
    SampleScreen() : CDialog(kScreen) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // Puts the language's texts and the screen font on the controls; the caption, label and
        // font checks rest on this call. It follows the base class's initialisation.
        InitDialogControls(this, 0, kScreen);
        return TRUE;
    }
    // These casts are unchecked: the ids must belong to controls of these classes in language.rc.
    // Changing a control's class there would give undefined behaviour, not a null pointer.
    CVSFlexGrid* Grid() { return static_cast<CVSFlexGrid*>(GetDlgItem(1013)); }
    CListBox* List() { return static_cast<CListBox*>(GetDlgItem(2201)); }
    CComboBox* Combo() { return static_cast<CComboBox*>(GetDlgItem(2101)); }
};

class WindowTranslationTest : public LanguageFixture {
protected:
    WindowTranslationTest() : LanguageFixture(HS_UI_TEST_DIR "/language/language.rc") {}
    void TearDown() override {
        // Null in a test that opens no screen. The window has to go here, because the member
        // itself is freed only after the base TearDown has run.
        if (screen)
            screen->DestroyWindow();
        LanguageFixture::TearDown();
    }
    SampleScreen& OpenScreen() {
        // Assigning frees the previous SampleScreen, so a reference from an earlier call is no
        // longer valid. The list box test, which calls this in a loop, destroys the old window
        // first.
        screen = std::make_unique<SampleScreen>();
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function
        // returning a reference cannot do.
        EXPECT_TRUE(screen->Create(kScreen));
        return *screen;
    }
    static std::vector<std::string> HeaderTexts(CVSFlexGrid* grid) {
        std::vector<std::string> texts;
        // Goes row by row, so a caption's index is r * columns + c. The sample grid has two fixed
        // rows of three columns, which puts "CH" of row 1, column 0 at index 3.
        for (long r = 0; r < grid->GetFixedRows(); ++r)
            for (long c = 0; c < grid->GetCols(); ++c)
                texts.push_back(grid->GetTextMatrix(r, c));
        return texts;
    }
    // An Edit menu as the channel grid has it, in a menu bar.
    static void BuildEditMenu(CMenu& bar, CMenu& edit) {
        edit.CreatePopupMenu();
        // The tests address these items by position: 0 Copy, 1 Paste, 2 the separator, 3 Help.
        // Inserting an item shifts those checks.
        edit.AppendMenu(MF_STRING | MF_CHECKED, 100, "&Copy\tCtrl+C");
        edit.AppendMenu(MF_STRING | MF_GRAYED, 101, "&Paste");
        edit.AppendMenu(MF_SEPARATOR);
        edit.AppendMenu(MF_STRING, 0, "&Help"); // an item without a command keeps its text
        bar.CreateMenu();
        // With MF_POPUP the id argument carries the submenu's handle, so the submenu has to be
        // created before this call.
        bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(edit.GetSafeHmenu()), "&Edit");
    }
    std::unique_ptr<SampleScreen> screen;
};

// Built anew for each caller, because translating writes into the rows. "10 sec" is there for a
// common word inside a text, and the end row has a label to show that it is neither listed nor
// translated.
OptionTable LevelTable() {
    return MakeOptionTable({{0, "Low"}, {1, "High"}, {2, "10 sec"}, {kOptionEnd, "(none)"}});
}

TEST_F(WindowTranslationTest, WithoutALanguageFileTheEnglishTextsStayInTheScreenFont) {
    SampleScreen& s = OpenScreen();
    EXPECT_EQ(s.GetWindowText(), "Sample Screen");
    EXPECT_EQ(s.GetDlgItemText(2001), "Frequency");
    EXPECT_EQ(s.GetDlgItemText(2401), "&Apply");
    // Empty in the resource too; the sample language fills this same control in the next test.
    EXPECT_EQ(s.GetDlgItemText(2002), "");
    // Without a language file the screen font is "Courier New", 11 pixels, fixed pitch.
    for (int id : {2001, 2401, 2101}) {
        const QFont font = s.GetDlgItem(id)->GetWidget()->font();
        EXPECT_EQ(font.family(), "Courier New") << id;
        EXPECT_EQ(font.pixelSize(), 11) << id;
    }
    // The control uses the shared screen font object itself, not a font that merely looks the
    // same.
    EXPECT_EQ(s.GetDlgItem(2001)->GetFont(), GetScreenFontObject());

    OptionTable table = LevelTable();
    // Selects row 2; the keys 0 to 2 match the list positions in this table.
    EXPECT_FALSE(FillComboTranslated(table.data(), s.Combo(), kScreen, 0, 2));
    EXPECT_EQ(s.Combo()->GetLBText(0), "Low");
    EXPECT_EQ(s.Combo()->GetCurSel(), 2);
    // The base is filled in even without a language, so a language loaded later can start from the
    // English text.
    EXPECT_EQ(table[2].baseText, "10 sec");
    TranslateGridHeader(s.Grid(), kScreen);
    EXPECT_EQ(HeaderTexts(s.Grid()), (std::vector<std::string>{"No.", "Tone", "Time", "CH", "RX", "TX"}));

    messageBoxes.Answer(IDOK);
    // The caption's string id comes first and the text's id third, the reverse of the order in the
    // Win32 MessageBox: 33690 gives "Error" and 33203 gives "Product Type Error !".
    TranslatedMessageBox(33690, &s, 33203, MB_OKCANCEL);
    EXPECT_EQ(messageBoxes.Last().text, "Product Type Error !");
    EXPECT_EQ(messageBoxes.Last().caption, "Error");
    EXPECT_EQ(messageBoxes.Last().buttonCaptions.at(IDCANCEL), "Cancel");
}

TEST_F(WindowTranslationTest, TheSampleLanguageTranslatesAScreenItsTablesAndItsGrid) {
    g_LanguageChanged = 0;
    // Must come before OpenScreen, which translates while the window opens.
    ASSERT_TRUE(LoadDisplayLanguage(SampleFile("sample.xml")));
    EXPECT_EQ(g_LanguageChanged, 1);
    SampleScreen& s = OpenScreen();
    EXPECT_EQ(s.GetWindowText(), "Musterbild");
    EXPECT_EQ(s.GetDlgItemText(2001), "Frequenz");
    // The literal is split after \xDC because the b and e that follow are hex digits and would be
    // read as part of the escape.
    EXPECT_EQ(s.GetDlgItemText(2401), "&\xDC"
                                      "bernehmen"); // code page 1252
    // The control's text holds the code page byte 0xDC; the Qt button behind it has to show the
    // real letter.
    EXPECT_EQ(qobject_cast<QPushButton*>(s.GetDlgItem(2401)->GetWidget())->text(),
              QString::fromUtf8("&Übernehmen"));
    EXPECT_EQ(s.GetDlgItemText(2002), "Ohne Basis"); // an entry without base fills an empty control

    // Option table: labels translated (a common word inside a text too), English
    // kept in the bases, the end row's label never translated.
    OptionTable table = LevelTable();
    EXPECT_FALSE(FillComboTranslated(table.data(), s.Combo(), kScreen, 0, 1));
    // Three of the four rows: the end row is not listed although it has a label.
    ASSERT_EQ(s.Combo()->GetCount(), 3);
    EXPECT_EQ(s.Combo()->GetLBText(0), "Niedrig");
    EXPECT_EQ(s.Combo()->GetCurSel(), 1);
    EXPECT_EQ(table[1].label, "Hoch");
    EXPECT_EQ(table[2].label, "10 Sek");
    EXPECT_EQ(table[1].baseText, "High");
    EXPECT_EQ(table[3].label, "(none)");

    // Grid captions: from the cells, or from the captions given (cells
    // without one come out empty).
    TranslateGridHeader(s.Grid(), kScreen);
    // "Time", "RX" and "TX" come through unchanged, while "No.", "Tone" and "CH" are replaced.
    EXPECT_EQ(HeaderTexts(s.Grid()), (std::vector<std::string>{"Nr.", "Ton", "Time", "Kanal", "RX", "TX"}));
    // By now the cells hold German texts. The captions supply the English ones again and in
    // another order, so "Tone" in column 0 has to come out as "Ton" where "Nr." stood.
    const GridCaptions captions = {{"Tone", "No."}, {"CH"}};
    TranslateGridHeader(s.Grid(), kScreen, &captions);
    EXPECT_EQ(HeaderTexts(s.Grid()), (std::vector<std::string>{"Ton", "Nr.", "", "Kanal", "", ""}));
    ApplyScreenFontToGrid(s.Grid());
    EXPECT_EQ(GetGridFontName(s.Grid()), "Courier New");
    EXPECT_EQ(s.Grid()->GetProperty(39).ToLong(), 255);
}

TEST_F(WindowTranslationTest, ListBoxesTakeTheListScreenKeyAndSelectTheKeysItem) {
    ASSERT_TRUE(LoadDisplayLanguage(SampleFile("sample.xml")));
    // Key 7 is table row 2 but list position 1, since the unlabelled row is skipped; key 5 is
    // position 0; key 42 is in no row and falls back to the first item.
    const struct {
        int key;
        int selected;
    } cases[] = {{7, 1}, {5, 0}, {42, 0}};
    for (const auto& c : cases) {
        SampleScreen& s = OpenScreen();
        // The first row has no label and is left out of the list.
        OptionTable zones = MakeOptionTable({{3, ""}, {5, "Zone A"}, {7, "Zone B"}, {kOptionEnd, ""}});
        FillListBoxTranslated(s.List(), 0, zones.data(), c.key);
        ASSERT_EQ(s.List()->GetCount(), 2);
        EXPECT_EQ(s.List()->GetText(0), "Bereich A");
        EXPECT_EQ(s.List()->GetText(1), "Bereich B");
        // The item data holds the row's key, which still identifies the row when list positions
        // differ from table rows.
        EXPECT_EQ(s.List()->GetItemData(1), 7u);
        EXPECT_EQ(s.List()->GetCurSel(), c.selected) << c.key;
        EXPECT_EQ(zones[1].baseText, "Zone A");
        screen->DestroyWindow();
    }
}

TEST_F(WindowTranslationTest, MenusKeepAcceleratorsStatesAndSubmenus) {
    ASSERT_TRUE(LoadDisplayLanguage(SampleFile("sample.xml")));
    CMenu bar, edit;
    BuildEditMenu(bar, edit);
    TranslateMenu(&bar, 66020, true);

    EXPECT_EQ(bar.GetMenuString(0, MF_BYPOSITION), "&Bearbeiten");
    CMenu* sub = bar.GetSubMenu(0);
    // The submenu is translated in place: the bar still leads to the very menu that was built, not
    // to a copy.
    ASSERT_EQ(sub, CMenu::FromHandle(edit.GetSafeHmenu()));
    // Only the part before the tab is translated; the accelerator text after it stays as it was.
    EXPECT_EQ(sub->GetMenuString(0, MF_BYPOSITION), "&Kopieren\tCtrl+C");
    EXPECT_EQ(sub->GetMenuString(1, MF_BYPOSITION), "&Einf\xFCgen");
    EXPECT_EQ(sub->GetMenuString(3, MF_BYPOSITION), "&Help");
    EXPECT_EQ(sub->GetMenuItemID(0), 100u);
    // Check mark, greying and separator must survive the change of text, as must the command id
    // above.
    EXPECT_EQ(sub->GetMenuState(0, MF_BYPOSITION) & MF_CHECKED, MF_CHECKED);
    EXPECT_EQ(sub->GetMenuState(1, MF_BYPOSITION) & MF_GRAYED, MF_GRAYED);
    EXPECT_EQ(sub->GetMenuState(2, MF_BYPOSITION) & MF_SEPARATOR, MF_SEPARATOR);

    // What the user sees when the menu opens.
    SampleScreen& s = OpenScreen();
    ScriptedPopupMenus popups;
    // Queued first, because TrackPopupMenu returns only once a choice has been made.
    popups.Choose(0);
    sub->TrackPopupMenu(TPM_RETURNCMD, 0, 0, &s);
    ASSERT_EQ(popups.Records().size(), 1u);
    EXPECT_EQ(popups.Records()[0].items.front(), "&Kopieren\tCtrl+C");

    // Without a language the same menu keeps its English texts.
    CMenu englishBar, englishEdit;
    LoadDisplayLanguage("");
    BuildEditMenu(englishBar, englishEdit);
    TranslateMenu(&englishBar, 66020, true);
    EXPECT_EQ(englishEdit.GetMenuString(0, MF_BYPOSITION), "&Copy\tCtrl+C");
}

TEST_F(WindowTranslationTest, MessageBoxesAndStringsComeTranslated) {
    ASSERT_TRUE(LoadDisplayLanguage(SampleFile("sample.xml")));
    messageBoxes.Answer(IDNO);
    EXPECT_EQ(TranslatedMessageBox(33690, nullptr, 33203, MB_YESNO | MB_ICONEXCLAMATION), IDNO);
    // A copy, because Last() refers to a different box once the next one is shown.
    const MessageBoxRequest box = messageBoxes.Last();
    EXPECT_EQ(box.text, "Produkttyp-Fehler !");
    EXPECT_EQ(box.caption, "Fehler");
    EXPECT_EQ(box.style, MB_YESNO | MB_ICONEXCLAMATION);
    EXPECT_EQ(box.buttonCaptions.at(IDYES), "&Ja");
    EXPECT_EQ(box.buttonCaptions.at(IDNO), "&Nein");
    // Captions are handed over for buttons the style does not show as well: this box has only Yes
    // and No.
    EXPECT_EQ(box.buttonCaptions.at(IDOK), "Gut");
    messageBoxes.Answer(IDOK);
    TranslatedMessageBox(0, nullptr, 33204, MB_OK);
    EXPECT_EQ(messageBoxes.Last().caption, ""); // the program's own caption
    EXPECT_EQ(messageBoxes.Last().text, "Untranslated message");

    // The flag says whether the language translates the string, the text what is loaded in either
    // case. The two can differ: 33204 loads its English text, and 40000 loads an entry's text,
    // while both count as not translated.
    const struct {
        unsigned id;
        bool has;
        const char* text;
    } strings[] = {
        {33203, true, "Produkttyp-Fehler !"},
        {109, true,
         "Frequenz au\xDF"
         "erhalb\r\ndes Bereichs!"},            // two string elements
        {33204, false, "Untranslated message"}, // a resource the language leaves alone
        {33205, false, ""},                     // an empty resource
        {40000, false, "Ohne Ressource"},       // no resource: the entry of an empty base
        {70000, false, ""},                     // above 65535: never a resource
    };
    for (const auto& c : strings) {
        EXPECT_EQ(HasStringTranslation(c.id), c.has) << c.id;
        EXPECT_EQ(LoadTranslatedString(c.id), c.text) << c.id;
    }
}

TEST_F(WindowTranslationTest, PrintTextsAndRetranslationStartFromEnglish) {
    ASSERT_TRUE(LoadDisplayLanguage(SampleFile("sample.xml")));
    SampleScreen& s = OpenScreen();
    g_PrintingHtml = true;
    CWnd* label = s.GetDlgItem(2001);
    // Opening the screen has already turned this label into "Frequenz", so the English text is put
    // back as the base for the print translation.
    label->SetWindowText("Frequency");
    TranslateWindowText(label, 2001, kScreen, 0);
    // While printing, the label takes a text of its own with the ampersand as an HTML entity; on
    // the screen it is plain "Frequenz".
    EXPECT_EQ(label->GetWindowText(), "Frequenz &amp; Druck");
    // The flag is global and would otherwise affect the translations that follow.
    g_PrintingHtml = false;

    OptionTable table = LevelTable();
    TranslateOptionTableWithBase(table.data(), MakeRid(0, kScreen, 2101));
    ASSERT_EQ(table[0].label, "Niedrig");
    ASSERT_TRUE(LoadDisplayLanguage(SampleFile("russian.xml")));
    TranslateOptionTableWithBase(table.data(), MakeRid(0, kScreen, 2101));
    // The table goes from "Low" to "Niedrig" and, under the Russian file, back to "Low". Had the
    // second pass started from the label instead of the base, "Niedrig" would have stayed.
    EXPECT_EQ(table[0].label, "Low");
    EXPECT_EQ(table[0].baseText, "Low");
}

TEST_F(WindowTranslationTest, LongTranslationsAndFaceNamesLoadWithoutHarm) {
    const std::string longText(5000, 'x');
    const std::string face(64, 'F');
    // RID_9902001 is screen 990 times 10000 plus control 2001, so the long text lands on the label
    // read below.
    const std::string file = "<L xml:lang=\"de\" screenfont=\"" + face +
                             "\"><G><RID_9902001><base>Frequency</base><string>" + longText +
                             "</string></RID_9902001></G></L>";
    ASSERT_TRUE(LoadDisplayLanguage(dir.Write("long.xml", file)));
    SampleScreen& s = OpenScreen();
    EXPECT_EQ(s.GetDlgItemText(2001), longText);
    EXPECT_EQ(g_ScreenFontName, face);
    LOGFONT logFont;
    // Fatal on failure, because logFont is uninitialised until this call fills it.
    ASSERT_TRUE(GetScreenFontObject()->GetLogFont(&logFont));
    // lfFaceName has room for 32 characters including the terminator, so 31 of the 64 remain. The
    // global name and the grid keep all 64.
    EXPECT_EQ(std::string(logFont.lfFaceName), face.substr(0, 31)); // no face name is longer
    ApplyScreenFontToGrid(s.Grid());
    EXPECT_EQ(GetGridFontName(s.Grid()), face);
}

} // namespace
