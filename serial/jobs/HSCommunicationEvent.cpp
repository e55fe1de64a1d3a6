/*
 * Runs one job with the radio on a worker thread while a modal progress dialog holds the calling
 * thread. The job code picks a member function from a table; the radio-reading job then goes
 * through power-on, identity, password and destination checks, builds a plan of data types and
 * moves it chunk by chunk into the image. Every step talks to the radio through m_command, shows
 * its state through m_dialog and leaves its outcome in m_resultCode, where the last code stored is
 * the one the dialog gets. Blocks read during the checks land in a separate image, and m_givenIds
 * tells which of them the radio really gave. Closing the dialog ends the modal run, so it comes
 * last in a job.
 */
#include "serial/jobs/HSCommunicationEvent.h"

#include "data/channels/ChannelNumbersText.h"
#include "data/channels/ChannelParts.h"
#include "data/channels/ChannelRecord.h"
#include "data/image/RadioImageHolder.h"
#include "data/radio/RadioBand.h"
#include "data/radio/RadioInformation.h"
#include "data/types/DataTypeNames.h"
#include "data/types/DataTypeRegistry.h"
#include "platform/sys/core/DebugOutput.h"
#include "platform/sys/core/MessageBoxTypes.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/sys/devices/Clock.h"
#include "platform/sys/devices/SerialPortList.h"
#include "serial/jobs/JobIdentityTable.h"
#include "serial/plans/ReadPlanTable.h"
#include "serial/plans/TransferResultTable.h"
#include "serial/plans/TransferStatusTable.h"
#include "share/language/Translation.h"
#include "share/program/HLogPrint.h"
#include "share/program/SystemHelpers.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>
#include <system_error>
#include <thread>

namespace {

constexpr std::uint32_t kMaxChunk = HSComCommand::kMaxDataLength;
// One step of the progress bar stands for 16 bytes of a data type. The division drops the rest: 40
// bytes count 2 steps, fewer than 16 count none.
constexpr std::uint32_t kBytesPerStep = 16;
// A flash block moves the bar by 3 steps, while an EEPROM range moves it by 1 whatever its length.
constexpr int kFlashBlockSteps = 3;
constexpr std::uint32_t kWindowPollMs = 50;
constexpr std::uint32_t kDrainPollMs = 10;
constexpr std::uint32_t kIdentityPauseMs = 500;
constexpr int kPowerOnAttempts = 4;
// The first wait is shorter than the later ones. Over four attempts the waits add up to at most
// 4000 + 3 * 5000 = 19000 ms, apart from the pauses and the probe.
constexpr std::uint32_t kFirstPowerOnWaitMs = 4000;
constexpr std::uint32_t kLaterPowerOnWaitMs = 5000;
constexpr std::uint32_t kAfterPowerOnSleepMs = 1500;
constexpr int kPasswordPrompts = 3;
constexpr int kDestinationChinaSpecial = 28;
constexpr int kDestinationChina = 12;
constexpr int kCaptionUpload = 3;

// The factory is a local static, built on first use, so it can be set from another file's static
// initialiser without depending on the order of initialisation. It stays empty until someone sets
// it.
TransferDialogFactory& DialogFactory() {
    static TransferDialogFactory factory;
    return factory;
}

// An id the registry does not know has size 0.
std::uint32_t DataTypeSize(std::uint16_t id) {
    _address_t info{};
    return GetDataTypeInfo(id, &info, 1) ? info.size : 0;
}

// Takes every type the test picks out of the plan; what was taken out.
template <typename Test> DataTypeSet DropPlannedTypes(TransferPlan& plan, Test drops) {
    DataTypeSet dropped;
    // The test also records what it drops, which works because erase_if calls it exactly once per
    // entry.
    std::erase_if(plan.dataIds, [&](const _updonload_info_t& entry) {
        const auto id = static_cast<std::uint16_t>(entry.id);
        if (!drops(id))
            return false;
        dropped.Add(id);
        return true;
    });
    return dropped;
}

// Waits until the clock reads the time, unless it already has (the tick wraps).
void DelayUntil(std::uint32_t time) {
    // The unsigned difference read as signed survives the wrap of the tick: for time 0x00000005
    // and a clock at 0xFFFFFFF0 it is 0x15, so 21 ms are left. A time already past gives a
    // negative value and no wait. This holds while the two are less than 2^31 ms apart.
    const auto left = static_cast<std::int32_t>(time - timeGetTime());
    if (left > 0)
        DelayMs(static_cast<std::uint32_t>(left));
}

} // namespace

// Must be called before the first job: with no factory, or one that returns null, RunTransferJob
// fails without starting a worker.
void SetTransferDialogFactory(TransferDialogFactory factory) {
    DialogFactory() = std::move(factory);
}

struct HSCommunicationEvent::JobEntry {
    int code;
    bool (*run)(HSCommunicationEvent& event, void* argument);
};

namespace {

// The job argument of most jobs is the memory image; the announcement jobs
// take their transfer.
template <bool (HSCommunicationEvent::*Job)(RadioDataImage*)>
bool ImageJob(HSCommunicationEvent& event, void* argument) {
    // The argument has lost its type on the way through the thread, so the caller of
    // RunTransferJob must pass a pointer of exactly the type the job code stands for. The cast
    // cannot detect a wrong one.
    return (event.*Job)(static_cast<RadioDataImage*>(argument));
}
template <bool (HSCommunicationEvent::*Job)(AnnouncementTransfer*)>
bool AnnouncementJob(HSCommunicationEvent& event, void* argument) {
    return (event.*Job)(static_cast<AnnouncementTransfer*>(argument));
}

} // namespace

// Lives on the stack of RunTransferJob, which joins the worker before it returns, so the worker's
// pointer stays valid. The plain result is read only after that join; dialogEnded is atomic
// because both threads use it while the worker runs.
struct HSCommunicationEvent::TransferThreadParam {
    int job;
    TransferObserver* dialog;
    int result; // 0 after success, -1 after failure
    void* argument;
    HSCommunicationEvent* event;
    // Set once the dialog's modal run is over, shown or not.
    std::atomic<bool> dialogEnded{false};
};

HSCommunicationEvent::HSCommunicationEvent(int portNumber, int baudRate)
    : m_command(new HSComCommandRetry(portNumber, baudRate)), m_ownsCommand(true),
      m_cableTypeOf([](int port) { return DetectCableType(port); }) {}

// The command is borrowed: the destructor leaves it alone, and the caller has to keep it alive as
// long as this object uses it.
HSCommunicationEvent::HSCommunicationEvent(HSComCommandRetry* command)
    : m_command(command), m_ownsCommand(false),
      m_cableTypeOf([](int port) { return DetectCableType(port); }) {}

HSCommunicationEvent::~HSCommunicationEvent() {
    if (m_ownsCommand)
        delete m_command;
}

// A check other than 0 makes CheckRadioPassword try these digits before it asks the user.
void HSCommunicationEvent::SetPassword(int check, const RadioPasswordDigits& values) {
    m_passwordCheck = check;
    m_passwordValues = values;
}

int HSCommunicationEvent::DetectCableType(int portNumber, const std::string& sysfsRoot) {
    return CableTypeOfPort(portNumber, sysfsRoot);
}

// Each call replaces the code before it. That is why success paths call it with kResultNone: a
// time-out stored by the first power-on attempt must not outlive a second one that worked. After a
// cancel the stored code is 0 whatever the caller passes, so errors caused by the cancel are not
// reported as failures.
void HSCommunicationEvent::CommErrorEvent(int code) {
    HS_LOGF(kLogDebug1, "[IN](ErrorID=%d) ", code);
    m_resultCode = m_command->IsCancelled() ? 0 : code;
    HS_LOG_OUT();
}

// ---- job runner ----------------------------------------------------------

const HSCommunicationEvent::JobEntry* HSCommunicationEvent::FindJob(int job) {
    // Each row names a wrapper instantiated for one member function, so a plain function pointer
    // is enough. A code without a row gives nullptr, which the worker turns into a failed job.
    static const JobEntry kJobs[] = {
        {kJobAlignmentStart, ImageJob<&HSCommunicationEvent::ReadAlignmentData>},
        {kJobAlignmentEndOk, ImageJob<&HSCommunicationEvent::WriteAlignmentData>},
        {kJobAlignmentEndCancel, ImageJob<&HSCommunicationEvent::CancelAlignment>},
        {kJobRadioDataRecovery, ImageJob<&HSCommunicationEvent::RecoverRadioData>},
        {kJobAdjDataToDefault, ImageJob<&HSCommunicationEvent::ReturnAdjDataToDefault>},
        {kJobMaintenance, ImageJob<&HSCommunicationEvent::Maintenance>},
        {kJobWriteAnnouncements, AnnouncementJob<&HSCommunicationEvent::WriteAnnouncementData>},
        {kJobReadAnnouncements, AnnouncementJob<&HSCommunicationEvent::ReadAnnouncementData>},
        {kJobReadRadio, ImageJob<&HSCommunicationEvent::ReadRadio>},
        {kJobWriteRadio, ImageJob<&HSCommunicationEvent::WriteRadio>},
        {kJobSelectiveWrite, ImageJob<&HSCommunicationEvent::WriteRadioSelected>},
    };
    for (const JobEntry& entry : kJobs) {
        if (entry.code == job)
            return &entry;
    }
    return nullptr;
}

// Blocks the calling thread until the worker is done, and returns true only if the job function
// did.
bool HSCommunicationEvent::RunTransferJob(int job, void* argument) {
    // One event object may run several jobs, so the results, the given types and the write records
    // of the last job must go first. A stale entry in m_givenIds would let CopyGivenBlock pass on
    // another job's bytes.
    m_resultCode = 0;
    m_givenIds = DataTypeSet{};
    m_writesTaken = DataTypeSet{};
    m_writesUnanswered = DataTypeSet{};
    std::unique_ptr<TransferObserver> dialog = DialogFactory() ? DialogFactory()() : nullptr;
    if (!dialog) {
        HS_LOG(kLogError, "no progress dialog");
        return false;
    }
    dialog->Attach(m_command);
    m_dialog = dialog.get();
    // The result starts as a failure and turns to 0 only when the job reports success.
    TransferThreadParam param{job, dialog.get(), -1, argument, this};
    std::thread worker;
    try {
        // The standard library reports a thread it cannot start by throwing. The dialog has not
        // been run yet, so there is nothing to close, but m_dialog must not keep pointing at it
        // once it is destroyed on return.
        worker = std::thread(TransferThreadProc, &param);
    } catch (const std::system_error& error) {
        HS_LOGF(kLogError, "worker not started: %s", error.what());
        m_dialog = nullptr;
        return false;
    }
    dialog->RunModal();
    // Has to be set before the join: if the dialog never appeared, the worker is still polling for
    // it and this flag is its only way out.
    param.dialogEnded = true;
    worker.join();
    m_dialog = nullptr;
    return param.result == 0;
}

void HSCommunicationEvent::TransferThreadProc(TransferThreadParam* param) {
    // The job uses the dialog from its first step on, so the worker holds it back until the window
    // is there, looking every 50 ms.
    while (!param->dialog->IsShown()) {
        // A dialog that could not be shown: no job without it.
        if (param->dialogEnded) {
            param->result = -1;
            return;
        }
        Sleep(kWindowPollMs);
    }
    param->dialog->Repaint();
    const JobEntry* entry = FindJob(param->job);
    if (entry == nullptr) {
        // Nothing to show, but the dialog must not stay open.
        param->result = -1;
        param->dialog->Close();
        return;
    }
    // The job itself has to close the dialog, as ReadRadio does through FinishJob. If it returned
    // without doing so, RunModal would keep the calling thread waiting.
    param->result = entry->run(*param->event, param->argument) ? 0 : -1;
}

// The order matters: the session can only be ended while the port is open, and pending output is
// dropped before the port closes. The result is set before Close, because closing lets the modal
// run end. A failed job shows m_resultCode, so the failing step must have stored its code by then.
void HSCommunicationEvent::FinishJob(bool endSession, bool succeeded, int successCode) {
    if (endSession)
        m_command->EndCloneSession();
    m_command->FlushInput();
    m_command->PurgeComm(PURGE_TXABORT | PURGE_TXCLEAR);
    m_command->PortClose();
    m_dialog->SetResult(succeeded ? successCode : m_resultCode);
    m_dialog->Close();
}

int HSCommunicationEvent::ShowWorkerMessage(unsigned stringId, unsigned style) {
    return ShowMessageBoxForeground(LoadTranslatedString(stringId), std::string(), static_cast<int>(style));
}

// Returns true after a cancel, with the result code already reset, so a caller only has to return.
bool HSCommunicationEvent::StopIfCancelled() {
    if (!m_command->IsCancelled())
        return false;
    CommErrorEvent(kResultNone);
    return true;
}

// The family is tested before the firmware byte, and each test has its own result code, so a radio
// that fails both is reported as kResultProductTypeMismatched.
bool HSCommunicationEvent::CheckRadioProduct(const RadioDataImage* image) {
    if (!IsFamilyProduct(image)) {
        CommErrorEvent(kResultProductTypeMismatched);
        return false;
    }
    if (!HasFirmwareEndByte(image)) {
        CommErrorEvent(kResultProductTypeMismatched2);
        return false;
    }
    return true;
}

// Lets the bar catch up with the steps the worker has handed over, before the job goes on and
// perhaps closes the dialog.
void HSCommunicationEvent::WaitProgressDrained() {
    while (m_dialog->PendingProgress() > 0)
        Sleep(kDrainPollMs);
}

// ---- plans ---------------------------------------------------------------

void HSCommunicationEvent::ClearTransferPlan(TransferPlan& plan) {
    // The lists are emptied but plan.image stays, so a plan can be built again at once for the
    // same image.
    plan.eepromRanges.clear();
    plan.flashRanges.clear();
    plan.dataIds.clear();
}

// False means either an unknown id, for which nothing is added, or a type without a block in this
// image. In the second case the entry is in the plan all the same, with a null buffer;
// MoveDataIdList steps over it without asking the radio.
bool HSCommunicationEvent::AddDataIdToPlan(TransferPlan& plan, std::uint16_t id) {
    _address_t info{};
    if (!GetDataTypeInfo(id, &info))
        return false;
    std::uint8_t* block = GetDataAddr(id, plan.image);
    plan.dataIds.push_back({id, 0, info.size, 0, block});
    return block != nullptr;
}

// Uses the same units the loops report: 2 EEPROM ranges, flash blocks 4 to 6 and one type of 100
// bytes make 2 + (3 * 2 + 3) + 6 = 17 steps. A flash range whose last block lies before its first
// counts nothing, and MoveBlocks moves nothing for it.
int HSCommunicationEvent::CountTransferSteps(const TransferPlan& plan) {
    int steps = static_cast<int>(plan.eepromRanges.size());
    for (const BlockRange& range : plan.flashRanges) {
        if (range.last >= range.first)
            steps += kFlashBlockSteps * (range.last - range.first) + kFlashBlockSteps;
    }
    for (const _updonload_info_t& entry : plan.dataIds)
        steps += static_cast<int>(entry.size / kBytesPerStep);
    return steps;
}

// The image must already hold the radio information, since the channel count that decides which
// types belong to the plan is taken from it. The plan follows the order of g_DataTypeList, and
// image->selected is brought into line type by type. The return value is always 1.
int HSCommunicationEvent::BuildReadPlan(TransferPlan& plan) {
    const int channels = ChannelSlotCount(plan.image);
    for (const DataTypeRow& row : g_DataTypeList) {
        const auto id = static_cast<std::uint16_t>(row.record.id);
        if (IsInReadPlan(id, channels) && AddDataIdToPlan(plan, id))
            plan.image->selected.Add(id);
        else
            plan.image->selected.Remove(id);
    }
    return 1;
}

// ---- transfer loops ------------------------------------------------------

bool HSCommunicationEvent::MoveDataIdList(std::vector<_updonload_info_t>& list, const ChunkMove& move) {
    // Two flags tell the ways out apart: failed after a line failure, complete turned false by a
    // cancel between two chunks. Either one also ends the outer loop.
    bool failed = false;
    bool complete = true;
    for (const _updonload_info_t& entry : list) {
        std::uint32_t offset = entry.offset;
        std::uint32_t remaining = entry.size;
        std::uint8_t* buffer = entry.buffer;
        while (remaining > 0 && !failed) {
            if (m_command->IsCancelled()) {
                complete = false;
                break;
            }
            // An entry larger than the limit goes in pieces: kMaxChunk + 10 bytes make one full
            // chunk and one of 10 bytes at offset kMaxChunk.
            const std::uint32_t chunk = std::min(remaining, kMaxChunk);
            // An entry without a buffer counts as done, so the bar still receives the steps
            // CountTransferSteps reckoned for it.
            const ChunkMoved moved = buffer == nullptr ? ChunkMoved::Done
                                                       : move(entry, static_cast<std::uint16_t>(offset),
                                                              static_cast<std::uint16_t>(chunk), buffer);
            if (moved == ChunkMoved::Failed) {
                CommErrorEvent(kResultCommunicationError);
                failed = true;
                break;
            }
            // A chunk put off for later adds nothing here; AskRefusalsAgain counts it when it is
            // settled, so no chunk counts twice.
            if (moved == ChunkMoved::Done)
                m_dialog->AddProgress(static_cast<int>(chunk / kBytesPerStep));
            offset += chunk;
            remaining -= chunk;
            if (buffer != nullptr)
                buffer += chunk;
        }
        if (failed || !complete)
            break;
    }
    // A cancel can arrive while a chunk is failing, after the error was stored. It takes
    // precedence, and the communication error is replaced.
    if ((failed || !complete) && m_command->IsCancelled()) {
        CommErrorEvent(kResultNone);
        return false;
    }
    return !failed;
}

// Everything needed to ask for one chunk again. The buffer points into the image being filled, so
// that image must stay in place until the last round is over.
struct HSCommunicationEvent::RefusedChunk {
    std::uint16_t id;
    std::uint16_t offset;
    std::uint16_t length;
    std::uint8_t* buffer;
    std::uint32_t refusedAt; // the clock's reading (timeGetTime)
};

// A refusal is asked again after the rest of the list, whose own time is
// the pause the radio is given between two asks: a refused type costs its
// asks and no pause of its own, and a radio that refuses a type once or
// twice still gives it. A line failure is asked again at once.
ListRead HSCommunicationEvent::ReadDataIdList(std::vector<_updonload_info_t>& list) {
    std::vector<RefusedChunk> refused;
    ListRead answer;
    answer.complete =
        MoveDataIdList(list, [this, &refused](const _updonload_info_t& entry, std::uint16_t offset,
                                              std::uint16_t length, std::uint8_t* buffer) {
            const auto id = static_cast<std::uint16_t>(entry.id);
            switch (m_command->DataSpecialRead_UntilAnswered(id, offset, length, buffer)) {
            case RadioRead::Given:
                return ChunkMoved::Done;
            case RadioRead::Refused:
                // The time is taken per chunk, right after the refusal, so that each chunk's pause
                // runs from its own last answer.
                refused.push_back({id, offset, length, buffer, timeGetTime()});
                return ChunkMoved::Later;
            case RadioRead::Failed:
                break;
            }
            return ChunkMoved::Failed;
        });
    // After a line failure or a cancel the refusals are not asked again.
    answer.complete = answer.complete && AskRefusalsAgain(refused);
    // Refusals are reported by type, not by chunk: a type of which one chunk is still refused
    // counts as refused, even if its other chunks arrived.
    for (const RefusedChunk& chunk : refused)
        answer.refused.Add(chunk.id);
    return answer;
}

// Round after round, every refusal left is asked once more, each no sooner
// than the retry pause after the radio last refused it. A chunk counts on
// the bar once it is given or refused for the last time, so the bar moves
// on through the rounds.
bool HSCommunicationEvent::AskRefusalsAgain(std::vector<RefusedChunk>& refused) {
    // The count starts at 2 because the pass through the list was the first ask. If kRetryAttempts
    // were 3, there would be two more rounds, and the second would be the last ask. Rounds end
    // early once nothing is left.
    for (int ask = 2; ask <= HSComCommandRetry::kRetryAttempts && !refused.empty(); ++ask) {
        const bool lastAsk = ask == HSComCommandRetry::kRetryAttempts;
        std::vector<RefusedChunk> left;
        for (RefusedChunk chunk : refused) {
            if (StopIfCancelled())
                return false;
            // Usually part of the pause has gone by while other chunks were asked, and only the
            // remainder is waited for.
            DelayUntil(chunk.refusedAt + HSComCommandRetry::kRetryPauseMs);
            const RadioRead read =
                m_command->DataSpecialRead_UntilAnswered(chunk.id, chunk.offset, chunk.length, chunk.buffer);
            if (read == RadioRead::Failed) {
                CommErrorEvent(kResultCommunicationError);
                return false;
            }
            // The chunk is a copy, so its new time reaches the next round through the list of
            // those left.
            if (read == RadioRead::Refused) {
                chunk.refusedAt = timeGetTime();
                left.push_back(chunk);
            }
            if (read == RadioRead::Given || lastAsk)
                m_dialog->AddProgress(static_cast<int>(chunk.length / kBytesPerStep));
        }
        refused = std::move(left);
    }
    return true;
}

// Unlike a read, a write puts nothing off: a chunk the radio does not take ends the list as a
// communication error.
bool HSCommunicationEvent::WriteDataIdList(std::vector<_updonload_info_t>& list) {
    return MoveDataIdList(list, [this](const _updonload_info_t& entry, std::uint16_t offset,
                                       std::uint16_t length, std::uint8_t* buffer) {
        return WriteChunk(static_cast<std::uint16_t>(entry.id), offset, length, buffer) ? ChunkMoved::Done
                                                                                        : ChunkMoved::Failed;
    });
}

// Keeps account of what may have changed in the radio. Chunks it took and chunks it never answered
// go into separate sets, because an unanswered write may still have arrived. Any other outcome
// enters neither set, and only a taken chunk returns true.
bool HSCommunicationEvent::WriteChunk(std::uint16_t id, std::uint16_t offset, std::uint16_t length,
                                      const std::uint8_t* data) {
    const RadioWrite write = m_command->DataSpecialWrite_Retry(id, offset, length, data);
    if (write == RadioWrite::Taken)
        m_writesTaken.Add(id);
    else if (write == RadioWrite::Unanswered)
        m_writesUnanswered.Add(id);
    return write == RadioWrite::Taken;
}

// Adds the warning only if the job failed after the radio had taken at least one chunk, since it
// then holds a mix of old and new data.
void HSCommunicationEvent::ReportPartWritten(bool succeeded) {
    if (!succeeded && !m_writesTaken.Empty())
        m_dialog->AddToResultMessage(LoadTranslatedString(IDS_DOWNLOAD_PART_WRITTEN));
}

bool HSCommunicationEvent::ReadBlocksFromRadio(const TransferPlan& plan) {
    return MoveBlocks(plan, false);
}

bool HSCommunicationEvent::WriteRadioBlocks(const TransferPlan& plan) {
    return MoveBlocks(plan, true);
}

// Reading and writing share one walk over the plan, EEPROM ranges first and flash blocks after
// them; the flag only picks the command. The plan's data types are not touched here.
bool HSCommunicationEvent::MoveBlocks(const TransferPlan& plan, bool write) {
    std::uint8_t* bytes = plan.image->bytes;
    // A cancelled move records no failure of its own.
    auto fail = [this](bool moveFailed) {
        CommErrorEvent(moveFailed ? kResultCommunicationError : kResultNone);
        return false;
    };
    for (const BlockRange& range : plan.eepromRanges) {
        if (m_command->IsCancelled())
            return fail(false);
        // The last address belongs to the range: 0x10 to 0x1F is 16 bytes.
        const unsigned length = range.last - range.first + 1u;
        std::uint8_t* at = bytes + range.first;
        // The bounds stand before the transfer in the condition, so a reversed range, or one
        // reaching beyond the byte area, ends the move before the command sees its length.
        if (range.last < range.first || range.last >= RadioDataImage::kByteAreaSize ||
            !(write ? m_command->WriteEepromRange(range.first, length, at)
                    : m_command->ReadEepromRange(range.first, length, at)))
            return fail(true);
        m_dialog->AddProgress(1);
    }
    constexpr std::size_t kBlockSize = RadioDataImage::kFlashBlockSize;
    for (const BlockRange& range : plan.flashRanges) {
        for (unsigned block = range.first; block <= range.last; ++block) {
            if (m_command->IsCancelled())
                return fail(false);
            // Block n of the flash lies n block sizes after kFlashOffset in the image, and all of
            // it must fit within the image.
            const std::size_t at = RadioDataImage::kFlashOffset + kBlockSize * block;
            if (at + kBlockSize > RadioDataImage::kSize ||
                !(write ? m_command->WriteFlashBlock(block, bytes + at)
                        : m_command->ReadFlashBlock(block, bytes + at)))
                return fail(true);
            m_dialog->AddProgress(kFlashBlockSteps);
        }
    }
    return true;
}

// Each type is asked for whole, in a single call. Ids that are unknown or have no block in the
// image are passed over and not reported. A refusal is only collected, for the caller to judge,
// whereas a line failure ends the list at once.
ListRead HSCommunicationEvent::ReadIdListIntoImage(RadioDataImage* image,
                                                   std::span<const std::uint16_t> ids) {
    Sleep(kIdentityPauseMs);
    ListRead answer;
    for (std::uint16_t id : ids) {
        _address_t info{};
        std::uint8_t* block = GetDataAddr(id, image);
        if (!GetDataTypeInfo(id, &info) || block == nullptr)
            continue;
        switch (m_command->DataSpecialRead_Retry(id, 0, static_cast<std::uint16_t>(info.size), block)) {
        case RadioRead::Given:
            break;
        case RadioRead::Refused:
            answer.refused.Add(id);
            break;
        case RadioRead::Failed:
            CommErrorEvent(kResultCommunicationError);
            answer.complete = false;
            return answer;
        }
    }
    return answer;
}

// The job's table row says which types to read and which refusals stop it. A job without a row
// reads nothing.
ListRead HSCommunicationEvent::ReadJobIdentity(int job, RadioDataImage* image) {
    const JobIdentityRow* row = FindJobIdentity(job);
    if (row == nullptr)
        return ListRead{};
    ListRead answer = ReadIdListIntoImage(image, row->reads);
    answer.complete = answer.complete && CanDoWithout(answer.refused, row->stopsOn);
    return answer;
}

// Stops at the first refused type that is also in stopsOn; refusals outside that set are accepted.
// If refused is {5, 9} and stopsOn is {9}, the job stops on 9.
bool HSCommunicationEvent::CanDoWithout(const DataTypeSet& refused, const DataTypeSet& stopsOn) {
    for (std::uint16_t id : refused.Ids()) {
        if (stopsOn.Has(id))
            return StopForRefusal(id);
    }
    return true;
}

// Passing the refused types as their own stop list makes any refusal fatal.
bool HSCommunicationEvent::GaveEverything(const ListRead& read) {
    return read.complete && CanDoWithout(read.refused, read.refused);
}

// The code reported is the one the running job put into m_refusalResult, so a job must set that
// before its first read. The return value is always false, for callers to hand on.
bool HSCommunicationEvent::StopForRefusal(std::uint16_t id) {
    HS_LOG(kLogError, FormatString("the radio refused to give data type %u, asked again; the job stops",
                                   static_cast<unsigned>(id)));
    CommErrorEvent(m_refusalResult);
    return false;
}

// Belongs before the first write, as its log text says nothing was written. A planned type the
// radio refused to give would otherwise be sent with contents that did not come from the radio.
bool HSCommunicationEvent::SendsNothingRefused(const TransferPlan& plan, const DataTypeSet& refused) {
    for (const _updonload_info_t& entry : plan.dataIds) {
        const auto id = static_cast<std::uint16_t>(entry.id);
        if (refused.Has(id)) {
            HS_LOG(kLogError, FormatString("the radio refused to give data type %u, which the write keeps; "
                                           "nothing was written",
                                           static_cast<unsigned>(id)));
            CommErrorEvent(kResultRadioRefusedKeptData);
            return false;
        }
    }
    return true;
}

// Opposite of DropTypes. From a plan of types 1, 2 and 3, this call with {2} leaves 2 and returns
// {1, 3}; DropTypes with {2} leaves 1 and 3 and returns {2}.
DataTypeSet HSCommunicationEvent::DropTypesNotHeld(TransferPlan& plan, const DataTypeSet& held) {
    return DropPlannedTypes(plan, [&](std::uint16_t id) { return !held.Has(id); });
}

DataTypeSet HSCommunicationEvent::DropTypes(TransferPlan& plan, const DataTypeSet& ids) {
    return DropPlannedTypes(plan, [&](std::uint16_t id) { return ids.Has(id); });
}

void HSCommunicationEvent::ReportTypesLeftToRadio(const DataTypeSet& types, unsigned textId) {
    if (types.Empty())
        return;
    HS_LOG(kLogError, FormatString("data types %s not written, the radio kept its own (string %u)",
                                   DataTypeNames(types).c_str(), textId));
    // The translated text serves as the format, so each language's version must have exactly one
    // string placeholder.
    m_dialog->AddToResultMessage(
        FormatString(LoadTranslatedString(textId).c_str(), DataTypeNames(types).c_str()));
}

// The channels the data use that the radio does not have: the data keep
// them, and the end of the write names them.
void HSCommunicationEvent::ReportChannelsNotWritten(const RadioDataImage* data, int channels) {
    const std::vector<int> unwritten = ChannelsInUseFrom(data, channels);
    if (unwritten.empty())
        return;
    const std::string named = ChannelNumbersText(unwritten);
    HS_LOG(kLogError, FormatString("channels %s not written: the radio has %d", named.c_str(), channels));
    // Every translation has to take the channel count first and the list of numbers second.
    m_dialog->AddToResultMessage(
        FormatString(LoadTranslatedString(IDS_CHANNELS_NOT_WRITTEN).c_str(), channels, named.c_str()));
}

// The date is stamped into the image first, so it is part of what goes out. With refused set, only
// the spans a write sets itself are sent, and the rest of the radio's block keeps its own bytes.
bool HSCommunicationEvent::WriteProgrammingInformation(RadioDataImage* image, bool refused) {
    StampProgrammingDate(image);
    const std::uint8_t* block = GetDataAddr(kPcProgramInfoId, image);
    // Must outlive the loop, because the span made from it below only points at it.
    const BlockSpan whole{0, static_cast<std::uint16_t>(DataTypeSize(kPcProgramInfoId))};
    const std::span<const BlockSpan> spans =
        refused ? ProgrammingInformationSetByWrite() : std::span<const BlockSpan>(&whole, 1);
    for (const BlockSpan& span : spans) {
        if (!WriteChunk(kPcProgramInfoId, span.offset, span.length, block + span.offset)) {
            CommErrorEvent(kResultCommunicationError);
            return false;
        }
    }
    return true;
}

// Wraps any move with the bar: the range is the plan's steps plus extraSteps, and the outcome
// decides how the bar ends. Both outcomes wait for the bar to drain before the caller goes on.
bool HSCommunicationEvent::MoveWithProgress(const TransferPlan& plan, int extraSteps,
                                            const std::function<bool()>& move) {
    m_dialog->SetProgressRange(CountTransferSteps(plan) + extraSteps);
    m_dialog->SetProgressPosition(0);
    m_dialog->ShowProgressBar(true);
    const bool moved = move();
    if (moved)
        m_dialog->TransferSucceeded();
    else
        m_dialog->TransferFailed();
    WaitProgressDrained();
    return moved;
}

bool HSCommunicationEvent::WritePlanWithProgress(TransferPlan& plan, int extraSteps) {
    return MoveWithProgress(plan, extraSteps, [&] { return WriteDataIdList(plan.dataIds); });
}

ListRead HSCommunicationEvent::ReadPlanWithProgress(TransferPlan& plan, int extraSteps) {
    ListRead read;
    read.complete = MoveWithProgress(plan, extraSteps, [&] {
        // The whole answer is kept outside the lambda, since MoveWithProgress hands back a bool
        // and the refused types would be lost.
        read = ReadDataIdList(plan.dataIds);
        return read.complete;
    });
    return read;
}

// ---- power-on ------------------------------------------------------------

bool HSCommunicationEvent::cmd_PowerOn(int callerKind, int mode) {
    m_dialog->ShowCancelButton(false);
    // When all attempts fail, the code stored by the last one remains: a time-out if the radio
    // stayed silent, a communication error if it came on but did not answer the read.
    for (int attempt = 1; attempt <= kPowerOnAttempts; ++attempt) {
        if (m_command->IsCancelled()) {
            CommErrorEvent(kResultNone);
            return false;
        }
        if (attempt > 1) {
            m_command->PortClose();
            HS_LOGF(kLogDebug1, "retry=%d", attempt - 1);
        }
        // A port that will not open ends the whole power-on; only a silent radio is worth another
        // attempt.
        if (!m_command->OpenAndConfigure()) {
            CommErrorEvent(kResultPortOpenError);
            return false;
        }
        // A radio that already answers in clone mode needs no switching on. The probe is made on
        // the first attempt alone, and its success skips the wait and the test read below.
        if (attempt == 1 && mode == HSComCommand::kCloneMode && ProbeForCloneMode(callerKind)) {
            ShowRadioAnswered(callerKind);
            CommErrorEvent(kResultNone);
            return true;
        }
        if (!WaitForPowerOn(callerKind, mode, attempt)) {
            CommErrorEvent(kResultTimeOut);
            continue;
        }
        ShowRadioAnswered(callerKind);
        Sleep(kAfterPowerOnSleepMs);
        // Only whether the radio answers: a refusal is an answer too.
        std::uint8_t probe = 0;
        if (m_command->DataSpecialRead(kProductInfoId, 0, 1, &probe) != RadioRead::Failed) {
            CommErrorEvent(kResultNone);
            return true;
        }
        CommErrorEvent(kResultCommunicationError);
    }
    return false;
}

bool HSCommunicationEvent::ProbeForCloneMode(int callerKind) {
    std::function<void()> prompt;
    // On a reconnect there is nobody to prompt, so the callback stays empty. Otherwise it shows
    // the switch-on request and brings back the cancel button that cmd_PowerOn hid.
    if (callerKind != kPowerOnReconnect) {
        const int status =
            callerKind == kPowerOnForRead ? kStatusFirstSwitchOnUpload : kStatusFirstSwitchOnDownload;
        prompt = [this, status] {
            m_dialog->ShowStatus(status);
            m_dialog->ShowCancelButton(true);
        };
    }
    return m_command->ProbeCloneMode(prompt);
}

bool HSCommunicationEvent::WaitForPowerOn(int callerKind, int mode, int attempt) {
    // A reconnect ends the clone session instead of asking the user to switch the radio on.
    if (callerKind == kPowerOnReconnect) {
        m_command->EndCloneSession();
    } else if (attempt > 1) {
        // The caller kind is itself shown as the status, so the values of the kinds that get here
        // must also be status numbers.
        m_dialog->ShowStatus(callerKind);
    } else {
        m_dialog->ShowStatus(callerKind == kPowerOnForWrite       ? kStatusFirstSwitchOnDownload
                             : callerKind == kPowerOnForAlignment ? kStatusSwitchOnAlignment
                                                                  : kStatusFirstSwitchOnUpload);
    }
    const std::uint32_t timeout = attempt == 1 ? kFirstPowerOnWaitMs : kLaterPowerOnWaitMs;
    return m_command->WaitRadioPowerOn(mode, timeout, [this] { m_dialog->ShowStatus(kStatusNone); });
}

void HSCommunicationEvent::ShowRadioAnswered(int callerKind) {
    if (callerKind != kPowerOnReconnect)
        m_dialog->ShowStatus(callerKind == kPowerOnForWrite ? kStatusDownloading : kStatusUploading);
}

// ---- identity checks -----------------------------------------------------

bool HSCommunicationEvent::ReadGivenBlock(std::uint16_t id, int failedResult) {
    // Reads into the given image, never into the job's target, so a failed check leaves the target
    // as it was. Only a block the radio gave is entered in m_givenIds.
    const RadioRead read = m_command->DataSpecialRead_Retry(
        id, 0, static_cast<std::uint16_t>(DataTypeSize(id)), GetDataAddr(id, GivenImage()));
    if (read == RadioRead::Given)
        m_givenIds.Add(id);
    return TakeRead(read, id, failedResult);
}

// Copies nothing unless the radio gave the type during this job.
void HSCommunicationEvent::CopyGivenBlock(std::uint16_t id, RadioDataImage* image) const {
    const std::uint8_t* given = GetDataAddr(id, m_given.Image());
    if (m_givenIds.Has(id) && given != nullptr)
        WriteDataBlock(id, image, given);
}

// A refusal and a line failure end differently: the refusal is reported with the job's own
// m_refusalResult, the failure with the code passed in.
bool HSCommunicationEvent::TakeRead(RadioRead read, std::uint16_t id, int failedResult) {
    switch (read) {
    case RadioRead::Given:
        return true;
    case RadioRead::Refused:
        return StopForRefusal(id);
    case RadioRead::Failed:
        break;
    }
    DebugPrintf("DataSpecialRead NG\n");
    CommErrorEvent(failedResult);
    return false;
}

// All three types must be given before anything is judged. A radio that answers but fails the
// marker or product test gets kResultProductTypeError, not a communication error.
bool HSCommunicationEvent::ReadRadioIdentity() {
    Sleep(kIdentityPauseMs);
    if (!ReadGivenBlock(kFirmwareArmId, kResultCommunicationError) ||
        !ReadGivenBlock(kProductInfoId, kResultCommunicationError) ||
        !ReadGivenBlock(kRadioInfoId, kResultCommunicationError))
        return false;
    if (HasFirmwareMarker(GivenImage()) && CheckProductInfo(GivenImage()))
        return true;
    CommErrorEvent(kResultProductTypeError);
    return false;
}

// A shorter check than ReadRadioIdentity: it needs only the firmware type and has its own result
// code.
bool HSCommunicationEvent::CheckFirmwareMarker() {
    Sleep(kIdentityPauseMs);
    if (!ReadGivenBlock(kFirmwareArmId, kResultCommunicationError))
        return false;
    if (HasFirmwareMarker(GivenImage()))
        return true;
    CommErrorEvent(kResultRecoveryProductError);
    return false;
}

bool HSCommunicationEvent::CheckDestination() {
    // A radio whose destination cannot be read is not let through.
    if (!ReadGivenBlock(kPcProgramInfoId, kResultCommunicationError))
        return false;
    // Code 28 ends the job here with its own result; code 12 passes this test and is turned away
    // below with kResultDestinationChina.
    if (GetDestinationCode(GivenImage()) == kDestinationChinaSpecial) {
        CommErrorEvent(kResultDestinationChinaSpecial);
        return false;
    }
    if (!ReadGivenBlock(kPcProgramInfoId, kResultCommunicationError))
        return false;
    const std::optional<std::uint8_t> destination = GetDestinationCode(GivenImage());
    if (destination == kDestinationChina || destination == kDestinationChinaSpecial) {
        CommErrorEvent(kResultDestinationChina);
        return false;
    }
    return true;
}

// The data's own destination wins if they hold that type. Otherwise the radio's is used, which
// must have been read into the given image beforehand, as CheckDestination does.
void HSCommunicationEvent::SetWrittenDestination(RadioDataImage* image, const RadioDataImage* data) {
    CopyDestinationCode(image, data->Holds(kPcProgramInfoId) ? data : GivenImage());
}

bool HSCommunicationEvent::ReadRadioPassword() {
    if (!ReadGivenBlock(kPasswordId, kResultCommunicationError))
        return false;
    return CheckRadioPassword(GivenImage());
}

// Goes from the cheapest test to the one that needs the user. Digits set beforehand that do not
// match are no error; the user is simply asked.
bool HSCommunicationEvent::CheckRadioPassword(const RadioDataImage* image) {
    if (!IsPasswordSet(image))
        return true;
    // Only the cable found on the port, never a stored setting, waives the
    // password.
    const int cable = m_cableTypeOf ? m_cableTypeOf(m_command->PortNumber()) : kCableNotFound;
    if (cable == kCablePcl5Special || cable == kCablePcl7Special)
        return true;
    if (m_passwordCheck && IsPasswordEqual(m_passwordValues, image))
        return true;
    return AskForPassword(image);
}

bool HSCommunicationEvent::AskForPassword(const RadioDataImage* image) {
    // Leaving the prompt stores no code of its own, so the earlier one stands: none if the user
    // leaves at the first prompt after a good power-on, kResultPasswordMismatch if a wrong entry
    // came before.
    for (int prompt = 0; prompt < kPasswordPrompts; ++prompt) {
        std::string entry;
        if (m_dialog->AskPassword(&entry) != IDOK)
            return false;
        if (IsPasswordEntryEqual(entry, image))
            return true;
        CommErrorEvent(kResultPasswordMismatch);
    }
    return false;
}

// ---- job 24: reading the radio -------------------------------------------

bool HSCommunicationEvent::ReadRadio(RadioDataImage* target) {
    TransferPlan plan;
    plan.image = target;
    // Set before power-on, so that any refusal during the checks is reported with this code.
    m_refusalResult = kResultRadioRefusedData;
    m_dialog->SetCaption(kCaptionUpload);
    bool answered = false;
    bool succeeded = false;
    if (cmd_PowerOn(kPowerOnForRead, HSComCommand::kCloneMode)) {
        answered = true;
        succeeded = ReadRadioAfterPowerOn(plan);
    }
    // The session is ended here only if the radio answered and the reading then failed. Without an
    // answer there is no session to end.
    FinishJob(answered && !succeeded, succeeded, kResultUploadCompleted);
    return succeeded;
}

// The transfer writes straight into the target image, so after a failure part of the new data may
// already be there. The held and blank marks are set only once the whole plan has been read.
bool HSCommunicationEvent::ReadRadioAfterPowerOn(TransferPlan& plan) {
    m_dialog->ShowStatus(kStatusUploading);
    if (!ReadRadioIdentity() || !ReadRadioPassword() || !CheckDestination())
        return false;
    // The radio information gives the plan its channel count.
    if (GetDataTypeInfo(kRadioInfoId) == 1) {
        if (!ReadGivenBlock(kRadioInfoId, kResultCommunicationError))
            return false;
        // BuildReadPlan looks for the channel count in the target image, so the block has to be
        // copied there first.
        CopyGivenBlock(kRadioInfoId, plan.image);
    }
    ClearTransferPlan(plan);
    BuildReadPlan(plan);
    const ListRead read = ReadPlanWithProgress(plan, 1);
    if (!read.complete)
        return false;
    TakePlanRefusals(plan, read.refused);
    LeaveUnreadTypesBlank(plan);
    return true;
}

// Covers the types outside the plan, as TakePlanRefusals covers those inside it; together they
// leave every listed type marked as held or blank. A type without a block in the image gets the
// mark alone.
void HSCommunicationEvent::LeaveUnreadTypesBlank(const TransferPlan& plan) {
    const DataTypeSet planned = PlannedTypes(plan);
    for (const DataTypeRow& row : g_DataTypeList) {
        const auto id = static_cast<std::uint16_t>(row.record.id);
        if (planned.Has(id))
            continue;
        if (std::uint8_t* block = GetDataAddr(id, plan.image))
            std::memset(block, 0xFF, row.record.size);
        plan.image->LeaveBlank(id);
    }
}

// Settles each planned type once the reading is complete. A refused type that the radio gave
// earlier, during the checks, takes that copy and counts as held.
void HSCommunicationEvent::TakePlanRefusals(const TransferPlan& plan, const DataTypeSet& refused) {
    plan.image->origin = ImageOrigin::Upload;
    DataTypeSet blank;
    for (const _updonload_info_t& entry : plan.dataIds) {
        const auto id = static_cast<std::uint16_t>(entry.id);
        if (refused.Has(id) && m_givenIds.Has(id)) {
            CopyGivenBlock(id, plan.image);
        } else if (refused.Has(id) && entry.buffer != nullptr) {
            // The whole block is filled, including chunks that did arrive, so a type is never left
            // half read.
            std::memset(entry.buffer, 0xFF, entry.size);
            blank.Add(id);
        }
        if (blank.Has(id))
            plan.image->LeaveBlank(id);
        else
            plan.image->held.Add(id);
    }
    if (blank.Empty())
        return;
    HS_LOG(kLogError,
           "the radio did not give data types " + DataTypeNames(blank) + ", asked again; left blank");
    m_dialog->AddToResultMessage(
        FormatString(LoadTranslatedString(IDS_RADIO_DID_NOT_GIVE).c_str(), DataTypeNames(blank).c_str()));
}
