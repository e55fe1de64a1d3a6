// Screens rendered as HTML: element writers, control tables built from a
// print table, grids, check columns, the class caches and the print host.
#include "ui/print/PrintableScreen.h"

#include "platform/win/controls/CButton.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/frames/CView.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/WindowTest.h"
#include "share/language/DisplayLanguage.h"
#include "share/tables/StaticTables.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/print/HtmlTag.h"
#include "ui/print/PrintHost.h"
#include "ui/restriction/CRestraction.h"

#include <set>

namespace {

// Rows are grouped by the address of the codes array, not by its contents. This array and the next
// must therefore stay two objects, even though they are declared alike.
constexpr std::uint8_t kShown[15] = {};
constexpr std::uint8_t kShownToo[15] = {};
// Used together with a ListedRule, whose set then decides which controls are printed: label 2001,
// left out of the set, is dropped from the row.
constexpr std::uint8_t kByRule[15] = {7, 0, 0, 7, 0, 0, 7, 0, 0, 7, 0, 0, 7, 0, 0};

// The test's settings dialog (printable.rc).
constexpr int kScreenId = 931;

// A settings dialog printed through a table the test gives it.
class TableScreen : public CDialog, public ClassHtmlCache<TableScreen> {
public:
    // The table must end with an entry of id -1. A null table is allowed and stands for a screen
    // without a print form.
    explicit TableScreen(const RestrictionEntry* table)
        : CDialog(kScreenId), ClassHtmlCache(kScreenId, table) {}
    // Answers from a set, so a test can change which controls get a full row or are hidden between
    // two prints of the same window.
    bool IsFullRowControl(int id) override { return fullRow.count(id) != 0; }
    bool IsHiddenInPrint(int id) override { return hidden.count(id) != 0; }
    // A fixed word in place of real content, which shows where in the table the hook's output
    // lands.
    void BuildFullRowHtml(std::string& out, RadioDataImage*) override { out += "FULL"; }
    std::set<int> fullRow;
    std::set<int> hidden;
};

// A view printed from its own window.
class ViewScreen : public CView, public ClassHtmlCache<ViewScreen> {
public:
    // The id 651 is what CreateScreenWindow later gives the view's window as its control id.
    ViewScreen() : ClassHtmlCache(651, nullptr) {}
};

// Shows only the controls it lists.
class ListedRule : public CRestraction {
public:
    ListedRule(CWnd* dialog, std::set<int> shown)
        : CRestraction(dialog, nullptr), m_shown(std::move(shown)) {}
    // An id in the set gives 1 and any other gives 0, so controls must be named to be printed.
    int VisibleRule(int id) override { return m_shown.count(id) ? 1 : 0; }

private:
    std::set<int> m_shown;
};

// Fits tables of two columns, since the count appears in both the colgroup and the colspan. The
// three-column check spells out its own.
const std::string kCaption =
    "<colgroup span=\"2\"></colgroup>\n<tr><th colspan=\"2\">[Hardware]</th>\n</tr>\n";

class PrintableScreenTest : public WindowTest {
protected:
    // The grid's window class and the resource script have to be in place before a test creates
    // the dialog from them.
    void SetUp() override {
        CVSFlexGrid::RegisterControlClass();
        ResourceLoader::Install(ResourceScript::Load(HS_UI_TEST_DIR "/printable.rc"));
    }
    // The screen's window with values in its controls.
    void Open(TableScreen& screen) {
        // A failed assertion here leaves just this helper and not the test that called it, so the
        // test goes on without a window.
        ASSERT_TRUE(screen.Create(kScreenId));
        screen.SetDlgItemText(2301, "VHF");
        screen.SetDlgItemText(2302, "UHF");
        auto* combo = static_cast<CComboBox*>(screen.GetDlgItem(2101));
        combo->AddString("Off");
        combo->AddString("Amber");
        // Indexes count from 0, so this selects "Amber", the text the tables are then expected to
        // print for control 2101.
        combo->SetCurSel(1);
    }
    std::string Table(TableScreen& screen, int columns) {
        std::string out;
        screen.BuildControlTableHtml(out, nullptr, columns, nullptr);
        return out;
    }
};

TEST_F(PrintableScreenTest, ElementWriters) {
    std::string out;
    {
        // The start tag is written on construction and the end tag on destruction. Locals are
        // destroyed in reverse order, so the row closes before the table, and the inner braces
        // close each th before the next one opens.
        HtmlTag table(&out, "table", "width=\"100%\"");
        HtmlTag row(&out, "tr");
        { HtmlTag th = HtmlTag::Borderless(&out, "th"); }
        { HtmlTag th = HtmlTag::Borderless(&out, "th", "rowspan=\"2\""); }
    }
    // The border class is added after the caller's attributes. Without attributes their place
    // stays blank, which explains the two spaces in the first th.
    EXPECT_EQ(out, "<table width=\"100%\"><tr><th  class=\"borderless\"></th>\n"
                   "<th rowspan=\"2\" class=\"borderless\"></th>\n</tr>\n</table>\n");
    // The text is escaped in one go: the ampersand that "&lt;" brings in is not escaped again.
    EXPECT_EQ(EscapeHtml("<B> & \"x\""), "&lt;B&gt; &amp; &quot;x&quot;");
}

TEST_F(PrintableScreenTest, ALabelAndTwoValuesMakeOneRow) {
    // The second field tells labels (0) from values (1): 2001 prints as the row's label, 2301 and
    // 2302 as its values. The entry with id -1 ends the table.
    const RestrictionEntry table[] = {
        {2001, 0, kShown}, {2301, 1, kShown}, {2302, 1, kShown}, {-1, 0, nullptr}};
    TableScreen screen(table);
    Open(screen);
    // With two columns there is a single cell for values, so both go into it with a space between
    // them. With three columns each value gets its own cell, as checked below.
    EXPECT_EQ(Table(screen, 2), "<table width=\"100%\">" + kCaption +
                                    "<tr><td>Band:</td>\n<td>VHF UHF</td>\n</tr>\n</table>\n");
    const std::string three = Table(screen, 3);
    EXPECT_NE(three.find("<colgroup span=\"3\"></colgroup>\n<tr><th colspan=\"3\">[Hardware]</th>"),
              std::string::npos);
    EXPECT_NE(three.find("<tr><td>Band:</td>\n<td>VHF</td>\n<td>UHF</td>\n</tr>\n"), std::string::npos);
    // The screen is a local object, so its window is destroyed here, while the object behind it
    // still exists.
    screen.DestroyWindow();
}

TEST_F(PrintableScreenTest, RowsGroupByTheSharedCodesArrayOnly) {
    // Band and Lamp use two different arrays of equal codes: two rows.
    const RestrictionEntry separate[] = {
        {2001, 0, kShown}, {2301, 1, kShown}, {2002, 0, kShownToo}, {2101, 1, kShownToo}, {-1, 0, nullptr}};
    TableScreen screen(separate);
    Open(screen);
    EXPECT_EQ(Table(screen, 2), "<table width=\"100%\">" + kCaption +
                                    "<tr><td>Band:</td>\n<td>VHF</td>\n</tr>\n"
                                    "<tr><td>Lamp:</td>\n<td>Amber</td>\n</tr>\n</table>\n");
    screen.DestroyWindow();

    // One shared array: one row, whatever the controls are.
    const RestrictionEntry shared[] = {
        {2001, 0, kShown}, {2301, 1, kShown}, {2101, 1, kShown}, {-1, 0, nullptr}};
    TableScreen one(shared);
    Open(one);
    EXPECT_EQ(Table(one, 2), "<table width=\"100%\">" + kCaption +
                                 "<tr><td>Band:</td>\n<td>VHF Amber</td>\n</tr>\n</table>\n");
    one.DestroyWindow();
}

TEST_F(PrintableScreenTest, AValueWhoseLabelIsNotPrintedStartsTheRow) {
    const RestrictionEntry table[] = {
        {2001, 0, kByRule}, {2301, 1, kByRule}, {2302, 1, kByRule}, {-1, 0, nullptr}};
    TableScreen screen(table);
    Open(screen);
    // The label is filtered out, so the first value printed takes its place and even gets the
    // colon: "VHF:" followed by UHF. The screen takes ownership of the rule.
    screen.SetRestriction(std::make_unique<ListedRule>(&screen, std::set<int>{2301, 2302}));
    EXPECT_EQ(Table(screen, 2),
              "<table width=\"100%\">" + kCaption + "<tr><td>VHF:</td>\n<td>UHF</td>\n</tr>\n</table>\n");
    // Hiding works on top of the restriction. Only the label cell is left, and the row closes
    // without an empty cell for the missing value.
    screen.hidden = {2302};
    EXPECT_EQ(Table(screen, 2), "<table width=\"100%\">" + kCaption + "<tr><td>VHF:</td>\n</tr>\n</table>\n");
    screen.DestroyWindow();
}

TEST_F(PrintableScreenTest, AFullRowStandsAloneAndEndsItsRow) {
    const RestrictionEntry table[] = {
        {2001, 0, kShown}, {2301, 1, kShown}, {2302, 1, kShown}, {-1, 0, nullptr}};
    TableScreen screen(table);
    Open(screen);
    // The label itself becomes the full row. It spans both columns and closes its row, so 2301 has
    // to open a new one although it shares the same codes array, and it is then printed as that
    // row's label.
    screen.fullRow = {2001};
    EXPECT_EQ(Table(screen, 2), "<table width=\"100%\">" + kCaption +
                                    "<tr><td colspan=\"2\">FULL</td>\n</tr>\n"
                                    "<tr><td>VHF:</td>\n<td>UHF</td>\n</tr>\n</table>\n");
    screen.DestroyWindow();
}

TEST_F(PrintableScreenTest, ControlTexts) {
    const RestrictionEntry table[] = {{2003, 0, kShown},    {2201, 1, kShown},    {2202, 1, kShown},
                                      {2004, 0, kShownToo}, {2303, 1, kShownToo}, {-1, 0, nullptr}};
    TableScreen screen(table);
    Open(screen);
    // 2201 is left unchecked, so the Beep row below shows both texts: "Disable Enable". 2203 is
    // not in the table and serves just the direct calls.
    static_cast<CButton*>(screen.GetDlgItem(2202))->SetCheck(BST_CHECKED);
    static_cast<CButton*>(screen.GetDlgItem(2203))->SetCheck(BST_INDETERMINATE);
    EXPECT_EQ(GetCheckStateText(screen.GetDlgItem(2203)), "Disable") << "any state but checked";
    EXPECT_EQ(GetCheckStateText(screen.GetDlgItem(2202)), "Enable");
    std::string text;
    screen.GetControlHtmlText(text, 2303);
    EXPECT_EQ(text, "&nbsp;") << "an empty edit";
    screen.SetDlgItemText(2303, "<B>&");
    // The text is replaced and not appended to: the "&nbsp;" of the call before is gone.
    screen.GetControlHtmlText(text, 2303);
    EXPECT_EQ(text, "&lt;B&gt;&amp;") << "what the user typed is data";
    screen.GetControlHtmlText(text, 2101);
    EXPECT_EQ(text, "Amber") << "the selected item of a drop-down list";
    // The table prints the same texts as the direct calls, and the typed "<B>&" appears escaped
    // once, not twice.
    EXPECT_EQ(Table(screen, 2), "<table width=\"100%\">" + kCaption +
                                    "<tr><td>Beep:</td>\n<td>Disable Enable</td>\n</tr>\n"
                                    "<tr><td>Note:</td>\n<td>&lt;B&gt;&amp;</td>\n</tr>\n</table>\n");
    screen.DestroyWindow();
}

TEST_F(PrintableScreenTest, AScreenWithoutAPrintFormPrintsItsTitle) {
    // Without a print table there are no rows to build, so BuildHtml falls back to the dialog's
    // caption and the notice.
    TableScreen screen(nullptr);
    Open(screen);
    std::string out;
    screen.BuildHtml(out, nullptr);
    EXPECT_EQ(out, "<p>Hardware</p>" + PrintTexts().notImplementedHtml);
    EXPECT_EQ(PrintTexts().notImplementedHtml,
              "<P style=\"font-size:10pt; color:red; \"> !!Not Implemented!! </P>");
    screen.DestroyWindow();
}

// A grid with two fixed rows on the Hardware dialog.
class GridPrintTest : public PrintableScreenTest {
protected:
    // The base class has to come first, as it registers the grid class and installs the script
    // that Open needs.
    void SetUp() override {
        PrintableScreenTest::SetUp();
        Open(screen);
        grid = new CVSFlexGrid; // a grid created in code; its window owns the wrapper
        ASSERT_TRUE(grid->Create("", WS_CHILD, CRect(0, 0, 200, 100), &screen, 1013));
        // The size is set before the texts, so that each of the 5 x 4 cells exists when it is
        // written.
        grid->SetCols(4);
        grid->SetRows(5);
        grid->SetFixedRows(2);
        // The first two rows are the fixed ones. The blank cells differ in length on purpose: the
        // grid writer and the check marks treat one, two and three blanks differently.
        const char* cells[5][4] = {{"No.", "Name", "Frequency", "Frequency"},
                                   {"No.", "Name", "RX", "TX"},
                                   {"1", "<B>", "", "   "},
                                   {"2", "A&B", "v", "x"},
                                   {"3", " ", "  ", ""}};
        for (long r = 0; r < 5; ++r)
            for (long c = 0; c < 4; ++c)
                grid->SetTextMatrix(r, c, cells[r][c]);
    }
    // The window goes before the base class cleans up, and it takes the grid created in SetUp with
    // it.
    void TearDown() override {
        screen.DestroyWindow();
        PrintableScreenTest::TearDown();
    }
    TableScreen screen{nullptr};
    CVSFlexGrid* grid = nullptr;
};

TEST_F(GridPrintTest, HeaderRowsAndDataRowsOfTheVisibleColumns) {
    grid->SetProperty(172, {GridVariant(1L)}, GridVariant(true)); // Name hidden
    std::string out;
    // The 0 and 2 select the first two data rows, counted after the fixed rows, so the row
    // numbered "3" is missing. The hidden column is left out of headings and data alike, and the
    // cell of three blanks prints as "---".
    screen.BuildGridHtml(out, grid, 0, 2, true);
    EXPECT_EQ(out, "<table width=\"100%\">"
                   "<tr><th  class=\"borderless\">No.</th>\n<th  class=\"borderless\">Frequency</th>\n"
                   "<th  class=\"borderless\">Frequency</th>\n</tr>\n"
                   "<tr><th  class=\"borderless\">No.</th>\n<th  class=\"borderless\">RX</th>\n"
                   "<th  class=\"borderless\">TX</th>\n</tr>\n"
                   "<tr><td>1</td>\n<td>-</td>\n<td>---</td>\n</tr>\n"
                   "<tr><td>2</td>\n<td>v</td>\n<td>x</td>\n</tr>\n</table>\n");
}

TEST_F(GridPrintTest, DataCellsAreEscapedOnce) {
    std::string out;
    // Row 0 is the first data row, which is row 2 of the grid. Each call appends one row to out
    // and writes no table around it.
    screen.BuildGridRowHtml(out, grid, 0);
    screen.BuildGridRowHtml(out, grid, 1);
    EXPECT_EQ(out, "<tr><td>1</td>\n<td>&lt;B&gt;</td>\n<td>-</td>\n<td>---</td>\n</tr>\n"
                   "<tr><td>2</td>\n<td>A&amp;B</td>\n<td>v</td>\n<td>x</td>\n</tr>\n");
}

TEST_F(GridPrintTest, CheckColumnsBecomeMarks) {
    // The list of columns ends with -1, since it is passed without a length.
    const int columns[] = {1, 2, 3, -1};
    // The 2 is the first grid row to change, which spares the headings. A single blank turns into
    // "v", while two or three blanks and ordinary text turn into "-". Even a cell that already
    // reads "v" becomes "-", so a second run would spoil the marks.
    MarkGridCheckColumns(grid, 2, columns);
    const char* expected[3][3] = {{"-", "v", "-"}, {"-", "-", "-"}, {"v", "-", "v"}};
    for (long r = 0; r < 3; ++r)
        for (long c = 0; c < 3; ++c)
            EXPECT_EQ(grid->GetTextMatrix(r + 2, c + 1), expected[r][c]) << r << "," << c;
    EXPECT_EQ(grid->GetTextMatrix(1, 1), "Name") << "rows above the first stay";
    EXPECT_EQ(grid->GetTextMatrix(2, 0), "1") << "unlisted columns stay";
}

TEST_F(PrintableScreenTest, TheClassCacheIsReusedUntilTheLanguageChanges) {
    const RestrictionEntry table[] = {{2001, 0, kShown}, {2301, 1, kShown}, {-1, 0, nullptr}};
    TableScreen screen(table);
    Open(screen);
    // With the flag down, the cache's valid mark alone decides whether a print is reused.
    g_LanguageChanged = 0;
    std::string first;
    screen.GetHtml(first, nullptr, nullptr, false);
    EXPECT_NE(first.find("VHF"), std::string::npos);
    // The default never marks its cache valid: the next print builds anew.
    screen.SetDlgItemText(2301, "UHF");
    std::string second;
    screen.GetHtml(second, nullptr, nullptr, false);
    EXPECT_NE(second.find("UHF"), std::string::npos);
    // A class that marks it valid reuses it until a language is loaded.
    TableScreen::Cache().valid = true;
    screen.SetDlgItemText(2301, "AIR");
    std::string third = "before ";
    screen.GetHtml(third, nullptr, nullptr, false);
    // The output is the earlier text plus the second print: "AIR", set just before, does not show
    // up while the cache counts as valid.
    EXPECT_EQ(third, "before " + second) << "appended";
    // The flag outweighs the valid mark. The print is built anew, and the mark is cleared so that
    // the old language's text is not used later.
    g_LanguageChanged = 1;
    std::string fourth;
    screen.GetHtml(fourth, nullptr, nullptr, false);
    EXPECT_NE(fourth.find("AIR"), std::string::npos);
    EXPECT_FALSE(TableScreen::Cache().valid);
    // The flag is global, so it is lowered again for the tests that follow.
    g_LanguageChanged = 0;
    screen.DestroyWindow();
}

TEST_F(PrintableScreenTest, AScreenWithoutWindowGetsOneUnderThePrintHost) {
    const RestrictionEntry table[] = {{2001, 0, kShown}, {2301, 1, kShown}, {-1, 0, nullptr}};
    TableScreen screen(table);
    std::string out;
    // The last argument allows a window to be created, and the screen has none yet. The control
    // table needs one, as it reads its texts from live controls.
    screen.GetHtml(out, nullptr, nullptr, true);
    ASSERT_TRUE(screen.GetSafeHwnd());
    // An assertion and not an expectation, because the host is dereferenced below.
    ASSERT_NE(g_PrintHostWnd, nullptr);
    CWnd* host = g_PrintHostWnd;
    EXPECT_EQ(screen.GetParent(), host);
    EXPECT_FALSE(host->IsWindowVisible());
    EXPECT_FALSE(screen.IsWindowVisible());
    // Open was not called, so the edit has no text and its cell is filled with "&nbsp;".
    EXPECT_EQ(out,
              "<table width=\"100%\">" + kCaption + "<tr><td>Band:</td>\n<td>&nbsp;</td>\n</tr>\n</table>\n");

    // A second screen shares the host; a screen with a window keeps it.
    TableScreen other(table);
    CreateScreenWindow(&other);
    EXPECT_EQ(g_PrintHostWnd, host);
    const HWND window = other.GetSafeHwnd();
    // A second call must leave the existing window alone. A new handle would mean that the
    // screen's controls, and the values in them, had been replaced.
    CreateScreenWindow(&other);
    EXPECT_EQ(other.GetSafeHwnd(), window);
    other.DestroyWindow();
    screen.DestroyWindow();
}

} // namespace

namespace {

TEST_F(PrintableScreenTest, AViewGetsAChildWindowWithItsScreenIdAsId) {
    // Created with new because of that: a view on the stack would be deleted although it was never
    // allocated.
    auto* view = new ViewScreen; // a view deletes itself with its window
    CreateScreenWindow(view);
    ASSERT_TRUE(view->GetSafeHwnd());
    EXPECT_EQ(view->GetParent(), g_PrintHostWnd);
    // The id comes from the number the view passes to its cache, so the window can be found by its
    // screen id.
    EXPECT_EQ(view->GetDlgCtrlID(), 651);
    EXPECT_FALSE(view->IsWindowVisible());
    // The view has no caption, which leaves the paragraph empty ahead of the notice.
    EXPECT_EQ(BuildTitleParagraph(view), "<p></p>" + PrintTexts().notImplementedHtml);
    // Frees the view as well, so the pointer must not be used after this.
    view->DestroyWindow();
}

} // namespace
