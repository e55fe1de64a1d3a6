#pragma once
// Whether some process of this machine runs a given program, judged by the
// file name of its executable; used to leave an outside tool alone that the
// user already has open.
#include <string>

bool IsProgramRunning(const std::string& fileName);
