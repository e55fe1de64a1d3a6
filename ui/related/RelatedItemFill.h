#pragma once
// What the related-items table shows for the focused setting: the list the
// setting selects, the value of each of its rows (values pass) and then the
// names of the rows that got a value (names pass), paired from row 1.
#include "data/image/RadioDataImage.h"
#include "ui/options/RelatedItemContext.h"

#include <string>
#include <utility>
#include <vector>

struct RelatedItemRows {
    // 1 when a list was shown; 0 leaves the table empty under its header.
    int result = 0;
    // Name and value of each shown row, in list order.
    std::vector<std::pair<std::string, std::string>> rows;
};

// Nothing is shown for a setting without a list, nor for a list of the
// channel grid and its neighbour panes (0-33) while the selected cell may
// not be edited (cellState not 1), nor without an image.
RelatedItemRows ComputeRelatedItems(const RadioDataImage* image, RelatedItemContext& context, int id);
