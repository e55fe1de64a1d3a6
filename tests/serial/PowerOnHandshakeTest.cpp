// The power-on exchange and the clone-mode probe, byte by byte, against a
// scripted far end under a manual clock.
#include "LinkFixture.h"

namespace {

const Bytes kProbe = {0xF3, 0x00, 0x08, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0xFF};

class PowerOnHandshakeTest : public LinkFixture {
protected:
    void SetUp() override {
        LinkFixture::SetUp();
        start = Now();
        clock.pump = [this] {
            // Bytes the radio sends of its own accord, once their time has come.
            while (!timed.empty() && Now() - start >= timed.front().first) {
                pty.WriteSettled(timed.front().second);
                timed.erase(timed.begin());
            }
            radio.Pump(Now());
        };
    }
    void SendAt(std::uint32_t ms, const Bytes& bytes) { timed.push_back({ms, bytes}); }
    std::uint32_t Elapsed() { return Now() - start; }

    std::uint32_t start = 0;
    std::vector<std::pair<std::uint32_t, Bytes>> timed;
    int answered = 0;
    std::function<void()> countAnswer = [this] { ++answered; };
};

TEST_F(PowerOnHandshakeTest, CloneModeAnswersTheRadiosPWith40AndTakesBothEchoes) {
    SendAt(300, {'x', 'P'});
    radio.Answer(1, {0x40}); // the cable's echo, then the radio's
    EXPECT_TRUE(com->WaitRadioPowerOn(HSComCommand::kCloneMode, 4000, countAnswer));
    ASSERT_EQ(radio.Requests(), std::vector<Bytes>{{0x40}});
    EXPECT_EQ(answered, 1);
    EXPECT_GE(radio.RequestTimes()[0] - start, 305u); // 5 ms after the "P"
    EXPECT_LT(Elapsed(), 600u);                       // the radio's echo ended the final wait
}

TEST_F(PowerOnHandshakeTest, AlignmentModeAnswers30AndWaitsTenSecondsForTheRadiosEcho) {
    SendAt(50, {'P'});
    radio.On(1, [](const Bytes& request) { return request; }); // the cable's echo only
    EXPECT_TRUE(com->WaitRadioPowerOn(HSComCommand::kAlignmentDataMode, 4000, countAnswer));
    EXPECT_EQ(radio.Requests(), std::vector<Bytes>{{0x30}});
    EXPECT_GE(Elapsed(), 10000u);
    EXPECT_LT(Elapsed(), 10300u);
}

TEST_F(PowerOnHandshakeTest, WaitFailsAtItsDeadlineOrOnCancel) {
    EXPECT_FALSE(com->WaitRadioPowerOn(HSComCommand::kCloneMode, 4000, countAnswer));
    EXPECT_GE(Elapsed(), 4000u);
    EXPECT_LT(Elapsed(), 4200u);
    EXPECT_TRUE(radio.Unexpected().empty());

    // "P" comes but the mode byte is never echoed.
    start = Now();
    SendAt(100, {'P'});
    radio.Silent(1);
    EXPECT_FALSE(com->WaitRadioPowerOn(HSComCommand::kCloneMode, 5000, countAnswer));
    EXPECT_EQ(answered, 1);
    EXPECT_GE(Elapsed(), 5000u);

    start = Now();
    com->SetCancel(1);
    EXPECT_FALSE(com->WaitRadioPowerOn(HSComCommand::kCloneMode, 5000, countAnswer));
    EXPECT_LT(Elapsed(), 200u);
}

TEST_F(PowerOnHandshakeTest, ProbeSucceedsOnTheRadiosAnswerWithItsSum) {
    radio.Answer(11, Frame(0xF3, {0x00}));
    int echoed = 0;
    EXPECT_TRUE(com->ProbeCloneMode([&] { ++echoed; }));
    EXPECT_EQ(radio.Requests(), std::vector<Bytes>{kProbe});
    EXPECT_EQ(echoed, 1);
}

TEST_F(PowerOnHandshakeTest, ProbeAnswersARadioSwitchingOnMeanwhile) {
    radio.On(11, [](const Bytes& request) { return Concat(request, {'P'}); });
    radio.Answer(1, {0x40});
    EXPECT_TRUE(com->ProbeCloneMode());
    ASSERT_EQ(radio.Requests().size(), 2u);
    EXPECT_EQ(radio.Requests()[1], Bytes{0x40});
}

TEST_F(PowerOnHandshakeTest, ProbeFailsWithoutEchoOrWithABadAnswer) {
    radio.Silent(11);
    int echoed = 0;
    EXPECT_FALSE(com->ProbeCloneMode([&] { ++echoed; }));
    EXPECT_EQ(echoed, 1); // the prompt comes whatever the echo gave

    start = Now();
    Bytes bad = Frame(0xF3, {0x00});
    bad.back() ^= 1;
    radio.Answer(11, bad);
    EXPECT_FALSE(com->ProbeCloneMode());
    EXPECT_GE(Elapsed(), 5000u); // listened for the whole answer time
    EXPECT_LT(Elapsed(), 5300u);
}

} // namespace
