// The CTCSS, DCS, DTMF and MSK deviation screen, opened from the alignment
// menu against the simulated radio: each kind's channel, tone and stored
// word, the level in dB and its word, typed levels, and what PTT, a level
// change and OK send.
#include "AlignmentFixture.h"

#include "alignment/screens/CCHBaseSubAudioDialog.h"
#include "platform/win/controls/CScrollBar.h"

namespace {

using Lines = std::vector<std::string>;

// One row for each button that opens the dialog; the tests index kKinds by position, so kKinds[0]
// has to stay CTCSS wide and kKinds[2] DCS wide.
struct KindCase {
    int button;
    const char* title;
    // Counted from 0: the screen shows record + 1 as the channel and 400 + record as the
    // frequency, so record 20 gives "21" and "420.00000".
    int record;
    const char* channel;
    std::size_t word;
    const char* caption;
    const char* tone;
    const char* unit;
    // The value is the shown tone in the unit of its kind: 300.0 Hz is sent as 3000 tenths, 1200
    // Hz as 12000, and the DCS code 532 is read as octal, 5*64 + 3*8 + 2 = 346.
    const char* modulation; // kind, pattern and tone of ModulationStartRequest
    const char* liveItem;   // of DspVolumeChange
    // True where pressing PTT already sends the level; the other kinds send it only when the level
    // changes.
    bool liveOnKeying;
};

const KindCase kKinds[] = {
    {2414, "CTCSS Deviation (Wide) Alignment", 20, "21", 204690, "CTCSS Freq.", "300.0", "Hz",
     "kind=6 pattern=0 value=3000", "item=5", true},
    {2415, "CTCSS Deviation (Narrow) Alignment", 50, "51", 204692, "CTCSS Freq.", "300.0", "Hz",
     "kind=6 pattern=0 value=3000", "item=5", true},
    {2416, "DCS Deviation (Wide) Alignment", 21, "22", 204686, "DCS Code", "532", "",
     "kind=5 pattern=1 value=346", "item=5", true},
    {2417, "DCS Deviation (Narrow) Alignment", 51, "52", 204688, "DCS Code", "532", "",
     "kind=5 pattern=1 value=346", "item=5", true},
    {2418, "DTMF Deviation Alignment", 22, "23", 204682, "DTMF Code", "0", "", "kind=4 pattern=0 value=0",
     "item=4", false},
    {2419, "MSK Deviation Alignment", 23, "24", 204680, "Freq.", "1200", "Hz", "kind=3 pattern=0 value=12000",
     "item=4", false},
};

// The modulation stopped: the kind's mode and pattern with no tone.
std::string Stop(const KindCase& k) {
    // Cuts at the last '=' because kind and pattern have one as well: "kind=5 pattern=1 value=346"
    // becomes "kind=5 pattern=1 value=0".
    const std::string modulation = k.modulation;
    return "ModulationStartRequest " + modulation.substr(0, modulation.rfind('=')) + "=0";
}

class SubAudioScreenTest : public AlignmentFixture {
protected:
    void Open(CDialog& menu, const KindCase& k, std::function<void(CCHBaseSubAudioDialog&)> work) {
        OpenScreen<CCHBaseSubAudioDialog>(menu, k.button, std::move(work));
    }
    static std::string Text(CDialog& d, int id) { return d.GetDlgItemText(id); }
    // The bar counts steps of 0.05 dB from 0 dB, so it runs from -400 to 400 for -20.00 to 20.00
    // dB.
    static int BarPosition(CDialog& d) {
        return static_cast<CScrollBar*>(d.GetDlgItem(1311))->GetScrollPos();
    }
    // Keys go to the control that has the focus, so the focus change is processed before a test
    // presses one.
    static void FocusBar(CDialog& d) {
        d.GotoDlgCtrl(d.GetDlgItem(1311));
        UserInput::ProcessEvents();
    }
};

// 0.05 dB above 0.00 dB is the word 0x8051.
TEST_F(SubAudioScreenTest, EachKindTransmitsItsToneAndOkStoresTheLevel) {
    SimulatedRadio radio;
    // Keying replaces only the low ten bits of this register with the point word set below: 0xA7FF
    // keeps 0xA400, and with 0x155 that makes the expected 0xA555.
    radio.Alignment().varnoke[0x209] = 0xA7FF;
    StartRadio(InCloneMode(), std::move(radio));
    SetPointWord(7, 14, 0x155);
    for (const KindCase& k : kKinds)
        SetDspWord(k.word, 0x8000);
    RunMenu([&](CCHBaselineADJ& menu) {
        // All kinds run in one menu session, so each pass has to read every request it causes, or
        // the first check of the next kind would see the leftovers.
        for (const KindCase& k : kKinds) {
            Open(menu, k, [&](CCHBaseSubAudioDialog& d) {
                EXPECT_EQ(Received(), (Lines{WriteChannelOf(k.record), "RxRequest"}))
                    << k.title; // the menu's
                EXPECT_EQ(d.GetWindowText(), k.title);
                EXPECT_EQ(Text(d, 1420), k.channel);
                EXPECT_EQ(Text(d, 2001), std::to_string(400 + k.record) + ".00000");
                EXPECT_EQ(Text(d, 2301), "0.00");
                EXPECT_EQ(Text(d, 3202), k.caption);
                EXPECT_EQ(Text(d, 2302), k.tone);
                EXPECT_EQ(Text(d, 3101), k.unit);
                // Only the MSK tone is fixed; the others can be edited.
                EXPECT_EQ((d.GetDlgItem(2302)->GetStyle() & ES_READONLY) != 0, k.button == 2419) << k.title;
                for (int id : {1120, 2320, 1121, 2801})
                    EXPECT_FALSE(d.GetDlgItem(id)->IsWindowVisible()) << id;
                if (k.button == 2414)
                    SaveScreenshot(d, "hs730_sub_audio_alignment.png");

                UserInput::Click(d.GetDlgItem(2401));
                // The order matters: the radio transmits first, then the power register is read
                // and written back, then the tone starts, and the live level comes last.
                Lines keying = {"TxRequest value=0", "VarnokeGet reg=0x0209",
                                "VarnokeChange reg=0x0209 value=0xA555",
                                std::string("ModulationStartRequest ") + k.modulation};
                if (k.liveOnKeying)
                    keying.push_back(std::string("DspVolumeChange ") + k.liveItem + " value=0x8000");
                EXPECT_EQ(Received(), keying) << k.title;
                EXPECT_EQ(Text(d, 1134), "TX");
                // The range of 40 dB covers 0 to 65535 in 800 steps, so one step is just under 82
                // counts, here 0x8000 to 0x8051.
                UserInput::Key(Qt::Key_Right); // from PTT to the bar: one step up
                EXPECT_EQ(Received(),
                          (Lines{std::string("DspVolumeChange ") + k.liveItem + " value=0x8051"}));
                EXPECT_EQ(Text(d, 2301), "0.05");
                // Space ends the transmission although the bar has the focus, and the tone is
                // stopped before the radio goes back to receiving.
                UserInput::Key(Qt::Key_Space);
                EXPECT_EQ(Received(), (Lines{Stop(k), "RxRequest"}));
                EXPECT_EQ(Text(d, 1134), "RX");
                UserInput::Click(d.GetDlgItem(IDOK));
            });
            // OK stops the tone and requests receive again even though PTT is already released,
            // then writes block 82 as well as block 83.
            EXPECT_EQ(Received(), (Lines{Stop(k), "RxRequest", "DataRamWrite id=82 offset=0 length=1632",
                                         "DataRamWrite id=83 offset=0 length=256", "AdjDataSetRequest"}));
            EXPECT_EQ(DspWord(k.word), 0x8051) << k.title;
            EXPECT_TRUE(DspChecksumHolds());
        }
        menu.EndDialog(IDCANCEL);
    });
}

TEST_F(SubAudioScreenTest, TheLevelIsTheWordInHundredthsOfADecibel) {
    StartRadio();
    const struct {
        std::uint16_t word;
        const char* shown;
        int position;
    } cases[] = {
        {0x8000, "0.00", 0}, {0, "-20.00", -400},   {65535, "20.00", 400},
        {0x8051, "0.05", 1}, {0x7FAE, "-0.05", -1}, // the word of -0.05 dB
    };
    // LevelToWord takes hundredths of a decibel, so -5 is -0.05 dB, 82 counts below 0x8000.
    EXPECT_EQ(CCHBaseSubAudioDialog::LevelToWord(-5), 0x7FAE);
    RunMenu([&](CCHBaselineADJ& menu) {
        for (const auto& c : cases) {
            // The word is set before the screen opens, and it must be the one of kKinds[0], since
            // that is the level the screen shows.
            SetDspWord(204690, c.word);
            Open(menu, kKinds[0], [&](CCHBaseSubAudioDialog& d) {
                EXPECT_EQ(Text(d, 2301), c.shown);
                EXPECT_EQ(BarPosition(d), c.position);
                EXPECT_EQ(Text(d, 2801), c.shown); // the hidden last-programmed level
                // Cancel leaves the word alone, so no pass depends on the one before.
                UserInput::Click(d.GetDlgItem(IDCANCEL));
            });
        }
        menu.EndDialog(IDCANCEL);
    });
}

// Levels are whole steps of 0.05 dB, cut toward 0 dB; a text that is not a
// number leaves the level as it was; Enter closes nothing.
TEST_F(SubAudioScreenTest, TypedLevelsAreCutToStepsOfAFiftieth) {
    StartRadio();
    // The rows run in order in one open screen: "-" and "" expect 20.00 because "25" was limited
    // to it just before. 1.58 is 31 whole steps and a rest, hence 1.55. 1.15 must give 23 steps,
    // although 1.15 * 100 in binary floating point falls just short of 115. A comma counts as the
    // decimal point.
    const struct {
        const char* typed;
        const char* shown;
        int position;
    } cases[] = {
        {"1.58", "1.55", 31}, {"-1.58", "-1.55", -31}, {"1.15", "1.15", 23}, {"1,5", "1.50", 30},
        {"25", "20.00", 400}, {"-", "20.00", 400},     {"", "20.00", 400},   {"-20.5", "-20.00", -400},
    };
    RunMenu([&](CCHBaselineADJ& menu) {
        Open(menu, kKinds[2], [&](CCHBaseSubAudioDialog& d) {
            for (const auto& c : cases) {
                UserInput::Type(d.GetDlgItem(2301), c.typed);
                // Typing an empty text presses no key, so Backspace is what empties the edit.
                if (*c.typed == '\0')
                    UserInput::Key(Qt::Key_Backspace);
                UserInput::Key(Qt::Key_Return);
                EXPECT_EQ(Text(d, 2301), c.shown) << c.typed;
                EXPECT_EQ(BarPosition(d), c.position) << c.typed;
                EXPECT_FALSE(d.HasEnded());
            }
            // 19.5 dB is position 390; 16 steps more would be 406, which is past the end of the
            // bar and stops at 400.
            TypeAndEnter(d, 2301, "19.5");
            FocusBar(d);
            UserInput::Key(Qt::Key_PageDown); // 16 steps up, as far as 20.00
            EXPECT_EQ(Text(d, 2301), "20.00");
            EXPECT_EQ(BarPosition(d), 400);
            UserInput::Click(d.GetDlgItem(IDOK));
        });
        menu.EndDialog(IDCANCEL);
    });
    // The upper limit of 20.00 dB is stored as the largest 16-bit word and does not wrap to 0.
    EXPECT_EQ(DspWord(204686), 65535);
}

// While transmitting a new tone goes on the air at once; a tone edit left
// empty returns to the tone it had.
TEST_F(SubAudioScreenTest, ANewToneIsTransmittedAtOnce) {
    StartRadio();
    RunMenu([&](CCHBaselineADJ& menu) {
        Open(menu, kKinds[2], [&](CCHBaseSubAudioDialog& d) { // DCS, octal codes
            UserInput::Click(d.GetDlgItem(2401));
            // Drops the requests of the keying, so that the next check sees only what the new tone
            // sends.
            Received();
            // DCS codes are octal: 777 is 7*64 + 7*8 + 7 = 511.
            TypeAndEnter(d, 2302, "777");
            EXPECT_EQ(Received(), (Lines{"ModulationStartRequest kind=5 pattern=1 value=511"}));
            UserInput::Type(d.GetDlgItem(2302), "");
            UserInput::Key(Qt::Key_Backspace);
            UserInput::Key(Qt::Key_Return);
            EXPECT_EQ(Text(d, 2302), "777");
            // Falling back to the old tone sends nothing, as that tone is already on the air.
            EXPECT_EQ(Received(), Lines{});
            UserInput::Click(d.GetDlgItem(2401));
            UserInput::Click(d.GetDlgItem(IDCANCEL));
        });
        Open(menu, kKinds[0], [&](CCHBaseSubAudioDialog& d) { // CTCSS, tenths of a hertz
            UserInput::Click(d.GetDlgItem(2401));
            Received();
            // A whole number gets its decimal in the display, "67.0", and goes out as 670 tenths
            // of a hertz.
            TypeAndEnter(d, 2302, "67");
            EXPECT_EQ(Text(d, 2302), "67.0");
            EXPECT_EQ(Received(), (Lines{"ModulationStartRequest kind=6 pattern=0 value=670"}));
            UserInput::Click(d.GetDlgItem(2401));
            UserInput::Click(d.GetDlgItem(IDCANCEL));
        });
        menu.EndDialog(IDCANCEL);
    });
}

} // namespace
