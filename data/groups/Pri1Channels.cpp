/*
 * Builds the choice of PRI-1 channels and the fixed-width names shown for them. The list is worked
 * out anew from the image on each call, so it has to be fetched again after channels or groups
 * change.
 */
#include "data/groups/Pri1Channels.h"

#include "data/channels/AllocationBits.h"
#include "data/channels/ChannelRecord.h"
#include "data/fields/DirectField.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/groups/ZoneChannelList.h"
#include "data/groups/ZoneQueries.h"
#include "data/groups/ZoneSelectionRules.h"
#include "data/image/TagNames.h"
#include "data/image/TagText.h"
#include "share/text/TextHelpers.h"

namespace {

constexpr int kNameWidth = 8;

} // namespace

std::vector<int> ListPri1Channels(const RadioDataImage* image) {
    std::vector<int> channels;
    if (FindFirstListZone(image) < 0)
        return channels;
    const int count = ChannelSlotCount(image);
    // An allocation bit of 0 marks a channel in use. It is tested first, which spares unused
    // channels the search through the groups.
    for (int c = 0; c < count; ++c)
        if (GetChAllocBit(image, c) == 0 && IsChannelInAnyZone(static_cast<std::uint32_t>(c), image))
            channels.push_back(c);
    return channels;
}

std::string FormatPri1ChannelName(const RadioDataImage* image, int channel) {
    const std::uint32_t tag =
        ReadStoredField(kField_ChannelTagIndex, image->bytes, static_cast<std::uint32_t>(channel));
    // Custom tags end at 3967, so 3968 and above would index past them; blanks keep the column
    // width.
    if (tag >= kNoCustomTag)
        return std::string(kNameWidth, ' ');
    std::uint8_t name[kTagNameSize] = {};
    const int length = GetCustomTagText(image, static_cast<int>(tag), name);
    return EllipsizeText(PadText(length, name, kNameWidth), kNameWidth);
}
