#pragma once
// The channel grid's text on the clipboard. A cell copies as its grid text,
// a check cell as "v" or "-". A row copies as one line with one field per
// shown column, each followed by a tab except the last column's; the ANI
// and TOT columns take three fields each (their labels), and a cell that
// does not apply to the channel's kind copies empty. Pasting reads the same
// forms back: a field that does not fit its column is skipped, the rest of
// the line still goes in.
#include "channels/pane/ChannelEditKeyFilter.h"
#include "channels/rows/ChannelRowSet.h"

#include <string>
#include <vector>

class CVSFlexGrid;

class ChannelClipboardText {
public:
    ChannelClipboardText(CVSFlexGrid* grid, ChannelRowSet& rows);

    std::string CellText(int channel, int column) const;
    std::string RowLine(int channel) const;

    // A pasted text as the column takes it, for a cell or a field of a line:
    // a check text ("v" or "-") becomes the column's own label, a tag is
    // filtered and cut as its editor would; false, and the cell keeps its
    // value, for a text the column cannot read (an empty one among them).
    bool CheckField(int channel, int column, std::string* field);

    // Stores the fields of one line into the channel. The answer is the
    // in-use key of the line's CH No. field (0 in use, 1 not in use), -1
    // when the line had none or the data do not hold the channel's record,
    // which then takes nothing.
    int PasteLine(int channel, const std::string& line);

private:
    bool CellApplies(int channel, int column) const;
    bool IsHidden(int column) const;
    // The three labels of the ANI or TOT column, tab-separated.
    std::string LabelledText(int channel, int column) const;
    // The column's own label of a pasted check text; false when the text is
    // neither "v" nor "-".
    static bool CheckLabelOfMark(int column, const std::string& mark, std::string* label);
    // The editor's filters on a pasted text: a tag filtered and cut to the
    // column's length; false for a frequency with a character the editor
    // drops (the TX-off text passes in the TX column).
    bool FitTypedText(int column, std::string* text);
    void PasteLabelled(int channel, int column, const std::vector<std::string>& fields, std::size_t first);

    CVSFlexGrid* m_grid;
    ChannelRowSet& m_rows;
    ChannelEditKeyFilter m_keys;
};

// Stores an ANI type; SDL1200 ANI on a channel signalling with SDL1200
// switches that signalling off. Always 1.
int PasteAniType(RadioDataImage* image, int channel, std::uint32_t value);
