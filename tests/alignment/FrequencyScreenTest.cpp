// The reference frequency screen, opened from the alignment menu against the
// simulated radio: the value on its reversed scroll bar, typed values and
// the page step the menu keeps, the live value while transmitting (after
// its pause, on the real clock), and what OK writes.
#include "AlignmentFixture.h"

#include "alignment/screens/CCHBaseFrequency.h"
#include "platform/win/controls/CScrollBar.h"

namespace {

using Lines = std::vector<std::string>;

constexpr std::size_t kFrequencyWord = 204670;
constexpr int kFrequencyButton = 2404;

class FrequencyScreenTest : public AlignmentFixture {
protected:
    void Open(CDialog& menu, std::function<void(CCHBaseFrequency&)> work) {
        OpenScreen<CCHBaseFrequency>(menu, kFrequencyButton, std::move(work));
    }
    static int BarPosition(CDialog& d) {
        return static_cast<CScrollBar*>(d.GetDlgItem(1311))->GetScrollPos();
    }
    static std::string Text(CDialog& d, int id) { return d.GetDlgItemText(id); }
    // The keyboard's way to the bar: a click into it would step it.
    static void FocusBar(CDialog& d) {
        d.GotoDlgCtrl(d.GetDlgItem(1311));
        UserInput::ProcessEvents();
    }
    static void PageRight(CDialog& d) {
        FocusBar(d);
        UserInput::Key(Qt::Key_PageDown);
    }
};

TEST_F(FrequencyScreenTest, TheBarRunsFromTheHighestValueOnTheLeftToTheLowestOnTheRight) {
    StartRadio();
    const struct {
        std::uint16_t stored;
        const char* text;
        int position;
    } cases[] = {
        {0x7FFF, "7FFF", -32768}, // the left end
        {0x8000, "8000", 32767},  // the right end
        {0xFFFF, "FFFF", 0},
        {0x0000, "0000", -1},
    };
    RunMenu([&](CCHBaselineADJ& menu) {
        for (const auto& c : cases) {
            SetDspWord(kFrequencyWord, c.stored);
            Open(menu, [&](CCHBaseFrequency& d) {
                // Only the menu tuned the radio: AlignmentPoint 20.
                EXPECT_EQ(Received(), (Lines{WriteChannelOf(19), "RxRequest"}));
                EXPECT_EQ(Text(d, 2301), c.text);
                EXPECT_EQ(BarPosition(d), c.position);
                EXPECT_EQ(d.GetValue(), static_cast<std::int16_t>(c.stored));
                UserInput::Click(d.GetDlgItem(IDCANCEL));
            });
            EXPECT_EQ(Received(), (Lines{"RxRequest"}));
        }
        Open(menu, [&](CCHBaseFrequency& d) {
            EXPECT_EQ(d.GetWindowText(), "Frequency Alignment");
            EXPECT_EQ(Text(d, 1420), "4");
            EXPECT_EQ(Text(d, 2001), "419.00000");
            int lowest = 0, highest = 0;
            static_cast<CScrollBar*>(d.GetDlgItem(1311))->GetScrollRange(&lowest, &highest);
            EXPECT_EQ(std::make_pair(lowest, highest), std::make_pair(-32768, 32767));
            for (int id = 1450; id <= 1454; ++id)
                EXPECT_EQ(Text(d, id), (Lines{"7FFF", "3FFF", "0000", "BFFF", "8000"}[id - 1450]));
            for (int id : {3202, 2302, 3101, 1121, 2801})
                EXPECT_FALSE(d.GetDlgItem(id)->IsWindowVisible()) << id;
            EXPECT_TRUE(d.GetDlgItem(2320)->IsWindowVisible());
            EXPECT_EQ(Text(d, 1134), "RX");
            SaveScreenshot(d, "hs730_frequency_alignment.png");
            UserInput::Click(d.GetDlgItem(IDCANCEL));
        });
        menu.EndDialog(IDCANCEL);
    });
}

// Four hexadecimal digits are a signed word; a text that is not a number
// leaves the value as it was. Enter applies the edit and closes nothing.
TEST_F(FrequencyScreenTest, TypedValuesAreFourHexDigitsOfASignedWord) {
    StartRadio();
    SetDspWord(kFrequencyWord, 0x0042);
    const struct {
        const char* typed;
        const char* shown;
        int value;
    } cases[] = {
        {"8000", "8000", -32768}, {"12345", "1234", 0x1234}, {"7fff", "7FFF", 32767},
        {"1", "0001", 1},         {"", "0001", 1},
    };
    RunMenu([&](CCHBaselineADJ& menu) {
        Open(menu, [&](CCHBaseFrequency& d) {
            for (const auto& c : cases) {
                UserInput::Type(d.GetDlgItem(2301), c.typed);
                if (*c.typed == '\0')
                    UserInput::Key(Qt::Key_Backspace);
                UserInput::Key(Qt::Key_Return);
                EXPECT_EQ(Text(d, 2301), c.shown) << c.typed;
                EXPECT_EQ(d.GetValue(), c.value) << c.typed;
                EXPECT_EQ(BarPosition(d), ~c.value) << c.typed;
                EXPECT_FALSE(d.HasEnded());
            }
            UserInput::Click(d.GetDlgItem(IDCANCEL));
        });
        menu.EndDialog(IDCANCEL);
    });
}

// A page click moves the value by the step; the step is the menu's while it
// is open and starts at 16 in every new session.
TEST_F(FrequencyScreenTest, TheStepCountIsKeptByTheMenuForItsSession) {
    StartRadio();
    SetDspWord(kFrequencyWord, 0);
    RunMenu([&](CCHBaselineADJ& menu) {
        Open(menu, [&](CCHBaseFrequency& d) {
            EXPECT_EQ(Text(d, 2320), "0010");
            PageRight(d);
            EXPECT_EQ(d.GetValue(), -16);
            TypeAndEnter(d, 2320, "100");
            EXPECT_EQ(Text(d, 2320), "0100");
            EXPECT_FALSE(d.HasEnded());
            PageRight(d);
            EXPECT_EQ(d.GetValue(), -16 - 256);
            EXPECT_EQ(Text(d, 2301), "FEF0");
            UserInput::Click(d.GetDlgItem(IDCANCEL));
        });
        EXPECT_EQ(menu.GetAlignmentScreenStep(), 256);
        Open(menu, [&](CCHBaseFrequency& d) {
            EXPECT_EQ(Text(d, 2320), "0100");
            const struct {
                const char* typed;
                const char* shown;
            } steps[] = {{"0", "0001"}, {"FFFF", "1000"}, {"", "1000"}};
            for (const auto& s : steps) {
                UserInput::Type(d.GetDlgItem(2320), s.typed);
                if (*s.typed == '\0')
                    UserInput::Key(Qt::Key_Backspace);
                FocusBar(d); // leaving the edit applies it
                EXPECT_EQ(Text(d, 2320), s.shown) << s.typed;
            }
            EXPECT_EQ(d.GetPageStep(), 0x1000);
            UserInput::Click(d.GetDlgItem(IDCANCEL));
        });
        menu.EndDialog(IDCANCEL);
    });
    RunMenu([&](CCHBaselineADJ& menu) {
        Open(menu, [&](CCHBaseFrequency& d) {
            EXPECT_EQ(Text(d, 2320), "0010");
            UserInput::Click(d.GetDlgItem(IDCANCEL));
        });
        menu.EndDialog(IDCANCEL);
    });
}

// On the real clock: the radio takes a live value only 50 ms after the
// command before it, so each DspVolumeChange comes at least that long after
// the request before it (a request alone takes some 20 ms).
TEST_F(FrequencyScreenTest, WhileTransmittingEveryChangeGoesToTheRadioAfterItsPause) {
    SimulatedRadio radio;
    radio.Alignment().varnoke[0x209] = 0xA7FF;
    StartRadio(InCloneMode(), std::move(radio));
    SetClock(nullptr);
    SetPointWord(7, 14, 0x155); // the power of alignment point 7 keys the transmitter
    SetDspWord(kFrequencyWord, 0x0100);
    std::vector<RequestRecord> records;
    RunMenu([&](CCHBaselineADJ& menu) {
        Open(menu, [&](CCHBaseFrequency& d) {
            Received();
            UserInput::Click(d.GetDlgItem(2401));
            EXPECT_EQ(Received(), (Lines{"TxRequest value=0", "VarnokeGet reg=0x0209",
                                         "VarnokeChange reg=0x0209 value=0xA555",
                                         "DspVolumeChange item=0 value=0x0100"}));
            EXPECT_TRUE(d.IsTransmitting());
            EXPECT_EQ(Text(d, 1134), "TX");
            EXPECT_EQ(StateColour(d), RGB(255, 0, 0));
            EXPECT_FALSE(d.GetDlgItem(IDOK)->IsWindowEnabled());
            EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), 1311); // from PTT to the scroll bar
            SaveScreenshot(d, "hs730_frequency_transmitting.png");

            UserInput::Key(Qt::Key_Right);                  // the bar steps right: one lower
            UserInput::Key(Qt::Key_Up);                     // swallowed
            UserInput::ClickSpin(d.GetDlgItem(2701), true); // the up arrow: one lower again
            TypeAndEnter(d, 2301, "0200");
            records = simulator->Requests();
            EXPECT_EQ(Received(),
                      (Lines{"DspVolumeChange item=0 value=0x00FF", "DspVolumeChange item=0 value=0x00FE",
                             "DspVolumeChange item=0 value=0x0200"}));
            UserInput::Key(Qt::Key_Space); // PTT released from the value edit
            EXPECT_EQ(Received(), (Lines{"RxRequest"}));
            EXPECT_FALSE(d.IsTransmitting());
            EXPECT_EQ(Text(d, 1134), "RX");
            EXPECT_EQ(StateColour(d), RGB(0, 255, 0));
            EXPECT_TRUE(d.GetDlgItem(IDOK)->IsWindowEnabled());
            UserInput::Click(d.GetDlgItem(IDCANCEL));
        });
        menu.EndDialog(IDCANCEL);
    });
    ASSERT_EQ(records.size(), 3u);
    for (std::size_t i = 1; i < records.size(); ++i)
        EXPECT_GE(records[i].timeUs - records[i - 1].timeUs, 50'000) << RequestLog::Describe(records[i]);
    simulator->WithRadio([&](SimulatedRadio& r) { EXPECT_EQ(r.Alignment().dspVolume[0], 0x0200); });
}

TEST_F(FrequencyScreenTest, TheFirstLiveValueWaitsForItsPauseAfterKeying) {
    StartRadio();
    SetClock(nullptr);
    RunMenu([&](CCHBaselineADJ& menu) {
        Open(menu, [&](CCHBaseFrequency& d) {
            Received();
            UserInput::Click(d.GetDlgItem(2401));
            const std::vector<RequestRecord> keying = simulator->Requests();
            EXPECT_EQ(keying.size(), 4u);
            if (keying.size() == 4u) { // VarnokeChange, then the value
                EXPECT_GE(keying[3].timeUs - keying[2].timeUs, 50'000);
            }
            UserInput::Click(d.GetDlgItem(2401));
            UserInput::Click(d.GetDlgItem(IDCANCEL));
        });
        menu.EndDialog(IDCANCEL);
    });
}

TEST_F(FrequencyScreenTest, OkStoresTheValueWithTheChecksumAndWritesTheAlignmentData) {
    StartRadio();
    RunMenu([&](CCHBaselineADJ& menu) {
        Open(menu, [&](CCHBaseFrequency& d) {
            TypeAndEnter(d, 2301, "ABCD");
            Received();
            UserInput::Click(d.GetDlgItem(IDOK));
        });
        EXPECT_EQ(Received(), (Lines{"RxRequest", "DataRamWrite id=82 offset=0 length=1632",
                                     "DataRamWrite id=83 offset=0 length=256", "AdjDataSetRequest"}));
        menu.EndDialog(IDCANCEL);
    });
    // The menu took the screen's copy back.
    EXPECT_EQ(DspWord(kFrequencyWord), 0xABCD);
    EXPECT_TRUE(DspChecksumHolds());
    simulator->WithRadio([&](SimulatedRadio& radio) {
        EXPECT_EQ(radio.Alignment().ramBlocks[83], Block(83, 256));
        EXPECT_EQ(radio.Alignment().adjDataSets, 1);
    });
}

// A refused step ends the action with one message; the screen carries on
// as if it had been taken.
TEST_F(FrequencyScreenTest, ARefusedTransmitRequestStopsTheStepsWithOneMessage) {
    StartRadio(InCloneMode({"nak:cmd=34"}));
    RunMenu([&](CCHBaselineADJ& menu) {
        Open(menu, [&](CCHBaseFrequency& d) {
            Received();
            messageBoxes.Answer(IDOK);
            UserInput::Click(d.GetDlgItem(2401));
            EXPECT_EQ(messageBoxes.Records().size(), 1u);
            EXPECT_EQ(messageBoxes.Last().text, "Cmd Request Error!");
            EXPECT_EQ(messageBoxes.Last().caption, "Error");
            EXPECT_EQ(Received(), Lines(3, "TxRequest value=0")); // three tries, nothing after them
            EXPECT_TRUE(d.IsTransmitting());
            d.EndDialog(IDCANCEL);
        });
        menu.EndDialog(IDCANCEL);
    });
}

} // namespace
