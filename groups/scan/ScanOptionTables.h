#pragma once
// The option tables and row stores of the scan screens: the Scan Setting
// dialog's two pages and the expert scan grid. Tables keep their keys and
// row order for the run and are translated in place; a row store has a
// fixed capacity (its end row included) and is filled again each time its
// screen is set up. No fill writes past a store's capacity: a longer source
// is cut so that its last row is the end row.
#include "share/tables/OptionItem.h"

#include <cstddef>

// {0 "Scan"}, {1 "Vote"}.
OptionTable& ScanTypeOptions();
// 0 "Disable", then 5 "0.5 sec" to 75 "7.5 sec" in half seconds (keys in
// tenths of a second).
OptionTable& PriCheckTimeOptions();
// 0 "PRI-1 CH", 1 "PRI-2 CH", 2 "CH Position", 2 "Current CH", 3 "Last Busy
// CH", 4 "Select CH", 5 "Vote": key 2 stands twice, and at most one of its
// rows is offered (by the radio's display).
OptionTable& ScanRevertChOptions();
// The group numbers of the scan screens' group combos: keys 0-15 labelled
// "Grp01" to "Grp16", the end row, then 16 rows of key 0 (33 rows in all):
// a 17th group in use takes the end row's key, so the list ends after Grp16.
OptionTable& ScanGroupNumberOptions();
// The channel table handed to the same combos: keys 0-15 all "CH", the end
// row, then 16 rows of key 0.
OptionTable& ScanChannelOptions();

// Expert grid.
// {0 "Identical"}, {1 "Individual"}.
OptionTable& ScanSettingTypeOptions();
// {0 "PRI-1"}, {1 "PRI-2"}, {2 "CH Posi"}, {3 "Last Busy"}, {4 "Select"}, {5 "Vote"}.
OptionTable& ScanRevertShortOptions();
// The texts of a check cell: {0 " - "} cleared, {1 ""} set.
OptionTable& ScanGridCheckTexts();
// The label of the group scan row: {0 "Grp SC"} (and {0 "CB Grp"}, never shown).
OptionTable& GroupScanRowLabels();

// Row stores and their capacities.
constexpr std::size_t kScanDisplayRowsCapacity = 6;
constexpr std::size_t kResumeTimeRowsCapacity = 256;
OptionTable& ScanDisplayRows1();       // page 1 "Scan Display"
OptionTable& ScanDisplayRows2();       // page 2 "Scan Display"
OptionTable& ScanResumeTimeRows1();    // page 1 resume times
OptionTable& ScanResumeTimeRows2();    // page 2 resume times
OptionTable& ScanGridTypeRows();       // 3 rows: column Scan Type
OptionTable& ScanGridDualWatchRows();  // 17 rows: column Pri Check Time
OptionTable& ScanGridRevertRows();     // 7 rows: column Scan Revert CH
OptionTable& ScanGridDisplayRows();    // 6 rows: column Scan Display
OptionTable& ScanGridResumeTimeRows(); // 256 rows: the two resume-time columns
OptionTable& ScanGridGroupRows();      // 34 rows: the group combo's rows
OptionTable& ScanGridChannelRows();    // 34 rows: the channel combo's rows

// The resume times: key k = 1-255 labelled "%2.2f sec" of k / 4 ("0.25
// sec" to "63.75 sec"), then the end row; a stored 0 has no row.
void FillResumeTimeRows(OptionTable* store);
// Copies the source rows up to its end row into the store, at most as many
// as leave room for the store's own end row, and ends it.
void CopyRowsIntoStore(OptionTable* store, const OptionItem* source);
// The table as a screen shows it, translated under rid: while a print is
// built a copy converted for HTML (the shared labels stay as the live
// screens show them), else the table itself translated.
OptionTable TranslatedScanTable(int rid, OptionTable& table);
