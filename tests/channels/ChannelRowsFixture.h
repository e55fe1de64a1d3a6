/*
 * Puts four channel rows over the image that the base fixture prepares and gives tests short ways
 * to work on them. The base SetUp has to run first, because the width list and the rows are made
 * from its image. Text and Store go through the grid's cell functions, while Field and SetField
 * reach the image bytes directly, so a test can change one side and look at the other.
 */
#pragma once
// The channel grid's rows over the image of ImageRulesFixture, with the
// column tables of the grid and a cell-state recorder standing in for the
// grid: it keeps each cell's last mark and the texts the grid "shows".
#include "data/ImageRulesFixture.h"

#include "channels/cells/ChannelColumnTable.h"
#include "channels/options/ChannelGridOptionTables.h"
#include "channels/rows/ChannelGridCells.h"
#include "channels/rows/ChannelRowSet.h"
#include "data/fields/settings/ChannelRecordFields.h"

#include <map>
#include <utility>

// None is the answer for a cell that was not marked at all.
enum class Mark { None, Usable, Locked, Enabled, Dimmed, LockedPlain };

class RecordingMarks : public ChannelCellMarks {
public:
    void MarkUsable(int row, int column) override { marks[{row, column}] = Mark::Usable; }
    void MarkLocked(int row, int column) override { marks[{row, column}] = Mark::Locked; }
    void MarkEnabled(int row, int column) override { marks[{row, column}] = Mark::Enabled; }
    void MarkDimmed(int row, int column) override { marks[{row, column}] = Mark::Dimmed; }
    void MarkLockedPlain(int row, int column) override { marks[{row, column}] = Mark::LockedPlain; }
    int RowCount() const override { return rows; }
    // Grid rows count the fixed header rows too, channel rows do not.
    int GridRow(int row) override { return row + kChannelGridFixedRows; }
    bool IsAllowInterruptionColumnHidden() override { return allowInterruptionHidden; }

    Mark At(int row, int column) const {
        auto it = marks.find({row, column});
        return it == marks.end() ? Mark::None : it->second;
    }

    std::map<std::pair<int, int>, Mark> marks;
    std::map<std::pair<int, int>, std::string> texts;
    int rows = 4;
    bool allowInterruptionHidden = false;
};

class ChannelRowsFixture : public ImageRulesFixture {
public:
    void SetUp() override {
        ImageRulesFixture::SetUp();
        FillChannelGridWidthOptions(image);
        set = BuildChannelRows(4, image, nullptr, 0);
        SetColumnTablesFromDescs(*set, ChannelColumnTable());
        // The row set holds a plain pointer to the recorder, which must outlive it.
        set->marks = &marks;
        // This list is shared by all tests in the process, so it is emptied before and after each
        // one.
        UnknownValueCells().clear();
    }
    void TearDown() override {
        UnknownValueCells().clear();
        ImageRulesFixture::TearDown();
    }

    // Public, so that tables of cases can set the image up.
    using ImageRulesFixture::image;
    using ImageRulesFixture::SetDestination;

    std::string Text(int column, int row = 0) { return GetChannelCellText(column, *set, row); }
    bool Store(int column, const std::string& text, int row = 0) {
        return SetChannelCellFromText(column, *set, row, text);
    }
    std::uint32_t Field(const DirectField& field, int row = 0) const {
        return ReadStoredField(field, image->bytes, static_cast<std::uint32_t>(row));
    }
    void SetField(const DirectField& field, std::uint32_t value, int row = 0) {
        WriteStoredField(field, image->bytes, value, static_cast<std::uint32_t>(row));
    }
    // Sets both mode bits; a record with neither is digital.
    void MakeAnalog(int row = 0) {
        SetField(kField_ChannelDigAna, 1, row);
        SetField(kField_ChannelDigAnaBit1, 1, row);
    }
    void SetFrequencies(double rxMhz, double txMhz, int row = 0) {
        // Stored in Hz. Rounding keeps a product that falls just short of a whole number from
        // losing 1 Hz.
        SetField(kField_ChannelRxFrequency, static_cast<std::uint32_t>(std::llround(rxMhz * 1e6)), row);
        SetField(kField_ChannelTxFrequency, static_cast<std::uint32_t>(std::llround(txMhz * 1e6)), row);
    }

    // Declared before the row set, so it is destroyed after it.
    RecordingMarks marks;
    std::unique_ptr<ChannelRowSet> set;
};
