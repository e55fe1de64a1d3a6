/*
 * Hands out the version numbers the build passes in as macros, singly or as text, and refuses to
 * compile without the major one.
 */
#include "share/program/ProgramVersion.h"

#include "platform/sys/core/TextUtil.h"

#ifndef HS_VERSION_MAJOR
#error "the build passes the program version"
#endif

int GetProgramFileVersion(int* major, int* minor, int* third) {
    // Nothing is stored unless all three pointers are given, so no caller gets part of a version.
    if (!major || !minor || !third)
        return 0;
    *major = HS_VERSION_MAJOR;
    *minor = HS_VERSION_MINOR;
    *third = HS_VERSION_PATCH;
    return 1;
}

std::string FormatFileVersion(int major, int minor, int third) {
    return third == 0 ? FormatString("%d.%02d", major, minor)
                      : FormatString("%d.%02d.%02d", major, minor, third);
}

std::string GetProgramVersionText() {
    int major = 0, minor = 0, third = 0;
    if (!GetProgramFileVersion(&major, &minor, &third))
        return "0.00";
    return FormatFileVersion(major, minor, third);
}
