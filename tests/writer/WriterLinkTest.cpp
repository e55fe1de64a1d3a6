// The writer's radio link against the simulated radio over a real
// pseudo-terminal: its frames byte for byte, what each answer and each fault
// gives, time-outs on the injected clock, cancelling, the cable's connect
// types, and a flashed image arriving whole.
#include "WriterLinkFixture.h"

#include "data/files/FirmwareHeaderRecord.h"
#include "platform/sys/core/DebugOutput.h"
#include "platform/sys/devices/SerialPortList.h"
#include "writer/dialog/WriterResults.h"
#include "writer/link/Logging.h"

#include <filesystem>
#include <functional>
#include <numeric>

namespace {

using namespace zu7;
using Bytes = std::vector<std::uint8_t>;

// Takes two hex digits per byte with exactly one character between them, as the frames are written
// in the cases below. An empty text gives no bytes, and a pair that does not start with a hex
// digit makes std::stoi throw, which fails the test.
Bytes HexBytes(const std::string& text) {
    Bytes bytes;
    // The step of 3 passes over two digits and the separator: "F2 00 02" is 8 characters long, so
    // the pairs start at 0, 3 and 6.
    for (std::size_t at = 0; at < text.size(); at += 3)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(text.substr(at, 2), nullptr, 16)));
    return bytes;
}

// Makes test data in which a lost, repeated or swapped block shows. i * 7 alone repeats after 256
// bytes; the i / 251 part shifts each repeat. With seed 1, byte 0 is 1, byte 256 is 2 and byte
// 2048 is 9, so the second flash piece does not start like the first. The same size and seed give
// the same bytes.
Bytes Pattern(std::size_t size, unsigned seed = 1) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(seed + i * 7 + i / 251);
    return bytes;
}

using WriterLinkTest = WriterLinkFixture;

// The frames read as the command, a two-byte length, the data and a two-byte sum, high bytes
// first. The length counts what follows it, sum included: F0 00 03 01 00 F4 has one data byte and
// two sum bytes, and F0 + 03 + 01 is F4. The version read shows the carry: F3 + 08 + 01 + 10 is
// 10C, sent as 01 0C.
TEST_F(WriterLinkTest, FramesGoOutByteForByteAndTheRadioAcceptsThem) {
    StartRadio();
    Connect();
    Bytes version(16);
    // The calls are kept as functions so that the loop can clear the record and take the time just
    // before each one; atLeastMs stays 0 where no minimum wait is expected.
    struct Case {
        const char* name;
        std::function<int()> call;
        const char* frame;
        std::uint32_t atLeastMs = 0;
    };
    // The lambdas capture by reference, so the version read fills the local buffer that is checked
    // after the loop.
    const Case cases[] = {
        {"flash start CPU", [&] { return link->FlashWriteStart(HSComCommand::kTargetCpu); },
         "F0 00 03 00 00 F3"},
        {"flash end", [&] { return link->FlashWriteEnd(); }, "F2 00 02 00 F4"},
        {"flash start DSP", [&] { return link->FlashWriteStart(HSComCommand::kTargetDsp); },
         "F0 00 03 01 00 F4"},
        {"flash start boot", [&] { return link->FlashWriteStart(HSComCommand::kTargetBoot); },
         "F0 00 03 0A 00 FD"},
        // The radio is given a second to gather the CPU and DSP versions.
        {"version read", [&] { return link->DataSpecialRead(version.data(), 1, 16); },
         "F3 00 08 00 01 00 00 00 10 01 0C", 1000},
        {"session end", [&] { return link->SendSessionEnd() ? kResultOk : -1; }, "38 00 02 00 3A"},
    };
    for (const Case& c : cases) {
        // Drops the writes of the connecting and of the case before, so the count of 1 below
        // belongs to this call alone and also shows that it needed no second try.
        device->ClearWrites();
        const std::uint32_t start = clock.TickMs();
        EXPECT_EQ(c.call(), kResultOk) << c.name;
        EXPECT_GE(clock.TickMs() - start, c.atLeastMs) << c.name;
        const std::vector<RecordingDevice::Write> writes = device->Writes();
        // An ASSERT, since the next line indexes the first write.
        ASSERT_EQ(writes.size(), 1u) << c.name;
        EXPECT_EQ(writes[0].bytes, HexBytes(c.frame)) << c.name;
    }
    // The answer's data must also reach the caller's buffer unchanged, not just give kResultOk.
    EXPECT_EQ(version, RadioBlock(1));
}

// Runs each command against a radio with one fault and checks both what the caller gets and how
// many requests reached the radio. A lasting fault costs three requests; a NAK given once costs
// two, as the second try succeeds.
TEST_F(WriterLinkTest, ResultsOfAnswersAndFaults) {
    // An empty fault stands for a radio that answers properly. The command picks the call in the
    // switch below and is also the one whose requests are counted.
    struct Case {
        const char* name;
        const char* fault;
        std::uint8_t command;
        int result;
        std::size_t requests;
    };
    // A 21-byte answer whose sum covers its first 19 bytes is the only
    // version answer taken; a NAK is never taken for an acknowledge, though
    // its sum is right. Only a refused read is told apart from a failed
    // exchange.
    const Case cases[] = {
        {"version read", "", 0xF3, kResultOk, 1},
        {"version read, bad sum", "badsum:cmd=F3", 0xF3, kResultCommError, 3},
        {"version read, a byte short", "dropbyte:cmd=F3:at=7", 0xF3, kResultCommError, 3},
        {"version read, NAK", "nak:cmd=F3", 0xF3, kResultNak, 3},
        {"flash start, NAK", "nak:cmd=F0", 0xF0, kResultCommError, 3},
        {"flash piece, NAK", "nak:cmd=F1", 0xF1, kResultCommError, 3},
        {"flash end, NAK", "nak:cmd=F2", 0xF2, kResultCommError, 3},
        {"data write, NAK", "nak:cmd=F4", 0xF4, kResultCommError, 3},
        {"flash start, wrong echo", "badecho:cmd=F0:at=3", 0xF0, kResultCommError, 3},
        {"flash start, NAK once", "nak:cmd=F0:times=1", 0xF0, kResultOk, 2},
    };
    const Bytes piece = Pattern(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a radio of its own, so a fault with a limited count starts afresh and the
        // requests of earlier cases are not counted.
        StartRadio(Options(*c.fault ? std::vector<std::string>{c.fault} : std::vector<std::string>{}));
        Connect();
        Bytes data(16);
        int result = -1;
        switch (c.command) {
        case 0xF0:
            result = link->FlashWriteStart(HSComCommand::kTargetCpu);
            break;
        case 0xF1:
            // A piece is sent within a started flash. The fault names F1 alone, so this start is
            // answered properly, and a failure here ends the test instead of passing for the
            // piece's result. The F2 case does the same.
            ASSERT_EQ(link->FlashWriteStart(HSComCommand::kTargetCpu), kResultOk);
            result = link->FlashWrite(piece.data(), 0, static_cast<int>(piece.size()));
            break;
        case 0xF2:
            ASSERT_EQ(link->FlashWriteStart(HSComCommand::kTargetCpu), kResultOk);
            result = link->FlashWriteEnd();
            break;
        case 0xF3:
            result = link->DataSpecialRead(data.data(), 1, 16);
            break;
        case 0xF4:
            result = link->DataSpecialWrite(6, data.data(), 16);
            break;
        }
        EXPECT_EQ(result, c.result);
        // Counts at the radio's side: 3 means the link gave up after its last try, 2 that it
        // stopped trying once it was acknowledged.
        EXPECT_EQ(Requests(c.command).size(), c.requests);
        // The link lets go of the port first, then the injected clock is taken out, and the
        // simulator stops last. The next pass starts all three again.
        link->PortClose();
        SetClock(nullptr);
        simulator->Stop();
    }
}

// Measures each command's time-out from the times of the frames written, on the injected clock.
// The first frame starts the first gap, so three tries give two gaps; the wait after the last try
// is not measured, though the failed result shows that it ended.
TEST_F(WriterLinkTest, ASilentRadioIsWaitedForTheEffectiveTimeOutOfEachCommand) {
    struct Case {
        std::uint8_t command;
        int effectiveMs;
    };
    const Case cases[] = {{0xF0, 2500}, {0xF1, 3500}, {0xF2, 11500}, {0xF3, 1700}, {0xF4, 1700}};
    const Bytes data = Pattern(64);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.command));
        char fault[32];
        // The longest text is 15 characters and its end mark, for example "noanswer:cmd=F0", well
        // within the 32 bytes. Two digits are always printed for the command.
        std::snprintf(fault, sizeof fault, "noanswer:cmd=%02X", c.command);
        StartRadio(Options({fault}));
        Connect();
        // These two commands come after a flash start. The fault silences the tested command
        // alone, so the start is still answered.
        if (c.command == 0xF1 || c.command == 0xF2) {
            ASSERT_EQ(link->FlashWriteStart(HSComCommand::kTargetCpu), kResultOk);
        }
        Bytes answer(64);
        // The read and the write use 64 bytes here, and the flash piece has the same length, so
        // the time-outs in the table are checked with these lengths.
        const int result = c.command == 0xF0   ? link->FlashWriteStart(HSComCommand::kTargetCpu)
                           : c.command == 0xF1 ? link->FlashWrite(data.data(), 0, 64)
                           : c.command == 0xF2 ? link->FlashWriteEnd()
                           : c.command == 0xF3 ? link->DataSpecialRead(answer.data(), 3, 64)
                                               : link->DataSpecialWrite(3, data.data(), 64);
        EXPECT_EQ(result, kResultCommError);
        const std::vector<RecordingDevice::Write> frames = device->Frames(c.command);
        // Fewer frames would leave the loop below with no gap to check, and the test would pass
        // without having measured anything.
        ASSERT_EQ(frames.size(), 3u);
        // Between two tries: the answer's whole time-out, and at most one
        // more read of the port.
        for (std::size_t i = 1; i < frames.size(); ++i) {
            const std::uint32_t gap = frames[i].timeMs - frames[i - 1].timeMs;
            // Both bounds matter: for F1 a gap must lie between 3500 and 3750 ms. The lower one
            // catches a try that is given up early, the upper one a wait that is counted twice.
            EXPECT_GE(gap, static_cast<std::uint32_t>(c.effectiveMs));
            EXPECT_LE(gap, static_cast<std::uint32_t>(c.effectiveMs + 250));
        }
        link->PortClose();
        SetClock(nullptr);
        simulator->Stop();
    }
}

// The flag is raised as the radio takes in the piece, so the cancelling falls into the wait for an
// answer that will not come. Without it the same silence would lead to three frames and
// kResultCommError.
TEST_F(WriterLinkTest, CancellingDuringAFlashPieceEndsItWithoutAnotherFrame) {
    StartRadio(Options({"noanswer:cmd=F1"}), SimulatedRadio(), [](const RequestRecord& request) {
        if (request.command == 0xF1)
            g_WriterCancelFlag = kWriteQuit;
    });
    Connect();
    ASSERT_EQ(link->FlashWriteStart(HSComCommand::kTargetCpu), kResultOk);
    const Bytes piece = Pattern(2048);
    // Cancelling has a result of its own, so the caller can tell it from a failed exchange.
    EXPECT_EQ(link->FlashWrite(piece.data(), 0, 2048), kResultCancelled);
    EXPECT_EQ(Requests(0xF1).size(), 1u);
    // The radio's count and the port's count are both checked: the first shows that the piece
    // arrived, the second that nothing more was written after it.
    EXPECT_EQ(device->Frames(0xF1).size(), 1u);
}

// Counts the waits of a paused write and lets it go on after 50.
class PauseReleasingClock : public FastForwardClock {
public:
    // Counts before passing the wait on, so simulated time goes on during the pause too. The &&
    // keeps waits outside a pause from being counted, and once the 50th has changed the flag the
    // count stays at 50.
    void Sleep(std::uint32_t ms) override {
        if (g_WriterCancelFlag == kWritePaused && ++pauses == 50)
            g_WriterCancelFlag = kWriteGoesOn;
        FastForwardClock::Sleep(ms);
    }
    // Read by the test after the call, to show that the link really waited in the pause and went
    // on as soon as it was released.
    int pauses = 0;
};

// The radio ignores the first two starts and the pause begins with the second. The third must
// still be sent and is answered; if the 50 waits of the pause had used up a try, the call would
// fail, as three tries are all a command gets.
TEST_F(WriterLinkTest, APausedCommandUsesNoTryWhileTheQuestionIsOpen) {
    int starts = 0;
    StartRadio(Options({"noanswer:cmd=F0:times=2"}), SimulatedRadio(),
               [&starts](const RequestRecord& request) {
                   // Only flash starts are counted, so other requests, such as those of the
                   // connecting, do not move the point at which the pause begins.
                   if (request.command == 0xF0 && ++starts == 2)
                       g_WriterCancelFlag = kWritePaused;
               });
    PauseReleasingClock pausing;
    pausing.Follow(simulator.get());
    // Takes the place of the clock in use before the link connects, so the whole exchange runs on
    // the clock that can end the pause. Without that release the paused call would have nothing to
    // let it go on.
    SetClock(&pausing);
    Connect();
    EXPECT_EQ(link->FlashWriteStart(HSComCommand::kTargetCpu), kResultOk);
    // Exactly 50: fewer would mean that the link went on while the question was still open.
    EXPECT_EQ(pausing.pauses, 50);
    EXPECT_EQ(Requests(0xF0).size(), 3u);
    // The link goes while the pausing clock still exists, and then the fixture's clock is put
    // back, since the pausing one is a local that ends with this test.
    link.reset();
    SetClock(&clock);
}

// Looks at the ways in which the wait for the radio's power-on byte fails: the radio stays silent,
// or the flag already holds a cancel when the wait begins. A cancel wins even over a radio that
// does switch on.
TEST_F(WriterLinkTest, WaitingForThePowerOnByte) {
    // endFrames counts the 0x38 frames written during the wait, powerSupply lists the commands
    // expected at the power supply callback in order, and logged is a text that the log file must
    // contain.
    struct Case {
        const char* name;
        int cancelFlag;
        int echoCheck;
        bool radioSwitchesOn;
        bool result;
        std::size_t endFrames;
        std::vector<int> powerSupply;
        const char* logged;
    };
    const Case cases[] = {
        {"interactive, the radio stays off",
         kWriteGoesOn,
         1,
         false,
         false,
         0,
         {2},
         "HSComCommand::GetRecvData-TimeOut"},
        // Each missed try sends the end frame, whose echo comes back as
        // noise: the noise uses up no try.
        {"unattended, the radio stays off",
         kWriteUnattended,
         0,
         false,
         false,
         32,
         {},
         "HSComCommand::GetRecvData-TimeOut"},
        {"the power-on wait was cancelled",
         kPowerOnWaitCancelled,
         1,
         true,
         false,
         0,
         {},
         "スレッド中止要求を取得"},
        {"the user quit", kWriteQuit, 1, true, false, 0, {}, "スレッド中止要求を取得"},
    };
    // The writer logs through a global pointer, so this local log is hung in for the loop and the
    // pointer is cleared at the end of the test, before the log is gone.
    Logging log(dir.Path(), kWriterLogFile, 1);
    g_WriterLog = &log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRadio(
            Options(c.radioSwitchesOn ? std::vector<std::string>{} : std::vector<std::string>{"nopoweron"}));
        std::vector<int> powerSupply;
        // The callback writes into a list made anew in each pass, so one case's commands cannot be
        // taken for another's.
        link->SetPowerSupplyCommand([&](int command) { powerSupply.push_back(command); });
        g_WriterEchoCheck = c.echoCheck;
        g_WriterCancelFlag = c.cancelFlag;
        ASSERT_TRUE(link->Open());
        const std::uint32_t start = clock.TickMs();
        EXPECT_EQ(link->WaitPowerOnByte(), c.result);
        // In the unattended case there is one end frame for each of the 32 missed tries; in the
        // other cases nothing is sent.
        EXPECT_EQ(device->Frames(0x38).size(), c.endFrames);
        EXPECT_EQ(powerSupply, c.powerSupply);
        EXPECT_NE(TempDir::Read(log.Path()).find(c.logged), std::string::npos);
        // Neighbouring cases expect the same text, so a log left over from the case before would
        // let the next one pass without having logged anything.
        std::filesystem::remove(log.Path());
        if (!c.radioSwitchesOn) {
            // 64,000 ms in all, on the injected clock.
            EXPECT_GE(clock.TickMs() - start, 32u * 2000u); // 32 tries of 2 s each
        }
        // The flag is a global: a cancel left standing would reach into the closing of the port
        // and into later tests.
        g_WriterCancelFlag = kWriteGoesOn;
        link->PortClose();
        device->ClearWrites();
        SetClock(nullptr);
        simulator->Stop();
    }
    g_WriterLog = nullptr;
}

// However long the link takes from opening the port to clearing its input
// before the wait, as a busy machine may hold it up, "P" comes after the
// clearing: here the radio would switch on at once, and it has taken in the
// opening before the link goes on.
TEST_F(WriterLinkTest, ThePowerOnByteComesOnlyOnceTheLinkListens) {
    // With no delay before the power-on byte, a radio that did not wait for the link would send it
    // before the input is cleared, and the byte would be lost.
    SimulatorOptions options = Options();
    options.powerOnAfterMs = 0;
    StartRadio(options);
    ASSERT_TRUE(link->Open());
    // Holds the link between opening and waiting until the radio has dealt with the opening, which
    // makes the awkward order certain instead of a matter of luck.
    ASSERT_TRUE(RadioRests());
    EXPECT_TRUE(link->WaitPowerOnByte());
    // The exchange must also go on from there: the next step after the power-on byte succeeds too.
    EXPECT_TRUE(link->SendModeByte());
}

// WriteData and WriteBuffer are called directly, without a connected radio, and the sizes of the
// writes at the port are compared. The result counts the caller's bytes, not the headers: for
// connect type 1, 60 is returned though 64 + 12 = 76 bytes go out.
TEST_F(WriterLinkTest, WritesAreCutAsTheConnectTypeSays) {
    struct Case {
        int connectType;
        bool frameWrite; // WriteData, else WriteBuffer
        int count;
        std::vector<std::size_t> writes;
    };
    // Types 1 and 2 put an 8-byte header before up to 56 bytes of a frame: 120 bytes go as 56 + 56
    // + 8, written as 64, 64 and 16. Types 0, 3 and 4 write the frame in one go. WriteBuffer adds
    // no header and just cuts: 2059 is 1024 + 1024 + 11, and for type 2 40 is 16 + 16 + 8.
    const Case cases[] = {
        {1, true, 60, {64, 12}},     {2, true, 120, {64, 64, 16}}, {0, true, 60, {60}},
        {3, true, 60, {60}},         {4, true, 60, {60}},          {0, false, 2059, {1024, 1024, 11}},
        {2, false, 40, {16, 16, 8}},
    };
    StartRadio(Options({"nopoweron"}));
    g_WriterEchoCheck = 0;
    const Bytes data = Pattern(2059);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.connectType);
        // Set while the port is closed, as the type also decides how the opening sets up the port.
        link->connectType = c.connectType;
        ASSERT_TRUE(link->Open());
        // Cleared after the opening, so that just the writes of this call are compared.
        device->ClearWrites();
        const int written =
            c.frameWrite ? link->WriteData(data.data(), c.count) : link->WriteBuffer(data.data(), c.count);
        EXPECT_EQ(written, c.count);
        std::vector<std::size_t> sizes;
        for (const RecordingDevice::Write& write : device->Writes())
            sizes.push_back(write.bytes.size());
        EXPECT_EQ(sizes, c.writes);
        link->PortClose();
    }
    // The packets of connect type 1 carry their length behind a fixed header.
    link->connectType = 1;
    ASSERT_TRUE(link->Open());
    device->ClearWrites();
    EXPECT_EQ(link->WriteData(data.data(), 60), 60);
    const std::vector<RecordingDevice::Write> writes = device->Writes();
    ASSERT_EQ(writes.size(), 2u);
    // The seventh byte is the count of data bytes in the packet, without the header: 0x38 is 56
    // here and 04 is the rest of the 60.
    Bytes first = HexBytes("50 AF 00 00 00 00 38 00");
    first.insert(first.end(), data.begin(), data.begin() + 56);
    Bytes second = HexBytes("50 AF 00 00 00 00 04 00");
    second.insert(second.end(), data.begin() + 56, data.begin() + 60);
    EXPECT_EQ(writes[0].bytes, first);
    EXPECT_EQ(writes[1].bytes, second);
}

// Reads the settings back from the device rather than from the link, so it checks what really
// reached the port. Type 4 stands apart: DTR is on while RTS is off, and its opening takes 200 ms
// longer than that of the others.
TEST_F(WriterLinkTest, OpeningSetsThePortUpAsTheConnectTypeSays) {
    struct Case {
        int connectType;
        std::uint8_t dtr;
        std::uint8_t rts;
        std::uint32_t setupMs;
    };
    const Case cases[] = {
        {0, DTR_CONTROL_ENABLE, RTS_CONTROL_ENABLE, 140},
        {1, DTR_CONTROL_DISABLE, RTS_CONTROL_DISABLE, 140},
        {2, DTR_CONTROL_DISABLE, RTS_CONTROL_DISABLE, 140},
        {3, DTR_CONTROL_ENABLE, RTS_CONTROL_ENABLE, 140},
        {4, DTR_CONTROL_ENABLE, RTS_CONTROL_DISABLE, 340},
    };
    StartRadio(Options({"nopoweron"}));
    link->baud = 460800;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.connectType);
        link->connectType = c.connectType;
        const std::uint32_t start = clock.TickMs();
        ASSERT_TRUE(link->Open());
        const std::uint32_t took = clock.TickMs() - start;
        EXPECT_GE(took, c.setupMs);
        // The set-up time is held to a window of 20 ms on the injected clock, 140 to 159 ms for
        // types 0 to 3, so an added or a dropped wait is noticed.
        EXPECT_LT(took, c.setupMs + 20);
        DCB dcb;
        ASSERT_TRUE(device->GetCommState(dcb));
        EXPECT_EQ(dcb.BaudRate, 460800u);
        EXPECT_EQ(dcb.StopBits, ONESTOPBIT);
        EXPECT_EQ(dcb.fDtrControl, c.dtr);
        EXPECT_EQ(dcb.fRtsControl, c.rts);
        COMMTIMEOUTS timeouts;
        ASSERT_TRUE(device->GetCommTimeouts(timeouts));
        EXPECT_EQ(timeouts.ReadIntervalTimeout, 10u);
        EXPECT_EQ(timeouts.ReadTotalTimeoutConstant, 100u);
        link->PortClose();
    }
    // A rate the device cannot keep fails the opening.
    link->baud = 12345;
    // Open must report the failure instead of going on at some other rate.
    EXPECT_FALSE(link->Open());
}

// Types 1 to 3 go over the port twice, types 0 and 4 once. The line calls, the opens and closes
// and the debug text must all agree on the number of passes.
TEST_F(WriterLinkTest, ClosingGoesOverThePortOnceOrTwice) {
    StartRadio(Options({"nopoweron"}));
    std::string debug;
    // The sink holds a reference to the local text, so it is taken out again at the end of the
    // test.
    SetDebugOutputSink([&debug](std::string_view text) { debug += text; });
    device->fakeModemLines = true;
    // The order is part of what is checked: both lines are cleared first and then set again.
    const std::vector<std::uint32_t> pass{CLRDTR, CLRRTS, SETDTR, SETRTS};
    for (int connectType : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(connectType);
        const int passes = connectType >= 1 && connectType <= 3 ? 2 : 1;
        link->connectType = connectType;
        ASSERT_TRUE(link->Open());
        // The opening leaves its own traces in these records, so they are emptied after it and
        // hold just what the closing does.
        device->lineCalls.clear();
        device->opens = device->closes = 0;
        debug.clear();
        EXPECT_TRUE(link->PortClose());
        EXPECT_FALSE(link->IsOpen());
        std::vector<std::uint32_t> expected;
        for (int i = 0; i < passes; ++i)
            expected.insert(expected.end(), pass.begin(), pass.end());
        EXPECT_EQ(device->lineCalls, expected);
        EXPECT_EQ(device->opens, passes - 1); // the second pass opens the port again
        EXPECT_EQ(device->closes, passes);
        EXPECT_EQ(debug, passes == 2 ? "port close retry.\n" : "");
        // Closing a closed port succeeds and does nothing; the close count below must not have
        // moved.
        EXPECT_TRUE(link->PortClose()); // nothing more to do
        EXPECT_EQ(device->closes, passes);
    }
    // A pseudo-terminal has no modem lines: the calls fail, the port still closes.
    device->fakeModemLines = false;
    link->connectType = 2;
    ASSERT_TRUE(link->Open());
    EXPECT_TRUE(link->PortClose());
    // The port must be free for another device after a closing whose modem line calls failed.
    SerialDevice other;
    EXPECT_TRUE(other.Open(simulator->PortPath()));
    SetDebugOutputSink({});
}

// Sends a 5000-byte image through the whole flash sequence and then asks the radio for its
// version, which must be the one that was put into the image's header, not the one it started
// with.
TEST_F(WriterLinkTest, TheSimulatedRadioTakesAFlashedImageAndReportsItsNewVersion) {
    StartRadio();
    Connect();
    Bytes image = Pattern(5000);
    const FirmwareHeaderRecord& header = EmptyFirmwareHeader();
    // The header goes into the middle of the image, at 3000, so it does not start on a piece
    // boundary; it begins in the second piece, which covers 2048 to 4095. The version is laid over
    // it afterwards, since copying the header later would wipe it out.
    std::copy(header.begin(), header.end(), image.begin() + 3000);
    const Bytes version = HexBytes("02 10 03 00 3A 00 00 00 00 00 00 00 00 00 00 01");
    std::copy(version.begin(), version.end(), image.begin() + 3000 + kFirmwareHeaderVersionOffset);

    ASSERT_EQ(link->FlashWriteStart(HSComCommand::kTargetCpu), kResultOk);
    // Pieces of at most 2048 bytes: offsets 0, 2048 and 4096, the last with the remaining 904.
    for (std::uint32_t offset = 0; offset < image.size(); offset += 2048) {
        const int length = static_cast<int>(std::min<std::size_t>(2048, image.size() - offset));
        // FlashWrite gets the start of the whole image and the offset apart; the pointer is not
        // moved on, unlike in the font writes below.
        ASSERT_EQ(link->FlashWrite(image.data(), offset, length), kResultOk) << offset;
    }
    ASSERT_EQ(link->FlashWriteEnd(), kResultOk);
    EXPECT_EQ(simulator->WithRadio([](SimulatedRadio& r) { return r.Firmware().Image(FirmwareFlash::kCpu); }),
              image);
    Bytes reported(16);
    ASSERT_EQ(link->DataSpecialRead(reported.data(), 1, 16), kResultOk);
    EXPECT_EQ(reported, version);

    std::vector<std::string> log;
    for (const RequestRecord& r : simulator->Requests())
        log.push_back(std::string(r.name) + " " + std::to_string(r.offset) + " " + std::to_string(r.length));
    // The full list also shows that no request was repeated: every piece is there once and in
    // order, between one start and one end.
    EXPECT_EQ(log, (std::vector<std::string>{"FirmwareMode 0 0", "FlashWriteStart 0 0", "FlashWrite 0 2048",
                                             "FlashWrite 2048 2048", "FlashWrite 4096 904",
                                             "FlashWriteEnd 0 0", "DataSpecialRead 0 16"}));
}

// The fault lets two font blocks pass and refuses the third, so one radio serves for the good
// transfer and for the refusal.
TEST_F(WriterLinkTest, FontBlocksAndTheirSetRequestGoInOneTryEach) {
    StartRadio(Options({"nak:cmd=E0:skip=2:times=1"}));
    Connect();
    // Another seed than the default, so the font's bytes differ from those of the other tests'
    // data.
    const Bytes font = Pattern(4096, 3);
    EXPECT_TRUE(link->ChannelAnnounceDataWrite(0, 2048, font.data()));
    // The data pointer is moved on along with the offset, as the call takes the block's own bytes.
    EXPECT_TRUE(link->ChannelAnnounceDataWrite(2048, 2048, font.data() + 2048));
    EXPECT_TRUE(link->ChannelAnnounceDataSetRequest(1, 0));
    EXPECT_EQ(simulator->WithRadio([](SimulatedRadio& r) { return r.Firmware().Font(0); }), font);
    // Length 6 covers four data bytes and the two sum bytes; E1 + 06 + 01 is E8.
    EXPECT_EQ(device->Frames(0xE1).at(0).bytes, HexBytes("E1 00 06 00 01 00 00 00 E8"));
    // The third block is refused: no second try.
    EXPECT_FALSE(link->ChannelAnnounceDataWrite(0, 16, font.data()));
    // Two accepted blocks and one refused. The flash commands above would have been sent three
    // times after such a NAK.
    EXPECT_EQ(Requests(0xE0).size(), 3u);

    std::string debug;
    SetDebugOutputSink([&debug](std::string_view text) { debug += text; });
    device->ClearWrites();
    // A block takes 1 to 2048 bytes. 0 and 2049 lie just outside; they must fail before anything
    // is written, each with its debug text.
    EXPECT_FALSE(link->ChannelAnnounceDataWrite(0, 0, font.data()));
    EXPECT_FALSE(link->ChannelAnnounceDataWrite(0, 2049, font.data()));
    EXPECT_TRUE(device->Writes().empty());
    EXPECT_EQ(debug,
              "HSComCommand::ChannelAnnounceDataWrite:Len error.HSComCommand::ChannelAnnounceDataWrite:Len "
              "error.");
    // The text the sink refers to is a local of this test.
    SetDebugOutputSink({});
}

// Needs no radio, so it does without the fixture. A duplex setting of 1 gives type 3 for the first
// three cables, whatever their own type is; the last three kinds give type 0 with either setting.
TEST(ConnectTypeTest, FromTheCableAndTheDuplexSetting) {
    struct Case {
        int cableType;
        int full;
        int half;
    };
    const Case cases[] = {
        {kCablePcl5, 1, 3},        {kCablePcl5Special, 2, 3}, {kCablePcl7, 4, 3},
        {kCablePcl7Special, 0, 0}, {kCableSerialPort, 0, 0},  {kCableNotFound, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConnectTypeOf(c.cableType, 0), c.full) << c.cableType;
        EXPECT_EQ(ConnectTypeOf(c.cableType, 1), c.half) << c.cableType;
    }
}

} // namespace
