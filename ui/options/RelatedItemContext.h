#pragma once
// What the screen that has the focus tells the related-items pane before it
// reports the focused setting: the channel, zone or code the user is on, and
// what the value pass hands on to the names pass. The pane keeps these from
// one fill to the next; a screen writes them only while the pane's window
// exists. Every field starts at 0.
#include <cstdint>

// currentChannel when no channel is current.
constexpr int kNoCurrentChannel = 0xFFFF;

struct RelatedItemContext {
    int currentChannel = 0;     // 0-1023, or kNoCurrentChannel
    int currentList = 0;        // the current zone (group) number
    int currentCode = 0;        // selects among related settings or names
    int dmrContext[9] = {};     // the DMR common pages' switches (0-5), read by some DMR value rules
    int aniNameKey = 0;         // set by the value pass for the names of list 12
    int labelNumber = 0;        // set by the value pass for the names of list 7
    std::uint8_t cellState = 0; // the selected channel-grid cell may be edited (1)
};
