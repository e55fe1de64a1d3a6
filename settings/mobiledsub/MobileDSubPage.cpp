/*
 * Prints a page as a three-column table with its own heading row. BuildHtml hands the column count
 * to the inherited table builder, and BuildCaptionHtml adds the headings after the inherited
 * caption.
 */
#include "settings/mobiledsub/MobileDSubPage.h"

#include "ui/print/HtmlTag.h"

namespace {

constexpr int kColumns = 3;

} // namespace

MobileDSubPage::MobileDSubPage(UINT templateId, SettingsScreen* container, RadioDataImage* image,
                               const SettingsScreenTables& tables, std::array<int, 3> headings)
    : SettingsPage(templateId, container, image, tables), m_headings(headings) {}

void MobileDSubPage::BuildHtml(std::string& out, RadioDataImage* image) {
    BuildControlTableHtml(out, image, kColumns, printTable);
}

void MobileDSubPage::BuildCaptionHtml(std::string& out, RadioDataImage* image, int columns) {
    SettingsPage::BuildCaptionHtml(out, image, columns);
    HtmlTag row(&out, "tr");
    for (int id : m_headings) {
        // 0 names no control, so there is no text to fetch and a non-breaking space fills the
        // cell.
        if (id == 0) {
            HtmlTag cell = HtmlTag::Borderless(&out, "th");
            out += "&nbsp;";
            continue;
        }
        std::string text;
        GetControlHtmlText(text, id);
        HtmlTag cell(&out, "th");
        out += text;
    }
}
