#pragma once
// What a later copy of a program that hands its message to the first copy
// is doing, seen from outside: its connections at the first copy's socket,
// and whether it waits for the answer. A test waits on these for a later
// copy that has sent its message to a first copy that does not read yet
// (stopped, or not yet listening), instead of waiting a while for it.
#include "support/BlockedCall.h"

#include <sys/syscall.h>

#include <fstream>
#include <string>

// The connections at a listening local socket, waiting to be accepted or
// accepted and not yet closed (the listening socket aside).
inline int ConnectionsAt(const std::string& socketPath) {
    const std::string path = " " + socketPath;
    std::ifstream table("/proc/net/unix");
    int count = -1;
    for (std::string line; std::getline(table, line);)
        count += line.ends_with(path);
    return count;
}

// Whether the thread waits in poll on a single descriptor. A later copy
// waits so only for the first copy's answer, once its message has gone
// whole: its connection and its sends never wait (the socket takes a
// message at once).
inline bool AwaitsAnAnswer(pid_t pid, pid_t thread) {
    const std::optional<BlockedCall> call = BlockedCallOf(pid, thread);
    if (!call || call->arguments.size() < 2 || call->arguments[1] != 1)
        return false;
#ifdef SYS_poll
    if (call->number == SYS_poll)
        return true;
#endif
    return call->number == SYS_ppoll;
}
