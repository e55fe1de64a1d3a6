// Job 25, writing the radio ("Download"): the outgoing image takes the
// radio's identity and the data the radio keeps, is checked against the
// radio, merged with the user's data, normalised and repaired, and written
// type by type in the plan's order; the programming date follows last. When
// newer firmware lies beside the program, the user may hand it to the
// firmware writer before the job ends.
#include "resources/ResourceIds.h"
#include "serial/jobs/HSCommunicationEvent.h"

#include "data/alignment/SqlRssiRepair.h"
#include "data/channels/ChannelParts.h"
#include "data/channels/ChannelRecord.h"
#include "data/channels/NarrowbandRule.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/files/FirmwareFiles.h"
#include "data/image/RadioImageCommit.h"
#include "data/image/RadioImageHolder.h"
#include "data/radio/BuiltBlockTable.h"
#include "data/radio/ModuleNotice.h"
#include "data/radio/ModuleRadioValues.h"
#include "data/radio/OutgoingImagePreparation.h"
#include "data/radio/ProgrammingPassword.h"
#include "data/radio/RadioBand.h"
#include "data/radio/RadioInformation.h"
#include "data/radio/TransferPlanTables.h"
#include "data/types/DataTypeRegistry.h"
#include "platform/sys/core/TextUtil.h"
#include "serial/jobs/JobIdentityTable.h"
#include "serial/plans/TransferPlanIdList.h"
#include "serial/plans/TransferResultTable.h"
#include "serial/plans/TransferStatusTable.h"
#include "serial/protocol/RadioIdentityChecks.h"
#include "share/language/MessageBoxWithCaptions.h"
#include "share/language/Translation.h"
#include "share/program/ExternalPrograms.h"
#include "share/program/HLogPrint.h"

#include <array>

namespace {

constexpr int kCaptionDownload = 4;
constexpr unsigned kFirmwareOlderQuestion = IDS_FIRMWARE_IS_OLDER;
constexpr std::uint16_t kArmFirmwareId = 1;
constexpr std::uint16_t kAlignmentId = 82;
constexpr std::uint16_t kDspSetId = 83;
constexpr std::uint32_t kWideBandwidthMax = 1;
constexpr std::uint32_t kNarrowBandwidth = 2;
constexpr std::uint16_t kFirmwareIds[] = {0, 1, 2};
constexpr std::uint16_t kCommonId = 14; // Radio to Radio Clone
// The group status, the channel list and its scan bits: what the write cuts
// to the radio's channels.
const DataTypeSet kGroupBlocks{25, 27, 28};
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

bool IsWideInNarrowbandRange(const RadioDataImage* image, int channel) {
    const auto row = static_cast<std::uint32_t>(channel);
    return GetDirectField(kField_ChannelWn, image->bytes, row) <= kWideBandwidthMax &&
           IsInNarrowbandRange(GetChannelTxFrequency(image, channel));
}

// The type's block and flags as the document had them before the write.
void PutBackAsBefore(std::uint16_t id, RadioDataImage* image, const RadioDataImage* before) {
    WriteDataBlock(id, image, GetDataAddr(id, before));
    image->LeaveBlank(id);
    if (before->held.Has(id))
        image->held.Add(id);
    if (before->selected.Has(id))
        image->selected.Add(id);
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
    // The user's data and flags as they stand before anything is read into
    // them: no decision rests on a type the document did not hold then and
    // no write sends it.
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
    DataTypeSet refused;
    DataTypeSet readBackRefused;
    // The types of the write plan the document does not hold, and those
    // built from a type it does not hold: not written.
    DataTypeSet notHeld;
    DataTypeSet notBuilt;
    // The types read from the radio into the outgoing image, given or
    // refused: its identity and the data it keeps.
    DataTypeSet read;
    // The channels written (WrittenChannelCount), and the blocks written
    // that hold parts of the others, read back from the radio first.
    int channels = kChannelCount;
    DataTypeSet sharedBlocks;
    // The radio's own password was read back: the document does not hold
    // one, and the clone it writes must not be on beside the radio's.
    bool radioPasswordRead = false;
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
    if (succeeded) {
        ReportTypesLeftToRadio(state.notHeld, IDS_DATA_NOT_HELD);
        ReportTypesLeftToRadio(state.notBuilt, IDS_DATA_SOURCES_NOT_HELD);
        ReportChannelsNotWritten(state.reference.Image(), state.channels);
    }
    ReportPartWritten(succeeded);
    // The exchange is ended after a successful write too.
    FinishJob(answered, succeeded, kResultDownloadCompleted);
    return succeeded;
}

bool HSCommunicationEvent::WriteRadioAfterPowerOn(WriteJobState& state) {
    RadioDataImage* outgoing = state.outgoing;
    m_dialog->ShowStatus(kStatusDownloading);
    m_dialog->ShowCancelButton(false);
    const ListRead identity = ReadJobIdentity(kJobWriteRadio, outgoing);
    if (!identity.complete)
        return false;
    state.refused = identity.refused;
    state.read = DataTypeSet(FindJobIdentity(kJobWriteRadio)->reads);
    SelectGivenTypes(outgoing, FindJobIdentity(kJobWriteRadio)->reads, state.refused);
    if (!CheckDestination() || !CheckWriteTarget(state))
        return false;
    ChooseModules(state, !state.refused.Has(kPcProgramInfoId));
    if (!ReadBackForWrite(state))
        return false;

    // The radio takes the document's destination, when the document holds
    // one; the narrowband rule then judges the data by the market they are
    // written for.
    SetWrittenDestination(outgoing, state.reference.Image());
    if (!ApplyNarrowbandRule(outgoing))
        return false; // declined: no message
    PrepareOutgoingImage(outgoing, state.reference.Image());
    KeepCloneOffUnderPassword(state);
    ClearTransferPlan(state.outgoingPlan);
    // The repair judges the radio's own alignment: a block of it the radio
    // refused to give holds the document's, which is not the radio's to judge.
    const bool alignmentGiven = !state.refused.Has(kAlignmentId) && !state.refused.Has(kDspSetId);
    m_repairValues[0] = alignmentGiven ? RepairSqlRssiAlignment(outgoing) : 0;
    m_repairValues[1] = 0;
    return WritePlannedTypes(state);
}

// Without the module number the radio keeps, every module would count as
// new and apply again at every Download: then none applies, and the end of
// the Download says so whenever a module is meant for the radio. The
// document's number is no stand-in for the radio's: it would hide every
// module at or below it.
void HSCommunicationEvent::ChooseModules(WriteJobState& state, bool numberGiven) {
    m_modules = FixedDataModuleLists{};
    const std::int64_t radioNumber =
        numberGiven ? GetRadioModuleNumber(state.outgoing) : kUnknownModuleNumber;
    if (ScanFixedDataModules(state.moduleNames, state.outgoing, radioNumber, m_modules.files) == 0)
        return;
    if (numberGiven) {
        CollectModuleEntries(m_modules, state.outgoing, state.touched, state.moduleNames, state.wholeBlocks);
        return;
    }
    state.moduleNames.clear();
    state.modulesWithoutNumber = true;
}

// The radio must be this product, finished writing its firmware, and of the
// band and frequency type the data were made for; data that do not hold the
// radio information name no band, and the radio's stands.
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
    if (state.reference.Image()->Holds(kRadioInfoId) &&
        !ProductTypeMatches(state.outgoing, state.reference.Image())) {
        CommErrorEvent(kResultFrequencyBandMismatched);
        return false;
    }
    return true;
}

// The data the radio keeps go into the outgoing image; the data types the
// modules touch, check or copy from go into the read-back image, and so do
// the blocks written that hold parts of the channels not written, and the
// radio's password where the document holds none to write beside the clone
// it writes.
bool HSCommunicationEvent::ReadBackForWrite(WriteJobState& state) {
    ClearTransferPlan(state.outgoingPlan);
    BuildRadioResidentPlan(state.outgoingPlan);
    const ListRead resident = ReadDataIdList(state.outgoingPlan.dataIds);
    if (!resident.complete)
        return false;
    state.read |= PlannedTypes(state.outgoingPlan);
    state.refused |= resident.refused;
    ClearTransferPlan(state.readBackPlan);
    TransferPlanIdList readBackIds(state.readBackPlan);
    AddModuleIdsToPlan(readBackIds, state.touched, state.wholeBlocks);
    AddCheckIdsToPlan(m_modules, readBackIds);
    AddCopySourceIdsToPlan(m_modules, readBackIds);
    state.channels = WrittenChannelCount(state.outgoing, state.reference.Image());
    for (std::uint16_t id : BlocksSharedWithChannelsFrom(state.channels)) {
        state.sharedBlocks.Add(id);
        if (!readBackIds.HoldsId(id))
            readBackIds.AppendId(id);
    }
    const RadioDataImage* data = state.reference.Image();
    state.radioPasswordRead = data->Holds(kCommonId) && !data->Holds(kPasswordId);
    if (state.radioPasswordRead && !readBackIds.HoldsId(kPasswordId))
        readBackIds.AppendId(kPasswordId);
    const ListRead readBack = ReadDataIdList(state.readBackPlan.dataIds);
    if (!readBack.complete)
        return false;
    state.readBackRefused = readBack.refused;
    m_modules.refusedIds = readBack.refused;
    return true;
}

// The password the radio holds once the write is done is the document's
// when it holds one, which the write sends, else the radio's own; one the
// radio refused to give may be on.
void HSCommunicationEvent::KeepCloneOffUnderPassword(WriteJobState& state) {
    const bool passwordOn = state.radioPasswordRead
                                ? state.readBackRefused.Has(kPasswordId) ||
                                      ProgrammingPasswordOn(state.readBack.Image())
                                : ProgrammingPasswordOn(state.outgoing);
    if (TurnCloneOffUnderPassword(state.outgoing, passwordOn))
        HS_LOG(kLogError, "the radio's programming password is on: Radio to Radio Clone written off");
}

// Without the module number the radio keeps, no module applies and the
// number is not stored: the PC programming information carries only what
// the write sets itself. The channel blocks sent are those of the channels
// both the radio and the data have; the radio's other channels keep their
// allocation bits, records and names, which the blocks shared with them
// carry as the radio gave them (one it refused to give is never sent from
// its blank). A type the document does not hold, or built from one it does
// not hold, is left out before the modules apply, so a module that writes
// into it starts from the radio's own block.
bool HSCommunicationEvent::WritePlannedTypes(WriteJobState& state) {
    RadioDataImage* outgoing = state.outgoing;
    const DataTypeSet& held = state.reference.Image()->held;
    DataTypeSet refused = state.refused;
    DataTypeSet shared = state.sharedBlocks;
    for (std::uint16_t id : state.readBackRefused.Ids()) {
        if (shared.Has(id)) {
            shared.Remove(id);
            refused.Add(id);
        }
    }
    CopyChannelParts(outgoing, state.readBack.Image(), state.channels, shared);
    BuildWritePlan(state.outgoingPlan, state.channels);
    state.notHeld = DropTypesNotHeld(state.outgoingPlan, held);
    state.notBuilt = DropTypes(state.outgoingPlan, BlocksBuiltWithout(PreparedBlockTable(), held, outgoing));
    TransferPlanIdList outgoingIds(state.outgoingPlan);
    const bool numberGiven = !state.refused.Has(kPcProgramInfoId);
    if (numberGiven) {
        ApplyFixedDataModules(state.readBack.Image(), state.moduleNames, m_modules, outgoing, outgoingIds);
        AddChangedIdsToPlan(m_modules, outgoingIds);
    }
    state.moduleNotices = m_modules.notices;
    m_modules = FixedDataModuleLists{}; // the rest of the write, a firmware update too, needs none of it
    if (!SendsNothingRefused(state.outgoingPlan, refused) || !WritePlanWithProgress(state.outgoingPlan) ||
        !WriteProgrammingInformation(outgoing, !numberGiven))
        return false;
    KeepWhatWasNotWritten(state);
    OfferFirmwareUpdate(state);
    return true;
}

// The document takes the outgoing image with its flags, and of its blocks
// only the radio's: what was written, and what the radio gave to the write's
// reads (its identity and the data it keeps), held; changed, selected too,
// so the next save keeps it. Every other block the write changed stays as
// the document had it, bytes and flags: a block the radio never had from
// this write (the ID records the preparation resets, a channel block beyond
// the channels written, one left out because the document does not hold it
// or what it is built from) is no more the radio's than before, and the
// user's own stays the user's. So do the channels not written, each part of
// them, and the data's own channel count: a radio of more channels gives
// the data none of its own, and one of fewer takes none of theirs. Such a
// radio gets the groups cut to its channels; the data keep their own.
void HSCommunicationEvent::KeepWhatWasNotWritten(WriteJobState& state) {
    const RadioDataImage* before = state.reference.Image();
    const DataTypeSet written = PlannedTypes(state.outgoingPlan);
    DataTypeSet taken = written;
    for (std::uint16_t id : state.read.Ids()) {
        if (!state.refused.Has(id) && !state.notHeld.Has(id) && !state.notBuilt.Has(id))
            taken.Add(id);
    }
    // Written last and apart from the plan: whole when the radio gave it,
    // otherwise only the bytes the write sets, over the document's own,
    // which are real only where the document held them.
    if (before->Holds(kPcProgramInfoId))
        taken.Add(kPcProgramInfoId);
    for (DataTypeSet* left : {&state.notHeld, &state.notBuilt}) {
        for (std::uint16_t id : left->Ids()) {
            if (written.Has(id))
                left->Remove(id);
        }
    }
    state.outgoing->held |= taken;
    CopyChannelParts(state.outgoing, before, state.channels, state.sharedBlocks);
    const bool fewerChannels = before->Holds(kRadioInfoId) && state.channels < ChannelSlotCount(before);
    if (before->Holds(kRadioInfoId))
        WriteStoredField(kField_RadioInfoMaxCh, state.outgoing->bytes,
                         ReadStoredField(kField_RadioInfoMaxCh, before->bytes));
    for (std::uint16_t id : ChangedDataTypes(before, state.outgoing, false).Ids()) {
        if (taken.Has(id) && !(fewerChannels && kGroupBlocks.Has(id)))
            state.outgoing->TakeFromRadio(id);
        else
            PutBackAsBefore(id, state.outgoing, before);
    }
}

// Neither the update nor the reading of the new firmware identity changes
// the outcome of the write.
void HSCommunicationEvent::OfferFirmwareUpdate(WriteJobState& state) {
    std::string container;
    std::string bootFile;
    if (!FindFirmwareFiles(container, state.outgoing, bootFile))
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
    ReadFirmwareIdentityAgain(state);
}

// The identity read before the update may no longer be the radio's: what
// cannot be read again goes back to what the document held before the
// Download, and the user hears of it.
void HSCommunicationEvent::ReadFirmwareIdentityAgain(WriteJobState& state) {
    DataTypeSet missing{std::span<const std::uint16_t>(kFirmwareIds)};
    if (cmd_PowerOn(kPowerOnReconnect, HSComCommand::kCloneMode)) {
        const ListRead read = ReadIdListIntoImage(state.outgoing, kFirmwareIds);
        if (read.complete) {
            missing = read.refused;
            SelectGivenTypes(state.outgoing, kFirmwareIds, read.refused);
        }
    }
    if (missing.Empty())
        return;
    for (std::uint16_t id : missing.Ids())
        PutBackAsBefore(id, state.outgoing, state.reference.Image());
    m_dialog->AddNoteAfterResult(LoadTranslatedString(IDS_IDENTITY_NOT_READ_AFTER_UPDATE));
}

// A type the radio refused keeps the document's block and flags.
void HSCommunicationEvent::SelectGivenTypes(RadioDataImage* image, std::span<const std::uint16_t> ids,
                                            const DataTypeSet& refused) {
    for (std::uint16_t id : ids) {
        if (GetDataTypeInfo(id) == 1 && !refused.Has(id))
            image->TakeFromRadio(id);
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
    if (GetDestinationCode(image) != 0)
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
