// The printed document as Qt reads it: the style sheet out of its comment
// and without the margins Qt misreads, the column pairs side by side;
// everything else passes unchanged.
#include "platform/html/QtRichTextHtml.h"

#include "platform/win/testing/GuiTestApp.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {

// These three pieces spell out the expected table byte for byte, so a change to the generated
// markup has to be repeated here. The widths 49%, 2% and 49% fill the row, and the inline zero
// borders win over a td border from the document's style sheet.
const std::string kOpen =
    "<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" style=\"border-width: 0px;\"><tr>"
    "<td width=\"49%\" valign=\"top\" style=\"border-width: 0px;\">";
const std::string kMiddle = "</td><td width=\"2%\" style=\"border-width: 0px;\"></td>"
                            "<td width=\"49%\" valign=\"top\" style=\"border-width: 0px;\">";
const std::string kClose = "</td></tr></table>\n";

// The arguments are the contents of the two blocks without their div tags. An empty argument
// leaves its cell empty but in place, so a lone block keeps to its own side.
std::string Pair(const std::string& left, const std::string& right) {
    return kOpen + left + kMiddle + right + kClose;
}

TEST(QtRichTextHtmlTest, BlocksAndTheirPartners) {
    struct Case {
        const char* what;
        std::string html;
        std::string expected;
    };
    // White space between the two blocks disappears, and the line end after the pair is replaced
    // by the one in kClose. The nested case needs the closing tags matched by depth: the first one
    // ends the inner block, not the column. A block without its end is left as it was.
    const Case cases[] = {
        {"a pair",
         "<div class=\"first\">A<p></p>\n</div>\n<div class=\"second\">B</div>\n<div class=\"footer\">",
         Pair("A<p></p>\n", "B") + "<div class=\"footer\">"},
        {"blanks between the pair", "<div class=\"first\">A</div>\n  \n<div class=\"second\">B</div>\n",
         Pair("A", "B")},
        {"first alone", "<div class=\"first\">A</div>\n<div class=\"full\">F</div>\n",
         Pair("A", "") + "<div class=\"full\">F</div>\n"},
        {"second alone", "<div class=\"full\">F<p></p>\n</div>\n<p></p>\n<div class=\"second\">B</div>\n",
         "<div class=\"full\">F<p></p>\n</div>\n<p></p>\n" + Pair("", "B")},
        {"a block inside a block",
         "<div class=\"first\"><div>X</div>A</div>\n<div class=\"second\">B</div>\n",
         Pair("<div>X</div>A", "B")},
        {"two pairs",
         "<div class=\"first\">A</div>\n<div class=\"second\">B</div>\n<p></p>\n"
         "<div class=\"first\">C</div>\n<div class=\"second\">D</div>\n",
         Pair("A", "B") + "<p></p>\n" + Pair("C", "D")},
        {"no columns", "<div class=\"container\"><div class=\"full\">F</div>\n</div>\n",
         "<div class=\"container\"><div class=\"full\">F</div>\n</div>\n"},
        {"a block never closed", "<div class=\"first\">A", "<div class=\"first\">A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LayColumnPairsSideBySide(c.html), c.expected) << c.what;
}

TEST(QtRichTextHtmlTest, QtShowsThePairInOneRow) {
    EnsureGuiTestApp();
    QTextDocument document;
    document.setHtml(QString::fromStdString(LayColumnPairsSideBySide(
        "<div class=\"first\"><p>Left</p></div>\n<div class=\"second\"><p>Right</p></div>\n")));
    // The cast result is stored on each pass, so the pointer is null after the loop if no frame
    // was a table, and the assertion stops the test before it is used.
    QTextTable* table = nullptr;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if ((table = qobject_cast<QTextTable*>(frame)))
            break;
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 1);
    // The gap is a column of its own, so the left text is in column 0 and the right text in column
    // 2.
    EXPECT_EQ(table->columns(), 3);
    EXPECT_EQ(table->cellAt(0, 0).firstCursorPosition().block().text(), "Left");
    EXPECT_EQ(table->cellAt(0, 2).firstCursorPosition().block().text(), "Right");
}

// Just the marks and the two declarations go, and the white space around them stays: hence the
// empty line before the closing style tag and the three blanks between "100%;" and "y: 2;".
TEST(QtRichTextHtmlTest, TheStyleSheetLeavesItsCommentAndItsAutoMargins) {
    const std::string head =
        "<head><style type=\"text/css\"><!--\np { x: 1; }\n"
        "div.c { width: 100%; margin-left:auto; margin-right:auto; y: 2; }\n-->\n</style>\n</head>\n";
    // The body repeats the comment marks and the margin text outside a style element, where they
    // must pass unchanged.
    const std::string body = "<body><!-- a note --><p>--> stays, margin-left:auto; too</p></body>";
    EXPECT_EQ(StyleSheetsForQt(head + body), "<head><style type=\"text/css\">\np { x: 1; }\ndiv.c { width: "
                                             "100%;   y: 2; }\n\n</style>\n</head>\n" +
                                                 body);
    // Without an end to the comment and the style element the text comes back as it was, not cut
    // short.
    EXPECT_EQ(StyleSheetsForQt("<style><!-- never closed"), "<style><!-- never closed");
}

// Qt reads the container's auto margins as margins of some 37 pixels a side:
// a table of the full width inside the container must lie where it lies
// outside it, not moved in and over the page's right edge.
TEST(QtRichTextHtmlTest, TheContainerAddsNoMarginsOfItsOwn) {
    EnsureGuiTestApp();
    const std::string style =
        "<head><style type=\"text/css\"><!--\n"
        "div.container {  width: 100%; margin-left:auto; margin-right:auto; text-align:left; "
        "}\n-->\n</style></head>";
    const std::string table = "<table width=\"100%\"><tr><td>Surveillance</td><td>Emphasis</td></tr></table>";
    // Returns the rectangle of the first table among the root frame's direct children, after
    // laying the page out 1000 wide. The fixed width makes the two results comparable.
    auto tablePlace = [](const std::string& html) {
        QTextDocument document;
        document.setHtml(QString::fromStdString(ToQtRichText(html)));
        document.setTextWidth(1000);
        for (QTextFrame* frame : document.rootFrame()->childFrames())
            if (qobject_cast<QTextTable*>(frame))
                return document.documentLayout()->frameBoundingRect(frame);
        // An empty rectangle means no table was found. The width check below rules that out, since
        // otherwise two empty results would compare equal and pass.
        return QRectF();
    };
    // Both documents carry the same style sheet, so the container element is the one difference
    // between them.
    const QRectF alone = tablePlace(style + "<body>" + table + "</body>");
    ASSERT_GT(alone.width(), 900);
    EXPECT_EQ(tablePlace(style + "<body><div class=\"container\">" + table + "</div></body>"), alone);
}

} // namespace
