// The TX power screens (high and low), opened from the alignment menu
// against the simulated radio: their alignment channels and 10-bit values,
// the power register while transmitting, and what OK writes and what the
// menu makes of it.
#include "AlignmentFixture.h"

#include "alignment/screens/CCHBaseTxPower.h"
#include "platform/win/controls/CScrollBar.h"

namespace {

using Lines = std::vector<std::string>;

constexpr std::size_t kPcProgrammingByte6 = 119238;

struct KindCase {
    int button;
    const char* title;
    int firstRecord;
    int valueOffset;
    const char* defaultText; // the kind's default, in hexadecimal
};

const KindCase kHigh{2405, "TX High Power Alignment", 128, 8, "255"};
const KindCase kLow{2407, "TX Low Power Alignment", 32, 12, "AA"};

class TxPowerScreenTest : public AlignmentFixture {
protected:
    void SetUp() override {
        AlignmentFixture::SetUp();
        for (int p = 0; p < 17; ++p)
            for (const KindCase& k : {kHigh, kLow})
                SetPointWord(p, k.valueOffset, static_cast<std::uint16_t>(0x100 + p));
    }
    void Open(CDialog& menu, const KindCase& k, std::function<void(CCHBaseTxPower&)> work) {
        OpenScreen<CCHBaseTxPower>(menu, k.button, std::move(work));
    }
    static std::string Text(CDialog& d, int id) { return d.GetDlgItemText(id); }
};

// A stored word outside the 10 bits shows as the kind's default and is
// written back as the default; only OK clears the PC-programmed flag.
TEST_F(TxPowerScreenTest, EachKindShowsItsChannelsAndValuesAndOkWritesThePointsOnly) {
    StartRadio();
    for (const KindCase& k : {kHigh, kLow}) {
        SetPointWord(3, k.valueOffset, 0x400);
        image()->bytes[kPcProgrammingByte6] = 0xFF;
        RunMenu([&](CCHBaselineADJ& menu) {
            Open(menu, k, [&](CCHBaseTxPower& d) {
                EXPECT_EQ(d.GetWindowText(), k.title);
                for (int i = 0; i < 17; ++i) {
                    EXPECT_EQ(Text(d, 1420 + i), std::to_string(i + 1)) << k.title;
                    EXPECT_EQ(Text(d, 2001 + i), std::to_string(400 + k.firstRecord + i) + ".00000")
                        << k.title;
                }
                EXPECT_EQ(Text(d, 2301 + 2), "102");
                EXPECT_EQ(Text(d, 2301 + 3), k.defaultText);
                for (int id = 1450; id <= 1454; ++id)
                    EXPECT_EQ(Text(d, id), (Lines{"0", "FF", "1FF", "2FF", "3FF"}[id - 1450]));
                for (int id : {3202, 3203, 2801, 2802, 1121, 2806})
                    EXPECT_FALSE(d.GetDlgItem(id)->IsWindowVisible()) << id;
                int lowest = 0, highest = 0;
                static_cast<CScrollBar*>(d.GetDlgItem(1311))->GetScrollRange(&lowest, &highest);
                EXPECT_EQ(std::make_pair(lowest, highest), std::make_pair(0, 1023));
                UserInput::Click(d.GetDlgItem(IDCANCEL));
            });
            // The menu, the Basic mode's first base point and the screen's
            // point 0 tune the radio to the first channel; Cancel receives.
            const std::string tune = WriteChannelOf(k.firstRecord);
            EXPECT_EQ(Received(),
                      (Lines{tune, "RxRequest", tune, "RxRequest", tune, "RxRequest", "RxRequest"}));
            EXPECT_EQ(PointWord(3, k.valueOffset), 0x400);
            EXPECT_EQ(image()->bytes[kPcProgrammingByte6], 0xFF);

            Open(menu, k, [&](CCHBaseTxPower& d) {
                if (k.button == kHigh.button) {
                    SaveScreenshot(d, "hs730_tx_power_alignment.png");
                }
                Received();
                UserInput::Click(d.GetDlgItem(IDOK));
            });
            EXPECT_EQ(Received(),
                      (Lines{"RxRequest", "DataRamWrite id=82 offset=0 length=1632", "AdjDataSetRequest"}));
            EXPECT_EQ(PointWord(3, k.valueOffset), k.button == kHigh.button ? 597 : 170);
            EXPECT_EQ(PointWord(4, k.valueOffset), 0x104);
            EXPECT_EQ(image()->bytes[kPcProgrammingByte6], 0xFE);
            simulator->WithRadio(
                [&](SimulatedRadio& radio) { EXPECT_EQ(radio.Alignment().ramBlocks[82], Block(82, 1632)); });
            menu.EndDialog(IDCANCEL);
        });
    }
}

TEST_F(TxPowerScreenTest, WhileTransmittingThePowerRegisterFollowsThePointAndKeepsItsUpperBits) {
    SimulatedRadio radio;
    radio.Alignment().varnoke[0x209] = 0xA7FF;
    StartRadio(InCloneMode(), std::move(radio));
    SetPointWord(0, 8, 0x155);
    RunMenu([&](CCHBaselineADJ& menu) {
        Open(menu, kHigh, [&](CCHBaseTxPower& d) {
            Received();
            UserInput::Click(d.GetDlgItem(2401));
            // No test tone and no live value: the power itself is the value.
            EXPECT_EQ(Received(), (Lines{WriteChannelOf(128), "RxRequest", "TxRequest value=0",
                                         "VarnokeGet reg=0x0209", "VarnokeChange reg=0x0209 value=0xA555"}));
            EXPECT_EQ(Text(d, 1134), "TX");
            UserInput::Key(Qt::Key_Right);
            EXPECT_EQ(Received(), (Lines{"VarnokeChange reg=0x0209 value=0xA556"}));
            UserInput::Key(Qt::Key_Space); // PTT released: the register stays
            EXPECT_EQ(Received(), (Lines{"RxRequest"}));
            UserInput::Click(d.GetDlgItem(IDCANCEL));
        });
        menu.EndDialog(IDCANCEL);
    });
    simulator->WithRadio([&](SimulatedRadio& r) { EXPECT_EQ(r.Alignment().varnoke[0x209], 0xA556); });
}

// Without a reading the register gets no upper bits, and the power is
// written only once a value changes.
TEST_F(TxPowerScreenTest, ARefusedRegisterReadLeavesTheUpperBitsClear) {
    SimulatedRadio radio;
    radio.Alignment().varnoke[0x209] = 0xA7FF;
    StartRadio(InCloneMode({"nak:cmd=4B"}), std::move(radio));
    SetPointWord(0, 8, 0x155);
    RunMenu([&](CCHBaselineADJ& menu) {
        Open(menu, kHigh, [&](CCHBaseTxPower& d) {
            Received();
            messageBoxes.Answer(IDOK);
            UserInput::Click(d.GetDlgItem(2401));
            EXPECT_EQ(messageBoxes.Records().size(), 1u);
            EXPECT_EQ(messageBoxes.Last().text, "Cmd Request Error!");
            EXPECT_EQ(Received(),
                      (Lines{WriteChannelOf(128), "RxRequest", "TxRequest value=0", "VarnokeGet reg=0x0209",
                             "VarnokeGet reg=0x0209", "VarnokeGet reg=0x0209"}));
            EXPECT_TRUE(d.IsTransmitting());
            UserInput::Key(Qt::Key_Right);
            EXPECT_EQ(Received(), (Lines{"VarnokeChange reg=0x0209 value=0x0156"}));
            UserInput::Key(Qt::Key_Space);
            UserInput::Click(d.GetDlgItem(IDCANCEL));
        });
        menu.EndDialog(IDCANCEL);
    });
}

// Three hexadecimal digits, at most 3FF; Enter applies and closes nothing.
TEST_F(TxPowerScreenTest, TypedValuesAreTenBitsInThreeHexDigits) {
    StartRadio();
    const struct {
        const char* typed;
        const char* shown;
        int value;
    } cases[] = {{"3FF", "3FF", 1023}, {"FFF", "3FF", 1023}, {"1234", "123", 0x123}, {"0", "0", 0}};
    RunMenu([&](CCHBaselineADJ& menu) {
        Open(menu, kLow, [&](CCHBaseTxPower& d) {
            for (const auto& c : cases) {
                TypeAndEnter(d, 2301, c.typed);
                EXPECT_EQ(Text(d, 2301), c.shown) << c.typed;
                EXPECT_EQ(static_cast<CScrollBar*>(d.GetDlgItem(1311))->GetScrollPos(), c.value) << c.typed;
                EXPECT_FALSE(d.HasEnded());
            }
            UserInput::Click(d.GetDlgItem(IDCANCEL));
        });
        menu.EndDialog(IDCANCEL);
    });
}

} // namespace
