// The printed radio as the print and its preview lay it out on paper: on
// every page of the document no tag or entity shows as text, a tag's own "<"
// and ">" show as they are, and no heading or value breaks inside a word.
#include "data/channels/ChannelDATA.h"
#include "data/image/RadioDataImage.h"
#include "platform/html/QtRichTextHtml.h"
#include "platform/win/windows/UiText.h"
#include "ui/print/PrintDocument.h"
#include "ui/print/PrintScreenRegistry.h"

#include "ProgramScreensFixture.h"
#include "PseudoLanguage.h"

#include <QAbstractTextDocumentLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kChannelsInUse = 30;
// Tag characters that are markup characters too.
constexpr char kTag[] = "<B>";

enum class Radio { DefaultFile, Erased, ChannelsInUse };

class PrintedRadioTest : public ProgramScreensFixture {};

// The radio printed: the default data file as it is, an erased radio as it
// uploads, or the default file with channels in use.
void Make(Radio radio, const RadioImageHolder& defaultFile, RadioImageHolder& made) {
    if (radio == Radio::Erased) {
        ResetRadioImage(made.Image());
        std::memset(made.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
        return;
    }
    made = defaultFile;
    for (int channel = 0; radio == Radio::ChannelsInUse && channel < kChannelsInUse; ++channel) {
        ChannelDATA row(made.Image(), channel, nullptr);
        row.SetInUse(1);
        row.SetTag(kTag);
        row.SetRxFrequency(450.0125 + channel * 0.0125, 0);
        row.SetDigitalFlag(static_cast<std::uint8_t>(channel % 2));
    }
}

// The document as the print and its preview lay it out: on an A4 page at
// the printer's resolution, inside the 2 cm margins (at 96 dots an inch,
// scaled to the printer) that Qt's print gives a document without its own.
std::unique_ptr<QTextDocument> LaidOutOnPaper(const std::string& html, QPrinter& printer) {
    auto document = std::make_unique<QTextDocument>();
    document->setHtml(UiText::ToQt(ToQtRichText(html)));
    document->documentLayout()->setPaintDevice(&printer);
    QTextFrameFormat root = document->rootFrame()->frameFormat();
    root.setMargin(2 / 2.54 * 96);
    document->rootFrame()->setFrameFormat(root);
    document->setPageSize(QSizeF(printer.width(), printer.height()));
    EXPECT_GT(document->pageCount(), 10);
    return document;
}

// Where a line of a block breaks between two characters of one word (no
// blank and no line break of its own on either side), with the block's text.
std::vector<std::string> WordsBrokenAcrossLines(const QTextDocument& document) {
    std::vector<std::string> broken;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const QTextLayout* layout = block.layout();
        for (int line = 1; layout && line < layout->lineCount(); ++line) {
            const int at = layout->lineAt(line).textStart();
            if (at <= 0 || at >= text.size())
                continue;
            const QChar before = text[at - 1];
            const QChar after = text[at];
            if (!before.isSpace() && !after.isSpace() && before != QChar::LineSeparator)
                broken.push_back((text.left(at) + "/" + text.mid(at)).toStdString());
        }
    }
    return broken;
}

TEST_F(PrintedRadioTest, EveryPageShowsItsMarkupAsMarkupAndBreaksNoWord) {
    for (int screen = 0; screen < static_cast<int>(PrintListScreen::Count); ++screen)
        ASSERT_TRUE(HasPrintScreen(static_cast<PrintListScreen>(screen))) << "print screen " << screen;
    const PseudoLanguage language(ResourceLoader::Current());
    const struct {
        const char* what;
        Radio radio;
        bool translated;
    } cases[] = {
        {"default file", Radio::DefaultFile, false},
        {"erased radio", Radio::Erased, false},
        {"channels in use", Radio::ChannelsInUse, false},
        {"erased radio, translated", Radio::Erased, true},
        {"channels in use, translated", Radio::ChannelsInUse, true},
    };
    ASSERT_EQ(std::size(cases), 5u);
    const std::string pseudo = dir.Write("pseudo.xml", language.Xml());
    const QRegularExpression markup("<[A-Za-z/!]|&#?[A-Za-z0-9]+;|(^|[^A-Za-z])(nbsp|amp|lt|gt|quot);");
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(LoadDisplayLanguage(c.translated ? pseudo : ""));
        RadioImageHolder radio;
        Make(c.radio, holder, radio);
        const std::unique_ptr<QTextDocument> paper =
            LaidOutOnPaper(BuildPrintDocument(radio.Image()), printer);
        QString text = paper->toPlainText();
        const qsizetype tags = text.count(kTag);
        EXPECT_GE(tags, c.radio == Radio::ChannelsInUse ? kChannelsInUse : 0);
        text.remove(kTag);
        const QRegularExpressionMatch shown = markup.match(text);
        EXPECT_FALSE(shown.hasMatch())
            << "\"" << shown.captured().toStdString() << "\" shows in: "
            << text.mid(std::max<qsizetype>(0, shown.capturedStart() - 60), 120).toStdString();
        // A translation's words may be longer than a page leaves room for;
        // the program's own are not.
        if (!c.translated)
            for (const std::string& words : WordsBrokenAcrossLines(*paper))
                ADD_FAILURE() << "broken inside a word: " << words;
    }
}

} // namespace
