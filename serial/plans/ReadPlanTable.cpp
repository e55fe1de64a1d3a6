/*
 * Decides by data type id whether an upload reads a type. The id is looked up in a table of
 * inclusive ranges, and only a channel block then depends on the radio's channel count. The first
 * matching range wins, so the ranges must not overlap.
 */
#include "serial/plans/ReadPlanTable.h"

#include <array>

namespace {

constexpr ReadPlanKind R = ReadPlanKind::Read;
constexpr ReadPlanKind S = ReadPlanKind::Skip;
constexpr ReadPlanKind C = ReadPlanKind::ChannelBlock;

// clang-format off
constexpr std::array<ReadPlanRange, 16> kTable = {{
    {0, 11, R},
    {12, 13, S},   // 5-tone and DTMF ANI ID records
    {14, 18, R},
    {19, 19, S},   // direct channel
    {20, 33, R},   // 33: channels 1-32
    {34, 64, C},   // channels 33-1024, 32 a block
    {65, 66, R},
    {67, 67, S},   // DTMF page
    {68, 171, R},
    {172, 172, S}, // digital ID records
    {173, 186, R}, // 173-185: the text-message lists
    {187, 187, S}, // 5-tone status
    {188, 194, R},
    {200, 202, R},
    {204, 206, R},
    {255, 255, R},
}};
// clang-format on

constexpr std::uint16_t kFirstChannelBlock = 33;
constexpr int kChannelsPerBlock = 32;

} // namespace

std::span<const ReadPlanRange> ReadPlanTable() {
    return kTable;
}

ReadPlanKind ReadPlanKindOf(std::uint16_t id) {
    for (const ReadPlanRange& range : kTable) {
        if (id >= range.first && id <= range.last)
            return range.kind;
    }
    // Ids in the gaps between ranges, such as 195 to 199, end here.
    return ReadPlanKind::Skip;
}

bool IsInReadPlan(std::uint16_t id, int channelCount) {
    switch (ReadPlanKindOf(id)) {
    case ReadPlanKind::Read:
        return true;
    case ReadPlanKind::ChannelBlock: {
        // Rounds up, so a partly used block is still read: 33 channels give 2 blocks and ids up to
        // 34, while 32 give 1 and no id of this kind.
        const int blocks = (channelCount + kChannelsPerBlock - 1) / kChannelsPerBlock;
        return id <= kFirstChannelBlock + blocks - 1;
    }
    case ReadPlanKind::Skip:
        break;
    }
    return false;
}
