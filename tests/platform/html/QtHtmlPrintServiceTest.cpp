// The print layer over Qt: its progress window, the documents it takes, and
// a real print to PDF through its print dialog.
#include "platform/html/QtHtmlPrintService.h"

#include "platform/html/PrintProgressWindow.h"
#include "platform/html/testing/ModalWidgetAnswer.h"
#include "platform/html/testing/PdfPages.h"
#include "platform/win/testing/GuiTestApp.h"
#include "support/TempDir.h"

#include <QDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// The service and its printer live for one test, so printer settings carry over between the
// commands of a test but not into the next one.
class QtHtmlPrintServiceTest : public ::testing::Test {
protected:
    QtHtmlPrintServiceTest() { EnsureGuiTestApp(); }
    // The document printed to a PDF file through the print dialog, accepted as it opens.
    int PrintedPages(const std::string& html) {
        const std::string pdf = dir.File("out.pdf");
        service.Printer().setOutputFormat(QPrinter::PdfFormat);
        service.Printer().setOutputFileName(QString::fromStdString(pdf));
        EXPECT_TRUE(service.SetDocument(html));
        // The answer must be arranged before Execute, which doesn't return while the modal dialog
        // is open. Arranged afterwards, it would never be reached.
        AnswerNextModalWidget([](QWidget* dialog) {
            // A dialog of the wrong type is reported but still accepted, so the test fails instead
            // of hanging in Execute.
            EXPECT_NE(qobject_cast<QPrintDialog*>(dialog), nullptr);
            static_cast<QDialog*>(dialog)->accept();
        });
        service.Execute(HtmlPrintCommand::Print);
        // The file is counted once Execute has returned, which relies on the print being finished
        // by then.
        return CountPdfPages(pdf);
    }

    TempDir dir;
    QtHtmlPrintService service;
};

// The text holds the single byte E9, an e with an acute accent in Windows-1252, and must come back
// as that same byte. Amounts add up: 10 + 30 + 30 gives 70, and a further 40 would give 110 but
// stops at 100.
TEST_F(QtHtmlPrintServiceTest, TheProgressWindowShowsItsTextAndAdvances) {
    service.ShowProgress("Bitte warten \xE9...");
    PrintProgressWindow* window = service.Progress();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Text(), "Bitte warten \xE9...");
    EXPECT_EQ(window->Position(), 0);
    for (int amount : {10, 30, 30})
        service.AdvanceProgress(amount);
    EXPECT_EQ(window->Position(), 70);
    service.AdvanceProgress(40);
    EXPECT_EQ(window->Position(), 100);
    service.CloseProgress();
    EXPECT_EQ(service.Progress(), nullptr);
}

TEST_F(QtHtmlPrintServiceTest, ADocumentWithNothingInItIsRefused) {
    // An accepted document comes first so that the refusals below have something to drop:
    // Document() must turn to null and not keep showing "Radio".
    EXPECT_TRUE(service.SetDocument("<html><body><p>Radio</p></body></html>"));
    ASSERT_NE(service.Document(), nullptr);
    EXPECT_EQ(service.Document()->toPlainText(), "Radio");
    // A title in the head doesn't count as content, so the second text is refused just like the
    // empty one.
    for (const char* html : {"", "<html><head><title>T</title></head><body></body></html>"}) {
        EXPECT_FALSE(service.SetDocument(html)) << html;
        EXPECT_EQ(service.Document(), nullptr) << html;
    }
}

TEST_F(QtHtmlPrintServiceTest, TextsInTheProgramsCodePageReachQt) {
    // The byte E9 must reach Qt as the character that UTF-8 writes as C3 A9. The escaped brackets
    // must arrive as the plain text <B> and not be taken for a tag.
    ASSERT_TRUE(service.SetDocument("<p>Caf\xE9 &lt;B&gt;</p>"));
    EXPECT_EQ(service.Document()->toPlainText(), QString::fromUtf8("Caf\xC3\xA9 <B>"));
}

TEST_F(QtHtmlPrintServiceTest, FooterBlocksBreakThePages) {
    // The page-break rule stands inside an HTML comment within the style element, so the page
    // counts below also depend on the rule being read from there.
    const std::string head = "<html><head><style type=\"text/css\"><!--\n"
                             "div.footer { clear: both; width: 100%; page-break-after: always; }\n"
                             "-->\n</style>\n</head>\n<body><p class=\"title\">T</p>\n";
    EXPECT_EQ(PrintedPages(head + "<div class=\"container\"><div class=\"full\"><p>A</p></div>\n</div>\n"
                                  "</body></html>"),
              1);
    // Two footer blocks give two breaks and so three sheets: the title, then A, then B. The empty
    // container between them must not add a sheet of its own.
    EXPECT_EQ(PrintedPages(head + "<div class=\"container\"><div class=\"footer\"></div>\n</div>\n"
                                  "<div class=\"container\"></div>\n"
                                  "<div class=\"container\"><div class=\"full\"><p>A</p></div>\n"
                                  "<div class=\"footer\"></div>\n</div>\n"
                                  "<div class=\"container\"><div class=\"full\"><p>B</p></div>\n</div>\n"
                                  "</body></html>"),
              3);
}

TEST_F(QtHtmlPrintServiceTest, PreviewAndPageSetupOpenTheirWindows) {
    ASSERT_TRUE(service.SetDocument("<p>Radio</p>"));
    // The flag turns true only when a preview window has opened, and it is read after Execute
    // returns. The lambda holds it by reference, so it must outlive that call.
    bool previewed = false;
    AnswerNextModalWidget([&](QWidget* window) {
        previewed = qobject_cast<QPrintPreviewDialog*>(window) != nullptr;
        static_cast<QDialog*>(window)->reject();
    });
    service.Execute(HtmlPrintCommand::Preview);
    EXPECT_TRUE(previewed);

    // Landscape differs from the printer's default portrait, so finding it after the accepted
    // dialog shows that the setting survived and wasn't reset.
    service.Printer().setPageOrientation(QPageLayout::Landscape);
    bool setUp = false;
    AnswerNextModalWidget([&](QWidget* window) {
        setUp = qobject_cast<QPageSetupDialog*>(window) != nullptr;
        static_cast<QDialog*>(window)->accept();
    });
    service.Execute(HtmlPrintCommand::PageSetup);
    EXPECT_TRUE(setUp);
    // The layout stays with the printer for the next command.
    EXPECT_EQ(service.Printer().pageLayout().orientation(), QPageLayout::Landscape);
}

} // namespace
