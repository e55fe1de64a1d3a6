#pragma once
// Whether the data hold what a setting reads. A setting read from a block
// the data do not hold (the file lacked it, or the radio did not give it to
// an Upload) has no value: the screens show it blank and take no change of
// it. A setting of one field asks HoldsFieldRow; these name the records a
// setting lies in and the settings that read more than one block.
#include "data/fields/GetterFields.h"
#include "data/image/RadioDataImage.h"

// A channel's record, in one of the channel data blocks.
bool HoldsChannelRecord(const RadioDataImage* image, int channel);
// A channel's tag: its record, which names the custom tag slot, and the slot.
bool HoldsChannelTag(const RadioDataImage* image, int channel);
// A group's record: its kind, member count, switches, PRI-2 position and tag number.
bool HoldsZoneRecord(const RadioDataImage* image, int zone);
// A group's tag: its record, which names the custom tag, and the tag.
bool HoldsZoneTag(const RadioDataImage* image, int zone);
// A setting read by its getter: the block the getter's field lies in. A
// field of the byte or flash area lies in no block and is always held; so
// is the value of a getter no field table declares.
bool HoldsSetting(const RadioDataImage* image, FieldValueGetter get);
