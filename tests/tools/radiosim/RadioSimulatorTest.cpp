#include "SimulatorFixture.h"

#include <numeric>
#include <thread>

namespace {

using Bytes = RawLink::Bytes;
using ms = std::chrono::milliseconds;
using SteadyClock = std::chrono::steady_clock;

unsigned SumOf(const Bytes& bytes, std::size_t count) {
    return std::accumulate(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count), 0u) & 0xFFFF;
}

class RadioSimulatorTest : public SimulatorFixture {};

// The whole life of one session in raw bytes: power-on, a read, refusals,
// the end of clone mode, and the cable's echo of everything.
TEST_F(RadioSimulatorTest, PowerOnReadRefusalAndEndInRawBytes) {
    // Long enough for the probe below to go out first on a busy machine.
    constexpr ms kPowerOn(1000);
    Start(PowerOnAfter(static_cast<unsigned>(kPowerOn.count())));
    const auto opened = SteadyClock::now();
    auto link = Connect();

    // Before power-on the cable echoes and the radio says nothing: the next
    // byte is its "P", not an answer to the probe.
    const Bytes early = {0xF3, 0x00, 0x08, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0xFF};
    RawLink::Exchange probe = link->Transact(early, 0);
    EXPECT_EQ(probe.echo, early);

    ASSERT_EQ(link->Read(1, Patience()), Bytes{'P'});
    EXPECT_GE(SteadyClock::now() - opened, kPowerOn);
    ASSERT_TRUE(link->Write({0x40}));
    EXPECT_EQ(link->Read(2, Patience()), (Bytes{0x40, 0x40})); // the cable's echo, then the radio's

    const Bytes read3 = {0xF3, 0x00, 0x08, 0x00, 0x03, 0x00, 0x00, 0x00, 0x40, 0x01, 0x3E};
    RawLink::Exchange exchange = link->Transact(read3, 69);
    EXPECT_EQ(exchange.echo, read3);
    ASSERT_EQ(exchange.answer.size(), 69u);
    EXPECT_EQ(Bytes(exchange.answer.begin(), exchange.answer.begin() + 3), (Bytes{0xF3, 0x00, 0x42}));
    EXPECT_EQ(SumOf(exchange.answer, 67), (exchange.answer[67] << 8 | exchange.answer[68]));
    EXPECT_EQ(Bytes(exchange.answer.begin() + 3, exchange.answer.end() - 2), Block(3));
    EXPECT_EQ(exchange.answer[5], 0x82); // model code 0x0482, little-endian
    EXPECT_EQ(exchange.answer[6], 0x04);

    for (std::uint16_t refused : {90, 203}) { // a type without a block, an unknown id
        exchange = link->Transact(RawLink::ReadRequest(refused, 0, 16), 5);
        EXPECT_EQ(exchange.echo, RawLink::ReadRequest(refused, 0, 16));
        EXPECT_EQ(exchange.answer, Nak()) << refused;
    }

    const Bytes end = {0x38, 0x00, 0x02, 0x00, 0x3A};
    exchange = link->Transact(end, 1, ms(200));
    EXPECT_EQ(exchange.echo, end);
    EXPECT_TRUE(exchange.answer.empty());
    // Out of clone mode: echoed, never answered.
    exchange = link->Transact(read3, 1, ms(200));
    EXPECT_EQ(exchange.echo, read3);
    EXPECT_TRUE(exchange.answer.empty());

    std::vector<RequestRecord> log = simulator->Requests();
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[0].command, 0x40);
    EXPECT_STREQ(log[0].name, "PowerOn");
    EXPECT_EQ(log[1].command, 0xF3);
    EXPECT_EQ(log[1].id, 3);
    EXPECT_EQ(log[1].length, 64u);
    EXPECT_EQ(log[1].answer, AnswerKind::Data);
    EXPECT_EQ(log[2].id, 90);
    EXPECT_EQ(log[2].answer, AnswerKind::Nak);
    EXPECT_EQ(log[4].command, 0x38);
    EXPECT_EQ(log[4].answer, AnswerKind::None);
    for (std::size_t i = 1; i < log.size(); ++i)
        EXPECT_LE(log[i - 1].timeUs, log[i].timeUs);
}

TEST_F(RadioSimulatorTest, RadioInCloneModeAnswersTheProbeAtOnce) {
    Start(InCloneMode());
    auto link = Connect();
    RawLink::Exchange exchange = link->Transact(RawLink::ReadRequest(3, 0, 1), 6);
    EXPECT_EQ(exchange.answer, (Bytes{0xF3, 0x00, 0x03, 0x00, 0x00, 0xF6}));
}

// A radio switched on while the PC waits for the probe's answer sends "P"
// in place of the answer.
TEST_F(RadioSimulatorTest, PowerOnDuringTheProbe) {
    Start(PowerOnAfter(150));
    auto link = Connect();
    RawLink::Exchange exchange = link->Transact(RawLink::ReadRequest(3, 0, 1), 1);
    EXPECT_EQ(exchange.echo, RawLink::ReadRequest(3, 0, 1));
    ASSERT_EQ(exchange.answer, Bytes{'P'});
    ASSERT_TRUE(link->Write({0x40}));
    EXPECT_EQ(link->Read(2, Patience()), (Bytes{0x40, 0x40}));
    EXPECT_EQ(link->Transact(RawLink::ReadRequest(3, 0, 1), 6).answer.size(), 6u);
}

// The radio waits for the PC however long the simulator ran before: it
// switches on only after the port is opened, so a drain right after the
// opening finds nothing and "P" still comes.
TEST_F(RadioSimulatorTest, PowerOnCountsFromTheOpeningNotFromTheStart) {
    Start(PowerOnAfter(500));
    std::this_thread::sleep_for(ms(700));
    auto link = Connect();
    EXPECT_EQ(link->Read(1, ms(100)), Bytes{});
    EXPECT_TRUE(PowerOn(*link));
}

// A radio switched on once the PC listens stays off, with nothing of its
// own ahead, until the PC clears its input, and comes on the set time after
// the last clearing: "P" never comes before a clearing that would drop it.
TEST_F(RadioSimulatorTest, PowerOnOnceListenedCountsFromThePcsLastClearing) {
    SimulatorOptions options = PowerOnAfter(60'000);
    options.powerOnWhenListened = true;
    Start(options);
    auto link = Connect();
    std::optional<RadioRest::Pause> pause = Rested();
    ASSERT_TRUE(pause);
    EXPECT_TRUE(simulator->SwitchingOn());
    EXPECT_EQ(pause->until, RadioRest::Clock::time_point::max());
    for (int clearing : {1, 2}) {
        SCOPED_TRACE(clearing);
        const auto before = RadioRest::Clock::now();
        ASSERT_TRUE(link->ClearInput());
        pause = Rested();
        const auto seen = RadioRest::Clock::now();
        ASSERT_TRUE(pause);
        EXPECT_GE(pause->until, before + std::chrono::seconds(60));
        EXPECT_LE(pause->until, seen + std::chrono::seconds(60));
    }
}

// Another program that opens the port and closes it again while the PC
// holds it has not closed the PC's port: the radio stays in clone mode and
// still sends what it owes (here an answer that takes its time).
TEST_F(RadioSimulatorTest, AnotherOpenAndCloseOfThePortLeaveTheSessionAlone) {
    Start(InCloneModeWith("slow:cmd=F3:id=3:ms=300"));
    auto link = Connect();
    const Bytes request = RawLink::ReadRequest(3, 0, 1);
    ASSERT_TRUE(link->Write(request));
    EXPECT_EQ(link->Read(request.size(), Patience()), request);
    RawLink(simulator->PortPath()).Close();
    EXPECT_EQ(link->Read(6, Patience()), (Bytes{0xF3, 0x00, 0x03, 0x00, 0x00, 0xF6}));
}

TEST_F(RadioSimulatorTest, AlignmentModeByteIsEchoedAndServed) {
    Start(PowerOnAfter(0));
    auto link = Connect();
    ASSERT_TRUE(PowerOn(*link, 0x30));
    EXPECT_EQ(link->Transact(RawLink::ReadRequest(1, 0, 16), 21).answer.size(), 21u);
    EXPECT_EQ(simulator->Requests().at(0).command, 0x30);
}

// Bytes other than a mode byte after "P" leave the radio waiting.
TEST_F(RadioSimulatorTest, OnlyAModeByteAnswersPowerOn) {
    Start(PowerOnAfter(0));
    auto link = Connect();
    ASSERT_EQ(link->Read(1, Patience()), Bytes{'P'});
    EXPECT_EQ(link->Transact({0x41, 0x00}, 1, ms(100)).answer, Bytes{});
    ASSERT_TRUE(link->Write({0x40}));
    EXPECT_EQ(link->Read(2, Patience()), (Bytes{0x40, 0x40}));
}

TEST_F(RadioSimulatorTest, ClosingThePortEndsCloneMode) {
    Start(PowerOnAfter(50));
    auto link = Connect();
    ASSERT_TRUE(PowerOn(*link));
    link->Close(); // and open again at once, as a port reset does
    ASSERT_TRUE(link->Open(simulator->PortPath()));
    // Switched on again after the set time; until then nothing answers.
    RawLink::Exchange exchange = link->Transact(RawLink::ReadRequest(3, 0, 1), 1);
    EXPECT_EQ(exchange.answer, Bytes{'P'});
}

TEST_F(RadioSimulatorTest, WritesAreStoredAndReadBack) {
    Start(InCloneMode());
    auto link = Connect();
    Bytes data(32);
    std::iota(data.begin(), data.end(), 0x10);
    EXPECT_EQ(link->Transact(RawLink::WriteRequest(24, 0, data), 5).answer, Ack());
    EXPECT_EQ(Block(24), data);
    EXPECT_EQ(link->Transact(RawLink::ReadRequest(24, 0, 32), 37).answer, DataAnswer(0xF3, data));

    // Part of a block, at an offset inside it.
    EXPECT_EQ(link->Transact(RawLink::WriteRequest(27, 2000, Bytes(48, 0x5A)), 5).answer, Ack());
    EXPECT_EQ(link->Transact(RawLink::ReadRequest(27, 2040, 8), 13).answer, DataAnswer(0xF3, Bytes(8, 0x5A)));

    // Beyond the block, a zero or an over-long length: refused, nothing stored.
    EXPECT_EQ(link->Transact(RawLink::WriteRequest(24, 16, Bytes(17, 0)), 5).answer, Nak());
    EXPECT_EQ(link->Transact(RawLink::ReadRequest(27, 0, 0), 5).answer, Nak());
    EXPECT_EQ(link->Transact(RawLink::ReadRequest(27, 0, 2049), 5).answer, Nak());
    EXPECT_EQ(Block(24), data);

    std::vector<RequestRecord> log = simulator->Requests();
    ASSERT_EQ(log.size(), 7u);
    EXPECT_EQ(log[2].id, 27);
    EXPECT_EQ(log[2].offset, 2000u);
    EXPECT_EQ(log[2].length, 48u);
    EXPECT_EQ(log[2].answer, AnswerKind::Ack);
    EXPECT_EQ(simulator->GetSummary().bytesWritten, 80u);
    EXPECT_EQ(simulator->GetSummary().bytesRead, 40u);
}

TEST_F(RadioSimulatorTest, BrokenFramesAreRefusedOrDropped) {
    Start(InCloneMode());
    auto link = Connect();
    Bytes badSum = RawLink::ReadRequest(3, 0, 1);
    badSum.back() ^= 0x01;
    RawLink::Exchange exchange = link->Transact(badSum, 5);
    EXPECT_EQ(exchange.echo, badSum);
    EXPECT_EQ(exchange.answer, Nak());

    // A length no request has: refused, and the rest of it skipped.
    const Bytes garbage = {0xF3, 0xFF, 0xFF, 0x01, 0x02, 0x03};
    exchange = link->Transact(garbage, Nak().size());
    EXPECT_EQ(exchange.echo, garbage);
    EXPECT_EQ(exchange.answer, Nak());
    EXPECT_TRUE(link->Silent(ms(100)));

    // Half a frame: given up after a pause, never answered.
    std::this_thread::sleep_for(ms(20));
    const Bytes half = {0xF3, 0x00, 0x08, 0x00};
    exchange = link->Transact(half, 1, ms(400));
    EXPECT_EQ(exchange.echo, half);
    EXPECT_TRUE(exchange.answer.empty());

    EXPECT_EQ(link->Transact(RawLink::ReadRequest(3, 0, 1), 6).answer.size(), 6u);
    std::vector<RequestRecord> log = simulator->Requests();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_STREQ(log[0].name, "BadSum");
    EXPECT_STREQ(log[1].name, "BadLength");
}

// What the PC sent before the radio stopped, or before the PC closed the
// port, reaches the log, though no answer leaves any more: a test reads the
// log whole once the radio has stopped.
TEST_F(RadioSimulatorTest, WhatThePcSentBeforeAStopOrAClosingReachesTheLog) {
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "closing" : "stop");
        Start(InCloneModeWith("noanswer:cmd=F3"));
        auto link = Connect();
        ASSERT_TRUE(Rested()); // the session is open
        for (int i = 0; i < 20; ++i)
            ASSERT_TRUE(link->Write(RawLink::ReadRequest(3, 0, 1)));
        if (closing) {
            link->Close();
            const auto deadline = SteadyClock::now() + Patience();
            while (simulator->Requests().size() < 20 && SteadyClock::now() < deadline)
                std::this_thread::sleep_for(ms(1));
        }
        simulator->Stop();
        EXPECT_EQ(simulator->Requests().size(), 20u);
    }
}

TEST_F(RadioSimulatorTest, PacedBytesTakeTheirWireTime) {
    SimulatorOptions options = InCloneMode();
    options.pace = true;
    options.baud = 115200;
    Start(options);
    auto link = Connect();
    const auto start = SteadyClock::now();
    for (std::uint16_t offset : {0, 1024}) {
        RawLink::Exchange exchange = link->Transact(RawLink::ReadRequest(27, offset, 1024), 1029);
        ASSERT_EQ(exchange.answer.size(), 1029u);
    }
    // Two echoes of 11 bytes and two answers of 1,029, 10 bits a byte.
    const auto wire = std::chrono::microseconds(2 * (11 + 1029) * 10 * 1'000'000LL / 115200);
    EXPECT_GE(SteadyClock::now() - start, wire);
}

TEST_F(RadioSimulatorTest, LatencyHoldsBackEchoAndAnswer) {
    SimulatorOptions options = InCloneMode();
    options.latencyMs = 120;
    Start(options);
    auto link = Connect();
    const auto start = SteadyClock::now();
    ASSERT_TRUE(link->Write(RawLink::ReadRequest(3, 0, 1)));
    ASSERT_EQ(link->Read(1, Patience()).size(), 1u);
    EXPECT_GE(SteadyClock::now() - start, ms(120));
}

} // namespace
