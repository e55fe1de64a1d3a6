/*
 * Joins a group's number label and its tag into one item text.
 */
#include "groups/scan/ScnZoneListCombo.h"

std::string ScnZoneListCombo::GetZoneLabel(int zone) {
    return ZoneNumberRow(zone).label + " :" + GetZoneTag(zone, false);
}
