#pragma once
// The firmware writer's radio link: one object owns the serial port for the
// length of one write, frames every command the writer sends, waits for and
// checks the answer, retries, and watches the writer's cancel flag. It is
// the writer's own; the programming application's link has other rules and
// shares nothing with it but the serial device.
//
// Everything runs on the write thread. Waits go through the installed clock,
// so tests can let the radio's time-outs pass at once.
#include "platform/sys/devices/SerialDevice.h"
#include "writer/link/WriterFrames.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace zu7 {

struct CommandRule;

// One exchange of a font block or set request.
struct FrameTransaction {
    int frameLength = 0;
    int answerLength = 0;
    int answerTimeoutMs = 0;
    const std::uint8_t* frame = nullptr;
    std::uint8_t* answer = nullptr;
};

class HSComCommand {
public:
    static constexpr int kCommandTries = 3;
    static constexpr int kHandshakeTries = 32;
    // Flash start targets.
    static constexpr std::uint8_t kTargetCpu = 0x00;
    static constexpr std::uint8_t kTargetDsp = 0x01;
    static constexpr std::uint8_t kTargetBoot = 0x0A;

    // A closed link over a device of its own (tests hand in one that records).
    explicit HSComCommand(std::unique_ptr<SerialDevice> device = std::make_unique<SerialDevice>());
    ~HSComCommand();
    HSComCommand(const HSComCommand&) = delete;
    HSComCommand& operator=(const HSComCommand&) = delete;

    // Copied in before Open: COM port number (1-256), baud rate, connect type.
    int port = 1;
    int baud = 115200;
    int connectType = 0;

    // The main dialog's values the link reads on every exchange: the radio
    // variant (-1 unknown, 0 a known model) and the dialog's copy of the echo
    // flag. Until set, the variant is unknown and the flag off.
    void FollowDialog(const std::atomic<int>* radioVariant, const int* dialogEchoFlag);
    // How the link asks the power-supply tool to switch the radio on (command
    // 2) while it waits for the power-on byte; nothing is asked until set.
    void SetPowerSupplyCommand(std::function<void(int command)> send);

    bool IsOpen() const { return m_device->IsOpen(); }

    // Port.
    bool Open();
    bool Close() { return PortClose(); }
    bool PortOpen();
    bool InitializePort();
    bool PortClose();

    // Getting the radio into its writing mode, and out of the session.
    bool WaitPowerOnByte();
    [[nodiscard]] bool SendModeByte();
    [[nodiscard]] bool SendSessionEnd();

    // Frame commands: kResultOk, kResultCommError or kResultCancelled; a
    // data-type read the radio refuses gives kResultNak, any other refused
    // command kResultCommError.
    [[nodiscard]] int FlashWriteStart(std::uint8_t target);
    // A piece of 1 to kMaxPieceSize bytes at `offset` of the image; the
    // offset is the address sent.
    [[nodiscard]] int FlashWrite(const std::uint8_t* image, std::uint32_t offset, int length);
    [[nodiscard]] int FlashWriteEnd();
    // On success `destination` holds `size` bytes of the data type; after a
    // refusal (asked again, kCommandTries in all) or a failure it is as it
    // was. A refusal is the radio's answer, not its data: every caller
    // decides what kResultNak means for its step.
    [[nodiscard]] int DataSpecialRead(std::uint8_t* destination, std::uint16_t id, std::uint16_t size);
    [[nodiscard]] int DataSpecialWrite(std::uint16_t id, const std::uint8_t* data, std::uint16_t size);
    // Font blocks and set requests: one try each, true when acknowledged.
    [[nodiscard]] bool ChannelAnnounceDataWrite(std::uint32_t address, int length, const std::uint8_t* data);
    [[nodiscard]] bool ChannelAnnounceDataSetRequest(std::uint16_t kind, std::uint16_t number);
    [[nodiscard]] bool TransactFrame(const FrameTransaction& transaction);

    // Line access.
    // Data bytes written; 0 on failure or when the half-duplex echo differs.
    [[nodiscard]] int WriteData(const std::uint8_t* bytes, int count);
    [[nodiscard]] int WriteOverlapped(const std::uint8_t* bytes, int count);
    // At most 56 data bytes behind the packet header; data bytes written.
    [[nodiscard]] int WritePacket(const std::uint8_t* bytes, int count);
    // Count, or 0 as soon as a chunk fails.
    [[nodiscard]] int WriteBuffer(const std::uint8_t* bytes, int count);
    // Count, or 0 when a read came back empty first.
    int ReadData(std::uint8_t* buffer, int count);
    // Bytes read up to the first empty read.
    int ReadBuffer(std::uint8_t* buffer, int count);
    // Bytes read within timeoutMs + 1000 ms; stops early at a leading NAK.
    int ReadBufferTimeout(int timeoutMs, std::uint8_t* buffer, int count);
    // True when count bytes came within timeoutMs + 1500 ms.
    bool GetRecvData(int timeoutMs, int count, std::uint8_t* buffer);

private:
    int RunCommand(const CommandRule& rule, const Frame& frame, std::uint8_t* answer, int answerLength);
    int CommandTurn(const CommandRule& rule, const Frame& frame, std::uint8_t* answer, int answerLength);
    void PurgeBoth();
    bool ApplyTimeouts();
    bool ClosePass();
    // The cancel flag asks the handshakes to stop (1 or 2); logs it.
    static bool HandshakeCancelled(int flag);
    bool RadioVariantKnown() const { return *m_radioVariant >= 0; }
    bool DialogEchoes() const { return *m_dialogEchoFlag != 0; }

    std::unique_ptr<SerialDevice> m_device;
    const std::atomic<int>* m_radioVariant;
    const int* m_dialogEchoFlag;
    std::function<void(int)> m_powerSupply;
};

} // namespace zu7
