/*
 * Answers whether the image holds a record, tag or setting by finding the data block it lies in.
 * The tag checks build on the record checks, as the record says which tag slot to look at.
 */
#include "data/types/HeldReads.h"

#include "data/channels/ChannelRecord.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/groups/ZoneChannelList.h"
#include "data/image/TagNames.h"
#include "data/types/DataTypeRegistry.h"

bool HoldsChannelRecord(const RadioDataImage* image, int channel) {
    // The range test comes first because a negative channel would become a huge row in the
    // unsigned cast.
    return IsChannel(channel) &&
           HoldsFieldRow(image, kField_ChannelTagIndex, static_cast<std::uint32_t>(channel));
}

bool HoldsChannelTag(const RadioDataImage* image, int channel) {
    // The slot number is read from the record, so it means something only once the record is held.
    return HoldsChannelRecord(image, channel) && HoldsCustomTag(image, ChannelTagSlot(image, channel));
}

bool HoldsZoneRecord(const RadioDataImage* image, int zone) {
    return zone >= 0 && zone < kZoneCount &&
           HoldsFieldRow(image, kField_ZoneTagNumber, static_cast<std::uint32_t>(zone));
}

bool HoldsZoneTag(const RadioDataImage* image, int zone) {
    return HoldsZoneRecord(image, zone) && HoldsCustomTag(image, ZoneTagSlot(image, zone));
}

bool HoldsSetting(const RadioDataImage* image, FieldValueGetter get) {
    const GetterField* field = FindGetterField(get);
    if (field == nullptr)
        return true;
    const std::uint16_t id = DataTypeAtImageOffset(field->offset);
    return id == kDataTypeTableEnd || image->Holds(id);
}
