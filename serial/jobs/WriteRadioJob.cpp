// Job 25, writing the radio ("Download"): the outgoing image takes the
// radio's identity and the data the radio keeps, is checked against the
// radio, merged with the user's data, normalised and repaired, and written
// type by type in the plan's order; the programming date follows last. When
// newer firmware lies beside the program, the user may hand it to the
// firmware writer before the job ends.
#include "resources/ResourceIds.h"
#include "serial/jobs/HSCommunicationEvent.h"

#include "data/alignment/SqlRssiRepair.h"
#include "data/channels/ChannelRecord.h"
#include "data/channels/NarrowbandRule.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/files/FirmwareFiles.h"
#include "data/image/RadioImageHolder.h"
#include "data/radio/ModuleNotice.h"
#include "data/radio/OutgoingImagePreparation.h"
#include "data/radio/RadioInformation.h"
#include "data/radio/TransferPlanTables.h"
#include "data/types/DataTypeRegistry.h"
#include "serial/plans/TransferPlanIdList.h"
#include "serial/plans/TransferResultTable.h"
#include "serial/plans/TransferStatusTable.h"
#include "serial/protocol/RadioIdentityChecks.h"
#include "share/language/MessageBoxWithCaptions.h"
#include "share/language/Translation.h"
#include "share/program/ExternalPrograms.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kCaptionDownload = 4;
constexpr unsigned kFirmwareOlderQuestion = IDS_FIRMWARE_IS_OLDER;
constexpr std::uint16_t kArmFirmwareId = 1;
constexpr std::uint16_t kAlignmentId = 82;
constexpr std::uint16_t kDspSetId = 83;
constexpr std::uint32_t kWideBandwidthMax = 1;
constexpr std::uint32_t kNarrowBandwidth = 2;
constexpr int kIdentityIds[] = {0, 1, 2, 3, 4, 5, 6, -1};
// The identity a Download decides on: the product checks, the band, the
// firmware it offers. The module number (6) it can do without.
constexpr std::uint16_t kDecidingIdentityIds[] = {0, 1, 2, 3, 4, 5};
constexpr int kFirmwareIds[] = {0, 1, 2, -1};
constexpr ModuleTextIds kModuleTextIds = {{
    {ModuleText::Changed, IDS_MODULE_CHANGED},
    {ModuleText::Removed, IDS_MODULE_REMOVED},
    {ModuleText::Unreadable, IDS_MODULE_UNREADABLE},
    {ModuleText::SameNumber, IDS_MODULE_SAME_NUMBER},
    {ModuleText::NotRead, IDS_MODULE_NOT_READ},
    {ModuleText::NumberTooLarge, IDS_MODULE_NUMBER_TOO_LARGE},
    {ModuleText::TriedAgain, IDS_MODULE_TRIED_AGAIN},
    {ModuleText::OnlyIfForced, IDS_MODULE_ONLY_IF_FORCED},
    {ModuleText::HeldBack, IDS_MODULES_HELD_BACK},
    {ModuleText::Refused, IDS_MODULE_REFUSED},
    {ModuleText::WrongSize, IDS_MODULE_WRONG_SIZE},
}};
static_assert(GivesEveryModuleTextOnce(kModuleTextIds));

bool Contains(const std::vector<std::uint16_t>& ids, std::uint16_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool IsWideInNarrowbandRange(const RadioDataImage* image, int channel) {
    const auto row = static_cast<std::uint32_t>(channel);
    return GetDirectField(kField_ChannelWn, image->bytes, row) <= kWideBandwidthMax &&
           IsInNarrowbandRange(GetChannelTxFrequency(image, channel));
}

} // namespace

// The images and lists of one write.
struct HSCommunicationEvent::WriteJobState {
    explicit WriteJobState(RadioDataImage* image) : outgoing(image) {
        // The user's data as it stands before anything is read into it.
        CopyRadioImage(reference.Image(), image);
        CopyRadioImage(readBack.Image(), image);
        outgoingPlan.image = image;
        readBackPlan.image = readBack.Image();
    }

    RadioDataImage* outgoing;
    RadioImageHolder reference;
    RadioImageHolder readBack; // the radio's current data of the types the modules touch
    TransferPlan outgoingPlan;
    TransferPlan readBackPlan;
    std::vector<std::string> moduleNames;
    std::vector<int> touched;
    std::vector<int> wholeBlocks;
    std::vector<ModuleNotice> moduleNotices;
    bool modulesWithoutNumber = false;
    // What the radio still refused to give after it was asked again: of the
    // outgoing image (its identity and the data it keeps) and of the
    // read-back image.
    std::vector<std::uint16_t> refused;
    std::vector<std::uint16_t> readBackRefused;
};

bool HSCommunicationEvent::WriteRadio(RadioDataImage* outgoing) {
    WriteJobState state(outgoing);
    m_dialog->SetCaption(kCaptionDownload);
    bool answered = false;
    bool succeeded = false;
    if (cmd_PowerOn(kPowerOnForWrite, HSComCommand::kCloneMode)) {
        answered = true;
        succeeded = WriteRadioAfterPowerOn(state);
    }
    // What becomes of the modules not applied holds only once the radio
    // keeps the number that decides it.
    const std::string modules =
        state.modulesWithoutNumber
            ? LoadTranslatedString(IDS_MODULES_WITHOUT_NUMBER)
            : ModuleNoticeText(state.moduleNotices, LoadModuleTexts(kModuleTextIds, LoadTranslatedString),
                               "\n");
    if (succeeded && !modules.empty())
        m_dialog->AddToResultMessage(modules);
    // The exchange is ended after a successful write too.
    FinishJob(answered, succeeded, kResultDownloadCompleted);
    return succeeded;
}

bool HSCommunicationEvent::WriteRadioAfterPowerOn(WriteJobState& state) {
    RadioDataImage* outgoing = state.outgoing;
    m_dialog->ShowStatus(kStatusDownloading);
    m_dialog->ShowCancelButton(false);
    if (!ReadIdListIntoImage(outgoing, kIdentityIds, state.refused)) {
        CommErrorEvent(kResultCommunicationError);
        return false;
    }
    for (std::uint16_t id : kDecidingIdentityIds) {
        if (Contains(state.refused, id))
            return StopForRefusal(id);
    }
    SelectGivenTypes(kIdentityIds, state.refused);
    if (!CheckDestination() || !CheckWriteTarget(state))
        return false;
    ChooseModules(state, !Contains(state.refused, kPcProgramInfoId));
    if (!ReadBackForWrite(state))
        return false;

    // The radio takes the document's destination; the narrowband rule then
    // judges the data by the market they are written for.
    CopyDestinationCode(outgoing, state.reference.Image());
    if (!ApplyNarrowbandRule(outgoing))
        return false; // declined: no message
    PrepareOutgoingImage(outgoing, state.reference.Image());
    ClearTransferPlan(state.outgoingPlan);
    // The repair judges the radio's own alignment: a block of it the radio
    // refused to give holds the document's, which is not the radio's to judge.
    const bool alignmentGiven = !Contains(state.refused, kAlignmentId) && !Contains(state.refused, kDspSetId);
    m_repairValues[0] = alignmentGiven ? RepairSqlRssiAlignment(outgoing) : 0;
    m_repairValues[1] = 0;
    return WritePlannedTypes(state);
}

// Without the module number the radio keeps, every module would count as
// new and apply again at every Download: then none applies, and the end of
// the Download says so.
void HSCommunicationEvent::ChooseModules(WriteJobState& state, bool numberGiven) {
    m_modules = FixedDataModuleLists{};
    if (ScanFixedDataModules(state.moduleNames, state.outgoing, m_modules.files) == 0)
        return;
    if (numberGiven) {
        CollectModuleEntries(m_modules, state.outgoing, state.touched, state.moduleNames, state.wholeBlocks);
        return;
    }
    state.moduleNames.clear();
    state.modulesWithoutNumber = true;
}

// The radio must be this product, finished writing its firmware, and of the
// band and frequency type the data were made for.
bool HSCommunicationEvent::CheckWriteTarget(WriteJobState& state) {
    const std::uint8_t* arm = GetDataAddr(kArmFirmwareId, state.outgoing);
    if (arm[4] != ':' || !CheckProductInfo(state.outgoing)) {
        CommErrorEvent(kResultProductTypeMismatched);
        return false;
    }
    if (arm[5] != 0) {
        CommErrorEvent(kResultProductTypeError);
        return false;
    }
    if (!ProductTypeMatches(state.outgoing, state.reference.Image())) {
        CommErrorEvent(kResultFrequencyBandMismatched);
        return false;
    }
    return true;
}

// The data the radio keeps go into the outgoing image; the data types the
// modules touch, check or copy from go into the read-back image.
bool HSCommunicationEvent::ReadBackForWrite(WriteJobState& state) {
    ClearTransferPlan(state.outgoingPlan);
    BuildRadioResidentPlan(state.outgoingPlan);
    if (!ReadDataIdList(state.outgoingPlan.dataIds, &state.refused))
        return false;
    ClearTransferPlan(state.readBackPlan);
    TransferPlanIdList readBackIds(state.readBackPlan);
    AddModuleIdsToPlan(readBackIds, state.touched, state.wholeBlocks);
    AddCheckIdsToPlan(m_modules, readBackIds);
    AddCopySourceIdsToPlan(m_modules, readBackIds);
    if (!ReadDataIdList(state.readBackPlan.dataIds, &state.readBackRefused))
        return false;
    m_modules.refusedIds = state.readBackRefused;
    return true;
}

// Without the module number the radio keeps, no module applies and the
// number is not stored: the PC programming information carries only what
// the write sets itself.
bool HSCommunicationEvent::WritePlannedTypes(WriteJobState& state) {
    RadioDataImage* outgoing = state.outgoing;
    BuildWritePlan(state.outgoingPlan, ChannelSlotCount(state.reference.Image()));
    TransferPlanIdList outgoingIds(state.outgoingPlan);
    const bool numberGiven = !Contains(state.refused, kPcProgramInfoId);
    if (numberGiven) {
        ApplyFixedDataModules(state.readBack.Image(), state.moduleNames, m_modules, outgoing, outgoingIds);
        AddChangedIdsToPlan(m_modules, outgoingIds);
    }
    state.moduleNotices = m_modules.notices;
    m_modules = FixedDataModuleLists{}; // the rest of the write, a firmware update too, needs none of it
    if (!SendsNothingRefused(state.outgoingPlan, state.refused) ||
        !TransferPlanWithProgress(state.outgoingPlan, true) ||
        !WriteProgrammingInformation(outgoing, !numberGiven))
        return false;
    OfferFirmwareUpdate(outgoing);
    return true;
}

// Neither the update nor the reading of the new firmware identity changes
// the outcome of the write.
void HSCommunicationEvent::OfferFirmwareUpdate(RadioDataImage* outgoing) {
    std::string container;
    std::string bootFile;
    if (!FindFirmwareFiles(container, outgoing, bootFile))
        return;
    if (MessageBoxWithCaptions(LoadTranslatedString(kFirmwareOlderQuestion), MB_YESNO | MB_ICONINFORMATION,
                               0) != IDYES)
        return;
    m_command->FlushInput();
    m_command->PurgeComm(PURGE_TXABORT | PURGE_TXCLEAR);
    m_command->PortClose();
    // The writer needs the port to itself; the progress stays open meanwhile.
    const FirmwareUpdateOutcome update = RunFirmwareUpdate(m_dialog->OwnerWindow(), bootFile, container, 0);
    if (!update.written)
        m_dialog->AddNoteAfterResult(FirmwareNotUpdatedText(update));
    m_command->OpenAndConfigure();
    std::vector<std::uint16_t> refused;
    if (cmd_PowerOn(kPowerOnReconnect, HSComCommand::kCloneMode) &&
        ReadIdListIntoImage(outgoing, kFirmwareIds, refused))
        SelectGivenTypes(kFirmwareIds, refused);
}

// A type the radio refused keeps the document's block and selection.
void HSCommunicationEvent::SelectGivenTypes(const int* ids, const std::vector<std::uint16_t>& refused) {
    for (; *ids != -1; ++ids) {
        const auto id = static_cast<std::uint16_t>(*ids);
        if (GetDataTypeInfo(id) == 1 && !Contains(refused, id))
            SetDataTypeSelected(id, 1);
    }
}

int HSCommunicationEvent::BuildWritePlan(TransferPlan& plan, int channelCount) {
    for (std::uint16_t id : WritePlanIds(channelCount))
        AddDataIdToPlan(plan, id);
    return 1;
}

int HSCommunicationEvent::BuildRadioResidentPlan(TransferPlan& plan) {
    for (std::uint16_t id : RadioResidentPlanIds())
        AddDataIdToPlan(plan, id);
    return 1;
}

bool HSCommunicationEvent::ApplyNarrowbandRule(RadioDataImage* image) {
    if (DestinationCode(image) != 0)
        return true;
    const int channels = ChannelSlotCount(image);
    bool found = false;
    for (int channel = 0; channel < channels && !found; ++channel)
        found = IsWideInNarrowbandRange(image, channel);
    if (!found)
        return true;
    if (m_dialog->AskQuestion(kResultNarrowbandQuestion) != IDOK)
        return false;
    for (int channel = 0; channel < channels; ++channel) {
        if (IsWideInNarrowbandRange(image, channel)) {
            SetChannelWn(image, channel, kNarrowBandwidth);
            SetChannelTxSpl(image, channel, 0);
        }
    }
    return true;
}

void HSCommunicationEvent::PrepareOutgoingImage(RadioDataImage* outgoing, const RadioDataImage* reference) {
    ::PrepareOutgoingImage(outgoing, reference);
}
