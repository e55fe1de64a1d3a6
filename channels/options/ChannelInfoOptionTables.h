#pragma once
// Option tables of the channel information page (screen 143): the fixed
// lists of its combos, and the working tables it refills in place each time
// it fills its combos (pointers to them stay valid; each keeps its last
// fill). Every key is the value stored in the field the reading combo
// edits. Other channel screens share the Scan Group table.
#include "data/image/RadioDataImage.h"
#include "share/tables/OptionItem.h"

// Byte 22: 255 "CurrentGrp", then "Group-1" to "Group-32" (keys 0-31). A
// screen offers the first (Max Group + 1) rows.
OptionTable& ScanGroupOptions();
constexpr int kScanGroupCurrent = 255;

// Fixed tables, by the combo that shows them.
OptionTable& VoxModeOptions();        // 2116, word 1 bits 10-11
OptionTable& EncryptionModeOptions(); // 2117, word 1 bits 8-9
OptionTable& SignalingTypeOptions();  // 2110 through InfoSignalingTypeOptions
OptionTable& AutoScanOptions();       // 2114, word 1 bits 6-7
OptionTable& LockoutEmptyOptions();   // 2118 before a channel is shown
OptionTable& ToneLockoutOptions();    // 2118 for an analog channel
// 2118 for a digital channel: its end row carries "TX Interrupt" and two
// rows of key -1 follow it that no lookup reaches.
OptionTable& ColorCodeLockoutOptions();
// The visible rows of ColorCodeLockoutOptions, copied over them when the
// page opens on a digital channel.
OptionTable& ColorCodeLockoutBaseOptions();
OptionTable& PreEmphasisOptions(); // 2120, "Disable" (key 1) first
OptionTable& DeEmphasisOptions();  // 2121, "Disable" (key 1) first
OptionTable& FlatTxOptions();      // 2122, "Flat" (key 0) first
OptionTable& FlatRxOptions();      // 2123, "Normal" (key 1) first
OptionTable& TxHpfOptions();
OptionTable& TxSplOptions();
OptionTable& RxHpfOptions();
OptionTable& RxSplOptions();
// "REF 1" to "REF 8" (keys 0-7); the page shows copies in which key 0 reads
// "Standard" (StandardLabelOptions).
OptionTable& ChannelTxPllRefOptions();
OptionTable& ChannelRxPllRefOptions();
OptionTable& StandardLabelOptions(); // 3901 "Standard"
constexpr int kStandardLabelKey = 3901;
OptionTable& DsubAfTxSelectOptions();   // 2130, word 2 bit 6
OptionTable& SurveillanceOptions();     // 2132-2134
OptionTable& PrxsOptions();             // 2135
OptionTable& DsubAfInputLevelOptions(); // 2137
OptionTable& PriorityMicOptions();      // 2138, word 2 bit 6
OptionTable& ChannelStatusOptions();    // 2139, "Not Used" (key 1) first
// 2140: key = announce type x 256 + announce number: "--", "CH No.",
// "No.0" (529) to "No.46" (575), "BEEP" (768).
OptionTable& AnnounceOptions();
// 2146: 0 "Current", "Emg Sys-1" to "Emg Sys-16", 240 "Disable" last.
OptionTable& InfoEmergencySystemOptions();
constexpr int kInfoEmergencyDisable = 240;

// Working tables.
// 2101: the W/N rows, without "W4" on a radio of band type 4 and frequency type 3.
OptionTable& InfoWidthOptions();
void FillInfoWidthOptions(const RadioDataImage* image);
// 2110: the signalling types, "Page" only on a display type of 2, 3, 5 or 6.
OptionTable& InfoSignalingTypeOptions();
void FillInfoSignalingTypeOptions(const RadioDataImage* image);
// Contacts 1-32 in use as {n - 1, "n"}, and the Contact No. list built from
// them behind {65535 "Disable"}.
OptionTable& InfoValidContactOptions();
OptionTable& InfoContactNumberOptions();
void FillInfoContactOptions(const RadioDataImage* image);
// 2149: "-" (256), then "Group z + 1" for each group of kind 6.
OptionTable& InfoAutoSearchOptions();
void FillInfoAutoSearchOptions(const RadioDataImage* image);

// Lists the page builds for itself: the first Max Group + 1 Scan Group rows,
// and Auto Scan without "Group Scan" when the radio has one group.
OptionTable InfoScanGroupList(const RadioDataImage* image);
OptionTable InfoAutoScanList(const RadioDataImage* image);
// A page's own copy of a PLL REF table with the label of key 0 replaced.
OptionTable InfoPllRefCopy(const OptionTable& source, const std::string& standardLabel);
