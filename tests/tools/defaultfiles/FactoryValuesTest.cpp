// The factory values of the default data files: every value is one its
// field reads back unchanged, every channel of a new radio shows a value in
// each cell it uses, and no single setting of the kept blocks is left with
// bytes its getter cannot read.
#include "tools/defaultfiles/FactoryValues.h"
#include "tools/defaultfiles/DefaultDataFileBuilder.h"

#include "channels/cells/ChannelColumnTable.h"
#include "channels/options/ChannelGridOptionTables.h"
#include "channels/rows/ChannelGridCells.h"
#include "data/channels/ChannelDATA.h"
#include "data/fields/DirectFieldCatalog.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/image/RadioImageHolder.h"
#include "data/radio/RadioVariant.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Records which cells of a row a channel's kind uses.
class UsedCells : public ChannelCellMarks {
public:
    void MarkUsable(int, int column) override { used.insert(column); }
    void MarkLocked(int, int column) override { used.erase(column); }
    void MarkEnabled(int, int column) override { used.insert(column); }
    void MarkDimmed(int, int column) override { used.insert(column); }
    void MarkLockedPlain(int, int column) override { used.erase(column); }
    int RowCount() const override { return 1; }
    int GridRow(int row) override { return row + 2; }
    bool IsAllowInterruptionColumnHidden() override { return false; }

    std::set<int> used;
};

constexpr int kTxPower2Column = 31;

std::uint32_t ValueOf(const FactoryValue& row, std::uint32_t n) {
    return row.value == kRowNumber ? n : row.value;
}

TEST(FactoryValues, EveryValueIsOneItsFieldReadsBack) {
    RadioImageHolder holder;
    ResetRadioImage(holder.Image());
    int rows = 0;
    for (const auto table : {ChannelFactoryValues(), SettingFactoryValues()}) {
        ApplyFactoryValues(table, holder.Image());
        for (const FactoryValue& row : table) {
            ++rows;
            if (row.field == nullptr)
                continue;
            const std::uint32_t n =
                row.row == kEveryRow ? row.field->rows - 1 : static_cast<std::uint32_t>(row.row);
            // A later row may give one row of the same field its own value.
            if (row.row == kEveryRow && row.field->rows > 1)
                continue;
            EXPECT_EQ(GetDirectField(*row.field, holder.Image()->bytes, n), ValueOf(row, n)) << row.setting;
        }
    }
    EXPECT_GT(rows, 200) << "both tables hold their rows";
}

// A setting whose erased bytes its getter reads as a substitute (out of its
// range) shows something nobody chose: a new radio gives it a value.
TEST(FactoryValues, NoKeptSingleSettingIsLeftOutOfItsRange) {
    ASSERT_GT(AllDirectFields().size(), 700u);
    for (const RadioVariantRow& variant : RadioVariantTable()) {
        RadioImageHolder holder;
        BuildDefaultDataImage(holder.Image(), variant);
        for (const NamedDirectField& named : AllDirectFields()) {
            const DirectField& f = named.field;
            if (f.rows > 1 || f.dataType <= 5)
                continue; // records and the radio's identity are not settings
            const std::uint32_t stored = ReadStoredField(f, holder.Image()->bytes);
            EXPECT_TRUE(stored >= f.getMin && stored <= f.getMax) << named.name << " holds " << stored;
        }
    }
}

TEST(FactoryValues, ASwitchedOnChannelShowsAValueInEveryCellItUses) {
    for (const RadioVariantRow& variant : RadioVariantTable()) {
        RadioImageHolder holder;
        BuildDefaultDataImage(holder.Image(), variant);
        ChannelDATA(holder.Image(), 0, nullptr).SetInUse(1);
        FillChannelGridWidthOptions(holder.Image());
        std::unique_ptr<ChannelRowSet> set = BuildChannelRows(1, holder.Image(), nullptr, 0);
        SetColumnTablesFromDescs(*set, ChannelColumnTable());
        UsedCells cells;
        set->marks = &cells;
        UnknownValueCells().clear();
        std::vector<std::string> texts;
        for (int column = 0; column < kChannelGridColumns; ++column)
            texts.push_back(GetChannelCellText(column, *set, 0));
        // TX PWR 2 shows the label of 0, which its list never has, whatever
        // the channel holds (and no radio shows the column).
        for (const GridCellRef& cell : UnknownValueCells())
            EXPECT_EQ(cell.column, kTxPower2Column) << "a stored value without a label";
        ASSERT_FALSE(cells.used.empty());
        for (const int column : cells.used)
            EXPECT_FALSE(texts[static_cast<std::size_t>(column)].empty()) << "column " << column;
        EXPECT_EQ(texts[2], "A") << "an analogue channel";
        EXPECT_EQ(texts[22], "TH") << "SQL level 1";
        UnknownValueCells().clear();
    }
}

} // namespace
