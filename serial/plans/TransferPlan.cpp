/*
 * Splits address ranges into pieces for a transfer plan and collects the ids a plan names.
 */
#include "serial/plans/TransferPlan.h"

#include "platform/sys/core/DebugOutput.h"

#include <algorithm>

namespace {
constexpr unsigned kEepromPiece = 16;
} // namespace

void AddEepromRanges(std::vector<BlockRange>& list, unsigned last, unsigned first) {
    DebugPrintf("st=%04X, ed=%04X\n", first, last);
    for (unsigned start = first; start <= last; start += kEepromPiece) {
        // The last piece is cut at the inclusive end: 0010 to 0025 hex gives 0010-001F and
        // 0020-0025. A first above last adds nothing.
        const unsigned end = std::min(start + kEepromPiece - 1, last);
        list.push_back({static_cast<std::uint16_t>(start), static_cast<std::uint16_t>(end)});
        DebugPrintf("  eep lstst=%04X, lsted=%04X\n", start, end);
    }
}

DataTypeSet PlannedTypes(const TransferPlan& plan) {
    DataTypeSet planned;
    for (const _updonload_info_t& entry : plan.dataIds)
        planned.Add(static_cast<std::uint16_t>(entry.id));
    return planned;
}
