// Jobs 15 and 16, the channel announcements of one set, against the
// simulated radio.
#include "CloneCommandBytes.h"
#include "SimulatedLinkFixture.h"

#include "serial/plans/TransferResultTable.h"

#include <numeric>

namespace {

// A write sends an announcement's bytes as F7 chunks and names it in one F8 request. A read asks
// for its size with FB and fetches the bytes with FC.
constexpr std::uint8_t kChunkWrite = 0xF7;
constexpr std::uint8_t kSetRequest = 0xF8;
constexpr std::uint8_t kSizeRead = 0xFB;
constexpr std::uint8_t kChunkRead = 0xFC;
constexpr std::uint32_t kEnd = AnnouncementTransfer::kEndOfTable;

// Byte i is seed + i * 11, cut to eight bits, so Pattern(5, 9) gives 9, 20, 31, 42, 53. Seeds that
// differ modulo 256 differ at each position, so one announcement's bytes can't pass for another's.
std::vector<std::uint8_t> Pattern(std::size_t size, int seed) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(seed + i * 11);
    return bytes;
}

// Lends its own offsets table and data to the job and compares them with what the simulated radio
// holds and was asked. A test starts the radio first, then fills the arrays with Stream for a
// write or with old values for a read, then runs the job. Announcement numbers on the radio run
// across both sets: the first set starts at 0, the second at 17.
class AnnouncementJobTest : public SimulatedLinkFixture {
protected:
    bool Write(int set) { return Run(kJobWriteAnnouncements, set); }
    bool Read(int set) { return Run(kJobReadAnnouncements, set); }
    bool Run(int job, int set) {
        // Clears what an earlier run recorded, so that a loop over several cases checks its own
        // results.
        record = {};
        AnnouncementTransfer transfer;
        transfer.image = document.Image();
        // The job gets pointers to the fixture's vectors, so what a read delivers is found there
        // after the transfer object is gone.
        transfer.offsets = &offsets;
        transfer.data = &data;
        transfer.set = set;
        HSCommunicationEvent event(kPort, 460800);
        return event.RunTransferJob(job, &transfer);
    }
    // Numbers come in the order asked, repeats included, so a retried request shows up more than
    // once.
    std::vector<int> Numbers(std::uint8_t command) {
        std::vector<int> numbers;
        for (const RequestRecord& r : Requests(command))
            numbers.push_back(r.id);
        return numbers;
    }
    std::vector<std::uint8_t> RadioAnnouncement(std::size_t number) {
        return simulator->WithRadio([number](SimulatedRadio& radio) {
            // Copied while inside WithRadio, because the pointer leads into the radio's own
            // storage. A missing announcement and one of no length both come back empty.
            const std::vector<std::uint8_t>* found = radio.Announcements().Find(number);
            return found ? *found : std::vector<std::uint8_t>();
        });
    }
    // The offsets table of a stream of announcements of these sizes.
    void Stream(std::initializer_list<std::size_t> sizes) {
        // Announcement k runs from offsets[k] up to offsets[k + 1]. Sizes 10, 0, 20, 30 give 0,
        // 10, 10, 30, 60 and the end mark; two equal neighbours make an empty announcement.
        offsets = {0};
        data.clear();
        int seed = 1;
        for (std::size_t size : sizes) {
            const std::vector<std::uint8_t> bytes = Pattern(size, seed++);
            data.insert(data.end(), bytes.begin(), bytes.end());
            offsets.push_back(static_cast<std::uint32_t>(data.size()));
        }
        offsets.push_back(kEnd);
    }

    std::vector<std::uint32_t> offsets;
    std::vector<std::uint8_t> data;
};

TEST_F(AnnouncementJobTest, A5000ByteAnnouncementGoesInThreeChunksAndOneSetRequest) {
    StartRadio(InCloneMode());
    Stream({5000});
    ASSERT_TRUE(Write(AnnouncementTransfer::kFirstSet));
    const std::vector<RequestRecord> chunks = Requests(kChunkWrite);
    ASSERT_EQ(chunks.size(), 3u);
    // Pairs of offset and length: 5000 bytes are two full chunks of 2048 and a rest of 904.
    const std::uint32_t expected[3][2] = {{0, 2048}, {2048, 2048}, {4096, 904}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(chunks[i].offset, expected[i][0]);
        EXPECT_EQ(chunks[i].length, expected[i][1]);
    }
    EXPECT_EQ(Numbers(kSetRequest), (std::vector<int>{0}));
    EXPECT_EQ(RadioAnnouncement(0), data);
    EXPECT_EQ(record.caption, 4);
    // A write counts its progress in bytes; a read counts announcements.
    EXPECT_EQ(record.range, 5000);
    EXPECT_EQ(record.progress, 5000);
    EXPECT_EQ(record.ShownResult(), kResultDownloadCompleted);
    EXPECT_EQ(FinalRequest(*simulator).command, kEndClone);
    // The identity: probe, then 1, 3 and 5.
    EXPECT_EQ(Numbers(kRead), (std::vector<int>{3, 1, 3, 5}));
}

TEST_F(AnnouncementJobTest, TheTableEndsTheWriteAndEmptyAnnouncementsSendNothing) {
    StartRadio(InCloneMode());
    Stream({10, 0, 20, 30});
    // Replaces the offset 60, leaving 0, 10, 10, 30 before the mark, so the fourth announcement
    // has no end and is not sent.
    offsets[4] = kEnd; // the table ends with announcement 2
    ASSERT_TRUE(Write(AnnouncementTransfer::kSecondSet));
    // Index 0 and index 2 of the second set become 17 and 19; 18 is the empty one.
    EXPECT_EQ(Numbers(kSetRequest), (std::vector<int>{17, 19}));
    EXPECT_EQ(RadioAnnouncement(19), std::vector<std::uint8_t>(data.begin() + 10, data.begin() + 30));
    EXPECT_EQ(record.ShownResult(), kResultDownloadCompleted);
}

TEST_F(AnnouncementJobTest, ATableThatLeadsPastTheDataOrItsOwnEndSendsNothing) {
    // The changes apply to the table 0, 100, 300, end mark, which Stream rebuilds for each case;
    // they must therefore run after it.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"offset beyond the data", [this] { offsets[2] = static_cast<std::uint32_t>(data.size() + 1); }},
        {"no terminator", [this] { offsets.pop_back(); }},
        {"an announcement too long for the radio",
         [this] {
             data.resize(70000);
             // Stretches the second announcement to 69900 bytes, with data enough to cover it, so
             // that its length alone is wrong.
             offsets[2] = 70000;
         }},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        StartRadio(InCloneMode());
        Stream({100, 200});
        damage();
        EXPECT_FALSE(Write(AnnouncementTransfer::kFirstSet));
        EXPECT_EQ(record.ShownResult(), kResultCommunicationError);
        // The first announcement is sound in all three cases, yet not one chunk goes out: the
        // whole table has to be checked before sending starts.
        EXPECT_TRUE(Requests(kChunkWrite).empty());
        EXPECT_TRUE(Requests(kSetRequest).empty());
        EXPECT_EQ(FinalRequest(*simulator).command, kEndClone);
    }
}

TEST_F(AnnouncementJobTest, AFailedChunkStopsTheWriteWithCommunicationError) {
    StartRadio(InCloneMode({"nak:cmd=F8:id=1"}));
    Stream({100, 200, 300});
    EXPECT_FALSE(Write(AnnouncementTransfer::kFirstSet));
    EXPECT_EQ(record.ShownResult(), kResultCommunicationError);
    EXPECT_EQ(record.failed, 1);
    // Announcement 1 is asked three times, the first try and two more, and announcement 2 is never
    // reached.
    EXPECT_EQ(Numbers(kSetRequest), (std::vector<int>{0, 1, 1, 1}));
    EXPECT_EQ(FinalRequest(*simulator).command, kEndClone);
}

TEST_F(AnnouncementJobTest, ReadingTheSecondSetAsksEachAnnouncementInOrder) {
    SimulatedRadio radio = PatternedRadio();
    for (std::size_t n = 0; n < 64; ++n)
        radio.Announcements().Set(n, Pattern(n == 20 ? 4100 : n * 3, static_cast<int>(n)));
    StartRadio(InCloneMode(), std::move(radio));
    // Old entries that the read must replace, not add to.
    offsets = {1, 2, 3};
    ASSERT_TRUE(Read(AnnouncementTransfer::kSecondSet));

    // The second set holds 47 announcements, 17 to 63.
    std::vector<int> asked(47);
    std::iota(asked.begin(), asked.end(), 17);
    EXPECT_EQ(Numbers(kSizeRead), asked);
    ASSERT_EQ(offsets.size(), 64u);
    EXPECT_EQ(offsets[0], 0u);
    std::vector<std::uint8_t> expected;
    for (std::size_t k = 0; k < 47; ++k) {
        const std::vector<std::uint8_t> bytes = RadioAnnouncement(17 + k);
        expected.insert(expected.end(), bytes.begin(), bytes.end());
        EXPECT_EQ(offsets[k + 1], expected.size()) << k;
    }
    EXPECT_EQ(offsets[47], expected.size());
    // 47 announcements need 48 offsets, entries 0 to 47; the remaining 16 of the 64 hold the end
    // mark.
    EXPECT_EQ(offsets[48], kEnd);
    EXPECT_EQ(offsets[63], kEnd);
    EXPECT_EQ(data, expected);
    // Announcement 20 comes in chunks of at most 2048 bytes.
    std::vector<std::uint32_t> chunkLengths;
    for (const RequestRecord& r : Requests(kChunkRead))
        if (r.id == 20)
            chunkLengths.push_back(r.length);
    EXPECT_EQ(chunkLengths, (std::vector<std::uint32_t>{2048, 2048, 4}));
    EXPECT_EQ(record.caption, 3);
    EXPECT_EQ(record.range, 47);
    EXPECT_EQ(record.progress, 47);
    EXPECT_EQ(record.ShownResult(), kResultUploadCompleted);
    EXPECT_TRUE(Requests(kEndClone).empty());
}

TEST_F(AnnouncementJobTest, AFailedOrCancelledReadLeavesTheCallersArrays) {
    // The old contents differ from what the radio holds, so a partly stored read would show. By
    // the time it stops, several announcements of 100 bytes have already come in.
    const std::vector<std::uint32_t> keptOffsets = {0, 5, kEnd};
    const std::vector<std::uint8_t> keptData = Pattern(5, 9);
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel);
        SimulatedRadio radio = PatternedRadio();
        for (std::size_t n = 0; n < 17; ++n)
            radio.Announcements().Set(n, Pattern(100, 1));
        StartRadio(
            InCloneMode(cancel ? std::vector<const char*>{} : std::vector<const char*>{"nak:cmd=FB:id=5"}),
            std::move(radio));
        offsets = keptOffsets;
        data = keptData;
        script.cancelAtProgress = cancel ? 3 : -1;
        EXPECT_FALSE(Read(AnnouncementTransfer::kFirstSet));
        EXPECT_EQ(offsets, keptOffsets);
        EXPECT_EQ(data, keptData);
        // A cancel shows no result, while a refusal that stands shows the communication error.
        EXPECT_EQ(record.ShownResult(), cancel ? 0 : kResultCommunicationError);
        simulator->Stop(); // the log is whole
        // Cancel is seen before the announcement after the third.
        EXPECT_EQ(LastItem(Numbers(kSizeRead)), cancel ? 2 : 5);
        EXPECT_TRUE(Requests(kEndClone).empty());
    }
}

// The product check rests on the identity the job reads first: refused,
// asked again, nothing is read or written, and the job says the radio
// refused (after the probe's read of type 3).
TEST_F(AnnouncementJobTest, ARadioThatRefusesItsIdentityIsNeitherReadNorWritten) {
    // The identity is read as 3, 1, 3, 5, the first 3 being the probe. With skip=1 the probe's
    // read passes and the refusal meets the later read of 3. The result depends on the direction:
    // a refused write and a refused read report different codes.
    const struct {
        int job;
        const char* fault;
        int result;
    } cases[] = {
        {kJobWriteAnnouncements, "nak:cmd=F3:id=1", kResultRadioRefusedKeptData},
        {kJobWriteAnnouncements, "nak:cmd=F3:id=3:skip=1", kResultRadioRefusedKeptData},
        {kJobReadAnnouncements, "nak:cmd=F3:id=5", kResultRadioRefusedData},
        {kJobReadAnnouncements, "nak:cmd=F3:id=3:skip=1", kResultRadioRefusedData},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        StartRadio(InCloneMode({c.fault}));
        Stream({100});
        // Copied before the run because the job works on the fixture's own table; a refused read
        // must leave it as it was.
        const std::vector<std::uint32_t> keptOffsets = offsets;
        EXPECT_FALSE(Run(c.job, AnnouncementTransfer::kFirstSet));
        EXPECT_EQ(record.ShownResult(), c.result);
        EXPECT_EQ(offsets, keptOffsets);
        simulator->Stop();
        EXPECT_TRUE(Numbers(kSizeRead).empty());
        EXPECT_TRUE(Requests(0xF7).empty()); // no announcement data sent
    }
}

} // namespace
