/*
 * Keeps the last print document with the image and setup types it was built from, and rebuilds it
 * only when one of these or the display language has changed.
 */
#include "app/commands/PrintHtmlCache.h"

#include "share/language/DisplayLanguage.h"
#include "share/program/XmlProfile.h"
#include "ui/panes/ViewSettings.h"
#include "ui/print/PrintDocument.h"

PrintHtmlCache g_PrintHtmlCache;

int GetFiveToneSetupType() {
    // Any stored value but 1 counts as 0.
    return GetProfileInt("SetupType", "FiveTone", 0) == 1 ? 1 : 0;
}

// The tags count: a renamed channel or group must print its new name.
bool IsPrintHtmlStale(const RadioDataImage* image) {
    const PrintHtmlCache& cache = g_PrintHtmlCache;
    // The built flag is tested first, so an unfilled cache is never compared.
    return !cache.built || CompareRadioImages(cache.image.Image(), image, 1) != 0 ||
           cache.fiveTone != GetFiveToneSetupType() || cache.scan != GetScanSetupType();
}

std::string BuildPrintHtml(RadioDataImage* image) {
    PrintHtmlCache& cache = g_PrintHtmlCache;
    if (IsPrintHtmlStale(image) || g_LanguageChanged) {
        CopyRadioImage(cache.image.Image(), image);
        cache.fiveTone = GetFiveToneSetupType();
        cache.scan = GetScanSetupType();
        cache.html = BuildPrintDocument(image);
        cache.built = true;
    }
    // Cleared only after the rebuild it forces.
    g_LanguageChanged = 0;
    return cache.html;
}
