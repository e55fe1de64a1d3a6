#pragma once
// Wave output as the program's sound previews expect it: open a device for
// one PCM format, hand it prepared buffers, and get each buffer back as
// MM_WOM_DONE posted to a window once it has been played. Everything runs
// on the user-interface thread; the done notices arrive through the
// window's message queue like any posted message.
//
// The device plays through the machine's default audio output. Where there
// is none (a machine without a sound card, the offscreen tests) a null
// device stands in: it plays nothing, takes each buffer for as long as its
// samples would sound, then reports it done, so callers run the same path.
#include "platform/win/messages/WinTypes.h"

#include <cstdint>
#include <string>
#include <vector>

using MMRESULT = UINT;

struct WAVEFORMATEX {
    WORD wFormatTag = 0;
    WORD nChannels = 0;
    DWORD nSamplesPerSec = 0;
    DWORD nAvgBytesPerSec = 0;
    WORD nBlockAlign = 0;
    WORD wBitsPerSample = 0;
    WORD cbSize = 0;
};

struct WAVEHDR {
    char* lpData = nullptr;
    DWORD dwBufferLength = 0;
    DWORD dwBytesRecorded = 0;
    DWORD_PTR dwUser = 0;
    DWORD dwFlags = 0;
    DWORD dwLoops = 0;
};

// Only byte positions are offered.
struct MMTIME {
    UINT wType = 0;
    DWORD cb = 0;
};

class WaveOutDevice;
using HWAVEOUT = WaveOutDevice*;

constexpr UINT WAVE_MAPPER = static_cast<UINT>(-1);
constexpr WORD WAVE_FORMAT_PCM = 1;
constexpr DWORD CALLBACK_WINDOW = 0x00010000;
constexpr UINT MM_WOM_DONE = 0x3BD;
constexpr UINT TIME_BYTES = 0x0004;
constexpr UINT MAXERRORLENGTH = 256;

constexpr DWORD WHDR_DONE = 0x01;
constexpr DWORD WHDR_PREPARED = 0x02;
constexpr DWORD WHDR_BEGINLOOP = 0x04;
constexpr DWORD WHDR_ENDLOOP = 0x08;
constexpr DWORD WHDR_INQUEUE = 0x10;

constexpr MMRESULT MMSYSERR_NOERROR = 0;
constexpr MMRESULT MMSYSERR_ERROR = 1;
constexpr MMRESULT MMSYSERR_BADDEVICEID = 2;
constexpr MMRESULT MMSYSERR_INVALHANDLE = 5;
constexpr MMRESULT MMSYSERR_INVALFLAG = 10;
constexpr MMRESULT MMSYSERR_INVALPARAM = 11;
constexpr MMRESULT WAVERR_BADFORMAT = 32;
constexpr MMRESULT WAVERR_STILLPLAYING = 33;
constexpr MMRESULT WAVERR_UNPREPARED = 34;

// Only WAVE_MAPPER (the default output) and CALLBACK_WINDOW with a window
// handle as the callback; only 8-bit mono PCM at a non-zero rate.
MMRESULT waveOutOpen(HWAVEOUT* device, UINT deviceId, const WAVEFORMATEX* format, DWORD_PTR callback,
                     DWORD_PTR instance, DWORD flags);
// Fails with WAVERR_STILLPLAYING while buffers are queued (reset first).
MMRESULT waveOutClose(HWAVEOUT device);
MMRESULT waveOutPrepareHeader(HWAVEOUT device, WAVEHDR* header, UINT size);
MMRESULT waveOutUnprepareHeader(HWAVEOUT device, WAVEHDR* header, UINT size);
// Queues a prepared buffer; it plays after those queued before it.
MMRESULT waveOutWrite(HWAVEOUT device, WAVEHDR* header, UINT size);
MMRESULT waveOutPause(HWAVEOUT device);
MMRESULT waveOutRestart(HWAVEOUT device);
// Stops at once: every queued buffer is marked done without a notice, and
// the position returns to 0.
MMRESULT waveOutReset(HWAVEOUT device);
// Bytes played since the device was opened or last reset.
MMRESULT waveOutGetPosition(HWAVEOUT device, MMTIME* time, UINT size);
// The text of an error code (an unknown one reads as a failed output), cut
// to size - 1 characters.
MMRESULT waveOutGetErrorText(MMRESULT error, char* text, UINT size);

// Makes every device opened from now on the null device, whatever the
// machine has (tests); false gives the default output back where one exists.
void UseNullWaveOutDevice(bool always);

// What the null device was last given to play: the format it was opened
// with, the bytes of every buffer it has finished, and how many times a
// device was opened. Tests read it to see what a preview played.
struct NullWaveOutRecord {
    WAVEFORMATEX format;
    std::vector<std::uint8_t> played;
    int opens = 0;
};
const NullWaveOutRecord& LastNullWaveOutRecord();
void ClearNullWaveOutRecord();
