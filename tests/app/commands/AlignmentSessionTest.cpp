// Radio > Alignment through the real program against the simulated radio
// on a pseudo-terminal (COM 7 by the ports file), with the sample alignment
// templates the build makes beside the program.
#include "RadioAtPortFixture.h"

#include "alignment/screens/CCHBaseFrequency.h"
#include "alignment/screens/CCHBaseMaxDev.h"
#include "alignment/screens/CCHBaseSubAudioDialog.h"
#include "alignment/screens/CCHBaseTxPower.h"
#include "alignment/screens/CCHBaseVOX.h"
#include "alignment/screens/CCHBaselineADJ.h"
#include "data/channels/AllocationBits.h"
#include "tools/radiosim/link/RequestLog.h"

#include "support/ListItems.h"

#include <algorithm>
#include <cstring>

namespace {

using Lines = std::vector<std::string>;

constexpr UINT kAlignment = 32859;
constexpr UINT kPasswordPrompt = 609;
// The sample template of this radio (hvc.v482) starts at 136 MHz.
const std::string kFirstChannel = "WriteChannel rx=136000000 tx=136000000";

class AlignmentSessionTest : public RadioAtPortFixture {
protected:
    void SetUp() override {
        RadioAtPortFixture::SetUp();
        std::filesystem::copy(std::string(HS_DEFAULT_FILES_DIR) + "/Alignment Data",
                              dir.File("Alignment Data"));
        ASSERT_TRUE(Start());
        g_ComPort = kPort;
    }
    // A radio holding the VHF variant's default data (a portable VHF radio:
    // its template is hvc.v482) with the programming password 000000, as the
    // README has one started.
    SimulatedRadio VhfRadio() {
        SimulatedRadio radio;
        std::string error;
        EXPECT_TRUE(radio.LoadMemory(dir.File("default_kpr480v.h730"), error)) << error;
        radio.SetPassword({0, 0, 0, 0, 0, 0});
        return radio;
    }
    // Job 8 with the password prompt answered.
    void ExpectAlignmentStart() {
        ExpectJob();
        modal.Expect(kPasswordPrompt, [](CDialog& d) {
            UserInput::Type(d.GetDlgItem(2301), "000000");
            UserInput::Click(d.GetDlgItem(IDOK));
        });
    }
    // A radio that switches on as the port opens, with the fault given (none: empty).
    static SimulatorOptions SwitchingOn(const std::string& fault = {}) {
        SimulatorOptions options;
        options.powerOnAfterMs = 50;
        if (!fault.empty())
            options.faults.push_back(Fault(fault));
        return options;
    }
    Lines Received() {
        Lines lines;
        for (const RequestRecord& r : simulator->Requests())
            lines.push_back(RequestLog::Describe(r));
        simulator->ClearRequests();
        return lines;
    }
    static bool Has(const Lines& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    void Align() { frame->SendMessage(WM_COMMAND, MAKEWPARAM(kAlignment, 0), 0); }
    std::vector<std::uint8_t> DocumentImage() {
        const std::uint8_t* bytes = Doc()->GetWorkingImage()->bytes;
        return std::vector<std::uint8_t>(bytes, bytes + RadioDataImage::kSize);
    }
};

TEST_F(AlignmentSessionTest, TheMenuOpensOnTheTemplatesFirstChannelAndItsScreensOnTheirOwn) {
    StartRadio(VhfRadio(), SwitchingOn());
    const std::vector<std::uint8_t> before = DocumentImage();
    const bool modified = Doc()->IsModified();
    ExpectAlignmentStart();
    modal.Expect(CCHBaselineADJ::IDD, [&](CDialog& menu) {
        const Lines start = Received();
        for (int id : {1, 3, 5, 6, 24, 82, 83, 99, 186})
            EXPECT_TRUE(std::any_of(start.begin(), start.end(), [&](const std::string& line) {
                return line.starts_with("DataSpecialRead id=" + std::to_string(id) + " ");
            })) << id;
        ASSERT_GE(start.size(), 2u);
        EXPECT_EQ((Lines{start[start.size() - 2], start.back()}), (Lines{kFirstChannel, "RxRequest"}));

        modal.Expect(CCHBaseMaxDev::IDD, [&](CDialog& screen) {
            EXPECT_EQ(screen.GetWindowText(), "Max Deviation (Wide) Alignment");
            EXPECT_EQ(screen.GetDlgItemText(2001), "136.00000");
            UserInput::Click(screen.GetDlgItem(IDCANCEL));
        });
        UserInput::Click(menu.GetDlgItem(2409));
        const Lines screen = Received();
        ASSERT_GE(screen.size(), 2u);
        EXPECT_EQ((Lines{screen[0], screen[1]}), (Lines{kFirstChannel, "RxRequest"}));

        messageBoxes.Answer(IDOK); // "Do you finish Alignment feature?"
        ExpectJob();
        UserInput::Click(menu.GetDlgItem(IDCANCEL));
    });
    Align();
    EXPECT_EQ(modal.Handled(), 5);
    EXPECT_EQ(Received(), (Lines{"EndCloneSession"}));
    // The alignment changed the radio only.
    EXPECT_EQ(DocumentImage(), before);
    EXPECT_EQ(Doc()->IsModified(), modified);
}

std::vector<std::uint8_t> Bytes(std::span<const std::uint8_t> block) {
    return {block.begin(), block.end()};
}

std::uint16_t WordAt(const std::vector<std::uint8_t>& block, std::size_t offset) {
    return static_cast<std::uint16_t>(block[offset] | block[offset + 1] << 8);
}

// Four screens change the alignment data; the menu's OK writes what they
// left in its image, which the screens wrote into the radio's RAM as they
// closed, and then ends the exchange.
TEST_F(AlignmentSessionTest, AWholeSessionWritesWhatTheScreensLeftAndLeavesTheDocument) {
    StartRadio(VhfRadio(), SwitchingOn());
    const std::vector<std::uint8_t> before = DocumentImage();
    const bool modified = Doc()->IsModified();
    std::vector<std::uint8_t> radioInformation = RadioBlock(6);
    const auto typeAndEnter = [](CDialog& d, int id, const char* text) {
        UserInput::Type(d.GetDlgItem(id), text);
        UserInput::Key(Qt::Key_Return);
    };
    ExpectAlignmentStart();
    modal.Expect(CCHBaselineADJ::IDD, [&](CDialog& menu) {
        modal.Expect<CCHBaseFrequency>([&](CDialog& d) {
            typeAndEnter(d, 2301, "1234");
            UserInput::Click(d.GetDlgItem(IDOK));
        });
        UserInput::Click(menu.GetDlgItem(2404));
        modal.Expect<CCHBaseTxPower>([&](CDialog& d) {
            typeAndEnter(d, 2301 + 7, "155"); // a base point in every band
            UserInput::Click(d.GetDlgItem(IDOK));
        });
        UserInput::Click(menu.GetDlgItem(2405));
        modal.Expect<CCHBaseSubAudioDialog>([&](CDialog& d) {
            typeAndEnter(d, 2301, "1.00");
            UserInput::Click(d.GetDlgItem(IDOK));
        });
        UserInput::Click(menu.GetDlgItem(2414));
        modal.Expect<CCHBaseVOX>([&](CDialog& d) {
            UserInput::Type(d.GetDlgItem(2301), "ABCD");
            UserInput::Click(d.GetDlgItem(IDOK));
        });
        UserInput::Click(menu.GetDlgItem(2420));
        Received();

        messageBoxes.Answer(IDOK); // "Do you finish Alignment feature?"
        ExpectJob();
        messageBoxes.Answer(IDOK); // "Alignment is completed!"
        UserInput::Click(menu.GetDlgItem(IDOK));
    });
    Align();
    EXPECT_EQ(modal.Handled(), 8); // jobs 8 and 9, the password, the menu and its four screens
    Lines written;
    for (const std::string& line : Received())
        if (line.starts_with("DataSpecialWrite") || line == "EndCloneSession")
            written.push_back(line.substr(0, line.find(" offset")));
    EXPECT_EQ(written, (Lines{"DataSpecialWrite id=6", "DataSpecialWrite id=82", "DataSpecialWrite id=83",
                              "EndCloneSession"}));
    simulator->WithRadio([&](SimulatedRadio& radio) {
        const std::vector<std::uint8_t> points = Bytes(radio.DataBlock(82));
        const std::vector<std::uint8_t> settings = Bytes(radio.DataBlock(83));
        EXPECT_EQ(points, radio.Alignment().ramBlocks[82]);   // as the sub-audio screen left them
        EXPECT_EQ(settings, radio.Alignment().ramBlocks[83]); // as the sequential-tone screen left them
        EXPECT_EQ(WordAt(points, 96 * 7 + 8), 0x155);
        EXPECT_EQ(WordAt(settings, 2), 0x1234);
        EXPECT_EQ(WordAt(settings, 22), CCHBaseSubAudioDialog::LevelToWord(100));
        EXPECT_EQ(WordAt(settings, 16), 0xABCD);
        unsigned sum = 0;
        for (std::size_t i = 2; i < settings.size(); ++i)
            sum += settings[i];
        EXPECT_EQ(WordAt(settings, 0), sum & 0xFFFF);
        // The TX power screen's OK: the image no longer counts as written
        // by the PC programming.
        radioInformation[6] &= 0xFE;
        EXPECT_EQ(Bytes(radio.DataBlock(6)), radioInformation);
    });
    EXPECT_EQ(DocumentImage(), before);
    EXPECT_EQ(Doc()->IsModified(), modified);
}

// The alignment reads and writes back on a copy of the data that the
// document never takes: the document's flags stay as they were, so data
// opened from a file without the PC programming information still leave
// the radio its destination at the next Download.
TEST_F(AlignmentSessionTest, TheDocumentKeepsItsFlagsAndTheNextDownloadTheRadiosDestination) {
    constexpr std::uint16_t kProgrammingInformation = 6;
    constexpr std::size_t kDestinationByte = 8;
    SimulatedRadio radio = VhfRadio();
    radio.SetDestination(7);
    StartRadio(std::move(radio), SwitchingOn());
    ASSERT_EQ(Doc()->OpenDataFile(dir.File("default_kpr480v.h730"), 0), 1); // the radio's variant
    SetChAllocBit(Doc()->GetWorkingImage(), 0, 0); // channel 1 in use: the Download goes ahead
    Doc()->GetWorkingImage()->selected.Remove(kProgrammingInformation);
    const std::string path = dir.File("without6.h730");
    fileDialogs.Answer(path);
    Doc()->OnFileSaveAs();
    ASSERT_EQ(Doc()->OpenDataFile(path, 0), 1);
    const DataTypeSet held = Doc()->GetWorkingImage()->held;
    const DataTypeSet selected = Doc()->GetWorkingImage()->selected;
    ASSERT_FALSE(held.Has(kProgrammingInformation));
    const std::vector<std::uint8_t> radioBlock = RadioBlock(kProgrammingInformation);
    ASSERT_EQ(radioBlock[kDestinationByte], 7);

    ExpectAlignmentStart();
    modal.Expect(CCHBaselineADJ::IDD, [&](CDialog& menu) {
        messageBoxes.Answer(IDOK); // "Do you finish Alignment feature?"
        ExpectJob();
        messageBoxes.Answer(IDOK); // "Alignment is completed!"
        UserInput::Click(menu.GetDlgItem(IDOK));
    });
    Align();
    ASSERT_TRUE(Has(Received(), "EndCloneSession"));
    EXPECT_EQ(Doc()->GetWorkingImage()->held, held);
    EXPECT_EQ(Doc()->GetWorkingImage()->selected, selected);

    Download();
    ASSERT_EQ(messageBoxes.Last().text.rfind("Download is Completed!", 0), 0u);
    const std::vector<std::uint8_t> after = RadioBlock(kProgrammingInformation);
    EXPECT_EQ(after[kDestinationByte], 7);
    // The document now holds what the Download read of the radio.
    const std::uint8_t* taken = GetDataAddr(kProgrammingInformation, Doc()->GetWorkingImage());
    EXPECT_EQ(std::vector<std::uint8_t>(taken, taken + after.size()), after);
    EXPECT_TRUE(Doc()->GetWorkingImage()->Holds(kProgrammingInformation));
}

TEST_F(AlignmentSessionTest, ARadioWithoutATemplateGetsNoMenu) {
    RadioIdentity identity;
    identity.productType = 1; // no template
    StartRadio(SimulatedRadio(identity), SwitchingOn());
    ExpectJob();
    messageBoxes.Answer(IDOK);
    Align();
    EXPECT_EQ(messageBoxes.Records().at(0).text, "File Not Found!\nThere is no corresponding alignment "
                                                 "file.\nUpdate the HS730 PC programming software.");
    EXPECT_EQ(LastItem(Received()), "EndCloneSession");
    EXPECT_EQ(modal.Handled(), 1); // the progress dialog only
}

TEST_F(AlignmentSessionTest, ARefusedChannelOpensNoScreen) {
    StartRadio(VhfRadio(),
               SwitchingOn("nak:cmd=60:skip=1")); // job 8's WriteChannel passes, the menu's is refused
    ExpectAlignmentStart();
    modal.Expect(CCHBaselineADJ::IDD, [&](CDialog& menu) {
        Received();
        messageBoxes.Answer(IDOK);
        UserInput::Click(menu.GetDlgItem(2409));
        EXPECT_EQ(messageBoxes.Last().text, "Cmd Request Error!");
        EXPECT_EQ(messageBoxes.Last().caption, "Error");
        EXPECT_EQ(Received(), Lines(3, kFirstChannel)); // three tries, no RxRequest
        messageBoxes.Answer(IDOK);
        ExpectJob();
        UserInput::Click(menu.GetDlgItem(IDCANCEL));
    });
    Align();
    EXPECT_EQ(modal.Handled(), 4); // no screen opened
}

} // namespace
