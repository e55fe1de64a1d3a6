/*
 * Supplies what the LTR RF list adds to the shared list pane: the channel frequencies and the
 * upkeep of the group's Home position. Home is stored as a position, not as a channel, so it has
 * to follow when members shift. The base class calls the hooks around each insert, delete and
 * edit; they compare Home with the row concerned and store a new one through SetHome, which
 * redraws the list.
 */
#include "groups/ltr/CZoneList_LTRRF.h"

#include "channels/options/ChannelRadioOptionTables.h"
#include "channels/options/CheckOptionTables.h"
#include "channels/rows/ChannelFrequencyChecks.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/groups/LtrZoneLists.h"
#include "data/groups/ZoneSelectionRules.h"
#include "platform/sys/core/TextUtil.h"

#include <algorithm>

namespace {

constexpr int kChannelRecords = 1024;

const LtrZoneListColumn kColumns[kLtrListColumns] = {
    {"RF CH", 720, kLtrListPlain, nullptr},     {"List", 795, kLtrListText, nullptr},
    {"RX Freq", 1560, kLtrListPlain, nullptr},  {"TX Freq", 1560, kLtrListPlain, nullptr},
    {"Home", 550, kLtrListCheck, CheckOptions},
};

std::uint32_t MemberLimit(const RadioDataImage* image) {
    // The smaller bound wins, so the frequency and inhibit lookups in CellText get a channel index
    // below 1024 whatever limit the image gives.
    return static_cast<std::uint32_t>(std::min(LtrRfChannelLimit(image), kChannelRecords));
}

const LtrZoneListKind kKind{kLtrRfListTemplate, kLtrRfZonePositions, kColumns,           "LTRRF_ZoneList",
                            kLtrRfNoMember,     MemberLimit,         GetLtrRfListMember, SetLtrRfListMember};

} // namespace

CZoneList_LTRRF::CZoneList_LTRRF(RadioDataImage* image) : LtrZoneList(kKind, image) {}

std::string CZoneList_LTRRF::CellText(int column, int position, std::uint32_t member) {
    const int channel = static_cast<int>(member);
    switch (column) {
    case kLtrRfRxColumn:
        return FormatString("%.5f", GetChannelRxFreqMHz(Image(), channel));
    case kLtrRfTxColumn:
        // An inhibited channel shows the fixed text in place of its stored transmit frequency.
        if (ReadStoredField(kField_ChannelTxInhibit, Image()->bytes, member) != 0)
            return TxInhibitFrequencyText;
        return FormatString("%.5f", GetChannelTxFreqMHz(Image(), channel));
    case kLtrRfHomeColumn:
        return GetOptionLabel(CheckOptions().data(), Home() == position ? 1 : 0);
    default:
        return {};
    }
}

int CZoneList_LTRRF::Home() const {
    return static_cast<int>(GetLtrRfHomePosition(Image(), Zone()));
}

void CZoneList_LTRRF::SetHome(int position) {
    SetLtrRfHomePosition(Image(), Zone(), static_cast<std::uint32_t>(position));
    RebuildList();
}

// Home is only moved, never cleared, by the user.
void CZoneList_LTRRF::ToggleCheck(long gridRow, int column) {
    // With several rows selected the base calls this for each in turn, so the last one toggled
    // ends as Home.
    if (column == kLtrRfHomeColumn && Position(gridRow) != Home())
        SetHome(Position(gridRow));
}

void CZoneList_LTRRF::ResetHomePosition(int group) {
    if (group != Zone())
        return;
    // The topmost member becomes Home; a group without members keeps the stored position.
    for (long row = kLtrListFixedRows; row <= LastRow(); ++row)
        if (HoldsMember(row)) {
            SetHome(Position(row));
            return;
        }
}

bool CZoneList_LTRRF::RefusesMember(std::uint32_t member) const {
    // The base skips this test while it shifts rows, so members already in the list can still
    // move.
    return IsChannelSlotUnused(Image(), member);
}

void CZoneList_LTRRF::AfterMemberStored() {
    ValidateZoneSelection(Image());
}

// The group's first member becomes Home; an emptied group's Home is position 0.
void CZoneList_LTRRF::AfterListEdit(long gridRow) {
    // Another row with a member means the group was not empty before this edit, so its Home is
    // left alone.
    for (long row = kLtrListFixedRows; row <= LastRow(); ++row)
        if (row != gridRow && HoldsMember(row))
            return;
    const int home = HoldsMember(gridRow) ? Position(gridRow) : 0;
    if (home != Home())
        SetHome(home);
}

void CZoneList_LTRRF::BeforeInsertAt(long) {
    // The coming shift pushes the last position off the end, so a Home there (19 of 0 to 19) goes
    // to the first member beforehand.
    if (Home() == PositionCount() - 1)
        ResetHomePosition(Zone());
}

void CZoneList_LTRRF::BeforeDeleteAt(long gridRow) {
    // This runs before the rows close up, while the positions still match the grid.
    if (Home() == Position(gridRow))
        ResetHomePosition(Zone());
}

void CZoneList_LTRRF::MemberMovedUp(long gridRow) {
    // The member was already copied to the row above, so Home follows it: with Home at 5 and
    // position 3 deleted, Home becomes 4.
    if (Home() == Position(gridRow) && HoldsMember(gridRow - 1))
        SetHome(Position(gridRow - 1));
}

void CZoneList_LTRRF::AfterInsertChannels() {
    const int home = Home();
    // Also catches a stored Home beyond the list; the range test comes first because the grid row
    // is worked out from it.
    if (home >= PositionCount() || !HoldsMember(kLtrListFixedRows + home))
        ResetHomePosition(Zone());
}
