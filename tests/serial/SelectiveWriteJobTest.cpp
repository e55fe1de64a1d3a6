// Job 26, the selective write, against the simulated radio: the selection
// comes from the profile as the dialog left it.
#include "CloneCommandBytes.h"
#include "SimulatedLinkFixture.h"

#include "data/channels/AllocationBits.h"
#include "platform/sys/devices/FixedWallClock.h"
#include "serial/plans/SelectDownloadParameter.h"
#include "serial/plans/TransferResultTable.h"
#include "serial/plans/TransferStatusTable.h"
#include "share/program/XmlProfile.h"

namespace {

// A test starts the simulated radio, stores a selection in the profile and runs the job on the
// document. SetUp has already filled the document for the default identity; a test with another
// identity has to call MakeDocument again.
class SelectiveWriteJobTest : public SimulatedLinkFixture {
protected:
    void SetUp() override {
        SimulatedLinkFixture::SetUp();
        SetProfilePath(dir.File("HS730.xml"));
        // The job writes the date into the radio, so the clock is fixed to make those bytes
        // predictable.
        wallClock.clock.SetLocalDate(2024, 5, 6);
        MakeDocument();
    }
    void TearDown() override {
        SetProfilePath("");
        SimulatedLinkFixture::TearDown();
    }
    // Each call writes a full set of flags, with 0 for the items not named, so no selection
    // carries over from an earlier case. An item is used as an index and must be below kItemCount.
    void Select(std::initializer_list<int> items) {
        std::uint32_t flags[SelectDownloadParameter::kItemCount] = {};
        for (int item : items)
            flags[item] = 1;
        WriteSelectionProfile(flags);
    }
    // A document for a radio of the default identity: every block its own
    // pattern, the radio information and the destination the radio's.
    void MakeDocument(const RadioIdentity& identity = RadioIdentity{}) {
        // Built from the identity the test's radio has, so that block 5 can be copied from it.
        const SimulatedRadio sample(identity);
        for (const DataTypeRow& row : g_DataTypeList) {
            const auto id = static_cast<std::uint16_t>(row.record.id);
            std::uint8_t* block = GetDataAddr(id, document.Image());
            if (block == nullptr)
                continue;
            std::span<const std::uint8_t> own = sample.DataBlock(id);
            // The pattern wraps at 256 and sets neighbouring types apart: type 17 starts with 190,
            // type 18 with 201. Block 5 takes the radio's own bytes, because a pattern there would
            // fail the band and group checks before anything was written.
            for (std::size_t i = 0; i < row.record.size; ++i)
                block[i] = id == 5 ? own[i] : static_cast<std::uint8_t>(id * 11 + i * 5 + 3);
        }
        // Replaces the pattern byte just written there with a destination the job accepts for this
        // radio.
        GetDataAddr(6, document.Image())[kDestinationByte] = 0;
    }
    bool WriteSelected() {
        HSCommunicationEvent event(kPort, 460800);
        return event.RunTransferJob(kJobSelectiveWrite, document.Image());
    }

    ScopedFixedWallClock wallClock;
};

TEST_F(SelectiveWriteJobTest, KeyFunctionAloneReadsItsTypesAndWritesThemThenTheDate) {
    StartRadio(InCloneMode());
    const std::vector<std::uint8_t> radioBefore6 = RadioBlock(6);
    const std::vector<std::uint8_t> radioBefore14 = RadioBlock(14);
    // Item 6 stands for types 17 and 18, as the writes below show.
    Select({6});
    ASSERT_TRUE(WriteSelected());

    // The probe, the identity, the destination twice, then the read plan.
    EXPECT_EQ(Ids(kRead), (std::vector<int>{3, 1, 3, 5, 6, 6, 0, 2, 3, 4, 5, 6, 17, 18}));
    // Type 6 carries the date and goes last, after the chosen data has been written.
    EXPECT_EQ(Ids(kWrite), (std::vector<int>{17, 18, 6}));
    EXPECT_EQ(RadioBlock(17), DocumentBlock(17));
    EXPECT_EQ(RadioBlock(18), DocumentBlock(18));
    EXPECT_EQ(RadioBlock(14), radioBefore14);
    const std::vector<std::uint8_t> pcProgramming = RadioBlock(6);
    // The date 2024-05-06 in packed decimal digits, with the last two digits of the year first:
    // 24, 20, 05, 06.
    EXPECT_EQ(pcProgramming[0], 0x24);
    EXPECT_EQ(pcProgramming[1], 0x20);
    EXPECT_EQ(pcProgramming[2], 0x05);
    EXPECT_EQ(pcProgramming[3], 0x06);
    // From byte 9 on the block must still be the radio's own, though the job writes type 6 back.
    EXPECT_EQ(std::vector<std::uint8_t>(pcProgramming.begin() + 9, pcProgramming.end()),
              std::vector<std::uint8_t>(radioBefore6.begin() + 9, radioBefore6.end()));

    EXPECT_EQ(record.caption, 4);
    EXPECT_EQ(LastItem(record.cancelButton), false);
    // Two blocks of 32 bytes make 4 steps, and the 16 bytes of type 6 make one more, 5 in all.
    EXPECT_EQ(record.range, 2 * 32 / 16 + 1);
    EXPECT_EQ(record.succeeded, 1);
    EXPECT_EQ(record.ShownResult(), kResultDownloadCompleted);
    EXPECT_EQ(FinalRequest(*simulator).command, kEndClone);
}

TEST_F(SelectiveWriteJobTest, TheChannelListGoesUpToTheRadiosMaxCh) {
    RadioIdentity identity;
    identity.maxChannels = 100;
    StartRadio(InCloneMode(), PatternedRadio(identity));
    // SetUp made the document for the default identity; it has to be made again so that its block
    // 5 agrees with a radio of 100 channels.
    MakeDocument(identity);
    std::uint8_t* alloc = GetDataAddr(26, document.Image());
    // A set bit marks a free channel. 128 bytes hold 1024 bits, so this frees every channel before
    // one is taken; the index counts from 0, so 5 is channel 6.
    std::fill(alloc, alloc + 128, 0xFF);
    SetChAllocBit(document.Image(), 5, 0); // channel 6 in use
    Select({1});
    // Taken before the run, so the comparison below stays valid even if the job changes the
    // document.
    const RadioImageHolder user = document;
    const std::vector<std::uint8_t> radioBefore37 = RadioBlock(37);
    ASSERT_TRUE(WriteSelected());
    // At 32 channels a block, 100 channels need four blocks, 33 to 36. Block 37 is the first
    // beyond them and must keep what the radio had.
    std::vector<int> expected = {25, 26, 33, 34, 35, 36};
    for (int id = 110; id <= 126; ++id)
        expected.push_back(id);
    expected.push_back(6);
    EXPECT_EQ(Ids(kWrite), expected);
    const std::uint8_t* userChannels = GetDataAddr(33, user.Image());
    EXPECT_EQ(RadioBlock(33), std::vector<std::uint8_t>(userChannels, userChannels + 2048));
    EXPECT_EQ(RadioBlock(37), radioBefore37);
}

struct RefusalCase {
    const char* name;
    std::initializer_list<int> items;
    // Changes the radio before it is started; the rest of it stays as the document expects.
    std::function<void(SimulatedRadio&)> radio;
    int result;
};

TEST_F(SelectiveWriteJobTest, ARadioThatDoesNotFitTheSelectionIsNotWritten) {
    // Each case spoils one thing and selects an item whose checks look at it. The band and group
    // cases need items 1 and 9, since a mismatch may pass for an item that does not depend on it.
    const RefusalCase cases[] = {
        {"other product",
         {6},
         [](SimulatedRadio& r) { r.DataBlock(3)[0] = 2; },
         kResultProductTypeMismatched},
        {"marker end byte",
         {6},
         [](SimulatedRadio& r) { r.DataBlock(1)[5] = 1; },
         kResultProductTypeMismatched2},
        {"other band with the channel list",
         {1},
         [](SimulatedRadio& r) { r.DataBlock(5)[3] = 2; },
         kResultFrequencyBandMismatched},
        {"other group count with Direct CH",
         {9},
         [](SimulatedRadio& r) { r.DataBlock(5)[6] = 16; },
         kResultMaxGroupMismatched},
        {"destination 12", {6}, [](SimulatedRadio& r) { r.SetDestination(12); }, 8},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedRadio radio = PatternedRadio();
        c.radio(radio);
        StartRadio(InCloneMode(), std::move(radio));
        Select(c.items);
        // Clears the last case's reports, so the result read below belongs to this run.
        record = {};
        EXPECT_FALSE(WriteSelected());
        EXPECT_EQ(record.ShownResult(), c.result);
        // A refusal must come before the first write, and the radio still has to be told to leave
        // clone mode.
        EXPECT_TRUE(Requests(kWrite).empty());
        EXPECT_EQ(FinalRequest(*simulator).command, kEndClone);
    }
}

TEST_F(SelectiveWriteJobTest, ABandMismatchMattersOnlyForTheChannelItems) {
    SimulatedRadio radio = PatternedRadio();
    // The same change that stops the channel list in the refusal cases above; here the selection
    // alone makes the difference.
    radio.DataBlock(5)[3] = 2;
    StartRadio(InCloneMode(), std::move(radio));
    Select({6});
    EXPECT_TRUE(WriteSelected());
}

// Key functions (17, 18) chosen while the radio refuses a read: asked again
// it gives it, or its blank never goes back as the radio's data. The PC
// programming information the destination check read twice, then refused
// to the read plan, takes only what the write sets; refused to the check,
// or the identity refused, nothing is written.
TEST_F(SelectiveWriteJobTest, ARefusedReadIsAskedAgainAndItsBlankNeverGoesToTheRadio) {
    // With times=2 the radio refuses twice and then answers, so the job goes on as usual. With
    // skip=2 the two reads of the destination check succeed and the later ones are refused: the
    // job then lacks the radio's copy of type 6, so it writes bytes 0 to 5 and byte 8 and leaves
    // 6, 7 and everything from 9 on alone. The other cases end with no write at all.
    const struct {
        const char* fault;
        int result;
        std::vector<std::vector<int>> writes; // id, offset, length
    } cases[] = {
        {"nak:cmd=F3:id=17:times=2", kResultDownloadCompleted, {{17, 0, 32}, {18, 0, 32}, {6, 0, 16}}},
        {"nak:cmd=F3:id=17", kResultRadioRefusedKeptData, {}},
        {"nak:cmd=F3:id=6:skip=2", kResultDownloadCompleted, {{17, 0, 32}, {18, 0, 32}, {6, 0, 6}, {6, 8, 1}}},
        {"nak:cmd=F3:id=6", kResultRadioRefusedKeptData, {}},
        // The identity the product and band checks read (after the probe's
        // read of type 3).
        {"nak:cmd=F3:id=1", kResultRadioRefusedKeptData, {}},
        {"nak:cmd=F3:id=3:skip=1", kResultRadioRefusedKeptData, {}},
        {"nak:cmd=F3:id=5", kResultRadioRefusedKeptData, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        SimulatedRadio radio = PatternedRadio();
        // Gives these bytes known values, 0x39 to 0x3F, so a blank written over them would be
        // noticed.
        for (std::size_t i = 9; i < 16; ++i) // the module number and what follows it
            radio.DataBlock(6)[i] = static_cast<std::uint8_t>(0x30 + i);
        StartRadio(InCloneMode({c.fault}), std::move(radio));
        const std::vector<std::uint8_t> radio6 = RadioBlock(6);
        const std::vector<std::uint8_t> radio17 = RadioBlock(17);
        Select({6});
        EXPECT_EQ(WriteSelected(), c.result == kResultDownloadCompleted);
        EXPECT_EQ(record.ShownResult(), c.result);
        std::vector<std::vector<int>> writes;
        // Offset and length are compared too, since a whole write of type 6 and one in two pieces
        // would look alike by id and differ in what they overwrite.
        for (const RequestRecord& r : Requests(kWrite))
            writes.push_back({r.id, static_cast<int>(r.offset), static_cast<int>(r.length)});
        EXPECT_EQ(writes, c.writes);
        // Where writes are expected, block 17 takes the document's data, so it can be compared
        // with the old contents only when nothing was written.
        if (c.writes.empty()) {
            EXPECT_EQ(RadioBlock(17), radio17);
        }
        const std::vector<std::uint8_t> now6 = RadioBlock(6);
        // Holds in every case, whether type 6 was written whole, in two pieces or not at all.
        EXPECT_EQ(std::vector<std::uint8_t>(now6.begin() + 9, now6.end()),
                  std::vector<std::uint8_t>(radio6.begin() + 9, radio6.end()));
        EXPECT_EQ(FinalRequest(*simulator).command, kEndClone);
        simulator->Stop();
    }
}

TEST_F(SelectiveWriteJobTest, AFailedWriteNeverStampsTheDate) {
    StartRadio(InCloneMode({"nak:cmd=F4:id=18"}));
    Select({6});
    EXPECT_FALSE(WriteSelected());
    EXPECT_EQ(record.ShownResult(), kResultCommunicationError);
    EXPECT_EQ(record.failed, 1);
    // Type 17 goes through, type 18 is tried three times and the job gives up. Type 6 never
    // follows, so the radio does not carry a new date for data that was written in part.
    EXPECT_EQ(Ids(kWrite), (std::vector<int>{17, 18, 18, 18}));
    EXPECT_EQ(FinalRequest(*simulator).command, kEndClone);
}

} // namespace
