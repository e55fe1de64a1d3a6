#include "platform/sys/devices/SerialDevice.h"

#include "platform/sys/devices/ManualClock.h"

#include "support/PtyPair.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <numeric>

namespace {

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
    Bytes all(256);
    std::iota(all.begin(), all.end(), 0);
    std::uint32_t written = 0;
    ASSERT_TRUE(device.WriteFile(all.data(), 256, written));
    EXPECT_EQ(written, 256u);
    EXPECT_EQ(pty.Read(256, 2000), all);

    COMMTIMEOUTS t{10, 1, 10, 1, 100};
    ASSERT_TRUE(device.SetCommTimeouts(t));
    pty.Write(all);
    Bytes got(256);
    std::uint32_t read = 0, total = 0;
    while (total < 256 && device.ReadFile(got.data() + total, 256 - total, read) && read > 0)
        total += read;
    EXPECT_EQ(got, all);
}

TEST_F(SerialDeviceTest, ReadTimeoutsFollowTheClock) {
    ScopedManualClock fake;
    ASSERT_TRUE(device.SetCommTimeouts({10, 1, 10, 1, 100}));
    std::uint8_t buffer[8] = {};
    std::uint32_t read = 99;

    // Nothing comes: the total time-out, count x 1 + 10 ms.
    std::uint32_t before = fake.clock.TickMs();
    ASSERT_TRUE(device.ReadFile(buffer, 5, read));
    EXPECT_EQ(read, 0u);
    EXPECT_EQ(fake.clock.TickMs() - before, 15u);

    // Two bytes come and then no more: the 10 ms interval ends the read.
    ASSERT_TRUE(pty.WriteSettled({0xA1, 0xA2}));
    before = fake.clock.TickMs();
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
    ASSERT_TRUE(device.PurgeComm(PURGE_RXABORT | PURGE_RXCLEAR));
    ScopedManualClock fake;
    ASSERT_TRUE(device.ReadFile(&byte, 1, read));
    EXPECT_EQ(read, 0u);
}

TEST_F(SerialDeviceTest, ModemLinesOfAPseudoTerminalFailButCloseStillWorks) {
    EXPECT_FALSE(device.EscapeCommFunction(CLRDTR));
    EXPECT_FALSE(device.EscapeCommFunction(SETRTS));
    EXPECT_TRUE(device.SetCommMask(EV_RXCHAR | EV_TXEMPTY | EV_DSR | EV_ERR));
    std::uint32_t mask = 0;
    EXPECT_TRUE(device.GetCommMask(mask));
    EXPECT_EQ(mask, 0x95u);
    EXPECT_TRUE(device.Close());
    EXPECT_FALSE(device.PurgeComm(PURGE_RXCLEAR));
    std::uint32_t n = 0;
    EXPECT_FALSE(device.WriteFile("x", 1, n));
}

} // namespace
