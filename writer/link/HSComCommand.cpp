#include "writer/link/HSComCommand.h"

#include "platform/sys/core/DebugOutput.h"
#include "platform/sys/devices/Clock.h"
#include "platform/sys/devices/ComPortMap.h"
#include "share/program/SystemHelpers.h"
#include "writer/dialog/WriterResults.h"
#include "writer/link/ConnectType.h"
#include "writer/link/Logging.h"
#include "writer/link/WriterCancelFlag.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace zu7 {

namespace {

const std::atomic<int> kUnknownVariant{-1};
constexpr int kEchoOff = 0;

// While the write is paused the link looks again this often; the turn does not count.
constexpr std::uint32_t kCancelWaitMs = 10;
constexpr const char* kCancelSeenText = "スレッド中止要求を取得";
constexpr const char* kSessionEndNotSentText = "The end of the session could not be sent to the radio.";

// Reads: 10 ms between bytes, 100 ms a byte plus 100 ms in all; writes alike.
constexpr COMMTIMEOUTS kLinkTimeouts{10, 100, 100, 100, 100};
// The longest a read of one byte waits under those time-outs.
constexpr double kLongestWaitMs =
    kLinkTimeouts.ReadTotalTimeoutMultiplier + kLinkTimeouts.ReadTotalTimeoutConstant;
constexpr std::uint32_t kEventMask = EV_RXCHAR | EV_TXEMPTY | EV_DSR | EV_ERR;
constexpr std::uint32_t kBetweenSetupsMs = 140;
constexpr std::uint32_t kReopenPauseMs = 100;
constexpr int kLineCallTries = 3;

constexpr std::uint32_t kAfterWriteMs = 10;
constexpr int kPacketData = 56;
constexpr std::size_t kPacketHeaderSize = 8;

constexpr int kReadBudgetExtraMs = 1000;
constexpr int kRecvExtraMs = 1500;
constexpr int kRecvShortestMs = 10;
constexpr std::uint32_t kAfterMissedAnswerMs = 1;

constexpr int kPowerOnTimeoutMs = 500;
constexpr std::uint32_t kAfterPowerOnMs = 5;
constexpr int kPowerSupplySwitchOn = 2;
constexpr int kModeEchoTimeoutMs = 5;
constexpr std::uint32_t kModeEchoMissedMs = 1000;
constexpr int kModeAnswerTimeoutMs = 1000;

constexpr std::uint32_t kBeforeTransactionMs = 20;
constexpr int kEchoMsPerByte = 5;
constexpr int kBlockAnswerTimeoutMs = 2000;

constexpr std::uint16_t kCpuVersionType = 1;
constexpr std::uint16_t kDspVersionType = 2;

double MsSince(std::int64_t start) {
    return static_cast<double>(QueryPerformanceCounter() - start) * 1000.0 /
           static_cast<double>(QueryPerformanceFrequency());
}

bool LogOn() {
    return g_WriterLog != nullptr && g_WriterLog->Level() != 0;
}

// Lines written on every byte cost nothing while the log is off.
void Log(const char* text) {
    if (LogOn())
        WriteWriterLog(text);
}

// What a read of count bytes brought.
void LogRead(const std::uint8_t* buffer, int got, int count) {
    if (!LogOn())
        return;
    std::string line = "SRLCOM:Read:" + std::to_string(got) + " Size:" + std::to_string(count) + " / Data:";
    char hex[4];
    for (int i = 0; i < got; ++i) {
        std::snprintf(hex, sizeof hex, "%02X", buffer[i]);
        line += hex;
    }
    WriteWriterLog(line);
}

// An answer's bytes as reads of one byte each log them.
void LogReceived(const std::uint8_t* buffer, int got) {
    for (int i = 0; i < got; ++i) {
        Log("SRLCOM:ReadData IN");
        LogRead(buffer + i, 1, 1);
    }
}

// Runs a line call up to three times until it succeeds.
template <class Call> bool Retried(Call call) {
    for (int i = 0; i < kLineCallTries; ++i)
        if (call())
            return true;
    return false;
}

} // namespace

// How each retrying command waits for and checks its answer.
struct CommandRule {
    int answerTimeoutMs;
    std::uint32_t failedSendPauseMs;
    bool needsAck; // byte 0 must be the acknowledge byte
    // What a refusal (NAK) ends the command with: only a data-type read
    // tells it apart, for the write may do without a type the radio lacks;
    // anything else refused is a failed exchange like any other.
    int nakResult;
    std::uint32_t beforeAnswerMs = 0; // between the send and the answer
};

namespace {

constexpr CommandRule kFlashStartRule{1000, 1000, false, kResultCommError};
constexpr CommandRule kFlashWriteRule{2000, 50, true, kResultCommError};
constexpr CommandRule kFlashEndRule{10000, 50, false, kResultCommError};
constexpr CommandRule kDataReadRule{200, 1000, false, kResultNak};
// The radio is given a second to gather the CPU and DSP versions.
constexpr CommandRule kVersionReadRule{200, 1000, false, kResultNak, 1000};
constexpr CommandRule kDataWriteRule{200, 50, false, kResultCommError};

} // namespace

HSComCommand::HSComCommand(std::unique_ptr<SerialDevice> device)
    : m_device(std::move(device)), m_radioVariant(&kUnknownVariant), m_dialogEchoFlag(&kEchoOff) {}

HSComCommand::~HSComCommand() {
    PortClose();
}

void HSComCommand::FollowDialog(const std::atomic<int>* radioVariant, const int* dialogEchoFlag) {
    m_radioVariant = radioVariant ? radioVariant : &kUnknownVariant;
    m_dialogEchoFlag = dialogEchoFlag ? dialogEchoFlag : &kEchoOff;
}

void HSComCommand::SetPowerSupplyCommand(std::function<void(int)> send) {
    m_powerSupply = std::move(send);
}

// ---- Port ----------------------------------------------------------------------

bool HSComCommand::Open() {
    if (!PortOpen() || !InitializePort())
        return false;
    Sleep(kBetweenSetupsMs);
    if (!InitializePort())
        return false;
    if (const std::uint32_t pause = RulesOfConnectType(connectType).setupPauseMs)
        Sleep(pause);
    // Reads and writes wait on the device themselves, so there is no event
    // to create; the mask is still set so that a port refusing it fails here.
    return m_device->SetCommMask(kEventMask) && ApplyTimeouts();
}

bool HSComCommand::PortOpen() {
    if (IsOpen())
        PortClose();
    // The port is the device of its COM number by the programs' one rule
    // (Ports.ini first). A tty has no driver queue sizes to set: its
    // buffers are the kernel's.
    const std::string path = ComPortDevicePath(port);
    return !path.empty() && m_device->Open(path);
}

bool HSComCommand::InitializePort() {
    DCB dcb;
    if (!IsOpen() || !m_device->GetCommState(dcb))
        return false;
    const ConnectTypeRules& rules = RulesOfConnectType(connectType);
    dcb.BaudRate = static_cast<std::uint32_t>(baud);
    dcb.fBinary = true;
    dcb.fParity = true;
    dcb.fOutxCtsFlow = false;
    dcb.fOutxDsrFlow = false;
    dcb.fDtrControl = rules.dtrControl;
    dcb.fRtsControl = rules.rtsControl;
    dcb.fOutX = false;
    dcb.fInX = false;
    dcb.fErrorChar = false;
    dcb.fNull = false;
    dcb.fAbortOnError = false;
    dcb.fTXContinueOnXoff = true;
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = static_cast<std::uint8_t>(g_WriterStopBits);
    if (!m_device->SetCommState(dcb) || !m_device->GetCommState(dcb))
        return false;
    return dcb.BaudRate == static_cast<std::uint32_t>(baud);
}

bool HSComCommand::ApplyTimeouts() {
    return m_device->SetCommTimeouts(kLinkTimeouts);
}

bool HSComCommand::PortClose() {
    if (!IsOpen())
        return true;
    bool closed = false;
    for (int pass = 0; pass < RulesOfConnectType(connectType).closePasses; ++pass) {
        if (!IsOpen()) {
            // Some cables keep their lines as they were unless the port is
            // opened and closed once more.
            OutputDebugString("port close retry.\n");
            Sleep(kReopenPauseMs);
            const bool reopened = PortOpen();
            Sleep(kReopenPauseMs);
            if (!reopened)
                return false;
        }
        closed = ClosePass();
    }
    return closed;
}

bool HSComCommand::ClosePass() {
    SerialDevice& device = *m_device;
    Retried([&] {
        const bool dtr = device.EscapeCommFunction(CLRDTR);
        return device.EscapeCommFunction(CLRRTS) && dtr;
    });
    Retried([&] { return device.PurgeComm(PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR); });
    Retried([&] { return device.SetCommMask(0); });
    Retried([&] {
        const bool dtr = device.EscapeCommFunction(SETDTR);
        return device.EscapeCommFunction(SETRTS) && dtr;
    });
    return Retried([&] { return device.Close(); });
}

void HSComCommand::PurgeBoth() {
    m_device->PurgeComm(PURGE_RXABORT | PURGE_RXCLEAR);
    m_device->PurgeComm(PURGE_TXABORT | PURGE_TXCLEAR);
}

// ---- Handshakes ----------------------------------------------------------------

bool HSComCommand::HandshakeCancelled(int flag) {
    if (flag != kWriteQuit && flag != kPowerOnWaitCancelled)
        return false;
    Log(kCancelSeenText);
    return true;
}

bool HSComCommand::WaitPowerOnByte() {
    PurgeBoth();
    for (int missed = 0; missed < kHandshakeTries;) {
        const int flag = g_WriterCancelFlag;
        if (flag == kWritePaused) {
            Sleep(kCancelWaitMs);
            continue;
        }
        if (HandshakeCancelled(flag))
            return false;
        std::uint8_t byte = 0;
        if (GetRecvData(kPowerOnTimeoutMs, 1, &byte)) {
            if (byte == kPowerOnByte) {
                DelayMs(kAfterPowerOnMs);
                return true;
            }
            continue; // noise on the line uses up no try
        }
        ++missed;
        // An unattended run ends a session the radio may still be in, so
        // that it starts again; the power-on byte, not the send, says
        // whether it did, so the wait goes on either way.
        if (flag == kWriteUnattended) {
            if (!SendSessionEnd())
                Log(kSessionEndNotSentText);
        } else if (missed == 1 && m_powerSupply)
            m_powerSupply(kPowerSupplySwitchOn);
    }
    return false;
}

bool HSComCommand::SendModeByte() {
    PurgeBoth();
    for (int tries = 0; tries < kHandshakeTries;) {
        const int flag = g_WriterCancelFlag;
        if (flag == kWritePaused) {
            Sleep(kCancelWaitMs);
            continue;
        }
        if (HandshakeCancelled(flag))
            return false;
        ++tries;
        const std::uint8_t mode = kModeByte;
        if (WriteData(&mode, 1) != 1)
            continue;
        if (RadioVariantKnown() && DialogEchoes()) {
            std::uint8_t echo = 0;
            if (ReadBufferTimeout(kModeEchoTimeoutMs, &echo, 1) != 1 || echo != kModeByte)
                DelayMs(kModeEchoMissedMs);
        }
        std::uint8_t answer = 0;
        if (GetRecvData(kModeAnswerTimeoutMs, 1, &answer) && answer == kModeByte)
            return true;
    }
    return false;
}

bool HSComCommand::SendSessionEnd() {
    PurgeBoth();
    static const Frame kEnd = BuildFrame(0x38, {});
    return WriteData(kEnd.data(), static_cast<int>(kEnd.size())) == static_cast<int>(kEnd.size());
}

// ---- Frame commands --------------------------------------------------------------

int HSComCommand::RunCommand(const CommandRule& rule, const Frame& frame, std::uint8_t* answer,
                             int answerLength) {
    int result = kResultCommError;
    for (int tries = 0; tries < kCommandTries;) {
        const int flag = g_WriterCancelFlag;
        if (flag == kWritePaused) {
            Sleep(kCancelWaitMs);
            continue;
        }
        ++tries;
        // A cancelled command sends nothing more; its turns still run out.
        if (flag == kWriteQuit) {
            result = kResultCancelled;
            continue;
        }
        result = CommandTurn(rule, frame, answer, answerLength);
        if (result == kResultOk)
            break;
    }
    return result;
}

int HSComCommand::CommandTurn(const CommandRule& rule, const Frame& frame, std::uint8_t* answer,
                              int answerLength) {
    PurgeBoth();
    if (WriteData(frame.data(), static_cast<int>(frame.size())) < static_cast<int>(frame.size())) {
        DelayMs(rule.failedSendPauseMs);
        return kResultCommError;
    }
    std::memset(answer, 0, static_cast<std::size_t>(answerLength));
    DelayMs(rule.beforeAnswerMs);
    const bool complete = GetRecvData(rule.answerTimeoutMs, answerLength, answer);
    if (!complete)
        DelayMs(kAfterMissedAnswerMs);
    // A refusal, whole or cut short, is never taken for an answer, not even
    // where only the sum is checked: the refusal's own sum is right.
    if (answer[0] == kNakByte)
        return rule.nakResult;
    if (!complete || !SumMatches({answer, static_cast<std::size_t>(answerLength)}) ||
        (rule.needsAck && answer[0] != kAckByte))
        return kResultCommError;
    return kResultOk;
}

int HSComCommand::FlashWriteStart(std::uint8_t target) {
    const std::uint8_t payload[] = {target};
    std::uint8_t answer[kAnswerSize];
    return RunCommand(kFlashStartRule, BuildFrame(0xF0, payload), answer, kAnswerSize);
}

int HSComCommand::FlashWrite(const std::uint8_t* image, std::uint32_t offset, int length) {
    ApplyTimeouts();
    // The frame's fields cannot carry another length.
    if (image == nullptr || length < 1 || length > static_cast<int>(kMaxPieceSize))
        return kResultCommError;
    std::uint8_t answer[kAnswerSize];
    return RunCommand(kFlashWriteRule,
                      BuildFlashWriteFrame(image, offset, static_cast<std::uint16_t>(length)), answer,
                      kAnswerSize);
}

int HSComCommand::FlashWriteEnd() {
    std::uint8_t answer[kAnswerSize];
    return RunCommand(kFlashEndRule, BuildFrame(0xF2, {}), answer, kAnswerSize);
}

int HSComCommand::DataSpecialRead(std::uint8_t* destination, std::uint16_t id, std::uint16_t size) {
    const CommandRule& rule =
        id == kCpuVersionType || id == kDspVersionType ? kVersionReadRule : kDataReadRule;
    std::vector<std::uint8_t> answer(std::size_t{size} + kDataAnswerExtra);
    const int result =
        RunCommand(rule, BuildDataReadFrame(id, size), answer.data(), static_cast<int>(answer.size()));
    if (result == kResultOk)
        std::copy_n(answer.begin() + 3, size, destination);
    return result;
}

int HSComCommand::DataSpecialWrite(std::uint16_t id, const std::uint8_t* data, std::uint16_t size) {
    std::uint8_t answer[kAnswerSize];
    return RunCommand(kDataWriteRule, BuildDataWriteFrame(id, data, size), answer, kAnswerSize);
}

bool HSComCommand::ChannelAnnounceDataWrite(std::uint32_t address, int length, const std::uint8_t* data) {
    if (length < 1 || length > static_cast<int>(kMaxPieceSize)) {
        OutputDebugString("HSComCommand::ChannelAnnounceDataWrite:Len error.");
        return false;
    }
    const Frame frame = BuildBlockWriteFrame(address, data, static_cast<std::uint16_t>(length));
    std::uint8_t answer[kAnswerSize];
    return TransactFrame(
        {static_cast<int>(frame.size()), kAnswerSize, kBlockAnswerTimeoutMs, frame.data(), answer});
}

bool HSComCommand::ChannelAnnounceDataSetRequest(std::uint16_t kind, std::uint16_t number) {
    const std::uint8_t payload[] = {static_cast<std::uint8_t>(kind >> 8), static_cast<std::uint8_t>(kind),
                                    static_cast<std::uint8_t>(number >> 8),
                                    static_cast<std::uint8_t>(number)};
    const Frame frame = BuildFrame(0xE1, payload);
    std::uint8_t answer[kAnswerSize];
    return TransactFrame(
        {static_cast<int>(frame.size()), kAnswerSize, kBlockAnswerTimeoutMs, frame.data(), answer});
}

bool HSComCommand::TransactFrame(const FrameTransaction& t) {
    PurgeBoth();
    DelayMs(kBeforeTransactionMs);
    if (WriteBuffer(t.frame, t.frameLength) < t.frameLength)
        return false;
    if (RadioVariantKnown() && DialogEchoes()) {
        std::vector<std::uint8_t> echo(static_cast<std::size_t>(t.frameLength));
        const int got = ReadBufferTimeout(kEchoMsPerByte * t.frameLength, echo.data(), t.frameLength);
        // A bad echo is waited out, not taken as a failure: the answer decides.
        if (got < t.frameLength || !std::equal(echo.begin(), echo.end(), t.frame))
            DelayMs(static_cast<std::uint32_t>(t.answerTimeoutMs));
    }
    std::memset(t.answer, 0, static_cast<std::size_t>(t.answerLength));
    const int got = ReadBufferTimeout(t.answerTimeoutMs, t.answer, t.answerLength);
    return got == t.answerLength && SumMatches({t.answer, static_cast<std::size_t>(t.answerLength)}) &&
           t.answer[0] == kAckByte;
}

// ---- Line access ------------------------------------------------------------------

int HSComCommand::WriteData(const std::uint8_t* bytes, int count) {
    if (!IsOpen() || bytes == nullptr || count <= 0)
        return 0;
    int written = 0;
    if (RulesOfConnectType(connectType).packets) {
        for (int at = 0; at < count; at += kPacketData) {
            const int piece = std::min(kPacketData, count - at);
            const int sent = WritePacket(bytes + at, piece);
            written += sent;
            if (sent < piece)
                break;
        }
    } else {
        written = WriteOverlapped(bytes, count);
    }
    // A half-duplex cable hears what it sends: every frame comes back first.
    if (written == count && g_WriterEchoCheck == 1 && count != 1) {
        std::vector<std::uint8_t> echo(static_cast<std::size_t>(count));
        if (ReadData(echo.data(), count) < count || !std::equal(echo.begin(), echo.end(), bytes))
            written = 0;
    }
    DelayMs(kAfterWriteMs);
    return written;
}

int HSComCommand::WriteOverlapped(const std::uint8_t* bytes, int count) {
    std::uint32_t written = 0;
    if (count <= 0 || !m_device->WriteFile(bytes, static_cast<std::uint32_t>(count), written))
        return 0;
    return static_cast<int>(written);
}

int HSComCommand::WritePacket(const std::uint8_t* bytes, int count) {
    if (count <= 0 || count > kPacketData)
        return 0;
    std::uint8_t packet[kPacketHeaderSize + kPacketData] = {
        0x50, 0xAF, 0x00, 0x00, 0x00, 0x00, static_cast<std::uint8_t>(count), 0x00};
    std::memcpy(packet + kPacketHeaderSize, bytes, static_cast<std::size_t>(count));
    const int written = WriteOverlapped(packet, static_cast<int>(kPacketHeaderSize) + count);
    return std::max(0, written - static_cast<int>(kPacketHeaderSize));
}

int HSComCommand::WriteBuffer(const std::uint8_t* bytes, int count) {
    const int chunk = static_cast<int>(RulesOfConnectType(connectType).chunkSize);
    for (int at = 0; at < count; at += chunk) {
        const int piece = std::min(chunk, count - at);
        if (WriteOverlapped(bytes + at, piece) < piece)
            return 0;
    }
    return count;
}

int HSComCommand::ReadData(std::uint8_t* buffer, int count) {
    Log("SRLCOM:ReadData IN");
    int got = 0;
    while (got < count) {
        std::uint32_t read = 0;
        if (!m_device->ReadFile(buffer + got, 1, read)) {
            Log("SRLCOM:Read err");
            break;
        }
        if (read == 0)
            break;
        ++got;
    }
    LogRead(buffer, got, count);
    return got == count ? count : 0;
}

int HSComCommand::ReadBuffer(std::uint8_t* buffer, int count) {
    int got = 0;
    while (got < count) {
        std::uint32_t read = 0;
        if (!m_device->ReadFile(buffer + got, 1, read) || read == 0)
            break;
        ++got;
    }
    return got;
}

int HSComCommand::ReadBufferTimeout(int timeoutMs, std::uint8_t* buffer, int count) {
    double budgetMs = timeoutMs + kReadBudgetExtraMs;
    int got = 0;
    for (;;) {
        const std::int64_t turn = QueryPerformanceCounter();
        got += ReadBuffer(buffer + got, count - got);
        if (got == count || (got > 0 && buffer[0] == kNakByte))
            return got;
        DelayMs(1);
        budgetMs -= MsSince(turn);
        if (budgetMs < 0)
            return got;
    }
}

// The answer is waited for whole: the thread sleeps while the line carries
// it and takes what has come in one read, instead of a read per byte with a
// pause between. A line that reports input and has none (a fault) keeps the
// pause, so that it is not asked again at once.
bool HSComCommand::GetRecvData(int timeoutMs, int count, std::uint8_t* buffer) {
    const double limitMs = std::max(timeoutMs + kRecvExtraMs, kRecvShortestMs);
    const std::int64_t start = QueryPerformanceCounter();
    bool woken = false;
    for (int got = 0; got < count;) {
        std::uint32_t read = 0;
        m_device->ReadAvailable(buffer + got, static_cast<std::uint32_t>(count - got), read);
        LogReceived(buffer + got, static_cast<int>(read));
        got += static_cast<int>(read);
        if (got == count)
            break;
        const double elapsed = MsSince(start);
        if (elapsed < 0 || elapsed >= limitMs) {
            Log("HSComCommand::GetRecvData-TimeOut");
            return false;
        }
        if (woken && read == 0)
            DelayMs(1);
        // No single wait is longer than a read of one byte waits on this
        // line, so that the radio is looked for as often as a byte-wise read
        // looks for it.
        const auto left = static_cast<std::uint32_t>(std::min(std::ceil(limitMs - elapsed), kLongestWaitMs));
        woken = m_device->WaitForInput(static_cast<std::uint32_t>(count - got), left);
    }
    Log("HSComCommand::GetRecvData-EV_IND_READCOMPLETE");
    return true;
}

} // namespace zu7
