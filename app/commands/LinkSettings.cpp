/*
 * Keeps the port, cable type and baud rate in three globals that loading and saving move to and
 * from the profile as a set. The starting values hold until LoadConfigureSettings runs.
 */
#include "app/commands/LinkSettings.h"

#include "platform/sys/devices/SerialPortList.h"
#include "share/program/XmlProfile.h"
#include "share/tables/LinkOptionTables.h"

int g_ComPort = 1;
int g_ComType = kCableSerialPort;
int g_BaudRate = BaudRateOptions()[kBaudRowPcl5].key;

int DefaultBaudRate(int cableType) {
    const bool pcl5 = cableType == kCablePcl5 || cableType == kCablePcl5Special;
    return BaudRateOptions()[pcl5 ? kBaudRowPcl5 : kBaudRowDefault].key;
}

void LoadConfigureSettings() {
    g_ComPort = GetProfileInt(kConfigureSection, "ComPort", 1);
    g_ComType = GetProfileInt(kConfigureSection, "ComType", kCableSerialPort);
    // The cable type must be read first, since it decides the fallback rate.
    const int fallback = DefaultBaudRate(g_ComType);
    const int stored = GetProfileInt(kConfigureSection, "BaudRate", fallback);
    // A stored rate missing from the table, such as 0, is replaced in the global only; the profile
    // keeps it until the next save.
    g_BaudRate = FindOptionRowByKey(BaudRateOptions().data(), stored) >= 0 ? stored : fallback;
}

void SaveConfigureSettings() {
    WriteProfileInt(kConfigureSection, "ComPort", g_ComPort);
    WriteProfileInt(kConfigureSection, "BaudRate", g_BaudRate);
    WriteProfileInt(kConfigureSection, "ComType", g_ComType);
}
