#pragma once
// The emergency grid's channel combo, a hidden source of the Select CH
// lists: a member shows as its position in two digits ("02"), listed with
// the channel's tag ("02:NORTH").
#include "ui/controls/ChListCombo.h"

class EmgChListCombo : public ChListCombo {
public:
    // "%02d" of slot + 1.
    std::string FormatChannelName(int zone, int slot) override;
    // "%02d:%s" of slot + 1 and the channel's tag.
    std::string FormatChannelItem(int zone, int slot, int channel) override;
};
