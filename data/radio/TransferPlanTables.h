#pragma once
// What the write job sends and what it reads back from the radio first, as
// tables over the registry's data types: one row per type in registry order,
// ended by the id 0xFFFF, with the rule that decides whether the type is in
// the write plan and whether it is in the radio-resident plan.
#include "data/image/RadioDataImage.h"

#include <cstdint>
#include <vector>

enum class PlanRule : std::uint8_t {
    Skip,
    Always,
    WithIdentifyTag, // only while the identify-tag Over Write box is checked
    UnlessPrimaryId, // not while the SDL1200 primary-ID Over Write box is checked
    UnlessRadioId,   // not while the DMR radio-ID Over Write box is checked
    ChannelBlock,    // a channel block that holds a channel below the channel count
    NameBlock,       // a tag block of channel names: see NameBlockWritten
};

struct TransferPlanRow {
    std::uint16_t id;
    PlanRule write;
    PlanRule resident;
};

extern const TransferPlanRow kTransferPlanTable[];

// The ids of the write plan in table order, enabled types only. channelCount
// is the count of channels written (WrittenChannelCount): the channel blocks
// are sent up to the one that holds its last channel (none for a radio of no
// channels), and of the tag blocks that hold channel names those that name
// a channel written or hold other names besides.
std::vector<std::uint16_t> WritePlanIds(int channelCount);
// The channels a write sends to the radio: those the radio has (its Max CH,
// from the radio information it gave the write), and of them only those the
// data have where the data hold their radio information. A radio of more
// channels than the data keeps its own beyond them; data without the radio
// information name no count, and the radio's stands.
int WrittenChannelCount(const RadioDataImage* radio, const RadioDataImage* data);
// The blocks a write of channelCount channels sends that hold parts of the
// channels it does not send (channelCount to 1023): the channel allocation,
// the channel block of its last channel when channels beyond share it, the
// name block of its last channel when channels beyond share it, and the
// last name block, which holds channels 993-1,024 beside names that are no
// channel's. The write takes these parts from the radio first, so that the
// radio keeps its own; a block that holds nothing but parts of channels it
// does not send is neither read nor sent. Empty when every channel is sent.
std::vector<std::uint16_t> BlocksSharedWithChannelsFrom(int channelCount);
// The ids the write job reads back into the outgoing image before it merges,
// in table order, enabled types only.
std::vector<std::uint16_t> RadioResidentPlanIds();
