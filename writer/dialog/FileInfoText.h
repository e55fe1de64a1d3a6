#pragma once
// The information box of a firmware container: its product name, firmware
// version and checksum, and its other texts when it has them, framed by
// lines of "*", every line 62 characters wide and ended by "\n".
#include "writer/files/FWFileInfo.h"

#include <string>

namespace zu7 {

// The labels come from the string table (170, 173, 174, 175, 178).
std::string FormatFileInfoText(const FWFileInfo& info);

} // namespace zu7
