/*
 * Sends a command to the window published under the power supply's name, one second after finding
 * it; with no such window it returns at once.
 */
#include "writer/PowerSupplyControl.h"

#include "platform/sys/Clock.h"
#include "platform/sys/PublishedWindows.h"

namespace zu7 {

namespace {

constexpr std::uint32_t kBeforeCommandMs = 1000;

} // namespace

void SendPowerSupplyCommand(int command) {
    const std::optional<PublishedWindowEntry> tool = FindPublishedWindow(kPowerSupplyWindowName);
    if (!tool)
        return;
    Sleep(kBeforeCommandMs);
    PostToPublishedWindow(*tool, kPowerSupplyMessage, 0, command);
}

} // namespace zu7
