// The printed document as Qt reads it: the style sheet out of its comment,
// the column pairs side by side; everything else passes unchanged.
#include "platform/html/QtRichTextHtml.h"

#include "platform/win/testing/GuiTestApp.h"

#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {

const std::string kOpen =
    "<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" style=\"border-width: 0px;\"><tr>"
    "<td width=\"49%\" valign=\"top\" style=\"border-width: 0px;\">";
const std::string kMiddle = "</td><td width=\"2%\" style=\"border-width: 0px;\"></td>"
                            "<td width=\"49%\" valign=\"top\" style=\"border-width: 0px;\">";
const std::string kClose = "</td></tr></table>\n";

std::string Pair(const std::string& left, const std::string& right) {
    return kOpen + left + kMiddle + right + kClose;
}

TEST(QtRichTextHtmlTest, BlocksAndTheirPartners) {
    struct Case {
        const char* what;
        std::string html;
        std::string expected;
    };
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
    QTextTable* table = nullptr;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if ((table = qobject_cast<QTextTable*>(frame)))
            break;
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 1);
    EXPECT_EQ(table->columns(), 3);
    EXPECT_EQ(table->cellAt(0, 0).firstCursorPosition().block().text(), "Left");
    EXPECT_EQ(table->cellAt(0, 2).firstCursorPosition().block().text(), "Right");
}

TEST(QtRichTextHtmlTest, TheStyleSheetLeavesItsComment) {
    const std::string head = "<head><style type=\"text/css\"><!--\np { x: 1; }\n-->\n</style>\n</head>\n";
    const std::string body = "<body><!-- a note --><p>--> stays</p></body>";
    EXPECT_EQ(UnwrapStyleComments(head + body),
              "<head><style type=\"text/css\">\np { x: 1; }\n\n</style>\n</head>\n" + body);
    EXPECT_EQ(UnwrapStyleComments("<style><!-- never closed"), "<style><!-- never closed");
}

} // namespace
