// Jobs 11, 12 and 13: the service jobs that repair a radio rather than
// program it. Recovery has the radio restore its settings from its own
// backup; ADJ-Data Return to Default works on the radio's older block
// layout; maintenance marks a radio of destination 0 as maintained.
#include "serial/jobs/HSCommunicationEvent.h"

#include "data/fields/settings/RadioInfoFields.h"
#include "data/radio/RadioBand.h"
#include "data/types/DataTypeRegistry.h"
#include "platform/sys/core/MessageBoxTypes.h"
#include "serial/jobs/JobIdentityTable.h"
#include "serial/plans/TransferResultTable.h"
#include "serial/plans/TransferStatusTable.h"
#include "serial/plans/TransferStrings.h"

namespace {

constexpr int kCaptionUpload = 3;
constexpr int kCaptionRecovery = 8;
constexpr int kCaptionAdjDefault = 9;
constexpr std::uint8_t kMaintainedDestination = 255;
constexpr unsigned kAdjEepromFirst = 0;
constexpr unsigned kAdjEepromLast = 6;

} // namespace

// ---- job 11: Radio Data Recovery -------------------------------------------

bool HSCommunicationEvent::RecoverRadioData(RadioDataImage*) {
    m_dialog->SetCaption(kCaptionRecovery);
    m_dialog->ShowStatus(kStatusPleaseWait);
    if (!cmd_PowerOn(kPowerOnForWrite, HSComCommand::kCloneMode)) {
        FinishJob(false, false, kResultNone);
        return false;
    }
    bool recovered = false;
    if (CheckFirmwareMarker()) {
        recovered = m_command->DataFromBackup_Retry(0) != 0;
        CommErrorEvent(recovered ? kResultRecoveryCompleted : kResultCommunicationError);
    }
    FinishJob(true, false, kResultNone);
    return recovered;
}

// ---- job 13: maintenance ---------------------------------------------------

bool HSCommunicationEvent::Maintenance(RadioDataImage* image) {
    TransferPlan plan;
    plan.image = image;
    m_dialog->SetCaption(kCaptionUpload);
    bool written = false;
    if (cmd_PowerOn(kPowerOnForRead, HSComCommand::kCloneMode))
        written = MaintainAfterPowerOn(plan);
    FinishJob(false, written, kResultDownloadCompleted);
    return written;
}

// Ends the exchange itself where the radio expects it; a failed read or
// product check leaves that to the closing of the port. The product check,
// the destination and the identity the document takes afterwards all come
// from these reads: a type the radio refuses, asked again, stops it.
bool HSCommunicationEvent::MaintainAfterPowerOn(TransferPlan& plan) {
    RadioDataImage* image = plan.image;
    m_dialog->ShowStatus(kStatusUploading);
    const JobIdentityRow& identity = *FindJobIdentity(kJobMaintenance);
    for (std::uint16_t id : identity.reads)
        AddDataIdToPlan(plan, id);
    const ListRead read = ReadPlanWithProgress(plan, 0);
    if (!read.complete || !CanDoWithout(read.refused, identity.stopsOn))
        return false;
    SelectGivenTypes(image, identity.reads, read.refused);
    if (!IsFamilyProduct(image)) {
        CommErrorEvent(kResultProductTypeMismatched);
        return false;
    }
    if (GetDestinationCode(image) != 0) {
        ShowWorkerMessage(IDS_NO_MAINTENANCE_NEEDED, MB_OK | MB_ICONEXCLAMATION);
        m_command->EndCloneSession();
        return false;
    }
    if (ShowWorkerMessage(IDS_START_MAINTENANCE, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) {
        if (GetRadioInfoProductType(image) == 0)
            m_command->EndCloneSession();
        return false;
    }
    SetDestinationCode(image, kMaintainedDestination);
    plan.dataIds.clear();
    AddDataIdToPlan(plan, kPcProgramInfoId);
    m_dialog->ShowStatus(kStatusDownloading);
    m_dialog->ShowCancelButton(false);
    const bool written = WritePlanWithProgress(plan, 0);
    m_command->EndCloneSession();
    return written;
}
