// A one-grid dialog printed in pages of 30 data rows.
#include "ui/print/PagedGridHtml.h"

#include "platform/win/dialogs/CDialog.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/WindowTest.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/print/PrintableScreen.h"

namespace {

// The test's settings dialog (printable.rc), captioned "Hardware".
class PagedScreen : public CDialog, public ClassHtmlCache<PagedScreen> {
public:
    // The number 931 serves both bases, as the dialog's template and as the screen id of the
    // cache. No print table is passed, since the test prints the grid and not the dialog's
    // controls.
    PagedScreen() : CDialog(931), ClassHtmlCache(931, nullptr) {}
};

// The caption is a table of its own ahead of the grid's table. The test looks for this text at the
// very start of a page.
const std::string kCaption = "<table width=\"100%\"><colgroup span=\"1\"></colgroup>\n"
                             "<tr><th colspan=\"1\">[Hardware]</th>\n</tr>\n</table>\n";

class PagedGridHtmlTest : public WindowTest {
protected:
    void SetUp() override {
        CVSFlexGrid::RegisterControlClass();
        ResourceLoader::Install(ResourceScript::Load(HS_UI_TEST_DIR "/printable.rc"));
        ASSERT_TRUE(screen.Create(931));
        grid = new CVSFlexGrid; // its window owns the wrapper
        ASSERT_TRUE(grid->Create("", WS_CHILD, CRect(0, 0, 200, 100), &screen, 1013));
    }
    // Destroying the dialog also destroys its child grid window, and that frees the wrapper, so
    // the fixture must not delete grid itself.
    void TearDown() override { screen.DestroyWindow(); }
    // Refills the same grid for each case, with one extra row for the header. The first cell holds
    // the data row's number counted from 0, which lets a page be checked by the numbers it shows.
    void Fill(long dataRows) {
        grid->SetCols(2);
        grid->SetRows(dataRows + 1);
        grid->SetFixedRows(1);
        grid->SetTextMatrix(0, 0, "No.");
        grid->SetTextMatrix(0, 1, "Tone");
        for (long row = 1; row <= dataRows; ++row) {
            grid->SetTextMatrix(row, 0, std::to_string(row - 1));
            grid->SetTextMatrix(row, 1, "t");
        }
    }
    // The data rows of a page, "first..last" by their first cells.
    static std::string DataRows(const std::string& page) {
        std::string numbers;
        // Header rows open with a th cell and are therefore not found. The marker is 8 characters
        // long, so the number starts at at + 8 and runs to the next tag.
        for (size_t at = page.find("<tr><td>"); at != std::string::npos; at = page.find("<tr><td>", at + 1)) {
            const size_t start = at + 8;
            numbers += (numbers.empty() ? "" : ",") + page.substr(start, page.find('<', start) - start);
        }
        return numbers;
    }
    // Builds the same comma-separated form as DataRows: Range(30, 3) is "30,31,32".
    static std::string Range(long first, long count) {
        std::string numbers;
        for (long row = first; row < first + count; ++row)
            numbers += (numbers.empty() ? "" : ",") + std::to_string(row);
        return numbers;
    }
    PagedScreen screen;
    CVSFlexGrid* grid = nullptr;
};

TEST_F(PagedGridHtmlTest, PagesOfThirtyRowsWithTheCaptionOnlyOnTheCreatingCall) {
    // What one call must give. 61 rows take three calls, with 30, 30 and 1 rows, while exactly 30
    // rows fit one page and announce no empty second one.
    struct Call {
        bool create;
        bool caption;
        long first, count;
        bool more;
    };
    struct Case {
        long dataRows;
        std::vector<Call> calls;
    } cases[] = {
        {15, {{true, true, 0, 15, false}}},
        {30, {{true, true, 0, 30, false}}},
        {31, {{true, true, 0, 30, true}, {false, false, 30, 1, false}}},
        {61, {{true, true, 0, 30, true}, {false, false, 30, 30, true}, {false, false, 60, 1, false}}},
    };
    for (const Case& c : cases) {
        Fill(c.dataRows);
        // The screen counts its printed parts from call to call. Without this reset the next case
        // would go on from where the last one ended.
        screen.printPart = 0;
        for (size_t i = 0; i < c.calls.size(); ++i) {
            const Call& call = c.calls[i];
            std::string page;
            // Starts as the opposite of the expected answer, so the check below fails if the call
            // does not write to it.
            bool more = !call.more;
            AppendPagedGridHtml(screen, *grid, page, &more, call.create);
            const std::string where = std::to_string(c.dataRows) + " rows, call " + std::to_string(i);
            EXPECT_EQ(page.rfind(kCaption, 0) == 0, call.caption) << where;
            EXPECT_EQ(page.find("[Hardware]") != std::string::npos, call.caption) << where;
            // The column headings are repeated on each page, unlike the caption.
            EXPECT_NE(page.find("<th  class=\"borderless\">Tone</th>"), std::string::npos) << where;
            EXPECT_EQ(DataRows(page), Range(call.first, call.count)) << where;
            EXPECT_EQ(more, call.more) << where;
        }
    }
}

} // namespace
