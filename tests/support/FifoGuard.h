#pragma once
// A FIFO, and a guard for work that must never wait on one: opening a FIFO
// for reading waits until something opens it for writing. Should the work
// still run after the limit, the guard opens the writing end, which lets a
// waiting open go on (the reader then finds the FIFO empty), and notes that
// it had to, so a fault fails the test instead of hanging it.
#include "platform/win/testing/Patience.h"

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class FifoGuard {
public:
    explicit FifoGuard(std::string path) : m_path(std::move(path)) {
        m_made = ::mkfifo(m_path.c_str(), 0600) == 0;
    }

    bool Made() const { return m_made; }

    // True when the work ended within the limit without being let go.
    bool RunsWithoutWaiting(const std::function<void()>& work, std::chrono::milliseconds limit = Patience()) {
        bool done = false;
        bool freed = false;
        std::mutex mutex;
        std::condition_variable ended;
        std::thread guard([&] {
            std::unique_lock lock(mutex);
            if (ended.wait_for(lock, limit, [&] { return done; }))
                return;
            while (!done) {
                lock.unlock();
                const int fd = ::open(m_path.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    ::close(fd);
                    freed = true;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                lock.lock();
            }
        });
        work();
        {
            std::lock_guard lock(mutex);
            done = true;
        }
        ended.notify_all();
        guard.join();
        return !freed;
    }

private:
    std::string m_path;
    bool m_made = false;
};
