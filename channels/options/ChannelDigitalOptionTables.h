#pragma once
// The digital, scan and signalling settings of a channel as the channel
// screens show them. Rows meaning "none" come first and use a value outside
// the counted range (255, 65535, 256), except the privacy and encryption
// codes, which use 0.
#include "share/tables/OptionItem.h"

OptionTable& DigitalAnalogCodeOptions(); // {0 "D", 1 "A"}
OptionTable& DigitalAnalogOptions();     // {0 "Digital", 1 "Analog"}
OptionTable& ColorCodeOptions();         // 0-15
OptionTable& TimeSlotOptions();          // {0 "1", 1 "2"}
OptionTable& RxGroupListOptions();       // 255 "-", 0-15 "1"-"16"
OptionTable& ContactNumberOptions();     // 65535 "-", 0-31 "1"-"32"
OptionTable& TimingLeaderOptions();
OptionTable& PrivacyCodeOptions();    // 0 "-", 1-3
OptionTable& EncryptionCodeOptions(); // 0 "-", 1-16
OptionTable& SignalingTypeCodeOptions();
// Two lists in one: rows 0-31 the system numbers "1"-"32" (keys 0-31), rows
// 32-35 the four choices of signalling type 5 (keys 0-3 again), so a lookup
// by key always finds rows 0-3 first.
OptionTable& SignalingNumberOptions();
OptionTable& SignalingNumberOptions2(); // the same rows, a second table
OptionTable& ScanGroupCodeOptions();    // 255 "CG", 0-31 "1"-"32"
OptionTable& AutoScanCodeOptions();     // {0 "-", 1 "SC", 2 "GS"}
// 256 "-" (off), 0-31 "Group 1"-"Group 32": the stored selection is
// off * 256 + list.
OptionTable& AutoSearchGroupOptions();

constexpr int kSignalingTypeFiveFirstRow = 32;
constexpr int kSignalingTypeFiveRows = 4;
constexpr int kAutoSearchOff = 256;
