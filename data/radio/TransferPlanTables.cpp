/*
 * Turns a table of rules per data type into the id lists of a write: what is sent, and what is
 * read back from the radio first. PlanIds walks the table once, so ids come out in row order;
 * RuleHolds decides each row from the channel count and the Over Write flags, and types that are
 * not enabled drop out. WrittenChannelCount supplies the count, and WritePlanIds and
 * BlocksSharedWithChannelsFrom must be given the same one, or a block could be sent without the
 * radio's part of it. The flags are read anew on each call, so changing one between calls changes
 * the lists.
 */
#include "data/radio/TransferPlanTables.h"

#include "data/channels/ChannelParts.h"
#include "data/channels/ChannelRecord.h"
#include "data/radio/OverwriteFlags.h"
#include "data/types/DataTypeRegistry.h"

#include <algorithm>

// The channel blocks (33-64) travel with every write up to the one that
// holds the last channel written, and so do the tag blocks (110-126) that
// name a channel written: without them edits to channels 33 and above would
// never reach the radio, and beyond them the radio keeps its own. The text
// messages (173-185) travel with every write.
// The channel list (27) is the user's and is written with the group counts
// (25) and scan bits (28) that index it: the radio's own list under the
// user's counts would put channels into groups the user never chose. The
// group scan setting (30) and the DMR emergency block (102, made from the
// first emergency record) are written too: the screens edit them.
// clang-format off
const TransferPlanRow kTransferPlanTable[] = {
    {0, PlanRule::Skip, PlanRule::Skip},
    {1, PlanRule::Skip, PlanRule::Skip},
    {2, PlanRule::Skip, PlanRule::Skip},
    {3, PlanRule::Skip, PlanRule::Skip},
    {4, PlanRule::Skip, PlanRule::Skip},
    {5, PlanRule::Skip, PlanRule::Skip},
    {6, PlanRule::Skip, PlanRule::Skip},
    {7, PlanRule::Always, PlanRule::Skip},
    {8, PlanRule::Always, PlanRule::Skip},
    {9, PlanRule::Always, PlanRule::Skip},
    {10, PlanRule::Always, PlanRule::Skip},
    {11, PlanRule::Always, PlanRule::Skip},
    {12, PlanRule::Skip, PlanRule::Skip},
    {13, PlanRule::Skip, PlanRule::Skip},
    {14, PlanRule::Always, PlanRule::Skip},
    {15, PlanRule::Always, PlanRule::Skip},
    {16, PlanRule::Always, PlanRule::Skip},
    {17, PlanRule::Always, PlanRule::Skip},
    {18, PlanRule::Always, PlanRule::Skip},
    {19, PlanRule::Skip, PlanRule::Skip},
    {20, PlanRule::Always, PlanRule::Skip},
    {21, PlanRule::Always, PlanRule::Skip},
    {22, PlanRule::Always, PlanRule::Skip},
    {23, PlanRule::Always, PlanRule::Skip},
    {24, PlanRule::Always, PlanRule::Skip},
    {25, PlanRule::Always, PlanRule::Skip},
    {26, PlanRule::Always, PlanRule::Skip},
    {27, PlanRule::Always, PlanRule::Skip},
    {28, PlanRule::Always, PlanRule::Skip},
    {29, PlanRule::Always, PlanRule::Skip},
    {30, PlanRule::Always, PlanRule::Skip},
    {31, PlanRule::Always, PlanRule::Skip},
    {32, PlanRule::Always, PlanRule::Skip},
    {33, PlanRule::ChannelBlock, PlanRule::Skip},
    {34, PlanRule::ChannelBlock, PlanRule::Skip},
    {35, PlanRule::ChannelBlock, PlanRule::Skip},
    {36, PlanRule::ChannelBlock, PlanRule::Skip},
    {37, PlanRule::ChannelBlock, PlanRule::Skip},
    {38, PlanRule::ChannelBlock, PlanRule::Skip},
    {39, PlanRule::ChannelBlock, PlanRule::Skip},
    {40, PlanRule::ChannelBlock, PlanRule::Skip},
    {41, PlanRule::ChannelBlock, PlanRule::Skip},
    {42, PlanRule::ChannelBlock, PlanRule::Skip},
    {43, PlanRule::ChannelBlock, PlanRule::Skip},
    {44, PlanRule::ChannelBlock, PlanRule::Skip},
    {45, PlanRule::ChannelBlock, PlanRule::Skip},
    {46, PlanRule::ChannelBlock, PlanRule::Skip},
    {47, PlanRule::ChannelBlock, PlanRule::Skip},
    {48, PlanRule::ChannelBlock, PlanRule::Skip},
    {49, PlanRule::ChannelBlock, PlanRule::Skip},
    {50, PlanRule::ChannelBlock, PlanRule::Skip},
    {51, PlanRule::ChannelBlock, PlanRule::Skip},
    {52, PlanRule::ChannelBlock, PlanRule::Skip},
    {53, PlanRule::ChannelBlock, PlanRule::Skip},
    {54, PlanRule::ChannelBlock, PlanRule::Skip},
    {55, PlanRule::ChannelBlock, PlanRule::Skip},
    {56, PlanRule::ChannelBlock, PlanRule::Skip},
    {57, PlanRule::ChannelBlock, PlanRule::Skip},
    {58, PlanRule::ChannelBlock, PlanRule::Skip},
    {59, PlanRule::ChannelBlock, PlanRule::Skip},
    {60, PlanRule::ChannelBlock, PlanRule::Skip},
    {61, PlanRule::ChannelBlock, PlanRule::Skip},
    {62, PlanRule::ChannelBlock, PlanRule::Skip},
    {63, PlanRule::ChannelBlock, PlanRule::Skip},
    {64, PlanRule::ChannelBlock, PlanRule::Skip},
    {65, PlanRule::Always, PlanRule::Skip},
    {66, PlanRule::Always, PlanRule::Skip},
    {67, PlanRule::Skip, PlanRule::Skip},
    {68, PlanRule::Always, PlanRule::Skip},
    {69, PlanRule::Always, PlanRule::Skip},
    {70, PlanRule::Always, PlanRule::Skip},
    {71, PlanRule::Always, PlanRule::Skip},
    {72, PlanRule::Always, PlanRule::Skip},
    {73, PlanRule::Always, PlanRule::Skip},
    {74, PlanRule::Always, PlanRule::Skip},
    {75, PlanRule::Always, PlanRule::Skip},
    {76, PlanRule::Always, PlanRule::Skip},
    {77, PlanRule::Always, PlanRule::Skip},
    {78, PlanRule::Always, PlanRule::UnlessPrimaryId},
    {79, PlanRule::Always, PlanRule::Skip},
    {80, PlanRule::Skip, PlanRule::Skip},
    {81, PlanRule::Skip, PlanRule::Skip},
    {82, PlanRule::Skip, PlanRule::Always},
    {83, PlanRule::Skip, PlanRule::Always},
    {84, PlanRule::Skip, PlanRule::Skip},
    {85, PlanRule::Skip, PlanRule::Skip},
    {86, PlanRule::Skip, PlanRule::Skip},
    {87, PlanRule::Skip, PlanRule::Skip},
    {88, PlanRule::Skip, PlanRule::Skip},
    {89, PlanRule::Skip, PlanRule::Skip},
    {90, PlanRule::Skip, PlanRule::Skip},
    {91, PlanRule::Skip, PlanRule::Skip},
    {92, PlanRule::Skip, PlanRule::Skip},
    {93, PlanRule::Skip, PlanRule::Skip},
    {94, PlanRule::Skip, PlanRule::Skip},
    {95, PlanRule::Skip, PlanRule::Skip},
    {96, PlanRule::Skip, PlanRule::Skip},
    {97, PlanRule::Skip, PlanRule::Skip},
    {98, PlanRule::Skip, PlanRule::Skip},
    {99, PlanRule::Skip, PlanRule::Skip},
    {100, PlanRule::Always, PlanRule::Skip},
    {101, PlanRule::Always, PlanRule::UnlessRadioId},
    {102, PlanRule::Always, PlanRule::Skip},
    {103, PlanRule::Skip, PlanRule::Skip},
    {104, PlanRule::Skip, PlanRule::Skip},
    {105, PlanRule::Skip, PlanRule::Skip},
    {106, PlanRule::Skip, PlanRule::Skip},
    {107, PlanRule::Skip, PlanRule::Skip},
    {108, PlanRule::WithIdentifyTag, PlanRule::WithIdentifyTag},
    {109, PlanRule::Skip, PlanRule::Skip},
    {110, PlanRule::NameBlock, PlanRule::Skip},
    {111, PlanRule::NameBlock, PlanRule::Skip},
    {112, PlanRule::NameBlock, PlanRule::Skip},
    {113, PlanRule::NameBlock, PlanRule::Skip},
    {114, PlanRule::NameBlock, PlanRule::Skip},
    {115, PlanRule::NameBlock, PlanRule::Skip},
    {116, PlanRule::NameBlock, PlanRule::Skip},
    {117, PlanRule::NameBlock, PlanRule::Skip},
    {118, PlanRule::NameBlock, PlanRule::Skip},
    {119, PlanRule::NameBlock, PlanRule::Skip},
    {120, PlanRule::NameBlock, PlanRule::Skip},
    {121, PlanRule::NameBlock, PlanRule::Skip},
    {122, PlanRule::NameBlock, PlanRule::Skip},
    {123, PlanRule::NameBlock, PlanRule::Skip},
    {124, PlanRule::NameBlock, PlanRule::Skip},
    {125, PlanRule::NameBlock, PlanRule::Skip},
    {126, PlanRule::NameBlock, PlanRule::Skip},
    {127, PlanRule::Always, PlanRule::Skip},
    {128, PlanRule::Always, PlanRule::Skip},
    {129, PlanRule::Always, PlanRule::Skip},
    {130, PlanRule::Always, PlanRule::Skip},
    {131, PlanRule::Always, PlanRule::Skip},
    {132, PlanRule::Always, PlanRule::Skip},
    {133, PlanRule::Always, PlanRule::Skip},
    {134, PlanRule::Always, PlanRule::Skip},
    {135, PlanRule::Always, PlanRule::Skip},
    {136, PlanRule::Always, PlanRule::Skip},
    {137, PlanRule::Always, PlanRule::Skip},
    {138, PlanRule::Always, PlanRule::Skip},
    {139, PlanRule::Always, PlanRule::Skip},
    {140, PlanRule::Always, PlanRule::Skip},
    {141, PlanRule::Always, PlanRule::Skip},
    {142, PlanRule::Always, PlanRule::Skip},
    {143, PlanRule::Always, PlanRule::Skip},
    {144, PlanRule::Always, PlanRule::Skip},
    {145, PlanRule::Always, PlanRule::Skip},
    {146, PlanRule::Always, PlanRule::Skip},
    {147, PlanRule::Always, PlanRule::Skip},
    {148, PlanRule::Always, PlanRule::Skip},
    {149, PlanRule::Always, PlanRule::Skip},
    {150, PlanRule::Always, PlanRule::Skip},
    {151, PlanRule::Always, PlanRule::Skip},
    {152, PlanRule::Always, PlanRule::Skip},
    {153, PlanRule::Always, PlanRule::Skip},
    {154, PlanRule::Always, PlanRule::Skip},
    {155, PlanRule::Always, PlanRule::Skip},
    {156, PlanRule::Always, PlanRule::Skip},
    {157, PlanRule::Always, PlanRule::Skip},
    {158, PlanRule::Always, PlanRule::Skip},
    {159, PlanRule::Always, PlanRule::Skip},
    {160, PlanRule::Always, PlanRule::Skip},
    {161, PlanRule::Always, PlanRule::Skip},
    {162, PlanRule::Always, PlanRule::Skip},
    {163, PlanRule::Always, PlanRule::Skip},
    {164, PlanRule::Always, PlanRule::Skip},
    {165, PlanRule::Always, PlanRule::Skip},
    {166, PlanRule::Always, PlanRule::Skip},
    {167, PlanRule::Always, PlanRule::Skip},
    {168, PlanRule::Always, PlanRule::Skip},
    {169, PlanRule::Always, PlanRule::Skip},
    {170, PlanRule::Always, PlanRule::Skip},
    {171, PlanRule::Always, PlanRule::Skip},
    {172, PlanRule::Skip, PlanRule::Skip},
    {173, PlanRule::Always, PlanRule::Skip},
    {174, PlanRule::Always, PlanRule::Skip},
    {175, PlanRule::Always, PlanRule::Skip},
    {176, PlanRule::Always, PlanRule::Skip},
    {177, PlanRule::Always, PlanRule::Skip},
    {178, PlanRule::Always, PlanRule::Skip},
    {179, PlanRule::Always, PlanRule::Skip},
    {180, PlanRule::Always, PlanRule::Skip},
    {181, PlanRule::Always, PlanRule::Skip},
    {182, PlanRule::Always, PlanRule::Skip},
    {183, PlanRule::Always, PlanRule::Skip},
    {184, PlanRule::Always, PlanRule::Skip},
    {185, PlanRule::Always, PlanRule::Skip},
    {186, PlanRule::Skip, PlanRule::Skip},
    {187, PlanRule::Skip, PlanRule::Skip},
    {188, PlanRule::Skip, PlanRule::Skip},
    {189, PlanRule::Skip, PlanRule::Skip},
    {190, PlanRule::Skip, PlanRule::Skip},
    {191, PlanRule::Skip, PlanRule::Skip},
    {192, PlanRule::Skip, PlanRule::Skip},
    {193, PlanRule::Skip, PlanRule::Skip},
    {194, PlanRule::Skip, PlanRule::Always},
    {200, PlanRule::Skip, PlanRule::Skip},
    {201, PlanRule::Skip, PlanRule::Skip},
    {202, PlanRule::Skip, PlanRule::Skip},
    {204, PlanRule::Skip, PlanRule::Skip},
    {205, PlanRule::Always, PlanRule::Skip},
    {206, PlanRule::Skip, PlanRule::Skip},
    {255, PlanRule::Skip, PlanRule::Always},
    {0xFFFF, PlanRule::Skip, PlanRule::Skip},
};
// clang-format on

namespace {

// The ChannelBlock rows of the table start at this id: 32 blocks of 32 channels, 33-64, cover the
// 1,024 channels. Counted from 0, block 33 holds channels 0-31 and block 64 holds 992-1023.
constexpr std::uint16_t kFirstChannelBlock = 33;
constexpr int kChannelsPerBlock = 32;
// Its row is Skip in both columns, so neither plan carries it; it serves here only to ask whether
// the data can name a channel count.
constexpr std::uint16_t kRadioInformation = 5;
constexpr int kLastChannel = kChannelCount - 1;

// The first tag block of channel names holds the group names too, and the
// last the DTMF and 2-tone names: both are written whatever the channel
// count. Each one between holds channel names alone, and is written only
// when it names a channel written.
bool NameBlockWritten(std::uint16_t id, int channelCount) {
    // Comes before the count is looked at, so these two blocks are written even for a count of 0.
    if (id == ChannelNameBlock(0) || id == ChannelNameBlock(kLastChannel))
        return true;
    // A count of 0 must stop here, as there is no channel -1 to look up. The comparison relies on
    // name block ids rising with the channel number, and has no lower bound because the ids passed
    // in are name blocks already.
    return channelCount > 0 && id <= ChannelNameBlock(channelCount - 1);
}

// Serves both columns of the table. Only ChannelBlock and NameBlock look at channelCount; the
// other rules depend on nothing or on a flag.
bool RuleHolds(PlanRule rule, std::uint16_t id, int channelCount) {
    switch (rule) {
    case PlanRule::Skip:
        return false;
    case PlanRule::Always:
        return true;
    case PlanRule::WithIdentifyTag:
        // Block 108 has this rule in both columns, so it is read back and written together or left
        // out of both.
        return g_PowerSaveOverwrite != 0;
    case PlanRule::UnlessPrimaryId:
        // Block 78 is written either way; the flag decides only whether the radio's copy is read
        // back before the merge. The sense is the reverse of WithIdentifyTag: a set flag takes the
        // block out of the list.
        return g_PrimaryIdOverwrite == 0;
    case PlanRule::UnlessRadioId:
        // The same arrangement for block 101: always in the write plan, read back only while the
        // flag is clear.
        return g_RadioIdOverwrite == 0;
    case PlanRule::ChannelBlock:
        // Compares the block's first channel with the count. For 40 channels block 33 (0 < 40) and
        // block 34 (32 < 40) hold, and block 35 (64 < 40) does not; for exactly 32 channels only
        // block 33 holds. An id below 33 would give a negative product and pass, so this rule
        // belongs only on rows from 33 on.
        return (id - kFirstChannelBlock) * kChannelsPerBlock < channelCount;
    case PlanRule::NameBlock:
        return NameBlockWritten(id, channelCount);
    }
    // Reached only by a value that is none of the enumerators; such a row stays out of the plan.
    return false;
}

// Column is a pointer to a member of TransferPlanRow, write or resident, so one loop builds both
// plans and they cannot differ in order or in the enabled test.
template <typename Column> std::vector<std::uint16_t> PlanIds(Column column, int channelCount) {
    std::vector<std::uint16_t> ids;
    // The end is found by the id 0xFFFF and not by the table's size: that row must stay, and stay
    // last, since rows after it would never be reached and without it the loop would run off the
    // table.
    for (const TransferPlanRow* row = kTransferPlanTable; row->id != 0xFFFF; ++row) {
        // A row needs both its rule and the registry's consent, so a rule of Always still yields
        // nothing for a type the registry does not report as 1.
        if (RuleHolds(row->*column, row->id, channelCount) && GetDataTypeInfo(row->id) == 1)
            ids.push_back(row->id);
    }
    return ids;
}

} // namespace

std::vector<std::uint16_t> WritePlanIds(int channelCount) {
    // With 40 channels, of the channel blocks only 33 and 34 can appear, while the first and last
    // name blocks pass their rule at any count.
    return PlanIds(&TransferPlanRow::write, channelCount);
}

std::vector<std::uint16_t> RadioResidentPlanIds() {
    // A count of 0 will do because no row has ChannelBlock or NameBlock in its resident column. If
    // one were given such a rule, it would see a radio of no channels: ChannelBlock would never
    // hold, and NameBlock only for the first and last name blocks.
    return PlanIds(&TransferPlanRow::resident, 0);
}

int WrittenChannelCount(const RadioDataImage* radio, const RadioDataImage* data) {
    // Read without asking whether the radio's image holds its radio information, so that must have
    // been read from the radio before this call.
    const int channels = ChannelSlotCount(radio);
    // The two images are not interchangeable: only the data's may lack the block. A radio of 512
    // channels and data of 256 give 256, a radio of 256 and data of 1,024 give 256, and data
    // without the block leave the radio's count.
    return data->Holds(kRadioInformation) ? std::min(channels, ChannelSlotCount(data)) : channels;
}

std::vector<std::uint16_t> BlocksSharedWithChannelsFrom(int channelCount) {
    if (channelCount >= kChannelCount)
        return {};
    // The count of channels sent is also the index, from 0, of the first channel not sent. A
    // negative count is treated as 0, which keeps the remainder and the block lookups below on a
    // real channel.
    const int first = std::max(channelCount, 0);
    // The allocation goes in unconditionally, which also means ids.back() below always has an
    // element to look at.
    std::vector<std::uint16_t> ids = {kChannelAllocationId};
    // A remainder means the first unsent channel shares its block with sent ones. For 40 channels,
    // 40 % 32 is 8, and block 34 holds sent channels 32-39 beside unsent 40-63; for 64 the next
    // block is wholly unsent and is left out.
    if (first % kChannelsPerBlock != 0)
        ids.push_back(ChannelRecordBlock(first));
    for (std::uint16_t id : {ChannelNameBlock(first), ChannelNameBlock(kLastChannel)}) {
        // NameBlockWritten is asked with the same count as the write plan, so a name block that
        // starts with the first unsent channel is dropped unless it is one of the two always
        // written. Near the end both candidates are the same block: for a count of 1,000 each is
        // the last name block, and the comparison with ids.back() keeps it from being listed
        // twice.
        if (NameBlockWritten(id, first) && ids.back() != id)
            ids.push_back(id);
    }
    return ids;
}
