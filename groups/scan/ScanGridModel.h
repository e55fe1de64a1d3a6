#pragma once
// The rows of the expert scan grid, read from the image: one row per scan
// list of the radio's groups, then the group scan. The grid only shows
// them; nothing goes back into the image. The hidden revert, group and
// channel combos of the screen work out the Select CH cells as the Scan
// Setting dialog would offer them, and their state decides whether those
// cells are painted editable.
#include "share/tables/OptionItem.h"
#include "ui/grid/GridCellPainter.h"

#include <QPixmap>

class ChListCombo;
class CVSFlexGrid;
class RevertScanCombo;
class ZoneListCombo;
struct RadioDataImage;

class ScanGridModel {
public:
    static constexpr long kFixedRows = 2;
    static constexpr long kTypeColumn = 1;
    static constexpr long kPriCheckTimeColumn = 2;
    static constexpr long kTalkBackColumn = 3;
    static constexpr long kRevertColumn = 4;
    static constexpr long kGroupColumn = 5;
    static constexpr long kChannelColumn = 6;
    static constexpr long kPri1ScanColumn = 7;
    static constexpr long kPri2ScanColumn = 8;
    static constexpr long kGroupScanColumn = 9;
    static constexpr long kScanBeepColumn = 10;
    static constexpr long kScanEditColumn = 11;
    static constexpr long kDisplayColumn = 12;
    static constexpr long kResumeTime1Column = 13;
    static constexpr long kResumeTime2Column = 14;
    static constexpr long kColumns = 15;

    // rowCount: the scan-list rows (the radio's group count).
    ScanGridModel(CVSFlexGrid* grid, RadioDataImage* image, int rowCount, RevertScanCombo* revert,
                  ZoneListCombo* group, ChListCombo* channel, QPixmap checkMark);

    // Every row's cells from the image.
    void Load();
    // The cells' colours, then every row's Select CH cells again.
    void Refresh();

    const GridCellPainter& Painter() const { return m_painter; }

private:
    void LoadRow(int row);
    void SetListCell(long gridRow, long column, const OptionItem* list, int key);
    void SetCheckCell(long gridRow, long column, bool on);
    // The hidden combos take the row's revert, group and channel texts, as
    // if the user chose them in this order.
    void SyncRowCombos(long gridRow);
    // The combos' choices back into the row, its Select CH cells editable
    // only where the combos are.
    void WriteRowCombos(long gridRow);
    void Paint();
    void PaintRow(long gridRow, long firstColumn, long lastColumn, bool enabled);

    CVSFlexGrid* m_grid;
    RadioDataImage* m_image;
    int m_rowCount;
    RevertScanCombo* m_revert;
    ZoneListCombo* m_group;
    ChListCombo* m_channel;
    QPixmap m_checkMark;
    GridCellPainter m_painter;
};

// The group scan row's revert choices: the grid's revert rows without
// "PRI-2 CH" (key 1); the group scan never reverts to a PRI-2 channel.
const OptionItem* BuildGroupScanRevertOptions();
