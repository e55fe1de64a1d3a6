/*
 * Runs the radio's commands directly on a SimulatedRadio in memory, with no port, echo or timing
 * in between. A request is framed, the command set finds the command for the whole frame, and the
 * command's execute gets the bare payload and returns a complete answer frame. What a command
 * changes stays in the radio object, so requests within a test build on each other, while each
 * test starts with a fresh radio. The log text is checked separately through describe, which needs
 * no radio.
 */
#include "tools/radiosim/radio/RadioCommandSet.h"

#include "RawLink.h"
#include "tools/radiosim/link/RequestLog.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using Bytes = RawLink::Bytes;

// Code, two-byte length, two-byte checksum. With no payload the length is 2, for the checksum
// alone, and the checksum adds up the bytes before it: 06 + 02 = 08 here, 15 + 02 = 17 for the
// NAK.
const Bytes kAck = {0x06, 0x00, 0x02, 0x00, 0x08};
const Bytes kNak = {0x15, 0x00, 0x02, 0x00, 0x17};

// What the radio answers to one request frame (a NAK for one it does not know).
Bytes Answer(SimulatedRadio& radio, const Bytes& frame) {
    // Find needs the whole frame because a code alone can be ambiguous: 0xF6 without a payload
    // restores the backup, with six bytes it reads flash.
    const RadioCommand* command = RadioCommandSet::Find(frame);
    return command == nullptr ? kNak : command->execute(radio, RadioCommandSet::Payload(frame));
}

Bytes Request(std::uint8_t code, const Bytes& payload) {
    return RawLink::Frame(code, payload);
}

struct CommandCase {
    const char* name;
    std::uint8_t code;
    Bytes payload;
    // Counts the 5 bytes of framing as well, so a read of 64 bytes gives 69. Zero stands for a
    // command that is not answered at all.
    std::size_t answerSize;
};

// Every command with a valid request, and the whole answer frame's size.
const CommandCase kCommands[] = {
    {"DataSpecialRead", 0xF3, {0, 3, 0, 0, 0, 64}, 69},
    {"DataSpecialWrite", 0xF4, {0, 24, 0, 0, 0, 2, 1, 2}, 5},
    {"DataToBackup", 0xF5, {}, 5},
    {"DataFromBackup", 0xF6, {}, 5},
    {"ExtendFlashSpecialRead", 0xF6, {2, 0, 0, 0, 0x02, 0x00}, 517},
    {"ExtendFlashSpecialWrite", 0xF7, {2, 0, 0, 0, 0, 2, 7, 8}, 5},
    {"ChannelAnnounceDataWrite", 0xF7, {0, 0, 0, 2, 7, 8}, 5},
    {"ChannelAnnounceDataSetRequest", 0xF8, {5}, 5},
    {"ChannelAnnounceDataSizeRead", 0xFB, {5}, 7},
    {"ChannelAnnounceDataRead", 0xFC, {5, 0, 0, 0, 2}, 7},
    {"ChannelChangeRequest", 0x30, {31, 0x03, 0xFF}, 5},
    {"ADSamplingRequest", 0x31, {5}, 7},
    {"TxRequest", 0x34, {1}, 5},
    {"RxRequest", 0x35, {}, 5},
    {"ModulationStartRequest", 0x36, {1, 2, 0x12, 0x34}, 5},
    {"RxSaveEnable", 0x36, {1}, 5},
    {"WriteChannel", 0x60, Bytes(64, 0x11), 5},
    {"DataRamWrite", 0x61, {0x10, 0x00, 0, 2, 1, 2}, 5},
    {"AdjDataSetRequest", 0x62, {}, 5},
    {"ReadChannel", 0x63, {}, 69},
    {"VarnokeChange", 0x4A, {0, 4, 0x12, 0x34}, 5},
    {"VarnokeGet", 0x4B, {0, 4}, 7},
    {"CpCapChange", 0x4C, {0, 4, 0x12, 0x34}, 5},
    {"CpCapGet", 0x4D, {0, 4}, 7},
    {"DspVolumeChange", 0x4E, {1, 0x12, 0x34}, 5},
    {"DspVolumeGet", 0x4F, {1}, 7},
    {"ChangeDspSw", 0xC3, {1, 9}, 5},
    {"ReadDspSw", 0xC4, {1}, 6},
    {"EndCloneSession", 0x38, {}, 0},
};

TEST(RadioCommandSetTest, EveryCommandIsKnownAndAnsweredInItsSize) {
    // One radio serves the whole table, so the order of the rows matters. Reading announcement 5
    // gets its two bytes only because the rows before it wrote them and set them as announcement
    // 5; an empty announcement would be refused.
    SimulatedRadio radio;
    for (const CommandCase& c : kCommands) {
        const Bytes frame = Request(c.code, c.payload);
        const RadioCommand* command = RadioCommandSet::Find(frame);
        ASSERT_NE(command, nullptr) << c.name;
        // The name shows that codes used by two commands (0xF6, 0xF7 and 0x36) were resolved to
        // the right one.
        EXPECT_STREQ(command->name, c.name);
        const Bytes answer = command->execute(radio, RadioCommandSet::Payload(frame));
        ASSERT_EQ(answer.size(), c.answerSize) << c.name;
        if (answer.size() > 5) {
            // More than 5 bytes means there is data. An answer of exactly 5 is compared with the
            // ACK below, since a NAK has the same size and the size check would let it through.
            EXPECT_EQ(answer[0], c.code) << c.name; // data answers carry the request's code
        } else if (!answer.empty()) {
            EXPECT_EQ(answer, kAck) << c.name;
        }
    }
    // Fails when a command is added to the set without a row in the table, so the table stays
    // complete.
    EXPECT_EQ(RadioCommandSet::All().size(), std::size(kCommands));
}

TEST(RadioCommandSetTest, OutOfRangeRequestsAreRefused) {
    SimulatedRadio radio;
    // A NAK can come from two places here: no command fits the frame, or the command was found and
    // refused its arguments. The test does not tell them apart.
    const Bytes refused[] = {
        Request(0xF3, {0, 90, 0, 0, 0, 16}),       // a type without a block
        Request(0xF3, {0, 3, 0, 60, 0, 5}),        // beyond the block
        Request(0xF6, {224, 0, 0, 0, 0x01, 0x01}), // beyond the flash's last 256 bytes
        Request(0xF6, {0, 0, 0, 0, 0x08, 0x01}),   // 2,049 bytes
        Request(0xFB, {64}),                       // no announcement 64
        Request(0xFC, {0, 0, 0, 0, 1}),            // announcement 0 is empty
        Request(0x30, {32, 0, 0}),                 // group 32
        Request(0x30, {0, 0x04, 0x00}),            // channel 1024
        Request(0x31, {6}),                        // sampling type 6
        Request(0x36, {2}),                        // neither enable nor disable
        Request(0x61, {0, 82, 0, 0}),              // a RAM write of no bytes
        Request(0xF3, {0, 3, 0, 0, 0}),            // a length no command has
        Request(0x99, {}),                         // no such command
    };
    for (const Bytes& frame : refused)
        EXPECT_EQ(Answer(radio, frame), kNak) << std::hex << int(frame[0]);
    // The largest read that still fits at block 224: 256 bytes are given, plus 5 of framing, where
    // 257 were refused above.
    EXPECT_EQ(Answer(radio, Request(0xF6, {224, 0, 0, 0, 0x01, 0x00})).size(), 261u);
}

TEST(RadioCommandSetTest, FlashBlocksAreTheImageBlocks) {
    SimulatedRadio radio;
    Bytes data(512);
    std::iota(data.begin(), data.end(), 0);
    // The block number has its low byte first, the length its high byte first: 02 01 00 00 is
    // block 0x102, and 02 00 is 512 bytes.
    Bytes write = {0x02, 0x01, 0x00, 0x00, 0x02, 0x00}; // block 0x102 is beyond the flash
    write.insert(write.end(), data.begin(), data.end());
    EXPECT_EQ(Answer(radio, Request(0xF7, write)), kNak);
    // Both low bytes of the number have to change, from 0x102 to 3.
    write[0] = 3;
    write[1] = 0;
    EXPECT_EQ(Answer(radio, Request(0xF7, write)), kAck);
    // Block 0 lies 4,096 bytes into the image, so block 3 starts at 4096 + 1536 = 5632.
    const std::uint8_t* block3 = radio.Image()->bytes + 4096 + 3 * 512;
    EXPECT_TRUE(std::equal(data.begin(), data.end(), block3));
    EXPECT_EQ(Answer(radio, Request(0xF6, {3, 0, 0, 0, 0x02, 0x00})), RawLink::Frame(0xF6, data));
}

TEST(RadioCommandSetTest, BackupSavesAndRestoresTheMemory) {
    SimulatedRadio radio;
    radio.DataBlock(24)[9] = 0x07;
    EXPECT_EQ(Answer(radio, Request(0xF5, {})), kAck);
    radio.DataBlock(24)[9] = 0x0E;
    // The backup was taken while this byte was still 0xFF. Its return to 0xFF shows that the
    // backup covers the tags and not just the data blocks.
    radio.Tags()->bytes[100] = 0x41;
    EXPECT_EQ(Answer(radio, Request(0xF6, {})), kAck);
    EXPECT_EQ(radio.DataBlock(24)[9], 0x07);
    EXPECT_EQ(radio.Tags()->bytes[100], 0xFF);
}

// 5,000 bytes written as 2,048 + 2,048 + 904 and set as announcement 17.
TEST(RadioCommandSetTest, AnnouncementsAreWrittenInChunksAndReadBack) {
    SimulatedRadio radio;
    Bytes sound(5000);
    for (std::size_t i = 0; i < sound.size(); ++i)
        sound[i] = static_cast<std::uint8_t>(i * 7);
    for (std::size_t offset = 0; offset < sound.size(); offset += 2048) {
        const std::size_t length = std::min<std::size_t>(2048, sound.size() - offset);
        // Offset and length are sent high byte first. The last round has offset 4096 and length
        // 904, which gives 10 00 03 88.
        Bytes payload = {static_cast<std::uint8_t>(offset >> 8), static_cast<std::uint8_t>(offset),
                         static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)};
        payload.insert(payload.end(), sound.begin() + static_cast<std::ptrdiff_t>(offset),
                       sound.begin() + static_cast<std::ptrdiff_t>(offset + length));
        ASSERT_EQ(Answer(radio, Request(0xF7, payload)), kAck);
    }
    // The chunks belong to no announcement until this request gives them a number. The size read
    // back, 0x1388, is the 5,000 bytes of all three chunks together.
    EXPECT_EQ(Answer(radio, Request(0xF8, {17})), kAck);
    EXPECT_EQ(Answer(radio, Request(0xFB, {17})), RawLink::Frame(0xFB, {0x13, 0x88}));
    const Bytes tail(sound.begin() + 4096, sound.end());
    // Reads 0x0388 = 904 bytes from 0x1000 = 4096, which ends exactly at the last byte, 5,000.
    EXPECT_EQ(Answer(radio, Request(0xFC, {17, 0x10, 0x00, 0x03, 0x88})), RawLink::Frame(0xFC, tail));
    // Asking for the size of an announcement that was never set is valid and gives 0; a number
    // outside the range, such as 64 below, gets a NAK.
    EXPECT_EQ(Answer(radio, Request(0xFB, {18})), RawLink::Frame(0xFB, {0, 0}));
    EXPECT_EQ(Answer(radio, Request(0xF8, {64})), kNak);
}

TEST(RadioCommandSetTest, AlignmentCommandsNameTheirArgumentsInTheLog) {
    Bytes record(64, 0xFF);
    // The record stores its frequencies low byte first, receive at 12 and transmit at 16: A0 D6 B3
    // 08 is 0x08B3D6A0. The arguments of the other commands have the high byte first, so 2E E0 is
    // 12000.
    record[12] = 0xA0, record[13] = 0xD6, record[14] = 0xB3, record[15] = 0x08; // 146,003,616 Hz
    record[16] = 0x40, record[17] = 0x4B, record[18] = 0x4C, record[19] = 0x00; // 5,000,000 Hz
    const struct {
        std::uint8_t code;
        Bytes payload;
        const char* text;
    } cases[] = {
        {0x60, record, "WriteChannel rx=146003616 tx=5000000"},
        {0x34, {0}, "TxRequest value=0"},
        {0x36, {2, 0, 0x2E, 0xE0}, "ModulationStartRequest kind=2 pattern=0 value=12000"},
        {0x4B, {0x02, 0x09}, "VarnokeGet reg=0x0209"},
        {0x4A, {0x02, 0x09, 0xA5, 0x55}, "VarnokeChange reg=0x0209 value=0xA555"},
        {0x4E, {19, 0x12, 0x34}, "DspVolumeChange item=19 value=0x1234"},
        {0x61, {0, 82, 0, 2, 1, 2}, "DataRamWrite id=82 offset=0 length=2"},
        {0x30, {3, 0, 4}, "ChannelChangeRequest group=3 channel=4"},
        {0x35, {}, "RxRequest"},
    };
    for (const auto& c : cases) {
        const Bytes frame = Request(c.code, c.payload);
        RequestRecord described;
        RadioCommandSet::Find(frame)->describe(RadioCommandSet::Payload(frame), described);
        // The log line begins with the name, so it is set here from the command before the record
        // is turned into text.
        described.name = RadioCommandSet::Find(frame)->name;
        EXPECT_EQ(RequestLog::Describe(described), c.text);
    }
}

TEST(RadioCommandSetTest, RamWritesAreKeptWholeByDataType) {
    SimulatedRadio radio;
    Bytes points = {0, 82, 0x06, 0x60};
    // Resizing keeps the four header bytes and fills in the data behind them. The last two header
    // bytes are the length, high byte first, and must agree with it: 0x0660 is 1632, and 0x0100
    // below is 256.
    points.resize(4 + 1632, 0x5A);
    Bytes settings = {0, 83, 0x01, 0x00};
    settings.resize(4 + 256, 0xA5);
    EXPECT_EQ(Answer(radio, Request(0x61, points)), kAck);
    EXPECT_EQ(Answer(radio, Request(0x61, settings)), kAck);
    // Looked at after both writes, so it also shows that the block of type 83 did not replace that
    // of type 82.
    EXPECT_EQ(radio.Alignment().ramBlocks[82], Bytes(1632, 0x5A));
    EXPECT_EQ(radio.Alignment().ramBlocks[83], Bytes(256, 0xA5));
}

TEST(RadioCommandSetTest, AlignmentValuesReadBackAsSet) {
    SimulatedRadio radio;
    Bytes record(64);
    std::iota(record.begin(), record.end(), 1);
    // Has to come before the write below: a radio that was never given a record answers with 64
    // bytes of 0xFF.
    EXPECT_EQ(Answer(radio, Request(0x63, {})), RawLink::Frame(0x63, Bytes(64, 0xFF)));
    // The answers to the writes are not checked in this test; the value read back afterwards shows
    // whether each took effect.
    Answer(radio, Request(0x60, record));
    EXPECT_EQ(Answer(radio, Request(0x63, {})), RawLink::Frame(0x63, record));

    Answer(radio, Request(0x4A, {0x01, 0x02, 0x12, 0x34}));
    EXPECT_EQ(Answer(radio, Request(0x4B, {0x01, 0x02})), RawLink::Frame(0x4B, {0x12, 0x34}));
    // Register 0x0102 was just set through 0x4A, yet reads as 0 here: the two register sets are
    // separate even where their numbers are the same.
    EXPECT_EQ(Answer(radio, Request(0x4D, {0x01, 0x02})), RawLink::Frame(0x4D, {0, 0}));
    Answer(radio, Request(0x4E, {3, 0xAB, 0xCD}));
    EXPECT_EQ(Answer(radio, Request(0x4F, {3})), RawLink::Frame(0x4F, {0xAB, 0xCD}));
    Answer(radio, Request(0xC3, {2, 0x77}));
    EXPECT_EQ(Answer(radio, Request(0xC4, {2})), RawLink::Frame(0xC4, {0x77}));
    // The sample is put straight into the radio, and the command reports it high byte first.
    radio.Alignment().samples[4] = 0x0321;
    EXPECT_EQ(Answer(radio, Request(0x31, {4})), RawLink::Frame(0x31, {0x03, 0x21}));

    Answer(radio, Request(0x30, {3, 0x00, 0x04}));
    EXPECT_EQ(radio.Alignment().group, 3);
    EXPECT_EQ(radio.Alignment().channel, 4);
    Answer(radio, Request(0x36, {1}));
    EXPECT_TRUE(radio.Alignment().rxSave);
    // The same code as the request before, but four bytes of payload make it a modulation start
    // instead of the receive-save switch. The value is the last two bytes, 0x0102.
    Answer(radio, Request(0x36, {0x0A, 0x0B, 0x01, 0x02}));
    EXPECT_EQ(radio.Alignment().modulationValue, 0x0102);
}

} // namespace
