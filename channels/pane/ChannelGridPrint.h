#pragma once
// The channel grid in the printed document: pages of the channels in use
// (25 a page, 26 while the TAG column is hidden), without the columns that
// make no sense on paper (CH Info, ANI, TOT, HPF and SPL) and those the
// radio variant hides, with the header captions' merged cells kept around
// the columns left out. Each page holds the grid in two tables, one below
// the other, each led by CH No. The pane prints from a window of its own under the
// print host, so marking its check columns never touches the grid on screen.
#include "channels/cells/ChannelColumnTable.h"

#include <array>
#include <string>

class ChannelList;
class CVSFlexGrid;
struct RadioDataImage;

class ChannelGridPrint {
public:
    explicit ChannelGridPrint(ChannelList& pane);

    // One page (the first with the caption table and the window created);
    // more tells whether another page follows.
    void GetHtml(std::string& out, RadioDataImage* image, bool* more, bool firstCall);
    // The next channel in use as a table row; data row 0 starts from the
    // first channel.
    void BuildGridRowHtml(std::string& out, CVSFlexGrid* grid, long dataRow);
    void BuildGridHeaderHtml(std::string& out, CVSFlexGrid* grid);

private:
    void StartPrint(RadioDataImage* image);
    bool IsPrintedColumn(CVSFlexGrid* grid, int column) const;
    bool IsInUse(int channel) const;
    void AppendCell(std::string& out, CVSFlexGrid* grid, int channel, int column);

    ChannelList& m_pane;
    bool m_done = false;
    int m_band = 0; // the table of the page being written
    std::array<bool, kChannelGridColumns> m_printedColumns{};
};
