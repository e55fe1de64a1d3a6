// Jobs 8, 9 and 10: the transfers around an alignment. Job 8 wakes the
// radio in alignment-data mode, reads its alignment data and puts it on the
// template's alignment channel in receive; the port then stays open on the
// lent command object for the alignment screens. Job 9 writes the results
// and job 10 only ends the exchange; both close the port.
#include "serial/jobs/HSCommunicationEvent.h"

#include "data/alignment/AlignmentTemplates.h"
#include "data/files/LegacyDataFile.h"
#include "data/types/DataTypeRegistry.h"
#include "platform/sys/core/MessageBoxTypes.h"
#include "serial/jobs/JobIdentityTable.h"
#include "serial/plans/TransferResultTable.h"
#include "serial/plans/TransferStatusTable.h"
#include "serial/plans/TransferStrings.h"
#include "share/language/Translation.h"
#include "share/program/SystemHelpers.h"

#include <algorithm>
#include <span>

namespace {

constexpr int kCaptionAlignment = 6;
constexpr char kTemplateFolder[] = "Alignment Data/";
constexpr std::uint32_t kLegacyChannelDataId = 4;
constexpr std::size_t kLegacyChannelDataOffset = 624;
constexpr std::uint16_t kAlignmentDataIds[] = {82, 83, 99, 186};
constexpr std::uint16_t kWrittenIds[] = {6, 82, 83};
// The alignment's own blocks among them: the PC programming information
// aligns nothing.
constexpr std::uint16_t kAlignmentBlockIds[] = {82, 83};

bool AnyOf(const DataTypeSet& types, std::span<const std::uint16_t> ids) {
    return std::any_of(ids.begin(), ids.end(), [&types](std::uint16_t id) { return types.Has(id); });
}

} // namespace

bool HSCommunicationEvent::ReadAlignmentData(RadioDataImage* image) {
    LegacyDataImage* legacy = GetDocumentLegacyImage();
    if (legacy == nullptr) {
        ShowWorkerMessage(IDS_ALIGNMENT_FILE_NOT_FOUND, MB_OK | MB_ICONEXCLAMATION);
        // The progress dialog waits for the job to end it.
        m_dialog->Close();
        return false;
    }
    m_dialog->SetCaption(kCaptionAlignment);
    bool succeeded = false;
    if (cmd_PowerOn(kPowerOnForAlignment, HSComCommand::kAlignmentDataMode))
        succeeded = StartAlignmentAfterPowerOn(image, legacy);
    if (succeeded) {
        m_dialog->Close();
        return true;
    }
    FinishJob(true, false, kResultNone);
    return false;
}

// Every block read here decides or goes back: the identity the product,
// password and template checks rest on, the data the screens show and
// change, and what the alignment writes back at its end (kWrittenIds). A
// block the radio refuses to give, asked again, holds nothing of the
// radio's, so no alignment starts on it.
bool HSCommunicationEvent::StartAlignmentAfterPowerOn(RadioDataImage* image, LegacyDataImage* legacy) {
    m_dialog->ShowStatus(kStatusUploading);
    m_dialog->ShowCancelButton(false);
    if (!ReadJobIdentity(kJobAlignmentStart, image).complete || !CheckRadioProduct(image))
        return false;
    if (!CheckRadioPassword(image))
        return false;
    return !StopIfCancelled() && LoadAlignmentTemplate(image, legacy) && !StopIfCancelled() &&
           ReadAlignmentBlocks(image) && !StopIfCancelled() && TuneAlignmentChannel(legacy);
}

// The template must give its channel block whole: the first channel of that
// block is what the radio is tuned to. The document's legacy image changes
// only when the template was read.
bool HSCommunicationEvent::LoadAlignmentTemplate(const RadioDataImage* image, LegacyDataImage* legacy) {
    const std::string name = GetRadioAlignmentTemplateFileName(image);
    const std::string path = GetModuleFolder() + kTemplateFolder + name;
    LegacyDataImage scratch = *legacy;
    LoadedIdList loaded;
    const bool read = !name.empty() && FileExistsWithSize(path, kAnyFileSize, kAnyFileSize) &&
                      ReadLegacyDataFile(path, &scratch, nullptr, &loaded) != 0 &&
                      std::find(loaded.begin(), loaded.end(), kLegacyChannelDataId) != loaded.end();
    if (!read) {
        ShowWorkerMessage(IDS_ALIGNMENT_FILE_NOT_FOUND, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    *legacy = scratch;
    return true;
}

bool HSCommunicationEvent::ReadAlignmentBlocks(RadioDataImage* image) {
    m_dialog->SetProgressRange(1);
    m_dialog->SetProgressPosition(0);
    m_dialog->ShowProgressBar(true);
    const ListRead read = ReadIdListIntoImage(image, kAlignmentDataIds);
    if (read.complete)
        m_dialog->TransferSucceeded();
    else
        m_dialog->TransferFailed();
    WaitProgressDrained();
    return GaveEverything(read);
}

bool HSCommunicationEvent::TuneAlignmentChannel(const LegacyDataImage* legacy) {
    if (!m_command->WriteChannel_Retry(legacy->bytes + kLegacyChannelDataOffset) || !m_command->RxRequest()) {
        CommErrorEvent(kResultCommunicationError);
        return false;
    }
    return true;
}

bool HSCommunicationEvent::WriteAlignmentData(RadioDataImage* image) {
    m_dialog->SetCaption(kCaptionAlignment);
    m_dialog->ShowStatus(kStatusDownloading);
    m_dialog->ShowCancelButton(false);
    TransferPlan plan;
    plan.image = image;
    for (std::uint16_t id : kWrittenIds) {
        image->TakeFromRadio(id);
        AddDataIdToPlan(plan, id);
    }
    const bool written = WritePlanWithProgress(plan);
    ReportAlignmentPartWritten(written);
    FinishJob(true, written, kResultAlignmentCompleted);
    return written;
}

// The radio may now hold the new alignment of one block beside the old of
// another; only a whole alignment end writes them together again. It does
// when it took some of the alignment's blocks, and may when the write that
// failed went unanswered after the radio took some of them, or was itself
// of them: the radio may have taken it.
void HSCommunicationEvent::ReportAlignmentPartWritten(bool succeeded) {
    if (succeeded)
        return;
    const bool taken = AnyOf(m_writesTaken, kAlignmentBlockIds);
    const bool mayBeTaken =
        !m_writesUnanswered.Empty() && (taken || AnyOf(m_writesUnanswered, kAlignmentBlockIds));
    if (mayBeTaken)
        m_dialog->AddToResultMessage(LoadTranslatedString(IDS_ALIGNMENT_PART_MAY_BE_WRITTEN));
    else if (taken)
        m_dialog->AddToResultMessage(LoadTranslatedString(IDS_ALIGNMENT_PART_WRITTEN));
}

bool HSCommunicationEvent::CancelAlignment(RadioDataImage*) {
    m_dialog->SetCaption(kCaptionAlignment);
    m_dialog->ShowStatus(kStatusDownloading);
    m_dialog->ShowCancelButton(false);
    FinishJob(true, false, kResultNone);
    return false;
}
