/*
 * Builds the combo's texts from the zero-based slot, so slot 1 shows as "02"; the zone plays no
 * part.
 */
#include "settings/emergency/EmgChListCombo.h"

#include "data/channels/ChannelClipboard.h"
#include "platform/sys/core/TextUtil.h"

std::string EmgChListCombo::FormatChannelName(int, int slot) {
    return FormatString("%02d", slot + 1);
}

std::string EmgChListCombo::FormatChannelItem(int, int slot, int channel) {
    return FormatString("%02d:%s", slot + 1, GetComboChannelTag(*this, channel).c_str());
}
