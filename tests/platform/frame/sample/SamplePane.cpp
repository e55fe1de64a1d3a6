/*
 * Answers Copy with a log line for template ids 201 to 204; the last two panes leave the command
 * to others.
 */
#include "SamplePane.h"

#include "SampleIds.h"
#include "SampleLog.h"

#include "platform/win/frames/FrameDefs.h"

SamplePane::SamplePane(UINT templateId) : CDialog(templateId) {
    if (templateId <= IDD_FIRST_PANE + 3)
        ON_COMMAND(ID_EDIT_COPY, &SamplePane::OnEditCopy);
}

void SamplePane::OnEditCopy() {
    SampleLog::Write("pane " + std::to_string(Index()) + " copy");
}
