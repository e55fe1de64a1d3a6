#pragma once
// One open wave output: the queue of buffers handed to it, its position and
// the done notices. The kinds of output (an audio sink, the null device)
// only say how queued bytes are played and when they have been.
#include "platform/win/sound/WaveOut.h"

#include <cstdint>
#include <deque>
#include <memory>

class WaveOutDevice {
public:
    virtual ~WaveOutDevice() = default;

    // The default output of the machine, or the null device where there is
    // none or the null device was asked for.
    // Null when the output cannot play the format.
    static std::unique_ptr<WaveOutDevice> Make(const WAVEFORMATEX& format, HWND callback);

    MMRESULT Write(WAVEHDR* header);
    void Pause();
    void Restart();
    void Reset();
    bool HasQueued() const { return !m_queue.empty(); }
    std::uint64_t Position() const { return m_position; }

protected:
    WaveOutDevice(const WAVEFORMATEX& format, HWND callback) : m_format(format), m_callback(callback) {}

    // Starts or continues playing what is queued; only while not paused.
    virtual void Play() = 0;
    // Holds playing where it is, until Play.
    virtual void Suspend() = 0;
    // Stops at once and forgets what was handed to the output.
    virtual void Halt() = 0;

    // The output has played this many bytes since the last reset: every
    // buffer that ends there or before is done and reported.
    void PlayedUpTo(std::uint64_t position);

    const std::deque<WAVEHDR*>& Queue() const { return m_queue; }
    // Where the first queued buffer starts in the played stream.
    std::uint64_t QueueStart() const { return m_queueStart; }
    bool Paused() const { return m_paused; }
    const WAVEFORMATEX& Format() const { return m_format; }

private:
    WAVEFORMATEX m_format;
    HWND m_callback;
    std::deque<WAVEHDR*> m_queue;
    std::uint64_t m_queueStart = 0;
    std::uint64_t m_position = 0;
    bool m_paused = false;
};
