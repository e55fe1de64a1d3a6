#pragma once
// Firmware that lies beside the program and is newer than the radio's: after
// a write HS730 offers to hand it to the firmware writer. Containers
// ("KPR-480_" or "KB482_" ... ".ZU7") carry the CPU and DSP versions on their
// second line, or else in their names; boot files ("KPR-480_BOOT_" or
// "KB482_BOOT_" ... ".ais") in their names.
#include "data/image/RadioDataImage.h"

#include <string>

// Fills the names (without folder) of the newest container and boot file
// that are newer than the radio the image describes; a name stays empty when
// none is. True when either was found. Badly named files are passed over,
// and so is whatever cannot be read as a regular file (a FIFO, a link to
// nothing, a file without read permission) and a file far larger than any
// of its kind can be: a name alone never makes an update.
bool FindFirmwareFiles(std::string& container, const RadioDataImage* image, std::string& bootFile);
