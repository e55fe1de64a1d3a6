#pragma once
// A grid's cells held in memory, for running a grid screen's fill, store,
// edit and paste rules without a window. Cells start as the grid control's
// do: no text, the white back colour of a data cell, black text and no
// picture. Out-of-range cells read empty and ignore writes, as the grid's.
#include "ui/grid/GridCellModel.h"

#include <string>
#include <vector>

class HeadlessGridCells : public GridCellModel {
public:
    struct Cell {
        std::string text;
        GridColor back = kEnabledColor;
        GridColor fore = 0;
        int picture = kNoPicture;
    };

    HeadlessGridCells(long rows, long columns)
        : m_rows(rows), m_columns(columns), m_cells(static_cast<std::size_t>(rows * columns)) {}

    long Rows() const override { return m_rows; }
    long Columns() const override { return m_columns; }
    std::string Text(long row, long column) const override { return At(row, column).text; }
    void SetText(long row, long column, const std::string& text) override {
        if (Cell* cell = Find(row, column))
            cell->text = text;
    }
    GridColor BackColor(long row, long column) const override { return At(row, column).back; }
    void SetBackColor(long row, long column, GridColor color) override {
        if (Cell* cell = Find(row, column))
            cell->back = color;
    }
    GridColor ForeColor(long row, long column) const override { return At(row, column).fore; }
    void SetForeColor(long row, long column, GridColor color) override {
        if (Cell* cell = Find(row, column))
            cell->fore = color;
    }
    int Picture(long row, long column) const override { return At(row, column).picture; }
    void SetPicture(long row, long column, int picture) override {
        if (Cell* cell = Find(row, column))
            cell->picture = picture;
    }

private:
    Cell* Find(long row, long column) {
        if (row < 0 || row >= m_rows || column < 0 || column >= m_columns)
            return nullptr;
        return &m_cells[static_cast<std::size_t>(row * m_columns + column)];
    }
    const Cell& At(long row, long column) const {
        static const Cell none{"", 0, 0, kNoPicture};
        if (row < 0 || row >= m_rows || column < 0 || column >= m_columns)
            return none;
        return m_cells[static_cast<std::size_t>(row * m_columns + column)];
    }

    long m_rows;
    long m_columns;
    std::vector<Cell> m_cells;
};
