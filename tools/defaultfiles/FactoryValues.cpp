/*
 * Holds the values that a new radio's channels and settings start with and writes them into a
 * radio image. Each row carries the stored value, whether a rule or a choice gives it, and the
 * reason, and reaches the image through a field or through a setter. ApplyFactoryValues goes
 * through a table from first to last, so a row for one key, event or tone standard must stand
 * after the row that fills its whole field. BuildDefaultDataImage applies the channel table before
 * it sets bandwidth and frequencies, and the setting table before it fills group 01. The erased
 * areas are a list to read; nothing is written from them here.
 */
#include "tools/defaultfiles/FactoryValues.h"

#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/CommonFields.h"
#include "data/fields/settings/EmergencyFields.h"
#include "data/fields/settings/HardwareAlignmentFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/fields/signalling/DigitalFields.h"
#include "data/fields/signalling/DtmfTwoToneFields.h"
#include "data/fields/signalling/FiveToneFields.h"
#include "data/fields/signalling/Sdl1200Fields.h"
#include "data/signalling/FiveToneTable.h"

#include <iterator>

namespace {

// Makes a row for a value that follows from something else: a setter's or field's default, the
// copy of another setting, or a state that another value forces. Before changing such a value,
// look for what it follows from, as its reason says. Signaling No. is 0, for example, because
// signalling type "-" takes no other number, so the two rows have to change together.
constexpr FactoryValue Rule(const char* setting, const DirectField& field, std::uint32_t value,
                            const char* reason, int row = kEveryRow) {
    // The row keeps the field's address, not a copy. The tables are constexpr, so the field must
    // be an object with static storage, such as the kField constants; a temporary would not
    // compile. The null in third place means that there is no setter, which is how
    // ApplyFactoryValues knows that it has to use the field.
    return {setting, &field, nullptr, value, FactorySource::Rule, reason, row};
}

// Makes a row for a value that could as well be another one, picked as a sensible start: the usual
// value, the middle of a range, the first row of a list or "off". Such a value may be changed by
// itself, unless Rule rows copy it. The 5-tone Lead In Delay of 30, for example, comes back as the
// Rule row for the 5-tone systems and has to be changed there too.
constexpr FactoryValue Chosen(const char* setting, const DirectField& field, std::uint32_t value,
                              const char* reason, int row = kEveryRow) {
    // Differs from a Rule row in the source alone. ApplyFactoryValues does not look at the source,
    // so choosing between the two helpers changes what a reader is told, not what the image gets.
    return {setting, &field, nullptr, value, FactorySource::Chosen, reason, row};
}

// A setting kept in units of its own, stored through its setter.
constexpr FactoryValue ChosenBySetter(const char* setting, int (*set)(RadioDataImage*, std::uint32_t),
                                      std::uint32_t value, const char* reason) {
    // The field is null here and the setter stands in its place. The value is in the units the
    // setter takes, not in those of the stored bytes: the lead-in delay row passes 300 for 300
    // msec, while the lead-in rows stored through a field hold 30 for the same time. The row
    // number is filled in for form's sake, as a row with a setter is applied once, whatever its
    // row says.
    return {setting, nullptr, set, value, FactorySource::Chosen, reason, kEveryRow};
}

// clang-format off
constexpr FactoryValue kChannelValues[] = {
    Chosen("Dig/Ana", kField_ChannelDigAna, 1, "\"A\", analogue: works with any radio at once; digital needs colour code and contacts first"),
    Rule("Dig/Ana (second flag)", kField_ChannelDigAnaBit1, 1, "always written with the first flag"),
    Rule("SQL", kField_ChannelSqlLevel, 1, "an analogue channel always has SQL level 1"),
    Rule("TX PWR", kField_ChannelTxPowerSelect, 0, "TX PWR \"H\" as its setter stores it: no level selected"),
    Rule("TX PWR 1", kField_ChannelTxPower, 0, "TX PWR \"H\" as its setter stores it"),
    Rule("TX PWR 2", kField_ChannelTxPower2, 2, "TX PWR \"H\" stores \"L2\" as the second level"),
    Chosen("Signaling Type", kField_ChannelSignalingType, 0, "\"-\": no signalling until one is set up"),
    Rule("Signaling No.", kField_ChannelSystemNo, 0, "signalling type \"-\" takes number 0 only"),
    Chosen("PRXS", kField_ChannelPrxs, 0, "\"---\": off"),
    Chosen("Auto Scan", kField_ChannelAutoScan, 0, "\"-\": off"),
    Chosen("Auto Search", kField_ChannelAutoSearchOff, 1, "\"-\": off"),
    Rule("Auto Search list", kField_ChannelAutoSearch, 0, "an auto search that is off keeps list 0"),
    Chosen("ANI Type", kField_ChannelAniType, 0, "\"Disable\": no ANI until one is set up"),
    Rule("ANI Monitor", kField_ChannelAniMonitor, 0, "its setter's default"),
    Chosen("TOT", kField_ChannelTot, 6, "\"3.0 min\": the usual time-out timer of a portable"),
    Rule("SDL1200 ANI", kField_ChannelSdl1200Ani, 255, "none, as its setter stores no choice"),
    Chosen("SC Grp", kField_ChannelScanGroup, 255, "\"CG\": the channel scans the group it is in"),
    Rule("EMG SYS", kField_ChannelEmergencySystem, 240, "\"-\": what an analogue channel without a system reads"),
    Rule("Penalty Timer", kField_ChannelPenaltyTimer, 0, "its setter's default, \"0 sec\""),
    Rule("Release Timer", kField_ChannelReleaseTimer, 0, "its setter's default, \"0 sec\""),
    Rule("Lock Out", kField_ChannelLockOut, 0, "its setter's default"),
    Rule("PVCY ENCR", kField_ChannelPrivacyEncryption, 0, "its setter's default, \"-\""),
    Rule("VOX", kField_ChannelVox, 0, "its setter's default, \"-\""),
    Chosen("Surveillance Light", kField_ChannelSurveillanceLight, 0, "\"Nor\": surveillance is a special-duty choice"),
    Chosen("Surveillance Beep", kField_ChannelSurveillanceBeep, 0, "\"Nor\": surveillance is a special-duty choice"),
    Rule("Announce Type", kField_ChannelAnnounceType, 0, "its setter's default, \"--\""),
    Rule("Announce No.", kField_ChannelAnnounceNo, 0, "announce type \"--\" clears the number"),
    Chosen("Color Code", kField_ChannelColorCodeLow, 1, "colour code 1, the usual one, should the channel become digital"),
    Chosen("Color Code (high)", kField_ChannelColorCodeHigh, 1, "written with the low nibble"),
    Chosen("RX Grp List", kField_ChannelRxGroupList, 255, "\"-\": a new radio has no RX group list"),
    Rule("Contact No.", kField_ChannelContactNo, 0xFFFF, "\"-\": none, as the contact getter reads no contact"),
    Chosen("Timing Leader", kField_ChannelTimingLeader, 2, "\"Eligible\", the usual DMR choice"),
    Chosen("Rpt/Time Slot", kField_ChannelRepeaterTimeSlot, 0, "time slot \"1\""),
    Rule("Pri MIC", kField_ChannelPriorityMic, 0, "its setter's default, \"INT\""),
    Rule("HPF RX", kField_ChannelRxHpf, 0, "its setter's default, \"Low\""),
    Rule("HPF TX", kField_ChannelTxHpf, 0, "its setter's default, \"Low\""),
    Rule("SPL RX", kField_ChannelRxSpl, 0, "its setter's default, \"Low\""),
    Rule("SPL TX", kField_ChannelTxSpl, 0, "its setter's default, \"Low\""),
    Chosen("EQ INT MIC", kField_ChannelMicEqualizer, 15, "\"-\": no equalizer"),
    Chosen("EQ RX", kField_ChannelEqualizerFilter, 255, "\"-\": no equalizer"),
    Rule("Sub Audio Dec", kField_ChannelSubAudioDecType, 0, "\"------\": no sub-audio"),
    Rule("Sub Audio Enc", kField_ChannelSubAudioEncType, 0, "\"------\": no sub-audio"),
    Rule("Sub Audio Dec code", kField_ChannelSubAudioDec, 0, "no code without a sub-audio type"),
    Rule("Sub Audio Enc code", kField_ChannelSubAudioEnc, 0, "no code without a sub-audio type"),
    Chosen("TX inhibit", kField_ChannelTxInhibit, 0, "the channel transmits"),
    Rule("Clock Shift option", kField_ChannelClockShiftOption, 0, "its setter's default"),
};

// Values are in stored units, which differ from field to field: 10 is "1 sec" for the emergency
// key hold but 10 sec for Emergency Time RX, and 65 is "650 msec" for the key holding time. Some
// are one less than what is shown: 4 is "5" for the minimum decode digit. Rows that belong
// together must change together: a 5-tone gap is stored in steps of 5 ms and is one and a half
// tone periods, so 70 ms gives 105 ms, stored as 21, and EIA's 33 ms gives about 50 ms, stored as
// 10.
constexpr FactoryValue kSettingValues[] = {
    // Radio information
    Rule("TX Power Type", kField_RadioInfoTxPowerType, 5, "the field's default: 5 W"),
    // Set mode, common, portable and mobile settings
    Chosen("Beep Level", kField_SetModeBeepLevel, 8, "the middle of 0-15"),
    Chosen("AF Min Volume Level", kField_SetModeByte2, 0, "no floor under the volume control until the dealer sets one"),
    Rule("Dimmer Level", kField_SetModeDimmerLevel, 0, "the field's default"),
    Chosen("VOX Delay", kField_SetModeVoxDelay, 1, "\"Mid\""),
    Chosen("VOX Offset", kField_SetModeVoxOffset, 0, "\"0 dB\", the middle of the list"),
    Chosen("LCD Contrast", kField_SetModeLcdContrast, 8, "the middle of 0-15"),
    Rule("Power ON Group (backup)", kField_BackupPowerOnGroup, 0, "the field's default"),
    Rule("Power ON CH (backup)", kField_BackupPowerOnCh, 0, "the field's default"),
    Chosen("Power ON Condition", kField_CommonPowerOnCondition, 0, "\"Backup\": the radio starts where it was switched off"),
    Chosen("Power ON Group", kField_CommonPowerOnGroup, 0, "group 01, the one group a new radio has"),
    Rule("Power ON CH", kField_CommonPowerOnCh, 0, "the field's default"),
    Chosen("PRXS Mode", kField_CommonPrxsMode, 0, "\"TRX\", the list's first row"),
    Chosen("Key Holding Time", kField_CommonKeyHoldingTime, 65, "\"650 msec\": a hold is told from a press without a hurry"),
    Chosen("CTCSS Tail Elimination", kField_CommonCtcssTailElimination, 3, "\"180 deg\", the usual reverse burst"),
    Chosen("User LED ON Time", kField_CommonUserLedOnTime, 50, "500 msec"),
    Chosen("User LED OFF Time", kField_CommonUserLedOffTime, 50, "500 msec"),
    Chosen("ENCR Carrier Freq.", kField_CommonEncrCarrierFreq, 0, "\"2850 Hz\", the list's first row"),
    Chosen("Menu Hang Up Time", kField_CommonMenuHangUpTime, 100, "\"10 sec\""),
    Rule("Common byte 22", kField_CommonByte22, 0, "the field's default"),
    Chosen("INT MIC Gain", kField_CommonIntMicGain, 0, "\"Standard\""),
    Chosen("EXT MIC Gain 1", kField_CommonExtMicGain1, 0, "\"Standard\""),
    Chosen("EXT MIC Gain 2 (Flat)", kField_CommonExtMicGain2Flat, 0, "\"Standard\""),
    Chosen("AF Output Level", kField_CommonAfOutputLevel, 0, "\"Standard\""),
    Chosen("Auto Power OFF", kField_PortableAutoPowerOff, 0, "\"Disable\": a radio switches off only when told to"),
    Chosen("RX Save Mode", kField_PortableRxSaveMode, 0, "\"ABS\", the list's first row"),
    Chosen("RX Save ON Time", kField_PortableRxSaveOnTime, 1, "\"25 msec\", the list's first row"),
    Chosen("Low Battery Alert Interval", kField_PortableLowBatteryAlertInterval, 60, "\"30 sec\""),
    Chosen("LCD/Key BackLight Time", kField_PortableLcdKeyBackLightTime, 5, "\"5 sec\""),
    Chosen("Horn Alert Time", kField_MobileHornAlertTime, 0, "\"No Limit\", the list's first row"),
    // Key functions: the side keys do what a user reaches for most
    Chosen("Portable keys", kField_PortableKeyFunction, 0, "\"None\" on every key without a choice below"),
    Chosen("Side1 (press)", kField_PortableKeyFunction, 1, "\"Monitor\"", 2),
    Chosen("Side2 (press)", kField_PortableKeyFunction, 48, "\"Scan\"", 3),
    Chosen("Side1 (hold)", kField_PortableKeyFunction, 8, "\"SQL OFF\"", 18),
    Chosen("Side2 (hold)", kField_PortableKeyFunction, 4, "\"Low Power\"", 19),
    Chosen("Mobile keys", kField_MobileKeyFunction, 0, "\"None\": the portable key set is the radio's"),
    // Status LEDs: 13 events, a colour and a pattern each
    Chosen("LED colours", kField_FrontLedColor, 0, "\"OFF\" for every event without a colour below"),
    Chosen("LED patterns", kField_FrontLedPattern, 0, "\"OFF\" for every event without a pattern below"),
    Chosen("Low Battery LED", kField_FrontLedColor, 1, "\"Red\"", 0),
    Chosen("Low Battery LED pattern", kField_FrontLedPattern, 2, "\"Flashing\"", 0),
    Chosen("Analog TX LED", kField_FrontLedColor, 1, "\"Red\"", 1),
    Chosen("Analog TX LED pattern", kField_FrontLedPattern, 1, "\"Lighting\"", 1),
    Chosen("Analog RX LED", kField_FrontLedColor, 2, "\"Green\"", 2),
    Chosen("Analog RX LED pattern", kField_FrontLedPattern, 1, "\"Lighting\"", 2),
    Chosen("Monitor LED", kField_FrontLedColor, 2, "\"Green\"", 3),
    Chosen("Monitor LED pattern", kField_FrontLedPattern, 1, "\"Lighting\"", 3),
    Chosen("Scan LED", kField_FrontLedColor, 3, "\"Yellow\"", 4),
    Chosen("Scan LED pattern", kField_FrontLedPattern, 2, "\"Flashing\"", 4),
    Chosen("Digital TX LED", kField_FrontLedColor, 1, "\"Red\"", 11),
    Chosen("Digital TX LED pattern", kField_FrontLedPattern, 1, "\"Lighting\"", 11),
    Chosen("Digital RX LED", kField_FrontLedColor, 2, "\"Green\"", 12),
    Chosen("Digital RX LED pattern", kField_FrontLedPattern, 1, "\"Lighting\"", 12),
    Rule("Panel LED A", kField_FrontLedPanelLedA, 0, "the field's default, \"None\""),
    Rule("Panel LED B", kField_FrontLedPanelLedB, 0, "the field's default, \"None\""),
    Rule("Panel LED C", kField_FrontLedPanelLedC, 0, "the field's default, \"None\""),
    Chosen("ACC port outputs", kField_AccPortOutput, 0, "\"None\": nothing is wired to a new radio"),
    Chosen("ACC port inputs", kField_AccPortInput, 0, "\"None\": nothing is wired to a new radio"),
    // Hardware
    Rule("Tail Elimination Time", kField_HardwareTailEliminationTime, 15, "its setter's default, \"150 msec\""),
    Rule("SQL Release Time", kField_SqlReleaseTime, 32, "its setter's default"),
    Chosen("SQL Attack Time", kField_SqlAttackTime, 12, "the middle of 0-25"),
    // Groups: group 01 holds every channel (set apart), the others none
    Rule("CH Count", kField_ZoneMemberCount, 0, "a group not used counts no channels"),
    Rule("Group TAG slot", kField_ZoneTagNumber, kRowNumber, "each group names custom tag z, as its name's first store does"),
    // Scan lists (one per group), group scan and dual watch
    Chosen("Scan Revert CH", kField_ScanListScanRevertCh, 2, "\"CH Position\": back to where the scan started"),
    Chosen("Select CH group", kField_ScanListSelectGroup, 0, "group 01"),
    Rule("Select CH", kField_ScanListSelectCh, 0, "the field's default"),
    Chosen("Pri Check Time", kField_ScanListPriCheckTime, 10, "\"1.0 sec\""),
    Chosen("Scan Display", kField_ScanListScanDisplay, 0, "\"- SCAN -\", the list's first row"),
    Chosen("Scan Resume Time 1", kField_ScanListScanResumeTime1, 8, "\"2.00 sec\""),
    Chosen("Scan Resume Time 2", kField_ScanListScanResumeTime2, 20, "\"5.00 sec\""),
    Chosen("RSSI Threshold", kField_ScanListRssiThreshold, 10, "the middle of 0-20"),
    Chosen("Research Time", kField_ScanListResearchTime, 30, "\"3.0 sec\""),
    Chosen("Group Scan Revert CH", kField_GroupScanRevertCh, 2, "\"CH Position\": back to where the scan started"),
    Chosen("Group Scan Select CH group", kField_GroupScanSelectGroup, 0, "group 01"),
    Rule("Group Scan Select CH", kField_GroupScanSelectCh, 0, "the field's default"),
    Chosen("Group Scan Pri Check Time", kField_GroupScanPriCheckTime, 10, "\"1.0 sec\""),
    Chosen("Group Scan Display", kField_GroupScanScanDisplay, 0, "the list's first row"),
    Chosen("Group Scan Resume Time 1", kField_GroupScanResumeTime1, 8, "\"2.00 sec\""),
    Chosen("Group Scan Resume Time 2", kField_GroupScanResumeTime2, 20, "\"5.00 sec\""),
    Chosen("Dual Watch Revert CH", kField_DualWatchRevertCh, 2, "\"Start CH\""),
    Chosen("Dual Watch Time", kField_DualWatchTime, 10, "\"1.0 sec\""),
    Chosen("Dual Watch Resume Time 1", kField_DualWatchResumeTime1, 12, "\"3.0 sec\""),
    Chosen("Dual Watch Resume Time 2", kField_DualWatchResumeTime2, 12, "\"3.0 sec\""),
    // Emergency systems (every row: the radio's own and the selectable ones)
    Chosen("Emergency Time RX", kField_EmergencyByte9, 10, "10 sec"),
    Chosen("Emergency Time TX", kField_EmergencyByte8, 10, "10 sec"),
    Chosen("Emergency Time CONT.", kField_EmergencyByte7, 0, "\"No Limit\", the list's first row"),
    Chosen("Emergency Key Hold Time", kField_EmergencyKeyHoldTime, 10, "\"1 sec\""),
    Chosen("Lone Worker Timer", kField_EmergencyLoneWorkerTimer, 20, "\"10 min\""),
    Rule("Emergency Select CH group", kField_EmergencyByte2, 0, "the field's default"),
    Rule("Alarm Type", kField_EmergencyByte20, 0, "the field's default, \"Disable\""),
    Rule("ACK Dec Time", kField_EmergencyByte24, 1, "the field's default"),
    Rule("EMG Sys SEL", kField_EmergencyByte40, 0, "the field's default, \"Analog\""),
    Chosen("EMG CH", kField_EmergencyChannel, 0, "the list's first row"),
    Chosen("Revert CH", kField_EmergencyByte0, 0, "\"Current\""),
    Chosen("EMG Disp", kField_EmergencyByte15, 0, "\"OFF\""),
    Chosen("Emergency LED Mode", kField_EmergencyByte10, 0, "\"-----\": off"),
    Chosen("Emergency LED Color", kField_EmergencyByte11, 0, "no colour while the LED is off"),
    Chosen("LCD Backlight", kField_EmergencyByte14, 0, "\"OFF\""),
    Chosen("EMG AF", kField_EmergencyByte13, 0, "\"Normal\""),
    Chosen("Emergency Mode", kField_EmergencyByte21, 0, "\"Alarm\""),
    Chosen("Call Retry", kField_EmergencyByte22, 3, "3 times"),
    Chosen("Pri MIC Duration", kField_EmergencyByte23, 1, "the list's first row"),
    Chosen("EMG Alert Mode", kField_EmergencyByte26, 0, "the list's first row"),
    Chosen("EMG Alert Beep", kField_EmergencyByte27, 0, "the list's first row"),
    Chosen("EMG RX LED Color", kField_EmergencyByte28, 0, "no colour while the LED is off"),
    Chosen("EMG RX LED Mode", kField_EmergencyByte29, 0, "\"-----\": off"),
    Chosen("EMG RX Alert Mode", kField_EmergencyByte30, 0, "the list's first row"),
    Chosen("EMG RX Alert Beep", kField_EmergencyByte31, 0, "the list's first row"),
    Chosen("Emergency Cycle TRX", kField_EmergencyByte33, 1, "\"Once\""),
    Chosen("Emergency Cycle TX Time", kField_EmergencyByte34, 1, "the list's first row"),
    Chosen("Emergency Cycle RX Time", kField_EmergencyByte35, 1, "the list's first row"),
    Rule("Emergency Select CH", kField_EmergencySelectCh, 0, "the field's default"),
    // The DMR emergency block holds the values new emergency systems start from: the same as above.
    Rule("DMR emergency: Alarm Type", kField_DmrEmergencyByte0, 0, "the systems' value"),
    Rule("DMR emergency: Emergency Mode", kField_DmrEmergencyByte1, 0, "the systems' value"),
    Rule("DMR emergency: Call Retry", kField_DmrEmergencyByte2, 3, "the systems' value"),
    Rule("DMR emergency: Pri MIC Duration", kField_DmrEmergencyByte3, 1, "the systems' value"),
    Rule("DMR emergency: ACK Dec Time", kField_DmrEmergencyByte4, 1, "the systems' value"),
    Rule("DMR emergency: Select CH group", kField_DmrEmergencyByte5, 0, "the systems' value"),
    Rule("DMR emergency: Select CH", kField_DmrEmergencyWord6, 0, "the systems' value"),
    Chosen("DMR emergency byte 8", kField_DmrEmergencyByte8, 0, "the first value of its range"),
    Chosen("DMR emergency byte 9", kField_DmrEmergencyByte9, 0, "the first value of its range"),
    Rule("DMR emergency: EMG Alert Mode", kField_DmrEmergencyByte10, 0, "the systems' value"),
    Rule("DMR emergency: EMG Alert Beep", kField_DmrEmergencyByte11, 0, "the systems' value"),
    Rule("DMR emergency: EMG RX LED Color", kField_DmrEmergencyByte12, 0, "the systems' value"),
    Rule("DMR emergency: EMG RX LED Mode", kField_DmrEmergencyByte13, 0, "the systems' value"),
    Rule("DMR emergency: EMG RX Alert Mode", kField_DmrEmergencyByte14, 0, "the systems' value"),
    Rule("DMR emergency: EMG RX Alert Beep", kField_DmrEmergencyByte15, 0, "the systems' value"),
    Rule("DMR emergency: Emergency Cycle TRX", kField_DmrEmergencyByte17, 1, "the systems' value"),
    Rule("DMR emergency: Emergency Cycle TX Time", kField_DmrEmergencyByte18, 1, "the systems' value"),
    Rule("DMR emergency: Emergency Cycle RX Time", kField_DmrEmergencyByte19, 1, "the systems' value"),
    // DMR
    Chosen("Radio ID", kField_DmrCommonRadioId, 1, "the lowest ID: the dealer gives each radio its own"),
    Chosen("TX Preamble Duration", kField_DmrCommonTxPreambleDuration, 6, "\"360 msec\""),
    Chosen("Remote Monitor Duration", kField_DmrCommonRemoteMonitorDuration, 1, "\"10 sec\", the list's first row"),
    Chosen("Privacy Type", kField_DmrCommonPrivacyType, 0, "\"None\""),
    Chosen("Decode LED Mode", kField_DmrCommonDecodeLedMode, 0, "\"-----\": off"),
    Chosen("Decode LED Color", kField_DmrCommonDecodeLedColor, 0, "no colour while the LED is off"),
    Chosen("Basic Privacy Key", kField_DmrCommonBasicPrivacyKey, 1, "key 1, the list's first row"),
    Chosen("Alert Repeat Time", kField_DmrCommonAlertRepeatTime, 0, "\"Endless\", the list's first row"),
    Chosen("Alert Beep Level", kField_DmrCommonAlertBeepLevel, 255, "\"Normal\""),
    Chosen("TA Group Call Hang Time", kField_DmrCommonTaGroupCallHangTime, 6, "\"3000 msec\""),
    Chosen("TA Private Call Hang Time", kField_DmrCommonTaPrivateCallHangTime, 8, "\"4000 msec\""),
    Rule("TX Sync Wakeup TOT", kField_DmrCommonTxSyncWakeupTot, 5, "the field's default"),
    Chosen("ACK Decode Time", kField_DmrCommonAckDecodeTime, 10, "\"1.0 sec\""),
    Chosen("TX Wakeup Message Limit", kField_DmrCommonTxWakeupMsgLimit, 1, "\"2\""),
    Chosen("CAI Network", kField_DmrCommonCaiNetwork, 10, "10, the usual DMR network"),
    Chosen("CAI Group Network", kField_DmrCommonCaiGroupNetwork, 225, "225, the list's first row"),
    Rule("Max TX PDU Size", kField_DmrCommonMaxTxPduSize, 300, "the field's default"),
    Chosen("TMS UDP Port", kField_DmrCommonTmsUdpPort, 4007, "the usual text-message port"),
    Chosen("Gateway ID", kField_DmrCommonGatewayId, 1, "the lowest ID: the dealer sets the site's own"),
    Chosen("Current Used Key", kField_BackupByte20, 0, "key \"1\""),
    Rule("Call 1 Key type", kField_DmrCommonCall1Type, 0, "the field's default"),
    Rule("Call 2 Key type", kField_DmrCommonCall2Type, 0, "the field's default"),
    Rule("Call 3 Key type", kField_DmrCommonCall3Type, 0, "the field's default"),
    Rule("Call 4 Key type", kField_DmrCommonCall4Type, 0, "the field's default"),
    Rule("Call 5 Key type", kField_DmrCommonCall5Type, 0, "the field's default"),
    Rule("Call 1 Key text message", kField_DmrCommonCall1TextMessage, 0, "the field's default"),
    Rule("Call 2 Key text message", kField_DmrCommonCall2TextMessage, 0, "the field's default"),
    Rule("Call 3 Key text message", kField_DmrCommonCall3TextMessage, 0, "the field's default"),
    Rule("Call 4 Key text message", kField_DmrCommonCall4TextMessage, 0, "the field's default"),
    Rule("Call 5 Key text message", kField_DmrCommonCall5TextMessage, 0, "the field's default"),
    // DTMF, 2-tone and 5-tone
    Chosen("DTMF Dialing Delay Time", kField_SpeedDialByte2, 6, "\"300 mS\""),
    Chosen("DTMF Dialing Speed", kField_SpeedDialByte3, 50, "\"50 mS (10dgt)\""),
    Chosen("DTMF ANI Delay Time", kField_DtmfAniDelayTime, 6, "\"300 mS\""),
    Chosen("DTMF ANI Speed", kField_DtmfAniSpeed, 50, "\"50 mS (10 dig)\""),
    Chosen("DTMF Page Alert Type", kField_DtmfPageByte0Bits0to1, 1, "\"Beep\""),
    Chosen("DTMF Page Answer Back", kField_DtmfPageByte0Bits5to6, 0, "\"Disable\""),
    Chosen("DTMF Page Auto Reset Time", kField_DtmfPageByte2, 0, "\"Endless\", the list's first row"),
    Chosen("DTMF Revive Code", kField_DtmfPageByte3, 13, "\"D\"; with the codes below, the usual DTMF paging codes"),
    Chosen("DTMF Separate Code", kField_DtmfPageByte4, 14, "\"*\""),
    Chosen("DTMF Group Code", kField_DtmfPageByte5, 10, "\"A\""),
    Chosen("DTMF Reset Code", kField_DtmfPageByte6, 15, "\"#\""),
    Chosen("2-Tone Decode Precision", kField_TwoToneCommonByte0, 15, "\"1.5%\" (the field's default 0 has no row)"),
    Chosen("2-Tone Lead-in Delay", kField_TwoToneCommonByte1, 30, "300 msec"),
    Chosen("2-Tone Lead-out Delay", kField_TwoToneCommonByte2, 10, "100 msec"),
    Chosen("2-Tone Beep Repeat Interval Time", kField_TwoToneCommonByte3, 10, "\"10 sec\""),
    Chosen("5-Tone Tone Prd(ms)", kFiveToneTonePeriodField, 70, "70 ms, the ZVEI period, where no other is given below"),
    Chosen("5-Tone Tone Prd(ms) CCIR1", kFiveToneTonePeriodField, 100, "the CCIR period", 6),
    Chosen("5-Tone Tone Prd(ms) PCCIR", kFiveToneTonePeriodField, 100, "the CCIR period", 8),
    Chosen("5-Tone Tone Prd(ms) EEA", kFiveToneTonePeriodField, 40, "the EEA period", 9),
    Chosen("5-Tone Tone Prd(ms) EIA", kFiveToneTonePeriodField, 33, "the EIA period", 10),
    Chosen("5-Tone Tone Prd(ms) TP40", kFiveToneTonePeriodField, 40, "the TP40 period", 12),
    Rule("5-Tone Gap Prd(ms)", kFiveToneGapField, 21, "one and a half periods: 105 ms", kEveryRow),
    Rule("5-Tone Gap Prd(ms) CCIR1", kFiveToneGapField, 30, "one and a half periods: 150 ms", 6),
    Rule("5-Tone Gap Prd(ms) PCCIR", kFiveToneGapField, 30, "one and a half periods: 150 ms", 8),
    Rule("5-Tone Gap Prd(ms) EEA", kFiveToneGapField, 12, "one and a half periods: 60 ms", 9),
    Rule("5-Tone Gap Prd(ms) EIA", kFiveToneGapField, 10, "one and a half periods: 50 ms", 10),
    Rule("5-Tone Gap Prd(ms) TP40", kFiveToneGapField, 12, "one and a half periods: 60 ms", 12),
    Chosen("5-Tone Beep Repeat Interval", kField_FiveToneCommonByte19, 10, "\"10 sec\""),
    Chosen("5-Tone Decode Precision (User 1)", kField_FiveToneUser1DecodePrecision, 25, "\"2.5 %\""),
    Chosen("5-Tone Decode Precision (User 2)", kField_FiveToneUser2DecodePrecision, 25, "\"2.5 %\""),
    Chosen("5-Tone Auto TX Time", kField_FiveToneCommonByte11, 10, "\"10 sec\""),
    Chosen("5-Tone Lead In Delay", kField_FiveToneCommonByte12, 30, "\"300 msec\""),
    Chosen("5-Tone Extend 1st", kField_FiveToneCommonByte13, 0, "\"Disable\""),
    Chosen("5-Tone 2nd Last Gap", kField_FiveToneCommonByte14, 0, "\"Disable\""),
    Chosen("5-Tone Last Gap", kField_FiveToneCommonByte15, 0, "\"Disable\""),
    Chosen("5-Tone Lead Out Delay", kField_FiveToneCommonByte16, 0, "\"Disable\""),
    Chosen("5-Tone ACK Decode Time", kField_FiveToneCommonByte17, 20, "\"2.0 sec\""),
    Chosen("5-Tone Transpond ACK Re-Try", kField_FiveToneCommonByte18, 0, "\"Disable\""),
    Chosen("5-Tone Minimum Decode Digit", kField_FiveToneCommonByte3, 4, "\"5\": a whole 5-tone code"),
    Chosen("5-Tone Signaling Monitor Mode", kField_FiveToneCommonByte2, 0, "\"Disable\""),
    Chosen("5-Tone Repeat Tone", kField_FiveToneCommonByte5, 14, "\"E\", the usual repeat tone"),
    Chosen("5-Tone Group Tone", kField_FiveToneCommonByte4, 10, "\"A\", the usual group tone"),
    Chosen("5-Tone Periodic ANI Time", kField_FiveToneCommonByte7, 0, "\"Disable\""),
    Chosen("5-Tone ANI Lockout Period Time", kField_FiveToneCommonByte8, 0, "\"Disable\""),
    Chosen("5-Tone Transpond Delay Time", kField_FiveToneCommonByte9, 0, "\"0 msec\""),
    Chosen("5-Tone Clear to Transpond Time", kField_FiveToneCommonByte10, 0, "\"Disable\""),
    // The basic 5-tone setup keeps each system's copy of a common setting equal to it.
    Rule("5-Tone systems: Auto TX Time", kField_FiveToneSysAutoTxTime, 10, "the common setting's copy"),
    Rule("5-Tone systems: Lead In Delay", kField_FiveToneSysLeadInDelay, 30, "the common setting's copy"),
    Rule("5-Tone systems: Extend 1st", kField_FiveToneSysExt1stTone, 0, "the common setting's copy"),
    Rule("5-Tone systems: 2nd Last Gap", kField_FiveToneSys2ndLastGapTime, 0, "the common setting's copy"),
    Rule("5-Tone systems: Last Gap", kField_FiveToneSysLastGapTime, 0, "the common setting's copy"),
    Rule("5-Tone systems: Lead Out Delay", kField_FiveToneSysLeadOutDelay, 0, "the common setting's copy"),
    Rule("5-Tone systems: ACK Decode Time", kField_FiveToneSysAckDecTime, 20, "the common setting's copy"),
    Rule("5-Tone systems: Transpond ACK Re-Try", kField_FiveToneSysAckRetry, 0, "the common setting's copy"),
    Rule("5-Tone systems: Minimum Decode Digit", kField_FiveToneSysMinDgt, 4, "the common setting's copy"),
    Rule("5-Tone systems: Signaling Monitor Mode", kField_FiveToneSysMoniMode, 0, "the common setting's copy"),
    Rule("5-Tone systems: Repeat Tone", kField_FiveToneSysRepTone, 14, "the common setting's copy"),
    Rule("5-Tone systems: Group Tone", kField_FiveToneSysGrpTone, 10, "the common setting's copy"),
    Rule("5-Tone systems: Periodic ANI Time", kField_FiveToneSysPeriodicAniTime, 0, "the common setting's copy"),
    Rule("5-Tone systems: ANI Lockout Period Time", kField_FiveToneSysAniLoPrd, 0, "the common setting's copy"),
    Rule("5-Tone systems: Transpond Delay Time", kField_FiveToneSysTranspondDelay, 0, "the common setting's copy"),
    Rule("5-Tone systems: Clear to Transpond Time", kField_FiveToneSysClearToTranspond, 0, "the common setting's copy"),
    Rule("5-Tone systems: CH SW", kField_FiveToneSysChSw, 2, "the field's default, as the system list shows and stores an unset switch"),
    // SDL1200 common settings (the screens write every system record alike)
    Rule("SDL1200 Call Alert Decode", kSdl1200CallAlertDecodeHighField, 1, "\"Disable\", the radio's safe state"),
    Rule("SDL1200 Call Alert Decode (second flag)", kSdl1200CallAlertDecodeLowField, 0, "\"Disable\""),
    Chosen("SDL1200 PTT Side Tone", kField_Sdl1200PttSideTone, 0, "\"Disable\""),
    Chosen("SDL1200 Decode LED Mode", kField_Sdl1200Byte8, 0, "\"-----\": off"),
    Chosen("SDL1200 Alert Repeat", kField_Sdl1200Byte10, 0, "\"Endless\", the list's first row"),
    Chosen("SDL1200 Beep Tone Type", kField_Sdl1200Byte11, 0, "\"None\""),
    Chosen("SDL1200 Auto Reset Time", kField_Sdl1200Byte12, 0, "\"Disable\""),
    Chosen("SDL1200 Alert Beep Level", kField_Sdl1200Byte13, 8, "the middle of the list"),
    Chosen("SDL1200 Preamble Bit Sync", kField_Sdl1200Byte14, 24, "24, the fewest the radio takes"),
    Chosen("SDL1200 Clear to Transpond", kField_Sdl1200Byte15, 0, "\"Disable\""),
    Chosen("SDL1200 Lead in Delay", kField_Sdl1200Byte16, 30, "300 msec"),
    Chosen("SDL1200 ACK Decode Time", kField_Sdl1200Byte17, 0, "\"Disable\""),
    Chosen("SDL1200 DOS Auto Mute", kField_Sdl1200Byte18, 10, "100 msec"),
    Chosen("SDL1200 DOS Coast", kField_Sdl1200Byte19, 10, "100 msec"),
    Chosen("SDL1200 Release ANI Disp", kField_Sdl1200Byte20, 0, "\"Key ON\""),
    Rule("SDL1200 Emergency RX Time", kField_Sdl1200Byte21, 0, "the field's default, \"0 min\""),
    Rule("SDL1200 Emergency TX Time", kField_Sdl1200Byte22, 0, "the field's default, \"0 min\""),
    Chosen("SDL1200 Transpond Delay", kField_Sdl1200Byte23, 10, "100 msec"),
    Rule("SDL1200 Decode LED Color", kSdl1200LedColourField, 0, "no colour while the LED is off"),
    // The SDL1200 screens write each common setting into every system record as well.
    Rule("SDL1200 systems: PTT Side Tone", kField_Sdl1200SysByte4Bits2to3, 0, "the common setting's copy"),
    Rule("SDL1200 systems: Decode LED Mode", kField_Sdl1200SysByte8, 0, "the common setting's copy"),
    Rule("SDL1200 systems: Alert Repeat", kField_Sdl1200SysByte10, 0, "the common setting's copy"),
    Rule("SDL1200 systems: Beep Tone Type", kField_Sdl1200SysByte11, 0, "the common setting's copy"),
    Rule("SDL1200 systems: Auto Reset Time", kField_Sdl1200SysByte12, 0, "the common setting's copy"),
    Rule("SDL1200 systems: Alert Beep Level", kField_Sdl1200SysAlertBeepLevel, 8, "the common setting's copy"),
    Rule("SDL1200 systems: Preamble Bit Sync", kField_Sdl1200SysPreambleBitSync, 24, "the common setting's copy"),
    Rule("SDL1200 systems: Clear to Transpond", kField_Sdl1200SysClearToTranspond, 0, "the common setting's copy"),
    Rule("SDL1200 systems: Lead in Delay", kField_Sdl1200SysByte16, 30, "the common setting's copy"),
    Rule("SDL1200 systems: ACK Decode Time", kField_Sdl1200SysByte17, 0, "the common setting's copy"),
    Rule("SDL1200 systems: DOS Auto Mute", kField_Sdl1200SysByte18, 10, "the common setting's copy"),
    Rule("SDL1200 systems: DOS Coast", kField_Sdl1200SysByte19, 10, "the common setting's copy"),
    Rule("SDL1200 systems: Release ANI Disp", kField_Sdl1200SysByte20, 0, "the common setting's copy"),
    Rule("SDL1200 systems: Emergency RX Time", kField_Sdl1200SysByte21, 0, "the common setting's copy"),
    Rule("SDL1200 systems: Emergency TX Time", kField_Sdl1200SysByte22, 0, "the common setting's copy"),
    Rule("SDL1200 systems: Transpond Delay", kField_Sdl1200SysByte23, 10, "the common setting's copy"),
    ChosenBySetter("Telvex Fleet", SetTelvexAniFleet, 100, "the lowest fleet"),
    ChosenBySetter("Telvex ID", SetTelvexAniId, 1000, "the lowest ID"),
    ChosenBySetter("Telvex Lead in Delay Time", SetTelvexAniLeadInDelay, 300, "300 msec"),
};

// Each row names an area that keeps its erased state and says why that is right for a new radio.
// When a setting from one of these areas gets a row in the tables above, its entry here has to be
// adapted too. Some entries go with steps of BuildDefaultDataImage and SelectDefaultDataTypes:
// groups 02-32 stay unallocated because group 01 takes all channels, and the firmware information
// is left out of the selected types. The 5-tone entry speaks of the tone frequencies; periods and
// gaps do get values above.
constexpr FactoryErasedArea kErasedAreas[] = {
    {"Channels not in use", "kept whole and ready (the values above), but not switched on: the allocation bits stay set"},
    {"Channel tag slots", "empty; each channel finds its own slot the first time its tag is read"},
    {"Channel record bytes the editor does not use", "never interpreted; a paste keeps them"},
    {"One-bit flags of the channel grid's check columns", "an erased flag is the columns' unchecked state"},
    {"Groups 02-32", "not allocated: group 01 holds every channel"},
    {"Direct CH 1-4", "an erased group and position read \"Disable\""},
    {"CH switch table", "no switch position is set on a new radio"},
    {"Contact list, RX group lists, text messages", "no record is filled in on a new radio"},
    {"DTMF, 2-tone, 5-tone and SDL1200 codes, systems and lists", "no code, system or list is filled in on a new radio"},
    {"Custom and fixed tags", "empty"},
    {"5-tone tone frequencies", "the standards' tables are the radio maker's factory data; a stored 0xFFFF shows 0, no tone"},
    {"Unnamed bytes of the settings blocks", "their meaning is the radio's; the write fix-ups set those they know"},
    {"Byte area and flash area", "never saved in a data file nor written to the radio"},
    {"Firmware information", "only a radio can report it"},
};
// clang-format on

void WriteEveryRow(const DirectField& field, RadioDataImage* image, std::uint32_t value) {
    // Fills each outer row and, within it, each inner row, so a field without rows in either
    // direction gets nothing. kRowNumber is a mark and not a value: it is replaced by the outer
    // row's number, the same for all inner rows. For the group tag slots this gives group 01 the
    // number 0, the next group 1 and so on. The mark is understood here alone, so it works just
    // for rows that are applied to every row.
    for (std::uint32_t row = 0; row < field.rows; ++row)
        for (std::uint32_t inner = 0; inner < field.innerRows; ++inner)
            WriteStoredField(field, image->bytes, value == kRowNumber ? row : value, row, inner);
}

} // namespace

// Several rows describe one setting together and must be changed as a set: TX power "H" is three
// fields holding 0, 0 and 2, analogue is two flags that are both 1, and the colour code is stored
// as a low and a high part. Auto Search is stored the other way round, 1 meaning off. Bandwidth,
// frequencies and the INT AF shift are not in this table, since they depend on the radio's band;
// the builder sets them for each channel after applying it.
std::span<const FactoryValue> ChannelFactoryValues() {
    // The span takes its length from the array, so a new row needs no count to be kept. It refers
    // to constant data that lasts as long as the program, and a caller may keep it without
    // copying.
    return kChannelValues;
}

// The order of this table is part of its meaning. All portable keys are first set to 0, "None",
// and then four of them get their function: row 2 becomes 1, "Monitor". Sorting the table or
// moving the general row below the others would wipe those four out again. The status LEDs and the
// 5-tone periods and gaps are built the same way. The table also sets the channel count of every
// group to 0, so group 01's count of 1024 has to be written after it is applied.
std::span<const FactoryValue> SettingFactoryValues() {
    // Hands out the rows in the order they are written above, which is the order
    // ApplyFactoryValues needs; a caller that picks out or rearranges rows has to keep a general
    // row ahead of its exceptions.
    return kSettingValues;
}

// Gives the areas and their reasons as text. It is the counterpart of the two value tables: what a
// new radio has set is found there, what it leaves erased is found here. ApplyFactoryValues does
// not take these rows, as they have another type and hold no value.
std::span<const FactoryErasedArea> FactoryErasedAreas() {
    return kErasedAreas;
}

// Writes the rows into the image one by one; bytes that no row names keep what they held. The
// image must therefore be reset beforehand, as BuildDefaultDataImage does, or old contents would
// remain between the factory values. Applying a table again gives the same fields the same values,
// but it also undoes what was set in them since, such as group 01's channel count. An empty span
// changes nothing.
void ApplyFactoryValues(std::span<const FactoryValue> rows, RadioDataImage* image) {
    // Later rows win. With the 5-tone periods, the first row writes 70 into every standard, and
    // the row for number 6 then replaces its 70 by 100; the standards without a row of their own
    // keep 70.
    for (const FactoryValue& row : rows) {
        // The setter has to be asked for first, because such a row has a null field and both other
        // branches follow that pointer. Next comes kEveryRow, which is a mark and must not reach
        // the last branch, where the number is used as a real row. That branch writes the value as
        // it stands: kRowNumber is not replaced there, and no inner row is passed. The setter's
        // int result is not looked at, so a ChosenBySetter row needs a value that its setter
        // takes.
        if (row.set != nullptr)
            row.set(image, row.value);
        else if (row.row == kEveryRow)
            WriteEveryRow(*row.field, image, row.value);
        else
            WriteStoredField(*row.field, image->bytes, row.value, static_cast<std::uint32_t>(row.row));
    }
}
