#include "app/commands/RadioCommands.h"

#include "app/commands/LinkSettings.h"
#include "app/document/CHestaraDoc.h"
#include "data/groups/ZoneQueries.h"
#include "data/radio/ModelChangeFixups.h"
#include "serial/jobs/HSCommunicationEvent.h"
#include "serial/plans/TransferResultTable.h"
#include "serial/protocol/RadioIdentityChecks.h"
#include "serial/protocol/TransferPassword.h"
#include "serial/ui/CSelectDownloadDlg.h"
#include "share/language/MessageBoxWithCaptions.h"

namespace {

constexpr int kResultStartDownload = 13;
constexpr int kResultStartRecovery = 20;
constexpr int kResultStartAdjDefault = 39;

} // namespace

RadioCommands::RadioCommands(CHestaraDoc& document, CWnd* owner) : m_document(document), m_owner(owner) {}

bool RadioCommands::RunJob(int job, RadioDataImage* image) {
    return RunJob(job, image, image);
}

bool RadioCommands::RunJob(int job, RadioDataImage* image, const RadioDataImage* passwordSource) {
    HSCommunicationEvent transfer(g_ComPort, g_BaudRate);
    SetTransferPassword(passwordSource, &transfer);
    return transfer.RunTransferJob(job, image);
}

bool RadioCommands::Upload() {
    if (!m_document.PromptSaveChanges())
        return false;
    RadioImageHolder copy = m_document.MakeWorkingCopy();
    if (!RunJob(kJobReadRadio, copy.Image()))
        return false;
    m_document.TakeUploadedImage(copy);
    return true;
}

bool RadioCommands::Download() {
    RadioImageHolder copy = m_document.MakeWorkingCopy();
    // A blank decides nothing: without every block the question reads the
    // data cannot say that no group lists a channel in use.
    if (HoldsProgrammedChannelBlocks(copy.Image()) && !HasProgrammedChannel(copy.Image())) {
        ShowResultMessage(kResultNoSetChannel);
        return false;
    }
    if (MessageBoxWithCaptions(GetResultMessage(kResultStartDownload),
                               static_cast<unsigned>(GetResultStyle(kResultStartDownload)), 0) != IDYES)
        return false;
    if (!RunJob(kJobWriteRadio, copy.Image()))
        return false;
    LimitBandUpperEdge(copy.Image());
    m_document.TakeRadioResult(copy, CHestaraDoc::RadioUpdate::Download);
    return true;
}

void RadioCommands::SelectDownload() {
    // What the dialog's jobs read goes to their own copies, never to the document.
    RadioImageHolder copy = m_document.MakeWorkingCopy();
    CSelectDownloadDlg dialog(copy.Image(), g_ComPort, g_BaudRate, m_owner);
    dialog.DoModal();
}

void RadioCommands::RunServiceJob(int questionResult, int job) {
    if (MessageBoxWithCaptions(GetResultMessage(questionResult), GetResultCaption(questionResult),
                               MB_OKCANCEL | MB_ICONINFORMATION, 0) != IDOK)
        return;
    // The radio's password is the document's; the job reads into a reset
    // copy that the document never takes.
    RadioImageHolder copy = m_document.MakeWorkingCopy();
    ResetRadioImage(copy.Image());
    RunJob(job, copy.Image(), m_document.GetWorkingImage());
}

void RadioCommands::RecoverRadioData() {
    RunServiceJob(kResultStartRecovery, kJobRadioDataRecovery);
}

void RadioCommands::ReturnAdjDataToDefault() {
    RunServiceJob(kResultStartAdjDefault, kJobAdjDataToDefault);
}

bool RadioCommands::Maintenance() {
    RadioImageHolder copy = m_document.MakeWorkingCopy();
    if (!IsFamilyProduct(copy.Image())) {
        ShowResultMessage(kResultProductTypeMismatched);
        return false;
    }
    if (!HasFirmwareEndByte(copy.Image())) {
        ShowResultMessage(kResultProductTypeMismatched2);
        return false;
    }
    // A job that failed half-way leaves the copy half-read; the document
    // takes it only when the radio was maintained.
    if (!RunJob(kJobMaintenance, copy.Image()))
        return false;
    m_document.TakeRadioResult(copy, CHestaraDoc::RadioUpdate::Maintenance);
    return true;
}
