#pragma once
// The system call a thread is blocked in, as the system shows it: its
// number and its first arguments. A test waits on it for a thread or a
// program to have come to a wait it cannot report itself (a program stopped
// there, a thread inside a call that blocks), instead of waiting a while.
#include <sys/types.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

struct BlockedCall {
    long number = -1;
    std::vector<std::uint64_t> arguments;
};

// None while the thread runs, or once it has gone.
inline std::optional<BlockedCall> BlockedCallOf(pid_t pid, pid_t thread) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/task/" + std::to_string(thread) + "/syscall");
    BlockedCall call;
    if (!(file >> call.number) || call.number < 0)
        return std::nullopt; // "running"; -1 outside any call
    for (std::string argument; call.arguments.size() < 6 && file >> argument;)
        call.arguments.push_back(std::stoull(argument, nullptr, 16));
    return call;
}
