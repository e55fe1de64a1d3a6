// File > Print, Print Preview, Page Setup and Export to File in the running
// program: what reaches the print layer, the progress, the cache of the
// document, the exported file, and a real print to PDF and preview.
#include "AppFixture.h"

#include "app/commands/PrintHtmlCache.h"
#include "app/frame/MainPaneRegistry.h"
#include "channels/pane/ChannelList.h"
#include "channels/pane/MixedChannelImage.h"
#include "data/channels/ChannelDATA.h"
#include "platform/html/QtHtmlPrintService.h"
#include "platform/html/testing/ModalWidgetAnswer.h"
#include "platform/html/testing/PdfPages.h"
#include "platform/html/testing/RecordingHtmlPrintService.h"
#include "platform/win/framework/CCmdUI.h"
#include "share/language/DisplayLanguage.h"
#include "ui/print/PrintScreenRegistry.h"

#include <QDialog>
#include <QImage>
#include <QPrintPreviewWidget>
#include <QPrinter>

namespace {

// Runs the print and export commands in the started program, with a real channel list over 40
// mixed channels. A recording print service takes the place of Qt's, and its list of calls and the
// document it was given are what most checks compare. The grid factory counts its calls in
// gridsMade, which tells a rebuilt document from one taken from the cache. RealPrintTest drops the
// recorder after the start, so the same commands go through Qt to a PDF and a preview window.
constexpr UINT kPrint = 57607;
constexpr UINT kPreview = 32809;
constexpr UINT kPageSetup = 32810;
constexpr UINT kExport = 32812;

class PrintCommandsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The control class and both factories are registered before Start, so they are in place
        // when the program makes its panes.
        CVSFlexGrid::RegisterControlClass();
        RegisterMainPane(MainPaneRole::ChannelList, [](const MainPaneArguments& arguments) {
            return std::unique_ptr<HPainBaseDlg>(std::make_unique<ChannelList>(arguments.image));
        });
        RegisterPrintScreen(PrintListScreen::ChannelGrid, [this](RadioDataImage* image) -> PrintableScreen* {
            ++gridsMade;
            return new ChannelList(image);
        });
        // The cache is global and outlives a test; a document left in it could be reused and make
        // the counts in gridsMade wrong.
        g_PrintHtmlCache = PrintHtmlCache{};
        ASSERT_TRUE(Start());
        ShowChannelListArrangement();
        MakeMixedChannels(Doc()->GetWorkingImage(), 40);
        // The channels were written straight into the working image, so the panes already open
        // have to be told to show them.
        g_MainView->UpdateAllPanes();
    }
    void TearDown() override {
        // The factory from SetUp holds this fixture's address, so it is replaced by an empty one
        // before the fixture goes away.
        RegisterPrintScreen(PrintListScreen::ChannelGrid, {});
        RegisterMainPane(MainPaneRole::ChannelList, {});
        AppFixture::TearDown();
    }
    void Command(UINT id) { frame->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); }
    bool Enabled(UINT id) {
        CTestCmdUI state;
        state.m_nID = id;
        frame->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &state);
        return state.m_bEnabled != FALSE;
    }
    // The document the print layer was given by the last print command.
    std::string Printed(UINT id = kPrint) {
        Command(id);
        // RealPrintTest has no recorder; the result is then an empty string.
        return service ? service->document : std::string();
    }
    ChannelList* List() { return dynamic_cast<ChannelList*>(frame->GetCell(kCellListLeft)->GetPane()); }

    int gridsMade = 0;
    // Made with the fixture object, so the recorder exists before SetUp starts the program.
    std::unique_ptr<RecordingHtmlPrintService> service = std::make_unique<RecordingHtmlPrintService>();
};

TEST_F(PrintCommandsTest, PrintPreviewAndPageSetupReachThePrintLayerWithTheirPrompt) {
    const std::pair<UINT, const char*> commands[] = {
        {kPrint, "print"}, {kPreview, "preview"}, {kPageSetup, "page setup"}};
    for (const auto& [id, prompt] : commands) {
        EXPECT_TRUE(Enabled(id)) << id;
        // Cleared for every command, so the list compared below is that command's whole sequence:
        // the prompt comes after the progress has closed.
        service->calls.clear();
        Command(id);
        EXPECT_EQ(service->calls, (std::vector<std::string>{"progress Please wait...", "advance 10", "clear",
                                                            "advance 30", "advance 30", "document",
                                                            "advance 30", "close", prompt, "clear"}))
            << id;
    }
    service->calls.clear();
    Command(kPrint);
    // The steps add up to a full bar: 10 + 30 + 30 + 30 = 100.
    EXPECT_EQ(service->Advances(), (std::vector<int>{10, 30, 30, 30}));
    const std::string& document = service->document;
    // Searching backwards from position 0 can match at the start alone, so this checks that the
    // document begins with the doctype.
    EXPECT_EQ(document.rfind("<!DOCTYPE HTML PUBLIC", 0), 0u);
    EXPECT_NE(document.find("[CH DATA]"), std::string::npos);
    EXPECT_TRUE(messageBoxes.Records().empty());
}

TEST_F(PrintCommandsTest, ADocumentThePrintLayerCannotTakeIsReportedAndNothingPrints) {
    service->refuseDocuments = true;
    messageBoxes.Answer(IDOK);
    Command(kPrint);
    ASSERT_EQ(messageBoxes.Records().size(), 1u);
    EXPECT_EQ(messageBoxes.Records()[0].text,
              "The data could not be prepared for printing.\nNothing was printed.");
    EXPECT_EQ(std::count(service->calls.begin(), service->calls.end(), "print"), 0);
    // The progress is closed on this path too, and as the last call, so no prompt follows it.
    EXPECT_EQ(service->calls.back(), "close");
}

TEST_F(PrintCommandsTest, TheDocumentIsBuiltAgainOnlyWhenSomethingChanged) {
    const std::string first = Printed();
    EXPECT_EQ(gridsMade, 1);
    // Nothing changed since the first print, so the text is the same and the next line finds no
    // second grid made.
    EXPECT_EQ(Printed(), first);
    EXPECT_EQ(gridsMade, 1) << "an unchanged radio printed twice";

    // Only a tag changes: the new name prints.
    ChannelDATA(Doc()->GetWorkingImage(), 0, nullptr).SetTag("NEWNAME");
    EXPECT_NE(Printed().find("<td>NEWNAME </td>"), std::string::npos);
    EXPECT_EQ(gridsMade, 2);

    // A setup type in the profile counts as a change even though the radio image is the same, and
    // for preview and page setup as well as for print.
    WriteProfileInt("SetupType", "Scan", 1);
    Printed(kPreview);
    EXPECT_EQ(gridsMade, 3);
    WriteProfileInt("SetupType", "FiveTone", 1);
    Printed(kPageSetup);
    EXPECT_EQ(gridsMade, 4);
    WriteProfileInt("SetupType", "FiveTone", 7); // reads as 0
    Printed();
    EXPECT_EQ(gridsMade, 5);
    // The value read is what counts, not the text stored. Going from 1 to 7 changed the reading
    // from 1 to 0 and built a fifth grid; going from 7 to 0 leaves the reading at 0, so the count
    // stays at 5.
    WriteProfileInt("SetupType", "FiveTone", 0);
    Printed();
    EXPECT_EQ(gridsMade, 5);

    g_LanguageChanged = 1;
    Printed();
    EXPECT_EQ(gridsMade, 6);
    // The print command resets the flag itself; if it stayed set, the next print would build the
    // document again.
    EXPECT_EQ(g_LanguageChanged, 0);
    Printed();
    EXPECT_EQ(gridsMade, 6) << "a language change rebuilds once";
}

// Some screens fill unnamed entries with default tag numbers as they load;
// printing them must not change the document.
TEST_F(PrintCommandsTest, PrintingLeavesTheDocumentAsItWas) {
    // Replaces the factory from SetUp with one that flips a byte of the image it is handed. XOR
    // with 0xFF changes any value, so the comparison below would fail if printing handed out the
    // document's own image.
    RegisterPrintScreen(PrintListScreen::ChannelGrid, [](RadioDataImage* image) -> PrintableScreen* {
        image->bytes[RadioDataImage::kUnusedOffset] ^= 0xFF;
        return new ChannelList(image);
    });
    RadioImageHolder before;
    CopyRadioImage(before.Image(), Doc()->GetWorkingImage());
    // Shows that a document was really made; otherwise the unchanged image would prove nothing.
    EXPECT_FALSE(Printed().empty());
    EXPECT_EQ(CompareRadioImages(before.Image(), Doc()->GetWorkingImage(), 1), 0);
}

TEST_F(PrintCommandsTest, ExportWritesTheDocumentWithCrLfLineEnds) {
    // The folder is made first, because the export does not create a missing one, as the failed
    // export further down shows.
    std::filesystem::create_directory(dir.File("exports"));
    // The answer has no extension, yet the file is looked for as radio.html: the default extension
    // has to be added.
    fileDialogs.Answer(dir.File("exports/radio"));
    Command(kExport);
    ASSERT_EQ(fileDialogs.Records().size(), 1u);
    const FileDialogRequest& request = fileDialogs.Records()[0];
    EXPECT_FALSE(request.open);
    EXPECT_EQ(request.filter, "Html Files(*.html)|*.html||");
    EXPECT_EQ(request.defaultExt, "html");
    EXPECT_EQ(request.fileName, "");
    // The mask leaves out other flags the dialog may carry, so just these two are required.
    EXPECT_EQ(request.flags & (OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT),
              OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    // An export fills the bar in its own steps, 20 + 40 + 40 = 100, and hands no document to the
    // print layer.
    EXPECT_EQ(service->calls, (std::vector<std::string>{"progress Please wait...", "advance 20", "advance 40",
                                                        "advance 40", "close"}));

    const std::string bytes = TempDir::Read(dir.File("exports/radio.html"));
    std::string expected;
    // The expected bytes are worked out from the cached document by putting a CR before each LF.
    for (char c : g_PrintHtmlCache.html) {
        if (c == '\n')
            expected += '\r';
        expected += c;
    }
    EXPECT_EQ(bytes, expected) << "the document's own bytes, no byte-order mark, CR LF line ends";
    // A doubled CR would appear if line ends that already had one were converted again.
    EXPECT_EQ(bytes.find("\r\r"), std::string::npos);
    EXPECT_NE(bytes.find("charset=Windows-1252"), std::string::npos);
    EXPECT_EQ(Doc()->LastExportPath(), dir.File("exports/radio.html"));

    // The next export starts in the folder of the last.
    fileDialogs.Cancel();
    Command(kExport);
    EXPECT_EQ(fileDialogs.Records().back().initialDir, dir.File("exports/"));
}

TEST_F(PrintCommandsTest, AnExportThatCannotBeWrittenIsReportedByNameAndLeavesNoFile) {
    // The folder is deliberately not created, so the file cannot be opened for writing.
    const std::string path = dir.File("missing/radio.html");
    fileDialogs.Answer(path);
    messageBoxes.Answer(IDOK);
    Command(kExport);
    ASSERT_EQ(messageBoxes.Records().size(), 1u);
    EXPECT_EQ(messageBoxes.Records()[0].text, "Cannot Write File!\n" + path);
    // Checking the folder covers the file too: the failed export must not have made either.
    EXPECT_FALSE(std::filesystem::exists(dir.File("missing")));
}

TEST_F(PrintCommandsTest, CtrlPInTheChannelGridPrints) {
    List()->Grid()->SetFocus();
    // The focus has to reach the grid before the key is sent, or the shortcut would go to another
    // window.
    UserInput::ProcessEvents();
    UserInput::Key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(std::count(service->calls.begin(), service->calls.end(), "print"), 1);
}

// The Qt print layer itself: the 40-channel radio printed to PDF through the
// print dialog, and its preview window.
class RealPrintTest : public PrintCommandsTest {
protected:
    void SetUp() override {
        PrintCommandsTest::SetUp();
        // Dropped after the base SetUp, so the program starts with the recorder and the commands
        // that follow find Qt's service.
        service.reset();
    }
    // A cast to a reference throws when the service is of another type, so a recorder still in
    // place fails the test at once.
    QtHtmlPrintService& Qt() { return dynamic_cast<QtHtmlPrintService&>(GetHtmlPrintService()); }
};

TEST_F(RealPrintTest, TheRadioPrintsToPdf) {
    // CH No., TAG and Frequency only: a page of 25 rows fits on a sheet.
    const std::vector<ChannelColumnGroup> shown = ChannelColumnVisibility();
    for (ChannelColumnGroup& group : ChannelColumnVisibility())
        group.visible = group.command == 33406 || group.command == 33407 ? 1 : 0;
    const std::string pdf = dir.File("radio.pdf");
    Qt().Printer().setOutputFormat(QPrinter::PdfFormat);
    Qt().Printer().setOutputFileName(QString::fromStdString(pdf));
    // Set up before the command, because the print dialog is modal and the command does not return
    // until it is answered.
    AnswerNextModalWidget([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
    Command(kPrint);
    ChannelColumnVisibility() = shown;
    // The title page (this suite registers no screen before the first page
    // break), then 37 channels in use: 25 and 12 rows.
    EXPECT_EQ(CountPdfPages(pdf), 3);
    EXPECT_EQ(Qt().Document(), nullptr) << "the document is let go after the command";
}

TEST_F(RealPrintTest, ThePreviewWindow) {
    const std::string shot = ::testing::TempDir() + "hs730_print_preview.png";
    AnswerNextModalWidget([&](QWidget* preview) {
        preview->resize(1000, 800);
        auto* pages = preview->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(pages, nullptr);
        pages->setViewMode(QPrintPreviewWidget::AllPagesView);
        // Lets the new view mode be laid out and painted before the window is captured.
        UserInput::ProcessEvents();
        EXPECT_TRUE(preview->grab().save(
            QString::fromStdString(::testing::TempDir() + "hs730_print_preview_all.png")));
        pages->setViewMode(QPrintPreviewWidget::SinglePageView);
        // Pages are numbered from 1, so this is the second page, the one after the title page.
        pages->setCurrentPage(2);
        pages->fitToWidth();
        UserInput::ProcessEvents();
        EXPECT_TRUE(preview->grab().save(QString::fromStdString(shot)));
        // Closes the preview; the command waits for this before it returns.
        static_cast<QDialog*>(preview)->reject();
    });
    Command(kPreview);
    // A null image means that the file is missing or cannot be read as a picture.
    EXPECT_FALSE(QImage(QString::fromStdString(shot)).isNull());
}

} // namespace
