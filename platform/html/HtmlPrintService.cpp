#include "platform/html/HtmlPrintService.h"

#include "platform/html/QtHtmlPrintService.h"

namespace {

HtmlPrintService* g_installed = nullptr;

} // namespace

HtmlPrintService& GetHtmlPrintService() {
    if (g_installed)
        return *g_installed;
    // Never deleted: its printer must not outlive the application object,
    // which goes first when the program ends.
    static QtHtmlPrintService* service = new QtHtmlPrintService;
    return *service;
}

void SetHtmlPrintService(HtmlPrintService* service) {
    g_installed = service;
}
