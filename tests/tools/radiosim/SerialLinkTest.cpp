// HS730's own link layer (port, frames, commands, retries) against the
// simulated radio through a real pseudo-terminal.
#include "data/types/DataTypeRegistry.h"
#include "platform/sys/files/ProgramFolder.h"
#include "serial/protocol/HSComCommandRetry.h"
#include "tools/radiosim/link/RadioSimulator.h"

#include "RadioAtPort.h"
#include "FinalRequests.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <random>
#include <thread>
#include <utility>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Puts a simulated radio in clone mode behind port 7 and opens HS730's retrying link on it. The
// tests then call the link, and compare what it reports with the radio's log of requests and its
// memory. Times are measured on the test clock, so the link's long time-outs need not be waited
// out in full.
class SerialLinkTest : public ::testing::Test {
protected:
    static constexpr int kPort = 7;

    // Each fault is a text rule such as "nak:id=24"; one that does not parse fails the test with
    // the parser's message. With no faults the radio answers normally.
    void Start(std::vector<const char*> faults = {}) {
        SimulatorOptions options;
        options.inCloneMode = true;
        for (const char* spec : faults) {
            FaultRule rule;
            std::string error;
            ASSERT_TRUE(FaultRule::Parse(spec, rule, error)) << error;
            options.faults.push_back(rule);
        }
        SetModulePathOverride(dir.File("HS730"));
        // A fatal failure inside the helper returns only from the helper, so it has to be checked
        // here; otherwise the link would be opened with no radio behind it.
        ASSERT_NO_FATAL_FAILURE(StartRadioAtPort(simulator, SimulatedRadio(), options, dir, clock));
        com = std::make_unique<HSComCommandRetry>(kPort, 115200);
        ASSERT_TRUE(com->OpenAndConfigure());
    }
    void TearDown() override {
        // The link goes first, while the clock and the simulator it works with still exist. The
        // clock is then withdrawn, because it is a member and is destroyed with the fixture.
        com.reset();
        SetClock(nullptr);
        SetModulePathOverride("");
    }

    // The chunks (data type, offset) one command byte asked for, in order. A
    // request sent again at once, for the same chunk, is the link's retry
    // after an answer that came late, which a busy machine may cause; it
    // counts once.
    std::vector<std::pair<int, std::uint32_t>> ChunksAsked(std::uint8_t command) {
        // Only neighbours are merged: (24,0), (24,0), (27,0) gives two chunks, but (24,0), (27,0),
        // (24,0) stays three, so a chunk asked for again later still shows up.
        std::vector<std::pair<int, std::uint32_t>> chunks;
        for (const RequestRecord& record : simulator->Requests())
            if (record.command == command &&
                (chunks.empty() || chunks.back() != std::pair{record.id, record.offset}))
                chunks.emplace_back(record.id, record.offset);
        return chunks;
    }
    // The requests of one command byte the radio received.
    std::size_t Count(std::uint8_t command) {
        // Unlike ChunksAsked this counts repeats too, which is what the tests of the retry need.
        std::size_t count = 0;
        for (const RequestRecord& record : simulator->Requests())
            count += record.command == command;
        return count;
    }
    Bytes Block(std::uint16_t id) {
        // The bytes are copied while the radio is held: the span only views the radio's own
        // memory, which may change once WithRadio returns.
        return simulator->WithRadio([id](SimulatedRadio& radio) {
            std::span<const std::uint8_t> block = radio.DataBlock(id);
            return Bytes(block.begin(), block.end());
        });
    }

    // Members are destroyed in reverse order, so the simulator goes before the clock and the
    // folder it was started with.
    TempDir dir;
    FastForwardClock clock;
    std::unique_ptr<RadioSimulator> simulator;
    std::unique_ptr<HSComCommandRetry> com;
};

// Every data type of a full image written in chunks of at most 2,048 bytes,
// then read back: the radio ends holding exactly the image sent.
TEST_F(SerialLinkTest, FullImageWrittenAndReadBackEqualsTheSentOne) {
    Start();
    RadioImageHolder sent;
    // Starting from the radio's own image makes everything outside the types' blocks agree
    // beforehand, so a difference found later comes from the transfer.
    simulator->WithRadio([&](SimulatedRadio& radio) { CopyRadioImage(sent.Image(), radio.Image()); });
    // The fixed seed gives the same image on every run, so a failure can be repeated.
    std::mt19937 random(480);
    std::vector<std::uint16_t> ids;
    for (const DataTypeRow& row : g_DataTypeList) {
        const auto id = static_cast<std::uint16_t>(row.record.id);
        std::uint8_t* block = GetDataAddr(id, sent.Image());
        if (block == nullptr)
            continue;
        ids.push_back(id);
        for (std::uint32_t i = 0; i < row.record.size; ++i)
            block[i] = static_cast<std::uint8_t>(random());
    }
    ASSERT_EQ(ids.size(), 201u); // every type but the one without a block

    std::vector<std::pair<int, std::uint32_t>> chunks;
    for (std::uint16_t id : ids) {
        _address_t info{};
        GetDataTypeInfo(id, &info, 1);
        // A block of 5,000 bytes, for example, gives the offsets 0, 2048 and 4096, and eachChunk
        // then asks for 2048, 2048 and 904 bytes.
        for (std::uint32_t offset = 0; offset < info.size; offset += 2048)
            chunks.emplace_back(id, offset);
    }
    // ASSERT_TRUE leaves only this lambda, so a failed transfer ends its own pass over the chunks,
    // and the checks after it still run.
    auto eachChunk = [&](auto transfer) {
        for (const auto& [id, offset] : chunks) {
            _address_t info{};
            GetDataTypeInfo(static_cast<std::uint16_t>(id), &info, 1);
            ASSERT_TRUE(transfer(static_cast<std::uint16_t>(id), offset,
                                 std::min<std::uint32_t>(2048, info.size - offset)))
                << id;
        }
    };
    eachChunk([&](std::uint16_t id, std::uint32_t offset, std::uint32_t length) {
        return com->DataSpecialWrite_Retry(id, offset, length, GetDataAddr(id, sent.Image()) + offset) ==
               RadioWrite::Taken;
    });
    EXPECT_EQ(simulator->WithRadio(
                  [&](SimulatedRadio& radio) { return CompareRadioImages(radio.Image(), sent.Image(), 1); }),
              0);

    // The copy has each type's block zeroed before the reading, so the blocks can match again only
    // through bytes that came from the radio.
    RadioImageHolder received;
    CopyRadioImage(received.Image(), sent.Image());
    for (std::uint16_t id : ids) {
        _address_t info{};
        GetDataTypeInfo(id, &info, 1);
        std::memset(GetDataAddr(id, received.Image()), 0, info.size);
    }
    eachChunk([&](std::uint16_t id, std::uint32_t offset, std::uint32_t length) {
        return com->DataSpecialRead_Retry(id, offset, length, GetDataAddr(id, received.Image()) + offset) ==
               RadioRead::Given;
    });
    EXPECT_EQ(CompareRadioImages(received.Image(), sent.Image(), 1), 0);
    // The logs must hold the same chunks in the same order, none missing and none added. They are
    // compared before the read of type 90 below, which would add a chunk of its own.
    EXPECT_EQ(ChunksAsked(0xF4), chunks);
    EXPECT_EQ(ChunksAsked(0xF3), chunks);

    // The type without a block is refused, and gives no bytes.
    Bytes area(16, 0);
    EXPECT_EQ(com->DataSpecialRead(90, 0, 16, area.data()), RadioRead::Refused);
    EXPECT_EQ(area, Bytes(16, 0));
}

// The rest of the command set, as HS730 sends it, answered in the sizes it
// expects.
TEST_F(SerialLinkTest, EveryOtherCommandIsUnderstood) {
    // Values are written and read back where the command set allows it; commands that only
    // acknowledge are checked by their result and, for some, by the radio's state at the end.
    Start();
    Bytes block(512);
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<std::uint8_t>(i * 3);
    Bytes back(512);
    EXPECT_EQ(com->WriteFlashBlock(7, block.data()), 1);
    EXPECT_EQ(com->ReadFlashBlock(7, back.data()), 1);
    EXPECT_EQ(back, block);

    const Bytes password = Block(24);
    // The backup has to be taken before the block is overwritten, or the restore would bring back
    // the changed bytes. The length is passed separately because the data contains zero bytes.
    EXPECT_EQ(com->DataToBackup_Retry(), 1);
    EXPECT_EQ(com->DataSpecialWrite_Retry(24, 0, 4, "\x04\x00\x00\x00"), RadioWrite::Taken);
    EXPECT_EQ(com->DataFromBackup_Retry(0), 1);
    EXPECT_EQ(Block(24), password); // restored from the backup

    // The sound is sent first and stored under number 17 afterwards. Reading 2 bytes from offset 1
    // of "abc" gives "bc", which shows that the offset is honoured.
    EXPECT_EQ(com->ChannelAnnounceDataWrite_Retry(0, 3, "abc"), 1);
    EXPECT_EQ(com->ChannelAnnounceDataSetRequest_Retry(17), 1);
    std::uint16_t size = 0;
    EXPECT_EQ(com->ChannelAnnounceDataSizeRead_Retry(17, &size), 1);
    EXPECT_EQ(size, 3);
    char sound[3] = {};
    EXPECT_EQ(com->ChannelAnnounceDataRead_Retry(17, 1, 2, sound), 1);
    EXPECT_EQ(std::string(sound, 2), "bc");

    std::uint16_t value = 0;
    std::uint8_t byte = 0;
    EXPECT_EQ(com->VarnokeChange_Retry(0x0102, 0x1234), 1);
    EXPECT_EQ(com->VarnokeGet_Retry(0x0102, &value), 1);
    EXPECT_EQ(value, 0x1234);
    EXPECT_EQ(com->CpCapChange_Retry(3, 0x0456), 1);
    EXPECT_EQ(com->CpCapGet_Retry(3, &value), 1);
    EXPECT_EQ(value, 0x0456);
    EXPECT_EQ(com->DspVolumeChange_Retry(2, 0x0789), 1);
    EXPECT_EQ(com->DspVolumeGet_Retry(2, &value), 1);
    EXPECT_EQ(value, 0x0789);
    EXPECT_EQ(com->ChangeDspSw_Retry(1, 0x5A), 1);
    EXPECT_EQ(com->ReadDspSw_Retry(1, &byte), 1);
    EXPECT_EQ(byte, 0x5A);
    // Only the success of the sampling is checked, not the value it gives.
    EXPECT_EQ(com->ADSamplingRequest_Retry(5, &value), 1);

    Bytes record(64, 0x21), recordBack(64);
    EXPECT_EQ(com->WriteChannel_Retry(record.data()), 1);
    EXPECT_EQ(com->ReadChannel_Retry(recordBack.data()), 1);
    EXPECT_EQ(recordBack, record);
    EXPECT_EQ(com->ChannelChangeRequest(100u), 1);
    EXPECT_EQ(com->TxRequest(1), 1);
    EXPECT_EQ(com->RxRequest(), 1);
    EXPECT_EQ(com->ModulationStartRequest(0x0203, 2, 1), 1);
    EXPECT_EQ(com->RxSaveEnable(), 1);
    EXPECT_EQ(com->RxSaveDisable(), 1);
    EXPECT_EQ(com->DataRamWrite_Retry(0x100, 2, "\x01\x02"), 1);
    EXPECT_EQ(com->AdjDataSetRequest_Retry(), 1);
    simulator->WithRadio([](SimulatedRadio& radio) {
        EXPECT_EQ(radio.Alignment().group, 3); // channel index 100
        EXPECT_EQ(radio.Alignment().channel, 4);
        EXPECT_EQ(radio.Alignment().ramBlocks[0x100], (std::vector<std::uint8_t>{1, 2}));
    });

    // The end of clone mode: echoed, and nothing is answered after it.
    EXPECT_TRUE(com->EndCloneSession());
    Bytes data(4);
    EXPECT_EQ(com->DataSpecialRead(3, 0, 4, data.data()), RadioRead::Failed);
    // The read above was sent after the end of the session, yet the end is still the last request
    // in the log.
    EXPECT_EQ(FinalRequest(*simulator).command, 0x38);
}

TEST_F(SerialLinkTest, ChangedEchoFailsAfterTheAnswerTimeOut) {
    // The rule is used up by the first read, so the second one meets a radio without faults.
    Start({"badecho:cmd=F3:times=1"});
    Bytes data(64);
    const std::uint32_t start = timeGetTime();
    EXPECT_EQ(com->DataSpecialRead(3, 0, 64, data.data()), RadioRead::Failed);
    EXPECT_GE(timeGetTime() - start, 20u + 100u); // the pause before the request and the answer time-out
    EXPECT_EQ(com->DataSpecialRead(3, 0, 64, data.data()), RadioRead::Given); // the late answer is drained first
    EXPECT_EQ(data, Block(3));
}

// A radio that the machine leaves without the processor for longer than a
// read's whole budget of 1.6 s (here it waits for its memory, which the test
// holds) still answers in time: the test clock does not count the radio's
// work, only the PC's own pauses.
TEST_F(SerialLinkTest, ARadioHeldUpLongerThanTheReadBudgetStillAnswersInTime) {
    Start();
    // Set from inside WithRadio, so the read below starts only once the memory is really held.
    // Otherwise the radio might answer before the hold began, and the test would prove nothing.
    std::atomic<bool> holding{false};
    std::thread holder([&] {
        simulator->WithRadio([&](SimulatedRadio&) {
            holding = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1700));
        });
    });
    while (!holding)
        std::this_thread::yield();
    Bytes data(64);
    const std::uint32_t start = timeGetTime();
    EXPECT_EQ(com->DataSpecialRead(3, 0, 64, data.data()), RadioRead::Given);
    // About 1,700 ms of real time pass during the read, but less than 100 ms on the test clock.
    EXPECT_LT(timeGetTime() - start, 100u);
    // The checks before the join are EXPECTs, which do not leave the test: destroying a thread
    // that has not been joined would end the whole program.
    holder.join();
    EXPECT_EQ(data, Block(3));
}

TEST_F(SerialLinkTest, ThreeTimeOutsAndTheRetryGivesUp) {
    // Without a "times" part the rule holds for every read of type 3, so each of the three tries
    // goes unanswered.
    Start({"noanswer:cmd=F3:id=3"});
    Bytes data(64);
    EXPECT_EQ(com->DataSpecialRead_Retry(3, 0, 64, data.data()), RadioRead::Failed);
    EXPECT_EQ(Count(0xF3), 3u);
}

TEST_F(SerialLinkTest, TwoTimeOutsThenAnAnswerSucceedAfterTwoPauses) {
    Start({"noanswer:cmd=F3:times=2"});
    Bytes data(64);
    const std::uint32_t start = timeGetTime();
    EXPECT_EQ(com->DataSpecialRead_Retry(3, 0, 64, data.data()), RadioRead::Given);
    // Each of the two failed tries is followed by a pause of at least 300 ms, so 600 ms is the
    // lower bound; the time-outs come on top.
    EXPECT_GE(timeGetTime() - start, 2u * 300u);
    EXPECT_EQ(Count(0xF3), 3u);
    EXPECT_EQ(data, Block(3));
}

TEST_F(SerialLinkTest, RefusedReadGivesNoBytesAndRefusedWriteFails) {
    // The rule names no command, so it refuses reads and writes of type 24 alike.
    Start({"nak:id=24"});
    Bytes data(32, 0);
    EXPECT_EQ(com->DataSpecialRead(24, 0, 32, data.data()), RadioRead::Refused);
    EXPECT_EQ(data, Bytes(32, 0));
    // The flag starts as false, so a true afterwards can only come from the call. It tells a
    // refusal from other failures, since the return value is 0 for both.
    bool refused = false;
    EXPECT_EQ(com->DataSpecialWrite(24, 0, 32, Bytes(32, 0).data(), &refused), 0);
    EXPECT_TRUE(refused);
    EXPECT_EQ(com->DataSpecialWrite_Retry(24, 0, 32, Bytes(32, 0).data()), RadioWrite::Refused);
    // The refused zeros must not have reached the radio's memory.
    EXPECT_NE(Block(24), Bytes(32, 0));
}

TEST_F(SerialLinkTest, AckWithAWrongSumFails) {
    Start({"badsum:cmd=F4:times=1"});
    const Bytes data(32, 0x11);
    // Starts as true to show that the call itself clears the flag.
    bool refused = true;
    EXPECT_EQ(com->DataSpecialWrite(24, 0, 32, data.data(), &refused), 0);
    EXPECT_FALSE(refused) << "an answer with a wrong sum is no refusal";
    EXPECT_EQ(com->DataSpecialWrite_Retry(24, 0, 32, data.data()), RadioWrite::Taken);
    EXPECT_EQ(Block(24), data);
}

TEST_F(SerialLinkTest, AnswerOneByteShortFails) {
    // The full answer would be 69 bytes, 64 of data and 5 of framing. With one missing the read
    // fails as a whole instead of passing on a shorter block.
    Start({"dropbyte:cmd=F3:times=1"});
    Bytes data(64);
    EXPECT_EQ(com->DataSpecialRead(3, 0, 64, data.data()), RadioRead::Failed);
    EXPECT_EQ(com->DataSpecialRead(3, 0, 64, data.data()), RadioRead::Given);
}

TEST_F(SerialLinkTest, AnswerLaterThanTheReadBudgetFails) {
    // The delay of 5 s is far beyond the read's budget of 1.6 s.
    Start({"slow:cmd=F3:ms=5000"});
    Bytes data(64);
    EXPECT_EQ(com->DataSpecialRead(3, 0, 64, data.data()), RadioRead::Failed);
}

TEST_F(SerialLinkTest, CutLineFailsEveryRetryUntilThePortIsOpenedAgain) {
    // The rule applies once, but the cut lasts: later tries fail because the line is dead, not
    // because the rule is applied again. Once the port is reopened the rule is spent, and the read
    // succeeds.
    Start({"cut:cmd=F3:after=20:times=1"});
    Bytes data(64);
    EXPECT_EQ(com->DataSpecialRead_Retry(3, 0, 64, data.data()), RadioRead::Failed);
    EXPECT_EQ(Count(0xF3), 1u); // the radio heard nothing after the cut
    EXPECT_TRUE(com->PortClose());
    ASSERT_TRUE(com->OpenAndConfigure());
    EXPECT_EQ(com->DataSpecialRead_Retry(3, 0, 64, data.data()), RadioRead::Given);
}

} // namespace
