/*
 * Turns a copy of the document's image into HTML and either hands it to the print service or
 * writes it to a chosen file. RunPrintCommand picks the path; both get their text from
 * BuildPrintHtml and close the progress window before any further dialog opens.
 */
#include "app/commands/HtmlPrinter.h"

#include "app/commands/PrintHtmlCache.h"
#include "app/document/CHestaraDoc.h"
#include "data/files/DataFileText.h"
#include "platform/html/HtmlPrintService.h"
#include "platform/html/ScopedPrintProgress.h"
#include "platform/sys/core/MessageBoxService.h"
#include "platform/win/dialogs/CFileDialog.h"
#include "resources/ResourceIds.h"
#include "share/language/Translation.h"
#include "ui/controls/DialogHelpers.h"

#include <algorithm>

namespace {

constexpr unsigned kPleaseWaitText = IDS_PLEASE_WAIT;
constexpr unsigned kPrintDataFailedText = IDS_PRINT_DATA_FAILED;
constexpr unsigned kCannotWriteFileText = IDS_CANNOT_WRITE_FILE;
constexpr const char* kHtmlFilter = "Html Files(*.html)|*.html||";

HtmlPrintCommand CommandOf(UINT id) {
    switch (id) {
    case kPrintPreviewCommand:
        return HtmlPrintCommand::Preview;
    case kPageSetupCommand:
        return HtmlPrintCommand::PageSetup;
    // Every id other than preview and page setup prints, so callers test the id with
    // IsPrintCommand first.
    default:
        return HtmlPrintCommand::Print;
    }
}

// The translated message with the file's name in place of its "%s" (the
// translation is text, never a format the program trusts).
std::string CannotWriteMessage(const std::string& path) {
    std::string text = LoadTranslatedString(kCannotWriteFileText);
    const std::size_t at = text.find("%s");
    // A translation without "%s" still names the file, on a line of its own. Only the first "%s"
    // is replaced, and one inside the path stays as it is.
    return at == std::string::npos ? text + "\n" + path : text.replace(at, 2, path);
}

} // namespace

void RunBrowserPrintCommand(RadioDataImage* image, UINT command) {
    HtmlPrintService& service = GetHtmlPrintService();
    ScopedPrintProgress progress(service, LoadTranslatedString(kPleaseWaitText));
    // The steps add up to 100: 10 here, then 30 after the clearing, 30 after the build and 30
    // after the hand-over.
    progress.Advance(10);
    service.ClearDocument();
    progress.Advance(30);
    const std::string html = BuildPrintHtml(image);
    progress.Advance(30);
    const bool taken = service.SetDocument(html);
    progress.Advance(30);
    // The bar is full: the print dialog or preview window takes over.
    progress.Close();
    // The result is kept until the bar is closed, so the message does not appear behind or beside
    // it.
    if (!taken) {
        HSMessageBox(LoadTranslatedString(kPrintDataFailedText), "", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    service.Execute(CommandOf(command));
    // The service keeps no document once the command has returned.
    service.ClearDocument();
}

void ExportHtmlFile(RadioDataImage* image, std::string& lastExportPath, CWnd* owner) {
    CFileDialog dialog(FALSE, "html", "", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kHtmlFilter, owner);
    SetFileDialogFolder(lastExportPath, &dialog);
    // Cancel leaves before the last export path is changed.
    if (dialog.DoModal() != IDOK)
        return;
    const std::string path = dialog.GetPathName();
    // Stored before the write, so the next export starts in this folder even if the write fails.
    lastExportPath = path;
    ScopedPrintProgress progress(GetHtmlPrintService(), LoadTranslatedString(kPleaseWaitText));
    progress.Advance(20);
    const std::string html = BuildPrintHtml(image);
    progress.Advance(40);
    const bool written = WriteTextFile(path, html);
    progress.Advance(40);
    progress.Close();
    if (!written)
        HSMessageBox(CannotWriteMessage(path), "", MB_OK | MB_ICONEXCLAMATION);
}

bool IsPrintCommand(UINT id) {
    return std::find(std::begin(kPrintCommands), std::end(kPrintCommands), id) != std::end(kPrintCommands);
}

void RunPrintCommand(UINT id, CHestaraDoc& document, CWnd* owner) {
    // Made anew for each command and released on return, so the HTML is built from the copy and
    // not from the document's own image.
    RadioImageHolder copy = document.MakeWorkingCopy();
    if (id == kExportCommand)
        ExportHtmlFile(copy.Image(), document.LastExportPath(), owner);
    else
        RunBrowserPrintCommand(copy.Image(), id);
}
