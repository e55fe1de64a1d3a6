#include "main/TabPages.h"

#include "platform/win/testing/UserInput.h"
#include "platform/win/windows/CWnd.h"

#include <QPointer>
#include <QTabBar>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The tab control a tab bar belongs to.
CWnd* TabControlOf(QTabBar* bar) {
    for (QWidget* w = bar; w != nullptr; w = w->parentWidget())
        if (CWnd* wnd = CWnd::FromWidget(w))
            return wnd;
    return nullptr;
}

// A tab control as the window shows it, whichever widget stands for it: a
// look may make the window's panes anew, tab controls and all. Its place
// among the controls and its tabs' texts.
std::string TabsKey(QTabBar* bar) {
    std::string key;
    for (QWidget* w = bar; w != nullptr; w = w->parentWidget())
        if (CWnd* wnd = CWnd::FromWidget(w))
            key += std::to_string(wnd->GetDlgCtrlID()) + "/";
    for (int tab = 0; tab < bar->count(); ++tab)
        key += "|" + bar->tabText(tab).toStdString();
    return key;
}

// A tab bar gone meanwhile is passed over.
void LookOnEachPage(QWidget* window, const std::string& screen,
                    const std::function<void(const std::string& screen)>& look,
                    std::vector<std::string>& done) {
    look(screen);
    std::vector<QPointer<QTabBar>> bars;
    for (QTabBar* bar : window->findChildren<QTabBar*>())
        bars.emplace_back(bar);
    for (const QPointer<QTabBar>& kept : bars) {
        QTabBar* bar = kept.data();
        if (bar == nullptr || !bar->isVisibleTo(window) ||
            std::find(done.begin(), done.end(), TabsKey(bar)) != done.end())
            continue;
        done.push_back(TabsKey(bar));
        CWnd* tabs = TabControlOf(bar);
        const int shown = bar->currentIndex();
        for (int page = 0; tabs != nullptr && !kept.isNull() && page < bar->count(); ++page) {
            if (page == shown || !bar->isTabEnabled(page) || !bar->isTabVisible(page))
                continue;
            UserInput::ChooseTab(tabs, page);
            LookOnEachPage(window, screen + " page " + std::to_string(page + 1), look, done);
        }
        if (tabs != nullptr && !kept.isNull() && shown >= 0)
            UserInput::ChooseTab(tabs, shown);
    }
}

} // namespace

void ForEachTabPage(QWidget* window, const std::string& screen,
                    const std::function<void(const std::string& screen)>& look) {
    std::vector<std::string> done;
    LookOnEachPage(window, screen, look, done);
}
