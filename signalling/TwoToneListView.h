#pragma once
// What the encode and decode lists of the 2-Tone System screen share: an
// entry's name in its custom tag (a default slot written on first showing,
// typed through the tag-character rule), its two tones shown as frequencies
// of the image's code table and chosen in the code popup, and rows dragged
// onto the system list from column 0.
#include "signalling/ToneListView.h"

#include <algorithm>
#include <array>
#include <cstdint>

// Where a list's entries keep their tones and name, and what they default to.
struct TwoToneEntryFields {
    std::uint32_t (*getTone)(const RadioDataImage* image, int record, int index);
    int (*setTone)(RadioDataImage* image, int record, int index, std::uint32_t value);
    std::uint32_t (*getTag)(const RadioDataImage* image, int record);
    int (*setTag)(RadioDataImage* image, int record, std::uint32_t value);
    // Entry n's name lives in custom tag firstDefaultTag + n unless it points elsewhere.
    int firstDefaultTag;
    // The popup's kind for the first tone; the second tone's is the next.
    int firstToneKind;
};

// The restriction codes of a list of `Columns` columns whose column
// `RuleColumn` shows only where the list's display rule says so.
template <int Columns, long RuleColumn> const std::uint8_t* TwoToneRuleColumnCodes() {
    static const auto codes = [] {
        std::array<std::uint8_t, Columns * 15> table{};
        std::fill_n(table.begin() + RuleColumn * 15, 15, std::uint8_t{5});
        return table;
    }();
    return codes.data();
}

class TwoToneListView : public ToneListView {
    HS_DECLARE_DYNAMIC(TwoToneListView)

public:
    static constexpr int kFixedRows = 3;
    static constexpr int kDataRows = 8;
    static constexpr long kTagColumn = 1;
    static constexpr long kFirstToneColumn = 2;
    static constexpr long kSecondToneColumn = 3;

    TwoToneListView(const ToneListLayout& layout, RadioDataImage* image, const TwoToneEntryFields& fields);

protected:
    static bool IsToneColumn(long column);

    // The tones and the row number; a list adds its other columns.
    int GetColumnValue(int record, long column) override;
    void SetColumnValue(int record, long column, int value) override;
    // The name and the tones; the rest as the machinery shows them.
    std::string FormatCellText(long gridRow, long column) override;
    bool IsShownByColumnRule(long column) override;
    void StoreText(int record, long column, const std::string& text) override;
    bool FindCellKey(long gridRow, long column, const std::string& text, int* key) override;
    int RunPopup(long gridRow, long column) override;
    void FilterEditKey(long column, short* key) override;
    bool IsDragSource() const override { return true; }
    void StartDrag() override;
    void EndDrag() override;

private:
    // The entry's tag number, the default slot written first where none is.
    int TagNumber(int record);

    const TwoToneEntryFields& m_fields;
};
