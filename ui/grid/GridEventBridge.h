#pragma once
// Carries the events of one grid control to the screen that hosts it: each
// FlexGrid event becomes a GridEvent with the grid's control id, goes to the
// host's handler table, and the handler's answers come back to the grid.
// The host is looked up at every event, so a screen that is rebuilt or a
// grid moved to another parent reaches the right handlers. What an edit of
// a cell (its text stored, a click, a key) changes is named by the cell's
// column heading and its row ("Name of No. 3"), for the box that may refuse
// it, where the screen's handler names it no better itself.
#include "platform/grid/FlexGridListener.h"
#include "ui/grid/GridEvent.h"

#include <functional>
#include <string>

class FlexGrid;
class GridEventHost;

class GridEventBridge : public FlexGridListener {
public:
    using HostFinder = std::function<GridEventHost*()>;

    // grid: the grid whose events these are, or null.
    GridEventBridge(unsigned int controlId, HostFinder findHost, const FlexGrid* grid = nullptr)
        : m_controlId(controlId), m_findHost(std::move(findHost)), m_grid(grid) {}

    void SelChange() override;
    void RowColChange() override;
    void MouseDown(short button, short shift, float x, float y, bool& cancel) override;
    void AfterSelChange(int oldRow, int oldCol, int newRow, int newCol) override;
    void BeforeEdit(int row, int col, bool& cancel) override;
    void StartEdit(int row, int col, bool& cancel) override;
    void ValidateEdit(int row, int col, bool& cancel) override;
    void AfterEdit(int row, int col) override;
    void KeyPressEdit(int row, int col, short& key) override;
    void KeyDownEdit(int row, int col, short& keyCode, short shift) override;
    void StartDrag(FlexGridDragData& data, std::int32_t& allowedEffects) override;
    void CompleteDrag(std::int32_t& effect) override;
    void DragDrop(const FlexGridDragData& data, std::int32_t& effect, short button, short shift, float x,
                  float y) override;
    void EditorCreated(int row, int col, QWidget* editor, bool isList) override;
    void Click() override;
    void DblClick() override;
    void KeyPress(short& key) override;

private:
    // Fires the event; the arguments as the handler left them.
    GridEvent Fire(int dispid, std::vector<GridVariant> args, const FlexGridDragData* data = nullptr);
    // The same for an edit of the cell.
    GridEvent FireEdit(int row, int col, int dispid, std::vector<GridVariant> args);
    std::string CellWords(int row, int col) const;
    int CurrentRow() const;
    int CurrentCol() const;

    unsigned int m_controlId;
    HostFinder m_findHost;
    const FlexGrid* m_grid;
};
