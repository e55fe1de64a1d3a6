/*
 * Runs the whole alignment over one command object: first the opening transfer fills a copy of the
 * working image, then the menu works on that copy. The command is created first because both the
 * transfer and the menu's global pointer depend on it.
 */
#include "app/commands/AlignmentSession.h"

#include "alignment/commands/AlignCommand.h"
#include "alignment/screens/CCHBaselineADJ.h"
#include "app/commands/LinkSettings.h"
#include "app/document/CHestaraDoc.h"
#include "serial/jobs/HSCommunicationEvent.h"
#include "serial/protocol/TransferPassword.h"

#include <cstring>
#include <memory>

namespace {

// The command object is published only while the menu runs.
class PublishedAlignCommand {
public:
    explicit PublishedAlignCommand(HSComCommandRetry* command) { g_AlignCommand = command; }
    ~PublishedAlignCommand() { g_AlignCommand = nullptr; }
    PublishedAlignCommand(const PublishedAlignCommand&) = delete;
    PublishedAlignCommand& operator=(const PublishedAlignCommand&) = delete;
};

} // namespace

void StartAlignmentSession(CHestaraDoc& document) {
    auto command = std::make_unique<HSComCommandRetry>(g_ComPort, g_BaudRate);
    LegacyDataImage* legacy = document.GetLegacyImage();
    // The old contents go before the transfer, so they are lost even when it fails.
    std::memset(legacy->bytes, 0xFF, LegacyDataImage::kSize);
    RadioImageHolder copy = document.MakeWorkingCopy();
    {
        // The block destroys the transfer event before the menu opens.
        HSCommunicationEvent transfer(command.get());
        SetTransferPassword(copy.Image(), &transfer);
        if (!transfer.RunTransferJob(kJobAlignmentStart, copy.Image()))
            return;
    }
    // Declared after the command, so the global is cleared before the command is deleted.
    const PublishedAlignCommand published(command.get());
    CCHBaselineADJ menu(copy.Image(), "", nullptr);
    menu.SetLegacyImage(legacy);
    menu.DoModal();
}
