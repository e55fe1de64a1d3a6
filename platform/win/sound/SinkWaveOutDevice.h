#pragma once
// The machine's default audio output, fed in push mode: queued bytes are
// written as the sink takes them, and a buffer is done once the sink has
// played past its end.
#include "platform/win/sound/WaveOutDevice.h"

#include <QAudioDevice>
#include <QTimer>

#include <memory>

class QAudioSink;
class QIODevice;

class SinkWaveOutDevice : public WaveOutDevice {
public:
    SinkWaveOutDevice(const WAVEFORMATEX& format, HWND callback, const QAudioDevice& output);
    ~SinkWaveOutDevice() override;

    // Whether the output can play the format at all.
    bool Supports() const;

protected:
    void Play() override;
    void Suspend() override;
    void Halt() override;

private:
    void Pump();

    QAudioDevice m_output;
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_stream = nullptr;
    QTimer m_pump;
    // Bytes written into the sink since the last reset.
    std::uint64_t m_written = 0;
};
