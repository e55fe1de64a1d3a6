// The data-type list loops and the block read of the transfer jobs.
#include "LinkFixture.h"
#include "RecordingObserver.h"
#include "SimulatedLinkFixture.h"

#include "serial/jobs/HSCommunicationEvent.h"

namespace {

// The loops on the scripted far end: every byte and every time-out exact.
class TransferLoopsTest : public LinkFixture {
protected:
    void SetUp() override {
        LinkFixture::SetUp();
        event = std::make_unique<HSCommunicationEvent>(com.get());
        dialog.Attach(com.get());
        event->SetDialog(&dialog);
    }
    void TearDown() override {
        event.reset();
        LinkFixture::TearDown();
    }
    // Offsets of the write requests the radio received (bytes 5-6).
    std::vector<int> WriteOffsets() {
        std::vector<int> offsets;
        for (const Bytes& request : radio.Requests())
            offsets.push_back((request[5] << 8) | request[6]);
        return offsets;
    }
    static std::size_t WriteSize(std::size_t length) { return 3 + 6 + length + 2; }

    TransferRecord record;
    TransferScript script;
    RecordingObserver dialog{record, script};
    std::unique_ptr<HSCommunicationEvent> event;
    Bytes data = Bytes(3584, 0x5A);
};

TEST_F(TransferLoopsTest, WriteMovesAnEntryInChunksOf2048Bytes) {
    radio.Answer(WriteSize(2048), kAckFrame);
    radio.Answer(WriteSize(1536), kAckFrame);
    std::vector<_updonload_info_t> list = {{33, 0, 3584, 0, data.data()}};
    EXPECT_TRUE(event->WriteDataIdList(list));
    EXPECT_EQ(WriteOffsets(), (std::vector<int>{0, 2048}));
    EXPECT_EQ(record.progress, 128 + 96);
    EXPECT_TRUE(radio.Unexpected().empty());
}

TEST_F(TransferLoopsTest, WriteFailingAtTheSecondChunkStopsWithCommunicationError) {
    radio.Answer(WriteSize(2048), kAckFrame);
    for (int attempt = 0; attempt < 3; ++attempt)
        radio.Answer(WriteSize(1536), kNakFrame);
    std::vector<_updonload_info_t> list = {{33, 0, 3584, 0, data.data()}, {34, 0, 16, 0, data.data()}};
    EXPECT_FALSE(event->WriteDataIdList(list));
    EXPECT_EQ(event->ResultCode(), 6);
    EXPECT_EQ(WriteOffsets(), (std::vector<int>{0, 2048, 2048, 2048}));
    EXPECT_EQ(record.progress, 128);
    EXPECT_TRUE(radio.Unexpected().empty()); // nothing of the next entry
}

// A refusal is asked again after the rest of the list, each ask no sooner
// than 300 ms after the radio refused, three times in all: what the radio
// gives then is read, what it refuses every time is answered as refused,
// its bytes as they were, and every chunk counts on the bar once.
TEST_F(TransferLoopsTest, ARefusalIsAskedAgainAfterTheRestOfTheList) {
    const Bytes given = Frame(0xF3, Bytes(16, 0x42));
    for (const Bytes& answer : {kNakFrame, given, kNakFrame, given, kNakFrame, kNakFrame})
        radio.Answer(11, answer);
    Bytes first(16, 0), second(16, 0), third(16, 0x5A);
    std::vector<_updonload_info_t> list = {
        {40, 0, 16, 0, first.data()}, {41, 0, 16, 0, second.data()}, {42, 0, 16, 0, third.data()}};
    const ListRead read = event->ReadDataIdList(list);
    EXPECT_TRUE(read.complete);
    EXPECT_EQ(read.refused, DataTypeSet{42});
    EXPECT_EQ(first, Bytes(16, 0x42));
    EXPECT_EQ(second, Bytes(16, 0x42));
    EXPECT_EQ(third, Bytes(16, 0x5A));
    std::vector<int> ids;
    for (const Bytes& request : radio.Requests())
        ids.push_back((request[3] << 8) | request[4]);
    EXPECT_EQ(ids, (std::vector<int>{40, 41, 42, 40, 42, 42}));
    const std::vector<std::uint32_t>& at = radio.RequestTimes();
    ASSERT_EQ(at.size(), 6u);
    for (const auto& [refused, asked] : {std::pair{0, 3}, std::pair{2, 4}, std::pair{4, 5}})
        EXPECT_GE(at[asked] - at[refused], 300u) << asked;
    EXPECT_EQ(record.progress, 3);
    EXPECT_TRUE(radio.Unexpected().empty());
}

TEST_F(TransferLoopsTest, EntriesWithoutBufferOrBytesSendNothing) {
    std::vector<_updonload_info_t> list = {{33, 0, 5000, 0, nullptr}, {34, 0, 0, 0, data.data()}};
    EXPECT_TRUE(event->ReadDataIdList(list).complete);
    EXPECT_EQ(record.progress, 128 + 128 + 56);
    EXPECT_TRUE(radio.Requests().empty());
    EXPECT_TRUE(radio.Unexpected().empty());
}

TEST_F(TransferLoopsTest, CancelBetweenTwoChunksEndsTheListWithCodeZero) {
    radio.Answer(11, Frame(0xF3, Bytes(2048, 1)));
    script.cancelAtProgress = 128;
    std::vector<_updonload_info_t> list = {{33, 0, 3584, 0, data.data()}, {34, 0, 16, 0, data.data()}};
    event->CommErrorEvent(6); // an earlier code gives way to the cancel
    EXPECT_FALSE(event->ReadDataIdList(list).complete);
    EXPECT_EQ(event->ResultCode(), 0);
    EXPECT_EQ(radio.Requests().size(), 1u);
    EXPECT_TRUE(radio.Unexpected().empty());
}

TEST_F(TransferLoopsTest, CommErrorEventRecordsZeroOnceCancelled) {
    event->CommErrorEvent(2);
    EXPECT_EQ(event->ResultCode(), 2);
    com->SetCancel(1);
    event->CommErrorEvent(5);
    EXPECT_EQ(event->ResultCode(), 0);
}

// The block read and the id-list read against the simulated radio. Every
// test opens the port first: ASSERT_NO_FATAL_FAILURE(Open()).
class BlockReadTest : public SimulatedLinkFixture {
protected:
    void Open() {
        StartRadio(InCloneMode());
        event = std::make_unique<HSCommunicationEvent>(kPort, 460800);
        dialog = std::make_unique<RecordingObserver>(record, script);
        dialog->Attach(event->Command());
        event->SetDialog(dialog.get());
        ASSERT_TRUE(event->Command()->OpenAndConfigure());
    }
    // The port closes before the simulated radio goes: a pseudo-terminal
    // whose far end is gone while the port is still held and locked can
    // pass its number, lock and all, to the next test's radio elsewhere,
    // whose port then cannot be opened.
    void TearDown() override {
        event.reset();
        SimulatedLinkFixture::TearDown();
    }
    std::unique_ptr<HSCommunicationEvent> event;
    std::unique_ptr<RecordingObserver> dialog;
};

TEST_F(BlockReadTest, ReadsFlashBlocksAndOnlyCountsTheByteAreaRanges) {
    ASSERT_NO_FATAL_FAILURE(Open());
    simulator->WithRadio([](SimulatedRadio& radio) {
        std::span<std::uint8_t> flash = radio.FlashBytes(3, 3 * 512);
        for (std::size_t i = 0; i < flash.size(); ++i)
            flash[i] = static_cast<std::uint8_t>(i * 3);
    });
    TransferPlan plan{document.Image(), {}, {{3, 5}, {9, 8}}, {}};
    AddEepromRanges(plan.eepromRanges, 0x2F, 0x00);
    EXPECT_TRUE(event->ReadBlocksFromRadio(plan));
    EXPECT_EQ(record.progress, 3 + 9);
    EXPECT_EQ(HSCommunicationEvent::CountTransferSteps(plan), 3 + 9);
    const std::vector<RequestRecord> requests = simulator->Requests();
    ASSERT_EQ(requests.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(requests[i].id, static_cast<int>(3 + i));
    const std::uint8_t* flash = document.Image()->bytes + RadioDataImage::kFlashOffset + 3 * 512;
    for (std::size_t i = 0; i < 3 * 512; ++i)
        ASSERT_EQ(flash[i], static_cast<std::uint8_t>(i * 3)) << i;
    EXPECT_EQ(document.Image()->bytes[0], kDocumentByte); // the byte area is not read
}

TEST_F(BlockReadTest, BlockReadStopsAtAFailureOrTheCancelByte) {
    ASSERT_NO_FATAL_FAILURE(Open());
    TransferPlan plan{document.Image(), {}, {{3, 6}}, {}};
    simulator->AddFault(Fault("noanswer:cmd=F6:id=4"));
    EXPECT_FALSE(event->ReadBlocksFromRadio(plan));
    EXPECT_EQ(event->ResultCode(), 6);
    EXPECT_EQ(record.progress, 3);

    event->CommErrorEvent(0);
    event->Command()->SetCancel(1);
    EXPECT_FALSE(event->ReadBlocksFromRadio(plan));
    EXPECT_EQ(event->ResultCode(), 0);
}

TEST_F(BlockReadTest, IdListIntoImageSkipsUnknownAndDisabledTypes) {
    ASSERT_NO_FATAL_FAILURE(Open());
    const std::uint16_t ids[] = {0, 90, 199, 2};
    const ListRead given = event->ReadIdListIntoImage(document.Image(), ids);
    EXPECT_TRUE(given.complete);
    EXPECT_TRUE(given.refused.Empty());
    std::vector<int> read;
    for (const RequestRecord& r : simulator->Requests())
        read.push_back(r.id);
    EXPECT_EQ(read, (std::vector<int>{0, 2}));
    EXPECT_EQ(DocumentBlock(2), RadioBlock(2));

    simulator->AddFault(Fault("noanswer:cmd=F3:id=1"));
    const std::uint16_t failing[] = {1, 2};
    EXPECT_FALSE(event->ReadIdListIntoImage(document.Image(), failing).complete);
    EXPECT_EQ(event->ResultCode(), 6);
    EXPECT_EQ(FinalRequest(*simulator).id, 1);
}

} // namespace
