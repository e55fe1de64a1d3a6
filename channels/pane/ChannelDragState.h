#pragma once
// A drag between the channel grid and the group lists: where it started, a
// flag asking the channel grid's next selection painting to select rows
// again, one mark per channel row that was dragged, and the member entries
// of a drag that starts in a group list.
#include <array>
#include <cstdint>

struct ChannelDragState {
    static constexpr int kNoSource = 0;
    static constexpr int kFromChannelGrid = 1;
    static constexpr int kFromGroupList = 2;
    static constexpr std::uint32_t kReselect = 0x1;

    int source = kNoSource;
    std::uint32_t flags = 0;
    std::array<std::uint8_t, 1024> marks{};
    std::array<std::uint16_t, 32> members{};
};

// The program's one drag state, shared by the channel grid and the group lists.
ChannelDragState& SharedChannelDragState();
