#pragma once
// Which list of related items each focusable setting selects, by the
// setting's key (RelatedItemKey). The rows of the main window's panes and of
// the popups they open are the program's own (RelatedItemTables); each
// screen's folder registers the rows of its own settings once at start,
// before any related item is shown. The lists stay numbered in one table, so
// a list that settings of several screens select reads the same from each.
#include "ui/options/RelatedItemTables.h"

#include <span>
#include <vector>

// Adds the rows; a key already there keeps its list, so a folder that
// registers twice changes nothing.
void RegisterRelatedItemTypes(std::span<const RelatedItemTypeRow> rows);
// The list the setting selects; RelatedItemTables::kNoList when no row has
// its key.
int RelatedListOf(int rid);
// Every row, the program's own first, then the registered ones in the order
// registered; no end row.
const std::vector<RelatedItemTypeRow>& RelatedItemTypeRows();
