/*
 * Keeps the queue of caller-owned buffers and decides when each is done, leaving the sounding to
 * the derived kinds. Write appends a buffer and starts Play; the derived class later calls
 * PlayedUpTo, which takes finished buffers off the front and posts their notices. The queue holds
 * plain pointers, so a header and its data must stay in place until it is marked done.
 */
#include "platform/win/sound/WaveOutDevice.h"

#include "platform/win/sound/NullWaveOutDevice.h"
#include "platform/win/sound/SinkWaveOutDevice.h"
#include "platform/win/windows/CWnd.h"

#include <QMediaDevices>

namespace {

bool g_alwaysNull = false;

} // namespace

void UseNullWaveOutDevice(bool always) {
    g_alwaysNull = always;
}

std::unique_ptr<WaveOutDevice> WaveOutDevice::Make(const WAVEFORMATEX& format, HWND callback) {
    if (!g_alwaysNull) {
        const QAudioDevice output = QMediaDevices::defaultAudioOutput();
        if (!output.isNull()) {
            auto sink = std::make_unique<SinkWaveOutDevice>(format, callback, output);
            // An output that is present but cannot play the format makes the open fail; the null
            // device does not step in.
            if (!sink->Supports())
                return nullptr;
            return sink;
        }
    }
    return std::make_unique<NullWaveOutDevice>(format, callback);
}

MMRESULT WaveOutDevice::Write(WAVEHDR* header) {
    if (!(header->dwFlags & WHDR_PREPARED))
        return WAVERR_UNPREPARED;
    if (header->dwFlags & WHDR_INQUEUE)
        return WAVERR_STILLPLAYING;
    header->dwFlags = (header->dwFlags & ~WHDR_DONE) | WHDR_INQUEUE;
    m_queue.push_back(header);
    if (!m_paused)
        Play();
    return MMSYSERR_NOERROR;
}

void WaveOutDevice::Pause() {
    m_paused = true;
    Suspend();
}

void WaveOutDevice::Restart() {
    // Cleared first, because the derived Play returns at once while Paused() is true.
    m_paused = false;
    Play();
}

void WaveOutDevice::Reset() {
    // The output must let go of the data before the headers are marked done and their owner may
    // reuse them.
    Halt();
    for (WAVEHDR* header : m_queue)
        header->dwFlags = (header->dwFlags & ~WHDR_INQUEUE) | WHDR_DONE;
    m_queue.clear();
    m_queueStart = 0;
    m_position = 0;
}

void WaveOutDevice::PlayedUpTo(std::uint64_t position) {
    m_position = position;
    // With buffers of 100 and 50 bytes, position 120 finishes the first and leaves the second,
    // which ends at 150. A zero-length buffer is done as soon as it reaches the front.
    while (!m_queue.empty() && m_queueStart + m_queue.front()->dwBufferLength <= position) {
        WAVEHDR* header = m_queue.front();
        m_queue.pop_front();
        m_queueStart += header->dwBufferLength;
        header->dwFlags = (header->dwFlags & ~WHDR_INQUEUE) | WHDR_DONE;
        PostMessage(m_callback, MM_WOM_DONE, reinterpret_cast<WPARAM>(this),
                    reinterpret_cast<LPARAM>(header));
    }
}
