#pragma once
// Which data types an upload reads. The table holds every data type of the
// registry by id range, in ascending id order; the channel blocks after the
// first follow the radio's channel count, so that an upload brings every
// channel the radio has and no block it lacks. A type the upload does not
// read is left blank and not held in what it reads into.
#include <cstdint>
#include <span>

enum class ReadPlanKind : std::uint8_t {
    Skip,         // never read
    Read,         // always read
    ChannelBlock, // read when the radio's channel count reaches into it
};

struct ReadPlanRange {
    std::uint16_t first;
    std::uint16_t last;
    ReadPlanKind kind;
};

std::span<const ReadPlanRange> ReadPlanTable();
// Skip for an id the table does not name.
ReadPlanKind ReadPlanKindOf(std::uint16_t id);
// Whether an upload from a radio of channelCount channels reads the type.
bool IsInReadPlan(std::uint16_t id, int channelCount);
