#pragma once
// Every failure of the firmware writer is a result code that is also the id
// of the string resource shown for it; IDS_ZU7_COMPLETE is a normal end.
#include "resources/ResourceIds.h"

namespace zu7 {

inline constexpr int kResultOk = 0;
inline constexpr int kResultCompleted = IDS_ZU7_COMPLETE;
// "The file cannot be opened."
inline constexpr int kResultCannotOpen = IDS_ZU7_CANNOT_OPEN_FILE;
// A damaged or incomplete input file.
inline constexpr int kResultBadFile = IDS_ZU7_BAD_FILE_FORMAT;
// The serial port cannot be opened.
inline constexpr int kResultPortOpen = IDS_ZU7_PORT_OPEN_ERROR;
// The firmware is for another product.
inline constexpr int kResultProduct = IDS_ZU7_PRODUCT_ERROR;
// The radio never came up in its writing mode.
inline constexpr int kResultPowerOn = IDS_ZU7_TIME_OUT_ERROR;
// The boot flash tool is absent or failed.
inline constexpr int kResultBootToolMissing = IDS_ZU7_BOOT_WRITER_NOT_FOUND;
// A signal ended the boot flash tool (it crashed, or was killed).
inline constexpr int kResultBootToolStopped = IDS_ZU7_BOOT_WRITER_STOPPED;
// The radio's boot version could not be read.
inline constexpr int kResultBootVersionRead = IDS_ZU7_WRITING_ERROR_2;
// A boot image name for no radio of ours; a boot image older than its model allows.
inline constexpr int kResultBootName = 237;
inline constexpr int kResultBootVersion = 238;
// The radio link's own codes: no answer, short answer, bad sum, not
// acknowledged (a refused flash or write among them); the user cancelled a
// command; the radio refused (NAK) to give a data type.
inline constexpr int kResultCommError = IDS_ZU7_TIMEOUT_ERROR_1;
inline constexpr int kResultCancelled = IDS_ZU7_FLASH_WRITING_ERROR_1;
inline constexpr int kResultNak = IDS_ZU7_WRITING_ERROR;
// The radio refused, asked again, to give data the write decides on or
// writes back: nothing is decided or written on bytes nobody read.
inline constexpr int kResultRadioRefused = IDS_ZU7_RADIO_REFUSED;

} // namespace zu7
