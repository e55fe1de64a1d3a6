/*
 * Builds the COM port list from two sources, the ports file and the sysfs tty class, and turns its
 * entries into display text. Both sources pass through one gate that checks range, capacity and
 * duplicates, so the source read first wins a number both claim. The cable type is derived from
 * USB strings found by climbing the device tree, and a lookup by port rebuilds the whole list.
 */
#include "platform/sys/devices/SerialPortList.h"

#include "platform/sys/core/TextUtil.h"
#include "platform/sys/devices/ComPortMap.h"
#include "platform/sys/files/IniDocument.h"
#include "platform/sys/files/ProgramFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sys/stat.h>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr int kFirstPort = 1;
constexpr int kLastPort = 256;

struct CableName {
    const char* name;
    int type;
};
// The longer names first: "PCL-5/SPECIAL" also contains "PCL-5".
const CableName kCableNames[] = {
    {"PCL-5/SPECIAL", kCablePcl5Special},
    {"PCL-7 SPECIAL", kCablePcl7Special},
    {"PCL-5", kCablePcl5},
    {"PCL-7", kCablePcl7},
};

// Indexes by cable type without a check, so the type must be 0 to 5; FormatPortName tests it
// first.
const char* Suffix(int cableType, PortTextStyle style) {
    static const char* const kProgrammer[] = {"", "", "", "", " (PCL-7)", " (PCL-7/S)"};
    static const char* const kWriter[] = {"", "", " (PCL-5)", " (PCL-5/S)", " (PCL-7)", " (PCL-7/S)"};
    return (style == PortTextStyle::Programmer ? kProgrammer : kWriter)[cableType];
}

std::string ReadLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return TrimBlanks(line);
}

// A built-in serial port slot without a UART reports type 0.
bool HasHardware(const fs::path& ttyDir, const std::string& name) {
    std::error_code ec;
    if (!fs::exists(ttyDir / "device", ec))
        return false;
    // An unreadable type file reads as an empty line, which differs from "0", so the port is kept.
    if (name.rfind("ttyS", 0) == 0 && fs::exists(ttyDir / "type", ec))
        return ReadLine(ttyDir / "type") != "0";
    return true;
}

// The product and maker strings of the USB device the tty belongs to.
std::string UsbDeviceName(const fs::path& ttyDir) {
    std::error_code ec;
    // Resolving the link gives the real device directory, so that each parent_path() step climbs
    // the device tree; when it fails, ec skips the loop and the name is empty.
    fs::path dir = fs::canonical(ttyDir / "device", ec);
    for (int depth = 0; !ec && depth < 8 && dir.has_relative_path(); ++depth, dir = dir.parent_path()) {
        if (fs::exists(dir / "product", ec)) {
            std::string maker = ReadLine(dir / "manufacturer");
            std::string product = ReadLine(dir / "product");
            return maker.empty() ? product : maker + " " + product;
        }
    }
    return {};
}

bool IsTtyDevice(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

void AddPort(SerialPortList* list, int port, int cableType, const std::string& friendlyName) {
    if (port < kFirstPort || port > kLastPort || list->count >= SerialPortList::kMaxEntries)
        return;
    // The first entry for a port stays and later ones are dropped, so the order of the calls
    // decides which device a number shows.
    for (const SerialPortEntry& e : list->entries)
        if (e.port == port)
            return;
    list->entries.push_back({port, cableType, 0, friendlyName});
    // The count must stay equal to entries.size(), because GetPortText checks its index against
    // count alone.
    ++list->count;
}

void AddSysfsPorts(SerialPortList* list, const std::string& sysfsRoot) {
    static const std::regex kSerialName("tty(S|USB|ACM)[0-9]+");
    std::error_code ec;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(sysfsRoot) / "class" / "tty", ec))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting makes it repeatable which device stays when two
    // share a number or the list fills up. It goes by text, so ttyS10 comes before ttyS2.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const fs::path dir = fs::path(sysfsRoot) / "class" / "tty" / name;
        if (!std::regex_match(name, kSerialName) || !HasHardware(dir, name))
            continue;
        const int port = ComPortNumberOfDevice("/dev/" + name);
        const std::string usbName = UsbDeviceName(dir);
        const std::string friendly = (usbName.empty() ? name : usbName) + FormatString(" (COM%d)", port);
        AddPort(list, port, CableTypeOfName(usbName), friendly);
    }
}

void AddPortsFilePorts(SerialPortList* list, const std::string& sysfsRoot) {
    IniDocument ports;
    ports.Load(SettingsFilePath(kPortsFileName));
    for (const std::string& key : ports.KeyNames(kPortsSection)) {
        // Accepts COM in any case followed by digits only: com12 gives port 12, while COM alone is
        // too short and COM1x is skipped.
        if (key.size() < 4 || !EqualsNoCase(key.substr(0, 3), "COM") ||
            key.find_first_not_of("0123456789", 3) != std::string::npos)
            continue;
        const int port = std::atoi(key.c_str() + 3);
        const std::string path = ports.Get(kPortsSection, key).value_or("");
        if (!IsTtyDevice(path))
            continue;
        // A named USB adapter still shows which cable it is.
        std::error_code ec;
        // Sysfs lists a tty by its kernel name, so a link must be followed first: a link to
        // /dev/ttyUSB0 gives ttyUSB0.
        const std::string device = fs::canonical(path, ec).filename().string();
        const std::string usbName =
            ec ? std::string() : UsbDeviceName(fs::path(sysfsRoot) / "class" / "tty" / device);
        AddPort(list, port, CableTypeOfName(usbName),
                (usbName.empty() ? path : usbName) + FormatString(" (COM%d)", port));
    }
}

} // namespace

int CableTypeOfName(const std::string& name) {
    const std::string upper = ToUpperAscii(name);
    for (const CableName& cable : kCableNames)
        if (upper.find(cable.name) != std::string::npos)
            return cable.type;
    return kCableSerialPort;
}

// Type 4 on port 3 gives "COM3 (PCL-7)" in both styles, while type 2 gives plain "COM3" for
// Programmer and "COM3 (PCL-5)" for FirmwareWriter.
std::string FormatPortName(int port, int cableType, PortTextStyle style) {
    if (cableType < kCableSerialPort || cableType > kCablePcl7Special || port < kFirstPort ||
        port > kLastPort)
        return {};
    return FormatString("COM%d", port) + Suffix(cableType, style);
}

std::string SerialPortList::GetPortText(int index, PortTextStyle style) const {
    if (index < 0 || index >= count)
        return {};
    const SerialPortEntry& e = entries[static_cast<std::size_t>(index)];
    return FormatPortName(e.port, e.cableType, style);
}

int EnumSerialPorts(SerialPortList* list, const std::string& sysfsRoot) {
    list->count = 0;
    list->entries.clear();
    // The ports file first: a number it names stands for its own device.
    AddPortsFilePorts(list, sysfsRoot);
    AddSysfsPorts(list, sysfsRoot);
    std::sort(list->entries.begin(), list->entries.end(),
              [](const SerialPortEntry& a, const SerialPortEntry& b) { return a.port < b.port; });
    return list->count;
}

// Enumerates afresh on each call, so the answer follows the devices present now, at the cost of
// reading sysfs and the ports file again.
int CableTypeOfPort(int port, const std::string& sysfsRoot) {
    SerialPortList list;
    EnumSerialPorts(&list, sysfsRoot);
    for (const SerialPortEntry& entry : list.entries)
        if (entry.port == port)
            return entry.cableType;
    return kCableNotFound;
}
