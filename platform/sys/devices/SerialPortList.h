#pragma once
// The COM ports of this machine, as the Configure dialogs of both programs
// offer them: the serial devices that exist (ttyS with a UART behind it,
// ttyUSB, ttyACM) and the ports the ports file names, each with its COM
// number by the one COM rule (ComPortMap.h) and the type of programming cable
// recognised in its USB product and maker strings.
#include <string>
#include <vector>

// Cable types, as the programs store them (g_ComType).
enum CableType : int {
    kCableNotFound = 0,
    kCableSerialPort = 1,
    kCablePcl5 = 2,
    kCablePcl5Special = 3,
    kCablePcl7 = 4,
    kCablePcl7Special = 5,
};

// HS730 names only the PCL-7 cables in its port texts; the firmware writer
// names all four.
enum class PortTextStyle { Programmer, FirmwareWriter };

struct SerialPortEntry {
    int port = 0;      // 1-256; 0x7FFF when the port's type is unknown
    int cableType = 0; // CableType
    int reserved = 0;  // always 0
    std::string friendlyName;
};

class SerialPortList {
public:
    static constexpr int kMaxEntries = 64;
    static constexpr int kUnknownPort = 0x7FFF;

    int count = 0;
    std::vector<SerialPortEntry> entries;

    // The port text of an entry; empty for an index outside the list.
    std::string GetPortText(int index, PortTextStyle style = PortTextStyle::Programmer) const;
};

// Fills the list, sorted by port; returns the number of entries. The sysfs
// root is a parameter so tests can hand in a tree of their own.
int EnumSerialPorts(SerialPortList* list, const std::string& sysfsRoot = "/sys");

// The cable type of a COM port as the list shows it; kCableNotFound when
// the port is not listed.
int CableTypeOfPort(int port, const std::string& sysfsRoot = "/sys");

// "COM%d" and the cable suffix; empty for a type outside 1-5 or a port
// outside 1-256.
std::string FormatPortName(int port, int cableType, PortTextStyle style = PortTextStyle::Programmer);

// The cable a device name mentions: PCL-5/SPECIAL, PCL-7 SPECIAL, PCL-5,
// PCL-7 tested in that order (case ignored); kCableSerialPort for none.
int CableTypeOfName(const std::string& name);
