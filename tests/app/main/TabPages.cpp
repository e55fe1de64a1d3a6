#include "main/TabPages.h"

#include "platform/win/testing/UserInput.h"
#include "platform/win/windows/CWnd.h"

#include <QTabBar>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

// The tab control a tab bar belongs to.
CWnd* TabControlOf(QTabBar* bar) {
    for (QWidget* w = bar; w != nullptr; w = w->parentWidget())
        if (CWnd* wnd = CWnd::FromWidget(w))
            return wnd;
    return nullptr;
}

void LookOnEachPage(QWidget* window, const std::string& screen,
                    const std::function<void(const std::string& screen)>& look, std::vector<QTabBar*>& done) {
    look(screen);
    for (QTabBar* bar : window->findChildren<QTabBar*>()) {
        if (!bar->isVisibleTo(window) || std::find(done.begin(), done.end(), bar) != done.end())
            continue;
        done.push_back(bar);
        CWnd* tabs = TabControlOf(bar);
        const int shown = bar->currentIndex();
        for (int page = 0; tabs != nullptr && page < bar->count(); ++page) {
            if (page == shown || !bar->isTabEnabled(page) || !bar->isTabVisible(page))
                continue;
            UserInput::ChooseTab(tabs, page);
            LookOnEachPage(window, screen + " page " + std::to_string(page + 1), look, done);
        }
        if (tabs != nullptr && shown >= 0)
            UserInput::ChooseTab(tabs, shown);
    }
}

} // namespace

void ForEachTabPage(QWidget* window, const std::string& screen,
                    const std::function<void(const std::string& screen)>& look) {
    std::vector<QTabBar*> done;
    LookOnEachPage(window, screen, look, done);
}
