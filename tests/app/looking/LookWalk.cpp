#include "looking/LookWalk.h"

#include "looking/ReachableControls.h"

#include "main/TabPages.h"
#include "platform/grid/FlexGrid.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/testing/ModalDriver.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/windows/CWnd.h"
#include "ui/grid/CVSFlexGrid.h"

#include "support/FocusWalk.h"

#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <set>
#include <vector>

namespace {

// Each walk's focus round stops after this many controls; no window of the
// program has as many.
constexpr int kMostStops = 400;

// What a column of the grid shows: its texts, and which cells show a picture.
std::vector<std::string> ColumnTexts(const FlexGrid& grid, int col) {
    std::vector<std::string> texts;
    for (int row = 0; row < grid.Rows(); ++row)
        texts.push_back(grid.TextMatrix(row, col) + (grid.CellPicture(row, col).isNull() ? "" : "\x01"));
    return texts;
}

// Whether a press on the cell did more than make it current: it changed
// what the column shows, or a pane took it for an action of its own (such
// as stepping the value of the selected rows on), which leaves the current
// cell where it was. A press that opened an editor or a dialog only shows.
bool ActedOn(const FlexGrid& grid, int row, int col, const std::vector<std::string>& before, bool opened) {
    if (ColumnTexts(grid, col) != before)
        return true;
    const bool dataCell = row >= grid.FixedRows() && col >= grid.FixedCols();
    return dataCell && !opened && grid.EditWindow() == nullptr && (grid.Row() != row || grid.Col() != col);
}

} // namespace

LookWalk::LookWalk(ModalDriver& modal) : m_modal(modal) {
    m_modal.SetFallback(PressOk);
}

bool LookWalk::PressOk(CDialog& dialog) {
    UserInput::ProcessEvents();
    for (QPushButton* button : dialog.GetWidget()->findChildren<QPushButton*>())
        if (button->isVisible() && button->isEnabled() && button->text().remove('&') == "OK") {
            UserInput::Click(CWnd::FromWidget(button));
            break;
        }
    if (dialog.HasEnded())
        return true;
    dialog.EndDialog(IDCANCEL);
    return false;
}

LookWalk::~LookWalk() {
    m_modal.SetFallback(nullptr);
}

void LookWalk::FindActingCells(QWidget* window, const std::string& name) {
    m_modal.SetFallback([](CDialog& dialog) { dialog.EndDialog(IDCANCEL); });
    ForEachTabPage(window, name, [&](const std::string& page) {
        ForEachReachableGrid(window, [&](CVSFlexGrid& grid) { PressCells(grid, page, true); });
    });
    m_modal.SetFallback(PressOk);
}

void LookWalk::Walk(QWidget* window, const std::string& name) {
    ForEachTabPage(window, name, [&](const std::string& page) { WalkShown(window, page); });
}

void LookWalk::WalkShown(QWidget* window, const std::string& page) {
    TabRounds(window, false);
    TabRounds(window, true);
    PressEdits(window);
    ForEachReachableGrid(window, [&](CVSFlexGrid& grid) { PressCells(grid, page, false); });
    ForEachReachableGrid(window, [&](CVSFlexGrid& grid) { KeysIn(grid); });
    StepKeys(window);
}

// From every control a round has not reached yet, as a user who clicks
// into a part of the window and tabs on from there.
void LookWalk::TabRounds(QWidget* window, bool back) {
    CWnd* within = CWnd::FromWidget(window);
    std::set<CWnd*> reached;
    for (const QPointer<QWidget>& widget : ReachableControls(window)) {
        CWnd* control = StillReachable(widget);
        if (control == nullptr || reached.count(control) != 0 || !(control->GetStyle() & WS_TABSTOP) ||
            within == nullptr || !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        control->SetFocus();
        UserInput::ProcessEvents();
        if (!within->IsChild(CWnd::GetFocus()))
            continue;
        WalkFocus(
            within, back,
            [&](CWnd* focus) {
                reached.insert(focus);
                Stepped(std::string(back ? "Shift+Tab" : "Tab") + " to " +
                        std::to_string(focus->GetDlgCtrlID()));
            },
            kMostStops);
        CloseDroppedList();
    }
}

void LookWalk::PressEdits(QWidget* window) {
    for (const QPointer<QWidget>& widget : ReachableControls(window))
        if (CWnd* control = StillReachable(widget); control != nullptr && IsClass(*control, "Edit")) {
            const int id = control->GetDlgCtrlID();
            UserInput::Click(control);
            Stepped("a press on edit " + std::to_string(id));
        }
}

void LookWalk::PressCells(CVSFlexGrid& grid, const std::string& page, bool probing) {
    const QPointer<FlexGrid> flex = grid.GetControl();
    if (flex.isNull())
        return;
    const int id = grid.GetDlgCtrlID();
    QWidget* viewport = flex->viewport();
    for (int row = 0; !flex.isNull() && row < flex->Rows(); ++row)
        for (int col = 0; col < flex->Cols(); ++col) {
            if (flex.isNull() || !flex->isVisible() || !flex->isEnabled())
                return;
            // A press acts alike on every cell of a data column.
            const CellKey key{page, id, row < flex->FixedRows() ? row : -1, col};
            const QRect cell = flex->CellRect(row, col);
            // A cell with a picture is a check box or a play button: a
            // press there acts, as on a check box.
            if (flex->RowHidden(row) || flex->ColHidden(col) || cell.width() < 3 || cell.height() < 3 ||
                !flex->CellPicture(row, col).isNull() || m_acting.count(key) != 0 ||
                !viewport->rect().contains(cell.center()) ||
                !UserInput::PressMisses(viewport, cell.center()).empty())
                continue;
            const std::vector<std::string> before = ColumnTexts(*flex, col);
            const int dialogs = m_modal.Handled();
            const std::function<void()> putBack = !probing && m_keep ? m_keep() : nullptr;
            UserInput::ClickAt(viewport, cell.center());
            CloseDroppedList();
            const bool acted =
                flex.isNull() || ActedOn(*flex, row, col, before, m_modal.Handled() != dialogs);
            if (probing) {
                if (acted)
                    m_acting.insert(key);
                continue;
            }
            if (acted && putBack) {
                putBack();
                continue;
            }
            Stepped("a press on cell " + std::to_string(row) + "," + std::to_string(col) + " of grid " +
                    std::to_string(id));
        }
}

void LookWalk::KeysIn(CVSFlexGrid& grid) {
    const QPointer<QWidget> widget = grid.GetWidget();
    for (const int key : {Qt::Key_F2, Qt::Key_F4, Qt::Key_F5}) {
        if (StillReachable(widget) == nullptr)
            return;
        grid.SetFocus();
        UserInput::ProcessEvents();
        Key(key);
        CloseDroppedList();
        Key(Qt::Key_Tab);
    }
}

// The keys that step to the next or the previous channel or group, from the
// first edit of the window (the channel information steps channels with F2
// and F5, the group panes step groups with F2 and F4).
void LookWalk::StepKeys(QWidget* window) {
    for (const QPointer<QWidget>& widget : ReachableControls(window)) {
        CWnd* control = StillReachable(widget);
        if (control == nullptr || !IsClass(*control, "Edit") || !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        for (const int key : {Qt::Key_F2, Qt::Key_F5, Qt::Key_F4, Qt::Key_F2}) {
            if (StillReachable(widget) == nullptr)
                return;
            control->SetFocus();
            UserInput::ProcessEvents();
            Key(key);
            CloseDroppedList();
        }
        return;
    }
}

void LookWalk::Key(int qtKey) {
    CWnd* focus = CWnd::GetFocus();
    const int id = focus != nullptr ? focus->GetDlgCtrlID() : 0;
    UserInput::Key(qtKey);
    Stepped(QKeySequence(qtKey).toString().toStdString() + " in " + std::to_string(id));
}

void LookWalk::Stepped(const std::string& step) {
    ++m_steps;
    if (m_afterStep)
        m_afterStep(step);
}
