/*
 * Builds the drop-down list for one channel's cell by narrowing an option table according to the
 * radio data. A builder reads the setting that decides, then copies a run of rows or filters them
 * into a new table returned by value. Copied rows keep their keys, so a row's position in the list
 * can differ from its key. A list reflects the data at the time of the call and has to be built
 * again once the deciding setting changes.
 */
#include "channels/cells/ChannelCellOptions.h"

#include "channels/options/ChannelDigitalOptionTables.h"
#include "channels/options/ChannelGridOptionTables.h"
#include "channels/options/ChannelRadioOptionTables.h"
#include "channels/options/CheckOptionTables.h"
#include "channels/options/OptionRows.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/groups/ZoneQueries.h"
#include "data/radio/RadioVariantRules.h"

#include <algorithm>

namespace {

constexpr int kAnnounceNumberRows = 48;
constexpr int kSignalingNumbers = 32;
constexpr int kColorCodeNotInDirectMode = 15;
constexpr int kZoneRecords = 32;

const OptionItem* ColumnTable(const ChannelRowSet& set, int column) {
    return set.columnTables[static_cast<std::size_t>(column)];
}

// count rows of the table from row first (fewer when the table is shorter),
// then an end row.
OptionTable CopyRows(const OptionItem* table, int first, int count) {
    OptionTable rows;
    // A null table gives 0 here, so the loop copies nothing and the list holds only its end.
    const int available = table == nullptr ? 0 : OptionRowCount(table) + 1;
    for (int i = first; i < std::min(first + count, available); ++i)
        rows.push_back(table[i]);
    EndOptionTable(rows);
    return rows;
}

// The table's rows before its end row, without those the filter rejects.
template <typename Keep> OptionTable FilterRows(const OptionItem* table, Keep keep) {
    OptionTable rows;
    for (int i = 0; table != nullptr && table[i].key != kOptionEnd; ++i)
        if (keep(table[i]))
            rows.push_back(table[i]);
    EndOptionTable(rows);
    return rows;
}

bool IsAnalog(const ChannelRowSet& set, int row) {
    return set.Row(row).GetDigitalFlag() != 0;
}

int SignalingNumberCount(std::uint32_t type) {
    switch (type) {
    case 1:
        return 8;
    case 2:
    case 4:
        return 16;
    case 3:
        return 10;
    // Types 0 and 5 are answered by BuildSignalingNoOptions before this call, so this serves type
    // 6 and up.
    default:
        return kSignalingNumbers;
    }
}

} // namespace

OptionTable BuildAnnounceNoOptions(const ChannelRowSet& set, int row) {
    if (set.Row(row).GetAnnounceType() == kAnnounceTypeUser)
        return CopyRows(ColumnTable(set, 46), 0, kAnnounceNumberRows);
    return CopyRows(AnnounceNumberNoneOptions().data(), 0, 1);
}

OptionTable BuildSignalingNoOptions(const ChannelRowSet& set, int row) {
    const std::uint32_t type =
        ReadStoredField(kField_ChannelSignalingType, set.image->bytes, static_cast<std::uint32_t>(row));
    if (type == 0)
        return CopyRows(CheckOptions().data(), 0, 1);
    if (type == 5)
        return CopyRows(ColumnTable(set, 21), kSignalingTypeFiveFirstRow, kSignalingTypeFiveRows);
    return CopyRows(ColumnTable(set, 21), 0, SignalingNumberCount(type));
}

OptionTable BuildLockOutOptions(const ChannelRowSet& set, int row) {
    const int first = IsAnalog(set, row) ? kLockOutAnalogFirstRow : kLockOutDigitalFirstRow;
    // The LockOut store rule checks a text against this list and stores 0 for one it lacks.
    return CopyRows(ColumnTable(set, 41), first, kLockOutListRows);
}

OptionTable BuildAutoSearchOptions(const ChannelRowSet& set, int row) {
    const OptionItem* table = ColumnTable(set, 27);
    OptionTable rows;
    if (table != nullptr && table[0].key != kOptionEnd) {
        rows.push_back(table[0]);
        const int available = OptionRowCount(table);
        // Row 0 is the off choice, so zone 4 sits in table row 5; a short table ends the walk
        // early.
        for (int zone = 0; zone < kZoneRecords && zone + 1 < available; ++zone)
            if (GetZoneKind(zone, set.image) == kZoneKindDigitalSearch)
                rows.push_back(table[zone + 1]);
    }
    EndOptionTable(rows);
    return rows;
}

OptionTable BuildColorCodeOptions(const ChannelRowSet& set, int row) {
    const OptionItem* table = ColumnTable(set, 8);
    if (set.Row(row).GetDirectMode() != 1)
        return FilterRows(table, [](const OptionItem&) { return true; });
    OptionTable rows;
    for (int i = 0; table != nullptr && table[i].key != kOptionEnd; ++i) {
        // Stops at the first key of 15 or more, which relies on keys in rising order: a smaller
        // key after it would be left out.
        if (table[i].key >= kColorCodeNotInDirectMode)
            break;
        rows.push_back(table[i]);
    }
    EndOptionTable(rows);
    return rows;
}

OptionTable BuildSignalingTypeOptions(const ChannelRowSet& set, int row) {
    const bool noPage = IsLcdTypeGroupA(set.image);
    return FilterRows(ColumnTable(set, 20), [noPage](const OptionItem& item) {
        // These types are only kept out of the list; BuildSignalingNoOptions still answers 4 and 5
        // for a record that holds them.
        return item.key != 4 && item.key != 5 && item.key != 6 && !(noPage && item.key == 3);
    });
}

OptionTable BuildPrxsOptions(const ChannelRowSet& set, int row) {
    // The DigAna store rule clears a PRXS of 1 when a channel turns digital, in line with the
    // single row offered here.
    return CopyRows(ColumnTable(set, 23), 0, IsAnalog(set, row) ? 2 : 1);
}
