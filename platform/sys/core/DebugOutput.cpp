/*
 * Hands debug text to the installed sink or, when there is none, to standard error if the
 * environment asks for it.
 */
#include "platform/sys/core/DebugOutput.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace {
std::mutex g_sinkLock;
DebugOutputSink g_sink;
} // namespace

void SetDebugOutputSink(DebugOutputSink sink) {
    std::lock_guard<std::mutex> lock(g_sinkLock);
    g_sink = std::move(sink);
}

void OutputDebugString(std::string_view text) {
    // The sink runs under this lock, so it must not call back into these functions.
    std::lock_guard<std::mutex> lock(g_sinkLock);
    if (g_sink) {
        g_sink(text);
        return;
    }
    // Looked up once, at the first text that finds no sink.
    static const bool toStderr = std::getenv("HS_DEBUG_OUTPUT") != nullptr;
    if (toStderr)
        std::fwrite(text.data(), 1, text.size(), stderr);
}

void DebugPrintf(const char* format, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, format);
    // Longer text is cut to 1023 characters.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    OutputDebugString(buffer);
}
