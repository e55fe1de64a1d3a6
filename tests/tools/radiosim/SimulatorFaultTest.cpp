/*
 * Injects faults into a running simulator and checks what a client sees on the line. A rule is
 * parsed from a short text, put into the options before the start or added while serving, and then
 * a raw link sends requests and separates the cable's echo from the radio's answer. Most tests
 * read data type 3, because its correct answer can be built from the radio's own block. Silence is
 * proved by waiting a fixed time.
 */
#include "SimulatorFixture.h"

namespace {

using Bytes = RawLink::Bytes;
using ms = std::chrono::milliseconds;
using SteadyClock = std::chrono::steady_clock;

// A text that does not parse marks the test as failed but does not stop it.
FaultRule Fault(const char* spec) {
    FaultRule rule;
    std::string error;
    EXPECT_TRUE(FaultRule::Parse(spec, rule, error)) << error;
    return rule;
}

class SimulatorFaultTest : public SimulatorFixture {
protected:
    // The rule has to be in the options before Start, which hands them to the simulator.
    // Connecting comes last because the port path belongs to the started simulator.
    void StartWith(const char* spec) {
        SimulatorOptions options = InCloneMode();
        options.faults.push_back(Fault(spec));
        Start(options);
        link = Connect();
    }
    // The correct answer to a read of data type 3.
    Bytes ProductAnswer() { return DataAnswer(0xF3, Block(3)); }

    // Asks for 64 bytes from offset 0. The answer is 69 bytes long, the data plus 5 bytes of
    // frame, which is the length the tests wait for.
    const Bytes read3 = RawLink::ReadRequest(3, 0, 64);
    // As a member of the derived class the link is destroyed before the simulator whose port it
    // uses.
    std::unique_ptr<RawLink> link;
};

TEST_F(SimulatorFaultTest, NoAnswerLeavesOnlyTheEchoAndTheRadioUntouched) {
    StartWith("noanswer:cmd=F4");
    // Asks for a single answer byte, so even the start of an unwanted answer would show up within
    // the 200 ms.
    RawLink::Exchange exchange = link->Transact(RawLink::WriteRequest(24, 0, Bytes(32, 0)), 1, ms(200));
    EXPECT_EQ(exchange.echo, RawLink::WriteRequest(24, 0, Bytes(32, 0)));
    EXPECT_TRUE(exchange.answer.empty());
    // The write carried zeros, and a fresh radio's block 24 is not all zeros, so a difference
    // means nothing was stored.
    EXPECT_NE(Block(24), Bytes(32, 0));
    // A request left without an answer is still logged, together with the name of the fault that
    // struck it.
    EXPECT_EQ(simulator->Requests().at(0).faults, "noanswer");
}

TEST_F(SimulatorFaultTest, NakRefusesOnlyTheNamedId) {
    StartWith("nak:id=24");
    EXPECT_EQ(link->Transact(RawLink::WriteRequest(24, 0, Bytes(32, 0)), 5).answer, Nak());
    EXPECT_NE(Block(24), Bytes(32, 0));
    // The same rule stays active but does not match data type 3.
    EXPECT_EQ(link->Transact(read3, 69).answer, ProductAnswer());
}

TEST_F(SimulatorFaultTest, BadSumSpoilsTheAnswersSum) {
    StartWith("badsum:cmd=F3");
    Bytes answer = link->Transact(read3, 69).answer;
    const Bytes right = ProductAnswer();
    // The sizes must agree before the last bytes are compared, or the sum would be held against
    // some other byte.
    ASSERT_EQ(answer.size(), right.size());
    EXPECT_NE(answer.back(), right.back());
    // The sum is the last byte of a frame, as in the refusal, where 0x15 + 0x02 gives 0x17. With
    // it repaired the rest must match exactly.
    answer.back() = right.back();
    EXPECT_EQ(answer, right);
}

TEST_F(SimulatorFaultTest, BadEchoChangesOneEchoByte) {
    StartWith("badecho:at=4");
    RawLink::Exchange exchange = link->Transact(read3, 69);
    Bytes expected = read3;
    // Positions count from 0, so at=4 hits the fifth byte, whose bits are all inverted.
    expected[4] ^= 0xFF;
    EXPECT_EQ(exchange.echo, expected);
    EXPECT_EQ(exchange.answer, ProductAnswer()); // the radio heard the request right
}

TEST_F(SimulatorFaultTest, DropByteLosesOneAnswerByte) {
    StartWith("dropbyte:cmd=F3");
    Bytes expected = ProductAnswer();
    // The lost byte is the last one: 68 of the 69 bytes arrive.
    expected.pop_back();
    EXPECT_EQ(link->Transact(read3, expected.size()).answer, expected);
    // Without this wait a byte that was merely late would pass as lost.
    EXPECT_TRUE(link->Silent(ms(300)));
}

TEST_F(SimulatorFaultTest, SlowAnswerComesLate) {
    StartWith("slow:cmd=F3:ms=250");
    // Measured from the write to the answer's first byte: the radio cannot
    // have heard the request earlier, so the bound holds however late this
    // thread reads.
    const auto sent = SteadyClock::now();
    ASSERT_TRUE(link->Write(read3));
    EXPECT_EQ(link->Read(read3.size(), Patience()), read3);
    // Reads one byte alone so that the time is taken at the start of the answer; the other 68
    // follow below.
    Bytes answer = link->Read(1, Patience());
    EXPECT_GE(SteadyClock::now() - sent, ms(250));
    const Bytes rest = link->Read(68, Patience());
    answer.insert(answer.end(), rest.begin(), rest.end());
    EXPECT_EQ(answer, ProductAnswer());
}

// The line dies after the given number of bytes and stays dead until the
// port is opened again.
TEST_F(SimulatorFaultTest, CutLineStaysDeadUntilThePortReopens) {
    // The count covers echo and answer together: 11 bytes of echoed request and 3 of the answer
    // make 14. With times=1 the rule is used up by the first request.
    StartWith("cut:cmd=F3:after=14:times=1");
    const Bytes answer = ProductAnswer();
    RawLink::Exchange exchange = link->Transact(read3, 3);
    EXPECT_EQ(exchange.echo, read3);
    EXPECT_EQ(exchange.answer, Bytes(answer.begin(), answer.begin() + 3));
    EXPECT_TRUE(link->Silent(ms(300)));
    // Writing still succeeds on the dead line; only the missing echo and the request log show that
    // nothing arrived.
    ASSERT_TRUE(link->Write(read3));
    EXPECT_TRUE(link->Silent(ms(200))) << "not even an echo";
    EXPECT_EQ(simulator->Requests().size(), 1u); // the radio heard nothing more

    link->Close(); // and open again at once, as a port reset does
    ASSERT_TRUE(link->Open(simulator->PortPath()));
    EXPECT_EQ(link->Transact(read3, 69).answer, ProductAnswer());
}

TEST_F(SimulatorFaultTest, CutAfterNothingSilencesEvenTheEcho) {
    // With no after= the line is cut before the first byte, the echo included.
    StartWith("cut:cmd=F3");
    ASSERT_TRUE(link->Write(read3));
    EXPECT_TRUE(link->Silent(ms(200)));
}

TEST_F(SimulatorFaultTest, SkipAndTimesChooseWhichRequestsAreStruck) {
    // A request must match both cmd and id to count. Of four equal reads the first is skipped, the
    // second and third are refused, and the fourth finds the rule spent.
    StartWith("nak:cmd=F3:id=3:skip=1:times=2");
    const Bytes answers[] = {ProductAnswer(), Nak(), Nak(), ProductAnswer()};
    for (const Bytes& expected : answers)
        EXPECT_EQ(link->Transact(read3, expected.size()).answer, expected);
}

TEST_F(SimulatorFaultTest, FaultsAddedWhileServingStrikeTheNextRequest) {
    Start(InCloneMode());
    link = Connect();
    EXPECT_EQ(link->Transact(read3, 69).answer, ProductAnswer());
    // With neither cmd nor id the rule matches whatever request comes next, and times=1 lets the
    // one after it through.
    simulator->AddFault(Fault("nak:times=1"));
    EXPECT_EQ(link->Transact(read3, 5).answer, Nak());
    EXPECT_EQ(link->Transact(read3, 69).answer, ProductAnswer());
}

TEST_F(SimulatorFaultTest, PowerOnWithheldForTheStruckSessions) {
    SimulatorOptions options = PowerOnAfter(20);
    // For this fault, times counts openings of the port and not requests.
    options.faults.push_back(Fault("nopoweron:times=1"));
    Start(options);
    link = Connect();
    // The power-on was due after 20 ms, so 300 ms of silence shows it was withheld and not just
    // late.
    EXPECT_TRUE(link->Silent(ms(300)));
    link->Close(); // and open again at once, as a port reset does
    ASSERT_TRUE(link->Open(simulator->PortPath()));
    EXPECT_TRUE(PowerOn(*link));
}

TEST_F(SimulatorFaultTest, PowerOnNeverComesEvenForAPortInCloneMode) {
    SimulatorOptions options = InCloneMode();
    options.faults.push_back(Fault("nopoweron"));
    Start(options);
    link = Connect();
    // The echo comes from the cable and survives, while the radio behind it behaves as if switched
    // off.
    RawLink::Exchange exchange = link->Transact(read3, 1, ms(300));
    EXPECT_EQ(exchange.echo, read3);
    EXPECT_TRUE(exchange.answer.empty());
}

} // namespace
