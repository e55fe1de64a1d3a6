#pragma once
// The emergency grid's group combo, a hidden source of the Select CH lists:
// a group is listed by its number and whole tag ("01:NORTH").
#include "settings/emergency/EmgChListCombo.h"
#include "ui/controls/ZoneListCombo.h"

class EmgZoneListCombo : public ZoneListCombo {
public:
    explicit EmgZoneListCombo(EmgChListCombo* channelCombo);

    // "%s:%s" of the group-number label and the group's tag, not cut.
    std::string GetZoneLabel(int zone) override;
    // Chooses the group as a user would, so the channel combo shows its
    // members; their rows (none for a group the list lacks, never null).
    const OptionItem* ShowGroupChannels(int group);
};
