/*
 * Drives CSerialport against a pseudo-terminal and checks opening, closing, chunked writing, timed
 * reading, flushing and the log lines. LinkFixture supplies an open port, the far end of the line,
 * the captured debug text and a manual clock, so waits are measured with Now() and cost no real
 * time. The device is exclusive, so a test that needs a port of its own closes the fixture's
 * first. The last test does without the fixture and reads in real time, using the manual clock
 * only around opening and closing.
 */
#include "serial/protocol/Serialport.h"

#include "share/program/HLogPrint.h"

#include "LinkFixture.h"

#include <chrono>
#include <regex>
#include <sstream>
#include <thread>

namespace {

// Forwards to the real device and notes the size of every write call.
class RecordingDevice : public SerialDevice {
public:
    // The list is borrowed, not owned, so it has to outlive the port that holds this device.
    explicit RecordingDevice(std::vector<std::uint32_t>* writes) : m_writes(writes) {}
    bool WriteFile(const void* buffer, std::uint32_t count, std::uint32_t& written) override {
        // The size is noted before the call is passed on, so a write that fails or is cut short is
        // recorded with the count that was asked for.
        m_writes->push_back(count);
        return SerialDevice::WriteFile(buffer, count, written);
    }

private:
    std::vector<std::uint32_t>* m_writes;
};

using SerialportTest = LinkFixture;

TEST_F(SerialportTest, OpenTwiceKeepsTheOpenPortAndTheDeviceIsExclusive) {
    EXPECT_TRUE(com->PortOpen());
    EXPECT_TRUE(com->IsOpen());
    // Takes the same port number as the open one, so it resolves to the same device path, and its
    // open fails for as long as com holds it.
    CSerialport other(kPort, 115200);
    EXPECT_EQ(other.DeviceName(), pty.SlavePath());
    EXPECT_FALSE(other.PortOpen());
    EXPECT_FALSE(other.InitializePort()); // closed
    // On a closed port the read returns 0 even though the buffer is null.
    EXPECT_EQ(other.ReadBufferTimeout(nullptr, 1, 0), 0);
}

TEST_F(SerialportTest, InitializeAppliesEachCableRateAndRefusesOthers) {
    com->PortClose();
    for (int baud : {115200, 230400, 460800}) {
        CSerialport port(kPort, baud);
        ASSERT_TRUE(port.PortOpen());
        EXPECT_TRUE(port.InitializePort()) << baud;
        EXPECT_NE(debug.find("InitializePort timeGetTime()=["), std::string::npos);
        EXPECT_TRUE(port.PortClose());
    }
    // An unsupported rate does not stop the port from opening; it is refused only when the
    // settings are applied.
    CSerialport odd(kPort, 12345);
    ASSERT_TRUE(odd.PortOpen());
    EXPECT_FALSE(odd.InitializePort());
}

TEST_F(SerialportTest, CloseEndsClosedThroughTheReopenPassEvenWithoutModemLines) {
    ASSERT_TRUE(com->PortClose());
    EXPECT_FALSE(com->IsOpen());
    EXPECT_EQ(debug, "port close retry.\n");
    // Both passes slept 2 x 100 ms in all, the device is free again.
    CSerialport other(kPort, 115200);
    EXPECT_TRUE(other.PortOpen());

    // Emptied so that the next comparison sees only what the second close writes. The text of the
    // first close would otherwise still be there.
    debug.clear();
    const std::uint32_t before = Now();
    EXPECT_TRUE(com->PortClose()); // already closed: touches nothing
    EXPECT_EQ(debug, "");
    EXPECT_EQ(Now(), before);
}

TEST_F(SerialportTest, LongWritesGoOutInChunksOf1024) {
    std::vector<std::uint32_t> writes;
    CSerialport port(kPort, 115200, std::make_unique<RecordingDevice>(&writes));
    com->PortClose();
    ASSERT_TRUE(port.OpenAndConfigure());
    // 2100 bytes make two full chunks of 1024 and a rest of 52.
    Bytes data(2100);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>(i * 7);
    // The far end is read while the write is going on, because a pseudo-terminal buffers only a
    // limited amount and a long write could otherwise wait for a reader that never comes.
    std::thread reader([&] { EXPECT_EQ(pty.Read(2100, PatienceMs()), data); });
    EXPECT_EQ(port.WriteBuffer(data.data(), 2100), 2100u);
    reader.join();
    EXPECT_EQ(writes, (std::vector<std::uint32_t>{1024, 1024, 52}));
    EXPECT_EQ(port.WriteBuffer(data.data(), 0), 0u);
    EXPECT_EQ(port.WriteBuffer(nullptr, 5), 0u);
}

TEST_F(SerialportTest, ReadWithoutAnswerSpendsTheTimeoutPlus1500Ms) {
    std::uint8_t buffer[5] = {};
    const std::uint32_t before = Now();
    EXPECT_EQ(com->ReadBufferTimeout(buffer, 5, 100), 0);
    // The time-out of 100 and the fixed 1500 make 1600 ms on the manual clock. The 20 ms above
    // that leave room for the steps in which the read waits.
    const std::uint32_t spent = Now() - before;
    EXPECT_GE(spent, 1600u);
    EXPECT_LT(spent, 1620u);
    EXPECT_NE(debug.find(" Timeout timeGetTime()=["), std::string::npos);
    // With the 1500 added this leaves -1 ms, and the read must give up and not take it for a huge
    // unsigned wait.
    EXPECT_EQ(com->ReadBufferTimeout(buffer, 5, -1501), 0); // negative budget
    EXPECT_EQ(com->ReadBufferTimeout(buffer, 0, 100), 0);
}

TEST_F(SerialportTest, ARefusalEndsTheReadAtOnce) {
    ASSERT_TRUE(pty.WriteSettled(kNakFrame));
    std::uint8_t buffer[64] = {};
    const std::uint32_t before = Now();
    // 64 bytes are wanted, but the five of the refusal are returned as soon as they are
    // recognised.
    EXPECT_EQ(com->ReadBufferTimeout(buffer, 64, 100), 5);
    EXPECT_LT(Now() - before, 10u); // the frame's length ends it: no gap, no budget waited out
    EXPECT_EQ(Bytes(buffer, buffer + 5), kNakFrame);
}

TEST_F(SerialportTest, FlushDrainsWhatIsWaitingAndGivesUpOnAnEndlessStream) {
    ASSERT_TRUE(pty.WriteSettled(Bytes(300, 0x55)));
    com->FlushInput();
    std::uint8_t byte = 0;
    EXPECT_EQ(com->ReadBuffer(&byte, 1), 0u);

    // The pump supplies another byte while the flush is waiting, so only the limit of about 2000
    // ms on the manual clock can end it.
    clock.pump = [this] { pty.WriteSettled({0x55}); }; // a line that never falls silent
    const std::uint32_t before = Now();
    com->FlushInput();
    EXPECT_GE(Now() - before, 2000u);
    EXPECT_LT(Now() - before, 2100u);
}

// The log lines without their time stamps and line numbers.
std::vector<std::string> LogEntries(const std::string& path) {
    // The first 24 characters of a line are its time stamp. The min keeps substr from throwing on
    // a shorter line.
    std::istringstream in(TempDir::Read(path));
    std::vector<std::string> entries;
    const std::regex numbered(R"( Line:\[\d+\])");
    for (std::string line; std::getline(in, line);)
        entries.push_back(
            std::regex_replace(line.substr(std::min<std::size_t>(24, line.size())), numbered, ""));
    return entries;
}

TEST_F(SerialportTest, LogsEntryAndExitOfThePortOperations) {
    // The settings have to be in place before InitLog, which reads the log's name and level from
    // them.
    dir.Write("HS_LOG.ini", "[LOG_INFO]\r\nDEF_LOG_NAME=link.log\r\nLOG_LEVEL0=3\r\n");
    ASSERT_TRUE(HLogPrint::InitLog());
    std::uint8_t byte = 0;
    com->ReadBuffer(&byte, 1);
    com->PortClose();
    com->PortClose();
    com->InitializePort(); // closed: no exit line
    HLogPrint::ResetLog();

    // The first close contains an open of its own, the reopen pass, so PortOpen's lines stand
    // between its entry and exit. The second close finds the port closed and logs just its own two
    // lines.
    const std::vector<std::string> expected = {
        "[D1] [IN] (File:[.\\serial\\protocol\\Serialport]) CSerialport::ReadBuffer",
        "[D1] [OUT] timeout  (File:[.\\serial\\protocol\\Serialport]) CSerialport::ReadBuffer",
        "[D1] [IN] (File:[.\\serial\\protocol\\Serialport]) CSerialport::PortClose",
        "[D1] [IN] (File:[.\\serial\\protocol\\Serialport]) CSerialport::PortOpen",
        "[D1] [OUT] (File:[.\\serial\\protocol\\Serialport]) CSerialport::PortOpen",
        "[D1] [OUT] Ret = 1 (File:[.\\serial\\protocol\\Serialport]) CSerialport::PortClose",
        "[D1] [IN] (File:[.\\serial\\protocol\\Serialport]) CSerialport::PortClose",
        "[D1] [OUT] Ret = 1 (File:[.\\serial\\protocol\\Serialport]) CSerialport::PortClose",
        "[D1] [IN] (File:[.\\serial\\protocol\\Serialport]) CSerialport::InitializePort",
    };
    std::vector<std::string> entries = LogEntries(dir.File("link.log"));
    // Erasing the first element of an empty vector is undefined, so the test has to stop here if
    // nothing was logged.
    ASSERT_FALSE(entries.empty());
    entries.erase(entries.begin()); // the log's banner
    EXPECT_EQ(entries, expected);
}

TEST(SerialportRealTime, ReadCollectsBytesThatTrickleInAndStopsAtItsBudget) {
    PtyPair pty;
    TempDir dir;
    ASSERT_TRUE(pty.Ok());
    // The port looks up its device in Ports.ini beside the module path, so both must be set before
    // the port is used.
    SetModulePathOverride(dir.File("HS730"));
    dir.Write("Ports.ini", "[Ports]\nCOM9=" + pty.SlavePath() + "\n");
    CSerialport port(9, 115200);
    {
        // Limited to this block, so that opening takes no real pauses and the reads below run on
        // the real clock again.
        ScopedManualClock setUpWithoutItsPauses;
        ASSERT_TRUE(port.OpenAndConfigure());
    }

    // The bytes come in two pairs about 30 ms apart, so the read has to go on after the first pair
    // and put the second behind it.
    std::thread radio([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        pty.Write({1, 2});
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        pty.Write({3, 4});
    });
    std::uint8_t buffer[4] = {};
    // A budget of the time-out + 1500 ms in all: the tests' patience for the
    // bytes that come, 200 ms for those that never do.
    EXPECT_EQ(port.ReadBufferTimeout(buffer, 4, PatienceMs() - 1500), 4);
    radio.join();
    EXPECT_EQ(Bytes(buffer, buffer + 4), (Bytes{1, 2, 3, 4}));

    const auto start = std::chrono::steady_clock::now();
    // A time-out of -1300 leaves a budget of 200 ms. The limits allow a little timer inaccuracy
    // below and a busy machine above.
    EXPECT_EQ(port.ReadBufferTimeout(buffer, 4, -1300), 0);
    const auto spent = std::chrono::steady_clock::now() - start;
    EXPECT_GE(spent, std::chrono::milliseconds(190));
    EXPECT_LT(spent, std::chrono::milliseconds(600));
    ScopedManualClock closeWithoutItsSleeps;
    port.PortClose();
    // The override is global and would otherwise point later tests at a directory that is gone.
    SetModulePathOverride("");
}

} // namespace
