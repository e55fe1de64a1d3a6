// The simulated radio in the firmware writer's mode, in raw bytes: the mode
// byte, flashing a target, reporting versions, fonts, what the radio
// refuses, and the program's options for it.
#include "RadiosimProgram.h"
#include "SimulatorFixture.h"

#include "data/files/FirmwareHeaderRecord.h"
#include "support/TempDir.h"

#include <filesystem>

namespace {

using Bytes = RawLink::Bytes;
using ms = std::chrono::milliseconds;

// The payload is a four-byte address and a two-byte length, both high byte first, and then the
// data. The 952 bytes sent to address 2048 below start with 00 00 08 00 03 B8.
Bytes Piece(std::uint8_t command, std::uint32_t address, const Bytes& data) {
    const std::size_t n = data.size();
    Bytes payload{static_cast<std::uint8_t>(address >> 24), static_cast<std::uint8_t>(address >> 16),
                  static_cast<std::uint8_t>(address >> 8),  static_cast<std::uint8_t>(address),
                  static_cast<std::uint8_t>(n >> 8),        static_cast<std::uint8_t>(n)};
    payload.insert(payload.end(), data.begin(), data.end());
    return RawLink::Frame(command, payload);
}

class FirmwareModeTest : public SimulatorFixture {
protected:
    // Answering the radio's power-on with 0xA0 selects the firmware mode. The check is an EXPECT
    // because a function that returns a value cannot use ASSERT, so the link is returned even when
    // power-on failed.
    std::unique_ptr<RawLink> FirmwareMode() {
        Start(PowerOnAfter(20));
        auto link = Connect();
        EXPECT_TRUE(PowerOn(*link, 0xA0));
        return link;
    }
    // Checks on each exchange that the request itself came back first, then returns what followed.
    // The default of 5 bytes fits an ACK or NAK. A data answer needs its data size plus 5 for
    // code, length and checksum, so 16 bytes of data need 21.
    Bytes Answer(RawLink& link, const Bytes& request, std::size_t length = 5, ms timeout = Patience()) {
        RawLink::Exchange exchange = link.Transact(request, length, timeout);
        EXPECT_EQ(exchange.echo, request);
        return exchange.answer;
    }
};

TEST_F(FirmwareModeTest, AFlashedCpuImageBringsItsVersion) {
    auto link = FirmwareMode();
    EXPECT_EQ(Answer(*link, RawLink::ReadRequest(1, 0, 16), 21), DataAnswer(0xF3, Block(1)));

    Bytes image(3000, 0x5A);
    const FirmwareHeaderRecord& header = EmptyFirmwareHeader();
    // The header goes in at 2500 and the version at 2512, 12 bytes after the header's start, while
    // the rest of the image is filler. The version read after the flash therefore has to come from
    // this place in the image.
    std::copy(header.begin(), header.end(), image.begin() + 2500);
    const Bytes version{0x01, 0x07, 0x00, 0x00, 0x3A, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9};
    std::copy(version.begin(), version.end(), image.begin() + 2512);
    EXPECT_EQ(Answer(*link, RawLink::Frame(0xF0, {0x00})), Ack());
    // The upper 952 bytes go before the lower 2,048, so the radio must place pieces by their
    // address and not by the order they arrive in.
    EXPECT_EQ(Answer(*link, Piece(0xF1, 2048, Bytes(image.begin() + 2048, image.end()))), Ack());
    EXPECT_EQ(Answer(*link, Piece(0xF1, 0, Bytes(image.begin(), image.begin() + 2048))), Ack());
    // Nothing is the radio's until the flash ends.
    EXPECT_TRUE(
        simulator->WithRadio([](SimulatedRadio& r) { return r.Firmware().Image(FirmwareFlash::kCpu); })
            .empty());
    EXPECT_EQ(Answer(*link, RawLink::Frame(0xF2, {})), Ack());
    EXPECT_EQ(simulator->WithRadio([](SimulatedRadio& r) { return r.Firmware().Image(FirmwareFlash::kCpu); }),
              image);
    // The same read gave the old contents of block 1 at the start of the test; ending the flash is
    // what replaced them.
    EXPECT_EQ(Answer(*link, RawLink::ReadRequest(1, 0, 16), 21), DataAnswer(0xF3, version));
    EXPECT_EQ(Block(1), version); // HS730 reads it there too

    // The wait is cut to 100 ms because it has to run out in full for the missing answer to show.
    EXPECT_EQ(Answer(*link, RawLink::Frame(0x38, {}), 1, ms(100)), Bytes{}); // the end has no answer
    std::vector<std::string> names;
    // The mode byte is logged as a request of its own, ahead of the framed ones, and the
    // unanswered end is logged too.
    for (const RequestRecord& r : simulator->Requests())
        names.push_back(r.name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"FirmwareMode", "DataSpecialRead", "FlashWriteStart", "FlashWrite",
                                        "FlashWrite", "FlashWriteEnd", "DataSpecialRead", "SessionEnd"}));
}

TEST_F(FirmwareModeTest, FontsAndWhatTheRadioRefuses) {
    auto link = FirmwareMode();
    struct Case {
        const char* name;
        Bytes request;
        Bytes answer;
    };
    // The order of the cases matters, as they share one radio. The first two need a radio with no
    // flash started, and the start of the boot image opens the one that the later pieces belong
    // to. The refused pieces in between must not end it, and the refused set requests must leave
    // the font block waiting for the valid one. The piece at kMaxImageSize - 8 is 16 bytes long
    // and so runs 8 bytes over.
    const Case cases[] = {
        {"a piece before any start", Piece(0xF1, 0, Bytes(16, 1)), Nak()},
        {"an end before any start", RawLink::Frame(0xF2, {}), Nak()},
        {"a target the radio does not have", RawLink::Frame(0xF0, {0x02}), Nak()},
        {"a start of the boot image", RawLink::Frame(0xF0, {0x0A}), Ack()},
        {"a piece beyond the largest image", Piece(0xF1, FirmwareFlash::kMaxImageSize - 8, Bytes(16, 1)),
         Nak()},
        {"an empty piece", Piece(0xF1, 0, {}), Nak()},
        {"a boot piece", Piece(0xF1, 0, Bytes(16, 2)), Ack()},
        {"the boot end", RawLink::Frame(0xF2, {}), Ack()},
        {"a font block", Piece(0xE0, 0, Bytes(32, 3)), Ack()},
        {"a set request of another kind", RawLink::Frame(0xE1, {0, 2, 0, 0}), Nak()},
        {"a set request of a fifth font", RawLink::Frame(0xE1, {0, 1, 0, 4}), Nak()},
        {"the set request of font 2", RawLink::Frame(0xE1, {0, 1, 0, 2}), Ack()},
        {"a clone-mode command", RawLink::Frame(0xF5, {}), Nak()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Answer(*link, c.request), c.answer) << c.name;
    // Refused pieces leave no trace: the boot image is just the 16 bytes of the accepted piece,
    // and the font block is found under the requested number 2 but not under 0.
    simulator->WithRadio([](SimulatedRadio& radio) {
        EXPECT_EQ(radio.Firmware().Image(FirmwareFlash::kBoot), Bytes(16, 2));
        EXPECT_EQ(radio.Firmware().Font(2), Bytes(32, 3));
        EXPECT_TRUE(radio.Firmware().Font(0).empty());
    });
}

TEST_F(FirmwareModeTest, CloneModeKnowsNoFlashCommands) {
    Start(PowerOnAfter(20));
    auto link = Connect();
    ASSERT_TRUE(PowerOn(*link, 0x40));
    // The same frame gets an ACK in the firmware mode, so the refusal comes from the mode and not
    // from the frame.
    EXPECT_EQ(Answer(*link, RawLink::Frame(0xF0, {0x00})), Nak());
}

TEST(RadiosimProgramTest, ReportsItsVersionsAndKeepsWhatWasFlashed) {
    TempDir dir;
    // The second of the three versions is the one that read 1 reports, followed by a zero and the
    // product code, which is taken as hex. The third is what read 2 reports.
    Program program({"--power-on-after", "0", "--versions", "01.02.03/02.10.00/03.00.01.02", "--product-code",
                     "41", "--save-flash", dir.Path()});
    {
        RawLink link(program.FirstLine());
        ASSERT_EQ(link.Read(1, Patience()), Bytes{'P'});
        ASSERT_TRUE(link.Write({0xA0}));
        ASSERT_EQ(link.Read(2, Patience()), (Bytes{0xA0, 0xA0}));
        const Bytes cpu = link.Transact(RawLink::ReadRequest(1, 0, 16), 21).answer;
        ASSERT_EQ(cpu.size(), 21u);
        EXPECT_EQ(Bytes(cpu.begin() + 3, cpu.begin() + 8), (Bytes{0x02, 0x10, 0x00, 0x00, 0x41}));
        const Bytes dsp = link.Transact(RawLink::ReadRequest(2, 0, 4), 9).answer;
        EXPECT_EQ(Bytes(dsp.begin() + 3, dsp.end() - 2), (Bytes{0x03, 0x00, 0x01, 0x02}));
        // These frames are spelled out, not built by RawLink::Frame. The length counts the payload
        // and the two checksum bytes, and the checksum is the sum of all bytes before it. For
        // dspStart the length is 1 + 2 = 3 and the sum F0 + 00 + 03 + 01 = 00F4.
        const Bytes dspStart{0xF0, 0x00, 0x03, 0x01, 0x00, 0xF4};
        const Bytes piece{0xF1, 0x00, 0x0B, 0, 0, 0, 0, 0, 3, 7, 8, 9, 0x01, 0x17};
        const Bytes end{0xF2, 0x00, 0x02, 0x00, 0xF4};
        for (const Bytes& request : {dspStart, piece, end})
            EXPECT_EQ(link.Transact(request, 5).answer, (Bytes{0x06, 0x00, 0x02, 0x00, 0x08}));
    }
    program.Stop();
    EXPECT_EQ(program.Wait(), 0);
    // Looked at once the program has ended, so that nothing is still being written. There is no
    // cpu.bin because the DSP alone was flashed.
    EXPECT_EQ(TempDir::Read(dir.File("dsp.bin")), "\x07\x08\x09");
    EXPECT_FALSE(std::filesystem::exists(dir.File("cpu.bin")));
    const std::string errors = program.Errors();
    // The search starts at " ms" because the time in front of it differs from run to run.
    EXPECT_NE(errors.find(" ms  A0 FirmwareMode -> echo\n"), std::string::npos) << errors;
    EXPECT_NE(errors.find(" ms  F1 FlashWrite offset=0 length=3 -> ACK\n"), std::string::npos) << errors;
}

} // namespace
