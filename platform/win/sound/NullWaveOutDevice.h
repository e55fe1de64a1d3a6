#pragma once
// The output of a machine without sound: each buffer takes as long as its
// samples would sound and is then reported done; its bytes are kept in the
// record that tests read.
#include "platform/win/sound/WaveOutDevice.h"

#include <QTimer>

class NullWaveOutDevice : public WaveOutDevice {
public:
    NullWaveOutDevice(const WAVEFORMATEX& format, HWND callback);

protected:
    void Play() override;
    void Suspend() override;
    void Halt() override;

private:
    void FinishFirstBuffer();

    QTimer m_timer;
};
