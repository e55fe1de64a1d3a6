#pragma once
// Values of a channel record and of the page's option keys that several
// parts of the channel information page compare with or store.
inline constexpr int kNarrow = 2;             // W/N: narrow
inline constexpr int kHighestColorCode = 15;  // not in direct mode
inline constexpr int kSignalingNone = 0;      // signalling type
inline constexpr int kSignalingFiveTone = 2;  // signalling type "5T"
inline constexpr int kSignalingSdl = 4;       // signalling type SDL1200
inline constexpr int kSignalingType5 = 5;     // signalling type 5
inline constexpr int kAniDtmf = 1;            // ANI type
inline constexpr int kAniSdl1200 = 2;         // ANI type
inline constexpr int kAutoSearchOffKey = 256; // the Auto Search list's "Off"
