/*
 * Translates COM port numbers to Linux device paths and back, first by fixed ranges and then with
 * a Ports.ini whose entries take precedence. The fixture points the module path into a temporary
 * folder, so the file written there is the one consulted.
 */
#include "platform/sys/devices/ComPortMap.h"

#include "platform/sys/files/ProgramFolder.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class ComPortMapTest : public ::testing::Test {
protected:
    void SetUp() override { SetModulePathOverride(dir.File("HS730")); }
    void TearDown() override { SetModulePathOverride(""); }
    TempDir dir;
};

struct MapCase {
    int port;
    const char* device;
};

TEST_F(ComPortMapTest, FixedRangesBothWays) {
    // The pairs sit at the edges of the ranges: 150 - 101 gives ttyUSB49, and 256 - 151 gives
    // ttyACM105.
    const MapCase cases[] = {
        {1, "/dev/ttyS0"},      {100, "/dev/ttyS99"},  {101, "/dev/ttyUSB0"},
        {150, "/dev/ttyUSB49"}, {151, "/dev/ttyACM0"}, {256, "/dev/ttyACM105"},
    };
    for (const MapCase& c : cases) {
        EXPECT_EQ(ComPortDevicePath(c.port), c.device) << c.port;
        EXPECT_EQ(ComPortNumberOfDevice(c.device), c.port) << c.device;
    }
    for (int outside : {0, -1, 257})
        EXPECT_EQ(ComPortDevicePath(outside), "") << outside;
    // Counting on, ttyUSB50 would be port 151, which belongs to ttyACM0, and ttyACM106 would be
    // 257, past the last port.
    for (const char* other : {"/dev/ttyUSB50", "/dev/ttyS", "/dev/ttyS1x", "/dev/pts/3", "/dev/ttyACM106"})
        EXPECT_EQ(ComPortNumberOfDevice(other), 0) << other;
}

TEST_F(ComPortMapTest, PortsFileNamesAnyDeviceForAnyNumber) {
    dir.Write("Ports.ini", "[Ports]\r\nCOM7=/dev/pts/9\r\ncom101 = /tmp/radio-pty\r\nCOM3=\r\n");
    EXPECT_EQ(ComPortDevicePath(7), "/dev/pts/9");
    EXPECT_EQ(ComPortDevicePath(101), "/tmp/radio-pty"); // overrides the fixed range
    EXPECT_EQ(ComPortDevicePath(3), "/dev/ttyS2");       // an empty value names nothing
    EXPECT_EQ(ComPortNumberOfDevice("/dev/pts/9"), 7);
    EXPECT_EQ(ComPortNumberOfDevice("/tmp/radio-pty"), 101);
}

} // namespace
