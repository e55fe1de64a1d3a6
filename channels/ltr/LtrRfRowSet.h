#pragma once
// The RF side of the channels as the LTR RF grid shows them: one ChannelDATA
// per channel row, the cell texts, the storing of a cell's text, the texts a
// cell takes and the number column's in-use switch. The Dispatch, Inter
// Connect and Data Polarity columns have no field in the radio: they show
// their first label and store nothing. A channel whose record the data do
// not hold shows blank past its number, and its in-use switch takes no key
// where the data lack the record or the in-use bit. Works on the image alone.
#include "data/channels/ChannelDATA.h"

#include <memory>
#include <string>
#include <vector>

class LtrRfRowSet {
public:
    enum Column { kNumber = 0, kWidth = 1, kRxFrequency = 2, kTxFrequency = 3, kSql = 4 };

    LtrRfRowSet(RadioDataImage* image, void* owner);

    // The radio's channel count: 8 per unit of its flash count byte, 512
    // counting as 640, at most 1,024.
    static int RowCountOf(const RadioDataImage* image);
    // Columns 5-8, which no field of the radio stores.
    static bool IsUnstoredColumn(int column) { return column >= 5 && column <= 8; }
    // A frequency as typed or pasted: digits with one "." or "," as decimal
    // point, nothing else; false when the text is not such a number.
    static bool ParseFrequency(const std::string& text, double* mhz);
    static bool IsFrequencyCharacter(char c);

    int Count() const { return static_cast<int>(m_rows.size()); }
    ChannelDATA& Row(int channel) { return *m_rows[static_cast<std::size_t>(channel)]; }
    RadioDataImage* Image() const { return m_image; }
    // The channel has a slot in the radio (its flash channel flag clear).
    bool IsPresent(int channel) const;
    // The data hold the channel's record; and its in-use bit as well.
    bool IsHeld(int channel) const;
    bool IsInUseHeld(int channel) const;

    std::string CellText(int channel, int column, bool* unknown);
    // False when the text was refused (a frequency that is not a number).
    // A stored text puts the record right as the channel grid's stores do.
    bool StoreCellText(int channel, int column, const std::string& text);
    bool IsValidCellText(int channel, int column, const std::string& text) const;
    void NextOption(int channel, int column, const std::string& current);
    // The number column: a channel in use goes out of use and out of every
    // group, one out of use comes into use; channel 1 never leaves use.
    // False when nothing changed.
    bool ToggleInUse(int channel);

private:
    std::uint32_t CellKey(int channel, int column);
    bool StoreField(int channel, int column, const std::string& text);

    RadioDataImage* m_image;
    std::vector<std::unique_ptr<ChannelDATA>> m_rows;
};
