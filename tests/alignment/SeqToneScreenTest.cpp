// The sequential tone deviation, typed as a new value: opened from the
// alignment menu against the simulated radio.
#include "AlignmentFixture.h"

#include "alignment/screens/CCHBaseVOX.h"

namespace {

using Lines = std::vector<std::string>;

// Lies between the DTMF word 204682 and the DCS word 204686 that the sub-audio screen tests use;
// neighbouring levels are two apart.
constexpr std::size_t kSeqToneWord = 204684;
constexpr int kSeqToneButton = 2420;

class SeqToneScreenTest : public AlignmentFixture {
protected:
    void Open(CDialog& menu, std::function<void(CCHBaseVOX&)> work) {
        OpenScreen<CCHBaseVOX>(menu, kSeqToneButton, std::move(work));
    }
    static bool OkEnabled(CDialog& d) { return d.GetDlgItem(IDOK)->IsWindowEnabled(); }
};

TEST_F(SeqToneScreenTest, OkTakesATypedHexValueAndWritesTheDspSettings) {
    StartRadio();
    SetDspWord(kSeqToneWord, 0xDA3E);
    RunMenu([&](CCHBaselineADJ& menu) {
        Open(menu, [&](CCHBaseVOX& d) {
            // Received() hands over only the requests that came in since its last call, so each
            // check covers just the step before it.
            EXPECT_EQ(Received(), Lines{}); // no channel for this screen
            EXPECT_EQ(d.GetWindowText(), "Sequential Tone Deviation Alignment");
            // 2801 shows the stored word in hexadecimal, while the edit 2301 starts empty, and OK
            // stays disabled until it holds a digit.
            EXPECT_EQ(d.GetDlgItemText(2801), "DA3E");
            EXPECT_EQ(d.GetDlgItemText(2301), "");
            EXPECT_FALSE(OkEnabled(d));
            UserInput::Type(d.GetDlgItem(2301), "f");
            EXPECT_TRUE(OkEnabled(d));
            UserInput::Key(Qt::Key_Backspace);
            EXPECT_FALSE(OkEnabled(d));
            UserInput::Type(d.GetDlgItem(2301), "G-"); // not hexadecimal digits
            EXPECT_FALSE(OkEnabled(d));
            UserInput::Type(d.GetDlgItem(2301), "FFFF0");
            EXPECT_EQ(d.GetDlgItemText(2301), "FFFF"); // no fifth digit
            UserInput::Key(Qt::Key_Return);
            EXPECT_FALSE(d.HasEnded());
            SaveScreenshot(d, "hs730_seq_tone_alignment.png");
            UserInput::Click(d.GetDlgItem(IDOK));
        });
        // One changed word still sends the whole of block 83, and AdjDataSetRequest follows only
        // after that write.
        EXPECT_EQ(Received(), (Lines{"DataRamWrite id=83 offset=0 length=256", "AdjDataSetRequest"}));
        menu.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(DspWord(kSeqToneWord), 0xFFFF);
    // The word went from 0xDA3E to 0xFFFF, so a checksum left as it was would no longer match.
    EXPECT_TRUE(DspChecksumHolds());
    // The request line shows only id, offset and length; comparing the radio's block with the
    // image proves that the bytes arrived too.
    simulator->WithRadio(
        [&](SimulatedRadio& radio) { EXPECT_EQ(radio.Alignment().ramBlocks[83], Block(83, 256)); });
}

TEST_F(SeqToneScreenTest, CancelSendsNothingAndLeavesTheValue) {
    StartRadio();
    SetDspWord(kSeqToneWord, 0x1234);
    RunMenu([&](CCHBaselineADJ& menu) {
        Open(menu, [&](CCHBaseVOX& d) {
            // Four valid digits, so it is Cancel and not a rejected text that keeps 0x1234.
            UserInput::Type(d.GetDlgItem(2301), "ABCD");
            UserInput::Click(d.GetDlgItem(IDCANCEL));
        });
        EXPECT_EQ(Received(), Lines{});
        menu.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(DspWord(kSeqToneWord), 0x1234);
}

// The image copy keeps the new value when the radio refuses it: the menu's
// OK writes it once more.
TEST_F(SeqToneScreenTest, ARefusedWriteIsReportedOnceAndTheValueStaysInTheImage) {
    StartRadio(InCloneMode({"nak:cmd=61"}));
    RunMenu([&](CCHBaselineADJ& menu) {
        Open(menu, [&](CCHBaseVOX& d) {
            // The answer is set before the click because the box comes up while OK is still being
            // handled.
            messageBoxes.Answer(IDOK);
            UserInput::Type(d.GetDlgItem(2301), "5");
            UserInput::Click(d.GetDlgItem(IDOK));
            EXPECT_EQ(messageBoxes.Records().size(), 1u);
            EXPECT_EQ(messageBoxes.Last().text, "Cmd Request Error!");
        });
        // The refused write is sent three times in all before the single message box, and the
        // closing request is then left out.
        EXPECT_EQ(Received(), Lines(3, "DataRamWrite id=83 offset=0 length=256")); // no AdjDataSetRequest
        menu.EndDialog(IDCANCEL);
    });
    // A single typed digit is a complete value: "5" is stored as 0x0005.
    EXPECT_EQ(DspWord(kSeqToneWord), 0x0005);
}

} // namespace
