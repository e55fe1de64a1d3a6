/*
 * Carries the items chosen for a selective write from the user's data image into the image of the
 * radio, one function per item. Each item function takes the radio image as its target and the
 * data image as its source, and what an item does not name stays as the radio has it. The helpers
 * at the top move single fields, whole data types, byte ranges of types that several items share,
 * and names in tag slots. Some items first prepare the data image itself, so it must be one that
 * may change. Nothing is sent from here.
 */
#include "serial/jobs/SelectiveWriteCopiers.h"

#include "data/channels/AllocationBits.h"
#include "data/channels/ChannelRecord.h"
#include "data/fields/settings/CommonFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/fields/signalling/DigitalFields.h"
#include "data/fields/signalling/DtmfTwoToneFields.h"
#include "data/image/TagNames.h"
#include "data/radio/OutgoingImagePreparation.h"
#include "data/radio/OverwriteFlags.h"
#include "data/radio/TransferPlanTables.h"
#include "data/types/DataTypeRegistry.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace {

constexpr int kTagCharactersWritten = 8;
constexpr int kFirstChannelTag = 32; // channel n's name lies in custom tag slot n + 32
constexpr std::uint32_t kHighestRadioId = 16776415;
// Counted from the start of the tag buffer's bytes: the block runs from 131072 to 157695.
constexpr std::size_t kTextMessageOffset = 131072;
constexpr std::size_t kTextMessageSize = 26624;

// Each row (and inner row) of each field: the data image's value through
// the getter into the radio image through the setter.
void CopyFields(RadioDataImage* radio, const RadioDataImage* data,
                std::initializer_list<DirectField> fields) {
    for (const DirectField& field : fields) {
        // A field with 32 rows and one inner row is copied 32 times, so one entry in a list covers
        // a whole table.
        for (std::uint32_t row = 0; row < field.rows; ++row) {
            for (std::uint32_t inner = 0; inner < field.innerRows; ++inner)
                SetDirectField(field, radio->bytes, GetDirectField(field, data->bytes, row, inner), row,
                               inner);
        }
    }
}

// For types taken over entire: no id is listed here by two items, and the types split between
// items (65, 74 and 78) go through CopyTypeBytes instead.
void CopyWholeTypes(RadioDataImage* radio, const RadioDataImage* data,
                    std::initializer_list<std::uint16_t> ids) {
    for (std::uint16_t id : ids) {
        const std::uint8_t* source = GetDataAddr(id, data);
        // A type the data image has no address for is passed over: the radio image keeps its block
        // and the remaining ids are still copied.
        if (source != nullptr)
            WriteDataBlock(id, radio, source);
    }
}

// Bytes first..last (ends included) of one data type, as they stand.
void CopyTypeBytes(RadioDataImage* radio, const RadioDataImage* data, std::uint16_t id, std::size_t first,
                   std::size_t last) {
    _address_t info{};
    std::uint8_t* target = GetDataAddr(id, radio);
    const std::uint8_t* source = GetDataAddr(id, data);
    // A range that does not fit is dropped whole, not cut short: last = 31 needs a type of at
    // least 32 bytes. Callers must keep first at or below last, as the length is unsigned.
    if (!GetDataTypeInfo(id, &info) || target == nullptr || source == nullptr || last >= info.size)
        return;
    // Both ends count, hence the 1: bytes 12 to 31 are 20 bytes.
    std::memcpy(target + first, source + first, last - first + 1);
}

using TagGetter = int (*)(const RadioDataImage*, int, std::uint8_t*);
using TagSetter = int (*)(RadioDataImage*, int, const std::uint8_t*, int);

// The getter and setter must be of the same kind, both custom or both fixed. At most 8 characters
// go on: a length of 12 is written as 8, one of 5 as 5.
void CopyTag(RadioDataImage* radio, const RadioDataImage* data, int tag, TagGetter get, TagSetter set) {
    std::uint8_t text[kTagNameSize];
    const int length = get(data, tag, text);
    set(radio, tag, text, std::min(length, kTagCharactersWritten));
}

// Data type 74 carries two words that belong to the 5-tone common settings.
constexpr std::size_t kFiveToneCommonWords[] = {502, 538};

} // namespace

// Both ends are included, and a last below first copies nothing. The fixed ranges from slot 1056
// up adjoin without overlapping (1056 to 1065, 1066 to 1081 and on to 1984), so making one longer
// can overwrite names that belong to another item.
void CopyCustomTagRange(RadioDataImage* radio, const RadioDataImage* data, int first, int last) {
    for (int tag = first; tag <= last; ++tag)
        CopyTag(radio, data, tag, GetCustomTagText, SetCustomTagText);
}

void CopyFixedTag0(RadioDataImage* radio, const RadioDataImage* data) {
    CopyTag(radio, data, 0, GetFixedTagText, SetFixedTagText);
}

// The channels both the radio and the data have (WrittenChannelCount), each
// with its allocation bit, its record and its name (the tag slot that stays
// with its position); the PRI-2 channel. The radio's channels beyond them
// stay as they are, switched on or off, named as they were.
void CopyChannelListItem(RadioDataImage* radio, RadioDataImage* data) {
    // One count bounds the bits, the records and the names alike, so no channel gets a new record
    // under its old name.
    const int channels = std::min(WrittenChannelCount(radio, data), kChannelCount);
    for (int n = 0; n < channels; ++n) {
        SetChAllocBit(radio, n, GetChAllocBit(data, n));
        *GetChannelRecord(radio, n) = *GetChannelRecord(data, n);
    }
    // With 100 channels these are slots 32 to 131; with none, last is 31, below first, and no name
    // is copied.
    CopyCustomTagRange(radio, data, kFirstChannelTag, kFirstChannelTag + channels - 1);
    CopyFields(radio, data, {kField_Pri2Channel});
}

void CopyGroupListItem(RadioDataImage* radio, RadioDataImage* data) {
    CopyWholeTypes(radio, data, {25, 27, 28});
    // Ends just before slot 32, the first channel name, so this item leaves the names of the
    // channels alone.
    CopyCustomTagRange(radio, data, 0, 31);
}

void CopyPowerSavingItem(RadioDataImage* radio, RadioDataImage* data) {
    // Named one by one because the front panel item has other SetMode and Portable fields, and the
    // miscellaneous item other SetMode ones, which the user may not have selected.
    CopyFields(radio, data,
               {kField_SetModeLcdContrast, kField_SetModeDimmerLevel, kField_SetModeLighting,
                kField_PortableRxLcdKeyLighting, kField_PortableLowBatteryAlert,
                kField_PortableTxLowBatteryAlert, kField_PortableLowBatteryAlertInterval,
                kField_PortableAutoPowerOff, kField_PortableLcdKeyBackLightTime,
                kField_PortableLcdKeyBackLight});
    CopyFixedTag0(radio, data);
}

void CopyFrontPanelItem(RadioDataImage* radio, RadioDataImage* data) {
    // None of these fields is in another item's list. One that moves to another item must leave
    // this list, or selecting either item would write it.
    CopyFields(radio, data,
               {kField_BackupVoxAntiTrip,
                kField_SetModeVoxDelay,
                kField_SetModePttLock,
                kField_SetModeDialLock,
                kField_SetModeKeyLock,
                kField_SetModeVoxOffset,
                kField_CommonVoxMicSelect,
                kField_CommonChSelectorChMode,
                kField_CommonKeyHoldingTime,
                kField_CommonWord12,
                kField_CommonWord14,
                kField_CommonWord16,
                kField_CommonUserLedOnTime,
                kField_CommonUserLedOffTime,
                kField_CommonMenuHangUpTime,
                kField_CommonIntMicGain,
                kField_CommonExtMicGain1,
                kField_CommonExtMicGain2Flat,
                kField_PortableRotarySelectorMode,
                kField_PortableRotarySwAction});
    CopyWholeTypes(radio, data, {20, 21});
}

void CopyKeyFunctionItem(RadioDataImage* radio, RadioDataImage* data) {
    CopyWholeTypes(radio, data, {17, 18});
}

void CopyEmergencyItem(RadioDataImage* radio, RadioDataImage* data) {
    CopyWholeTypes(radio, data, {23});
    // Type 65 is shared: only these 20 bytes go with this item, while bytes 32 to 351 go with
    // CopyDtmfDialingItem.
    CopyTypeBytes(radio, data, 65, 12, 31);
    CopyCustomTagRange(radio, data, 1903, 1935);
    CopyCustomTagRange(radio, data, 1936, 1968);
    CopyDmrEmergency(data, data);
    CopyWholeTypes(radio, data, {102});
}

void CopyPasswordItem(RadioDataImage* radio, RadioDataImage* data) {
    CopyWholeTypes(radio, data, {24});
}

void CopyDirectChannelItem(RadioDataImage* radio, RadioDataImage* data) {
    CopyWholeTypes(radio, data, {19});
}

void CopyMobileDsubItem(RadioDataImage* radio, RadioDataImage* data) {
    CopyFields(radio, data, {kField_CommonAfOutputLevel});
    CopyWholeTypes(radio, data, {22});
}

void CopyMiscellaneousItem(RadioDataImage* radio, RadioDataImage* data) {
    CopyFields(radio, data,
               {kField_SetModeByte2,
                kField_SetModeBeepLevel,
                kField_SetModeBell,
                kField_CommonPowerOnCondition,
                kField_CommonPowerOnGroup,
                kField_CommonPowerOnCh,
                kField_CommonByte5,
                kField_CommonWord6,
                kField_CommonBusyAlert,
                kField_CommonKeyBeep,
                kField_CommonPri2ChBeep,
                kField_CommonExternalPtt,
                kField_CommonRadioToRadioClone,
                kField_CommonByte8Bit6,
                kField_CommonFmScanPri2Overwrite,
                kField_CommonPrxsMode,
                kField_CommonPrxsTxTime,
                kField_CommonPrxsBeep,
                kField_CommonCtcssTailElimination,
                kField_CommonEncrCarrierFreq,
                kField_MobileHookFunction,
                kField_MobileOffHookScan,
                kField_MobileOffHookSignaling,
                kField_MobileOffHookCall4,
                kField_MobileOnHookCall5,
                kField_MobileIgnitionSense,
                kField_MobileHornAlertOneTime,
                kField_MobileByte0Bit7,
                kField_MobileHornAlertTime});
    CopyWholeTypes(radio, data, {31});
}

void CopyAnnouncementItem(RadioDataImage* radio, RadioDataImage* data) {
    // This one field is all the item changes; the announcements themselves are written by job 15.
    CopyFields(radio, data, {kField_CommonWordBit8});
}

// The radio keeps its own radio ID unless the user chose to overwrite it.
void CopyDigitalCommonItem(RadioDataImage* radio, RadioDataImage* data) {
    // Read before type 101 is copied, since that copy brings in the data's ID.
    const std::uint32_t radioId = GetDmrCommonRadioId(radio);
    CopyWholeTypes(radio, data, {101});
    // With the flag at 0 the radio's ID is put back; one outside 1 to 16776415, such as 16776416,
    // becomes 0. With any other flag value the data's ID stays.
    if (g_RadioIdOverwrite == 0)
        SetDmrCommonRadioId(radio, radioId >= 1 && radioId <= kHighestRadioId ? radioId : 0);
    CopyFields(radio, data, {kField_BackupByte20});
    CopyCustomTagRange(radio, data, 1969, 1984);
}

void CopyContactListItem(RadioDataImage* radio, RadioDataImage* data) {
    CopyWholeTypes(radio, data, {32, 100});
    // The types alone would leave the radio's old names beside the data's entries, so these 512
    // slots go with them.
    CopyCustomTagRange(radio, data, 1291, 1802);
}

void CopyTextMessageItem(RadioDataImage* radio, RadioDataImage* data) {
    // Both images need a tag buffer; when either lacks one, the radio image keeps its messages and
    // the caller is not told. Otherwise the block is replaced as a whole, with no merging of
    // single messages.
    if (radio->tagBuffer != nullptr && data->tagBuffer != nullptr)
        std::memcpy(radio->tagBuffer->bytes + kTextMessageOffset, data->tagBuffer->bytes + kTextMessageOffset,
                    kTextMessageSize);
}

void CopyDtmfDialingItem(RadioDataImage* radio, RadioDataImage* data) {
    CopyFields(radio, data,
               {kField_SpeedDialByte0Bit0, kField_SpeedDialByte0Bit1, kField_SpeedDialByte0Bit2,
                kField_SpeedDialByte0Bit3, kField_SpeedDialByte1, kField_SpeedDialByte2,
                kField_SpeedDialByte3, kField_SpeedDialByte4});
    // Starts right after the emergency item's bytes of the same type; the 320 bytes copied here
    // leave bytes 0 to 31 as they are.
    CopyTypeBytes(radio, data, 65, 32, 351);
    CopyCustomTagRange(radio, data, 1056, 1065);
}

void CopyDtmfAniItem(RadioDataImage* radio, RadioDataImage* data) {
    CopyWholeTypes(radio, data, {66});
}

void CopyDtmfPageItem(RadioDataImage* radio, RadioDataImage* data) {
    CopyWholeTypes(radio, data, {67});
}

void CopyTwoToneSettingItem(RadioDataImage* radio, RadioDataImage* data) {
    CopyWholeTypes(radio, data, {68, 69});
}

void CopyTwoToneSystemItem(RadioDataImage* radio, RadioDataImage* data) {
    // Has to run before the types are copied, so that what it fills in the data image goes across
    // with them.
    FillTwoToneBackup(data);
    CopyWholeTypes(radio, data, {9, 70, 71, 72});
    CopyCustomTagRange(radio, data, 1066, 1081);
    CopyCustomTagRange(radio, data, 1082, 1097);
}

void CopyFiveToneCommonItem(RadioDataImage* radio, RadioDataImage* data) {
    CopyFields(radio, data,
               {kField_BackupByte2Bit1, kField_BackupAccDefaultPort4, kField_BackupAccDefaultPort3,
                kField_BackupAccDefaultPort2, kField_BackupAccDefaultPort1});
    CopyWholeTypes(radio, data, {73});
    // Two bytes for each word: 502 and 503, then 538 and 539.
    for (std::size_t at : kFiveToneCommonWords)
        CopyTypeBytes(radio, data, 74, at, at + 1);
}

// The table without the two common words, which keep the radio's values.
void CopyFiveToneTableItem(RadioDataImage* radio, RadioDataImage* data) {
    // Copies bytes 0 to 501 and 504 to 537, so this item and CopyFiveToneCommonItem write no byte
    // of type 74 in common. Both ranges come from kFiveToneCommonWords, which must stay in
    // ascending order.
    CopyTypeBytes(radio, data, 74, 0, kFiveToneCommonWords[0] - 1);
    CopyTypeBytes(radio, data, 74, kFiveToneCommonWords[0] + 2, kFiveToneCommonWords[1] - 1);
}

void CopyFiveToneSystemItem(RadioDataImage* radio, RadioDataImage* data) {
    // Comes before the copy for the same reason as in the two-tone system item.
    FillFiveToneBackups(data);
    CopyWholeTypes(radio, data, {10, 11, 75, 76, 77});
    CopyCustomTagRange(radio, data, 1098, 1129);
    CopyCustomTagRange(radio, data, 1130, 1162);
}

void CopyFiveToneStatusItem(RadioDataImage* radio, RadioDataImage* data) {
    // These 100 slots end right before slot 1903, where the emergency item's names begin.
    CopyCustomTagRange(radio, data, 1803, 1902);
    CopyWholeTypes(radio, data, {187});
}

void CopySdl1200CommonItem(RadioDataImage* radio, RadioDataImage* data) {
    // Stops at byte 1075, short of the 16 bytes from 1088 on that CopyTelvexItem takes from the
    // same type.
    CopyTypeBytes(radio, data, 78, 0, 1075);
}

void CopySdl1200SystemItem(RadioDataImage* radio, RadioDataImage* data) {
    // These are 1024 bytes; when this item alone is copied, the first 32 bytes and everything from
    // 1056 on keep the radio's values.
    CopyTypeBytes(radio, data, 78, 32, 1055);
}

void CopySdl1200CallItem(RadioDataImage* radio, RadioDataImage* data) {
    CopyWholeTypes(radio, data, {79});
    CopyCustomTagRange(radio, data, 1163, 1290);
}

void CopyScanSettingItem(RadioDataImage* radio, RadioDataImage* data) {
    CopyWholeTypes(radio, data, {29, 30});
}

// The two settings of each of the 32 search lists.
void CopySearchSettingItem(RadioDataImage* radio, RadioDataImage* data) {
    // The row count in each field takes CopyFields through the lists, so no loop is needed here.
    CopyFields(radio, data, {kField_ScanListRssiThreshold, kField_ScanListResearchTime});
}

void CopyTelvexItem(RadioDataImage* radio, RadioDataImage* data) {
    // Type 78 must have at least 1104 bytes, or CopyTypeBytes leaves the radio's bytes untouched.
    CopyTypeBytes(radio, data, 78, 1088, 1103);
}
