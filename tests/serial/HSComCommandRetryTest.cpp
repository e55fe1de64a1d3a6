/*
 * Exercises how a failed radio command is repeated: how many attempts are made, how long the
 * pauses between them last and which answer ends the series. A test queues replies on the scripted
 * radio by the length of the request they belong to, runs an operation on com, then compares the
 * requests received and the time spent with what those replies call for. The request log grows
 * through a whole test, so the table-driven tests note its size before each case. A lower time
 * bound shows that the pauses were made, an upper one that none was added.
 */
#include "serial/protocol/HSComCommandRetry.h"

#include "LinkFixture.h"
#include "support/ListItems.h"

#include <algorithm>

namespace {

using HSComCommandRetryTest = LinkFixture;

// A silent attempt: drain (5 + 10 ms), 20 ms, the echo budget of
// 11 x 5 + 1500 ms, then the answer time-out pause; the rest is the retry
// layer's own pause.
constexpr std::uint32_t kSilentReadAttemptMs = 15 + 20 + 1555 + 100;

// The 11 is the size of a data read request: a command byte, two length bytes, six bytes of
// arguments and a two-byte sum.
TEST_F(HSComCommandRetryTest, ReadSucceedsOnTheThirdAttemptAfterTwoPauses) {
    radio.Silent(11);
    radio.Silent(11);
    radio.Answer(11, kNakFrame);
    Bytes area(32, 0);
    // The refusal is the answer of the attempt that succeeded; it gives no bytes.
    EXPECT_EQ(com->DataSpecialRead_Retry(24, 0, 32, area.data()), RadioRead::Refused);
    EXPECT_EQ(area, Bytes(32, 0));
    const auto& at = radio.RequestTimes();
    // The loop below reads up to at[2], so a wrong count has to end the test here.
    ASSERT_EQ(at.size(), 3u);
    for (int i = 1; i < 3; ++i) {
        // From one request to the next there is one silent attempt and one pause, 15 + 20 + 1555 +
        // 100 + 300 = 1990 ms, so gaps of 1990 to 2029 ms pass.
        const std::uint32_t gap = at[i] - at[i - 1];
        EXPECT_GE(gap, kSilentReadAttemptMs + 300);
        EXPECT_LT(gap, kSilentReadAttemptMs + 300 + 40);
    }
}

// A read asks a refusal again as it asks again after silence, 300 ms later,
// up to three times in all, and waits no more after the last; the last
// answer decides, and only data given reach the destination.
TEST_F(HSComCommandRetryTest, AReadAsksARefusalAndSilenceAgain) {
    const Bytes data = {1, 2, 3, 4};
    // Data come back under the command byte of the request, 0xF3 for a data read.
    const auto given = [&] { return Frame(0xF3, data); };
    struct Answer {
        bool silent;
        Bytes frame;
    };
    const struct {
        const char* name;
        std::vector<Answer> answers;
        RadioRead read;
    } cases[] = {
        {"refused twice, then given",
         {{false, kNakFrame}, {false, kNakFrame}, {false, given()}},
         RadioRead::Given},
        {"refused three times",
         {{false, kNakFrame}, {false, kNakFrame}, {false, kNakFrame}},
         RadioRead::Refused},
        {"silent twice, then given", {{true, {}}, {true, {}}, {false, given()}}, RadioRead::Given},
        {"silent, refused, silent", {{true, {}}, {false, kNakFrame}, {true, {}}}, RadioRead::Failed},
        {"silent, silent, refused", {{true, {}}, {true, {}}, {false, kNakFrame}}, RadioRead::Refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = radio.Requests().size();
        for (const Answer& answer : c.answers) {
            if (answer.silent)
                radio.Silent(11);
            else
                radio.Answer(11, answer.frame);
        }
        // None of the data bytes is 0x5A, so a buffer left alone differs both from a filled one
        // and from a zeroed one.
        Bytes area(4, 0x5A);
        const std::uint32_t started = Now();
        const RadioRead read = com->DataSpecialRead_Retry(9, 0, 4, area.data());
        EXPECT_EQ(read, c.read);
        EXPECT_EQ(area, read == RadioRead::Given ? data : Bytes(4, 0x5A));
        EXPECT_EQ(radio.Requests().size() - before, c.answers.size());
        const auto silent = static_cast<std::uint32_t>(
            std::count_if(c.answers.begin(), c.answers.end(), [](const Answer& a) { return a.silent; }));
        // Pauses lie between attempts, hence the count less one: "silent, refused, silent" gives 2
        // x 300 + 2 x 1690 = 3980 ms. A refused attempt adds nothing here; the short time it takes
        // has to fit in the 300 ms margin below.
        const auto spent =
            static_cast<std::uint32_t>((c.answers.size() - 1) * 300u + silent * kSilentReadAttemptMs);
        EXPECT_GE(Now() - started, spent);
        EXPECT_LT(Now() - started, spent + 300); // no pause after the last attempt
    }
    EXPECT_TRUE(radio.Unexpected().empty());
}

// Asked until the radio answers, a read takes a refusal as the answer at
// once and asks again only after silence.
TEST_F(HSComCommandRetryTest, AReadAskedUntilAnsweredTakesARefusalAtOnce) {
    const Bytes data = {7, 8};
    const struct {
        const char* name;
        // Attempts left without a reply before the answer is queued; each costs
        // kSilentReadAttemptMs.
        int silentFirst;
        Bytes answer; // empty: silent to the end
        RadioRead read;
    } cases[] = {
        {"refused", 0, kNakFrame, RadioRead::Refused},
        {"silent, then given", 1, Frame(0xF3, data), RadioRead::Given},
        {"silent twice, then refused", 2, kNakFrame, RadioRead::Refused},
        {"silent three times", 3, {}, RadioRead::Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = radio.Requests().size();
        for (int i = 0; i < c.silentFirst; ++i)
            radio.Silent(11);
        if (!c.answer.empty())
            radio.Answer(11, c.answer);
        Bytes area(2, 0x5A);
        const std::uint32_t started = Now();
        EXPECT_EQ(com->DataSpecialRead_UntilAnswered(9, 0, 2, area.data()), c.read);
        EXPECT_EQ(area, c.read == RadioRead::Given ? data : Bytes(2, 0x5A));
        const std::size_t asked = radio.Requests().size() - before;
        // A refusal after two silent attempts makes three requests, while three silent ones with
        // no answer queued also make three, the limit.
        EXPECT_EQ(asked, static_cast<std::size_t>(c.silentFirst + (c.answer.empty() ? 0 : 1)));
        // "refused" gives 0 ms, so a single 300 ms pause after it would break the upper bound;
        // "silent three times" gives 2 x 300 + 3 x 1690 = 5670 ms.
        const auto spent = static_cast<std::uint32_t>(
            (asked - 1) * 300u + static_cast<std::uint32_t>(c.silentFirst) * kSilentReadAttemptMs);
        EXPECT_GE(Now() - started, spent);
        EXPECT_LT(Now() - started, spent + 300); // no pause after the last attempt
    }
    EXPECT_TRUE(radio.Unexpected().empty());
}

// Both operations are refused each time, with exactly as many refusals queued as attempts are
// expected. Three attempts hold two pauses, 600 to 899 ms, and two attempts hold one, 300 to 599
// ms.
TEST_F(HSComCommandRetryTest, RetriesGiveUpAfterThreeAttemptsAndRestoreAfterTwo) {
    for (int i = 0; i < 3; ++i)
        radio.Answer(5, kNakFrame);
    std::uint32_t before = Now();
    EXPECT_EQ(com->DataToBackup_Retry(), 0);
    EXPECT_EQ(radio.Requests().size(), 3u);
    EXPECT_GE(Now() - before, 2 * 300u); // between the attempts only
    EXPECT_LT(Now() - before, 3 * 300u);

    radio.Answer(5, kNakFrame);
    radio.Answer(5, kNakFrame);
    before = Now();
    EXPECT_EQ(com->DataFromBackup_Retry(0), 0);
    // The log still holds the three backup requests, so two restore attempts bring it to five.
    EXPECT_EQ(radio.Requests().size(), 5u);
    EXPECT_GE(Now() - before, 300u);
    EXPECT_LT(Now() - before, 2 * 300u);
    EXPECT_TRUE(radio.Unexpected().empty());
}

// One row per operation: how to run it, the request it sends and how often it must be sent when
// the radio refuses each attempt.
struct AttemptCase {
    const char* name;
    std::function<int(HSComCommandRetry&)> run;
    // The scripted radio matches replies by this length, which is the payload plus five:
    // WriteFlashBlock sends a 4-byte address, a 2-byte length and 512 bytes of data, so 518 + 5 =
    // 523.
    std::size_t requestSize;
    int attempts;
    // One less than attempts for an operation that pauses, 0 for one that asks again at once.
    std::uint32_t pauses; // of 300 ms
};

// An operation that pauses between its attempts pauses after none of them:
// the last answer ends it at once.
TEST_F(HSComCommandRetryTest, EachOperationMakesItsNumberOfAttempts) {
    // Static storage lets the lambdas below use the buffer without capturing it; the cases share
    // it.
    static Bytes block(512);
    const AttemptCase cases[] = {
        {"ReadFlashBlock", [](HSComCommandRetry& c) { return c.ReadFlashBlock(3, block.data()); }, 11, 3, 2},
        {"WriteFlashBlock", [](HSComCommandRetry& c) { return c.WriteFlashBlock(3, block.data()); }, 523, 10,
         9},
        {"ChannelChangeRequest", [](HSComCommandRetry& c) { return c.ChannelChangeRequest(1u, 2u); }, 8, 3,
         0},
        {"TxRequest", [](HSComCommandRetry& c) { return c.TxRequest(0); }, 6, 3, 0},
        {"RxRequest", [](HSComCommandRetry& c) { return c.RxRequest(); }, 5, 10, 0},
        {"ModulationStartRequest", [](HSComCommandRetry& c) { return c.ModulationStartRequest(1, 2, 3); }, 9,
         3, 0},
        {"RxSaveEnable", [](HSComCommandRetry& c) { return c.RxSaveEnable(); }, 6, 3, 0},
        {"ADSamplingRequest",
         [](HSComCommandRetry& c) {
             std::uint8_t value[2];
             return c.ADSamplingRequest(value);
         },
         6, 3, 0},
        {"WriteChannel_Retry", [](HSComCommandRetry& c) { return c.WriteChannel_Retry(block.data()); }, 69, 3,
         2},
    };
    for (const AttemptCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = radio.Requests().size();
        for (int i = 0; i < c.attempts; ++i)
            radio.Answer(c.requestSize, kNakFrame);
        const std::uint32_t start = Now();
        EXPECT_EQ(c.run(*com), 0);
        EXPECT_EQ(radio.Requests().size() - before, static_cast<std::size_t>(c.attempts));
        const std::uint32_t spent = Now() - start;
        const std::uint32_t pauses = 300u * c.pauses;
        EXPECT_GE(spent, pauses);
        // The margin grows with the attempts: ReadFlashBlock must take 600 to 899 ms,
        // WriteFlashBlock 2700 to 3699 ms.
        EXPECT_LT(spent, pauses + 100u * static_cast<std::uint32_t>(c.attempts));
        // With ten attempts the margin above is 1000 ms and would hide one extra pause, so the
        // time since the last request is checked on its own.
        EXPECT_LT(Now() - radio.RequestTimes().back(), HSComCommandRetry::kRetryPauseMs);
    }
    EXPECT_TRUE(radio.Unexpected().empty());
}

// Each call is acknowledged or answered at the first attempt, so the last logged request is the
// frame built from its arguments.
TEST_F(HSComCommandRetryTest, OperationsPassTheirArgumentsOn) {
    radio.Answer(8, kAckFrame);
    // The single channel number is split into a group and a channel of that group: 100 = 3 x 32 +
    // 4 goes out as group 0x03 and channel 0x0004.
    EXPECT_EQ(com->ChannelChangeRequest(100u), 1);
    EXPECT_EQ(LastItem(radio.Requests()), Frame(0x30, {0x03, 0x00, 0x04}));

    radio.Answer(6, kAckFrame);
    EXPECT_EQ(com->RxSaveDisable(), 1);
    EXPECT_EQ(LastItem(radio.Requests()), Frame(0x36, {0x00}));

    radio.Answer(6, Frame(0x31, {0x0A, 0x0B}));
    std::uint8_t sample[2] = {};
    EXPECT_EQ(com->ADSamplingRequest(sample), 1);
    // This overload takes no type and sends 0; the two answer bytes reach the buffer in the order
    // they arrived.
    EXPECT_EQ(LastItem(radio.Requests()), Frame(0x31, {0x00}));
    EXPECT_EQ(sample[0], 0x0A);
    EXPECT_EQ(sample[1], 0x0B);

    Bytes block(512, 0x77);
    radio.Answer(11, Frame(0xF6, block));
    Bytes got(512);
    EXPECT_EQ(com->ReadFlashBlock(0x102, got.data()), 1);
    // The block number goes out low byte first, 0x102 as 02 01 00 00, but the length high byte
    // first, 512 as 02 00.
    EXPECT_EQ(LastItem(radio.Requests()), Frame(0xF6, {0x02, 0x01, 0x00, 0x00, 0x02, 0x00}));
    EXPECT_EQ(got, block);
}

// With the cancel byte set, the flash and EEPROM operations must return 0 before sending anything:
// no reply is queued for them, so a request would be logged as unexpected.
TEST_F(HSComCommandRetryTest, TheCancelByteStopsTheBlockOperationsOnly) {
    std::uint8_t buffer[512] = {};
    com->SetCancel(1);
    EXPECT_EQ(com->ReadFlashBlock(0, buffer), 0);
    EXPECT_EQ(com->WriteFlashBlock(0, buffer), 0);
    EXPECT_EQ(com->ReadEepromRange(0, 16, buffer), 0);
    EXPECT_EQ(com->WriteEepromRange(0, 16, buffer), 0);
    EXPECT_TRUE(radio.Unexpected().empty());

    // The operations through RetryCommand leave the cancel byte to the caller.
    radio.Answer(11, Frame(0xF3, {0x42}));
    EXPECT_EQ(com->DataSpecialRead_Retry(3, 0, 1, buffer), RadioRead::Given);
    EXPECT_EQ(buffer[0], 0x42);

    com->SetCancel(0);
    EXPECT_EQ(com->ReadEepromRange(0, 16, buffer), 1);
    EXPECT_EQ(com->WriteEepromRange(0, 16, buffer), 1);
    EXPECT_TRUE(radio.Unexpected().empty());

    // A cancel that comes between attempts ends the flash write there.
    radio.On(523, [this](const Bytes& request) {
        // The byte is set while the first attempt is under way. Its refusal would normally lead to
        // a second attempt, so the write has to look at the byte again before repeating.
        com->SetCancel(1);
        return Concat(request, kNakFrame);
    });
    EXPECT_EQ(com->WriteFlashBlock(0, buffer), 0);
    // One request is the data read above and the other the single flash write; the EEPROM calls
    // that returned 1 therefore sent none.
    EXPECT_EQ(radio.Requests().size(), 2u);
}

// Runs without the fixture because it needs control over when the object is built and destroyed.
TEST(HSComCommandRetryLifetime, ConstructionOpensNothingAndDestructionCloses) {
    PtyPair pty;
    TempDir dir;
    ASSERT_TRUE(pty.Ok());
    SetModulePathOverride(dir.File("HS730"));
    // Maps COM3 to the test's pseudo-terminal, which is how port number 3 below reaches it.
    dir.Write("Ports.ini", "[Ports]\nCOM3=" + pty.SlavePath() + "\n");
    ScopedManualClock clock;
    {
        HSComCommandRetry com(3, 230400);
        EXPECT_FALSE(com.IsOpen());
        EXPECT_EQ(com.GetCancel(), 0);
        ASSERT_TRUE(com.OpenAndConfigure());
    }
    // The inner scope has ended and destroyed com, so a second object can claim the same port.
    CSerialport again(3, 230400);
    EXPECT_TRUE(again.PortOpen());
    // The override outlives this test unless it is reset.
    SetModulePathOverride("");
}

} // namespace
