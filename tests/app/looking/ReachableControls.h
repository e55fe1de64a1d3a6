#pragma once
// The controls of a window a user can reach now, as the walks over every
// window find them: shown, enabled, within the part of the window that shows.
#include "ui/grid/CVSFlexGrid.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class CWnd;

// Kept as widgets, since a step may make a pane anew and so destroy the
// controls a walk has not come to.
std::vector<QPointer<QWidget>> ReachableControls(QWidget* window);
// The control of a widget still there and still reachable; null otherwise.
CWnd* StillReachable(const QPointer<QWidget>& widget);
bool IsClass(const CWnd& control, const char* name);
// Closes a list dropped down, as a press elsewhere does.
void CloseDroppedList();

// Each grid of the window a user can reach, as the walk comes to it.
template <typename Visit> void ForEachReachableGrid(QWidget* window, Visit visit) {
    for (const QPointer<QWidget>& widget : ReachableControls(window))
        if (auto* grid = dynamic_cast<CVSFlexGrid*>(StillReachable(widget)))
            visit(*grid);
}
