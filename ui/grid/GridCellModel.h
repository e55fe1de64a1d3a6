#pragma once
// The data cells of a grid screen as the code that fills and reads them sees
// them: per cell a text, a back colour, a fore colour and a picture. A grid
// screen's rules (what a record shows in each column, what a cell text
// stores) are written against this model, so that they run on the screen's
// grid (FlexGridCellModel) and, without any window, on a model held in
// memory. Rows and columns are the grid's own, fixed ones included.
//
// Check cells and editability are coded in the cells themselves, as every
// grid screen codes them: a set check cell holds no text and a check
// picture, a clear one the text " - " and no picture; a cell is editable
// while its back colour is the enabled white.
#include "platform/grid/GridColor.h"

#include <string>

// The text of a clear check cell.
inline constexpr const char* kCheckCellOffText = " - ";

class GridCellModel {
public:
    // Pictures by number: none, or the screen's pictures in the order the
    // screen's model lists them (the check mark first).
    static constexpr int kNoPicture = 0;
    static constexpr int kCheckPicture = 1;
    static constexpr GridColor kEnabledColor = 0xFFFFFF;
    static constexpr GridColor kDisabledColor = 0xAAAAAA;

    virtual ~GridCellModel() = default;

    virtual long Rows() const = 0;
    virtual long Columns() const = 0;
    virtual std::string Text(long row, long column) const = 0;
    virtual void SetText(long row, long column, const std::string& text) = 0;
    virtual GridColor BackColor(long row, long column) const = 0;
    virtual void SetBackColor(long row, long column, GridColor color) = 0;
    virtual GridColor ForeColor(long row, long column) const = 0;
    virtual void SetForeColor(long row, long column, GridColor color) = 0;
    virtual int Picture(long row, long column) const = 0;
    virtual void SetPicture(long row, long column, int picture) = 0;

    // A check cell is set unless it holds " - ".
    bool IsChecked(long row, long column) const;
    // Set: no text and the picture; clear: " - " and no picture.
    void SetChecked(long row, long column, bool set, int picture = kCheckPicture);
    bool IsEnabled(long row, long column) const;
    void SetEnabled(long row, long column, bool enabled);
};
