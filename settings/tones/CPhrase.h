#pragma once
// The player of the tone previews: a hidden window that plays the samples
// of one 8-bit mono PCM WAV file through the wave output, two buffers
// taking turns so the output always has the next one while one sounds. The
// output's done notices reach the window's queue, and each refills a buffer
// or, after the last, closes the output. Each screen that previews tones
// owns one; everything runs on the user-interface thread.
#include "platform/win/sound/WaveOut.h"
#include "platform/win/windows/CWnd.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Posted to the owner: playing began or went on / playing ended.
constexpr UINT WM_PHRASE_PLAYING = 0x8101;
constexpr UINT WM_PHRASE_DONE = 0x8102;
// Posted to the player itself: one buffer has been played.
constexpr UINT WM_PHRASE_BUFFER_DONE = 0x8104;

class CPhrase : public CWnd {
public:
    static constexpr std::uint32_t kBufferSize = 2000;
    // The largest sample file read: a tone sample lasts seconds, and 16 MiB
    // of 8-bit mono sound last half an hour at 8,000 samples a second.
    static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

    CPhrase();
    ~CPhrase() override;

    // The window that gets WM_PHRASE_PLAYING and WM_PHRASE_DONE and owns the
    // error boxes; none by default (boxes are then the application's).
    void SetOwner(CWnd* owner) { m_owner = owner; }

    // Stops any sound and reads the file; true when it is a WAV file this
    // player plays. A file that cannot be opened, or one larger than
    // kMaxFileBytes, changes nothing.
    BOOL Load(const std::string& path, BOOL notify);
    // Plays the samples loaded last from their start; false while a preview
    // is still sounding or when the output cannot be opened. An empty data
    // chunk counts as played at once.
    BOOL Play();
    // Takes the samples of a RIFF/WAVE image: "fmt " (PCM, mono, 8 bits)
    // before "data".
    bool ParseWave(const std::uint8_t* bytes, std::size_t length);

private:
    LRESULT OnWomDone(WPARAM, LPARAM);
    LRESULT OnBufferDone(WPARAM, LPARAM);
    MMRESULT OpenDevice();
    void QueueBuffer();
    void Stop();
    void ShowWaveError(MMRESULT error);
    void PostToOwner(UINT message);
    bool OwnerIsWindow() const;

    struct Buffer {
        WAVEHDR header;
        std::vector<char> data;
    };

    CWnd* m_owner = nullptr;
    WAVEFORMATEX m_format;
    std::array<Buffer, 2> m_buffers;
    int m_nextBuffer = 0;
    std::uint32_t m_playBase = 0;
    std::uint32_t m_queuePosition = 0;
    std::vector<std::uint8_t> m_playSamples;
    std::vector<std::uint8_t> m_loadedSamples;
    bool m_empty = false;
    HWAVEOUT m_device = nullptr;
};
