#pragma once
// The group combo of the expert scan grid: its items carry the group's
// whole tag, not the tag fitted to eight characters.
#include "ui/controls/ZoneListCombo.h"

class ScnZoneListCombo : public ZoneListCombo {
public:
    using ZoneListCombo::ZoneListCombo;
    // "%s :%s" of the group-number label and the group's whole tag.
    std::string GetZoneLabel(int zone) override;
};
