#pragma once
// Looks where a user presses to work each control of a window: at the
// centre of every visible, enabled control a press acts on (buttons but
// group boxes, edits, combo and list boxes, list views, up-down controls,
// scroll bars, grids and statics that report clicks), and at each tab of
// a tab control (the page it shows lies over the rest of it), on every
// page of the window's tab controls. A press there must reach the control
// or a part of it, as the window system finds what lies on top; it names
// each control that a widget lies over, or that lies out of view.
#include <QPoint>

#include <string>
#include <vector>

class QWidget;

class ControlReachScan {
public:
    void Scan(QWidget* window, const std::string& screen);
    // One line per control a press at its centre misses: the screen, the
    // control and what the press reaches instead.
    const std::vector<std::string>& Findings() const { return m_findings; }
    // How many controls were looked at.
    int Looked() const { return m_looked; }

private:
    void ScanShown(QWidget* window, const std::string& screen);

    std::vector<std::string> m_findings;
    int m_looked = 0;
};
