// The wave output's refusals: what it cannot play and calls out of order
// fail with their codes and leave nothing open or queued.
#include "platform/win/sound/WaveOut.h"
#include "platform/win/testing/WindowTest.h"

namespace {

// One channel of one byte makes a block of 1 byte, so the byte rate equals the sample rate: 8000
// samples a second are 8000 bytes a second.
WAVEFORMATEX EightBitMono(DWORD rate) {
    WAVEFORMATEX format;
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 1;
    format.nSamplesPerSec = rate;
    format.nAvgBytesPerSec = rate;
    format.nBlockAlign = 1;
    format.wBitsPerSample = 8;
    return format;
}

class WaveOutTest : public WindowTest {
protected:
    // The switch is not tied to a device or a test, so the destructor has to turn it back; that
    // happens even when an ASSERT ends the test early.
    WaveOutTest() { UseNullWaveOutDevice(true); }
    ~WaveOutTest() override { UseNullWaveOutDevice(false); }
};

TEST_F(WaveOutTest, RefusesFormatsAndRequestsItCannotServe) {
    struct Case {
        const char* name;
        WAVEFORMATEX format;
        UINT device;
        DWORD flags;
        MMRESULT result;
    };
    // This and the next two formats each differ from the accepted one in a single field.
    WAVEFORMATEX stereo = EightBitMono(8000);
    stereo.nChannels = 2;
    WAVEFORMATEX sixteen = EightBitMono(8000);
    sixteen.wBitsPerSample = 16;
    WAVEFORMATEX inconsistent = EightBitMono(8000);
    inconsistent.nAvgBytesPerSec = 1;
    const Case cases[] = {
        {"8-bit mono", EightBitMono(8000), WAVE_MAPPER, CALLBACK_WINDOW, MMSYSERR_NOERROR},
        {"rate 0", EightBitMono(0), WAVE_MAPPER, CALLBACK_WINDOW, WAVERR_BADFORMAT},
        {"stereo", stereo, WAVE_MAPPER, CALLBACK_WINDOW, WAVERR_BADFORMAT},
        {"16-bit", sixteen, WAVE_MAPPER, CALLBACK_WINDOW, WAVERR_BADFORMAT},
        {"byte rate not the sample rate", inconsistent, WAVE_MAPPER, CALLBACK_WINDOW, WAVERR_BADFORMAT},
        {"a device by number", EightBitMono(8000), 0, CALLBACK_WINDOW, MMSYSERR_BADDEVICEID},
        {"no window callback", EightBitMono(8000), WAVE_MAPPER, 0, MMSYSERR_INVALFLAG},
    };
    for (const Case& c : cases) {
        // Null again for each row, so a handle afterwards can only come from this row's open; a
        // refusal must leave it null.
        HWAVEOUT device = nullptr;
        EXPECT_EQ(waveOutOpen(&device, c.device, &c.format, 0, 0, c.flags), c.result) << c.name;
        EXPECT_EQ(device != nullptr, c.result == MMSYSERR_NOERROR) << c.name;
        if (device) {
            EXPECT_EQ(waveOutClose(device), MMSYSERR_NOERROR);
        }
    }
    char text[MAXERRORLENGTH];
    // The length counts the closing zero: 10 leaves room for the nine characters of "The sound".
    waveOutGetErrorText(WAVERR_BADFORMAT, text, 10);
    EXPECT_STREQ(text, "The sound");
}

TEST_F(WaveOutTest, BuffersMustBePreparedAndOutOfTheQueueToBeReleased) {
    const WAVEFORMATEX format = EightBitMono(8000);
    HWAVEOUT device = nullptr;
    ASSERT_EQ(waveOutOpen(&device, WAVE_MAPPER, &format, 0, 0, CALLBACK_WINDOW), MMSYSERR_NOERROR);
    char data[100] = {};
    WAVEHDR header;
    header.lpData = data;
    header.dwBufferLength = sizeof data;
    // Refused because the header has not been prepared yet; the same write succeeds once it has.
    EXPECT_EQ(waveOutWrite(device, &header, sizeof header), WAVERR_UNPREPARED);
    ASSERT_EQ(waveOutPrepareHeader(device, &header, sizeof header), MMSYSERR_NOERROR);
    ASSERT_EQ(waveOutWrite(device, &header, sizeof header), MMSYSERR_NOERROR);
    // While the buffer is queued, neither it nor the device may be released. The reset hands it
    // back marked as done, and only then do unprepare and close succeed, in that order.
    EXPECT_EQ(waveOutUnprepareHeader(device, &header, sizeof header), WAVERR_STILLPLAYING);
    EXPECT_EQ(waveOutClose(device), WAVERR_STILLPLAYING);
    EXPECT_EQ(waveOutReset(device), MMSYSERR_NOERROR);
    EXPECT_TRUE(header.dwFlags & WHDR_DONE);
    EXPECT_EQ(waveOutUnprepareHeader(device, &header, sizeof header), MMSYSERR_NOERROR);
    EXPECT_EQ(waveOutClose(device), MMSYSERR_NOERROR);
    // The variable still holds the old handle value after the close, and the call must recognise
    // it as no longer open.
    EXPECT_EQ(waveOutWrite(device, &header, sizeof header), MMSYSERR_INVALHANDLE);
}

} // namespace
