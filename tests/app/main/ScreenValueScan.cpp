#include "main/ScreenValueScan.h"

#include "main/TabPages.h"
#include "platform/grid/FlexGrid.h"
#include "platform/win/windows/CWnd.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

// The control's place on its screen: its id where it has one, else its kind.
std::string PlaceOf(const QWidget* widget, const char* kind) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget())
        if (const CWnd* wnd = CWnd::FromWidget(w); wnd != nullptr && wnd->GetDlgCtrlID() != 0)
            return std::string(kind) + " " + std::to_string(wnd->GetDlgCtrlID());
    return kind;
}

// The count of a drop-down list's rows and the first few of them.
std::string RowsOf(const QComboBox& combo) {
    std::string rows = std::to_string(combo.count()) + ":";
    for (int i = 0; i < std::min(combo.count(), 6); ++i)
        rows += " \"" + combo.itemText(i).toStdString() + "\"";
    return rows;
}

// A cell that shows the number its row's first cell names ("255" beside
// "No.255", or that first cell itself): a channel's or list entry's number.
bool NumbersItsRow(const FlexGrid& grid, int row, int col) {
    std::string number = grid.TextMatrix(row, 0);
    number.erase(0, number.find_first_of("0123456789"));
    return !number.empty() && grid.TextMatrix(row, col) == number;
}

// The erased patterns, each compiled once: a scan tries every one on every
// cell of every grid, and compiling a pattern costs far more than a match.
const std::vector<QRegularExpression>& CompiledErasedPatterns() {
    static const std::vector<QRegularExpression> compiled = [] {
        std::vector<QRegularExpression> expressions;
        for (const ErasedPattern& pattern : ErasedPatterns())
            expressions.emplace_back(QString::fromStdString(pattern.expression));
        return expressions;
    }();
    return compiled;
}

} // namespace

void ScreenValueScan::Scan(QWidget* window, const std::string& screen) {
    ForEachTabPage(window, screen, [&](const std::string& page) { ScanVisible(window, page); });
}

void ScreenValueScan::ScanVisible(QWidget* window, const std::string& screen) {
    for (QComboBox* combo : window->findChildren<QComboBox*>()) {
        if (!combo->isVisibleTo(window) || combo->parentWidget()->inherits("FlexGrid"))
            continue;
        // A disabled blank list is a setting that does not apply now.
        if (m_blankListsCount && combo->isEnabled() && combo->count() > 0 && combo->currentIndex() < 0 &&
            combo->currentText().isEmpty())
            Add(screen, PlaceOf(combo, "combo"), "no row chosen of " + RowsOf(*combo));
        CheckText(screen, PlaceOf(combo, "combo"), combo->currentText());
    }
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
        if (edit->isVisibleTo(window) && !qobject_cast<QComboBox*>(edit->parentWidget()))
            CheckText(screen, PlaceOf(edit, "edit"), edit->text());
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisibleTo(window))
            CheckText(screen, PlaceOf(label, "static"), label->text());
    for (FlexGrid* grid : window->findChildren<FlexGrid*>()) {
        if (!grid->isVisibleTo(window))
            continue;
        for (int row = 0; row < grid->Rows(); ++row)
            for (int col = 0; col < grid->Cols(); ++col)
                if (!grid->RowHidden(row) && !grid->ColHidden(col) && !NumbersItsRow(*grid, row, col))
                    CheckText(screen,
                              PlaceOf(grid, "grid") + " cell " + std::to_string(row) + "," +
                                  std::to_string(col),
                              grid->DisplayText(grid->TextMatrix(row, col)));
    }
}

void ScreenValueScan::CheckText(const std::string& screen, const std::string& place, const QString& text) {
    const std::vector<ErasedPattern>& patterns = ErasedPatterns();
    for (std::size_t i = 0; i < patterns.size(); ++i)
        if (CompiledErasedPatterns()[i].match(text).hasMatch())
            Add(screen, place, std::string(patterns[i].what) + " \"" + text.toStdString() + "\"");
}

void ScreenValueScan::Add(const std::string& screen, const std::string& place, const std::string& what) {
    // Controls beside a tab control are seen again on each of its pages.
    const std::string finding = place + ": " + what;
    for (const std::string& seen : m_findings)
        if (seen.size() > finding.size() &&
            seen.compare(seen.size() - finding.size(), finding.size(), finding) == 0 &&
            seen.rfind(screen, 0) == 0)
            return;
    m_findings.push_back(screen + ": " + finding);
}
