// A firmware write at the display as a technician does it: ZU7 on its
// folder's container (records of any length with the shift pair anywhere,
// as a maker's tool may write them), WRITE by its key, the power-on prompt
// while the radio (the simulated one, on a pseudo-terminal) is still off,
// the completion message with the versions, closed with Enter, and Close.
// The radio then holds the container's images byte for byte.
#include "display/support/DisplayTest.h"

#include "support/FirmwareContainerFile.h"

#include <filesystem>

namespace {

class FirmwareWriteWalk : public DisplayTest {};

TEST_F(FirmwareWriteWalk, WriteAContainerIntoTheRadio) {
    using namespace firmware_test;
    const Bytes cpu = Image(5000, Version(1, 2));
    const Bytes dsp = Image(3000, Version(1, 2), 9);
    WriteContainerFile(ProgramFile("KPR-480_V0102.zu7"), cpu, dsp, 6);
    const std::string flashed = folder.File("flashed");
    std::filesystem::create_directory(flashed);
    // The radio is switched on three seconds after the writer opens the port.
    WritePorts(1, StartRadioSim({"--power-on-after", "3000", "--versions", "01.00/01.00/01.00",
                                 "--save-flash", flashed}));
    folder.Write("hs730/ZU7.ini", "[Initialize]\r\nCOM_PORT=1\r\nBAUDRATE=115200\r\n");
    StartZu7();
    const XWindowId writer = WaitForWindow("ZU7");
    WaitUntilActive(writer);
    Shot("main-window");

    Key("alt+w"); // WRITE
    const XWindowId prompt = WaitForWindowTitled("Writing");
    // Its caption asks for no close box: only Cancel asks the write to stop.
    EXPECT_FALSE(X().RequestsClose(prompt));
    EXPECT_TRUE(X().RequestsClose(writer));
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
    StopRadioSim(); // it keeps what was flashed as it ends
    EXPECT_EQ(ReadFile(flashed + "/cpu.bin"), std::string(cpu.begin(), cpu.end()));
    EXPECT_EQ(ReadFile(flashed + "/dsp.bin"), std::string(dsp.begin(), dsp.end()));
}

} // namespace
