#pragma once
// Building option tables whose rows are counted rather than listed: a run of
// keys labelled with numbers, between rows given one by one.
#include "share/tables/OptionItem.h"

#include <string>

void AppendOptionRow(OptionTable& table, int key, const std::string& label);
// Keys first..last, each labelled prefix + (key + labelOffset) in decimal.
void AppendNumberedRows(OptionTable& table, int first, int last, int labelOffset,
                        const std::string& prefix = "");
// The end row: key -1, empty label.
void EndOptionTable(OptionTable& table);
