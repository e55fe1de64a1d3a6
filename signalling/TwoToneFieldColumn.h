#pragma once
// A column of a 2-tone list whose value is one field of the record, with the
// field's accessors.
#include <cstddef>
#include <cstdint>

struct RadioDataImage;

struct TwoToneFieldColumn {
    long column;
    std::uint32_t (*get)(const RadioDataImage* image, int record);
    int (*set)(RadioDataImage* image, int record, std::uint32_t value);
};

// The table's row of the column; null for a column that is no field of it.
template <std::size_t N>
const TwoToneFieldColumn* FindTwoToneFieldColumn(const TwoToneFieldColumn (&table)[N], long column) {
    for (const TwoToneFieldColumn& field : table)
        if (field.column == column)
            return &field;
    return nullptr;
}
