#pragma once
// What a program tells its user when it runs without its single-copy lock
// because no place would take it: nothing then keeps a second copy out.
#include "platform/sys/processes/ProgramLock.h"

#include <string>

// "HS730 could not take its single-copy lock in /tmp/hs730-1000 or
// /home/ann/.cache/hs730/desk, so another copy of HS730 may be running."
std::string NoLockWarning(const std::string& program, const ProgramLock& lock);
