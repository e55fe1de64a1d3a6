#include "serial/jobs/JobIdentityTable.h"

#include "serial/jobs/HSCommunicationEvent.h"

#include <array>

namespace {

constexpr std::uint16_t kWholeIdentity[] = {0, 1, 2, 3, 4, 5, 6};
constexpr std::uint16_t kProductIdentity[] = {1, 3, 5};
constexpr std::uint16_t kAlignmentIdentity[] = {1, 3, 5, 6, 24};

// A Download decides on the firmware, product, serial and radio
// information; the PC programming information only carries the module
// number, and without it no module applies (the end of the Download says so).
const std::array<JobIdentityRow, 6> kTable = {{
    {kJobWriteRadio, kWholeIdentity, DataTypeSet{0, 1, 2, 3, 4, 5}},
    {kJobSelectiveWrite, kProductIdentity, DataTypeSet(std::span(kProductIdentity))},
    {kJobAlignmentStart, kAlignmentIdentity, DataTypeSet(std::span(kAlignmentIdentity))},
    {kJobMaintenance, kWholeIdentity, DataTypeSet(std::span(kWholeIdentity))},
    {kJobWriteAnnouncements, kProductIdentity, DataTypeSet(std::span(kProductIdentity))},
    {kJobReadAnnouncements, kProductIdentity, DataTypeSet(std::span(kProductIdentity))},
}};

} // namespace

std::span<const JobIdentityRow> JobIdentityTable() {
    return kTable;
}

const JobIdentityRow* FindJobIdentity(int job) {
    for (const JobIdentityRow& row : kTable) {
        if (row.job == job)
            return &row;
    }
    return nullptr;
}
