#pragma once
// What a print, preview, page-setup or export command needs of the toolkit:
// a progress window that the user-interface thread advances between its
// steps, and an engine that takes an HTML document and prints it, previews
// it or sets up its pages, each with the user's prompt. The program uses the
// Qt service; tests install one that records what it is asked.
#include <string>

enum class HtmlPrintCommand { Print, Preview, PageSetup };

class HtmlPrintService {
public:
    virtual ~HtmlPrintService() = default;

    // The progress window: shown with its text and the bar at 0 of 100,
    // advanced by amounts, closed.
    virtual void ShowProgress(const std::string& text) = 0;
    virtual void AdvanceProgress(int amount) = 0;
    virtual void CloseProgress() = 0;

    // Takes the document (bytes of the program's code page); false when the
    // engine cannot make a document of it, which then holds none.
    virtual bool SetDocument(const std::string& html) = 0;
    // Forgets the document.
    virtual void ClearDocument() = 0;
    // The print dialog, the preview window or the page-setup dialog over the
    // document taken last; the page layout chosen stays for the next command.
    virtual void Execute(HtmlPrintCommand command) = 0;
};

// The service in use: the one installed, else the Qt service (made on first
// use and kept for the program's run, with its page layout).
HtmlPrintService& GetHtmlPrintService();
// Installs a service (null: back to the Qt service); the caller keeps it.
void SetHtmlPrintService(HtmlPrintService* service);
