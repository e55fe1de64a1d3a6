// Job 26, the selective write ("Select Download"): the radio's current data
// of every type the chosen items touch is read back, the items' fields are
// laid over it from the user's data, and the result is written; what the
// items do not name keeps the radio's values.
#include "serial/HSCommunicationEvent.h"

#include "data/DataTypeRegistry.h"
#include "data/OverwriteFlags.h"
#include "data/RadioInfoFields.h"
#include "serial/SelectivePlanTables.h"
#include "serial/SelectiveWriteItemTable.h"
#include "serial/TransferResultTable.h"

namespace {

constexpr std::uint16_t kFirstChannelBlock = 33;
constexpr std::uint16_t kLastChannelBlock = 64;
constexpr std::uint32_t kChannelsPerBlock = 32;
constexpr std::uint16_t kIdentifyTagBlock = 108;

// The channel blocks that hold a channel below the radio's Max CH.
std::uint16_t ChannelBlocks(const RadioDataImage* image) {
    return static_cast<std::uint16_t>((GetRadioInfoMaxCh(image) + kChannelsPerBlock - 1) / kChannelsPerBlock);
}

} // namespace

int HSCommunicationEvent::BuildSelectiveReadPlan(TransferPlan& plan,
                                                 const SelectDownloadParameter& selection) {
    for (const SelectivePlanRow& row : SelectiveReadPlanTable()) {
        if (row.flag || SelectionCoversDataId(selection, row.id))
            AddDataIdToPlan(plan, row.id);
    }
    return 1;
}

// The identify tag's block goes only while the user chose to overwrite the
// radio's identify tag, as in the full write.
int HSCommunicationEvent::BuildSelectiveWritePlan(TransferPlan& plan,
                                                  const SelectDownloadParameter& selection) {
    const std::uint16_t blocks = ChannelBlocks(plan.image);
    for (const SelectivePlanRow& row : SelectiveWritePlanTable()) {
        if (!row.flag || !SelectionCoversDataId(selection, row.id))
            continue;
        if (row.id >= kFirstChannelBlock + blocks && row.id <= kLastChannelBlock)
            continue;
        if (row.id == kIdentifyTagBlock && g_PowerSaveOverwrite == 0)
            continue;
        AddDataIdToPlan(plan, row.id);
    }
    return 1;
}

bool HSCommunicationEvent::CheckMaxGroupForSelection(const SelectDownloadParameter& selection,
                                                     const RadioDataImage* radio,
                                                     const RadioDataImage* data) {
    if (!IsMaxGroupItemSelected(selection) || GetRadioInfoMaxGroup(radio) == GetRadioInfoMaxGroup(data))
        return true;
    CommErrorEvent(kResultMaxGroupMismatched);
    return false;
}
