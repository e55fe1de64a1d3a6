/*
 * Writes the text and a newline to standard error, then flushes.
 */
#include "platform/sys/core/ErrorOutput.h"

#include <cstdio>

void WriteErrorLine(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
}
