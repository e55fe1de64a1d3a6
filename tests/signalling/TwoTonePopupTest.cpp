// The two 2-tone choosers on the image they are given: their captions, the
// code list with the frequencies of the code table, the entry they open on,
// what OK writes, and that Cancel and a kind they lack write nothing.
#include "settings/SettingsFixture.h"

#include "data/fields/signalling/DtmfTwoToneFields.h"
#include "platform/win/controls/CListBox.h"
#include "signalling/C2ToneAutoResetPopup.h"
#include "signalling/C2ToneCodeSelectPopup.h"
#include "signalling/TwoTonePopupOptionTables.h"

#include <vector>

namespace {

class TwoTonePopupTest : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        BuildTwoTonePopupTables();
        SetTwoToneCodeTableEntry(Image(), 0, 3305);
        SetTwoToneCodeTableEntry(Image(), 10, 10924);
    }
    struct Seen {
        std::string caption;
        std::vector<std::string> rows;
        int selected = -1;
    };
    // Runs the chooser; pick is the list row to choose (-1: Cancel), by a
    // double click when asked.
    Seen Run(C2TonePopup& popup, int pick, bool doubleClick = false) {
        Seen seen;
        modal.Expect(C2TonePopup::IDD, [&](CDialog& d) {
            auto* list = static_cast<CListBox*>(d.GetDlgItem(C2TonePopup::kListId));
            seen.caption = d.GetWindowText();
            for (int i = 0; i < list->GetCount(); ++i)
                seen.rows.push_back(list->GetText(i));
            seen.selected = list->GetCurSel();
            if (pick < 0) {
                UserInput::Click(d.GetDlgItem(IDCANCEL));
                return;
            }
            // A user's double click: its first click selects the row.
            UserInput::ChooseListItem(list, pick);
            if (doubleClick)
                UserInput::ChooseListItem(list, pick, true);
            else
                UserInput::Click(d.GetDlgItem(IDOK));
        });
        result = popup.DoModal();
        return seen;
    }
    INT_PTR result = 0;
};

TEST_F(TwoTonePopupTest, TheCodeChooserListsTheCodesWithTheirFrequenciesAndStoresTheKey) {
    const struct {
        int kind;
        int entry;
        std::size_t offset;
        const char* caption;
    } kinds[] = {
        {7, 2, 192704 + 32, "2-Tone Encode 1st Tone(No.3)"},
        {8, 0, 192705, "2-Tone Encode 2nd Tone(No.1)"},
        {9, 15, 192960 + 240, "2-Tone Decode 1st Tone(No.16)"},
        {10, 4, 192961 + 64, "2-Tone Decode 2nd Tone(No.5)"},
    };
    for (const auto& k : kinds) {
        Image()->bytes[k.offset] = 0xFE;
        C2ToneCodeSelectPopup popup(nullptr, Image(), k.entry, k.kind);
        const Seen seen = Run(popup, 11); // code A
        EXPECT_EQ(seen.caption, k.caption);
        ASSERT_EQ(seen.rows.size(), 17U) << k.kind;
        EXPECT_EQ(seen.rows[0], "Off");
        EXPECT_EQ(seen.rows[1], "0 : 330.5");
        EXPECT_EQ(seen.rows[11], "A : 1092.4");
        EXPECT_EQ(seen.rows[16], "F : 0.0") << "an empty entry reads 0.0";
        EXPECT_EQ(seen.selected, 0) << "a code without a row opens on Off";
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(Image()->bytes[k.offset], 10) << k.kind;
    }
    C2ToneCodeSelectPopup off(nullptr, Image(), 2, 7);
    EXPECT_EQ(Run(off, 0).selected, 11) << "opens on the stored code";
    EXPECT_EQ(Image()->bytes[192704 + 32], 255) << "Off";
}

TEST_F(TwoTonePopupTest, CancelAndAKindTheChooserLacksWriteNothing) {
    const std::vector<std::uint8_t> before(Image()->bytes, Image()->bytes + RadioDataImage::kSize);
    C2ToneCodeSelectPopup cancelled(nullptr, Image(), 0, 7);
    Run(cancelled, -1);
    EXPECT_EQ(result, IDCANCEL);
    C2ToneCodeSelectPopup other(nullptr, Image(), 0, 11);
    Run(other, 3);
    EXPECT_EQ(result, IDCANCEL);
    C2ToneAutoResetPopup reset(nullptr, Image(), 0);
    Run(reset, -1);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), Image()->bytes));
}

TEST_F(TwoTonePopupTest, TheAutoResetChooserOpensOnTheStoredTimeOrEndless) {
    const struct {
        std::uint8_t stored;
        int selected;
        int pick;
        bool doubleClick;
        std::uint8_t written;
    } cases[] = {
        {7, 0, -2, false, 0},  // odd: "Endless"; OK keeps that and stores 0
        {200, 0, 2, false, 4}, // above 120: "Endless"
        {20, 10, 3, true, 6},  // "10 sec"; a double click on "3 sec" acts as OK
    };
    for (const auto& c : cases) {
        SetTwoToneSysAutoResetTime(Image(), 2, c.stored);
        C2ToneAutoResetPopup popup(nullptr, Image(), 2);
        const Seen seen = Run(popup, c.pick == -2 ? c.selected : c.pick, c.doubleClick);
        EXPECT_EQ(seen.caption, "2-Tone Auto Reset Time(No.3)");
        EXPECT_EQ(seen.rows.size(), 61U);
        EXPECT_EQ(seen.rows[1], "1 sec");
        EXPECT_EQ(seen.selected, c.selected) << int(c.stored);
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(GetTwoToneSysAutoResetTime(Image(), 2), c.written) << int(c.stored);
    }
}

} // namespace
