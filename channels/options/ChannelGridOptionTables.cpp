/*
 * Supplies the lists that the channel grids show and store through. Most are fixed and built once
 * on first use; the width list is a fixed block of rows that is filled from the radio image, so it
 * has to be filled before it is read.
 */
#include "channels/options/ChannelGridOptionTables.h"

#include "channels/options/ChannelRadioOptionTables.h"
#include "channels/options/OptionRows.h"
#include "data/fields/settings/RadioInfoFields.h"

namespace {

constexpr int kWidthOptionRows = 5;
constexpr int kWidthW4Key = 1;

// The radios on which a channel may not be set to "W4".
bool IsW4Barred(const RadioDataImage* image) {
    return GetRadioInfoBandType(image) == 4 && GetRadioInfoFrequencyType(image) == 3;
}

} // namespace

OptionTable& AnnounceTypeOptions() {
    static OptionTable table = MakeOptionTable({{0, "--"}, {1, "CH"}, {2, "User"}, {3, "Beep"}});
    return table;
}

OptionTable& AnnounceNumberOptions() {
    static OptionTable table = [] {
        OptionTable rows;
        // The offset takes the first key away again: key 17 is labelled "0" and key 63 is labelled
        // "46".
        AppendNumberedRows(rows, kAnnounceNumberFirstKey, kAnnounceNumberFirstKey + 46,
                           -kAnnounceNumberFirstKey);
        EndOptionTable(rows);
        return rows;
    }();
    return table;
}

OptionTable& AnnounceNumberNoneOptions() {
    static OptionTable table = MakeOptionTable({{0, "-"}});
    return table;
}

// Position and key differ here: "SDL" is row 3 with key 4. Look rows up by key, not by index.
OptionTable& LtrSignalingTypeOptions() {
    static OptionTable table =
        MakeOptionTable({{0, "-"}, {1, "2T"}, {2, "5T"}, {4, "SDL"}, {7, "OP"}, {6, "MSK"}});
    return table;
}

OptionTable& DecodeLedColorOptions() {
    static OptionTable table = MakeOptionTable({{0, "------"}, {3, "Yellow"}, {2, "Green"}, {1, "Red"}});
    return table;
}

OptionTable& LtrAnnounceTypeOptions() {
    static OptionTable table = MakeOptionTable({{0, "CH"}, {1, "User"}, {255, "--"}});
    return table;
}

OptionTable& LtrAnnounceNumberOptions() {
    static OptionTable table = [] {
        OptionTable rows;
        AppendOptionRow(rows, 255, "-");
        AppendNumberedRows(rows, 0, 16, 0);
        EndOptionTable(rows);
        return rows;
    }();
    return table;
}

OptionTable& ChannelGridWidthOptions() {
    static OptionTable table(kWidthOptionRows);
    return table;
}

void FillChannelGridWidthOptions(const RadioDataImage* image) {
    FillWidthOptionsFor(image, ChannelGridWidthOptions());
}

void FillWidthOptionsFor(const RadioDataImage* image, OptionTable& target) {
    const bool skipW4 = IsW4Barred(image);
    std::size_t at = 0;
    for (const OptionItem& row : ChannelWidthCodeOptions()) {
        if (skipW4 && row.key == kWidthW4Key)
            continue;
        // The index moves on only for a copied row, so the rows after a skipped "W4" close up. The
        // end row is copied before the loop stops, which keeps the target terminated; rows behind
        // it keep their old content.
        target[at++] = row;
        if (row.key == kOptionEnd)
            break;
    }
}
