/*
 * Runs a command only if its step bit is in the chosen mask and no earlier command failed.
 */
#include "alignment/commands/AlignmentStepRunner.h"

#include "platform/win/dialogs/MessageBox.h"
#include "resources/ResourceIds.h"
#include "ui/language/TranslatedMessageBox.h"

namespace {

constexpr unsigned kErrorCaption = IDS_ERROR;
constexpr unsigned kCommandRequestError = IDS_CMD_REQUEST_ERROR;

} // namespace

void ShowCommandRequestError(CWnd* owner) {
    TranslatedMessageBox(kErrorCaption, owner, kCommandRequestError, MB_ICONEXCLAMATION);
}

void AlignmentStepRunner::Run(unsigned step, const std::function<bool()>& command) {
    if (m_failed || (m_chosen & step) == 0)
        return;
    if (!command()) {
        // Nothing resets this flag, so one runner serves one sequence. Steps that were not chosen
        // leave it unchanged.
        m_failed = true;
        ShowCommandRequestError(m_owner);
    }
}
