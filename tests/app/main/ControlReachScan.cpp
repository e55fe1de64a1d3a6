#include "main/ControlReachScan.h"

#include "main/TabPages.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/windows/CWnd.h"
#include "platform/win/windows/WinStyles.h"
#include "ui/grid/CVSFlexGrid.h"

#include <QTabBar>
#include <QWidget>

#include <algorithm>
#include <strings.h>

namespace {

// The window classes a press acts on; a group box and a static take a
// press only as below.
const char* const kPressedClasses[] = {
    "Button",          "Edit",
    "ComboBox",        "ListBox",
    "SysListView32",   "SysTabControl32",
    "msctls_updown32", "ScrollBar",
    "Static",          CVSFlexGrid::kClassName,
};

bool TakesPresses(const CWnd& control) {
    const std::string name = control.GetClassName();
    const auto named = [&](const char* kind) { return ::strcasecmp(name.c_str(), kind) == 0; };
    if (std::none_of(std::begin(kPressedClasses), std::end(kPressedClasses), named))
        return false;
    const DWORD style = control.GetStyle();
    if (named("Button"))
        return (style & BS_TYPEMASK) != BS_GROUPBOX;
    if (named("Static"))
        return (style & SS_NOTIFY) != 0;
    return true;
}

// Where a user presses a control: in its middle; a tab control on each
// of its tabs, since the page it shows lies over the rest of it.
std::vector<QPoint> PressPoints(QWidget* control) {
    const auto* bar = control->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar)
        return {control->rect().center()};
    std::vector<QPoint> tabs;
    for (int tab = 0; tab < bar->count(); ++tab)
        if (bar->isTabVisible(tab))
            tabs.push_back(bar->mapTo(control, bar->tabRect(tab).center()));
    return tabs;
}

} // namespace

void ControlReachScan::Scan(QWidget* window, const std::string& screen) {
    ForEachTabPage(window, screen, [&](const std::string& page) { ScanShown(window, page); });
}

void ControlReachScan::ScanShown(QWidget* window, const std::string& screen) {
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const CWnd* control = CWnd::FromWidget(widget);
        // A control in a pane folded to nothing shows no part to press.
        if (control == nullptr || !widget->isVisible() || !widget->isEnabled() || !TakesPresses(*control) ||
            UserInput::ShownPart(widget).isEmpty())
            continue;
        ++m_looked;
        for (const QPoint& at : PressPoints(widget))
            if (const std::string misses = UserInput::PressMisses(widget, at); !misses.empty())
                m_findings.push_back(screen + ": " + misses);
    }
}
