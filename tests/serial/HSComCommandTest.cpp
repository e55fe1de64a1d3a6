/*
 * Pins down the bytes of each radio command and what a single attempt makes of the reply. A frame
 * is a command byte, a two-byte length that counts the payload and the sum, the payload, and a
 * two-byte sum of all bytes before it, both numbers high byte first. A table runs the commands
 * that succeed against a scripted radio and compares request, result and returned data. The other
 * tests cover arguments out of range, refusals, damaged or foreign answers, a wrong echo, a
 * cut-off answer and the clone session's end, where the echo alone decides.
 */
#include "serial/protocol/HSComCommand.h"

#include "LinkFixture.h"

#include <cstring>

namespace {

using HSComCommandTest = LinkFixture;

// Spells a number high byte first whatever the host's byte order, so 0x1234 becomes 12 34 and can
// be compared with the bytes of an answer.
Bytes WordBytes(std::uint16_t value) {
    return {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
}

// Neighbouring bytes differ by 13 and the values repeat only after 256 bytes, so shifted or
// swapped data show. Seed 3 starts 3, 16, 29.
Bytes Pattern(std::size_t size, std::uint8_t seed) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(seed + i * 13);
    return bytes;
}

// One exchange that must succeed. The lambda takes the base class, so the calls resolve to the
// commands declared there and not to overloads of the retrying class.
struct CommandCase {
    const char* name;
    // Runs the command; what it returns by pointer goes to out.
    std::function<int(HSComCommand&, Bytes& out)> run;
    // The whole expected frame; its size also tells the scripted radio which request to answer.
    Bytes request;
    // What follows the echo on the line.
    Bytes answer;
    // Expected returned data, empty for a command that is just acknowledged.
    Bytes out;
};

// Some commands share their first byte and differ in the payload: 0xF7 opens
// ExtendFlashSpecialWrite, with a four-byte address sent low byte first, and
// ChannelAnnounceDataWrite, with a two-byte offset sent high byte first. 0x36 opens both
// ModulationStartRequest and RxSaveEnable.
std::vector<CommandCase> CommandCases() {
    // WriteChannel's lambda captures this by value because it is kept in the returned vector and
    // runs after this function has ended.
    const Bytes record = Pattern(64, 3);
    return {
        {"DataSpecialWrite",
         [](HSComCommand& c, Bytes&) { return c.DataSpecialWrite(0x0102, 0x0010, 3, "\xAA\xBB\xCC"); },
         Frame(0xF4, {0x01, 0x02, 0x00, 0x10, 0x00, 0x03, 0xAA, 0xBB, 0xCC}),
         kAckFrame,
         {}},
        {"DataToBackup",
         [](HSComCommand& c, Bytes&) { return c.DataToBackup(); },
         Frame(0xF5),
         kAckFrame,
         {}},
        {"DataFromBackup",
         [](HSComCommand& c, Bytes&) { return c.DataFromBackup(); },
         {0xF6, 0x00, 0x02, 0x00, 0xF8},
         kAckFrame,
         {}},
        {"ExtendFlashSpecialRead",
         [](HSComCommand& c, Bytes& out) {
             // The command writes through the pointer, so the buffer needs its full size first.
             // The address 0x102 goes out low byte first as 02 01 00 00, the length 4 high byte
             // first as 00 04.
             out.resize(4);
             return c.ExtendFlashSpecialRead(0x00000102, 4, out.data());
         },
         Frame(0xF6, {0x02, 0x01, 0x00, 0x00, 0x00, 0x04}),
         Frame(0xF6, {9, 8, 7, 6}),
         {9, 8, 7, 6}},
        {"ExtendFlashSpecialWrite",
         [](HSComCommand& c, Bytes&) { return c.ExtendFlashSpecialWrite(0x10203, 2, "\x09\x08"); },
         Frame(0xF7, {0x03, 0x02, 0x01, 0x00, 0x00, 0x02, 0x09, 0x08}),
         kAckFrame,
         {}},
        {"ChannelAnnounceDataWrite",
         [](HSComCommand& c, Bytes&) { return c.ChannelAnnounceDataWrite(0x0100, 2, "\x09\x08"); },
         Frame(0xF7, {0x01, 0x00, 0x00, 0x02, 0x09, 0x08}),
         kAckFrame,
         {}},
        {"ChannelAnnounceDataSetRequest",
         [](HSComCommand& c, Bytes&) { return c.ChannelAnnounceDataSetRequest(5); },
         Frame(0xF8, {0x05}),
         kAckFrame,
         {}},
        {"ChannelAnnounceDataSizeRead",
         [](HSComCommand& c, Bytes& out) {
             std::uint16_t size = 0;
             int r = c.ChannelAnnounceDataSizeRead(5, &size);
             // Turned back into wire order, the number must equal the two payload bytes of the
             // answer.
             out = WordBytes(size);
             return r;
         },
         Frame(0xFB, {0x05}),
         Frame(0xFB, {0x12, 0x34}),
         {0x12, 0x34}},
        {"ChannelAnnounceDataRead",
         [](HSComCommand& c, Bytes& out) {
             // Here the offset goes high byte first, 0x0200 as 02 00, after the one-byte number 5.
             out.resize(3);
             return c.ChannelAnnounceDataRead(5, 0x0200, 3, out.data());
         },
         Frame(0xFC, {0x05, 0x02, 0x00, 0x00, 0x03}),
         Frame(0xFC, {7, 8, 9}),
         {7, 8, 9}},
        {"ChannelChangeRequest",
         [](HSComCommand& c, Bytes&) { return c.ChannelChangeRequest(31, 1023); },
         Frame(0x30, {0x1F, 0x03, 0xFF}),
         kAckFrame,
         {}},
        {"ADSamplingRequest",
         [](HSComCommand& c, Bytes& out) {
             std::uint16_t value = 0;
             int r = c.ADSamplingRequest(5, &value);
             out = WordBytes(value);
             return r;
         },
         Frame(0x31, {0x05}),
         Frame(0x31, {0xAB, 0xCD}),
         {0xAB, 0xCD}},
        {"TxRequest",
         [](HSComCommand& c, Bytes&) { return c.TxRequest(0x01); },
         Frame(0x34, {0x01}),
         kAckFrame,
         {}},
        {"RxRequest", [](HSComCommand& c, Bytes&) { return c.RxRequest(); }, Frame(0x35), kAckFrame, {}},
        {"ModulationStartRequest",
         [](HSComCommand& c, Bytes&) { return c.ModulationStartRequest(0x1234, 0x22, 0x11); },
         Frame(0x36, {0x11, 0x22, 0x12, 0x34}),
         kAckFrame,
         {}},
        {"RxSaveEnable",
         [](HSComCommand& c, Bytes&) { return c.RxSaveEnable(1); },
         Frame(0x36, {0x01}),
         kAckFrame,
         {}},
        {"WriteChannel",
         [record](HSComCommand& c, Bytes&) { return c.WriteChannel(record.data()); },
         Frame(0x60, record),
         kAckFrame,
         {}},
        {"ReadChannel",
         [](HSComCommand& c, Bytes& out) {
             // A channel record is 64 bytes; the same pattern serves the write above and this
             // read.
             out.resize(64);
             return c.ReadChannel(out.data());
         },
         Frame(0x63), Frame(0x63, record), record},
        {"DataRamWrite",
         [](HSComCommand& c, Bytes&) { return c.DataRamWrite(0x0052, 2, "\x01\x02"); },
         Frame(0x61, {0x00, 0x52, 0x00, 0x02, 0x01, 0x02}),
         kAckFrame,
         {}},
        {"AdjDataSetRequest",
         [](HSComCommand& c, Bytes&) { return c.AdjDataSetRequest(); },
         Frame(0x62),
         kAckFrame,
         {}},
        {"VarnokeChange",
         [](HSComCommand& c, Bytes&) { return c.VarnokeChange(0x0209, 0x1234); },
         Frame(0x4A, {0x02, 0x09, 0x12, 0x34}),
         kAckFrame,
         {}},
        {"VarnokeGet",
         [](HSComCommand& c, Bytes& out) {
             // The answer is spelled out instead of built by Frame, so the sum is checked against
             // a fixed number: 0x4B + 0x04 + 0x12 + 0x34 = 0x95.
             std::uint16_t value = 0;
             int r = c.VarnokeGet(0x0209, &value);
             out = WordBytes(value);
             return r;
         },
         Frame(0x4B, {0x02, 0x09}),
         {0x4B, 0x00, 0x04, 0x12, 0x34, 0x00, 0x95},
         {0x12, 0x34}},
        {"CpCapChange",
         [](HSComCommand& c, Bytes&) { return c.CpCapChange(0x0003, 0x0044); },
         Frame(0x4C, {0x00, 0x03, 0x00, 0x44}),
         kAckFrame,
         {}},
        {"CpCapGet",
         [](HSComCommand& c, Bytes& out) {
             std::uint16_t value = 0;
             int r = c.CpCapGet(0x0003, &value);
             out = WordBytes(value);
             return r;
         },
         Frame(0x4D, {0x00, 0x03}),
         Frame(0x4D, {0x00, 0x44}),
         {0x00, 0x44}},
        {"DspVolumeChange",
         [](HSComCommand& c, Bytes&) { return c.DspVolumeChange(19, 0x0102); },
         Frame(0x4E, {0x13, 0x01, 0x02}),
         kAckFrame,
         {}},
        {"DspVolumeGet",
         [](HSComCommand& c, Bytes& out) {
             std::uint16_t value = 0;
             int r = c.DspVolumeGet(19, &value);
             out = WordBytes(value);
             return r;
         },
         Frame(0x4F, {0x13}),
         Frame(0x4F, {0x00, 0x07}),
         {0x00, 0x07}},
        {"ChangeDspSw",
         [](HSComCommand& c, Bytes&) { return c.ChangeDspSw(2, 1); },
         Frame(0xC3, {0x02, 0x01}),
         kAckFrame,
         {}},
        {"ReadDspSw",
         [](HSComCommand& c, Bytes& out) {
             // The answer holds a single byte, so no byte order is involved.
             std::uint8_t value = 0;
             int r = c.ReadDspSw(2, &value);
             out = {value};
             return r;
         },
         Frame(0xC4, {0x02}),
         Frame(0xC4, {0x5A}),
         {0x5A}},
    };
}

TEST_F(HSComCommandTest, EveryCommandSendsItsFrameAndTakesItsAnswer) {
    // A command added to or dropped from the table has to change this number too. DataSpecialRead
    // and EndCloneSession are not in it; they have tests of their own.
    ASSERT_EQ(CommandCases().size(), 27u);
    for (const CommandCase& c : CommandCases()) {
        SCOPED_TRACE(c.name);
        // The reply is tied to the length of the expected request, so a request of another length
        // does not get it.
        radio.Answer(c.request.size(), c.answer);
        Bytes out;
        EXPECT_EQ(c.run(*com, out), 1);
        // Calling back() on an empty log would be undefined, so the test must stop here if nothing
        // was sent.
        ASSERT_FALSE(radio.Requests().empty());
        EXPECT_EQ(radio.Requests().back(), c.request);
        EXPECT_EQ(out, c.out);
    }
    EXPECT_TRUE(radio.Unexpected().empty());
}

// The values lie just outside what is accepted: lengths of 0 and 2049, group 32, channel 1024 and
// sampling type 6. Other tests send the largest good ones: a read of 2048 bytes, group 31, channel
// 1023 and type 5.
TEST_F(HSComCommandTest, ArgumentsOutOfRangeSendNothing) {
    HSComCommand* cmd = com.get(); // the single attempts, not the retrying ones
    std::uint8_t buffer[4] = {};
    std::uint16_t value = 0;
    const struct {
        // DataSpecialRead returns a RadioRead, so its lambdas map Given to 1 and the rest to 0 to
        // fit the shared check.
        std::function<int()> run;
        const char* text;
    } cases[] = {
        {[&] { return cmd->DataSpecialRead(3, 0, 2049, buffer) == RadioRead::Given ? 1 : 0; },
         "HSComCommand::DataSpecialRead:Len error.\n"},
        {[&] { return cmd->DataSpecialRead(3, 0, 0, buffer) == RadioRead::Given ? 1 : 0; },
         "HSComCommand::DataSpecialRead:Len error.\n"},
        {[&] { return cmd->DataSpecialWrite(3, 0, 2049, buffer); },
         "HSComCommand::DataSpecialWrite:Len error.\n"},
        {[&] { return cmd->ExtendFlashSpecialRead(1, 0, buffer); },
         "HSComCommand::ExtendFlashSpecialRead:Len error.\n"},
        {[&] { return cmd->ExtendFlashSpecialWrite(1, 2049, buffer); },
         "HSComCommand::ExtendFlashSpecialWrite:Len error.\n"},
        {[&] { return cmd->ChannelAnnounceDataWrite(0, 0, buffer); },
         "HSComCommand::ChannelAnnounceDataWrite:Len error.\n"},
        {[&] { return cmd->ChannelAnnounceDataRead(0, 0, 2049, buffer); },
         "HSComCommand::ChannelAnnounceDataRead:Len error.\n"},
        {[&] { return cmd->DataRamWrite(0, 2049, buffer); }, "HSComCommand::DataRamWrite:Len error.\n"},
        {[&] { return cmd->ChannelChangeRequest(32, 0); },
         "HSComCommand::ChannelChangeRequest:GroupNo error.\n"},
        {[&] { return cmd->ChannelChangeRequest(0, 1024); },
         "HSComCommand::ChannelChangeRequest:ChannelNo error.\n"},
        {[&] { return cmd->ADSamplingRequest(6, &value); }, "HSComCommand::ADSamplingRequest:type error.\n"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the comparison demands exactly one message, naming the command
        // and the argument at fault.
        debug.clear();
        EXPECT_EQ(c.run(), 0);
        EXPECT_EQ(debug, c.text);
    }
    // No reply was queued in this test, so a request that slipped out would show up here.
    EXPECT_TRUE(radio.Unexpected().empty());
}

TEST_F(HSComCommandTest, DataReadSendsTheIdOffsetAndLengthAndCopiesTheData) {
    radio.Answer(11, Frame(0xF3, {0xAB}));
    std::uint8_t byte = 0;
    EXPECT_EQ(com->DataSpecialRead(3, 0, 1, &byte), RadioRead::Given);
    // Written out by hand to fix the layout: length 8 is six payload bytes and the two of the sum,
    // and F3 + 08 + 03 + 01 = FF.
    EXPECT_EQ(radio.Requests().at(0),
              (Bytes{0xF3, 0x00, 0x08, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0xFF}));
    EXPECT_EQ(byte, 0xAB);

    // The longest read allowed, with an offset whose two bytes differ, so a swapped offset would
    // show.
    const Bytes block = Pattern(2048, 1);
    radio.Answer(11, Frame(0xF3, block));
    Bytes got(2048);
    EXPECT_EQ(com->DataSpecialRead(0x00C2, 0x0800, 2048, got.data()), RadioRead::Given);
    EXPECT_EQ(radio.Requests().at(1), Frame(0xF3, {0x00, 0xC2, 0x08, 0x00, 0x08, 0x00}));
    EXPECT_EQ(got, block);

    std::uint8_t frame[11];
    // The arguments run the other way round from DataSpecialRead: length 1, offset 0, id 3. The
    // result must equal the first request above, and the buffer must hold all 11 bytes.
    HSComCommand::BuildDataReadFrame(1, 0, 3, frame);
    EXPECT_EQ(Bytes(frame, frame + 11), radio.Requests().at(0));
}

// A refusal is an answer, not data: the destination keeps every byte it
// held, so no caller can take a blank for the radio's bytes.
TEST_F(HSComCommandTest, ARefusedDataReadGivesNoBytes) {
    radio.Answer(11, kNakFrame);
    // A fill other than zero shows up a command that blanks the buffer on a refusal.
    Bytes area(16, 0x5A);
    EXPECT_EQ(com->DataSpecialRead(7, 0, 16, area.data()), RadioRead::Refused);
    EXPECT_EQ(area, Bytes(16, 0x5A));

    // A refusal of anything else is a failure, and so is a bare NAK byte
    // without its frame.
    radio.Answer(5, kNakFrame);
    EXPECT_EQ(com->DataToBackup(), 0);
    radio.Answer(11, {0x15});
    EXPECT_EQ(com->DataSpecialRead(7, 0, 16, area.data()), RadioRead::Failed);
    EXPECT_EQ(area, Bytes(16, 0x5A));
}

// A reply has to pass two checks, its sum and its command byte. The first one here would be a
// correct acknowledgement if its sum were 08 instead of 09.
TEST_F(HSComCommandTest, AnswersWithABadSumOrTheWrongCommandFail) {
    radio.Answer(5, {0x06, 0x00, 0x02, 0x00, 0x09});
    EXPECT_EQ(com->DataToBackup(), 0);

    // Stays in place through both failures, which shows that the value is stored only after the
    // checks have passed.
    std::uint16_t value = 0x5555;
    radio.Answer(7, Frame(0x4D, {0x12, 0x34})); // well formed, but not what was asked
    EXPECT_EQ(com->VarnokeGet(0x0209, &value), 0);
    EXPECT_EQ(value, 0x5555);
    // The answer from the command table with its sum one too high, 0x96 for 0x95.
    radio.Answer(7, {0x4B, 0x00, 0x04, 0x12, 0x34, 0x00, 0x96});
    EXPECT_EQ(com->VarnokeGet(0x0209, &value), 0);
    EXPECT_EQ(value, 0x5555);
}

// NoteCheck receives nothing but the transaction, so it reports being called through this flag,
// which a test clears before use.
bool g_checkCalled = false;
// Accepts whatever it is given, so a failed transaction cannot be blamed on this check.
bool NoteCheck(TransactionRequest&) {
    g_checkCalled = true;
    return true;
}

TEST_F(HSComCommandTest, AWrongEchoFailsAfterTheAnswerTimeoutWithoutReadingAnAnswer) {
    radio.On(5, [](const Bytes& request) {
        Bytes echo = request;
        // Changes the length byte of the echo from 02 to 03. A good acknowledgement still follows,
        // so the echo is the one thing wrong.
        echo[2] ^= 0x01;
        return Concat(echo, kAckFrame);
    });
    const Bytes request = Frame(0xF5);
    Bytes answer(5);
    // Filled in by hand to choose a time-out of 700 ms that stands out in the measured time. The
    // request and answer buffers are borrowed by pointer and must outlive the call.
    TransactionRequest t;
    t.requestLength = 5;
    t.answerLength = 5;
    t.answerTimeout = 700;
    t.request = request.data();
    t.answer = answer.data();
    g_checkCalled = false;
    const std::uint32_t before = Now();
    EXPECT_EQ(com->TransactFrame(t, NoteCheck), 0);
    EXPECT_FALSE(g_checkCalled);
    // The acknowledgement was on the line but must not have been copied.
    EXPECT_EQ(answer, Bytes(5, 0));
    // Drain and pause before the request, then the 700 ms pause.
    EXPECT_GE(Now() - before, 20u + 700u);
    // Together with the bound above this allows 720 to 769 ms, so neither a missing pause nor a
    // second one passes.
    EXPECT_LT(Now() - before, 20u + 700u + 50u);
}

TEST_F(HSComCommandTest, AShortAnswerFailsWithoutAPause) {
    Bytes answer = Frame(0xF3, {1, 2, 3, 4});
    // Drops the last byte of the sum, leaving 8 of the 9 bytes the read waits for.
    answer.pop_back();
    radio.Answer(11, answer);
    Bytes area(4, 0);
    const std::uint32_t before = Now();
    EXPECT_EQ(com->DataSpecialRead(3, 0, 4, area.data()), RadioRead::Failed);
    EXPECT_EQ(area, Bytes(4, 0));
    // The answer's budget (100 + 1500 ms) and no answer-time-out pause after it.
    const std::uint32_t spent = Now() - before;
    EXPECT_GE(spent, 1600u);
    // The margin of 80 ms is less than the 100 ms time-out pause of a silent read, so that pause
    // would fail the test.
    EXPECT_LT(spent, 1600u + 80u);
}

// Three replies in turn: the echo with nothing after it succeeds, silence fails, and an echo whose
// sum ends in 3B instead of 3A fails.
TEST_F(HSComCommandTest, EndCloneSessionSendsItsFrameAndChecksOnlyTheEcho) {
    radio.Answer(5, {});
    EXPECT_TRUE(com->EndCloneSession());
    EXPECT_EQ(radio.Requests().at(0), (Bytes{0x38, 0x00, 0x02, 0x00, 0x3A}));
    radio.Silent(5);
    EXPECT_FALSE(com->EndCloneSession());
    // On returns all that comes back on the line, the echo included, which is why the damaged echo
    // can be given here directly.
    radio.On(5, [](const Bytes&) { return Bytes{0x38, 0x00, 0x02, 0x00, 0x3B}; });
    EXPECT_FALSE(com->EndCloneSession());
}

} // namespace
