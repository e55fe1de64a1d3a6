// The maximum and symbol deviation screen, worked through the modal driver
// against the simulated radio: what it shows of the alignment channels and
// values, what it sends for each action, and what OK and Cancel leave in
// the image copy and the radio.
#include "AlignmentFixture.h"

#include "alignment/screens/CCHBaseMaxDev.h"
#include "data/types/DataTypeRegistry.h"

#include <functional>

namespace {

using Lines = std::vector<std::string>;

// One kind of the screen. Point p of a kind has its alignment channel in record firstRecord + p
// and its value in the word at valueOffset of that point's data.
struct KindCase {
    int kind;
    const char* title;
    int firstRecord;
    int valueOffset;
    const char* tone; // ModulationStartRequest's kind and tone while transmitting
};

// The tone values are tenths of a hertz: 10000 is the 1000 that the tone edit shows, 12000 the
// 1200 of symbol deviation. The two max deviation kinds share one tone and differ only in records
// and value offset.
const KindCase kKinds[] = {
    {0, "Max Deviation (Wide) Alignment", 0, 24, "kind=0 pattern=0 value=10000"},
    {1, "Max Deviation (Narrow) Alignment", 32, 26, "kind=0 pattern=0 value=10000"},
    {2, "Symbol Deviation Alignment", 64, 28, "kind=2 pattern=0 value=12000"},
};

// A tone is stopped by the same request with value 0, and it must name the tone kind that was
// started: 2 for symbol deviation, 0 for both max deviation kinds.
std::string Stop(const KindCase& k) {
    return std::string("ModulationStartRequest kind=") + (k.kind == 2 ? "2" : "0") + " pattern=0 value=0";
}

class PointScreenTest : public AlignmentFixture {
protected:
    // The values of every kind lie on a straight line, 0x1000 at point 0 up to 0x2000 at point 16,
    // so expected texts can be worked out by hand: point 3 reads 1300, point 14 reads 1E00.
    void SetUp() override {
        AlignmentFixture::SetUp();
        for (int p = 0; p < 17; ++p)
            for (const KindCase& k : kKinds)
                SetPointWord(p, k.valueOffset, static_cast<std::uint16_t>(0x1000 + 0x100 * p));
    }
    // Opens the screen, forgets what opening it sent, then works it.
    INT_PTR Run(int kind, const std::function<void(CCHBaseMaxDev&)>& work) {
        // The screen is built directly, without the menu, so the tuning requests at its start are
        // its own. Anything a test changes in the image has to be set before this call.
        CCHBaseMaxDev screen(image(), kind);
        screen.SetLegacyImage(&legacy);
        // The expectation has to be registered before DoModal, which runs it while the dialog is
        // open. Taking the log first keeps the opening requests apart from those that the work
        // causes.
        modal.Expect(CCHBaseMaxDev::IDD, [&](CDialog&) {
            opening = Received();
            work(screen);
        });
        // The modal loop runs until the dialog is ended, so each work function has to finish with
        // OK, Cancel or EndDialog.
        return screen.DoModal();
    }
    static std::string Text(CDialog& d, int id) { return d.GetDlgItemText(id); }
    static std::vector<std::string> Values(CDialog& d) {
        std::vector<std::string> values;
        for (int i = 0; i < 17; ++i)
            values.push_back(Text(d, 2301 + i));
        return values;
    }

    Lines opening;
};

TEST_F(PointScreenTest, ShowsTheKindsAlignmentChannelsAndTunesTheRadioToTheFirst) {
    StartRadio();
    for (const KindCase& k : kKinds) {
        // The last point gets 1000 MHz, which its row shows as 999.90000. The other rows show 400
        // MHz plus their record number, so row 3 of the narrow kind reads 435.00000.
        SetRecordFrequency(k.firstRecord + 16, 1'000'000'000);
        const INT_PTR result = Run(k.kind, [&](CCHBaseMaxDev& d) {
            EXPECT_EQ(d.GetWindowText(), k.title);
            for (int i = 0; i < 16; ++i) {
                EXPECT_EQ(Text(d, 1420 + i), std::to_string(i + 1)) << k.kind;
                EXPECT_EQ(Text(d, 2001 + i), std::to_string(400 + k.firstRecord + i) + ".00000") << k.kind;
            }
            EXPECT_EQ(Text(d, 1420 + 16), "17");
            EXPECT_EQ(Text(d, 2001 + 16), "999.90000");
            EXPECT_EQ(Text(d, 2301 + 3), "1300");
            EXPECT_EQ(d.GetDlgItem(1284)->IsWindowVisible(), k.kind == 2);
            EXPECT_EQ(Text(d, 1500), k.kind == 2 ? "1200" : "1000");
            EXPECT_EQ(Text(d, 1134), "RX");
            EXPECT_EQ(d.GetSelectedPoint(), 0);
            UserInput::Click(d.GetDlgItem(IDCANCEL));
        });
        EXPECT_EQ(result, IDCANCEL);
        // Basic mode selects its first base point, then the screen point 0.
        const Lines tune = {WriteChannelOf(k.firstRecord), "RxRequest"};
        // Both selections tune to the same record here because the first base point is also point
        // 0; with another band type the two differ.
        EXPECT_EQ(opening, (Lines{tune[0], tune[1], tune[0], tune[1]})) << k.kind;
        // Cancel sends the tone stop and the return to receive even though the transmitter was
        // never keyed.
        EXPECT_EQ(Received(), (Lines{Stop(k), "RxRequest"})) << k.kind;
    }
}

TEST_F(PointScreenTest, PttKeysTheTransmitterWithTheTestToneAndSendsEveryChange) {
    SimulatedRadio radio;
    // The register's old value shows which bits the power replaces: 0xA7FF with power 0x155
    // becomes 0xA555, so the low ten bits are exchanged and the upper six (0xA400) stay. It is set
    // before the radio is moved into the simulator.
    radio.Alignment().varnoke[0x209] = 0xA7FF;
    StartRadio(InCloneMode(), std::move(radio));
    SetPointWord(0, 14, 0x155); // point 0's TX power
    for (const KindCase& k : {kKinds[0], kKinds[2]}) {
        Run(k.kind, [&](CCHBaseMaxDev& d) {
            UserInput::Click(d.GetDlgItem(2401));
            // The order matters: the channel is tuned in receive, then the transmitter is keyed,
            // the power is put into the register by reading and changing it, the tone starts, and
            // the point's stored value goes out last.
            EXPECT_EQ(Received(), (Lines{WriteChannelOf(k.firstRecord), "RxRequest", "TxRequest value=0",
                                         "VarnokeGet reg=0x0209", "VarnokeChange reg=0x0209 value=0xA555",
                                         std::string("ModulationStartRequest ") + k.tone,
                                         "DspVolumeChange item=19 value=0x1000"}))
                << k.kind;
            EXPECT_TRUE(d.IsTransmitting());
            EXPECT_EQ(Text(d, 1134), "TX");
            EXPECT_EQ(StateColour(d), RGB(255, 0, 0));
            // While on the air neither OK nor the all-points box 1071 can be used; OK comes back
            // once PTT is released.
            EXPECT_FALSE(d.GetDlgItem(IDOK)->IsWindowEnabled());
            EXPECT_FALSE(d.GetDlgItem(1071)->IsWindowEnabled());
            EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), 1311); // from PTT to the row's scroll bar
            if (k.kind == 0) {
                SaveScreenshot(d, "hs730_max_dev_transmitting.png");
            }

            UserInput::Key(Qt::Key_Right); // one step up, on the air at once
            EXPECT_EQ(Received(), (Lines{"DspVolumeChange item=19 value=0x1001"}));
            // The focus is on the scroll bar, not on the PTT button, so this also shows that the
            // space bar ends transmission from another control.
            UserInput::Key(Qt::Key_Space); // PTT released
            EXPECT_EQ(Received(), (Lines{Stop(k), "RxRequest"}));
            EXPECT_FALSE(d.IsTransmitting());
            EXPECT_EQ(Text(d, 1134), "RX");
            EXPECT_EQ(StateColour(d), RGB(0, 255, 0));
            EXPECT_TRUE(d.GetDlgItem(IDOK)->IsWindowEnabled());
            UserInput::Click(d.GetDlgItem(IDCANCEL));
        });
        Received();
    }
}

// The tone edit holds four digits: 9999 Hz would not fit the radio's
// 16-bit tenths of a hertz, so it is brought into range before it is sent.
TEST_F(PointScreenTest, ANewToneIsSentAtOnceWithinItsRange) {
    StartRadio();
    Run(0, [&](CCHBaseMaxDev& d) {
        UserInput::Click(d.GetDlgItem(2401));
        Received();
        // 9999 Hz would be 99990 tenths, above 65535. The highest whole hertz that fits is 6553,
        // sent as 65530, and the edit shows the corrected number. Only the tone request is
        // repeated; the transmitter is not keyed again.
        TypeAndEnter(d, 1500, "9999");
        EXPECT_EQ(Text(d, 1500), "6553");
        EXPECT_EQ(Received(), (Lines{"ModulationStartRequest kind=0 pattern=0 value=65530"}));
        EXPECT_FALSE(d.HasEnded());
        UserInput::Click(d.GetDlgItem(2401));
        UserInput::Click(d.GetDlgItem(IDCANCEL));
    });
}

TEST_F(PointScreenTest, AllFreqMovesEveryPointAsFarAsTheHighestCanGo) {
    StartRadio();
    for (int p = 0; p < 17; ++p)
        SetPointWord(p, 24, 0x2000);
    SetPointWord(0, 24, 0x1000);
    // Point 5 has only 0x3F left below 0xFFFF, and that limits the move for all points. The 0x100
    // asked for at point 0 becomes 0x3F everywhere: 0x1000 gives 103F, 0x2000 gives 203F and
    // 0xFFC0 gives FFFF, so the distances between the points are kept.
    SetPointWord(5, 24, 0xFFC0);
    Run(0, [&](CCHBaseMaxDev& d) {
        UserInput::Click(d.GetDlgItem(1071));
        TypeAndEnter(d, 2301, "1100"); // point 0 up by 0x100
        std::vector<std::string> expected(17, "203F");
        expected[0] = "103F";
        expected[5] = "FFFF";
        EXPECT_EQ(Values(d), expected);
        EXPECT_EQ(static_cast<CScrollBar*>(d.GetDlgItem(1311 + 5))->GetScrollPos(), 0xFFFF);
        EXPECT_FALSE(d.HasEnded()); // Enter applied the edit and closed nothing
        UserInput::Click(d.GetDlgItem(IDCANCEL));
    });
}

// Base points 0, 7 and 14; the old values lie on a line but for point 4,
// 10 % above it.
TEST_F(PointScreenTest, LeavingBasicModeRecomputesTheOtherPointsFromTheBasePoints) {
    StartRadio();
    // The line has 0x1400 (5120) at point 4; 0x1600 (5632) is 1.1 times that, and the
    // recalculation has to keep this ratio.
    SetPointWord(4, 24, 0x1600);
    Run(0, [&](CCHBaseMaxDev& d) {
        // In Basic mode only the rows of the base points can be edited; the rest are worked out
        // when the mode is left.
        for (int row : {0, 7, 14})
            EXPECT_TRUE(d.GetDlgItem(2301 + row)->IsWindowEnabled()) << row;
        for (int row : {1, 6, 8, 16}) {
            EXPECT_FALSE(d.GetDlgItem(2301 + row)->IsWindowEnabled()) << row;
            EXPECT_FALSE(d.GetDlgItem(1311 + row)->IsWindowEnabled()) << row;
        }
        TypeAndEnter(d, 2301 + 7, "1A80");
        UserInput::Click(d.GetDlgItem(1072)); // Single
        // From point 0 to 7 the new line climbs (0x1A80 - 0x1000) / 7 = 0x180 a step, from 7 to 14
        // it climbs 0x80, and points 15 and 16 carry that second slope on. Point 4 would be 0x1600
        // on the line; times 1.1 that is 6195.2, rounded to 0x1833.
        EXPECT_EQ(Values(d), (std::vector<std::string>{"1000", "1180", "1300", "1480", "1833", "1780", "1900",
                                                       "1A80", "1B00", "1B80", "1C00", "1C80", "1D00", "1D80",
                                                       "1E00", "1E80", "1F00"}));
        EXPECT_TRUE(d.GetDlgItem(2301 + 8)->IsWindowEnabled());
        UserInput::Click(d.GetDlgItem(IDCANCEL));
    });
}

TEST_F(PointScreenTest, BandTypesOneToThreeHaveNoRowsForTheOuterPoints) {
    StartRadio();
    // Band type 2 moves the first base point from 0 to 1, and the rows of points 0, 15 and 16
    // disappear.
    image()->bytes[119203] = 2;
    Run(1, [&](CCHBaseMaxDev& d) {
        for (int row = 0; row < 17; ++row) {
            const bool shown = row >= 1 && row <= 14;
            // Each column of controls has consecutive ids, so a control's id is the column's first
            // id plus the row. Hidden rows keep their ids, and the others do not move up.
            for (int first : {1420, 2001, 1311, 2301, 2701, 2401})
                EXPECT_EQ(d.GetDlgItem(first + row)->IsWindowVisible(), shown) << first + row;
        }
        EXPECT_EQ(Text(d, 1420 + 1), "2");
        EXPECT_EQ(Text(d, 1420 + 14), "15");
        for (int row = 1; row <= 14; ++row)
            EXPECT_EQ(d.GetDlgItem(2301 + row)->IsWindowEnabled(), row == 1 || row == 7 || row == 14) << row;
        UserInput::Click(d.GetDlgItem(IDCANCEL));
    });
    // The first base point is point 1 (record 33), then the screen selects point 0.
    EXPECT_EQ(opening, (Lines{WriteChannelOf(33), "RxRequest", WriteChannelOf(32), "RxRequest"}));
}

TEST_F(PointScreenTest, OkStoresThePositionsAndWritesTheAlignmentDataIntoTheRadiosRam) {
    StartRadio();
    for (const KindCase& k : kKinds) {
        const INT_PTR result = Run(k.kind, [&](CCHBaseMaxDev& d) {
            // Only the typed point may change: point 14 must still hold 0x1E00 after OK.
            TypeAndEnter(d, 2301 + 7, "ABCD");
            Received(); // point 7 was selected
            UserInput::Click(d.GetDlgItem(IDOK));
        });
        ASSERT_EQ(result, IDOK);
        EXPECT_EQ(PointWord(7, k.valueOffset), 0xABCD) << k.kind;
        EXPECT_EQ(PointWord(14, k.valueOffset), 0x1E00) << k.kind;
        // The checksum over the DSP settings is up to date.
        const std::vector<std::uint8_t> settings = Block(83, 256);
        unsigned sum = 0;
        // The sum starts at byte 2 because bytes 0 and 1 hold the checksum itself, low byte first;
        // only its lower 16 bits are kept.
        for (std::size_t i = 2; i < settings.size(); ++i)
            sum += settings[i];
        EXPECT_EQ(settings[0] | settings[1] << 8, static_cast<int>(sum & 0xFFFF));
        // The tone is stopped and the radio set to receive before the two blocks are written, and
        // AdjDataSetRequest follows once both are in RAM.
        EXPECT_EQ(Received(), (Lines{Stop(k), "RxRequest", "DataRamWrite id=82 offset=0 length=1632",
                                     "DataRamWrite id=83 offset=0 length=256", "AdjDataSetRequest"}))
            << k.kind;
        simulator->WithRadio([&](SimulatedRadio& radio) {
            EXPECT_EQ(radio.Alignment().ramBlocks[82], Block(82, 1632));
            EXPECT_EQ(radio.Alignment().ramBlocks[83], settings);
        });
    }
}

TEST_F(PointScreenTest, CancelOnlyStopsTheToneAndLeavesTheImage) {
    StartRadio();
    const std::vector<std::uint8_t> before = Block(82, 1632);
    const INT_PTR result = Run(0, [&](CCHBaseMaxDev& d) {
        TypeAndEnter(d, 2301, "ABCD");
        UserInput::Click(d.GetDlgItem(IDCANCEL));
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(Block(82, 1632), before);
    EXPECT_EQ(Received(), (Lines{Stop(kKinds[0]), "RxRequest"}));
}

// A refused step ends that action with one message; the screen carries on
// as if it had been taken.
TEST_F(PointScreenTest, ARefusedCommandStopsTheStepsWithOneMessage) {
    // Opening the screen writes the channel twice, so skipping two lets it open normally and the
    // refusals start with the channel write of the PTT click.
    StartRadio(InCloneMode({"nak:cmd=60:skip=2"}));
    Run(0, [&](CCHBaseMaxDev& d) {
        messageBoxes.Answer(IDOK);
        UserInput::Click(d.GetDlgItem(2401));
        EXPECT_EQ(messageBoxes.Last().text, "Cmd Request Error!");
        EXPECT_EQ(messageBoxes.Last().caption, "Error");
        EXPECT_EQ(Received(), Lines(3, WriteChannelOf(0))); // three tries, nothing after them
        // The state on screen does not follow the radio here: no TxRequest was sent, yet the
        // screen counts as transmitting.
        EXPECT_TRUE(d.IsTransmitting());
        d.EndDialog(IDCANCEL);
    });
}

} // namespace
