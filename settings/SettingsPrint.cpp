/*
 * Helpers that prepare table rows and header markup for the settings prints. PrintRows and
 * WithCheckBoxRowsTwice return copies closed by an end row, so the result can be walked like the
 * source table. PrintCheckBoxCaption relies on the doubled rows that WithCheckBoxRowsTwice makes.
 */
#include "settings/SettingsPrint.h"

#include "platform/sys/core/TextUtil.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/print/HtmlTag.h"

std::vector<RestrictionEntry> PrintRows(const RestrictionEntry* table, int firstControl, int lastControl) {
    std::vector<RestrictionEntry> rows;
    const RestrictionEntry* row = table;
    // If the table lacks firstControl, the search stops at the end row and the result is that end
    // row alone.
    while (row->controlId != kRestrictionEndId && row->controlId != firstControl)
        ++row;
    for (; row->controlId != kRestrictionEndId; ++row) {
        rows.push_back(*row);
        // Tested after the copy, so equal first and last ids give one row. If lastControl does not
        // follow, the rows run to the end of the table.
        if (row->controlId == lastControl)
            break;
    }
    rows.push_back({kRestrictionEndId, 0, nullptr});
    return rows;
}

void BuildGroupCaptionHtml(std::string& out, int columns, const std::string& text) {
    { HtmlTag colgroup(&out, "colgroup", FormatString("span=\"%d\"", columns)); }
    // The row and header objects live until the function returns, so the caption is appended while
    // both are open.
    HtmlTag row(&out, "tr");
    HtmlTag header(&out, "th", FormatString("colspan=\"%d\"", columns));
    out.append("[").append(text).append("]");
}

void BuildCodeTableCaptionHtml(std::string& out, int columns, const std::vector<std::string>& headings) {
    { HtmlTag colgroup(&out, "colgroup", FormatString("span=\"%d\"", columns)); }
    {
        HtmlTag row(&out, "tr");
        HtmlTag header(&out, "th", FormatString("colspan=\"%d\"", columns));
    }
    HtmlTag row(&out, "tr");
    {
        HtmlTag blank(&out, "th", "class=\"borderless\"");
        out.append("&nbsp;");
    }
    for (const std::string& heading : headings) {
        HtmlTag cell(&out, "th");
        out.append(heading);
    }
}

std::vector<RestrictionEntry> WithCheckBoxRowsTwice(const RestrictionEntry* table, CWnd* dialog) {
    std::vector<RestrictionEntry> rows;
    for (const RestrictionEntry* row = table; row->controlId != kRestrictionEndId; ++row) {
        rows.push_back(*row);
        // A check box 5 followed by an edit 6 gives the rows 5, 5, 6 and the end row.
        if (IsCheckBoxControl(dialog->GetDlgItem(row->controlId)))
            rows.push_back(*row);
    }
    rows.push_back({kRestrictionEndId, 0, nullptr});
    return rows;
}

bool PrintCheckBoxCaption(CWnd* dialog, int controlId, int* last, std::string* out) {
    CWnd* control = dialog->GetDlgItem(controlId);
    // For box 7 entered twice with *last at 0, the first call sets *last to 7 and returns true;
    // the second finds 7, resets it to 0 and returns false. The caller keeps *last between calls
    // and starts it at 0. On false, out is left alone.
    if (!IsCheckBoxControl(control) || *last == controlId) {
        *last = 0;
        return false;
    }
    *last = controlId;
    *out = control->GetWindowText();
    return true;
}
