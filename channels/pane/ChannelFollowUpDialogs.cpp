/*
 * Holds the installed runner as a plain pointer that is never deleted here, so the runner must
 * outlive its use.
 */
#include "channels/pane/ChannelFollowUpDialogs.h"

namespace {

ChannelFollowUpDialogs* g_followUpDialogs = nullptr;

} // namespace

ChannelFollowUpDialogs* GetChannelFollowUpDialogs() {
    return g_followUpDialogs;
}

void SetChannelFollowUpDialogs(ChannelFollowUpDialogs* dialogs) {
    g_followUpDialogs = dialogs;
}
