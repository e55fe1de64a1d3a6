// A document printed page by page draws exactly the pages Qt's own document
// print draws of it: the same sheets, breaks, margins and page numbers, for
// every page layout and page range, also when one document is printed again
// after the page layout changed.
#include "platform/html/PagedTextDocument.h"

#include "platform/html/testing/PdfPages.h"
#include "platform/win/testing/GuiTestApp.h"
#include "support/TempDir.h"

#include <QPageRanges>
#include <QPrinter>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A table that runs over three sheets, a forced page break and
// a second table, in the markup the print layer gives Qt.
std::string LongDocument() {
    // The style sheet and the rows must give the same text on each call, because the two prints
    // under comparison build their documents from separate calls.
    std::string html = "<html><head><style type=\"text/css\">\n"
                       "p { font-family: \"Courier New\"; font-size: 6pt; margin-top: 3px; }\n"
                       "td { border: 1px #aaaaaa solid; }\n"
                       "div.footer { width: 100%; page-break-after: always; }\n"
                       "</style></head><body><p>Radio</p><table width=\"100%\">";
    // Each row carries its own number and text, such as 146.125 in row 1 and 146.17500 in row 140,
    // so a page that breaks one row too early or too late draws something different and the
    // comparison notices.
    for (int row = 1; row <= 140; ++row)
        html += "<tr><td>" + std::to_string(row) + "</td><td>146." + std::to_string(row * 125) +
                "</td><td>Channel name " + std::to_string(row) + "</td></tr>\n";
    // The empty footer block carries the page-break-after rule, so the second table starts a new
    // sheet: three sheets of channels and one of zones make the 4 expected in portrait.
    html += "</table><div class=\"footer\"></div><p>Zones</p><table><tr><td>Z1</td><td>1-16</td></tr></table>"
            "</body></html>";
    return html;
}

using PrinterSetup = std::function<void(QPrinter&)>;

// The constructor makes sure the GUI application exists before a test body builds a printer or a
// document. Both prints write into the same temporary folder under different names, so neither
// overwrites the other.
class PagedTextDocumentTest : public ::testing::Test {
protected:
    PagedTextDocumentTest() { EnsureGuiTestApp(); }

    // The setup runs last, so its page layout is applied to a printer that already writes PDF. The
    // file name is set again on each call because a test may hand in the same printer repeatedly.
    static void ToPdf(QPrinter& printer, const std::string& file, const PrinterSetup& setup) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(file));
        setup(printer);
    }
    // The pages Qt's own print draws of the document.
    std::vector<std::string> QtPages(const PrinterSetup& setup) {
        const std::string file = dir.File("qt.pdf");
        // A new printer and document for each call keep the reference free of margins or
        // orientation left by an earlier print.
        QPrinter printer(QPrinter::HighResolution);
        ToPdf(printer, file, setup);
        QTextDocument document;
        document.setHtml(QString::fromStdString(LongDocument()));
        document.print(&printer);
        return PdfPageDrawings(file);
    }
    // Document and printer belong to the caller, so a test decides whether they are fresh or carry
    // state from the print before. Each print reuses ours.pdf, which is why the pages are read
    // before returning.
    std::vector<std::string> OurPages(PagedTextDocument& document, QPrinter& printer,
                                      const PrinterSetup& setup) {
        const std::string file = dir.File("ours.pdf");
        ToPdf(printer, file, setup);
        document.Print(printer);
        return PdfPageDrawings(file);
    }

    TempDir dir;
};

TEST_F(PagedTextDocumentTest, DrawsThePagesQtsOwnPrintDraws) {
    struct Case {
        const char* name;
        PrinterSetup setup;
        std::size_t sheets;
    };
    // The sheet counts are checked against Qt's output, so two equally short results can't pass as
    // a match. Pages 1 and 3 count 3 sheets, since page 2 still takes its place.
    const std::vector<Case> cases = {
        {"no margins: Qt's narrow margin", [](QPrinter&) {}, 4},
        {"margins of its own",
         [](QPrinter& p) { p.setPageMargins(QMarginsF(15, 10, 15, 10), QPageLayout::Millimeter); }, 4},
        {"landscape", [](QPrinter& p) { p.setPageOrientation(QPageLayout::Landscape); }, 5},
        {"pages 2 to 3", [](QPrinter& p) { p.setPageRanges(QPageRanges::fromString("2-3")); }, 2},
        {"pages 1 and 3: a blank sheet between",
         [](QPrinter& p) { p.setPageRanges(QPageRanges::fromString("1,3")); }, 3},
        {"a range past the end: one blank sheet",
         [](QPrinter& p) { p.setPageRanges(QPageRanges::fromString("7-9")); }, 1},
    };
    ASSERT_EQ(cases.size(), 6u);
    for (const Case& c : cases) {
        const std::vector<std::string> expected = QtPages(c.setup);
        PagedTextDocument document;
        document.Document().setHtml(QString::fromStdString(LongDocument()));
        QPrinter printer(QPrinter::HighResolution);
        const std::vector<std::string> printed = OurPages(document, printer, c.setup);
        EXPECT_EQ(expected.size(), c.sheets) << c.name;
        EXPECT_EQ(printed.size(), expected.size()) << c.name;
        // A differing page count is reported without ending the test, so the loop must stop at the
        // shorter list to stay within both.
        for (std::size_t page = 0; page < printed.size() && page < expected.size(); ++page) {
            EXPECT_FALSE(printed[page].empty()) << c.name << ", page " << page + 1;
            // Comparing inside EXPECT_TRUE keeps the long page drawings out of a failure message,
            // which then names the case and the page, counted from 1.
            EXPECT_TRUE(printed[page] == expected[page]) << c.name << ", page " << page + 1;
        }
    }
}

// One document and one printer serve all four passes, while QtPages starts fresh each time. Layout
// kept from the previous pass therefore shows up as a difference, also on the return from
// landscape to portrait.
TEST_F(PagedTextDocumentTest, APrintAfterTheLayoutChangedLaysTheDocumentOutAgain) {
    PagedTextDocument document;
    document.Document().setHtml(QString::fromStdString(LongDocument()));
    QPrinter printer(QPrinter::HighResolution);
    const PrinterSetup portrait = [](QPrinter& p) { p.setPageOrientation(QPageLayout::Portrait); };
    const PrinterSetup landscape = [](QPrinter& p) { p.setPageOrientation(QPageLayout::Landscape); };
    // This setup has to come last: the portrait setup doesn't reset margins, so a portrait pass
    // after it would print with 40 mm on our printer and the default on Qt's.
    const PrinterSetup wideMargins = [](QPrinter& p) {
        p.setPageOrientation(QPageLayout::Portrait);
        p.setPageMargins(QMarginsF(40, 40, 40, 40), QPageLayout::Millimeter);
    };
    for (const PrinterSetup& setup : {portrait, landscape, portrait, wideMargins}) {
        const std::vector<std::string> expected = QtPages(setup);
        ASSERT_GE(expected.size(), 3u);
        EXPECT_TRUE(OurPages(document, printer, setup) == expected);
    }
}

} // namespace
