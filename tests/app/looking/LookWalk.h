#pragma once
// What a user does who only looks at a window, on every page of its tab
// controls: the focus taken round with Tab and back with Shift+Tab from
// every control it can stop at; a press on every control that a press only
// gives the focus to (the edits) and on every cell a grid shows but check
// boxes and play buttons; in each grid F2, F4 and F5, each followed by Tab;
// and from the first edit the step keys F2, F5 and F4. A dialog that opens
// on the way is closed with its OK, untouched; a list dropped down is
// closed without a choice. A press on a cell that does more than make it
// current (a value that steps on with each press) is the user's edit, not a
// look: in a dialog FindActingCells finds such cells first, on a window
// then thrown away; in a window that stores as the user goes, what such a
// press changed is put back (UndoActingPresses).
#include <QPoint>

#include <functional>
#include <set>
#include <string>
#include <tuple>

class CDialog;
class CVSFlexGrid;
class CWnd;
class ModalDriver;
class QWidget;

class LookWalk {
public:
    explicit LookWalk(ModalDriver& modal);
    ~LookWalk();
    LookWalk(const LookWalk&) = delete;
    LookWalk& operator=(const LookWalk&) = delete;

    // Presses every cell of the window's grids, on every page, cancelling
    // any dialog a press opens, and keeps the cells whose text or picture
    // the press changed; the walk leaves them alone. The window is to be
    // cancelled, or its document put back, afterwards.
    void FindActingCells(QWidget* window, const std::string& name);
    void Walk(QWidget* window, const std::string& name);
    // OK as a user presses it; a dialog that does not offer it (nothing
    // chosen yet) or refuses it is closed without it. Whether OK closed it.
    static bool PressOk(CDialog& dialog);
    // Before each press on a cell keep calls for what the document holds and
    // answers how to put it back, for when the press acted.
    void UndoActingPresses(std::function<std::function<void()>()> keep) { m_keep = std::move(keep); }
    // How many steps were taken (keys, presses), over every walk.
    int Steps() const { return m_steps; }
    // Called after each step with what the step was, for a window that
    // stores as the user goes: the first step that changed something.
    void AfterEachStep(std::function<void(const std::string& step)> look) { m_afterStep = std::move(look); }

private:
    void WalkShown(QWidget* window, const std::string& page);
    void TabRounds(QWidget* window, bool back);
    void PressEdits(QWidget* window);
    // Every cell the grid shows but those a press acts on; while probing,
    // those whose press changed them become known as acting.
    void PressCells(CVSFlexGrid& grid, const std::string& page, bool probing);
    // F2, F4 and F5, each followed by Tab, with the focus in the grid.
    void KeysIn(CVSFlexGrid& grid);
    void StepKeys(QWidget* window);
    void Key(int qtKey);
    void Stepped(const std::string& step);

    ModalDriver& m_modal;
    int m_steps = 0;
    // The acting cells: page, grid id, row (-1 for every data row) and column.
    using CellKey = std::tuple<std::string, int, int, int>;
    std::set<CellKey> m_acting;
    std::function<void(const std::string&)> m_afterStep;
    std::function<std::function<void()>()> m_keep;
};
