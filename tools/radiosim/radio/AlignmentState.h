#pragma once
// What the simulated radio remembers of the alignment commands: the values
// HS730 set, so that the matching reads give them back, and the channel and
// transmit state it was put into. The radio's real reaction to these values
// is its firmware's; the simulator only stores them.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

struct AlignmentState {
    static constexpr std::size_t kChannelRecordSize = 64;
    static constexpr std::size_t kSamplingTypes = 6;

    std::uint8_t group = 0;
    std::uint16_t channel = 0;
    std::array<std::uint8_t, kChannelRecordSize> channelRecord; // blank (0xFF) until written

    std::map<std::uint16_t, std::uint16_t> varnoke;
    std::map<std::uint16_t, std::uint16_t> cpCap;
    std::map<std::uint8_t, std::uint16_t> dspVolume;
    std::map<std::uint8_t, std::uint8_t> dspSwitch;
    // The value each sampling type reports.
    std::array<std::uint16_t, kSamplingTypes> samples{};

    bool transmitting = false;
    std::uint8_t txByte = 0;
    bool rxSave = false;
    std::array<std::uint8_t, 2> modulationBytes{};
    std::uint16_t modulationValue = 0;
    int adjDataSets = 0;
    // What DataRamWrite last gave for each data type (82 the alignment
    // points, 83 the DSP settings), whole.
    std::map<std::uint16_t, std::vector<std::uint8_t>> ramBlocks;

    AlignmentState() { channelRecord.fill(0xFF); }
};
