#pragma once
// The per-cell operations of the channel grid's 61 columns: the text of a
// cell computed from the channel record (deciding on the way whether the cell
// may be edited for this channel; working it out writes nothing), the
// storing of an edited or pasted text, the step to a cell's next value, and
// whether a text may be stored at all. A store or a step puts right the
// settings of the record it made contradict each other (ChannelGridRepairs.h).
#include "channels/rows/ChannelRowSet.h"

#include <string>

// Whether the data hold what the cell is: the channel's record for every
// cell, and beside it the in-use bit (CH No.), the tag (TAG), the PRI-2
// channel (P2) or the scan bit (SC). A cell the data do not hold is blank
// and takes no change; CH No. shows the number all the same, for a channel
// is never switched on or off without its record.
bool IsChannelCellHeld(const ChannelRowSet& set, int row, int column);
// Columns 0-60; any other column gives an empty text, and so does every
// column but CH No. of a cell the data do not hold (locked).
std::string GetChannelCellText(int column, ChannelRowSet& set, int row);
// The grid shows a cell's text as the data were when it filled the row,
// and showing reads for no edit: an edit that decides on the shown text (a
// step to the next value, a copy) reads what the text is made from once
// more, so that a block the data lack among it judges the edit.
void ReadCellSources(int column, ChannelRowSet& set, int row);
// Columns 1-60. A text that is not a label of the column's table stores the
// key of its row 0 (key 0 for a column without a table); the record is then
// put right (RepairChannelRecord). A frequency that is
// not one number as a whole is refused: nothing is stored and the result is
// false; otherwise true. A cell the data do not hold takes the text as any
// other (a paste reaches it): the edit changed a block the data lack, and
// is refused whole where it is judged rather than taken without the cell.
bool SetChannelCellFromText(int column, ChannelRowSet& set, int row, const std::string& text);
// The click and Space step, an edit: in-use switch, TX inhibit, the
// sub-audio types, and the next row of the column's table for every other
// column. A cell the data do not hold stays as it is.
void CycleChannelCell(int row, int column, ChannelRowSet& set, const std::string& currentText);
// Whether a pasted text may be stored into the cell: never an empty text;
// a label of the column's table (or of the channel's own list); a frequency
// that reads whole; a sub-audio label or code as the cells show them.
bool IsChannelCellTextAcceptable(ChannelRowSet& set, int column, int row, const std::string& text);

// The label of the key in the table (its end-row label when the key has
// none, and then the cell is listed in UnknownValueCells).
std::string GetChannelCellLabel(int column, const ChannelRowSet& set, int row, const OptionItem* table,
                                int key);
// The list kind of the single-list cell popup: Contact No. 4, SC Grp 0,
// EMG SYS 5, PVCY ENCR 2, any other column 1.
int GetPopupListKind(int column);

// 0 for a digital-only column of an analogue channel, else 1.
int DigitalColumnApplies(const ChannelRowSet& set, int row, int column);
// 0 for an analogue-only column of a digital channel, else 1.
int AnalogColumnApplies(const ChannelRowSet& set, int row, int column);
// -1 when the channel's RX and TX frequencies differ, 0 when they are equal.
int IsChannelDuplex(const ChannelRowSet& set, int row);
