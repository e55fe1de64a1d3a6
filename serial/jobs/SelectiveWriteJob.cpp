// Job 26, the selective write ("Select Download"): the radio's current data
// of every type the chosen items touch is read back, the items' fields are
// laid over it from the user's data, and the result is written; what the
// items do not name keeps the radio's values.
#include "resources/ResourceIds.h"
#include "serial/jobs/HSCommunicationEvent.h"

#include "data/fields/settings/RadioInfoFields.h"
#include "data/image/RadioImageHolder.h"
#include "data/radio/BuiltBlockTable.h"
#include "data/radio/OverwriteFlags.h"
#include "data/radio/ProgrammingPassword.h"
#include "data/radio/RadioInformation.h"
#include "data/radio/TransferPlanTables.h"
#include "data/types/DataTypeRegistry.h"
#include "serial/jobs/SelectiveWriteItemTable.h"
#include "serial/plans/SelectDownloadComminicationParam.h"
#include "serial/plans/SelectivePlanTables.h"
#include "serial/plans/TransferResultTable.h"
#include "serial/plans/TransferStatusTable.h"
#include "serial/protocol/RadioIdentityChecks.h"

namespace {

constexpr int kCaptionDownload = 4;
constexpr std::uint16_t kFirstChannelBlock = 33;
constexpr std::uint16_t kLastChannelBlock = 64;
constexpr int kChannelsPerBlock = 32;
constexpr std::uint16_t kIdentifyTagBlock = 108;
constexpr int kChListItem = 1;
constexpr int kPasswordItem = 8;
constexpr int kMiscellaneousItem = 11; // carries Radio to Radio Clone

// The password the radio holds once the write is done: the data's where
// the Password item sends it, else the radio's own, read before the items
// were laid over it (radioPasswordOn); one the radio refused to give may
// be on.
bool PasswordOnAfterWrite(const SelectDownloadParameter& selection, const RadioDataImage* data,
                          const DataTypeSet& held, bool radioPasswordOn) {
    if (selection.IsSelected(kPasswordItem) && held.Has(kPasswordId))
        return ProgrammingPasswordOn(data);
    return radioPasswordOn;
}

} // namespace

// Miscellaneous carries Radio to Radio Clone, which the radio's password
// decides: the password is read with it.
int HSCommunicationEvent::BuildSelectiveReadPlan(TransferPlan& plan,
                                                 const SelectDownloadParameter& selection) {
    for (const SelectivePlanRow& row : SelectiveReadPlanTable()) {
        if (row.flag || SelectionCoversDataId(selection, row.id) ||
            (row.id == kPasswordId && selection.IsSelected(kMiscellaneousItem)))
            AddDataIdToPlan(plan, row.id);
    }
    return 1;
}

// The identify tag's block goes only while the user chose to overwrite the
// radio's identify tag, as in the full write.
int HSCommunicationEvent::BuildSelectiveWritePlan(TransferPlan& plan,
                                                  const SelectDownloadParameter& selection,
                                                  int channelCount) {
    const int blocks = (channelCount + kChannelsPerBlock - 1) / kChannelsPerBlock;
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

bool HSCommunicationEvent::WriteRadioSelected(RadioDataImage* image) {
    // The user's data as it stands before anything of the radio is read, and
    // the types of it the document holds.
    RadioImageHolder data;
    CopyRadioImage(data.Image(), image);
    const DataTypeSet held = image->held;
    const SelectDownloadComminicationParam param;
    m_dialog->SetCaption(kCaptionDownload);
    bool answered = false;
    bool succeeded = false;
    if (cmd_PowerOn(kPowerOnForWrite, HSComCommand::kCloneMode)) {
        answered = true;
        m_dialog->ShowStatus(kStatusDownloading);
        m_dialog->ShowCancelButton(false);
        succeeded = CheckSelectiveTarget(param.selection, image, data.Image(), held) &&
                    WriteSelectedItems(param.selection, image, data.Image(), held);
    }
    ReportPartWritten(succeeded);
    FinishJob(answered, succeeded, kResultDownloadCompleted);
    return succeeded;
}

// The radio must be this product of the data's band, with the data's group
// count where the selection needs it; data that do not hold the radio
// information name neither, and the radio's stand.
bool HSCommunicationEvent::CheckSelectiveTarget(const SelectDownloadParameter& selection,
                                                RadioDataImage* radio, const RadioDataImage* data,
                                                const DataTypeSet& held) {
    if (!ReadJobIdentity(kJobSelectiveWrite, radio).complete || !CheckDestination() ||
        !CheckRadioProduct(radio))
        return false;
    if (!held.Has(kRadioInfoId))
        return true;
    if (IsChannelItemSelected(selection) && !ProductTypeMatches(radio, data)) {
        CommErrorEvent(kResultFrequencyBandMismatched);
        return false;
    }
    return CheckMaxGroupForSelection(selection, radio, data);
}

// The radio's data of the selected items, the items laid over it, written
// back; the programming date follows on its own. A type the radio refuses
// to give, asked again, is never written from its blank, nor one the
// document does not hold or a copier built from one it does not hold: the
// radio keeps its own. Radio to Radio Clone is never written on beside a
// password, and the CH List names the channels in use the radio has no
// room for, as the Download does.
bool HSCommunicationEvent::WriteSelectedItems(const SelectDownloadParameter& selection, RadioDataImage* radio,
                                              RadioDataImage* data, const DataTypeSet& held) {
    TransferPlan plan;
    plan.image = radio;
    BuildSelectiveReadPlan(plan, selection);
    const ListRead read = ReadDataIdList(plan.dataIds);
    if (!read.complete)
        return false;
    const bool radioPasswordOn = read.refused.Has(kPasswordId) || ProgrammingPasswordOn(radio);
    SetWrittenDestination(radio, data);
    if (!ApplyNarrowbandRule(radio))
        return false;
    ApplySelectedCopiers(selection, radio, data);
    if (selection.IsSelected(kMiscellaneousItem))
        TurnCloneOffUnderPassword(radio, PasswordOnAfterWrite(selection, data, held, radioPasswordOn));
    const int channels = WrittenChannelCount(radio, data);
    ClearTransferPlan(plan);
    BuildSelectiveWritePlan(plan, selection, channels);
    const DataTypeSet notHeld = DropTypesNotHeld(plan, held);
    const DataTypeSet notBuilt = DropTypes(plan, BlocksBuiltWithout(CopiedBlockTable(), held, radio));
    m_repairValues[1] = 0;
    if (!SendsNothingRefused(plan, read.refused) || !WritePlanWithProgress(plan) ||
        !WriteProgrammingInformation(radio, read.refused.Has(kPcProgramInfoId)))
        return false;
    ReportTypesLeftToRadio(notHeld, IDS_DATA_NOT_HELD);
    ReportTypesLeftToRadio(notBuilt, IDS_DATA_SOURCES_NOT_HELD);
    if (selection.IsSelected(kChListItem))
        ReportChannelsNotWritten(data, channels);
    return true;
}
