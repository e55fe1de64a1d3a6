#pragma once
// The pages of a window's tab controls, each shown in turn as a user clicks
// its tab: look sees the window as it shows, then once on every further
// page (nested tab controls too), with the screen's name saying which
// page; each tab control then goes back to the page it showed.
#include <functional>
#include <string>

class QWidget;

void ForEachTabPage(QWidget* window, const std::string& screen,
                    const std::function<void(const std::string& screen)>& look);
