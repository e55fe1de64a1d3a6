#pragma once
// The print service over Qt PrintSupport. The document becomes a rich-text
// document (as Qt reads it, see QtRichTextHtml), printed page by page (see
// PagedTextDocument); the
// print dialog (which also prints to PDF), the preview window and the
// page-setup dialog all work on one printer object kept for the program's
// run, so the page layout chosen once holds for later commands.
#include "platform/html/HtmlPrintService.h"

#include <memory>

class PagedTextDocument;
class PrintProgressWindow;
class QPrinter;
class QTextDocument;
class QWidget;

class QtHtmlPrintService : public HtmlPrintService {
public:
    QtHtmlPrintService();
    ~QtHtmlPrintService() override;

    void ShowProgress(const std::string& text) override;
    void AdvanceProgress(int amount) override;
    void CloseProgress() override;
    bool SetDocument(const std::string& html) override;
    void ClearDocument() override;
    void Execute(HtmlPrintCommand command) override;

    // The printer the commands use, made on first use.
    QPrinter& Printer();
    // The document taken last; null when there is none.
    QTextDocument* Document() const;
    PrintProgressWindow* Progress() const { return m_progress.get(); }

private:
    void Print(QWidget* parent);
    void Preview(QWidget* parent);
    void PageSetup(QWidget* parent);

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<PagedTextDocument> m_document;
    std::unique_ptr<PrintProgressWindow> m_progress;
};
