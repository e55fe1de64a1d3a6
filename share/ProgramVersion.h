#pragma once
// The version of the running program, as the build stamped it.

// Fills the three numbers of the program's file version; returns 1 on
// success, 0 when the version is not known.
int GetProgramFileVersion(int* major, int* minor, int* third);
