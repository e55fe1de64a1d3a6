#pragma once
// What a drag between the channel grid and the group lists leaves for the
// channel grid's next selection painting: a flag asking it to select rows
// again and one mark per channel row to select.
#include <array>
#include <cstdint>

struct ChannelDragState {
    static constexpr std::uint32_t kReselect = 0x1;
    std::uint32_t flags = 0;
    std::array<std::uint8_t, 1024> marks{};
};

// The program's one drag state, shared by the channel grid and the group lists.
ChannelDragState& SharedChannelDragState();
