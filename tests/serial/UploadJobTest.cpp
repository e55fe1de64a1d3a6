// Job 24, reading the radio, against the simulated radio.
#include "CloneCommandBytes.h"
#include "SimulatedLinkFixture.h"

#include "data/files/PlainDataFile.h"
#include "data/files/ScrambledDataFile.h"
#include "platform/sys/devices/SerialPortList.h"
#include "serial/plans/ReadPlanTable.h"
#include "serial/plans/TransferResultTable.h"
#include "serial/plans/TransferStatusTable.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

class UploadJobTest : public SimulatedLinkFixture {
protected:
    // The ids the radio was asked to read after the checks, in order.
    std::vector<int> PlanReads() {
        std::vector<int> ids;
        const std::vector<RequestRecord> reads = Requests(kRead);
        // The probe, the identity (1, 3, 5), the password, the destination
        // twice and the radio information come first.
        for (std::size_t i = 8; i < reads.size(); ++i)
            ids.push_back(reads[i].id);
        return ids;
    }
    static std::vector<int> ExpectedPlan(int channels) {
        std::vector<int> ids;
        for (const DataTypeRow& row : g_DataTypeList) {
            const auto id = static_cast<std::uint16_t>(row.record.id);
            if (IsInReadPlan(id, channels) && row.record.enabled)
                ids.push_back(id);
        }
        return ids;
    }
    // The steps of the plan's types that have a block in the document.
    int PlanSteps(const std::vector<int>& plan) {
        int steps = 0;
        for (int id : plan) {
            if (GetDataAddr(static_cast<std::uint16_t>(id), document.Image()) != nullptr)
                steps += static_cast<int>(g_DataTypeList.Find(static_cast<std::uint16_t>(id))->size / 16);
        }
        return steps;
    }
    static RadioIdentity WithChannels(std::uint16_t channels) {
        RadioIdentity identity;
        identity.maxChannels = channels;
        return identity;
    }
};

TEST_F(UploadJobTest, RadioInCloneModeIsReadTypeByTypeInIdOrder) {
    StartRadio(InCloneMode(), PatternedRadio(WithChannels(100)));
    EXPECT_TRUE(Upload());

    EXPECT_EQ(record.caption, 3);
    EXPECT_EQ(record.LastStatus(), kStatusUploading); // no "Switch Radio ON" left
    EXPECT_EQ(record.ShownResult(), kResultUploadCompleted);
    EXPECT_FALSE(record.reportBeforeShown);
    EXPECT_EQ(record.repaints, 1);
    EXPECT_TRUE(Requests(RadioSimulator::kCloneModeByte).empty()); // no power-on exchange
    EXPECT_TRUE(Requests(kEndClone).empty());

    const std::vector<RequestRecord> reads = Requests(kRead);
    ASSERT_GE(reads.size(), 8u);
    const int checks[] = {3, 1, 3, 5, 24, 6, 6, 5};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(reads[static_cast<std::size_t>(i)].id, checks[i]) << i;
    const std::vector<int> expected = ExpectedPlan(100);
    EXPECT_EQ(PlanReads(), expected); // channel blocks 33-36, the text messages, each once
    // The groups whole (25-28), the group scan (30) and the DMR emergency block (102) among them.
    for (int id : {25, 26, 27, 28, 29, 30, 31, 36, 101, 102, 103})
        EXPECT_NE(std::find(expected.begin(), expected.end(), id), expected.end()) << id;
    EXPECT_EQ(std::find(expected.begin(), expected.end(), 37), expected.end());

    for (const DataTypeRow& row : g_DataTypeList) {
        const auto id = static_cast<std::uint16_t>(row.record.id);
        const bool planned = std::find(expected.begin(), expected.end(), id) != expected.end();
        EXPECT_EQ(document.Image()->selected.Has(id), planned) << id;
        if (planned && GetDataAddr(id, document.Image()) != nullptr) {
            EXPECT_EQ(DocumentBlock(id), RadioBlock(id)) << id;
        }
    }
    const int steps = PlanSteps(expected);
    // What was not read holds nothing of the document the Upload replaces.
    for (std::uint16_t id : {12, 19, 37, 64, 187}) {
        EXPECT_EQ(DocumentBlock(id), std::vector<std::uint8_t>(DocumentBlock(id).size(), 0xFF)) << id;
        EXPECT_FALSE(document.Image()->Holds(id)) << id;
    }
    EXPECT_EQ(record.range, steps + 1);
    EXPECT_EQ(record.position, 0);
    EXPECT_EQ(record.progress, steps);
    EXPECT_EQ(record.succeeded, 1);
}

// The radio's group scan setting and DMR emergency block come with the
// upload, and a data file of either kind saved afterwards keeps them.
TEST_F(UploadJobTest, GroupScanAndDmrEmergencyComeWithTheUploadAndStayInTheSavedFile) {
    StartRadio(InCloneMode());
    EXPECT_TRUE(Upload());
    const std::vector<std::uint8_t> groupScan = RadioBlock(30);
    const std::vector<std::uint8_t> dmrEmergency = RadioBlock(102);
    EXPECT_EQ(DocumentBlock(30), groupScan);
    EXPECT_EQ(DocumentBlock(102), dmrEmergency);

    struct FileKind {
        const char* name;
        int (*write)(const std::string&, const RadioDataImage*);
        int (*read)(const std::string&, RadioDataImage*, RejectedIdList*);
    };
    const FileKind kinds[] = {
        {"radio.h730",
         [](const std::string& p, const RadioDataImage* i) { return WriteScrambledDataFile(p, i, 0); },
         [](const std::string& p, RadioDataImage* i, RejectedIdList* r) {
             return ReadScrambledDataFile(p, i, r);
         }},
        {"radio.K482", WritePlainDataFile,
         [](const std::string& p, RadioDataImage* i, RejectedIdList* r) {
             return ReadPlainDataFile(p, i, r);
         }},
    };
    for (const FileKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        ASSERT_EQ(kind.write(dir.File(kind.name), document.Image()), 1);
        RadioImageHolder reopened;
        ASSERT_EQ(kind.read(dir.File(kind.name), reopened.Image(), nullptr), 1);
        for (std::uint16_t id : {30, 102}) {
            const std::uint8_t* block = GetDataAddr(id, reopened.Image());
            EXPECT_EQ(std::vector<std::uint8_t>(block, block + g_DataTypeList.Find(id)->size), RadioBlock(id))
                << id;
        }
    }
}

// A type the radio refuses to the plan is asked again after the rest of
// the plan, three times in all (a read that fails on the line at once):
// given at last, it is read as any other; refused every time, its block is
// left blank, neither selected for the next save nor held for a write, and
// the Upload names it as it ends. A type the Upload's checks read moments
// before keeps what they were given, whatever the plan's read of it came
// to. Each type counts on the bar once.
TEST_F(UploadJobTest, ARefusalInThePlanIsAskedAgainAndOnlyWhatTheRadioNeverGaveIsLeftBlank) {
    enum class Block { Radio, Blank };
    const struct {
        const char* fault;
        std::uint16_t id;
        Block block;
        int askedAtOnce; // again, before the plan goes on
        int askedLater;  // again, after the rest of the plan
    } cases[] = {
        {"nak:cmd=F3:id=100:times=1", 100, Block::Radio, 0, 1},
        {"nak:cmd=F3:id=100:times=2", 100, Block::Radio, 0, 2},
        {"nak:cmd=F3:id=100", 100, Block::Blank, 0, 2},
        {"nak:cmd=F3:id=33", 33, Block::Blank, 0, 2},
        {"dropbyte:cmd=F3:id=100:times=2", 100, Block::Radio, 2, 0},
        {"noanswer:cmd=F3:id=100:times=1", 100, Block::Radio, 1, 0},
        // The checks read 1, 3 and 5 once, 24 once, 6 twice and 5 again (the
        // clone-mode probe reads type 3 first).
        {"nak:cmd=F3:id=1:skip=1", 1, Block::Radio, 0, 2},
        {"nak:cmd=F3:id=3:skip=2", 3, Block::Radio, 0, 2},
        {"nak:cmd=F3:id=5:skip=2", 5, Block::Radio, 0, 2},
        {"nak:cmd=F3:id=6:skip=2", 6, Block::Radio, 0, 2},
        {"nak:cmd=F3:id=24:skip=1", 24, Block::Radio, 0, 2},
    };
    const std::vector<int> plan = ExpectedPlan(RadioIdentity{}.maxChannels);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        StartRadio(InCloneMode({c.fault}));
        record = {};
        EXPECT_TRUE(Upload());
        EXPECT_EQ(record.ShownResult(), kResultUploadCompleted);
        std::vector<int> expectedReads;
        for (int id : plan)
            expectedReads.insert(expectedReads.end(), id == c.id ? 1 + c.askedAtOnce : 1, id);
        expectedReads.insert(expectedReads.end(), static_cast<std::size_t>(c.askedLater), c.id);
        EXPECT_EQ(PlanReads(), expectedReads);
        EXPECT_EQ(record.progress, PlanSteps(plan));
        const bool blank = c.block == Block::Blank;
        EXPECT_EQ(DocumentBlock(c.id),
                  blank ? std::vector<std::uint8_t>(DocumentBlock(c.id).size(), 0xFF) : RadioBlock(c.id));
        EXPECT_EQ(document.Image()->selected.Has(c.id), !blank);
        EXPECT_EQ(document.Image()->Holds(c.id), !blank);
        EXPECT_EQ(record.resultText.empty(), !blank);
        EXPECT_EQ(DocumentBlock(101), RadioBlock(101));
        EXPECT_TRUE(document.Image()->Holds(101));
        simulator->Stop();
    }
}

// A radio that refuses what the checks read twice, and gives it the third
// time it is asked, is read as one that gave it at once; so is one whose
// answer to a check comes with a byte missing or a bad sum, or whose answer
// to the clone-mode probe is a refusal.
TEST_F(UploadJobTest, ARefusalOrALineFaultOfWhatTheChecksReadIsAskedAgain) {
    for (const char* fault :
         {"nak:cmd=F3:id=1:times=2", "nak:cmd=F3:id=3:skip=1:times=2", "nak:cmd=F3:id=5:times=2",
          "nak:cmd=F3:id=24:times=2", "nak:cmd=F3:id=6:times=2", "dropbyte:cmd=F3:id=1:times=1",
          "dropbyte:cmd=F3:id=3:skip=1:times=2", "badsum:cmd=F3:id=5:times=2", "nak:cmd=F3:id=3:times=1"}) {
        SCOPED_TRACE(fault);
        StartRadio(InCloneMode({fault}));
        record = {};
        EXPECT_TRUE(Upload());
        EXPECT_EQ(record.ShownResult(), kResultUploadCompleted);
        EXPECT_TRUE(Requests(RadioSimulator::kCloneModeByte).empty()); // no wait for a power-on
        for (std::uint16_t id : {1, 3, 5, 6, 24})
            EXPECT_EQ(DocumentBlock(id), RadioBlock(id)) << id;
        simulator->Stop();
    }
}

TEST_F(UploadJobTest, RadioThatNeverSwitchesOnTimesOutAfterFourAttempts) {
    StartRadio(SwitchedOn(1000, {"nopoweron"}));
    EXPECT_FALSE(Upload());
    const std::uint32_t spent = record.closeMs - record.startMs;
    EXPECT_EQ(record.ShownResult(), kResultTimeOut);
    // The probe's 5 s, then waits of 4, 5, 5 and 5 s; the port's own pauses
    // (280 ms at each opening, 200 ms at each closing) and the drains come
    // on top.
    EXPECT_GE(spent, 24000u + 4 * 280 + 4 * 200);
    EXPECT_LT(spent, 24000u + 4 * 280 + 4 * 200 + 1000);
    const std::vector<int> prompts = {kStatusFirstSwitchOnUpload, kStatusFirstSwitchOnUpload,
                                      kStatusSwitchOnUpload, kStatusSwitchOnUpload, kStatusSwitchOnUpload};
    EXPECT_EQ(record.statuses, prompts);
    EXPECT_EQ(record.cancelButton, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Requests(kEndClone).empty()); // the radio never answered
}

TEST_F(UploadJobTest, PortThatCannotBeOpenedFailsAtOnce) {
    StartRadio(InCloneMode());
    dir.Write("Ports.ini", "[Ports]\nCOM7=" + dir.File("no-such-tty") + "\n");
    EXPECT_FALSE(Upload());
    EXPECT_LT(record.closeMs - record.startMs, 1000u);
    EXPECT_EQ(record.ShownResult(), kResultPortOpenError);
    EXPECT_TRUE(record.statuses.empty());
}

struct RefusedRadioCase {
    const char* name;
    std::function<void(SimulatedRadio&)> setUp;
    std::vector<const char*> faults;
    int result;
};

TEST_F(UploadJobTest, RadioThatFailsItsChecksGetsTheSessionEndBeforeThePortCloses) {
    const RefusedRadioCase cases[] = {
        {"other product", [](SimulatedRadio& r) { r.DataBlock(3)[0] = 2; }, {}, kResultProductTypeError},
        {"other model", [](SimulatedRadio& r) { r.DataBlock(3)[2] = 0x83; }, {}, kResultProductTypeError},
        {"no firmware marker", [](SimulatedRadio& r) { r.DataBlock(1)[4] = 0; }, {}, kResultProductTypeError},
        {"identity unreadable", {}, {"noanswer:cmd=F3:id=5"}, kResultCommunicationError},
        {"destination 28",
         [](SimulatedRadio& r) { r.SetDestination(28); },
         {},
         kResultDestinationChinaSpecial},
        {"destination 12", [](SimulatedRadio& r) { r.SetDestination(12); }, {}, kResultDestinationChina},
        {"destination unreadable", {}, {"noanswer:cmd=F3:id=6"}, kResultCommunicationError},
        {"password unreadable", {}, {"noanswer:cmd=F3:id=24"}, kResultCommunicationError},
        {"a planned type unreadable", {}, {"noanswer:cmd=F3:id=150"}, kResultCommunicationError},
        // What a check reads and the radio refuses, asked again, decides
        // nothing: no product, password or destination is taken from it.
        // (The clone-mode probe reads type 3 first.)
        {"ARM firmware refused", {}, {"nak:cmd=F3:id=1"}, kResultRadioRefusedData},
        {"product information refused", {}, {"nak:cmd=F3:id=3:skip=1"}, kResultRadioRefusedData},
        {"radio information refused", {}, {"nak:cmd=F3:id=5"}, kResultRadioRefusedData},
        {"radio information refused to the plan", {}, {"nak:cmd=F3:id=5:skip=1"}, kResultRadioRefusedData},
        {"password refused", {}, {"nak:cmd=F3:id=24"}, kResultRadioRefusedData},
        {"destination refused", {}, {"nak:cmd=F3:id=6"}, kResultRadioRefusedData},
        {"destination 12 refused",
         [](SimulatedRadio& r) { r.SetDestination(12); },
         {"nak:cmd=F3:id=6"},
         kResultRadioRefusedData},
        {"destination refused to the second look", {}, {"nak:cmd=F3:id=6:skip=1"}, kResultRadioRefusedData},
    };
    for (const RefusedRadioCase& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedRadio radio = PatternedRadio();
        if (c.setUp)
            c.setUp(radio);
        StartRadio(InCloneMode(c.faults), std::move(radio));
        record = {};
        EXPECT_FALSE(Upload());
        EXPECT_EQ(record.ShownResult(), c.result);
        EXPECT_EQ(FinalRequest(*simulator).command, kEndClone);
    }
}

TEST_F(UploadJobTest, CancelDuringTheListEndsSilentlyAndLeavesTheUnreadTypes) {
    StartRadio(InCloneMode());
    script.cancelAtProgress = 2000;
    EXPECT_FALSE(Upload());
    EXPECT_EQ(record.ShownResult(), 0);
    EXPECT_EQ(record.failed, 1);
    const std::vector<int> reads = PlanReads();
    ASSERT_FALSE(reads.empty());
    const int lastRead = reads.back();
    EXPECT_LT(lastRead, 100);
    EXPECT_EQ(DocumentBlock(static_cast<std::uint16_t>(lastRead)),
              RadioBlock(static_cast<std::uint16_t>(lastRead)));
    for (std::uint16_t id : {150, 200, 255})
        EXPECT_EQ(DocumentBlock(id), std::vector<std::uint8_t>(DocumentBlock(id).size(), kDocumentByte))
            << id;
    EXPECT_EQ(FinalRequest(*simulator).command, kEndClone);
}

class PasswordTest : public UploadJobTest {
protected:
    void StartLockedRadio() {
        SimulatedRadio radio = PatternedRadio();
        radio.SetPassword({0x1, 0xA, 0x2, 0xB, 0x3, 0xC});
        StartRadio(InCloneMode(), std::move(radio));
    }
};

TEST_F(PasswordTest, ThreeWrongEntriesEndWithPasswordMismatched) {
    StartLockedRadio();
    script.passwords = {{IDOK, "000000"}, {IDOK, "1A2B3"}, {IDOK, "1a2b3d"}, {IDOK, "1A2B3C"}};
    EXPECT_FALSE(Upload());
    EXPECT_EQ(record.passwordPrompts, 3);
    EXPECT_EQ(record.ShownResult(), kResultPasswordMismatch);
    EXPECT_EQ(FinalRequest(*simulator).command, kEndClone);
}

TEST_F(PasswordTest, RightEntryEitherCaseAfterAShortOneSucceeds) {
    StartLockedRadio();
    script.passwords = {{IDOK, "1A2B3"}, {IDOK, "1a2B3c"}};
    EXPECT_TRUE(Upload());
    EXPECT_EQ(record.passwordPrompts, 2);
    EXPECT_EQ(record.ShownResult(), kResultUploadCompleted);
}

TEST_F(PasswordTest, CancelledPromptEndsWithoutAMessage) {
    StartLockedRadio();
    script.passwords = {{IDCANCEL, ""}};
    EXPECT_FALSE(Upload());
    EXPECT_EQ(record.passwordPrompts, 1);
    EXPECT_EQ(record.ShownResult(), 0);
}

TEST_F(PasswordTest, DocumentsOwnPasswordIsNotAskedFor) {
    StartLockedRadio();
    HSCommunicationEvent event(kPort, 460800);
    event.SetPassword(1, {1, 10, 2, 11, 3, 12});
    EXPECT_TRUE(Upload(event));
    EXPECT_EQ(record.passwordPrompts, 0);

    // Disabled in the document: asked for after all.
    record = {};
    HSCommunicationEvent disabled(kPort, 460800);
    disabled.SetPassword(0, {1, 10, 2, 11, 3, 12});
    EXPECT_FALSE(Upload(disabled));
    EXPECT_EQ(record.passwordPrompts, 1);
}

// A sysfs tree in which the simulator's pseudo-terminal looks like a USB
// adapter with the given product name.
std::string FakeSysfs(const TempDir& dir, const std::string& port, const std::string& product) {
    namespace fs = std::filesystem;
    const std::string name = fs::canonical(port).filename().string();
    const fs::path device = fs::path(dir.File("sys")) / "devices" / "usb1" / "1-1";
    fs::create_directories(device / "tty" / name);
    std::ofstream(device / "product") << product << "\n";
    std::ofstream(device / "manufacturer") << "Maker\n";
    const fs::path classDir = fs::path(dir.File("sys")) / "class" / "tty";
    fs::create_directories(classDir);
    fs::create_directory_symlink(device / "tty" / name, classDir / name);
    fs::create_directory_symlink(device, device / "tty" / name / "device");
    return dir.File("sys");
}

TEST_F(PasswordTest, OnlyADetectedSpecialCableWaivesThePassword) {
    StartLockedRadio();
    const std::string root = FakeSysfs(dir, simulator->PortPath(), "PCL-7 SPECIAL Cable");
    ASSERT_EQ(HSCommunicationEvent::DetectCableType(kPort, root), kCablePcl7Special);
    HSCommunicationEvent special(kPort, 460800);
    special.SetCableTypeSource(
        [root](int port) { return HSCommunicationEvent::DetectCableType(port, root); });
    EXPECT_TRUE(Upload(special));
    EXPECT_EQ(record.passwordPrompts, 0);

    // The ports file names the pseudo-terminal without a cable behind it.
    record = {};
    ASSERT_EQ(HSCommunicationEvent::DetectCableType(kPort), kCableSerialPort);
    EXPECT_FALSE(Upload());
    EXPECT_EQ(record.passwordPrompts, 1);
}

TEST_F(UploadJobTest, NoRadioCommandBeforeTheDialogIsShown) {
    StartRadio(InCloneMode());
    script.beforeShown = [this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_TRUE(simulator->Requests().empty());
    };
    EXPECT_TRUE(Upload());
    EXPECT_FALSE(record.reportBeforeShown);
}

TEST_F(UploadJobTest, TwoJobsOneAfterTheOtherOnTwoTransferObjects) {
    StartRadio(InCloneMode());
    EXPECT_TRUE(Upload());
    record = {};
    EXPECT_TRUE(Upload());
    EXPECT_EQ(record.ShownResult(), kResultUploadCompleted);
}

TEST_F(UploadJobTest, UnknownJobClosesTheDialogWithoutTouchingTheRadio) {
    StartRadio(InCloneMode());
    HSCommunicationEvent event(kPort, 460800);
    EXPECT_FALSE(event.RunTransferJob(99, document.Image()));
    EXPECT_TRUE(record.closed);
    EXPECT_EQ(record.ShownResult(), 0);
    EXPECT_TRUE(simulator->Requests().empty());
    // Without a dialog there is no job at all.
    SetTransferDialogFactory({});
    EXPECT_FALSE(event.RunTransferJob(kJobReadRadio, document.Image()));
    EXPECT_TRUE(simulator->Requests().empty());
}

class PowerOnTest : public UploadJobTest {};

TEST_F(PowerOnTest, RadioSwitchedOnTwoSecondsAfterTheOpeningIsAnsweredAndRead) {
    StartRadio(SwitchedOn(2000));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(Upload());
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2000));
    const std::vector<RequestRecord> powerOn = Requests(RadioSimulator::kCloneModeByte);
    ASSERT_EQ(powerOn.size(), 1u);
    EXPECT_EQ(powerOn[0].answer, AnswerKind::Echo);
    EXPECT_EQ(record.statuses,
              (std::vector<int>{kStatusFirstSwitchOnUpload, kStatusUploading, kStatusUploading}));
    EXPECT_EQ(record.ShownResult(), kResultUploadCompleted);
}

TEST_F(PowerOnTest, CancelWhileWaitingForThePowerOnEndsWithNoMessage) {
    StartRadio(SwitchedOn(1000, {"nopoweron"}));
    HSCommunicationEvent event(kPort, 460800);
    RecordingObserver dialog(record, script);
    dialog.Attach(event.Command());
    event.SetDialog(&dialog);
    script.onStatus = [&](int status) {
        if (status == kStatusSwitchOnUpload)
            dialog.PressCancel();
    };
    EXPECT_FALSE(event.cmd_PowerOn(kPowerOnForRead, HSComCommand::kCloneMode));
    EXPECT_EQ(event.ResultCode(), 0);
    // Cancelled during the second attempt's wait: no third prompt.
    EXPECT_EQ(std::count(record.statuses.begin(), record.statuses.end(), kStatusSwitchOnUpload), 1);
}

} // namespace
