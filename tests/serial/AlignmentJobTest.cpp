// Jobs 8, 9 and 10 around an alignment, against the simulated radio: one
// command object lent to three transfer objects in turn, as the alignment
// menu does.
#include "CloneCommandBytes.h"
#include "JobMessageBoxes.h"
#include "SimulatedLinkFixture.h"

#include "data/files/LegacyDataFile.h"
#include "platform/sys/core/TextUtil.h"
#include "serial/plans/TransferResultTable.h"
#include "serial/plans/TransferStatusTable.h"

#include <filesystem>

namespace {

constexpr std::uint8_t kWriteChannel = 0x60;
constexpr std::uint8_t kRxRequest = 0x35;
constexpr char kTemplateName[] = "muah.v482";
constexpr std::size_t kChannelDataOffset = 624;

// A legacy block in the data-block text: header, then 16 bytes a line.
std::string LegacyBlock(int id, int size, int seed) {
    std::string text = FormatString("V928:%04X\r\n", id);
    for (int i = 0; i < size; ++i)
        text += FormatString(i % 16 == 0 ? "%02X" : ",%02X", (seed + i * 7) & 0xFF) +
                (i % 16 == 15 ? "\r\n" : "");
    return text + "\r\n";
}

class AlignmentJobTest : public SimulatedLinkFixture {
protected:
    void SetUp() override {
        SimulatedLinkFixture::SetUp();
        std::memset(legacy.bytes, 0x5A, LegacyDataImage::kSize);
        SetDocumentLegacyImage(&legacy);
    }
    void TearDown() override {
        SetDocumentLegacyImage(nullptr);
        command.reset();
        SimulatedLinkFixture::TearDown();
    }
    // A radio whose types lead to the template kTemplateName.
    static RadioIdentity TemplateIdentity() {
        RadioIdentity identity;
        identity.bandType = 4;
        identity.frequencyType = 0;
        identity.txPowerType = 50;
        return identity;
    }
    void WriteTemplate(const std::string& text) {
        std::filesystem::create_directories(dir.File("Alignment Data"));
        dir.Write(std::string("Alignment Data/") + kTemplateName, text);
    }
    void WriteFullTemplate() {
        WriteTemplate(LegacyBlock(1, 16, 1) + LegacyBlock(2, 32, 2) + LegacyBlock(3, 576, 3) +
                      LegacyBlock(4, 10240, 4));
    }
    void StartAlignmentRadio(SimulatedRadio radio = PatternedRadio(TemplateIdentity())) {
        StartRadio(SwitchedOn(50), std::move(radio));
        command = std::make_unique<HSComCommandRetry>(kPort, 460800);
    }
    bool RunJob(int job) {
        record = {};
        HSCommunicationEvent event(command.get());
        return event.RunTransferJob(job, document.Image());
    }

    LegacyDataImage legacy;
    JobMessageBoxes boxes;
    std::unique_ptr<HSComCommandRetry> command;
};

TEST_F(AlignmentJobTest, StartReadsTheAlignmentDataAndLeavesTheRadioInReceiveWithThePortOpen) {
    WriteFullTemplate();
    StartAlignmentRadio();
    ASSERT_TRUE(RunJob(kJobAlignmentStart));

    EXPECT_TRUE(command->IsOpen());
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(record.caption, 6);
    EXPECT_EQ(record.ShownResult(), 0);
    EXPECT_TRUE(record.closed);
    EXPECT_EQ(record.succeeded, 1);
    EXPECT_EQ(Requests(RadioSimulator::kAlignmentModeByte).size(), 1u);
    EXPECT_TRUE(Requests(kEndClone).empty());
    for (std::uint16_t id : {1, 3, 5, 6, 24, 82, 83, 99, 186})
        EXPECT_EQ(DocumentBlock(id), RadioBlock(id)) << id;
    // The template's first channel is what the radio was tuned to.
    std::vector<std::uint8_t> firstChannel(legacy.bytes + kChannelDataOffset,
                                           legacy.bytes + kChannelDataOffset + 64);
    EXPECT_EQ(firstChannel[1], (4 + 7) & 0xFF);
    simulator->WithRadio([&](SimulatedRadio& radio) {
        EXPECT_TRUE(
            std::equal(firstChannel.begin(), firstChannel.end(), radio.Alignment().channelRecord.begin()));
    });
    const std::vector<RequestRecord> all = simulator->Requests();
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[all.size() - 2].command, kWriteChannel);
    EXPECT_EQ(all.back().command, kRxRequest);
    EXPECT_EQ(legacy.bytes[0], 1); // the whole template came into the document's legacy image

    // OK in the alignment menu: the results go back on the same port.
    ASSERT_TRUE(RunJob(kJobAlignmentEndOk));
    EXPECT_EQ(Ids(kWrite), (std::vector<int>{6, 82, 83}));
    // The blocks written are the radio's in the job's image.
    for (std::uint16_t id : {6, 82, 83}) {
        EXPECT_TRUE(document.Image()->selected.Has(id)) << id;
        EXPECT_TRUE(document.Image()->Holds(id)) << id;
    }
    EXPECT_EQ(record.ShownResult(), kResultAlignmentCompleted);
    EXPECT_EQ(record.caption, 6);
    EXPECT_EQ(record.statuses, (std::vector<int>{kStatusDownloading}));
    EXPECT_EQ(FinalRequest(*simulator).command, kEndClone);
    EXPECT_FALSE(command->IsOpen());
}

TEST_F(AlignmentJobTest, CancelInTheMenuOnlyEndsTheExchange) {
    WriteFullTemplate();
    StartAlignmentRadio();
    ASSERT_TRUE(RunJob(kJobAlignmentStart));
    simulator->ClearRequests();
    EXPECT_FALSE(RunJob(kJobAlignmentEndCancel));
    const std::vector<RequestRecord> all = simulator->Requests();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].command, kEndClone);
    EXPECT_EQ(record.ShownResult(), 0);
    EXPECT_FALSE(command->IsOpen());
}

// The end writes the PC programming information, then the two alignment
// blocks. A radio that took some of the alignment's blocks before a write
// failed is left with part of the new alignment beside the old: the end
// says so, and what completes it; where the failed write went unanswered
// the radio may have taken it, and the end says it may. The information
// alone aligns nothing: a radio that took only it keeps the plain error.
TEST_F(AlignmentJobTest, AnEndThatFailsPartWaySaysTheRadioHoldsPartOfTheAlignment) {
    WriteFullTemplate();
    constexpr unsigned kNone = 0;
    const struct {
        const char* fault;
        unsigned text;
        bool new82; // the radio holds the new block 82 at the end
        bool new83;
    } cases[] = {
        {"noanswer:cmd=F4:id=6", kNone, false, false},
        {"nak:cmd=F4:id=82", kNone, false, false},
        {"noanswer:cmd=F4:id=82", IDS_ALIGNMENT_PART_MAY_BE_WRITTEN, false, false},
        {"nak:cmd=F4:id=83", IDS_ALIGNMENT_PART_WRITTEN, true, false},
        {"noanswer:cmd=F4:id=83", IDS_ALIGNMENT_PART_MAY_BE_WRITTEN, true, false},
        // The radio took block 83 and its answer lost a byte.
        {"dropbyte:cmd=F4:id=83", IDS_ALIGNMENT_PART_MAY_BE_WRITTEN, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        StartAlignmentRadio();
        ASSERT_TRUE(RunJob(kJobAlignmentStart));
        const std::vector<std::uint8_t> old82 = RadioBlock(82);
        const std::vector<std::uint8_t> old83 = RadioBlock(83);
        for (std::uint16_t id : {82, 83})
            std::memset(GetDataAddr(id, document.Image()) + 2, 0xA5, 16); // what the screens set
        simulator->AddFault(Fault(c.fault));

        EXPECT_FALSE(RunJob(kJobAlignmentEndOk));
        EXPECT_EQ(record.ShownResult(), kResultCommunicationError);
        EXPECT_EQ(record.resultText, c.text == kNone ? "" : "\n#" + std::to_string(c.text));
        EXPECT_EQ(RadioBlock(82), c.new82 ? DocumentBlock(82) : old82);
        EXPECT_EQ(RadioBlock(83), c.new83 ? DocumentBlock(83) : old83);
        EXPECT_FALSE(command->IsOpen());
        simulator->Stop();
    }
}

struct TemplateCase {
    const char* name;
    RadioIdentity identity;
    std::string templateText;
};

TEST_F(AlignmentJobTest, WithoutAUsableTemplateTheRadioIsReleasedBeforeAnyChannelIsSent) {
    RadioIdentity noTemplate = TemplateIdentity();
    noTemplate.bandType = 1; // no row for product 0, band 1, frequency 0
    const TemplateCase cases[] = {
        {"no template for the radio", noTemplate, LegacyBlock(4, 10240, 4)},
        {"template file missing", TemplateIdentity(), ""},
        {"template without its channel block", TemplateIdentity(), LegacyBlock(1, 16, 1)},
        {"channel block cut short", TemplateIdentity(), LegacyBlock(4, 100, 4)},
    };
    for (const TemplateCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir.File("Alignment Data"));
        if (!c.templateText.empty())
            WriteTemplate(c.templateText);
        StartAlignmentRadio(PatternedRadio(c.identity));
        const std::size_t boxesBefore = boxes.Texts().size();
        EXPECT_FALSE(RunJob(kJobAlignmentStart));
        ASSERT_EQ(boxes.Texts().size(), boxesBefore + 1);
        const MessageBoxRequest box = boxes.Shown().back();
        EXPECT_EQ(box.text, "#33055");
        EXPECT_EQ(box.style, MB_OK | MB_ICONEXCLAMATION);
        EXPECT_EQ(record.ShownResult(), 0);
        EXPECT_TRUE(Requests(kWriteChannel).empty());
        EXPECT_EQ(FinalRequest(*simulator).command, kEndClone);
        EXPECT_FALSE(command->IsOpen());
        EXPECT_EQ(legacy.bytes[kChannelDataOffset], 0x5A); // the document's legacy image is unchanged
    }
}

TEST_F(AlignmentJobTest, WithoutALegacyImageNothingIsOpened) {
    SetDocumentLegacyImage(nullptr);
    StartAlignmentRadio();
    EXPECT_FALSE(RunJob(kJobAlignmentStart));
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"#33055"}));
    EXPECT_TRUE(record.closed);
    EXPECT_EQ(record.caption, -1);
    EXPECT_TRUE(simulator->Requests().empty());
    EXPECT_FALSE(command->IsOpen());
}

TEST_F(AlignmentJobTest, ARadioOfAnotherProductIsRefused) {
    WriteFullTemplate();
    const std::pair<int, std::function<void(SimulatedRadio&)>> cases[] = {
        {kResultProductTypeMismatched, [](SimulatedRadio& r) { r.DataBlock(1)[4] = 0; }},
        {kResultProductTypeMismatched, [](SimulatedRadio& r) { r.DataBlock(3)[0] = 3; }},
        {kResultProductTypeMismatched2, [](SimulatedRadio& r) { r.DataBlock(1)[5] = 1; }},
    };
    for (const auto& [result, change] : cases) {
        SimulatedRadio radio = PatternedRadio(TemplateIdentity());
        change(radio);
        StartAlignmentRadio(std::move(radio));
        EXPECT_FALSE(RunJob(kJobAlignmentStart));
        EXPECT_EQ(record.ShownResult(), result);
        EXPECT_TRUE(Requests(kWriteChannel).empty());
        EXPECT_EQ(FinalRequest(*simulator).command, kEndClone);
    }
}

TEST_F(AlignmentJobTest, AFailedChannelWriteOrReceiveRequestIsACommunicationError) {
    WriteFullTemplate();
    for (const char* fault : {"nak:cmd=60", "nak:cmd=35", "noanswer:cmd=F3:id=186"}) {
        SCOPED_TRACE(fault);
        SimulatorOptions options = SwitchedOn(50, {fault});
        StartRadio(options, PatternedRadio(TemplateIdentity()));
        command = std::make_unique<HSComCommandRetry>(kPort, 460800);
        EXPECT_FALSE(RunJob(kJobAlignmentStart));
        EXPECT_EQ(record.ShownResult(), kResultCommunicationError);
        EXPECT_EQ(FinalRequest(*simulator).command, kEndClone);
        EXPECT_FALSE(command->IsOpen());
    }
}

// Every block the alignment reads at its start decides or goes back to the
// radio: the identity its product, password and template rest on, the data
// its screens show and what it writes back at its end. A refusal that
// passes when asked again starts it as usual; one that stands starts
// nothing, asks for no password and names no missing template, so that no
// blank goes back to the radio. The image it reads into already holds this
// radio's identity: nothing the checks would find wrong, so only the
// refusal stops it.
TEST_F(AlignmentJobTest, ARadioThatRefusesWhatTheAlignmentReadsIsNotAligned) {
    WriteFullTemplate();
    const struct {
        const char* fault;
        bool starts;
    } cases[] = {
        {"nak:cmd=F3:id=83:times=2", true}, {"nak:cmd=F3:id=83", false}, {"nak:cmd=F3:id=6", false},
        {"nak:cmd=F3:id=1", false},         {"nak:cmd=F3:id=3", false},  {"nak:cmd=F3:id=5", false},
        {"nak:cmd=F3:id=24", false},        {"nak:cmd=F3:id=82", false}, {"nak:cmd=F3:id=99", false},
        {"nak:cmd=F3:id=186", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        SimulatorOptions options = SwitchedOn(50, {c.fault});
        StartRadio(options, PatternedRadio(TemplateIdentity()));
        for (std::uint16_t id : {1, 3, 5, 6, 24, 82, 83, 99, 186})
            WriteDataBlock(id, document.Image(), RadioBlock(id).data());
        command = std::make_unique<HSComCommandRetry>(kPort, 460800);
        EXPECT_EQ(RunJob(kJobAlignmentStart), c.starts);
        EXPECT_EQ(record.ShownResult(), c.starts ? 0 : kResultRadioRefusedKeptData);
        EXPECT_TRUE(boxes.Texts().empty());
        EXPECT_TRUE(record.passwordPrompts == 0);
        EXPECT_EQ(Requests(kWriteChannel).empty(), !c.starts);
        if (c.starts) {
            EXPECT_EQ(DocumentBlock(83), RadioBlock(83));
            RunJob(kJobAlignmentEndCancel);
        } else {
            EXPECT_EQ(FinalRequest(*simulator).command, kEndClone);
        }
        simulator->Stop();
    }
}

} // namespace
