#pragma once
// The column rules behind the channel grid's cell operations: one text rule
// and one store rule per column.
#include "channels/cells/ChannelCell.h"

#include <string>

std::string ComputeColumnText(const ChannelCell& cell);
void StoreColumnText(const ChannelCell& cell, const std::string& text);

// Column numbers the rules refer to by name.
namespace ChannelColumn {
constexpr int kChNo = 0;
constexpr int kP2 = 1;
constexpr int kDigAna = 2;
constexpr int kTag = 4;
constexpr int kInfo = 5;
constexpr int kRxFrequency = 6;
constexpr int kTxFrequency = 7;
constexpr int kColorCode = 8;
constexpr int kDirectMode = 9;
constexpr int kRxGroupList = 14;
constexpr int kSubAudioDec = 17;
constexpr int kSubAudioEnc = 18;
constexpr int kAni = 19;
constexpr int kSignalingType = 20;
constexpr int kSignalingNo = 21;
constexpr int kPrxs = 23;
constexpr int kScanGroup = 24;
constexpr int kScanAllocation = 25;
constexpr int kAutoScan = 26;
constexpr int kAutoSearch = 27;
constexpr int kTot = 33;
constexpr int kEmergencySystem = 34;
constexpr int kVox = 36;
constexpr int kAllowInterruption = 37;
constexpr int kPrivacy = 38;
constexpr int kEncryptionCode = 39;
constexpr int kTalkAround = 40;
constexpr int kLockOut = 41;
constexpr int kAnnounceType = 45;
constexpr int kAnnounceNo = 46;
constexpr int kContactNo = 16;
constexpr int kLast = 60;
} // namespace ChannelColumn
