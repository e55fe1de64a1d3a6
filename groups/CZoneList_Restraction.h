#pragma once
// The rules of the group panes' restriction tables: the group tag is always
// offered, CH Announce follows the common setting that locks it, and Group
// Scan is hidden for a radio of one group and locked for the ZQ-Trunk and
// Digital Search kinds of the current group.
#include "ui/restriction/CRestraction.h"

class CZoneList_Restraction : public CRestraction {
public:
    using CRestraction::CRestraction;

    // CH Announce (2201): enabled exactly when bit 8 of the common word at
    // image 120152 is clear.
    void RestrictRule(int controlId) override;
    // Group TAG (2002, 2301): shown and enabled. Group Scan (2004, 2202):
    // hidden for a group count of 1, else shown and enabled unless the
    // current group is of kind 4 or 6. Returns 1 when shown.
    int VisibleRule(int controlId) override;

private:
    // The current group: the one chosen in the dialog when it is the group
    // information pane, else the main window's.
    int CurrentZone() const;
};
