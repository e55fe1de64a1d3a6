// A firmware write at the display as a technician does it: ZU7 on its
// folder's container, WRITE by its key, the power-on prompt while the radio
// (the simulated one, on a pseudo-terminal) is still off, the completion
// message with the versions, closed with Enter, and Close.
#include "display/support/DisplayTest.h"

#include "support/FirmwareContainerFile.h"

namespace {

class FirmwareWriteWalk : public DisplayTest {};

TEST_F(FirmwareWriteWalk, WriteAContainerIntoTheRadio) {
    using namespace firmware_test;
    WriteContainerFile(ProgramFile("KPR-480_V0102.zu7"), Image(5000, Version(1, 2)),
                       Image(3000, Version(1, 2), 9));
    // The radio is switched on three seconds after the writer opens the port.
    WritePorts(1, StartRadioSim({"--power-on-after", "3000", "--versions", "01.00/01.00/01.00"}));
    folder.Write("hs730/ZU7.ini", "[Initialize]\r\nCOM_PORT=1\r\nBAUDRATE=115200\r\n");
    StartZu7();
    const XWindowId writer = WaitForWindow("ZU7");
    WaitUntilActive(writer);
    Shot("main-window");

    Key("alt+w"); // WRITE
    const XWindowId prompt = WaitForWindowTitled("Writing");
    Shot("power-on-prompt");
    WaitUntilGone(prompt);
    const XWindowId done = WaitForWindowTitled("Complete");
    WaitUntilActive(done);
    Shot("completed");
    Key("Return");
    WaitUntilGone(done);
    WaitUntilActive(writer);
    Shot("after-the-write");
    Key("alt+l"); // Close
    WaitUntilGone(writer);
    // The writer keeps the result of its last write for the next start.
    WaitFor([&] { return ReadFile(ProgramFile("ZU7.ini")).find("LAST_RESULT=1") != std::string::npos; },
            "LAST_RESULT=1 in ZU7.ini");
}

} // namespace
