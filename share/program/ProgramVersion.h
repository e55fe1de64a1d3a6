#pragma once
// The version of the running program, as the build stamped it.
#include <string>

// Fills the three numbers of the program's file version; returns 1 on
// success, 0 when the version is not known.
int GetProgramFileVersion(int* major, int* minor, int* third);
// "%d.%02d" of major and minor, with ".%02d" of the third number when it is
// not 0: 5.2.0 gives "5.02", 1.2.3 gives "1.02.03".
std::string FormatFileVersion(int major, int minor, int third);
// The running program's version text; "0.00" when it is not known.
std::string GetProgramVersionText();
