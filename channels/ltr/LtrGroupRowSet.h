#pragma once
// The 250 LTR group rows as the LTR group grid shows them: one LtrGroupDATA
// per row, the text of each cell, the storing of a cell's text, which texts
// a cell takes, and the value lists that depend on the row (signalling
// numbers by signalling type, decode-LED modes and colours, announcement
// numbers). Works on the image alone, without the grid.
#include "data/groups/LtrGroupDATA.h"
#include "share/tables/OptionItem.h"

#include <memory>
#include <string>
#include <vector>

class LtrGroupRowSet {
public:
    static constexpr int kRows = 250;
    enum Column {
        kNumber = 0,
        kTag = 1,
        kIdRx = 2,
        kIdTx = 3,
        kTxInhibit = 4,
        kTxPower2nd = 7,
        kTxPowerH = 8,
        kTxPowerL = 9,
        kAni = 11,
        kEncr = 12,
        kSignalingType = 19,
        kSignalingNo = 20,
        kDecodeLedMode = 22,
        kDecodeLedColor = 23,
        kAnnounceType = 24,
        kAnnounceNo = 25,
    };

    LtrGroupRowSet(RadioDataImage* image, void* owner);

    int Count() const { return kRows; }
    LtrGroupDATA& Row(int row) { return *m_rows[static_cast<std::size_t>(row)]; }
    RadioDataImage* Image() const { return m_image; }

    // The cell's text; unknown is set when the stored value has no row in the
    // cell's list, and the cell is then shown empty.
    std::string CellText(int row, int column, bool* unknown);
    void StoreCellText(int row, int column, const std::string& text);
    bool IsValidCellText(int row, int column, const std::string& text);
    // Stores the row after current in the cell's list (the first after the
    // last, or when current is not in the list).
    void NextOption(int row, int column, const std::string& current);
    bool HasAni(int row) const;
    bool IsChecked(int row, int column);

    // The row's lists, each ended by its end row. The signalling numbers in
    // full ("1:GE-Star"); the grid shows an SDL1200 number as its digits.
    OptionTable SignalingNoList(int row);
    OptionTable DecodeLedModeList(int row);
    OptionTable DecodeLedColorList(int row);
    OptionTable AnnounceNoList(int row);

private:
    std::uint32_t Field(const AreaField& field, int row) const;
    void SetField(const AreaField& field, int row, std::uint32_t value);
    const OptionItem* ColumnTable(int column) const;
    // The list a cell's value is shown from and cycled through.
    OptionTable CellList(int row, int column);
    // The column's own option table with its end row; empty for none.
    OptionTable TableRows(int column) const;
    std::uint32_t CellKey(int row, int column);

    RadioDataImage* m_image;
    std::vector<std::unique_ptr<LtrGroupDATA>> m_rows;
};

// The key of the first row whose label is text; the first row's key when
// none is; 0 for no table.
int KeyOfLabel(const OptionItem* table, const std::string& text);
// The table's label of the key; empty, with unknown set, for a key it lacks.
std::string LabelOfKey(const OptionItem* table, int key, bool* unknown);
