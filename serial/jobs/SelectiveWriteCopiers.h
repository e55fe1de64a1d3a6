#pragma once
// What each item of the selective write carries from the data image (the
// user's data) into the radio image (what the radio holds): whole data
// types, single fields through their accessors, byte ranges and tag names.
// Everything an item does not name keeps the radio's value. A copier may
// first derive a data type within the data image from the types it is made
// of, as the full write does, so that the radio gets the value the write
// would have sent; the job leaves such a type out when the data do not hold
// what it is made of (CopiedBlockTable).
#include "data/image/RadioDataImage.h"

using SelectiveCopier = void (*)(RadioDataImage* radio, RadioDataImage* data);

// Tag names: the source tag's bytes up to its first 0xFF (at most 32), of
// which at most the first 8 go into the same tag of the destination, the
// rest of its 32 bytes 0xFF.
void CopyCustomTagRange(RadioDataImage* radio, const RadioDataImage* data, int first, int last);
void CopyFixedTag0(RadioDataImage* radio, const RadioDataImage* data);

void CopyChannelListItem(RadioDataImage* radio, RadioDataImage* data);
void CopyGroupListItem(RadioDataImage* radio, RadioDataImage* data);
void CopyPowerSavingItem(RadioDataImage* radio, RadioDataImage* data);
void CopyFrontPanelItem(RadioDataImage* radio, RadioDataImage* data);
void CopyKeyFunctionItem(RadioDataImage* radio, RadioDataImage* data);
void CopyEmergencyItem(RadioDataImage* radio, RadioDataImage* data);
void CopyPasswordItem(RadioDataImage* radio, RadioDataImage* data);
void CopyDirectChannelItem(RadioDataImage* radio, RadioDataImage* data);
void CopyMobileDsubItem(RadioDataImage* radio, RadioDataImage* data);
void CopyMiscellaneousItem(RadioDataImage* radio, RadioDataImage* data);
void CopyAnnouncementItem(RadioDataImage* radio, RadioDataImage* data);
void CopyDigitalCommonItem(RadioDataImage* radio, RadioDataImage* data);
void CopyContactListItem(RadioDataImage* radio, RadioDataImage* data);
void CopyTextMessageItem(RadioDataImage* radio, RadioDataImage* data);
void CopyDtmfDialingItem(RadioDataImage* radio, RadioDataImage* data);
void CopyDtmfAniItem(RadioDataImage* radio, RadioDataImage* data);
void CopyDtmfPageItem(RadioDataImage* radio, RadioDataImage* data);
void CopyTwoToneSettingItem(RadioDataImage* radio, RadioDataImage* data);
void CopyTwoToneSystemItem(RadioDataImage* radio, RadioDataImage* data);
void CopyFiveToneCommonItem(RadioDataImage* radio, RadioDataImage* data);
void CopyFiveToneTableItem(RadioDataImage* radio, RadioDataImage* data);
void CopyFiveToneSystemItem(RadioDataImage* radio, RadioDataImage* data);
void CopyFiveToneStatusItem(RadioDataImage* radio, RadioDataImage* data);
void CopySdl1200CommonItem(RadioDataImage* radio, RadioDataImage* data);
void CopySdl1200SystemItem(RadioDataImage* radio, RadioDataImage* data);
void CopySdl1200CallItem(RadioDataImage* radio, RadioDataImage* data);
void CopyScanSettingItem(RadioDataImage* radio, RadioDataImage* data);
void CopySearchSettingItem(RadioDataImage* radio, RadioDataImage* data);
void CopyTelvexItem(RadioDataImage* radio, RadioDataImage* data);
