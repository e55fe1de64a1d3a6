/*
 * Plays queued buffers by the clock alone: a one-shot timer runs for the length of the first one,
 * then its bytes go into a record and the next is timed. Play and FinishFirstBuffer call for each
 * other in this way until the queue is empty. The record is shared by the devices of this kind and
 * outlives them.
 */
#include "platform/win/sound/NullWaveOutDevice.h"

#include <algorithm>
#include <cmath>

namespace {

NullWaveOutRecord g_record;

} // namespace

const NullWaveOutRecord& LastNullWaveOutRecord() {
    return g_record;
}

void ClearNullWaveOutRecord() {
    g_record = NullWaveOutRecord();
}

NullWaveOutDevice::NullWaveOutDevice(const WAVEFORMATEX& format, HWND callback)
    : WaveOutDevice(format, callback) {
    g_record.format = format;
    g_record.played.clear();
    ++g_record.opens;
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { FinishFirstBuffer(); });
}

// The first queued buffer sounds for its length at the format's byte rate.
void NullWaveOutDevice::Play() {
    if (Paused() || Queue().empty() || m_timer.isActive())
        return;
    const double bytesPerSecond = Format().nAvgBytesPerSec ? Format().nAvgBytesPerSec : 1;
    const double ms = Queue().front()->dwBufferLength * 1000.0 / bytesPerSecond;
    // Rounded up to whole milliseconds and capped to fit an int: 1000 bytes at 11025 bytes a
    // second take 90.7 ms, so 91.
    m_timer.start(static_cast<int>(std::min(std::ceil(ms), 2.0e9)));
}

void NullWaveOutDevice::Suspend() {
    m_timer.stop();
}

void NullWaveOutDevice::Halt() {
    m_timer.stop();
}

void NullWaveOutDevice::FinishFirstBuffer() {
    if (Queue().empty())
        return;
    const WAVEHDR* header = Queue().front();
    // Copied before PlayedUpTo marks the header done, after which its owner may refill the buffer.
    g_record.played.insert(g_record.played.end(), header->lpData, header->lpData + header->dwBufferLength);
    PlayedUpTo(QueueStart() + header->dwBufferLength);
    Play();
}
