#pragma once
// Every failure of the firmware writer is a result code that is also the id
// of the string resource shown for it; 193 is a normal end.
namespace zu7 {

inline constexpr int kResultOk = 0;
inline constexpr int kResultCompleted = 193;
inline constexpr int kResultCannotOpen = 220;      // "The file cannot be opened."
inline constexpr int kResultBadFile = 221;         // a damaged or incomplete input file
inline constexpr int kResultPortOpen = 222;        // the serial port cannot be opened
inline constexpr int kResultProduct = 225;         // the firmware is for another product
inline constexpr int kResultPowerOn = 233;         // the radio never came up in its writing mode
inline constexpr int kResultBootToolMissing = 236; // the boot flash tool is absent or failed
inline constexpr int kResultBootVersionRead = 256; // the radio's boot version could not be read
inline constexpr int kResultBootName = 237;        // a boot image name for no radio of ours
inline constexpr int kResultBootVersion = 238;     // a boot image older than its model allows
// The radio link's own codes.
inline constexpr int kResultCommError = 226; // no answer, short answer, bad sum, not acknowledged
inline constexpr int kResultCancelled = 229; // the user cancelled a command
inline constexpr int kResultNak = 255;       // the radio answered NAK

} // namespace zu7
