/*
 * Drives a serial device over a pseudo-terminal pair: the device opens the slave path, and the
 * test plays the far end by reading and writing through the pair. The fixture opens the device and
 * sets 115,200 baud before its tests, so their bodies start from a working line. Where time-outs
 * are measured, a manual clock replaces the current one and the elapsed time must match to the
 * millisecond. Bytes paced from a second thread and waits after a hang-up run in real time
 * instead.
 */
#include "platform/sys/devices/SerialDevice.h"

#include "platform/sys/devices/ManualClock.h"

#include "support/PtyPair.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <numeric>
#include <thread>

namespace {

// Byte size, parity and stop bits stay as a new DCB has them; the read-back test expects 8, none
// and one from it.
DCB CableSettings(std::uint32_t baud) {
    DCB dcb;
    dcb.BaudRate = baud;
    dcb.fParity = true;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fRtsControl = RTS_CONTROL_ENABLE;
    dcb.fTXContinueOnXoff = true;
    return dcb;
}

class SerialDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pty.Ok());
        ASSERT_TRUE(device.Open(pty.SlavePath()));
        ASSERT_TRUE(device.SetCommState(CableSettings(115200)));
    }
    // The device is declared after the pair and so is destroyed first, while the far end still
    // exists.
    PtyPair pty;
    SerialDevice device;
};

TEST(SerialDeviceOpen, IsExclusiveAndOnlyForTtys) {
    PtyPair pty;
    ASSERT_TRUE(pty.Ok());
    SerialDevice first, second;
    ASSERT_TRUE(first.Open(pty.SlavePath()));
    EXPECT_FALSE(second.Open(pty.SlavePath()));
    EXPECT_EQ(second.GetLastError(), EBUSY);
    EXPECT_FALSE(first.Open(pty.SlavePath())); // already open: no second descriptor
    EXPECT_TRUE(first.Close());
    EXPECT_FALSE(first.Close());
    EXPECT_TRUE(second.Open(pty.SlavePath())); // free again after the close

    TempDir dir;
    SerialDevice file;
    // A regular file can be opened but is no terminal: the refusal must also leave the object
    // closed.
    EXPECT_FALSE(file.Open(dir.Write("not-a-port", "x")));
    EXPECT_EQ(file.GetLastError(), ENOTTY);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.Open(dir.File("missing")));
}

TEST_F(SerialDeviceTest, AppliesRawBinaryLineAndReadsTheRateBack) {
    for (std::uint32_t baud : {115200u, 230400u, 460800u}) {
        ASSERT_TRUE(device.SetCommState(CableSettings(baud)));
        DCB back;
        ASSERT_TRUE(device.GetCommState(back));
        EXPECT_EQ(back.BaudRate, baud);
        EXPECT_TRUE(back.fParity);
        EXPECT_FALSE(back.fOutxCtsFlow || back.fOutX || back.fInX);
        EXPECT_EQ(back.fRtsControl, RTS_CONTROL_ENABLE);
        EXPECT_EQ(back.ByteSize, 8);
        EXPECT_EQ(back.Parity, NOPARITY);
        EXPECT_EQ(back.StopBits, ONESTOPBIT);
    }
}

TEST_F(SerialDeviceTest, RefusesWhatATtyCannotCarry) {
    // 12345 is no standard terminal rate; the refused calls below must leave the 115,200 baud from
    // SetUp in force.
    DCB dcb = CableSettings(12345);
    EXPECT_FALSE(device.SetCommState(dcb));
    dcb = CableSettings(115200);
    dcb.fOutxDsrFlow = true;
    EXPECT_FALSE(device.SetCommState(dcb));
    dcb = CableSettings(115200);
    dcb.fNull = true;
    EXPECT_FALSE(device.SetCommState(dcb));
    DCB back;
    ASSERT_TRUE(device.GetCommState(back));
    EXPECT_EQ(back.BaudRate, 115200u); // nothing of the refused states applied
}

TEST_F(SerialDeviceTest, EveryByteValuePassesUnchangedBothWays) {
    // All values from 0 to 255, among them carriage return, newline, XON, XOFF and the interrupt
    // character, which a terminal not in raw mode would translate or act on.
    Bytes all(256);
    std::iota(all.begin(), all.end(), 0);
    std::uint32_t written = 0;
    ASSERT_TRUE(device.WriteFile(all.data(), 256, written));
    EXPECT_EQ(written, 256u);
    EXPECT_EQ(pty.Read(256, PatienceMs()), all);

    COMMTIMEOUTS t{10, 1, 10, 1, 100};
    ASSERT_TRUE(device.SetCommTimeouts(t));
    ASSERT_TRUE(pty.WriteSettled(all)); // the reads' time-outs are short
    Bytes got(256);
    std::uint32_t read = 0, total = 0;
    // A read that times out with nothing ends the loop, so lost bytes show up as a failed
    // comparison and not as an endless wait.
    while (total < 256 && device.ReadFile(got.data() + total, 256 - total, read) && read > 0)
        total += read;
    EXPECT_EQ(got, all);
}

TEST_F(SerialDeviceTest, ReadTimeoutsFollowTheClock) {
    ScopedManualClock fake;
    ASSERT_TRUE(device.SetCommTimeouts({10, 1, 10, 1, 100}));
    std::uint8_t buffer[8] = {};
    // Starts at a value no read here can give, so the 0 expected below must have been stored by
    // the call.
    std::uint32_t read = 99;

    // Nothing comes: the total time-out, count x 1 + 10 ms.
    std::uint32_t before = fake.clock.TickMs();
    ASSERT_TRUE(device.ReadFile(buffer, 5, read));
    EXPECT_EQ(read, 0u);
    EXPECT_EQ(fake.clock.TickMs() - before, 15u);

    // Two bytes come and then no more: the 10 ms interval ends the read.
    ASSERT_TRUE(pty.WriteSettled({0xA1, 0xA2}));
    before = fake.clock.TickMs();
    // The total time-out would be 8 x 1 + 10 = 18 ms; the shorter interval after the last byte has
    // to win.
    ASSERT_TRUE(device.ReadFile(buffer, 8, read));
    EXPECT_EQ(read, 2u);
    EXPECT_EQ(fake.clock.TickMs() - before, 10u);
    EXPECT_EQ(buffer[1], 0xA2);

    // What is there is taken at once.
    ASSERT_TRUE(pty.WriteSettled({1, 2, 3}));
    before = fake.clock.TickMs();
    ASSERT_TRUE(device.ReadFile(buffer, 3, read));
    EXPECT_EQ(read, 3u);
    EXPECT_EQ(fake.clock.TickMs(), before);
}

TEST_F(SerialDeviceTest, PurgeDiscardsUnreadInputEvenWhatWasAlreadyFetched) {
    ASSERT_TRUE(device.SetCommTimeouts({10, 1, 10, 1, 100}));
    ASSERT_TRUE(pty.WriteSettled({1, 2, 3, 4}));
    std::uint8_t byte = 0;
    std::uint32_t read = 0;
    ASSERT_TRUE(device.ReadFile(&byte, 1, read));
    ASSERT_EQ(read, 1u);
    // Three of the four bytes are still unread here, whether the device holds them itself or the
    // terminal does; the purge has to reach both places.
    ASSERT_TRUE(device.PurgeComm(PURGE_RXABORT | PURGE_RXCLEAR));
    // Installed only now, so that the empty read spends its 1 x 1 + 10 ms on the manual clock.
    ScopedManualClock fake;
    ASSERT_TRUE(device.ReadFile(&byte, 1, read));
    EXPECT_EQ(read, 0u);
}

// The system clock, with its waits counted: those for the device and the
// sleeps.
class CountingClock : public Clock {
public:
    std::uint32_t TickMs() override { return m_real.TickMs(); }
    std::int64_t Counter() override { return m_real.Counter(); }
    std::int64_t CounterFrequency() override { return m_real.CounterFrequency(); }
    void Sleep(std::uint32_t ms) override {
        ++waits;
        m_real.Sleep(ms);
    }
    bool WaitForFd(int fd, short events, std::uint32_t ms) override {
        ++waits;
        return m_real.WaitForFd(fd, events, ms);
    }
    int waits = 0;

private:
    // Taken when the object is built, so build it before passing it to SetClock; otherwise it
    // would refer to itself and each call would recurse.
    Clock& m_real = CurrentClock();
};

TEST_F(SerialDeviceTest, AFrameComingAtTheLinesPaceIsWaitedForWholeWithoutWakingForEachPiece) {
    // 2,053 bytes handed over as a 115,200 baud line carries them: 11 bytes
    // (about a millisecond) at a time, 187 pieces.
    Bytes frame(2053);
    std::iota(frame.begin(), frame.end(), 0);
    CountingClock counting;
    SetClock(&counting);
    std::thread radio([&] {
        auto due = std::chrono::steady_clock::now();
        for (std::size_t at = 0; at < frame.size(); at += 11) {
            // Each due time builds on the last one and not on the present moment, so a late
            // wake-up does not slow the whole frame: 187 x 955 microseconds is about 179 ms.
            due += std::chrono::microseconds(955);
            std::this_thread::sleep_until(due);
            pty.Write(Bytes(frame.begin() + static_cast<long>(at),
                            frame.begin() + static_cast<long>(std::min(at + 11, frame.size()))));
        }
    });
    const bool came = device.WaitForInput(2053, PatienceMs());
    radio.join();
    // The counting clock is a local object and must be taken out of use before it goes out of
    // scope.
    SetClock(nullptr);
    EXPECT_TRUE(came);
    // Waking for each piece would need close to 187 waits; the bound leaves room for scheduling
    // but not for that.
    EXPECT_LT(counting.waits, 40);
    Bytes got(2053);
    std::uint32_t read = 0;
    ASSERT_TRUE(device.ReadAvailable(got.data(), 2053, read));
    EXPECT_EQ(read, 2053u);
    EXPECT_EQ(got, frame);
}

TEST_F(SerialDeviceTest, AFrameCutShortIsWaitedForUntilItsTimePassesExactly) {
    struct Case {
        std::uint32_t count;
        std::uint32_t ms;
        bool came;
        std::uint32_t spentMs;
    };
    // Four bytes are there: enough at once; a few short (no time on the
    // line left to wait for); many short (their line time is longer than
    // the wait).
    const Case cases[] = {{4, 50, true, 0}, {10, 50, false, 50}, {2000, 50, false, 50}, {2000, 0, false, 0}};
    ASSERT_EQ(std::size(cases), 4u);
    for (const Case& c : cases) {
        // Bytes left from an earlier case would count towards this one's total and could turn a
        // short frame into a complete one.
        ASSERT_TRUE(device.PurgeComm(PURGE_RXCLEAR));
        ASSERT_TRUE(pty.WriteSettled({1, 2, 3, 4}));
        ScopedManualClock fake;
        const std::uint32_t before = fake.clock.TickMs();
        EXPECT_EQ(device.WaitForInput(c.count, c.ms), c.came) << c.count << " in " << c.ms;
        EXPECT_EQ(fake.clock.TickMs() - before, c.spentMs) << c.count << " in " << c.ms;
        // A wait takes nothing from the input, even when it fails: the four bytes can still be
        // read afterwards.
        std::uint8_t got[8] = {};
        std::uint32_t read = 0;
        EXPECT_TRUE(device.ReadAvailable(got, 8, read));
        EXPECT_EQ(Bytes(got, got + read), (Bytes{1, 2, 3, 4}));
    }
}

// The far end goes away in the middle of a frame (a pseudo-terminal's
// hang-up also drops what had come): no wait is spent to its end.
TEST(SerialDeviceHangUp, EndsEveryWaitAtOnce) {
    int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    SerialDevice device;
    ASSERT_TRUE(device.Open(::ptsname(master)));
    ASSERT_TRUE(device.SetCommState(CableSettings(115200)));
    ASSERT_EQ(::write(master, "abc", 3), 3);
    ::close(master);
    const auto start = std::chrono::steady_clock::now();
    std::uint8_t got[8] = {};
    std::uint32_t read = 0;
    // 100 is more than was ever sent and 1 is less, so the hang-up must end the wait both with
    // bytes missing and with perhaps none left.
    for (std::uint32_t count : {100u, 1u}) {
        // True although the count may not be there: after a hang-up the caller must go by what the
        // read gives, here at most the three bytes sent.
        EXPECT_TRUE(device.WaitForInput(count, 5000));
        device.ReadAvailable(got, 8, read);
        EXPECT_LE(read, 3u);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(SerialDeviceTest, ModemLinesOfAPseudoTerminalFailButCloseStillWorks) {
    EXPECT_FALSE(device.EscapeCommFunction(CLRDTR));
    EXPECT_FALSE(device.EscapeCommFunction(SETRTS));
    EXPECT_TRUE(device.SetCommMask(EV_RXCHAR | EV_TXEMPTY | EV_DSR | EV_ERR));
    std::uint32_t mask = 0;
    EXPECT_TRUE(device.GetCommMask(mask));
    // 0x01 + 0x04 + 0x10 + 0x80, the four events set above: the mask is kept even though a
    // pseudo-terminal has no modem lines.
    EXPECT_EQ(mask, 0x95u);
    EXPECT_TRUE(device.Close());
    EXPECT_FALSE(device.PurgeComm(PURGE_RXCLEAR));
    std::uint32_t n = 0;
    EXPECT_FALSE(device.WriteFile("x", 1, n));
}

} // namespace
