#pragma once
// Option tables that only the channel grids use: the announcement type and
// number of the channel grid and the LTR group grid, the LTR group grid's
// signalling type and decode-LED colour, and the working table behind the
// channel grid's "W/N" column.
#include "data/image/RadioDataImage.h"
#include "share/tables/OptionItem.h"

// Channel grid, column 45: {0 "--", 1 "CH", 2 "User", 3 "Beep"}.
OptionTable& AnnounceTypeOptions();
constexpr int kAnnounceTypeUserRow = 2;
constexpr int kAnnounceTypeUser = 2;
// Channel grid, column 46: keys 17-63 labelled "0"-"46" (keys 0-16 absent).
OptionTable& AnnounceNumberOptions();
constexpr int kAnnounceNumberFirstKey = 17;
// The Announce No. list of a channel whose announce type is not "User".
OptionTable& AnnounceNumberNoneOptions();

// LTR group grid: signalling type (keys 3 and 5 absent, 7 before 6),
// decode-LED colour (listed Yellow, Green, Red although keyed 3, 2, 1),
// announcement type (255 is "none") and number (255 "-", 0-16).
OptionTable& LtrSignalingTypeOptions();
OptionTable& DecodeLedColorOptions();
OptionTable& LtrAnnounceTypeOptions();
OptionTable& LtrAnnounceNumberOptions();

// The channel grid's W/N column table: five rows of room, rewritten in place
// by FillChannelGridWidthOptions each time the grid is built, so pointers to
// it stay valid.
OptionTable& ChannelGridWidthOptions();
// The rows of ChannelWidthCodeOptions with their end row, without "W4" (key
// 1) on a radio of band type 4 and frequency type 3.
void FillChannelGridWidthOptions(const RadioDataImage* image);
// The same rows into another table of five rows of room.
void FillWidthOptionsFor(const RadioDataImage* image, OptionTable& target);
