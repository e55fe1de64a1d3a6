#pragma once
// One transfer job with the radio: it shows the progress dialog, runs the job
// on a worker thread through the retrying command object, reports to the
// dialog only through its observer interface, and returns once the worker
// has ended. The caller owns the image the job reads into or writes from.
//
// A job that opened the port always ends the same way: the clone exchange
// ended when the radio had answered and the job failed, the input drained,
// the output purged, the port closed, the result handed to the dialog and
// the dialog closed.
#include "data/image/LegacyDataImage.h"
#include "data/image/RadioImageHolder.h"
#include "data/radio/FixedDataModules.h"
#include "data/types/DataTypeSet.h"
#include "serial/jobs/AnnouncementTransfer.h"
#include "serial/jobs/ListRead.h"
#include "serial/jobs/TransferObserver.h"
#include "serial/plans/SelectDownloadParameter.h"
#include "serial/plans/TransferPlan.h"
#include "serial/plans/TransferResultTable.h"
#include "serial/protocol/HSComCommandRetry.h"
#include "serial/protocol/RadioIdentityChecks.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

// Job codes. Each job has its own caller; a code without a job fails at once.
enum TransferJob : int {
    kJobAlignmentStart = 8,
    kJobAlignmentEndOk = 9,
    kJobAlignmentEndCancel = 10,
    kJobRadioDataRecovery = 11,
    kJobAdjDataToDefault = 12,
    kJobMaintenance = 13,
    kJobWriteAnnouncements = 15,
    kJobReadAnnouncements = 16,
    kJobReadRadio = 24,
    kJobWriteRadio = 25,
    kJobSelectiveWrite = 26,
};

// Who asks for the power-on exchange: it chooses the prompts.
enum PowerOnCaller : int {
    kPowerOnForRead = 1,
    kPowerOnForWrite = 2,
    kPowerOnForAlignment = 7,
    kPowerOnReconnect = 13,
};

// Makes the progress dialog of a job; the window layer installs the real one.
using TransferDialogFactory = std::function<std::unique_ptr<TransferObserver>()>;
void SetTransferDialogFactory(TransferDialogFactory factory);

// The programming cable on a COM port, as the serial-port list recognises it
// (a CableType); kCableNotFound when the port is not listed.
using CableTypeSource = std::function<int(int portNumber)>;

class HSCommunicationEvent {
public:
    // A command object of its own on the COM port and baud rate.
    HSCommunicationEvent(int portNumber, int baudRate);
    // On a command object someone else owns.
    explicit HSCommunicationEvent(HSComCommandRetry* command);
    ~HSCommunicationEvent();
    HSCommunicationEvent(const HSCommunicationEvent&) = delete;
    HSCommunicationEvent& operator=(const HSCommunicationEvent&) = delete;

    // Runs one job to its end behind the progress dialog; true when the job
    // succeeded. False too when no dialog could be made or no worker started.
    // A job changes the image it is given and its flags, nothing else: a
    // caller takes that image, or nothing of it after a failure.
    bool RunTransferJob(int job, void* argument);

    // The document's radio password: whether it is enabled, and its digits.
    void SetPassword(int check, const RadioPasswordDigits& values);
    // Where the job learns the cable type (the serial-port list by default).
    void SetCableTypeSource(CableTypeSource source) { m_cableTypeOf = std::move(source); }
    static int DetectCableType(int portNumber, const std::string& sysfsRoot = "/sys");

    HSComCommandRetry* Command() { return m_command; }
    int ResultCode() const { return m_resultCode; }
    // RunTransferJob sets the dialog of the running job; a step run outside a
    // job needs one set here.
    void SetDialog(TransferObserver* dialog) { m_dialog = dialog; }

    // Records the job's result: the code, or 0 once the user cancelled.
    void CommErrorEvent(int code);

    // Plans.
    static void ClearTransferPlan(TransferPlan& plan);
    // Appends the whole type when the registry knows it and it is enabled;
    // true when the type has a block in the plan's image.
    static bool AddDataIdToPlan(TransferPlan& plan, std::uint16_t id);
    static int CountTransferSteps(const TransferPlan& plan);
    // The upload's data types into the plan, with the plan image's selected
    // flags set for exactly those; the channel blocks follow the Max CH of
    // the plan's image. What the Upload did not read it leaves blank and not
    // held once the read is over (LeaveUnreadTypesBlank).
    static int BuildReadPlan(TransferPlan& plan);

    // Transfer loops; each stops at the first failure (code 6) or at the
    // cancel byte (code 0).
    // A type the radio refuses is asked again after the rest of the list,
    // three times in all; one it still refuses is in the answer, its block
    // as it was. The image's flags stay as they are: the caller decides
    // what the refusal means for its job.
    ListRead ReadDataIdList(std::vector<_updonload_info_t>& list);
    bool WriteDataIdList(std::vector<_updonload_info_t>& list);
    bool ReadBlocksFromRadio(const TransferPlan& plan);
    // The plan's byte-area ranges and flash blocks from the image to the radio.
    bool WriteRadioBlocks(const TransferPlan& plan);
    // Reads each known, enabled id whole into the image, a refusal asked
    // again; the ids the radio still refused are in the answer, their blocks
    // as they were. A failed read ends it with code 6.
    ListRead ReadIdListIntoImage(RadioDataImage* image, std::span<const std::uint16_t> ids);
    // The identity the job reads first (JobIdentityTable) into the image.
    // Incomplete, with the job's result, after a failed read or when the
    // radio refused a type the job stops on; the refusals it can do without
    // are in the answer.
    ListRead ReadJobIdentity(int job, RadioDataImage* image);
    // Whether a job that rests on every type it read may go on: false, with
    // the job's result, when the read was incomplete or the radio refused
    // any type (the job's refusal result).
    bool GaveEverything(const ListRead& read);
    // False, with the job's refusal result, when the radio refused a type
    // the job stops on.
    bool CanDoWithout(const DataTypeSet& refused, const DataTypeSet& stopsOn);
    // False, with the result that says so, when the plan would send a type
    // whose block is the blank of a refused read (refused); a write checks
    // it before it sends anything.
    bool SendsNothingRefused(const TransferPlan& plan, const DataTypeSet& refused);
    // Takes out of a write plan every type the document does not hold
    // (held, as it was when the job started): the radio keeps its own. What
    // was taken out.
    static DataTypeSet DropTypesNotHeld(TransferPlan& plan, const DataTypeSet& held);
    // Takes the types of ids out of a write plan: the radio keeps its own.
    // What was taken out.
    static DataTypeSet DropTypes(TransferPlan& plan, const DataTypeSet& ids);
    // Adds the paragraph that names the types a write left to the radio,
    // with the string (textId) that says why.
    void ReportTypesLeftToRadio(const DataTypeSet& types, unsigned textId);
    // Adds the paragraph that names the channels in use in the data from
    // channels on, which a write to a radio of that many channels could not
    // send.
    void ReportChannelsNotWritten(const RadioDataImage* data, int channels);
    // The PC programming information, the last block of a write, with
    // today's date: whole, or when the radio refused to give it only the
    // bytes the write sets itself (ProgrammingInformationSetByWrite).
    bool WriteProgrammingInformation(RadioDataImage* image, bool refused);
    // Power-on and the radio's identity. Each check that reads the radio
    // stops the job with the refusal result when the radio refused, asked
    // again, to give what it checks: no check passes or fails on data
    // nobody read.
    bool cmd_PowerOn(int callerKind, int mode);
    // Types 1, 3 and 5 name this product; else Product Type Error, or the
    // communication error when a read got no answer.
    bool ReadRadioIdentity();
    // Type 1 carries the firmware marker; else the recovery's product
    // error, or the communication error when the read got no answer.
    bool CheckFirmwareMarker();
    bool CheckDestination();
    // The destination a write sends: the data's where they hold their PC
    // programming information, else the radio's own as CheckDestination
    // read it, never the blank of a block the radio refused to the write's
    // own read.
    void SetWrittenDestination(RadioDataImage* image, const RadioDataImage* data);
    bool ReadRadioPassword();
    bool CheckRadioPassword(const RadioDataImage* image);
    // What the job ends with when the radio refused data it rests on.
    int RefusalResult() const { return m_refusalResult; }

    // Job 24: reads the radio into the image.
    bool ReadRadio(RadioDataImage* target);

    // Job 8, the start of an alignment: wakes the radio in alignment-data
    // mode, reads its identity and alignment data into the image, loads the
    // alignment template into the document's legacy image and tunes the
    // radio to the template's alignment channel in receive. On success the
    // port stays open for the alignment screens.
    bool ReadAlignmentData(RadioDataImage* image);
    // Job 9, the end with OK: writes data types 6, 82 and 83 of the image;
    // one that fails after the radio took part of them says so.
    bool WriteAlignmentData(RadioDataImage* image);
    // Job 10, the end with Cancel: only ends the exchange; always false.
    bool CancelAlignment(RadioDataImage* image);

    // Job 11: the radio restores its settings from its internal backup.
    bool RecoverRadioData(RadioDataImage* image);
    // Job 12: ADJ-Data Return to Default on the radio's older block layout.
    bool ReturnAdjDataToDefault(RadioDataImage* image);
    // Job 13: a radio of destination 0 is asked about and marked maintained.
    bool Maintenance(RadioDataImage* image);

    // Job 15 writes and job 16 reads the announcements of one set.
    bool WriteAnnouncementData(AnnouncementTransfer* transfer);
    bool ReadAnnouncementData(AnnouncementTransfer* transfer);
    // Reads the job's identity (data types 1, 3 and 5) into the image and
    // checks the product.
    bool CheckAnnouncementRadio(int job, RadioDataImage* image);

    // Job 26, the selective write of the items selected in the profile:
    // the image is the radio's side, a copy of it taken first the user's.
    bool WriteRadioSelected(RadioDataImage* image);
    // The plans of the selective write on the plan's image: the
    // read plan takes the identity types and every type a selected item's
    // data lives in; the write plan the types of the selected items that a
    // write may send, the channel blocks up to the one that holds the last
    // of channelCount channels (WrittenChannelCount).
    static int BuildSelectiveReadPlan(TransferPlan& plan, const SelectDownloadParameter& selection);
    static int BuildSelectiveWritePlan(TransferPlan& plan, const SelectDownloadParameter& selection,
                                       int channelCount);
    // With "Group List", "Direct CH" or "Group Allocation" selected the
    // radio's Max Group must be the data's (else 47).
    bool CheckMaxGroupForSelection(const SelectDownloadParameter& selection, const RadioDataImage* radio,
                                   const RadioDataImage* data);

    // Job 25: writes the outgoing image into the radio, after reading the
    // radio's identity and the data it keeps into it; on success the image
    // holds what the radio holds.
    bool WriteRadio(RadioDataImage* outgoing);
    // The write plan; the channel blocks after the first follow the count
    // of channels written (WrittenChannelCount).
    static int BuildWritePlan(TransferPlan& plan, int channelCount);
    static int BuildRadioResidentPlan(TransferPlan& plan);
    // Asks whether wide channels in the narrowband ranges may be written
    // narrow and makes them so; false when the user declines.
    bool ApplyNarrowbandRule(RadioDataImage* image);
    static void PrepareOutgoingImage(RadioDataImage* outgoing, const RadioDataImage* reference);
    // What the squelch and RSSI repair of the last write answered.
    int RepairValue(int index) const { return m_repairValues[index]; }

private:
    struct JobEntry;
    struct TransferThreadParam;
    static const JobEntry* FindJob(int job);
    static void TransferThreadProc(TransferThreadParam* param);

    // What became of one chunk of a list: moved, left to be asked again
    // after the rest of the list (it counts on the bar then), or failed.
    enum class ChunkMoved { Done, Later, Failed };
    using ChunkMove = std::function<ChunkMoved(const _updonload_info_t& entry, std::uint16_t offset,
                                               std::uint16_t length, std::uint8_t* buffer)>;
    bool MoveDataIdList(std::vector<_updonload_info_t>& list, const ChunkMove& move);
    // A chunk of a list read that the radio refused, and when it did.
    struct RefusedChunk;
    // Asks the refused chunks again until the radio gave them or was asked
    // three times in all; those it still refuses stay. False, with the
    // job's result, after a read without an answer or a cancel.
    bool AskRefusalsAgain(std::vector<RefusedChunk>& refused);
    // One write of a list or of the programming date; true when the radio
    // took it. Its type is noted as taken, or as unanswered when the radio
    // may have taken it.
    bool WriteChunk(std::uint16_t id, std::uint16_t offset, std::uint16_t length, const std::uint8_t* data);
    // A write that failed after the radio took part of the data says so
    // with its result: the radio now holds part of them until a Download
    // completes them.
    void ReportPartWritten(bool succeeded);
    // The same for an alignment's end, which only the blocks of the
    // alignment itself leave part-written, and which aligning again
    // completes (AlignmentJobs.cpp).
    void ReportAlignmentPartWritten(bool succeeded);
    bool MoveBlocks(const TransferPlan& plan, bool write);
    // Sets the bar for the plan's steps and extraSteps, runs move and lets
    // the bar run out, or stop when move failed; what move answered.
    bool MoveWithProgress(const TransferPlan& plan, int extraSteps, const std::function<bool()>& move);
    // The plan's data ids written, or read, behind the bar.
    bool WritePlanWithProgress(TransferPlan& plan, int extraSteps = 1);
    ListRead ReadPlanWithProgress(TransferPlan& plan, int extraSteps);
    void WaitProgressDrained();

    bool ProbeForCloneMode(int callerKind);
    bool WaitForPowerOn(int callerKind, int mode, int attempt);
    void ShowRadioAnswered(int callerKind);
    // One block of the radio's, for a check, into the job's record of what
    // the radio gave (GivenImage), asked again after a refusal or a line
    // failure; false with the job's result set (failedResult when no
    // attempt was answered, the refusal result when the radio refused).
    bool ReadGivenBlock(std::uint16_t id, int failedResult);
    RadioDataImage* GivenImage() { return m_given.Image(); }
    // Copies a block this job was given into the image.
    void CopyGivenBlock(std::uint16_t id, RadioDataImage* image) const;
    // Records the refusal of the id: the job's result and the log.
    bool StopForRefusal(std::uint16_t id);
    // True for data given; else false with the job's result set.
    bool TakeRead(RadioRead read, std::uint16_t id, int failedResult);
    bool AskForPassword(const RadioDataImage* image);
    bool ReadRadioAfterPowerOn(TransferPlan& plan);
    // A type the radio would not give to the Upload's plan keeps what the
    // Upload's checks read of it; any other is left blank, deselected and
    // not held, and the end of the Upload names it.
    void TakePlanRefusals(const TransferPlan& plan, const DataTypeSet& refused);
    // The Upload reads into a copy of the document it replaces: every type
    // its plan did not read (one an Upload never reads, a channel block of
    // channels the radio does not have) still holds that document's bytes,
    // and is left blank (0xFF), deselected and not held, so the image holds
    // nothing but what this radio gave.
    static void LeaveUnreadTypesBlank(const TransferPlan& plan);
    // The end of every job that opened the port.
    void FinishJob(bool endSession, bool succeeded, int successCode);
    // A message box of a string resource, shown from the worker.
    static int ShowWorkerMessage(unsigned stringId, unsigned style);
    // Records 0 and is true once the user cancelled.
    bool StopIfCancelled();
    // ":" and this model (else 14), then byte 5 of the ARM block 0 (else 15).
    bool CheckRadioProduct(const RadioDataImage* image);

    bool StartAlignmentAfterPowerOn(RadioDataImage* image, LegacyDataImage* legacy);
    bool LoadAlignmentTemplate(const RadioDataImage* image, LegacyDataImage* legacy);
    bool ReadAlignmentBlocks(RadioDataImage* image);
    bool TuneAlignmentChannel(const LegacyDataImage* legacy);

    bool CheckSelectiveTarget(const SelectDownloadParameter& selection, RadioDataImage* radio,
                              const RadioDataImage* data, const DataTypeSet& held);
    bool WriteSelectedItems(const SelectDownloadParameter& selection, RadioDataImage* radio,
                            RadioDataImage* data, const DataTypeSet& held);

    bool MaintainAfterPowerOn(TransferPlan& plan);
    bool ReturnAdjDataAfterRead(TransferPlan& plan);
    bool CheckAdjBackup(TransferPlan& plan);
    bool RewriteBlockLayout(TransferPlan& plan);

    bool SendAnnouncements(const AnnouncementTransfer& transfer);
    bool SendAnnouncement(std::uint8_t number, const std::uint8_t* bytes, std::uint32_t size);
    bool ReceiveAnnouncements(const AnnouncementTransfer& transfer, std::vector<std::uint32_t>& offsets,
                              std::vector<std::uint8_t>& data);
    bool ReceiveAnnouncement(std::uint8_t number, std::uint16_t size, std::vector<std::uint8_t>& data);

    struct WriteJobState;
    bool WriteRadioAfterPowerOn(WriteJobState& state);
    void ChooseModules(WriteJobState& state, bool numberGiven);
    bool CheckWriteTarget(WriteJobState& state);
    bool ReadBackForWrite(WriteJobState& state);
    bool WritePlannedTypes(WriteJobState& state);
    void KeepWhatWasNotWritten(WriteJobState& state);
    void KeepCloneOffUnderPassword(WriteJobState& state);
    void OfferFirmwareUpdate(WriteJobState& state);
    // The firmware identity after an update: a type not read again keeps
    // the document's block and flags as they were before the Download.
    void ReadFirmwareIdentityAgain(WriteJobState& state);
    // The types of the list the radio gave are the image's: held and selected.
    static void SelectGivenTypes(RadioDataImage* image, std::span<const std::uint16_t> ids,
                                 const DataTypeSet& refused);

    HSComCommandRetry* m_command;
    bool m_ownsCommand;
    int m_resultCode = 0;
    int m_refusalResult = kResultRadioRefusedKeptData;
    int m_passwordCheck = 0;
    RadioPasswordDigits m_passwordValues{};
    TransferObserver* m_dialog = nullptr;
    CableTypeSource m_cableTypeOf;
    // The fixed-data modules' state of the running write.
    FixedDataModuleLists m_modules;
    // What the radio gave to this job's checks: their blocks, and which.
    RadioImageHolder m_given;
    DataTypeSet m_givenIds;
    // The types of which the radio took a write in this job, and those of
    // a write it left without a sound answer.
    DataTypeSet m_writesTaken;
    DataTypeSet m_writesUnanswered;
    int m_repairValues[2] = {0, 0};
};
