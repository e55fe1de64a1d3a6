#pragma once
// The tables of the search setting grid: the Digital Search switch, the two
// row stores its value columns choose from (filled again each time the grid
// is built, so a new display language starts from the English labels), and
// the "No." prefix of its numbered rows.
#include "share/tables/OptionItem.h"

#include <string>

// {0 "Disable"}, {6 "Enable"}: 6 is the Digital Search kind of a group.
OptionTable& DigitalSearchOptions();
constexpr int kDigitalSearchKind = 6;

// The RSSI threshold column: 22 rows, keys 0-20 labelled " 0" to " 20",
// then the end row.
OptionTable& SearchRssiRows();
void FillSearchRssiRows();
// The research time column: 256 rows, keys 1-255 labelled "0.1 sec" to
// "25.5 sec" (tenths of a second), then the end row.
OptionTable& SearchResearchTimeRows();
void FillSearchResearchTimeRows();

// Check-cell texts of the grid screens of this subject: " - " a cleared
// cell, the empty text a set one.
OptionTable& SearchCheckTexts();

// The prefix of the numbered row headers, "No." until the screen sets the
// translated common word.
std::string& SearchRowLabelPrefix();
