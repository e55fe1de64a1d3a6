#pragma once
// The check boxes of the Select Download dialog in display order, as a
// tree: level 0 a top group, 1 a sub-group, 2 an item. A group's box stands
// for every box below it up to the next box of its level or higher. The
// Telvex box is both a sub-group and its own only item, so it appears twice.
#include <span>

struct SelectiveItemRow {
    int control;
    int item;
    int level;
    const char* label;
};

inline constexpr int kTopGroupLevel = 0;
inline constexpr int kSubGroupLevel = 1;
inline constexpr int kLeafLevel = 2;

std::span<const SelectiveItemRow> SelectiveItemTree();
// The first row of the control; -1 when the tree has none.
int FindSelectiveItemRow(int control);
