/*
 * Hands out the version numbers set at build time, and writes none if a pointer is null.
 */
#include "share/ProgramVersion.h"

#ifndef HS_VERSION_MAJOR
#error "the build passes the program version"
#endif

int GetProgramFileVersion(int* major, int* minor, int* third) {
    if (!major || !minor || !third)
        return 0;
    *major = HS_VERSION_MAJOR;
    *minor = HS_VERSION_MINOR;
    *third = HS_VERSION_PATCH;
    return 1;
}
