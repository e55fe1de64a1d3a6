// Signaling > Telvex > Telvex ANI: an erased area, the numbers brought into
// their ranges, the bits of the byte that are not the dialog's, OK only from
// its own button, the print and a screenshot.
#include "DtmfFixture.h"

#include "platform/win/testing/Screenshot.h"
#include "signalling/CTelvexAniDlg.h"
#include "signalling/CTelvexAniPage1Dlg.h"
#include "ui/print/PrintHost.h"

#include <QImage>

namespace {

using D = CTelvexAniDlg;
using P = CTelvexAniPage1Dlg;

// Start of five bytes: the option bits, the fleet, the ID in two bytes and the lead-in delay. The
// fleet is stored less 99 (101 is 200), the ID less 999 (1 is 1000), and the delay in steps of 10
// ms.
constexpr std::size_t kTelvex = 198220;

class TelvexAniDlgTest : public DtmfFixture {
protected:
    void SetUp() override {
        DtmfFixture::SetUp();
        // Every test starts from an erased area, all bits set as in empty flash, and overwrites
        // only what it needs.
        std::memset(Image()->bytes + kTelvex, 0xFF, 5);
    }
    int Open(const std::function<void(D&)>& work) {
        D dialog(Image());
        return Run<D>(dialog, work);
    }
    static CDialog& Page(D& d) { return *d.Page(0); }
    // The ID lies low byte first, so the erased bytes read as 0xFFFF.
    std::uint16_t StoredId() {
        return static_cast<std::uint16_t>(Image()->bytes[kTelvex + 2] | Image()->bytes[kTelvex + 3] << 8);
    }
};

// 0xFF stands for no value in the three numbers, so they show blank and OK must not turn blanks
// into defaults. The two choices have no blank state and show Both and Disable.
TEST_F(TelvexAniDlgTest, AnErasedAreaShowsBlanksAndOkKeepsItErased) {
    EXPECT_EQ(Open([](D& d) {
                  EXPECT_EQ(Text(Page(d), P::kFleet), "");
                  EXPECT_EQ(Text(Page(d), P::kId), "");
                  EXPECT_EQ(Text(Page(d), P::kLeadInDelay), "");
                  EXPECT_EQ(Text(Page(d), 2102), "Both");
                  EXPECT_EQ(Text(Page(d), 2103), "Disable");
                  Ok(d);
              }),
              IDOK);
    EXPECT_EQ(Image()->bytes[kTelvex], 0xFF);
    EXPECT_EQ(Image()->bytes[kTelvex + 1], 0xFF);
    EXPECT_EQ(StoredId(), 0xFFFF);
    EXPECT_EQ(Image()->bytes[kTelvex + 4], 0xFF);
}

TEST_F(TelvexAniDlgTest, NumbersComeIntoTheirRangesAndTheOtherBitsStay) {
    // Each case makes one edit and names the one byte it checks. The first types nothing: a stored
    // fleet of 0 is below the range, shows as 100 and is stored as 1. An emptied ID likewise
    // becomes 1000, stored as 1.
    const struct {
        const char* what;
        std::function<void(D&)> edit;
        std::size_t offset;
        std::uint8_t stored;
    } cases[] = {
        {"stored fleet 0", [](D& d) { EXPECT_EQ(Text(Page(d), P::kFleet), "100"); }, 1, 1},
        {"emptied ID", [](D& d) { Enter(Page(d), P::kId, ""); }, 2, 1},
        {"lead-in 1234",
         [](D& d) {
             Enter(Page(d), P::kLeadInDelay, "1234");
             EXPECT_EQ(Text(Page(d), P::kLeadInDelay), "1230");
         },
         4, 123},
        {"fleet 99 typed", [](D& d) { Enter(Page(d), P::kFleet, "99"); }, 1, 1},
        {"ANI Trans Pressed, PTT Sidetone Enable",
         [](D& d) {
             Choose(Page(d), 2102, "Pressed");
             Choose(Page(d), 2103, "Enable");
         },
         0, 0xFA},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::memset(Image()->bytes + kTelvex, 0, 5);
        // After the two choices the byte must be 0xFA: the low three bits go from 7 to 2 and the
        // upper five stay set.
        Image()->bytes[kTelvex] = 0xFF; // bits 3-7 are not the dialog's
        Open([&](D& d) {
            c.edit(d);
            Ok(d);
        });
        EXPECT_EQ(Image()->bytes[kTelvex + c.offset], c.stored);
        EXPECT_EQ(Image()->bytes[kTelvex] & 0xF8, 0xF8);
    }
}

TEST_F(TelvexAniDlgTest, EnterInAnEditNeitherStoresNorClosesAndOkDoes) {
    Open([](D& d) {
        UserInput::Type(Page(d).GetDlgItem(P::kFleet), "200");
        UserInput::Key(Qt::Key_Return);
        EXPECT_TRUE(d.IsWindowVisible());
        // The focus is still in the fleet edit, so the command alone must not close the dialog.
        d.SendMessage(WM_COMMAND, IDOK);
        EXPECT_TRUE(d.IsWindowVisible()) << "OK without the focus on the button";
        Ok(d);
    });
    EXPECT_EQ(Image()->bytes[kTelvex + 1], 101);
}

TEST_F(TelvexAniDlgTest, ThePrintIsOnePageOfFiveRows) {
    Image()->bytes[kTelvex + 1] = 21;
    Image()->bytes[kTelvex + 2] = 1; // ID 1000
    Image()->bytes[kTelvex + 3] = 0;
    Image()->bytes[kTelvex + 4] = 30; // 300 msec
    auto* dialog = new D(Image());
    CreateScreenWindow(dialog);
    std::string html;
    dialog->BuildHtml(html, Image());
    const std::string first = html;
    // BuildHtml appends, so the second call's text begins at first.size(). With one page in all,
    // that call yields the error text.
    dialog->BuildHtml(html, Image());
    dialog->DestroyWindow();
    delete dialog;
    std::size_t at = first.find("Telvex ANI - 1(ID)");
    ASSERT_NE(at, std::string::npos) << first;
    for (const char* text : {"Fleet", "120", "ID", "1000", "ANI Trans", "Both", "PTT Sidetone", "Disable",
                             "Lead in Delay Time", "300"}) {
        // Each search starts where the last one matched, so the labels and values must come in
        // this order. Both and Disable come from the option byte SetUp left at 0xFF.
        at = first.find(text, at);
        EXPECT_NE(at, std::string::npos) << text << "\n" << first;
    }
    EXPECT_EQ(first.find("Frame"), std::string::npos);
    EXPECT_NE(html.find("!!! ERROR[invalid page] !!!", first.size()), std::string::npos);
}

TEST_F(TelvexAniDlgTest, Screenshot) {
    // The picture is of the erased area, so its number fields are blank.
    Open([&](D& d) {
        const std::string path = ::testing::TempDir() + "hs730_telvex_ani.png";
        ASSERT_TRUE(Screenshot::Save(&d, path));
        EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
        Cancel(d);
    });
}

} // namespace
