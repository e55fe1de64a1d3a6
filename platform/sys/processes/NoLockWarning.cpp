/*
 * Builds one warning sentence from the places the lock walked: the first joins with "in", later
 * ones with "or", none gives "anywhere".
 */
#include "platform/sys/processes/NoLockWarning.h"

std::string NoLockWarning(const std::string& program, const ProgramLock& lock) {
    std::string places;
    for (const std::string& place : lock.Places())
        places += (places.empty() ? " in " : " or ") + place;
    return program + " could not take its single-copy lock" + (places.empty() ? " anywhere" : places) +
           ", so another copy of " + program + " may be running.";
}
