#pragma once
// Reading a file that a user picked from a folder. Only regular files are
// read: opening a FIFO for reading waits until something writes into it,
// and a device or a socket is no file of ours, so the open itself never
// waits and anything else is refused.
#include <string>

// The whole file; false when it is not a regular file or cannot be read.
bool ReadRegularFile(const std::string& nativePath, std::string& bytes);
