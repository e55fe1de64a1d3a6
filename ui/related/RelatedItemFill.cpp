/*
 * Turns a setting's key into the name and value rows of its list. One pass over the list forms the
 * values and a second forms the names of the rows flagged as shown. The value pass has to come
 * first: it sets the flags and can write to the context what the names then depend on, such as the
 * ANI type.
 */
#include "ui/related/RelatedItemFill.h"

#include "data/image/ShowingData.h"
#include "platform/sys/core/TextUtil.h"
#include "ui/options/RelatedItemTables.h"
#include "ui/related/RelatedItemRegistry.h"
#include "ui/related/RelatedValueForms.h"
#include "ui/related/RelatedValueRules.h"

namespace {

constexpr int kNameText = 11;
// Lists of the channel grid, the channel information pane and the group panes.
constexpr int kLastChannelGridList = 33;

bool InRange(int list, int first, int last) {
    return list >= first && list <= last;
}

std::string Translated(std::string_view name) {
    return TranslateRelatedText(std::string(name), kNameText);
}

// The name of the key function's index-th setting; the list row's own name
// when the function names none.
std::string KeyFunctionName(const RelatedItemContext& context, const IdTextPair& row, int index) {
    // The index is never negative here, as RowName subtracts 1 or 2 only after keeping the rows
    // before that for the list's own names.
    const KeyFunctionNamesRow* names = RelatedItemTables::FindKeyFunctionNames(context.currentCode);
    if (names == nullptr || index >= static_cast<int>(names->names.size()) || names->names[index].empty())
        return Translated(row.text);
    return Translated(names->names[static_cast<std::size_t>(index)]);
}

// The name of the list's row index (from 0).
std::string RowName(const RelatedItemContext& context, int list, const IdTextPair& row, int index) {
    if (list == 7)
        return FormatString("%s%d", Translated(row.text).c_str(), context.labelNumber);
    // AniTypeLabel writes aniNameKey while the values are formed, so names taken before the value
    // pass would belong to an earlier type.
    if (list == 12) {
        const AniTypeNamesRow* names = RelatedItemTables::FindAniTypeNames(context.aniNameKey);
        return names && index < static_cast<int>(names->names.size())
                   ? Translated(names->names[static_cast<std::size_t>(index)])
                   : Translated(row.text);
    }
    if (InRange(list, 53, 55)) {
        const PanelLedKeyRow* key = RelatedItemTables::FindPanelLedKey(context.currentCode);
        return key ? std::string(key->keyName) : " ";
    }
    // Only the first row keeps its own name; the rest shift by one, so index 3 takes the
    // function's name 2.
    if (InRange(list, 68, 78) || InRange(list, 90, 101))
        return index < 1 ? Translated(row.text) : KeyFunctionName(context, row, index - 1);
    // Two rows keep their own names here, so index 2 takes the function's name 0.
    if (InRange(list, 79, 89) || InRange(list, 102, 113))
        return index < 2 ? Translated(row.text) : KeyFunctionName(context, row, index - 2);
    return Translated(row.text);
}

} // namespace

RelatedItemRows ComputeRelatedItems(const RadioDataImage* image, RelatedItemContext& context, int id) {
    const ShowingData showing;
    RelatedItemRows shown;
    const int list = RelatedListOf(id);
    const IdTextPair* rows = RelatedItemTables::Rows(list);
    if (image == nullptr || rows == nullptr)
        return shown;
    if (InRange(list, 0, kLastChannelGridList) && context.cellState != 1)
        return shown;

    RelatedRowFlags flags;
    std::vector<std::string> values;
    // A row id of -1 ends the list. Rows are counted from 1 for the value and its flag, from 0 in
    // the list.
    for (int index = 0; rows[index].id != -1; ++index) {
        std::string value = FormatRelatedItemValue(image, context, id, rows[index].id, index + 1, flags);
        if (!value.empty())
            values.push_back(std::move(value));
    }
    // Values were stored without gaps, so next moves only on flagged rows: with rows 1 and 3
    // flagged they take values[0] and values[1]. This relies on a row being flagged exactly when
    // its value is not empty.
    std::size_t next = 0;
    for (int index = 0; rows[index].id != -1; ++index) {
        if (flags.shown[static_cast<std::size_t>(index + 1)])
            shown.rows.emplace_back(RowName(context, list, rows[index], index), values[next++]);
    }
    // Set even if no row got a value: 1 means the list was found and allowed.
    shown.result = 1;
    return shown;
}
