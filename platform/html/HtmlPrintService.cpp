#include "platform/html/HtmlPrintService.h"

#include "platform/html/QtHtmlPrintService.h"

namespace {

HtmlPrintService* g_installed = nullptr;

} // namespace

HtmlPrintService& GetHtmlPrintService() {
    if (g_installed)
        return *g_installed;
    static QtHtmlPrintService service;
    return service;
}

void SetHtmlPrintService(HtmlPrintService* service) {
    g_installed = service;
}
