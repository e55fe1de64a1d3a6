/*
 * Feeds queued buffers to a Qt audio sink and works out from the sink's clock which have been
 * heard. Play creates or resumes the sink and starts a timer; each tick runs Pump, which writes
 * what fits and passes the played position to PlayedUpTo. m_written and the base class's queue
 * start count from the same zero, so Halt, which a reset calls, drops the sink and clears the
 * count together.
 */
#include "platform/win/sound/SinkWaveOutDevice.h"

#include <QAudioFormat>
#include <QAudioSink>

#include <algorithm>

namespace {

// How often queued bytes are handed on and the played position read: well
// under the length of one preview buffer.
constexpr int kPumpMs = 10;

QAudioFormat ToAudioFormat(const WAVEFORMATEX& format) {
    QAudioFormat audio;
    audio.setSampleRate(static_cast<int>(format.nSamplesPerSec));
    audio.setChannelCount(format.nChannels);
    audio.setSampleFormat(QAudioFormat::UInt8);
    return audio;
}

} // namespace

SinkWaveOutDevice::SinkWaveOutDevice(const WAVEFORMATEX& format, HWND callback, const QAudioDevice& output)
    : WaveOutDevice(format, callback), m_output(output) {
    m_pump.setInterval(kPumpMs);
    QObject::connect(&m_pump, &QTimer::timeout, [this] { Pump(); });
}

SinkWaveOutDevice::~SinkWaveOutDevice() {
    Halt();
}

bool SinkWaveOutDevice::Supports() const {
    return m_output.isFormatSupported(ToAudioFormat(Format()));
}

void SinkWaveOutDevice::Play() {
    if (Paused() || Queue().empty())
        return;
    if (!m_sink) {
        m_sink = std::make_unique<QAudioSink>(m_output, ToAudioFormat(Format()));
        m_stream = m_sink->start();
        m_written = 0;
    } else if (m_sink->state() == QAudio::SuspendedState) {
        m_sink->resume();
    }
    if (!m_pump.isActive())
        m_pump.start();
    Pump();
}

void SinkWaveOutDevice::Suspend() {
    m_pump.stop();
    if (m_sink)
        m_sink->suspend();
}

void SinkWaveOutDevice::Halt() {
    m_pump.stop();
    if (m_sink)
        m_sink->stop();
    m_sink.reset();
    m_stream = nullptr;
    m_written = 0;
}

// Hands on what the sink takes, then reports the buffers it has played: by
// its processed time, or all of them once it ran dry with nothing left.
void SinkWaveOutDevice::Pump() {
    if (!m_sink || !m_stream)
        return;
    // Walks the queue in stream positions to find the first byte not yet written: with buffers of
    // 100 and 50 bytes and m_written at 120, the first is skipped and the second goes on from
    // offset 20.
    std::uint64_t end = QueueStart();
    for (const WAVEHDR* header : Queue()) {
        const std::uint64_t start = end;
        end += header->dwBufferLength;
        if (m_written >= end)
            continue;
        const auto offset = static_cast<qint64>(m_written - start);
        const qint64 room = std::min<qint64>(m_sink->bytesFree(), header->dwBufferLength - offset);
        if (room <= 0)
            break;
        const qint64 taken = m_stream->write(header->lpData + offset, room);
        if (taken <= 0)
            break;
        m_written += static_cast<std::uint64_t>(taken);
        // A buffer only partly taken ends the pass, since going on would put the next buffer's
        // bytes ahead of the rest of this one.
        if (m_written < end)
            break;
    }
    const auto bytesPerSecond = static_cast<double>(Format().nAvgBytesPerSec);
    auto played = static_cast<std::uint64_t>(m_sink->processedUSecs() * bytesPerSecond / 1e6);
    // A loop that stopped early leaves end beyond m_written, so a sink that idles with bytes still
    // waiting does not count as finished.
    if (m_written == end && m_sink->state() == QAudio::IdleState)
        played = m_written;
    PlayedUpTo(std::min(played, m_written));
    if (Queue().empty())
        m_pump.stop();
}
