/*
 * Loads a mono 8-bit PCM WAVE file and plays it through waveOut with two buffers used in turn.
 * Load parses the file into m_loadedSamples; Play copies them, opens the device and queues both
 * buffers. Each finished buffer comes back as a message to this object's hidden window, which
 * queues the next piece or, at the end, stops. m_queuePosition counts the samples already queued,
 * and a non-null m_device means the output is open. The owner learns of progress through posted
 * messages.
 */
#include "settings/tones/CPhrase.h"

#include "platform/sys/files/RegularFile.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/frames/FrameworkWindowClass.h"

#include <QWidget>

#include <cstring>
#include <string>

namespace {

constexpr std::size_t kRiffHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::uint32_t kFmtSizeMin = 16;
constexpr std::uint32_t kFmtSizeRead = 18;

// Bytes are in little-endian order. The top byte is cast first because a value of 128 or more
// shifted by 24 would not fit a signed int.
std::uint32_t ReadU32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t ReadU16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

bool IsId(const std::uint8_t* p, const char* id) {
    return std::memcmp(p, id, 4) == 0;
}

} // namespace

CPhrase::CPhrase() {
    // ParseWave later replaces only the two rates and the block size; tag, channels and bits stay,
    // as it accepts no others.
    m_format.wFormatTag = WAVE_FORMAT_PCM;
    m_format.nChannels = 1;
    m_format.nSamplesPerSec = 8000;
    m_format.nAvgBytesPerSec = 8000;
    m_format.nBlockAlign = 1;
    m_format.wBitsPerSample = 8;
    ON_MESSAGE(MM_WOM_DONE, &CPhrase::OnWomDone);
    ON_MESSAGE(WM_PHRASE_BUFFER_DONE, &CPhrase::OnBufferDone);
    // A plain window that is never shown: it only receives the output's notices.
    CREATESTRUCT cs;
    cs.style = 0;
    cs.lpszClass = "AfxWnd";
    FrameworkWindowClass::CreateWindowFor(this, new QWidget(nullptr, Qt::Window),
                                          FrameworkWindowClass::Plain(), cs, 0);
}

// The output is closed before the window that receives its notices goes away.
CPhrase::~CPhrase() {
    Stop();
    if (GetSafeHwnd())
        DestroyWindow();
}

BOOL CPhrase::Load(const std::string& path, BOOL notify) {
    Stop();
    std::string bytes;
    if (!ReadRegularFile(path, kMaxFileBytes, bytes).Ok())
        return FALSE;
    const bool parsed = ParseWave(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    if (parsed && notify)
        PostToOwner(WM_PHRASE_PLAYING);
    return parsed ? TRUE : FALSE;
}

// Every size is checked against the bytes left before it is used, in 64
// bits, so a damaged size can neither wrap an offset nor size an allocation.
bool CPhrase::ParseWave(const std::uint8_t* bytes, std::size_t length) {
    // m_empty tells a valid file without samples from having nothing loaded; Play answers the two
    // differently.
    m_empty = false;
    Stop();
    // The RIFF size leaves out the first 8 bytes, so a 100-byte file may claim at most 92. The
    // length test comes first so that length - 8 cannot wrap.
    if (length < kRiffHeaderSize || !IsId(bytes, "RIFF") || ReadU32(bytes + 4) > length - 8 ||
        !IsId(bytes + 8, "WAVE"))
        return false;
    bool formatSeen = false;
    std::uint64_t at = kRiffHeaderSize;
    while (at + kChunkHeaderSize <= length) {
        const std::uint8_t* chunk = bytes + at;
        const std::uint32_t size = ReadU32(chunk + 4);
        const std::uint64_t body = at + kChunkHeaderSize;
        // Cannot wrap, because the loop condition has already made sure that the chunk header
        // fits.
        const std::uint64_t left = length - body;
        if (IsId(chunk, "fmt ")) {
            // For a longer format chunk only the first 18 bytes must be present here.
            if (size < kFmtSizeMin || std::min(size, kFmtSizeRead) > left)
                return false;
            const std::uint8_t* fmt = bytes + body;
            if (ReadU16(fmt) != WAVE_FORMAT_PCM || ReadU16(fmt + 2) != 1 || ReadU16(fmt + 14) != 8)
                return false;
            m_format.nSamplesPerSec = ReadU32(fmt + 4);
            m_format.nAvgBytesPerSec = ReadU32(fmt + 8);
            m_format.nBlockAlign = ReadU16(fmt + 12);
            formatSeen = true;
        } else if (IsId(chunk, "data")) {
            // The format must come before the samples. The first data chunk ends the parse, so
            // later chunks are not read.
            if (!formatSeen || size > left)
                return false;
            m_loadedSamples.assign(bytes + body, bytes + body + size);
            m_empty = size == 0;
            m_playBase = 0;
            m_queuePosition = 0;
            return true;
        }
        // An odd-sized body is followed by one pad byte.
        at = body + size + (size & 1);
    }
    return false;
}

BOOL CPhrase::Play() {
    m_playSamples = m_loadedSamples;
    if (m_playSamples.empty()) {
        // A valid but empty file counts as played at once: the owner gets the done message and the
        // call succeeds.
        if (!m_empty)
            return FALSE;
        PostToOwner(WM_PHRASE_DONE);
        return TRUE;
    }
    if (m_device)
        return FALSE;
    if (OpenDevice() != MMSYSERR_NOERROR)
        return FALSE;
    // The device counts its position from zero each time it is opened, so the starting sample is
    // kept to add back in OnBufferDone.
    m_playBase = m_queuePosition;
    // Paused so that both buffers are queued before sound starts, leaving no gap after the first.
    waveOutPause(m_device);
    QueueBuffer();
    QueueBuffer();
    m_nextBuffer = 0;
    waveOutRestart(m_device);
    PostToOwner(WM_PHRASE_PLAYING);
    return TRUE;
}

// A buffer that cannot be prepared closes the output again: playing on
// would hand the output a buffer it refuses, and no done notice would ever
// end the preview.
MMRESULT CPhrase::OpenDevice() {
    // No sound is ever started outside the players, so none needs stopping here.
    MMRESULT result = waveOutOpen(&m_device, WAVE_MAPPER, &m_format,
                                  reinterpret_cast<DWORD_PTR>(GetSafeHwnd()), 0, CALLBACK_WINDOW);
    if (result != MMSYSERR_NOERROR) {
        // Play, QueueBuffer and Stop all take a non-null handle for an open output.
        m_device = nullptr;
        ShowWaveError(result);
        return result;
    }
    for (Buffer& buffer : m_buffers) {
        // The header points into this vector, so it must not be resized until the header is
        // unprepared.
        buffer.data.assign(kBufferSize, 0);
        buffer.header = WAVEHDR();
        buffer.header.lpData = buffer.data.data();
        buffer.header.dwBufferLength = kBufferSize;
        buffer.header.dwFlags = WHDR_BEGINLOOP | WHDR_ENDLOOP;
        buffer.header.dwLoops = 1;
        result = waveOutPrepareHeader(m_device, &buffer.header, sizeof(WAVEHDR));
        if (result != MMSYSERR_NOERROR) {
            ShowWaveError(result);
            Stop();
            return result;
        }
    }
    m_nextBuffer = 0;
    return result;
}

void CPhrase::QueueBuffer() {
    if (!m_device)
        return;
    const auto count = static_cast<std::uint32_t>(m_playSamples.size());
    std::uint32_t n = kBufferSize;
    // The last piece is shorter: with 10000 samples and 9000 queued, a larger buffer takes just
    // 1000. At the end n is 0 and nothing is written, so Play's second call does no harm for a
    // short sound.
    if (m_queuePosition + n >= count)
        n = count - m_queuePosition;
    if (n == 0)
        return;
    Buffer& buffer = m_buffers[m_nextBuffer];
    m_nextBuffer ^= 1;
    std::memcpy(buffer.data.data(), m_playSamples.data() + m_queuePosition, n);
    m_queuePosition += n;
    buffer.header.dwBufferLength = n;
    waveOutWrite(m_device, &buffer.header, sizeof(WAVEHDR));
}

LRESULT CPhrase::OnWomDone(WPARAM, LPARAM) {
    // Posted rather than handled here, so the refill runs only after this notice has returned.
    PostMessage(WM_PHRASE_BUFFER_DONE);
    return 0;
}

LRESULT CPhrase::OnBufferDone(WPARAM, LPARAM) {
    const auto count = static_cast<std::uint32_t>(m_playSamples.size());
    if (m_queuePosition < count) {
        QueueBuffer();
        PostToOwner(WM_PHRASE_PLAYING);
    } else if (m_device) {
        MMTIME time;
        time.wType = TIME_BYTES;
        waveOutGetPosition(m_device, &time, sizeof(MMTIME));
        // One sample is one byte, so bytes and samples compare directly. With 10000 samples
        // resumed at 4000, the end is reached when the device reports 6000.
        if (static_cast<std::uint64_t>(m_playBase) + time.cb < count)
            return 0; // the other buffer is still sounding
        Stop();
        m_playBase = 0;
        m_queuePosition = 0;
        PostToOwner(WM_PHRASE_DONE);
    }
    return 0;
}

void CPhrase::Stop() {
    if (!m_device)
        return;
    // The reset makes the device give back its queued buffers; without it they could not be
    // unprepared and the close would fail.
    waveOutReset(m_device);
    for (Buffer& buffer : m_buffers) {
        waveOutUnprepareHeader(m_device, &buffer.header, sizeof(WAVEHDR));
        buffer.data.clear();
        buffer.data.shrink_to_fit();
        buffer.header = WAVEHDR();
    }
    waveOutClose(m_device);
    m_device = nullptr;
    // Rewinds only when everything was queued; a sound stopped earlier keeps its position, and the
    // next Play goes on from there.
    if (!m_playSamples.empty() && m_queuePosition >= m_playSamples.size()) {
        m_playBase = 0;
        m_queuePosition = 0;
    }
}

void CPhrase::ShowWaveError(MMRESULT error) {
    char text[MAXERRORLENGTH] = {};
    waveOutGetErrorText(error, text, MAXERRORLENGTH);
    if (OwnerIsWindow())
        m_owner->MessageBox(text, "", MB_OK);
    else
        AfxMessageBox(text, MB_OK);
}

bool CPhrase::OwnerIsWindow() const {
    return m_owner && IsWindow(m_owner->GetSafeHwnd());
}

// Posted, so the owner handles it later from its own message queue; without an owner window the
// message is dropped.
void CPhrase::PostToOwner(UINT message) {
    if (OwnerIsWindow())
        m_owner->PostMessage(message);
}
