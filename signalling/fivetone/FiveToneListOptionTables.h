#pragma once
// The value lists of the 5-tone encode and decode lists (the group row's
// label and the transpond chooser's title are the system list's, which
// translates them). Each table is built
// once, at start-up (BuildFiveToneListTables), and lives as long as the
// program; a list translates them in place when it sets up its grid.
#include "share/tables/OptionItem.h"

#include <string>

// Encode Mute Mode: 3 "-----", 1 "Open", 2 "Close" (no row for 0).
OptionTable& FiveToneEncodeMuteModeOptions();

// Transpond Code, one key for bytes 20-23 of a decode entry (FiveToneTranspondKey):
// 0 "------", 768 + k "ENC Code k+1" (k = 0-31), 256 "Call Code", 512 "ID Code",
// 1024 "Caller ID", then the twelve alert tones 1792 + 16 x tone + (count - 1).
OptionTable& FiveToneDecodeTranspondCodeOptions();
// 0 "------", 2 "Decode", 1 "ID".
OptionTable& FiveToneDecodeDecIdDispOptions();
// 0 "-----", 1 "OFF", 3 "ON", 2 "Blink".
OptionTable& FiveToneDecodeCallDispOptions();
// 0 "-----", 1 "Close", 3 "Open".
OptionTable& FiveToneDecodeMuteModeOptions();
// 0 "-----", 2 "Scan", 1 "Drop".
OptionTable& FiveToneDecodeScanOptions();
// 0 "------", 2 "Kill", 1 "Stun", 3 "Revive".
OptionTable& FiveToneDecodeStunOptions();
// 0 "------", 255 "OFF" (a lit mode without a colour), 1 "Lighting",
// 2-4 the flash speeds, 5 "User".
OptionTable& FiveToneDecodeLedModeOptions();
// 1 "Red", 2 "Green", 3 "Yellow".
OptionTable& FiveToneDecodeLedColorOptions();
// 0 "-----", 1 "Single", 2 "Step", 3 "Repeat".
OptionTable& FiveToneDecodeAlertModeOptions();
// 0 "Endless", then k "k times" for k = 2-15.
OptionTable& FiveToneDecodeAlertRepeatOptions();
// 0 "-", then k the k-th letter "A"-"J" for k = 1-10.
OptionTable& FiveToneDecodeAlertBeepOptions();
// 0 "----", 3 "ON", 2 "OFF".
OptionTable& FiveToneDecodeAccControlOptions();

// {0 "------"}: the LED colour cell while no colour applies; never translated.
OptionTable& FiveToneDecodeLedOffOptions();
// The Alert Repeat cell while the alert mode is not Repeat; never translated.
const std::string& FiveToneDecodeNoRepeatText();

// The keys the lists' rules name.
enum : int {
    kFiveToneEncodeMuteModeFirst = 3,
    kFiveToneLedModeBlank = 0,
    kFiveToneLedModeOff = 255,
    kFiveToneLedModeLighting = 1,
    kFiveToneLedColorYellow = 3,
    kFiveToneAlertModeRepeat = 3,
    kFiveToneAlertRepeatEndless = 0,
    kFiveToneAlertBeepNone = 0,
};

// The Transpond Code kinds of byte 20.
enum : int {
    kFiveToneTranspondEncodeCode = 3,
    kFiveToneTranspondAlertTone = 7,
};

// The four Transpond Code bytes of a decode entry.
struct FiveToneTranspondBytes {
    int kind = 0;  // byte 20
    int low = 0;   // byte 21, alert-tone count
    int high = 0;  // byte 22, alert tone
    int value = 0; // byte 23, encode entry
};
// The key the bytes show: 768 + value for an encode code, 1792 + 16 x
// (high mod 16) + (low mod 16) for an alert tone, kind x 256 otherwise.
int FiveToneTranspondKey(const FiveToneTranspondBytes& bytes);
// A chosen key into the bytes: the kind, then only the bytes that kind uses.
void SetFiveToneTranspondKey(FiveToneTranspondBytes& bytes, int key);

void BuildFiveToneListTables();
