#pragma once
// Debugger output (the target of DebugPrintf and OutputDebugString). Nothing
// is shown unless HS_DEBUG_OUTPUT is set in the environment (then it goes to
// standard error) or a sink is installed, as tests do to read what was sent.
#include <functional>
#include <string_view>

using DebugOutputSink = std::function<void(std::string_view)>;

void OutputDebugString(std::string_view text);
void DebugPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Installs a sink; an empty function restores the default.
void SetDebugOutputSink(DebugOutputSink sink);
