#include "platform/sys/processes/ProcessPriority.h"

#include <sys/resource.h>

namespace {

// A nice value a little above normal, as far as the user may go.
constexpr int kHighNice = -5;

} // namespace

void SetProcessPriority(ProcessPriority priority) {
    (void)::setpriority(PRIO_PROCESS, 0, priority == ProcessPriority::High ? kHighNice : 0);
}
