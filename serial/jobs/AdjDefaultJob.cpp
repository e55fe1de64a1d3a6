// Job 12, ADJ-Data Return to Default. It works on the radio's older block
// layout: the byte area and 512-byte flash blocks. After the power-on it
// reads the byte area's first bytes and goes on only when the image shows
// this family's firmware marker; the caller hands in a freshly reset image
// and the byte-area commands of this radio transfer nothing, so on a real
// run the job ends there with "Product Type Error !". Behind that check: the
// password, the backup copy of the byte area in flash block 80, then the
// whole block layout read and written back with its fix-ups.
#include "serial/jobs/HSCommunicationEvent.h"

#include "serial/plans/TransferResultTable.h"
#include "serial/plans/TransferStatusTable.h"
#include "share/program/DefaultSplit.h"
#include "share/program/XmlProfile.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kCaptionAdjDefault = 9;
constexpr unsigned kFirstReadLast = 6;
constexpr std::uint16_t kPasswordBlock = 1;
constexpr std::uint16_t kBackupBlock = 80;
constexpr unsigned kBackupFirst = 64;
constexpr unsigned kBackupLast = 511;
constexpr unsigned kByteAreaLast = RadioDataImage::kByteAreaSize - 1;
constexpr std::uint16_t kLastFlashBlock = RadioDataImage::kFlashBlockCount - 1;
// Byte-area bytes the fix-ups take back from the settings stores' copy; an
// unset value (255) goes to the radio as 0.
constexpr std::size_t kZeroWhenUnset[] = {526, 527};
constexpr std::uint8_t kUnset = 255;

const std::uint8_t* FlashBlock(const RadioDataImage* image, std::uint16_t block) {
    return image->bytes + RadioDataImage::kFlashOffset + RadioDataImage::kFlashBlockSize * block;
}

// What the Miscellaneous settings' two page stores leave behind when they
// run over a private copy of the image before a block write: the profile's
// default split, stored again as the page loaded it; of the copy itself the
// write takes back only the byte-area bytes above.
void ApplyBlockWriteFixups(RadioDataImage* image) {
    WriteProfileInt("Miscellaneous", "DefaultSplit", LoadDefaultSplit());
    for (std::size_t at : kZeroWhenUnset) {
        if (image->bytes[at] == kUnset)
            image->bytes[at] = 0;
    }
}

} // namespace

bool HSCommunicationEvent::ReturnAdjDataToDefault(RadioDataImage* image) {
    m_dialog->SetCaption(kCaptionAdjDefault);
    m_dialog->ShowStatus(kStatusPleaseWait);
    if (!cmd_PowerOn(kPowerOnForWrite, HSComCommand::kCloneMode)) {
        FinishJob(false, false, kResultNone);
        return false;
    }
    m_dialog->ShowStatus(kStatusDownloading);
    m_dialog->ShowCancelButton(false);
    TransferPlan plan;
    plan.image = image;
    AddEepromRanges(plan.eepromRanges, kFirstReadLast, 0);
    const bool returned = ReadBlocksFromRadio(plan) && ReturnAdjDataAfterRead(plan);
    m_command->EndCloneSession();
    FinishJob(false, false, kResultNone);
    return returned;
}

bool HSCommunicationEvent::ReturnAdjDataAfterRead(TransferPlan& plan) {
    if (!HasFirmwareMarker(plan.image)) {
        CommErrorEvent(kResultAdjProductError);
        return false;
    }
    ClearTransferPlan(plan);
    plan.flashRanges.push_back({kPasswordBlock, kPasswordBlock});
    if (!ReadBlocksFromRadio(plan))
        return false;
    if (!CheckRadioPassword(plan.image)) {
        CommErrorEvent(kResultPasswordMismatch);
        return false;
    }
    return CheckAdjBackup(plan) && RewriteBlockLayout(plan);
}

// Flash block 80 keeps a copy of the byte area's first 512 bytes: the
// alignment bytes from 64 on must equal it, and it must not be blank.
bool HSCommunicationEvent::CheckAdjBackup(TransferPlan& plan) {
    ClearTransferPlan(plan);
    AddEepromRanges(plan.eepromRanges, kBackupLast, kBackupFirst);
    plan.flashRanges.push_back({kBackupBlock, kBackupBlock});
    if (!ReadBlocksFromRadio(plan))
        return false;
    const std::uint8_t* backup = FlashBlock(plan.image, kBackupBlock);
    const std::uint8_t* blockEnd = backup + RadioDataImage::kFlashBlockSize;
    const bool blank = std::all_of(backup, blockEnd, [](std::uint8_t b) { return b == 0xFF; });
    const bool equal = std::memcmp(plan.image->bytes + kBackupFirst, backup + kBackupFirst,
                                   kBackupLast - kBackupFirst + 1) == 0;
    if (blank || !equal) {
        CommErrorEvent(kResultAdjBackupBroken);
        return false;
    }
    return true;
}

bool HSCommunicationEvent::RewriteBlockLayout(TransferPlan& plan) {
    ClearTransferPlan(plan);
    AddEepromRanges(plan.eepromRanges, kByteAreaLast, 0);
    plan.flashRanges.push_back({0, kLastFlashBlock});
    m_dialog->SetProgressRange(2 * CountTransferSteps(plan) + 1);
    m_dialog->SetProgressPosition(0);
    m_dialog->ShowProgressBar(true);
    bool moved = ReadBlocksFromRadio(plan);
    if (moved) {
        ApplyBlockWriteFixups(plan.image);
        moved = WriteRadioBlocks(plan);
    }
    if (moved)
        m_dialog->TransferSucceeded();
    else
        m_dialog->TransferFailed();
    WaitProgressDrained();
    if (moved)
        CommErrorEvent(kResultAdjCompleted);
    return moved;
}
