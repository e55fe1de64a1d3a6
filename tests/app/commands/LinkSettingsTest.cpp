// The serial settings read from and written to the profile.
#include "app/commands/LinkSettings.h"
#include "platform/sys/devices/SerialPortList.h"
#include "share/program/XmlProfile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// Checks how the globals for port, cable type and baud rate are loaded from the profile and saved
// to it. SetUp points the profile at a file in the test's own temporary folder, so a test starts
// with no stored settings.
class LinkSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { SetProfilePath(dir.File("HS730.xml")); }
    void TearDown() override { SetProfilePath(""); }
    TempDir dir;
};

TEST_F(LinkSettingsTest, BaudRateDefaultsByCableAndAcceptsOnlyTheTablesRates) {
    LoadConfigureSettings();
    EXPECT_EQ(g_ComPort, 1);
    EXPECT_EQ(g_ComType, kCableSerialPort);
    EXPECT_EQ(g_BaudRate, 460800);

    const struct {
        int type;
        const char* stored; // nullptr: no BaudRate key
        int rate;
    } cases[] = {{kCableSerialPort, nullptr, 460800}, {kCablePcl5, nullptr, 115200},
                 {kCablePcl5Special, "9600", 115200}, {kCablePcl7, "9600", 460800},
                 {kCablePcl7, "230400", 230400},      {kCablePcl5, "460800", 460800}};
    // A stored rate the cable does not take gives way to that cable's default: "9600" loads as
    // 115200 for kCablePcl5Special and as 460800 for kCablePcl7, which keeps "230400".
    for (const auto& c : cases) {
        TempDir fresh;
        SetProfilePath(fresh.File("HS730.xml"));
        WriteProfileInt(kConfigureSection, "ComType", c.type);
        if (c.stored)
            WriteProfileString(kConfigureSection, "BaudRate", c.stored);
        LoadConfigureSettings();
        EXPECT_EQ(g_BaudRate, c.rate) << c.type << " " << (c.stored ? c.stored : "-");
    }
}

TEST_F(LinkSettingsTest, SavedSettingsReadBack) {
    g_ComPort = 103;
    g_ComType = kCablePcl7;
    g_BaudRate = 230400;
    SaveConfigureSettings();
    // Zeroed so that the values checked below must come from the profile, not from the assignments
    // above.
    g_ComPort = g_ComType = g_BaudRate = 0;
    LoadConfigureSettings();
    EXPECT_EQ(g_ComPort, 103);
    EXPECT_EQ(g_ComType, kCablePcl7);
    EXPECT_EQ(g_BaudRate, 230400);
}

} // namespace
