/*
 * Supplies what the LTR group list adds to the shared list pane. A column table and a kind record
 * give the base class the captions, the member accessors and the limit, and the overrides fill in
 * the rest. The base draws a row by asking CellText for the columns after List, and hands a user's
 * toggle of a mark to ToggleCheck. A toggle takes its direction from the text in the grid cell, so
 * that text has to match the image when the user acts on it.
 */
#include "groups/ltr/CZoneList_LTRGrp.h"

#include "channels/options/CheckOptionTables.h"
#include "data/fields/signalling/LtrGroupFields.h"
#include "data/groups/LtrZoneLists.h"
#include "data/radio/RadioVariantRules.h"
#include "groups/ZoneListPaneHost.h"

namespace {

const LtrZoneListColumn kColumns[kLtrListColumns] = {
    {"LTR Grp", 825, kLtrListPlain, nullptr},
    {"List", 795, kLtrListText, nullptr},
    {"TAG", 1500, kLtrListPlain, nullptr},
    {"Revert", 705, kLtrListCheck, CheckOptions},
    {"SC", 705, kLtrListCheck, CheckOptionsInverted},
};

std::uint32_t MemberLimit(const RadioDataImage*) {
    return kLtrGroupRows;
}

const LtrZoneListKind kKind{kLtrGroupListTemplate, kLtrGroupZonePositions, kColumns,
                            "LTRGRP_ZoneList",     kLtrGroupNoMember,      MemberLimit,
                            GetLtrGroupZoneMember, SetLtrGroupZoneMember};

// The key after the label in a two-row check table.
int NextKey(const OptionTable& table, const std::string& label) {
    // The shown label decides the next state: the first row's label gives the second row's key,
    // and other text, an empty cell included, gives the first row's key.
    return label == table[0].label ? table[1].key : table[0].key;
}

} // namespace

CZoneList_LTRGrp::CZoneList_LTRGrp(RadioDataImage* image) : LtrZoneList(kKind, image) {}

int CZoneList_LTRGrp::GetColumnRestriction(int column) {
    if (column == kLtrGroupTagColumn)
        return 2;
    if (column != kLtrGroupScanColumn)
        return 0;
    const int variant = GetRadioVariant(Image());
    return variant == 0 ? 1 : variant == 4 ? 255 : 0;
}

std::string CZoneList_LTRGrp::CellText(int column, int position, std::uint32_t member) {
    switch (column) {
    case kLtrGroupTagColumn:
        return GetLtrGroupTag(Image(), static_cast<int>(member));
    case kLtrGroupRevertColumn:
        // The comparison becomes key 0 or 1, so the row whose position equals the stored one gets
        // the label of key 1.
        return GetOptionLabel(CheckOptions().data(), GetLtrGroupRevertPosition(Image(), Zone()) ==
                                                         static_cast<std::uint32_t>(position));
    case kLtrGroupScanColumn:
        return GetOptionLabel(CheckOptionsInverted().data(),
                              static_cast<int>(GetLtrGroupScanSkip(Image(), Zone(), position)));
    default:
        return {};
    }
}

void CZoneList_LTRGrp::ToggleCheck(long gridRow, int column) {
    const int position = Position(gridRow);
    const OptionTable& table = Columns()[column].options();
    const int key = NextKey(table, Grid()->GetTextMatrix(gridRow, column));
    // Key 1 moves Revert to this position, replacing the former one; the other key stores
    // kLtrNoRevert, so toggling the marked row leaves the group with none.
    if (column == kLtrGroupRevertColumn) {
        // One Revert position a group: every row's mark is redrawn.
        SetLtrGroupRevertPosition(Image(), Zone(),
                                  key == 1 ? static_cast<std::uint32_t>(position) : kLtrNoRevert);
        RebuildList();
    } else if (column == kLtrGroupScanColumn) {
        // The scan mark belongs to this position alone, so redrawing one row is enough.
        SetLtrGroupScanSkip(Image(), Zone(), position, static_cast<std::uint32_t>(key));
        BuildRow(gridRow);
    }
}

// The LTR group grid beside marks its priority row from the members again.
void CZoneList_LTRGrp::AfterMemberStored() {
    if (ZoneListPaneHost* host = GetZoneListPaneHost())
        if (HPainBaseDlg* channels = host->ChannelGridPane())
            channels->RefreshPriorityMark();
}
