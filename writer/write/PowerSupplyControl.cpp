/*
 * Posts a command to the window published under the power-supply name, and does nothing when there
 * is none.
 */
#include "writer/write/PowerSupplyControl.h"

#include "platform/sys/devices/Clock.h"
#include "platform/sys/processes/PublishedWindows.h"

namespace zu7 {

namespace {

constexpr std::uint32_t kBeforeCommandMs = 1000;

} // namespace

void SendPowerSupplyCommand(int command) {
    const std::optional<PublishedWindowEntry> tool = FindPublishedWindow(kPowerSupplyWindowName);
    if (!tool)
        return;
    // The pause blocks the caller for a second, but only once a window was found.
    Sleep(kBeforeCommandMs);
    PostToPublishedWindow(*tool, kPowerSupplyMessage, 0, command);
}

} // namespace zu7
