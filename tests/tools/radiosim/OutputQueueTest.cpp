#include "tools/radiosim/link/OutputQueue.h"

#include <gtest/gtest.h>

namespace {

using Clock = OutputQueue::Clock;
using std::chrono::microseconds;

// At 100,000 baud a byte (10 bits) takes exactly 100 µs, and a
// millisecond's batch is 10 bytes.
class OutputQueueTest : public ::testing::Test {
protected:
    void SetUp() override { queue.SetBaudRate(100000); }
    std::size_t DueAt(int us) { return queue.Due(t0 + microseconds(us)).size(); }

    OutputQueue queue;
    const Clock::time_point t0 = Clock::now();
};

TEST_F(OutputQueueTest, PacedBytesLeaveOnlyOnceTheyHaveCrossedTheLine) {
    queue.Push(std::vector<std::uint8_t>(24, 0), t0);
    EXPECT_EQ(DueAt(99), 0u);
    EXPECT_EQ(DueAt(100), 1u);
    EXPECT_EQ(DueAt(250), 2u);
    EXPECT_FALSE(queue.Consume(2));
    EXPECT_EQ(DueAt(1000), 8u);
    // The simulator is woken for batches, when the last byte of one has come.
    EXPECT_EQ(queue.NextDue(), t0 + microseconds(1200));
    EXPECT_FALSE(queue.Consume(DueAt(1200)));
    EXPECT_EQ(queue.NextDue(), t0 + microseconds(2200));
    EXPECT_FALSE(queue.Consume(DueAt(2200)));
    EXPECT_EQ(queue.NextDue(), t0 + microseconds(2400)); // the piece's last byte
    EXPECT_FALSE(queue.Consume(DueAt(5000)));
    EXPECT_TRUE(queue.Empty());
}

// A second piece waits for the line to be free and for its own time.
TEST_F(OutputQueueTest, PiecesFollowEachOtherOnTheLine) {
    queue.Push({1, 2}, t0);
    queue.Push({3}, t0);                      // ready, but the line is busy until 200 µs
    queue.Push({4}, t0 + microseconds(1000)); // held back until 1,000 µs
    EXPECT_EQ(queue.NextDue(), t0 + microseconds(200));
    queue.Consume(DueAt(200));
    EXPECT_EQ(queue.NextDue(), t0 + microseconds(300));
    queue.Consume(DueAt(300));
    EXPECT_EQ(queue.NextDue(), t0 + microseconds(1100));
    EXPECT_EQ(DueAt(1099), 0u);
    EXPECT_EQ(DueAt(1100), 1u);
}

TEST_F(OutputQueueTest, WithoutPacingBytesLeaveAtTheirTime) {
    queue.SetBaudRate(0);
    queue.Push(std::vector<std::uint8_t>(3000, 0), t0 + microseconds(50));
    EXPECT_EQ(DueAt(49), 0u);
    EXPECT_EQ(DueAt(50), 3000u);
}

TEST_F(OutputQueueTest, TheCuttingPieceReportsTheCutWhenItHasLeft) {
    queue.Push({1}, t0);
    queue.Push({2, 3}, t0, true);
    EXPECT_FALSE(queue.Consume(DueAt(1000)));
    EXPECT_FALSE(queue.Consume(1));
    EXPECT_TRUE(queue.Consume(1));
    EXPECT_FALSE(queue.CutAfterLast());
    queue.Push({}, t0);
    EXPECT_TRUE(queue.Empty());
    EXPECT_EQ(queue.NextDue(), Clock::time_point::max());
}

} // namespace
