// Whether the simulated radio rests, as a test clock asks it before it lets
// a wait of the PC pass: never while a request waits for the radio, and
// once it has answered, until its next act of its own.
#include "SimulatorFixture.h"

#include <optional>
#include <thread>

namespace {

using Bytes = RawLink::Bytes;
using Pause = RadioRest::Pause;
constexpr auto kNever = RadioRest::Clock::time_point::max();

class RadioRestTest : public SimulatorFixture {
protected:
    std::optional<Pause> Look() const { return simulator->Rest().Now(); }
};

// Here the request waits for the radio's memory, which the test holds, as a
// busy machine would leave the radio's thread without the processor.
TEST_F(RadioRestTest, ARequestTheRadioHasNotAnsweredKeepsItFromResting) {
    Start(InCloneMode());
    auto link = Connect();
    ASSERT_TRUE(Rested());
    const Bytes request = RawLink::ReadRequest(3, 0, 1);
    simulator->WithRadio([&](SimulatedRadio&) {
        ASSERT_TRUE(link->Write(request));
        EXPECT_FALSE(Look()) << "the request has reached the radio's end";
        std::this_thread::sleep_for(ms(50));
        EXPECT_FALSE(Look()) << "the radio has taken the request and waits";
    });
    EXPECT_EQ(link->Read(request.size() + 6, Patience()).size(), request.size() + 6);
    const std::optional<Pause> pause = Rested();
    ASSERT_TRUE(pause);
    EXPECT_EQ(pause->until, kNever); // in clone mode it acts only when asked
    EXPECT_TRUE(simulator->Rest().Still(*pause));
}

TEST_F(RadioRestTest, ARadioThatSwitchesOnRestsUntilThenAndAStoppedOneForGood) {
    Start(PowerOnAfter(60'000));
    const auto beforeOpening = RadioRest::Clock::now();
    auto link = Connect();
    const std::optional<Pause> pause = Rested();
    const auto seen = RadioRest::Clock::now();
    ASSERT_TRUE(pause);
    EXPECT_TRUE(simulator->SwitchingOn());
    EXPECT_GE(pause->until, beforeOpening + std::chrono::seconds(60));
    EXPECT_LE(pause->until, seen + std::chrono::seconds(60));
    simulator->Stop();
    EXPECT_FALSE(simulator->Rest().Still(*pause));
    const std::optional<Pause> stopped = Look();
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->until, kNever);
}

} // namespace
