/*
 * Implements the wave output calls over a table that owns the open devices, keyed by their
 * addresses, which serve as the handles. waveOutOpen checks its arguments, has a device made and
 * enters it; the calls that take a handle look it up first and return an error code when it is not
 * there. A buffer goes through prepare, write, done notice and unprepare, and its dwFlags record
 * where it stands.
 */
#include "platform/win/sound/WaveOut.h"

#include "platform/win/sound/WaveOutDevice.h"
#include "platform/win/windows/CWnd.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace {

// The open devices; a handle not in here is refused.
std::map<HWAVEOUT, std::unique_ptr<WaveOutDevice>>& OpenDevices() {
    static std::map<HWAVEOUT, std::unique_ptr<WaveOutDevice>> devices;
    return devices;
}

// The handle is compared as a key before anything is read through it, so a stray pointer is not
// followed.
WaveOutDevice* Find(HWAVEOUT device) {
    auto& devices = OpenDevices();
    auto it = devices.find(device);
    return it == devices.end() ? nullptr : it->second.get();
}

// Runs the call on the open device; a handle of none is refused.
template <class Call> MMRESULT WithOpenDevice(HWAVEOUT device, Call call) {
    WaveOutDevice* open = Find(device);
    return open ? call(*open) : MMSYSERR_INVALHANDLE;
}

// One channel of 8 bits makes a frame one byte, so the byte rate must equal the sample rate: 11025
// samples a second need nAvgBytesPerSec 11025. The devices convert between bytes and time by that
// rate, so a mismatch would put the done notices at the wrong moment.
bool IsPlayableFormat(const WAVEFORMATEX& format) {
    return format.wFormatTag == WAVE_FORMAT_PCM && format.nChannels == 1 && format.wBitsPerSample == 8 &&
           format.nBlockAlign == 1 && format.nSamplesPerSec != 0 &&
           format.nAvgBytesPerSec == format.nSamplesPerSec;
}

struct ErrorText {
    MMRESULT error;
    const char* text;
};

// waveOutGetErrorText falls back on the entry at index 1, so MMSYSERR_ERROR must stay second.
constexpr ErrorText kErrorTexts[] = {
    {MMSYSERR_NOERROR, "The command was carried out."},
    {MMSYSERR_ERROR, "The sound output failed."},
    {MMSYSERR_BADDEVICEID, "The sound output named does not exist."},
    {MMSYSERR_INVALHANDLE, "The sound output is not open."},
    {MMSYSERR_INVALFLAG, "The sound output was asked for in a way it does not offer."},
    {MMSYSERR_INVALPARAM, "A sound buffer or format given was not valid."},
    {WAVERR_BADFORMAT, "The sound output cannot play this sound format."},
    {WAVERR_STILLPLAYING, "The sound output is still playing."},
    {WAVERR_UNPREPARED, "The sound buffer was not prepared."},
};

} // namespace

MMRESULT waveOutOpen(HWAVEOUT* device, UINT deviceId, const WAVEFORMATEX* format, DWORD_PTR callback,
                     DWORD_PTR, DWORD flags) {
    if (!device || !format)
        return MMSYSERR_INVALPARAM;
    *device = nullptr;
    // From here on a failed open leaves the caller's handle null.
    if (deviceId != WAVE_MAPPER)
        return MMSYSERR_BADDEVICEID;
    if (flags != CALLBACK_WINDOW)
        return MMSYSERR_INVALFLAG;
    if (!IsPlayableFormat(*format))
        return WAVERR_BADFORMAT;
    std::unique_ptr<WaveOutDevice> opened = WaveOutDevice::Make(*format, reinterpret_cast<HWND>(callback));
    if (!opened)
        return WAVERR_BADFORMAT;
    *device = opened.get();
    // std::move is only a cast here, so opened.get() still yields the pointer whichever argument
    // is evaluated first; the map entry then takes ownership.
    OpenDevices().emplace(opened.get(), std::move(opened));
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutClose(HWAVEOUT device) {
    WaveOutDevice* open = Find(device);
    if (!open)
        return MMSYSERR_INVALHANDLE;
    // Erasing destroys the device, and buffers still queued would then never be reported done.
    if (open->HasQueued())
        return WAVERR_STILLPLAYING;
    OpenDevices().erase(device);
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutPrepareHeader(HWAVEOUT device, WAVEHDR* header, UINT) {
    if (!Find(device))
        return MMSYSERR_INVALHANDLE;
    // A null lpData passes as long as the length is 0.
    if (!header || (!header->lpData && header->dwBufferLength))
        return MMSYSERR_INVALPARAM;
    header->dwFlags = (header->dwFlags & ~(WHDR_DONE | WHDR_INQUEUE)) | WHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutUnprepareHeader(HWAVEOUT device, WAVEHDR* header, UINT) {
    if (!Find(device))
        return MMSYSERR_INVALHANDLE;
    if (!header)
        return MMSYSERR_INVALPARAM;
    // The device still holds a queued header by pointer and reads its data.
    if (header->dwFlags & WHDR_INQUEUE)
        return WAVERR_STILLPLAYING;
    header->dwFlags &= ~WHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutWrite(HWAVEOUT device, WAVEHDR* header, UINT) {
    return WithOpenDevice(
        device, [header](WaveOutDevice& open) { return header ? open.Write(header) : MMSYSERR_INVALPARAM; });
}

MMRESULT waveOutPause(HWAVEOUT device) {
    return WithOpenDevice(device, [](WaveOutDevice& open) { return open.Pause(), MMSYSERR_NOERROR; });
}

MMRESULT waveOutRestart(HWAVEOUT device) {
    return WithOpenDevice(device, [](WaveOutDevice& open) { return open.Restart(), MMSYSERR_NOERROR; });
}

MMRESULT waveOutReset(HWAVEOUT device) {
    return WithOpenDevice(device, [](WaveOutDevice& open) { return open.Reset(), MMSYSERR_NOERROR; });
}

MMRESULT waveOutGetPosition(HWAVEOUT device, MMTIME* time, UINT) {
    return WithOpenDevice(device, [time](WaveOutDevice& open) {
        if (!time)
            return MMSYSERR_INVALPARAM;
        time->wType = TIME_BYTES;
        time->cb = static_cast<DWORD>(open.Position());
        return MMSYSERR_NOERROR;
    });
}

MMRESULT waveOutGetErrorText(MMRESULT error, char* text, UINT size) {
    if (!text || size == 0)
        return MMSYSERR_INVALPARAM;
    const auto* entry = std::find_if(std::begin(kErrorTexts), std::end(kErrorTexts),
                                     [error](const ErrorText& e) { return e.error == error; });
    if (entry == std::end(kErrorTexts))
        entry = &kErrorTexts[1];
    // One byte is kept for the terminator: size 10 copies at most 9 characters, and size 1 gives
    // an empty string.
    const std::size_t length = std::min<std::size_t>(std::strlen(entry->text), size - 1);
    std::memcpy(text, entry->text, length);
    text[length] = '\0';
    return MMSYSERR_NOERROR;
}
