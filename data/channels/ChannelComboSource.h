#pragma once
// What the channel look-ups of the channel combo boxes need of such a box:
// the image it shows, whether a zone has a channel list, and how many
// channels it offers. The combo box itself belongs to the screens, which
// implement this.
#include "data/image/RadioDataImage.h"

class ChannelComboSource {
public:
    virtual ~ChannelComboSource() = default;
    virtual RadioDataImage* ComboImage() const = 0;
    // The box's per-zone flag; 1 marks a zone without a channel list.
    virtual int ZoneKind(int zone) const = 0;
    // Channels from this number on are not offered.
    virtual int ChannelLimit() const = 0;
};
