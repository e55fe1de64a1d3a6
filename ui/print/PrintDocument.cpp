/*
 * Turns the print list into nested HTML: a container per page group, in it blocks by placement, in
 * them the screens' own HTML. BuildPrintBody walks the list and owns the container, while
 * AppendScreenToPrintLayout opens and closes blocks through the shared PrintLayoutState. Elements
 * close when their writers are reset, so the order of the resets is the order of the closing tags.
 */
#include "ui/print/PrintDocument.h"

#include "platform/win/windows/CWnd.h"
#include "share/language/DisplayLanguage.h"
#include "share/language/LanguageTable.h"
#include "ui/print/Header.h"
#include "ui/print/HtmlTag.h"
#include "ui/print/PrintableScreen.h"

namespace {

constexpr const char* kDocumentType = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                                      "\"http://www.w3.org/TR/html4/loose.dtd\">";

// Indexed by placement, so the order must follow the enum's values.
const char* const kPlacementClass[] = {"class=\"first\"", "class=\"second\"", "class=\"full\"",
                                       "class=\"footer\""};

void WriteEmptyParagraph(std::string& out) {
    HtmlTag paragraph(&out, "p");
}

// Deletes the owned screens when the body is done, however it ends.
struct OwnedScreens {
    const std::vector<PrintListEntry>& entries;
    ~OwnedScreens() {
        for (const PrintListEntry& entry : entries)
            if (entry.owned)
                delete entry.screen;
    }
};

void ReleaseWindow(const PrintListEntry& entry) {
    if (!entry.releaseWindow || !entry.screen)
        return;
    CWnd* window = entry.screen->GetScreenWindow();
    if (window && window->GetSafeHwnd())
        window->DestroyWindow();
}

// Ends the current page of a screen printed in pages: a footer block (the
// page break) closes its container.
void BreakPage(PrintLayoutState& state, std::string& out, std::optional<HtmlTag>& container) {
    // The block closes first, so that the footer stands beside it in the container and not inside
    // it.
    state.openBlock.reset();
    { HtmlTag footer(&out, "div", kPlacementClass[kPlacementFooter]); }
    // Makes the next page of the same screen count as a change of placement, which opens a fresh
    // block for it in the new container.
    state.lastPlacement = kPlacementFooter;
    container.reset();
}

} // namespace

bool AppendScreenToPrintLayout(PrintLayoutState& state, std::string& out, PrintableScreen* screen,
                               RadioDataImage* image, PrintPlacement placement, bool createWindow) {
    if (placement != state.lastPlacement) {
        if (state.openBlock) {
            state.openBlock.reset();
            // No gap between a first and a second column, so that both floats start at the same
            // height.
            const bool columnPair = state.lastPlacement == kPlacementFirst && placement == kPlacementSecond;
            if (!columnPair && placement != kPlacementFooter)
                WriteEmptyParagraph(out);
        }
        state.openBlock.emplace(&out, "div", kPlacementClass[placement]);
    }
    bool more = false;
    // A footer's block closes as soon as it is opened. A footer straight after another opens none,
    // so the page break is not doubled.
    if (placement == kPlacementFooter)
        state.openBlock.reset();
    else if (screen)
        screen->GetHtml(out, image, &more, createWindow);
    state.lastPlacement = placement;
    return more;
}

std::string BuildPrintBody(RadioDataImage* image) {
    const std::vector<PrintListEntry> entries = BuildPrintableScreenList(image);
    // Declared after the list it refers to, so it is destroyed, and deletes the screens, while the
    // list still exists.
    const OwnedScreens owned{entries};
    std::string out;
    PrintLayoutState state;
    std::optional<HtmlTag> container;
    bool createWindow = true;
    PrintableScreen* lastScreen = nullptr;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const PrintListEntry& entry = entries[i];
        // Only a rendering that reports no further page counts as a part: a grid of three pages
        // with parts 1 takes three turns.
        for (int rendered = 0; rendered < entry.parts;) {
            if (!container)
                container.emplace(&out, "div", "class=\"container\"");
            const bool more =
                AppendScreenToPrintLayout(state, out, entry.screen, image, entry.placement, createWindow);
            if (entry.placement == kPlacementFooter)
                container.reset();
            else
                lastScreen = entry.screen;
            createWindow = false;
            if (more)
                BreakPage(state, out, container);
            else
                ++rendered;
        }
        ReleaseWindow(entry);
        if (i + 1 < entries.size()) {
            const PrintListEntry& next = entries[i + 1];
            // Footers leave lastScreen alone, so a screen that goes on after a footer is not
            // treated as a new one.
            createWindow = next.screen != lastScreen;
            // The paragraph lands in the block still open, so between two columns it ends the
            // first one.
            if (next.placement == kPlacementFirst || next.placement == kPlacementSecond)
                WriteEmptyParagraph(out);
        }
    }
    // Both writers append to out when destroyed, so they must close before it is returned, the
    // inner block first.
    state.openBlock.reset();
    container.reset();
    return out;
}

std::string BuildPrintDocument(RadioDataImage* image) {
    g_PrintingHtml = true;
    RefreshCheckTexts();
    std::string out = kDocumentType;
    {
        HtmlTag html(&out, "html");
        {
            Header header(GetPrintFontFace(), GetPrintCharset());
            header.BuildHeadHtml(out, image, nullptr);
        }
        HtmlTag body(&out, "body");
        {
            HtmlTag title(&out, "p", "class=\"title\"");
            out += kPrintTitle;
        }
        out += BuildPrintBody(image);
    }
    g_PrintingHtml = false;
    return out;
}
