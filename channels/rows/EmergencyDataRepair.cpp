/*
 * Fills emergency systems 1-16 from two sources, the DMR emergency block and system 0, and then
 * points each channel at a system. Two tables of getter and setter pairs drive the copying, and
 * one helper writes each value to all sixteen systems. EmergencySystemsNeedInit has to be asked
 * before any copying, because the first copy writes byte 20, the very byte it tests.
 */
#include "channels/rows/EmergencyDataRepair.h"

#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/EmergencyAlertTone.h"
#include "data/fields/settings/EmergencyFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/fields/signalling/DigitalFields.h"
#include "data/types/DataTypeRegistry.h"

#include <iterator>

namespace {

// System 1, whose alarm type (byte 20 of its row) tells whether the systems
// were set up.
constexpr std::uint32_t kSystemOne = 1;
constexpr std::uint16_t kEmergencySystemsId = 23;
constexpr std::uint16_t kDmrEmergencyId = 102;
constexpr int kFirstSystem = 1;
constexpr int kLastSystem = 16;

using RecordSetter = int (*)(RadioDataImage*, int, std::uint32_t);

// The getter takes no system number, since the DMR emergency block exists once per image.
struct CommonCopy {
    std::uint32_t (*get)(const RadioDataImage*);
    RecordSetter set;
};

// DMR emergency block field -> emergency system field, in block order.
constexpr CommonCopy kCommonCopies[] = {
    {GetDmrEmergencyByte0, SetEmergencyByte20},          {GetDmrEmergencyByte1, SetEmergencyByte21},
    {GetDmrEmergencyByte2, SetEmergencyByte22},          {GetDmrEmergencyByte3, SetEmergencyByte23},
    {GetDmrEmergencyByte4, SetEmergencyByte24},          {GetDmrEmergencyByte5, SetEmergencyByte2},
    {GetDmrEmergencyWord6, SetEmergencySelectCh},        {GetDmrEmergencyByte10, SetEmergencyByte26},
    {GetDmrEmergencyByte11, SetEmergencyByte27},         {GetDmrEmergencyByte12, SetEmergencyByte28},
    {GetDmrEmergencyByte13, SetEmergencyByte29},         {GetDmrEmergencyByte14, SetEmergencyByte30},
    {GetDmrEmergencyByte15, SetEmergencyByte31},         {GetDmrEmergencyByte16Bit0, SetEmergencyByte32Bit0},
    {GetDmrEmergencyByte16Bit1, SetEmergencyByte32Bit1}, {GetDmrEmergencyByte17, SetEmergencyByte33},
    {GetDmrEmergencyByte18, SetEmergencyByte34},         {GetDmrEmergencyByte19, SetEmergencyByte35},
};
// Stops the build when a row is added or lost, so that the count the header gives stays true.
static_assert(std::size(kCommonCopies) == 18);

// Unlike CommonCopy, the getter takes a system number, because source and target are rows of the
// same table.
struct FirstCopy {
    std::uint32_t (*get)(const RadioDataImage*, int);
    RecordSetter set;
};

// System 0's fields copied to the other systems, in copy order: emergency
// channel, revert channel, display, time continuous, RX, TX, surveillance
// mode, LED mode, colour, intensity, RX flash, LCD backlight, alert tone,
// emergency AF, MIC level.
constexpr FirstCopy kFirstCopies[] = {
    {GetEmergencyChannel, SetEmergencyChannel},       {GetEmergencyByte0, SetEmergencyByte0},
    {GetEmergencyByte15, SetEmergencyByte15},         {GetEmergencyByte7, SetEmergencyByte7},
    {GetEmergencyByte9, SetEmergencyByte9},           {GetEmergencyByte8, SetEmergencyByte8},
    {GetEmergencyByte12Bit5, SetEmergencyByte12Bit5}, {GetEmergencyByte10, SetEmergencyByte10},
    {GetEmergencyByte11, SetEmergencyByte11},         {GetEmergencyByte12Bit0, SetEmergencyByte12Bit0},
    {GetEmergencyByte12Bit2, SetEmergencyByte12Bit2}, {GetEmergencyByte14, SetEmergencyByte14},
    {GetEmergencyAlertTone, SetEmergencyAlertTone},   {GetEmergencyByte13, SetEmergencyByte13},
    {GetEmergencyByte12Bit4, SetEmergencyByte12Bit4},
};
static_assert(std::size(kFirstCopies) == 15);

// Starts at system 1, so system 0 is never written and stays intact as the source while its fields
// are copied one after another.
void SetInAllSystems(RadioDataImage* image, RecordSetter set, std::uint32_t value) {
    for (int n = kFirstSystem; n <= kLastSystem; ++n)
        set(image, n, value);
}

} // namespace

OptionTable& EmgAlarmTypeOptions() {
    static OptionTable table =
        MakeOptionTable({{0, "Disable"}, {1, "Normal"}, {2, "Silent"}, {3, "S w/Voice"}});
    return table;
}

bool EmergencySystemsNeedInit(const RadioDataImage* image) {
    if (!image->Holds(kEmergencySystemsId) || !image->Holds(kDmrEmergencyId))
        return false;
    const auto alarmType =
        static_cast<int>(ReadStoredField(kField_EmergencyByte20, image->bytes, kSystemOne));
    // A negative row means the key was not found: a stored 0 to 3 gives false, while 255 has no
    // row and gives true.
    return FindOptionRowByKey(EmgAlarmTypeOptions().data(), alarmType) < 0;
}

void InitEmergencySystemsFromCommon(RadioDataImage* image) {
    // Each value is read once and then written sixteen times, so the 18 rows make 288 setter
    // calls.
    for (const CommonCopy& copy : kCommonCopies)
        SetInAllSystems(image, copy.set, copy.get(image));
}

void InitEmergencySystemsFromFirst(RadioDataImage* image) {
    for (const FirstCopy& copy : kFirstCopies)
        SetInAllSystems(image, copy.set, copy.get(image, 0));
}

void InitChannelEmergencySystems(RadioDataImage* image) {
    const auto count = static_cast<int>(GetRadioInfoMaxCh(image));
    // Max CH is only the upper bound; whether the data hold a channel is decided for each one
    // below.
    for (int channel = 0; channel < count; ++channel) {
        const auto row = static_cast<std::uint32_t>(channel);
        // Passes over this channel alone, as later channels may lie in blocks the image does hold.
        if (!HoldsFieldRow(image, kField_ChannelEmergencySystem, row))
            continue;
        // A stored 0 means digital, so such a channel gets system 1; any other value means analog
        // and gives 0.
        const bool digital = ReadStoredField(kField_ChannelDigAna, image->bytes, row) == 0;
        SetChannelEmergencySystem(image, channel, digital ? 1 : 0);
    }
}
