// The alignment menu against the simulated radio: its buttons by radio
// variant, a screen on a private copy taken back only on OK, and the end of
// the session with OK (job 9) or Cancel (job 10).
#include "AlignmentFixture.h"

#include "alignment/screens/CCHBaseMaxDev.h"
#include "alignment/screens/CCHBaselineADJ.h"

#include <algorithm>
#include <functional>

namespace {

using Lines = std::vector<std::string>;

class AlignmentMenuTest : public AlignmentFixture {
protected:
    // The progress dialog of job 9 or 10, left to the job.
    void ExpectJob() {
        modal.Expect(CUploadDownload::IDD, [](CDialog&) {});
    }
    static bool Shown(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowVisible(); }
    static bool Enabled(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled(); }
    // The names of the requests, and the ids of the data-type writes.
    Lines Names() {
        Lines names;
        for (const RequestRecord& r : simulator->Requests())
            names.push_back(std::string(r.name) + (r.command == 0xF4 ? " " + std::to_string(r.id) : ""));
        names.erase(std::unique(names.begin(), names.end()), names.end());
        simulator->ClearRequests();
        return names;
    }
};

// Product type, display type and keypad of each restriction variant.
TEST_F(AlignmentMenuTest, EveryVariantOffersTheScreensButNeverOtherItems) {
    const struct {
        std::uint8_t product, display, keypad;
    } variants[] = {{2, 0, 0}, {2, 1, 1}, {2, 1, 2}, {0, 0, 0}, {0, 2, 0}};
    for (const auto& v : variants) {
        image()->bytes[119200] = v.product;
        image()->bytes[119213] = v.display;
        image()->bytes[119211] = v.keypad;
        RunMenu([&](CCHBaselineADJ& d) {
            EXPECT_FALSE(Shown(d, 2424));
            EXPECT_FALSE(Enabled(d, 2424));
            for (int id : {2404, 2405, 2407, 2409, 2410, 2411, 2414, 2415, 2416, 2417, 2418, 2419, 2420})
                EXPECT_TRUE(Shown(d, id) && Enabled(d, id)) << id;
            for (int id : {2412, 2413, 2422, 2423})
                EXPECT_FALSE(Shown(d, id)) << id;
            d.EndDialog(IDCANCEL);
        });
    }
}

TEST_F(AlignmentMenuTest, AScreenSetsTheRadioToItsChannelAndItsCopyComesBackOnlyOnOk) {
    StartRadio();
    const TagDataBuffer* tags = image()->tagBuffer;
    RunMenu([&](CCHBaselineADJ& d) {
        for (const int result : {IDCANCEL, IDOK}) {
            modal.Expect(CCHBaseMaxDev::IDD, [&](CDialog& screen) {
                EXPECT_EQ(screen.GetWindowText(), "Max Deviation (Narrow) Alignment");
                UserInput::Type(screen.GetDlgItem(2301 + 7), "ABCD");
                UserInput::Click(screen.GetDlgItem(result));
            });
            Received();
            UserInput::Click(d.GetDlgItem(2410));
            const Lines received = Received();
            ASSERT_GE(received.size(), 2u);
            EXPECT_EQ(received[0], WriteChannelOf(32)); // the menu's own, before the screen
            EXPECT_EQ(received[1], "RxRequest");
            EXPECT_EQ(PointWord(7, 26), result == IDOK ? 0xABCD : 0xFFFF);
        }
        EXPECT_EQ(image()->tagBuffer, tags);
        d.EndDialog(IDCANCEL);
    });
}

TEST_F(AlignmentMenuTest, OkAnswersOnlyItsOwnButtonThenWritesTheAlignmentDataAndEndsTheExchange) {
    StartRadio();
    std::memset(GetDataAddr(83, image()), 0xFF, 256);
    const INT_PTR result = RunMenu([&](CCHBaselineADJ& d) {
        // Enter in another control: no question.
        d.GotoDlgCtrl(d.GetDlgItem(2409));
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        EXPECT_TRUE(messageBoxes.Records().empty());
        EXPECT_FALSE(d.HasEnded());
        SaveScreenshot(d, "hs730_alignment_menu.png");

        messageBoxes.Answer(IDCANCEL); // the question declined: the menu stays
        UserInput::Click(d.GetDlgItem(IDOK));
        EXPECT_EQ(messageBoxes.Last().text, "Do you finish Alignment feature?");
        EXPECT_FALSE(d.HasEnded());

        messageBoxes.Answer(IDOK);
        ExpectJob();
        messageBoxes.Answer(IDOK); // "Alignment is completed!"
        UserInput::Click(d.GetDlgItem(IDOK));
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(messageBoxes.Last().text, "Alignment is completed!");
    // The checksum of 254 bytes of 0xFF is 0xFD02, stored low byte first.
    const std::vector<std::uint8_t> settings = Block(83, 256);
    EXPECT_EQ(settings[0], 0x02);
    EXPECT_EQ(settings[1], 0xFD);
    EXPECT_EQ(Names(),
              (Lines{"DataSpecialWrite 6", "DataSpecialWrite 82", "DataSpecialWrite 83", "EndCloneSession"}));
    simulator->WithRadio([&](SimulatedRadio& radio) {
        const std::span<const std::uint8_t> block = radio.DataBlock(83);
        EXPECT_TRUE(std::equal(block.begin(), block.end(), settings.begin()));
    });
    EXPECT_FALSE(command->IsOpen());
}

TEST_F(AlignmentMenuTest, CancelEndsTheExchangeWithoutWriting) {
    StartRadio();
    const INT_PTR result = RunMenu([&](CCHBaselineADJ& d) {
        messageBoxes.Answer(IDOK);
        ExpectJob();
        UserInput::Click(d.GetDlgItem(IDCANCEL));
        EXPECT_EQ(messageBoxes.Last().text, "Do you finish Alignment feature?");
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(Names(), (Lines{"EndCloneSession"}));
    EXPECT_FALSE(command->IsOpen());
}

} // namespace
