// Jobs 11, 12 and 13 against the simulated radio: recovery from the radio's
// backup, ADJ-Data Return to Default on the older block layout, and
// maintenance of a radio's destination code.
#include "CloneCommandBytes.h"
#include "JobMessageBoxes.h"
#include "SimulatedLinkFixture.h"

#include "serial/plans/TransferResultTable.h"
#include "serial/plans/TransferStatusTable.h"
#include "share/program/XmlProfile.h"

namespace {

// One command byte for two uses: recovery sends it once, while the ADJ job sends it for each flash
// block it reads. A count of these requests therefore means something different in each group of
// tests.
constexpr std::uint8_t kFromBackupOrFlashRead = 0xF6;
constexpr std::uint8_t kFlashWrite = 0xF7;

class ServiceJobTest : public SimulatedLinkFixture {
protected:
    // The record is cleared first, so the captions, statuses and result belong to this run alone
    // even when a test runs several jobs. The image passed in is the document's, which is where a
    // job that reads would leave its data.
    bool RunJob(int job) {
        record = {};
        HSCommunicationEvent event(kPort, 460800);
        return event.RunTransferJob(job, document.Image());
    }
    // Whether the job's last request ended the exchange; the radio is
    // stopped first, so that it has taken all the job sent.
    bool EndedTheExchange() {
        // FinalRequests stops the simulator, so this belongs after the job and ends the round.
        // With no request at all the answer is false, and back() is not reached.
        const std::vector<RequestRecord> all = FinalRequests(*simulator);
        return !all.empty() && all.back().command == kEndClone;
    }
    // The product type goes into the identity from which the radio is patterned, while the
    // destination is set on the finished radio. Type 0 is the default because most of the tests do
    // not depend on it.
    static SimulatedRadio RadioOfDestination(std::uint8_t destination, std::uint8_t productType = 0) {
        RadioIdentity identity;
        identity.productType = productType;
        SimulatedRadio radio = PatternedRadio(identity);
        radio.SetDestination(destination);
        return radio;
    }

    // Collects the boxes of the whole test and is not emptied between jobs, so a test with several
    // rounds has to count from where the previous one ended.
    JobMessageBoxes boxes;
};

// ---- recovery ----------------------------------------------------------------

TEST_F(ServiceJobTest, RecoveryRestoresTheRadiosBackupAndReadsNothingIntoTheImage) {
    SimulatedRadio radio = PatternedRadio();
    // The backup is taken before block 29 is zeroed, so the radio's current data and its backup
    // differ in that block. If the zeros are gone afterwards, the backup has been restored.
    radio.SaveToBackup();
    std::fill(radio.DataBlock(29).begin(), radio.DataBlock(29).end(), 0x00);
    StartRadio(InCloneMode(), std::move(radio));
    EXPECT_TRUE(RunJob(kJobRadioDataRecovery));
    EXPECT_EQ(record.caption, 8);
    EXPECT_EQ(record.statuses.front(), kStatusPleaseWait);
    EXPECT_EQ(record.ShownResult(), kResultRecoveryCompleted);
    EXPECT_EQ(Requests(kFromBackupOrFlashRead).size(), 1u);
    EXPECT_TRUE(EndedTheExchange());
    EXPECT_NE(RadioBlock(29), std::vector<std::uint8_t>(RadioBlock(29).size(), 0x00));
    // The document still holds its fill byte in type 1, although the job read that block from the
    // radio for its product check.
    EXPECT_EQ(DocumentBlock(1), std::vector<std::uint8_t>(16, kDocumentByte));
}

TEST_F(ServiceJobTest, RecoveryOfARadioOfAnotherFamilyEndsWithProductTypeError) {
    SimulatedRadio radio = PatternedRadio();
    // The fifth character of block 1 tells the family. A full stop there fails the check, so the
    // recovery command is never sent, but the session is still closed.
    radio.DataBlock(1)[4] = '.';
    StartRadio(InCloneMode(), std::move(radio));
    EXPECT_FALSE(RunJob(kJobRadioDataRecovery));
    EXPECT_EQ(record.ShownResult(), kResultRecoveryProductError);
    EXPECT_TRUE(Requests(kFromBackupOrFlashRead).empty());
    EXPECT_TRUE(EndedTheExchange());
}

TEST_F(ServiceJobTest, RecoveryThatTheRadioRefusesIsACommunicationError) {
    // Only the recovery command is refused. The reads before it succeed, so the failure is
    // reported as one of communication and not of the product.
    StartRadio(InCloneMode({"nak:cmd=F6"}));
    EXPECT_FALSE(RunJob(kJobRadioDataRecovery));
    EXPECT_EQ(record.ShownResult(), kResultCommunicationError);
    EXPECT_EQ(Requests(kFromBackupOrFlashRead).size(), 2u); // two attempts only
    EXPECT_TRUE(EndedTheExchange());
}

TEST_F(ServiceJobTest, RecoveryOfARadioThatNeverAnswersSendsNoSessionEnd) {
    // The radio never reports that it is on, so no session is opened. The job runs into its
    // time-out and must not send an end command for a session that does not exist.
    StartRadio(SwitchedOn(100, {"nopoweron"}));
    EXPECT_FALSE(RunJob(kJobRadioDataRecovery));
    EXPECT_EQ(record.ShownResult(), kResultTimeOut);
    EXPECT_TRUE(Requests(kEndClone).empty());
}

// ---- maintenance -------------------------------------------------------------

TEST_F(ServiceJobTest, MaintenanceAskedAndConfirmedWritesOnlyTheDestinationAs255) {
    StartRadio(InCloneMode(), RadioOfDestination(0));
    // Taken before the job runs, as the basis for the expected block: every byte must come back
    // unchanged except the destination.
    const std::vector<std::uint8_t> before = RadioBlock(6);
    // The answer has to be ready before the job starts, because the question is put while RunJob
    // is running.
    boxes.Answer(IDOK);
    EXPECT_TRUE(RunJob(kJobMaintenance));
    EXPECT_EQ(record.caption, 3);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"#33306"}));
    EXPECT_EQ(ItemAt(boxes.Shown(), 0).style, MB_OKCANCEL | MB_ICONEXCLAMATION);
    // The probe and the identity list, then the one write.
    EXPECT_EQ(Ids(kRead), (std::vector<int>{3, 0, 1, 2, 3, 4, 5, 6}));
    // One block is written, although seven were read. Comparing all of block 6 below shows that
    // its other bytes go back as they were read.
    EXPECT_EQ(Ids(kWrite), (std::vector<int>{6}));
    std::vector<std::uint8_t> expected = before;
    expected[kDestinationByte] = 255;
    EXPECT_EQ(RadioBlock(6), expected);
    EXPECT_EQ(record.ShownResult(), kResultDownloadCompleted);
    EXPECT_TRUE(EndedTheExchange());
}

TEST_F(ServiceJobTest, MaintenanceOfARadioWithADestinationWritesNothing) {
    // Destination 3 is not 0, so there is nothing to set. The box has only an OK button, no result
    // is shown, and the session is closed in the normal way.
    StartRadio(InCloneMode(), RadioOfDestination(3));
    EXPECT_FALSE(RunJob(kJobMaintenance));
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"#33305"}));
    EXPECT_EQ(ItemAt(boxes.Shown(), 0).style, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_TRUE(Requests(kWrite).empty());
    EXPECT_EQ(record.ShownResult(), 0);
    EXPECT_TRUE(EndedTheExchange());
}

TEST_F(ServiceJobTest, MaintenanceCancelledEndsTheExchangeOnlyForProductType0) {
    // Both rounds are cancelled at the same question and differ only in the product type: with 0
    // the job sends the end command, with 1 it stops without it.
    for (std::uint8_t productType : {0, 1}) {
        SCOPED_TRACE(productType);
        StartRadio(InCloneMode(), RadioOfDestination(0, productType));
        boxes.Answer(IDCANCEL);
        EXPECT_FALSE(RunJob(kJobMaintenance));
        EXPECT_TRUE(Requests(kWrite).empty());
        EXPECT_EQ(record.ShownResult(), 0);
        // Comes last in the round because it stops the simulator, and the next round starts
        // another radio.
        EXPECT_EQ(EndedTheExchange(), productType == 0);
    }
}

TEST_F(ServiceJobTest, MaintenanceOfAnotherProductAsksNothing) {
    SimulatedRadio radio = RadioOfDestination(0);
    // Byte 0 of block 3 carries the product. With 2 the job ends on a mismatch before it looks at
    // the destination, which is 0 here and would have led to the question.
    radio.DataBlock(3)[0] = 2;
    StartRadio(InCloneMode(), std::move(radio));
    EXPECT_FALSE(RunJob(kJobMaintenance));
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(record.ShownResult(), kResultProductTypeMismatched);
    EXPECT_TRUE(Requests(kWrite).empty());
}

// What a service job reads and the radio refuses, asked again, decides
// nothing: no product, destination or maintenance state is taken from it,
// nothing is asked and nothing written. Given the third time, the job goes
// on as it would have.
TEST_F(ServiceJobTest, WhatTheRadioRefusesToAServiceJobDecidesNothing) {
    // A fault names the command and block to refuse. Without times it holds for every attempt and
    // the job gives up; with times=2 the first two attempts are refused and the third is answered,
    // so the job goes on to its normal result.
    const struct {
        int job;
        const char* fault;
        int result;
        std::vector<std::string> boxes;
    } cases[] = {
        {kJobMaintenance, "nak:cmd=F3:id=6", kResultRadioRefusedKeptData, {}},
        {kJobMaintenance, "nak:cmd=F3:id=1", kResultRadioRefusedKeptData, {}},
        {kJobMaintenance, "nak:cmd=F3:id=0", kResultRadioRefusedKeptData, {}},
        {kJobMaintenance, "nak:cmd=F3:id=6:times=2", kResultDownloadCompleted, {"#33306"}},
        {kJobRadioDataRecovery, "nak:cmd=F3:id=1", kResultRadioRefusedKeptData, {}},
        {kJobRadioDataRecovery, "nak:cmd=F3:id=1:times=2", kResultRecoveryCompleted, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        StartRadio(InCloneMode({c.fault}), RadioOfDestination(0));
        // The boxes of earlier rounds are still in the list, so only the texts from this position
        // on belong to the round.
        const std::size_t shown = boxes.Texts().size();
        boxes.Answer(IDOK);
        // In this table the job succeeds in just those rows that do not end with the refusal
        // result, so the return value is derived from it.
        EXPECT_EQ(RunJob(c.job), c.result != kResultRadioRefusedKeptData);
        EXPECT_EQ(record.ShownResult(), c.result);
        const std::vector<std::string> texts = boxes.Texts();
        EXPECT_EQ(std::vector<std::string>(texts.begin() + static_cast<std::ptrdiff_t>(shown), texts.end()),
                  c.boxes);
        if (c.result == kResultRadioRefusedKeptData) {
            EXPECT_TRUE(Requests(kWrite).empty());
            EXPECT_TRUE(Requests(kFromBackupOrFlashRead).empty());
        }
        // This loop does not ask EndedTheExchange, which would have stopped the radio, so it is
        // stopped here before the next round starts one.
        simulator->Stop();
    }
}

// ---- ADJ-Data Return to Default ------------------------------------------------

class AdjDefaultJobTest : public ServiceJobTest {
protected:
    static constexpr std::uint32_t kBackupBlock = 80;

    // A radio whose flash block 80 holds a copy of the byte area's first 512
    // bytes, the image's byte area holding the same.
    SimulatedRadio RadioWithBackup() {
        // The radio and the image are given the same 512 bytes, because the job compares them. The
        // bytes follow i * 3 + 1, so the first is 1 and the second 4, which tells the block from a
        // blank one of 0xFF. A test that wants a mismatch changes the radio's copy afterwards.
        SimulatedRadio radio = PatternedRadio();
        std::span<std::uint8_t> backup = radio.FlashBytes(kBackupBlock, 512);
        for (std::size_t i = 0; i < backup.size(); ++i)
            backup[i] = static_cast<std::uint8_t>(i * 3 + 1);
        std::copy(backup.begin(), backup.end(), document.Image()->bytes);
        return radio;
    }
    // What the radio holds after the job would show the image's data type 1
    // as this family's; the caller's fresh image never does.
    void MarkImageAsThisFamily() {
        // The job takes the family from the image here, not from the radio: a colon in the fifth
        // place and a 0 behind it pass the product check.
        std::uint8_t* arm = GetDataAddr(1, document.Image());
        arm[4] = ':';
        arm[5] = 0;
        GetDataAddr(24, document.Image())[0] = 0; // no password
    }
};

TEST_F(AdjDefaultJobTest, AFreshImageEndsAtTheProductCheck) {
    StartRadio(InCloneMode());
    // A reset image does not carry the family's mark in type 1. The job therefore fails before any
    // flash command, however well the radio would fit.
    ResetRadioImage(document.Image());
    EXPECT_FALSE(RunJob(kJobAdjDataToDefault));
    EXPECT_EQ(record.caption, 9);
    EXPECT_EQ(record.statuses.front(), kStatusPleaseWait);
    EXPECT_EQ(record.LastStatus(), kStatusDownloading);
    EXPECT_EQ(record.progress, 1); // the byte-area range 0-6: one unit, no command
    EXPECT_EQ(record.ShownResult(), kResultAdjProductError);
    EXPECT_TRUE(Requests(kFromBackupOrFlashRead).empty());
    EXPECT_TRUE(EndedTheExchange());
}

TEST_F(AdjDefaultJobTest, BehindTheCheckTheBlockLayoutIsReadAndWrittenBackWithItsFixups) {
    StartRadio(InCloneMode(), RadioWithBackup());
    MarkImageAsThisFamily();
    // Two neighbouring bytes show the fixup and its limit: 255 is turned into 0, while the 7
    // beside it stays as it is.
    document.Image()->bytes[526] = 255;
    document.Image()->bytes[527] = 7;
    WriteProfileInt("Miscellaneous", "DefaultSplit", 5000);
    // The write opens no settings window, so their profile values stay.
    WriteProfileInt("RelatedScreen", "Common", 0);
    WriteProfileString("Miscellaneous", "Position", "10,20");
    EXPECT_TRUE(RunJob(kJobAdjDataToDefault));
    EXPECT_EQ(record.ShownResult(), kResultAdjCompleted);

    std::vector<int> reads = Ids(kFromBackupOrFlashRead);
    // Two single reads come first, block 1 and the backup in block 80, then blocks 0 to 223 in a
    // row. The assertion protects the indexes used below.
    ASSERT_EQ(reads.size(), 2u + 224u);
    EXPECT_EQ(reads[0], 1);
    EXPECT_EQ(reads[1], 80);
    EXPECT_EQ(reads[2], 0);
    EXPECT_EQ(reads.back(), 223);
    const std::vector<int> writes = Ids(kFlashWrite);
    ASSERT_EQ(writes.size(), 224u);
    EXPECT_EQ(writes.front(), 0);
    EXPECT_EQ(writes.back(), 223);
    simulator->WithRadio([](SimulatedRadio& radio) {
        // Block 80 lies within the range 0 to 223, so the backup is itself rewritten. Its first
        // byte must still be the 1 of the pattern.
        EXPECT_EQ(radio.FlashBytes(kBackupBlock, 1)[0], 1); // written back as read
    });
    EXPECT_EQ(document.Image()->bytes[526], 0);
    EXPECT_EQ(document.Image()->bytes[527], 7);
    // The default of -1 tells a stored 0 from a missing entry. DefaultSplit was 5000 before, so
    // the job has reset it.
    EXPECT_EQ(GetProfileInt("Miscellaneous", "DefaultSplit", -1), 0);
    EXPECT_EQ(GetProfileInt("RelatedScreen", "Common", -1), 0);
    EXPECT_EQ(GetProfileString("Miscellaneous", "Position"), "10,20");
    EXPECT_TRUE(EndedTheExchange());
}

TEST_F(AdjDefaultJobTest, ABrokenBackupStopsBeforeAnythingIsWritten) {
    // Two ways to fail: a block of nothing but 0xFF, and one with a single flipped bit in byte 300
    // that no longer matches the image. The second shows that the comparison goes well beyond the
    // first bytes.
    const std::pair<const char*, std::function<void(SimulatedRadio&)>> cases[] = {
        {"blank backup", [](SimulatedRadio& r) { std::ranges::fill(r.FlashBytes(kBackupBlock, 512), 0xFF); }},
        {"backup differs", [](SimulatedRadio& r) { r.FlashBytes(kBackupBlock, 512)[300] ^= 1; }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        SimulatedRadio radio = RadioWithBackup();
        // Has to happen before StartRadio, which takes the radio over. RadioWithBackup builds a
        // new one in each round, so the damage of the first case is not in the second.
        change(radio);
        StartRadio(InCloneMode(), std::move(radio));
        MarkImageAsThisFamily();
        EXPECT_FALSE(RunJob(kJobAdjDataToDefault));
        EXPECT_EQ(record.ShownResult(), kResultAdjBackupBroken);
        EXPECT_TRUE(Requests(kFlashWrite).empty());
        EXPECT_TRUE(EndedTheExchange());
    }
}

TEST_F(AdjDefaultJobTest, AWrongPasswordStopsAfterTheFirstBlock) {
    StartRadio(InCloneMode(), RadioWithBackup());
    MarkImageAsThisFamily();
    // Set after MarkImageAsThisFamily, which clears this byte; the other way round no password
    // would be asked for.
    GetDataAddr(24, document.Image())[0] = 0x04; // the image asks for a password
    script.passwords = {{IDCANCEL, ""}};
    EXPECT_FALSE(RunJob(kJobAdjDataToDefault));
    // Cancelling the password dialog gives the same result as a wrong password.
    EXPECT_EQ(record.ShownResult(), kResultPasswordMismatch);
    // Only block 1 has been read, so the question comes before the backup in block 80 is touched.
    EXPECT_EQ(Ids(kFromBackupOrFlashRead), (std::vector<int>{1}));
    EXPECT_TRUE(EndedTheExchange());
}

} // namespace
