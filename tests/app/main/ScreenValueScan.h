#pragma once
// Looks at every value a screen shows, as a user reads it: the text of each
// visible edit, static and combo box, the chosen row of each combo box and
// every visible cell of each grid, on every page of its tab controls. It
// names each place where an erased value shows through (a pattern of one
// table) and, where asked, each enabled drop-down list that has rows but
// none chosen.
#include "support/ErasedPatterns.h"

#include <QString>

#include <string>
#include <vector>

class QWidget;

class ScreenValueScan {
public:
    // Whether a list with rows and none chosen counts: on a new document
    // every list has a choice, on an erased radio a blank list is right.
    explicit ScreenValueScan(bool blankListsCount) : m_blankListsCount(blankListsCount) {}
    // Scans the window and its children; a tab control's pages are chosen in
    // turn, as a user clicks them, and scanned each.
    void Scan(QWidget* window, const std::string& screen);
    // One line per finding: the screen, the control and what it shows.
    const std::vector<std::string>& Findings() const { return m_findings; }

private:
    void ScanVisible(QWidget* window, const std::string& screen);
    void CheckText(const std::string& screen, const std::string& place, const QString& text);
    void Add(const std::string& screen, const std::string& place, const std::string& what);

    bool m_blankListsCount;
    std::vector<std::string> m_findings;
};
