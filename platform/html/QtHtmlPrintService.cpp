/*
 * Takes HTML in the system code page, turns it into a paged rich-text document and runs the print,
 * preview and page-setup dialogs on it. A document has to be accepted by SetDocument before
 * Execute can draw anything; without one the dialogs still open but no page is painted. The
 * progress window is independent of the document, and advancing it while it is closed does
 * nothing.
 */
#include "platform/html/QtHtmlPrintService.h"

#include "platform/html/PagedTextDocument.h"
#include "platform/html/PrintProgressWindow.h"
#include "platform/html/QtRichTextHtml.h"
#include "platform/sys/core/CodePage.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

// Defined here because destroying the unique_ptr members needs their complete types, which the
// header only declares.
QtHtmlPrintService::QtHtmlPrintService() = default;
QtHtmlPrintService::~QtHtmlPrintService() = default;

QTextDocument* QtHtmlPrintService::Document() const {
    return m_document ? &m_document->Document() : nullptr;
}

void QtHtmlPrintService::ShowProgress(const std::string& text) {
    m_progress = std::make_unique<PrintProgressWindow>(text);
}

void QtHtmlPrintService::AdvanceProgress(int amount) {
    if (m_progress)
        m_progress->Advance(amount);
}

void QtHtmlPrintService::CloseProgress() {
    m_progress.reset();
}

bool QtHtmlPrintService::SetDocument(const std::string& html) {
    // The old document goes first, so a refused one leaves none behind and a later print cannot
    // draw outdated pages.
    m_document.reset();
    const std::string utf8 = CodePageToUtf8(ToQtRichText(html), GetSystemCodePage());
    auto document = std::make_unique<PagedTextDocument>();
    document->Document().setHtml(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    if (document->Document().isEmpty())
        return false;
    m_document = std::move(document);
    return true;
}

void QtHtmlPrintService::ClearDocument() {
    m_document.reset();
}

QPrinter& QtHtmlPrintService::Printer() {
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void QtHtmlPrintService::Execute(HtmlPrintCommand command) {
    // Null when no window of the program is active; the dialogs then open without a parent.
    QWidget* parent = QApplication::activeWindow();
    switch (command) {
    case HtmlPrintCommand::Print:
        Print(parent);
        break;
    case HtmlPrintCommand::Preview:
        Preview(parent);
        break;
    case HtmlPrintCommand::PageSetup:
        PageSetup(parent);
        break;
    }
}

void QtHtmlPrintService::Print(QWidget* parent) {
    QPrintDialog dialog(&Printer(), parent);
    if (dialog.exec() == QDialog::Accepted && m_document)
        m_document->Print(Printer());
}

void QtHtmlPrintService::Preview(QWidget* parent) {
    QPrintPreviewDialog preview(&Printer(), parent);
    // The preview emits this whenever it needs its pages drawn, possibly several times while it is
    // open, so the handler must be repeatable. The dialog is the connection's context, which ends
    // the connection with it.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [this](QPrinter* printer) {
        if (m_document)
            m_document->Print(*printer);
    });
    preview.exec();
}

void QtHtmlPrintService::PageSetup(QWidget* parent) {
    QPageSetupDialog dialog(&Printer(), parent);
    dialog.exec();
}
