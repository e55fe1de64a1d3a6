/*
 * Translates between COM numbers and tty paths in both directions, asking the ports file before
 * the fixed table of ranges. Both lookups load the file on each call and keep nothing between
 * calls.
 */
#include "platform/sys/devices/ComPortMap.h"

#include "platform/sys/core/TextUtil.h"
#include "platform/sys/files/IniDocument.h"
#include "platform/sys/files/ProgramFolder.h"

#include <cstdlib>

namespace {

struct DeviceRange {
    const char* prefix;
    int firstPort;
    int count;
};

// The port is firstPort plus the device's index, so COM103 is 103 - 101 = 2, /dev/ttyUSB2.
const DeviceRange kRanges[] = {
    {"/dev/ttyS", 1, 100},
    {"/dev/ttyUSB", 101, 50},
    {"/dev/ttyACM", 151, 106},
};

IniDocument LoadPortsFile() {
    IniDocument ports;
    ports.Load(SettingsFilePath(kPortsFileName));
    return ports;
}

std::string PortKey(int portNumber) {
    return "COM" + std::to_string(portNumber);
}

// "12" gives 12; anything but plain decimal digits gives -1.
int DeviceIndex(const std::string& digits) {
    // Four digits at most keep atoi from overflowing.
    if (digits.empty() || digits.size() > 4 || digits.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::atoi(digits.c_str());
}

} // namespace

std::string ComPortDevicePath(int portNumber) {
    // A key with an empty value counts as not named and falls through to the ranges.
    if (auto named = LoadPortsFile().Get(kPortsSection, PortKey(portNumber)); named && !named->empty())
        return *named;
    for (const DeviceRange& range : kRanges) {
        int index = portNumber - range.firstPort;
        if (index >= 0 && index < range.count)
            return range.prefix + std::to_string(index);
    }
    return {};
}

int ComPortNumberOfDevice(const std::string& devicePath) {
    IniDocument ports = LoadPortsFile();
    for (const std::string& key : ports.KeyNames(kPortsSection)) {
        if (key.size() > 3 && EqualsNoCase(key.substr(0, 3), "COM") &&
            ports.Get(kPortsSection, key) == devicePath) {
            // "COM7" gives 7; a key such as "COM0" or "COMx" is passed over and the search goes
            // on.
            int number = DeviceIndex(key.substr(3));
            if (number >= 1)
                return number;
        }
    }
    for (const DeviceRange& range : kRanges) {
        std::string prefix = range.prefix;
        if (devicePath.compare(0, prefix.size(), prefix) != 0)
            continue;
        int index = DeviceIndex(devicePath.substr(prefix.size()));
        // A matching prefix is not enough: /dev/ttyS100 has index 100, outside the count of 100,
        // and ends as 0.
        if (index >= 0 && index < range.count)
            return range.firstPort + index;
    }
    return 0;
}
