/*
 * Builds a fake sysfs tree in a temporary folder and checks which ports are listed from it, under
 * which COM names and with which cable types. The overridden module path makes the temporary
 * folder the program's own, so the Ports.ini written there is the one consulted. The override
 * outlives a test, so each test that sets it clears it at its end.
 */
#include "platform/sys/devices/SerialPortList.h"
#include "platform/sys/files/PrivateProfile.h"
#include "platform/sys/files/ProgramFolder.h"

#include "support/FakeSysfs.h"
#include "support/PtyPair.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

TEST(SerialPortList, ListsRealDevicesAndThePortsFile) {
    TempDir dir;
    SetModulePathOverride(dir.File("HS730"));
    FakeSysfs sys(dir.File("sys"));
    sys.AddTty("ttyS0", "devices/platform/serial8250/ttyS0", "4");
    sys.AddTty("ttyS1", "devices/platform/serial8250/ttyS1", "0"); // slot without a UART
    sys.AddTty("ttyUSB2", "devices/pci0/usb1/1-1/1-1:1.0/ttyUSB2");
    sys.AddUsbStrings("devices/pci0/usb1/1-1", "Maker", "PCL-7 Programming Cable");
    sys.AddTty("ttyUSB3", "devices/pci0/usb1/1-2/1-2:1.0/ttyUSB3");
    sys.AddUsbStrings("devices/pci0/usb1/1-2", "Maker", "pcl-5/special lead");
    sys.AddTty("ttyACM0", "devices/pci0/usb1/1-3/1-3:1.0/tty/ttyACM0");
    sys.AddBareTty("ttyUSB9"); // no device behind it
    sys.AddBareTty("tty0");

    PtyPair pty;
    ASSERT_TRUE(pty.Ok());
    std::string ports = dir.File("Ports.ini");
    WritePrivateProfileString("Ports", "COM7", pty.SlavePath(), ports);
    WritePrivateProfileString("Ports", "COM8", dir.Write("plain.txt", "x"), ports); // not a tty
    WritePrivateProfileString("Ports", "COM257", pty.SlavePath(), ports);           // beyond COM256

    SerialPortList list;
    ASSERT_EQ(EnumSerialPorts(&list, dir.File("sys")), 5);
    std::vector<std::string> texts;
    for (int i = 0; i < list.count; ++i)
        texts.push_back(list.GetPortText(i));
    // In order of number, not of text: ttyS0 gives COM1, ttyUSB2 gives COM103, ttyUSB3 gives
    // COM104 and ttyACM0 gives COM151, while COM7 comes from the file.
    EXPECT_EQ(texts, (std::vector<std::string>{"COM1", "COM7", "COM103 (PCL-7)", "COM104", "COM151"}));
    EXPECT_EQ(list.entries[3].cableType, kCablePcl5Special);
    // The default style leaves out the PCL-5 mark, as in the plain COM104 above; the firmware
    // writer's style shows it.
    EXPECT_EQ(list.GetPortText(3, PortTextStyle::FirmwareWriter), "COM104 (PCL-5/S)");
    EXPECT_EQ(list.entries[2].friendlyName, "Maker PCL-7 Programming Cable (COM103)");
    // One past the last entry gives an empty text.
    EXPECT_EQ(list.GetPortText(5), "");
    SetModulePathOverride("");
}

TEST(SerialPortList, NamesAndCableTypes) {
    // Case does not matter, and "special" counts after a slash or a space. It must be looked for
    // before the plain cable is settled on, since those names contain "PCL-5" or "PCL-7" too.
    const struct {
        const char* name;
        int type;
    } cables[] = {{"PCL-5/SPECIAL", kCablePcl5Special},
                  {"x pcl-7 special", kCablePcl7Special},
                  {"PCL-5 cable", kCablePcl5},
                  {"PCL-7", kCablePcl7},
                  {"USB Serial Port", kCableSerialPort}};
    for (const auto& c : cables)
        EXPECT_EQ(CableTypeOfName(c.name), c.type) << c.name;
    EXPECT_EQ(FormatPortName(3, kCablePcl7), "COM3 (PCL-7)");
    EXPECT_EQ(FormatPortName(3, kCablePcl7Special), "COM3 (PCL-7/S)");
    EXPECT_EQ(FormatPortName(3, kCablePcl5), "COM3");
    EXPECT_EQ(FormatPortName(3, kCablePcl5, PortTextStyle::FirmwareWriter), "COM3 (PCL-5)");
    EXPECT_EQ(FormatPortName(3, kCableNotFound), "");
    // Only 1 to 256 are port numbers; 0 and 257 give an empty name.
    EXPECT_EQ(FormatPortName(257, kCableSerialPort), "");
    EXPECT_EQ(FormatPortName(0, kCableSerialPort), "");
}

TEST(SerialPortList, CableTypeOfAPortComesFromTheList) {
    TempDir dir;
    SetModulePathOverride(dir.File("HS730"));
    FakeSysfs sys(dir.File("sys"));
    sys.AddUsbAdapter(0, "Maker", "PCL-7 SPECIAL Cable");
    sys.AddUsbAdapter(1, "Maker", "USB Serial");
    EXPECT_EQ(CableTypeOfPort(101, sys.Root()), kCablePcl7Special);
    EXPECT_EQ(CableTypeOfPort(102, sys.Root()), kCableSerialPort);
    // Adapters 0 and 1 are COM101 and COM102, so 103 has no device: that is told apart from a port
    // whose name matches no known cable.
    EXPECT_EQ(CableTypeOfPort(103, sys.Root()), kCableNotFound);
    SetModulePathOverride("");
}

} // namespace
