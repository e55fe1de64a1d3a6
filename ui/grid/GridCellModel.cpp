/*
 * Codes a check cell's state in its text and a cell's editability in its back colour, and reads
 * both back from the cells alone, with no flag kept beside them.
 */
#include "ui/grid/GridCellModel.h"

bool GridCellModel::IsChecked(long row, long column) const {
    return Text(row, column) != kCheckCellOffText;
}

void GridCellModel::SetChecked(long row, long column, bool set, int picture) {
    SetText(row, column, set ? "" : kCheckCellOffText);
    SetPicture(row, column, set ? picture : kNoPicture);
}

bool GridCellModel::IsEnabled(long row, long column) const {
    return BackColor(row, column) == kEnabledColor;
}

void GridCellModel::SetEnabled(long row, long column, bool enabled) {
    SetBackColor(row, column, enabled ? kEnabledColor : kDisabledColor);
}
