#pragma once
// The cells of a screen's grid control as a GridCellModel: every read and
// write is one call of the grid wrapper, so the grid stays the only place
// the cells live. Picture numbers 1, 2, ... are the pictures the screen
// hands over, in that order.
#include "platform/grid/GridVariant.h"
#include "ui/grid/GridCellModel.h"

#include <QPixmap>
#include <vector>

class CVSFlexGrid;

class FlexGridCellModel : public GridCellModel {
public:
    FlexGridCellModel(CVSFlexGrid* grid, std::vector<QPixmap> pictures);

    long Rows() const override;
    long Columns() const override;
    std::string Text(long row, long column) const override;
    void SetText(long row, long column, const std::string& text) override;
    GridColor BackColor(long row, long column) const override;
    void SetBackColor(long row, long column, GridColor color) override;
    GridColor ForeColor(long row, long column) const override;
    void SetForeColor(long row, long column, GridColor color) override;
    int Picture(long row, long column) const override;
    void SetPicture(long row, long column, int picture) override;

    CVSFlexGrid* Grid() const { return m_grid; }

private:
    GridColor CellColor(long setting, long row, long column) const;
    void SetCellSetting(long setting, long row, long column, const GridVariant& value);

    CVSFlexGrid* m_grid;
    std::vector<QPixmap> m_pictures;
};
