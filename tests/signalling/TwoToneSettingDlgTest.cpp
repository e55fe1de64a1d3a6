// Signaling > 2-Tone > 2-Tone Setting: loading and storing, the edits'
// rules when they lose the focus, the decode-band check that guards OK, the
// standard-frequency chooser, the display language, the print and a
// screenshot.
#include "settings/SettingsFixture.h"

#include "data/fields/signalling/DtmfTwoToneFields.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/testing/Screenshot.h"
#include "signalling/C2ToneSettingDlg.h"
#include "signalling/TwoToneOptionTables.h"
#include "ui/controls/CPopupDlg.h"
#include "ui/print/PrintHost.h"

#include <QImage>

#include <cstring>
#include <vector>

#include "support/UserText.h"

namespace {

// Drives the 2-tone setting dialog against the fixture's radio image. A test writes its bytes into
// the image first, then Open shows the dialog and runs a callback while it is up, and the test
// compares the control texts with the image bytes before or after the close. Each callback has to
// end the dialog itself through Ok or Cancel. The helpers work by focus and clicks, because the
// dialog corrects an edit when it loses the focus and accepts OK only from its button.
constexpr int kPrecision = C2ToneSettingDlg::kPrecision;
constexpr int kInterval = 2107;
constexpr int kCall1 = 2109;
constexpr int kCall2 = 2110;
constexpr int kLeadIn = C2ToneSettingDlg::kLeadInDelay;
constexpr int kTone0 = C2ToneSettingDlg::kFirstTone;
constexpr COLORREF kRed = RGB(255, 0, 0);

// The row of the first standard tone or header with the label.
int ChooserRow(const std::string& label) {
    const OptionTable& list = TwoToneStandardFrequencies();
    // Headers and tones share this one list, so the index found serves directly as the list box
    // row in Choose. Where a label stands in several groups, the first one wins.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].label == label)
            return static_cast<int>(i);
    return -1;
}

class TwoToneSettingDlgTest : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        BuildTwoToneTables();
        // The 40 bytes are 16 tones of two bytes (192400 to 192431) followed by the eight common
        // bytes (192432 to 192439). Filling them with 0xFF makes every tone empty, so a test meets
        // just the tones it sets itself.
        std::memset(Image()->bytes + 192400, 0xFF, 40);
        // The common bytes get keys that suit most tests: byte 0 is the precision in tenths of a
        // percent, byte 3 the interval, bytes 5 and 6 the first two call keys, where 255 means
        // "Disable".
        SetTwoToneCommonByte0(Image(), 10);
        SetTwoToneCommonByte3(Image(), 4);
        SetTwoToneCommonByte4(Image(), 255);
        SetTwoToneCommonByte5(Image(), 255);
        SetTwoToneCommonByte6(Image(), 0);
        SetTwoToneCommonByte7(Image(), 255);
    }
    // Builds a fresh dialog for each call, so the image must hold the test's values before this
    // point. The return value is the dialog's end code, such as IDOK.
    int Open(const std::function<void(C2ToneSettingDlg&)>& work) {
        C2ToneSettingDlg dialog(Image());
        return Run<C2ToneSettingDlg>(dialog, work);
    }
    // Copies the whole image by value. Later writes do not reach the copy, which lets a test
    // compare before and after.
    std::vector<std::uint8_t> Bytes() const {
        return {holder.Image()->bytes, holder.Image()->bytes + RadioDataImage::kSize};
    }
    static std::string Text(CDialog& d, int id) { return d.GetDlgItem(id)->GetWindowText(); }
    // Types into an edit and leaves it, as a user tabbing on.
    static void Enter(CDialog& d, int id, const std::string& text) {
        UserInput::Focus(d.GetDlgItem(id));
        PutUserText(d.GetDlgItem(id), text);
        // The focus goes to the sixteenth tone edit, and leaving the typed edit is what starts its
        // range rule. That last edit itself therefore cannot be tested through this helper.
        UserInput::Focus(d.GetDlgItem(kTone0 + 15));
    }
    // A click gives the button the focus, which OK asks for.
    static void Ok(CDialog& d) { UserInput::Click(d.GetDlgItem(IDOK)); }
    static void Cancel(CDialog& d) { UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton)); }
    // Runs the chooser of tone k and picks the row of the label (Cancel when empty).
    void Choose(C2ToneSettingDlg& d, int tone, const std::string& label, int* initialRow = nullptr) {
        // The handler has to be registered before PickFrequency, which runs the popup and returns
        // after it has closed. The references captured here stay valid for that reason.
        modal.Expect(CPopupDlg::IDD, [&](CDialog& popup) {
            CWnd* list = popup.GetDlgItem(CPopupDlg::kListId);
            // Read before any row is chosen, so it tells where the chooser placed the selection by
            // itself.
            if (initialRow)
                *initialRow = static_cast<int>(list->SendMessage(LB_GETCURSEL));
            if (label.empty()) {
                UserInput::Click(popup.GetDlgItem(IDCANCEL));
                return;
            }
            UserInput::ChooseListItem(list, ChooserRow(label));
            UserInput::Click(popup.GetDlgItem(IDOK));
        });
        d.PickFrequency(tone);
    }
};

TEST_F(TwoToneSettingDlgTest, LoadShowsTheStoredValues) {
    // Tones are stored in tenths of a hertz: 10924 shows as 1092.4. An erased tone shows as "
    // 0.0", with the leading space.
    SetTwoToneCodeTableEntry(Image(), 3, 10924);
    // The lead-in delay is stored in steps of ten, so 5 shows as 50.
    Image()->bytes[192433] = 5;
    SetTwoToneCommonByte0(Image(), 30);
    SetTwoToneCommonByte6(Image(), 7);
    // Interval 5 has no row in the combo, which then shows nothing rather than a neighbouring
    // value.
    const struct {
        std::uint32_t interval;
        const char* shown;
    } intervals[] = {{0, "Endless"}, {5, ""}, {4, "4 sec"}};
    for (const auto& c : intervals) {
        SCOPED_TRACE(c.shown);
        SetTwoToneCommonByte3(Image(), c.interval);
        Open([&](C2ToneSettingDlg& d) {
            EXPECT_EQ(Text(d, kTone0 + 3), "1092.4");
            EXPECT_EQ(Text(d, kTone0 + 4), " 0.0");
            EXPECT_EQ(Text(d, kLeadIn), "50");
            EXPECT_EQ(Text(d, kPrecision), "3.0%");
            EXPECT_EQ(Text(d, kCall1), "Disable");
            EXPECT_EQ(Text(d, kCall2), "Enc-8");
            EXPECT_EQ(Text(d, kInterval), c.shown);
            for (int hidden : {2102, 2103, 2112, 2113, 2002, 2106})
                EXPECT_FALSE(d.GetDlgItem(hidden)->IsWindowVisible()) << hidden;
            Cancel(d);
        });
    }
}

TEST_F(TwoToneSettingDlgTest, EditsAreBroughtIntoRangeWhenTheyLoseTheFocus) {
    // Tones are held between 288.5 and 3000.0, and text without a number takes the lower limit. A
    // value as small as 0.5 is left as typed and stored as 0xFFFF, an empty tone. A comma counts
    // as the decimal point. The delays lose their last digit: 2555 becomes 2550 and is stored as
    // 255, while 37 becomes 30 and is stored as 3.
    const struct {
        int id;
        const char* typed;
        const char* shown;
        std::uint32_t stored;
    } cases[] = {
        {kTone0, "100", "288.5", 2885},
        {kTone0 + 1, "5000", "3000.0", 30000},
        {kTone0 + 2, "abc", "288.5", 2885},
        {kTone0 + 3, "0.5", "0.5", 0xFFFF},
        {kTone0 + 4, "1092,4", "1092.4", 10924},
        {kLeadIn, "2555", "2550", 255},
        {kLeadIn + 1, "37", "30", 3},
    };
    Open([&](C2ToneSettingDlg& d) {
        for (const auto& c : cases) {
            Enter(d, c.id, c.typed);
            EXPECT_EQ(Text(d, c.id), c.shown) << c.typed;
        }
        // "100" and "abc" both became 288.5, and equal tones overlap.
        Enter(d, kTone0, "500.0");
        Ok(d);
    });
    EXPECT_EQ(GetTwoToneCodeTableEntry(Image(), 0), 5000U);
    for (const auto& c : cases) {
        // The first tone was retyped as 500.0 to get past the band check, so its table value no
        // longer applies; it is checked as 5000 above.
        if (c.id == kTone0)
            continue;
        // The lead-in edits have ids below the first tone, so a negative difference marks them.
        // Each keeps one byte, starting at 192433.
        const int tone = c.id - kTone0;
        const std::uint32_t stored =
            tone >= 0 ? GetTwoToneCodeTableEntry(Image(), tone) : Image()->bytes[192433 + (c.id - kLeadIn)];
        EXPECT_EQ(stored, c.stored) << c.typed;
    }
}

TEST_F(TwoToneSettingDlgTest, OverlappingBandsKeepTheDialogOpenAndTheImageUnchanged) {
    // Key 5 is 0.5% to either side. 1000.0 then reaches up to 1005.0 and 1009.0 down to about
    // 1003.96, so they overlap. 1011.0 reaches down to about 1005.95 and is clear.
    SetTwoToneCommonByte0(Image(), 5);
    const std::vector<std::uint8_t> before = Bytes();
    // The answer is queued before the dialog opens, because the message box appears inside the
    // click on OK.
    messageBoxes.Answer(IDOK);
    const int result = Open([&](C2ToneSettingDlg& d) {
        Enter(d, kTone0, "1000.0");
        Enter(d, kTone0 + 1, "1009.0");
        Ok(d);
        EXPECT_EQ(messageBoxes.Last().text,
                  "Decode band width are duplicated.\nChange tone freq. or decode band width.");
        EXPECT_TRUE(messageBoxes.Last().style & MB_ICONEXCLAMATION);
        EXPECT_EQ(d.ToneEdit(0).GetTextColor(), kRed);
        EXPECT_EQ(d.ToneEdit(1).GetTextColor(), kRed);
        // Just the two clashing tones are marked; an edit outside the pair keeps its colour.
        EXPECT_NE(d.ToneEdit(2).GetTextColor(), kRed);
        EXPECT_TRUE(d.IsWindowVisible());
        // The check comes before any storing, so a refused OK leaves not even the valid tone
        // behind.
        EXPECT_EQ(Bytes(), before);
        Enter(d, kTone0 + 1, "1011.0");
        EXPECT_NE(d.ToneEdit(1).GetTextColor(), kRed) << "editing the text clears the mark";
        Ok(d);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(GetTwoToneCodeTableEntry(Image(), 0), 10000U);
    EXPECT_EQ(GetTwoToneCodeTableEntry(Image(), 1), 10110U);
    // The tone is kept, so the OK shows no message of settings that are not kept.
    EXPECT_EQ(messageBoxes.Records().size(), 1U);
}

TEST_F(TwoToneSettingDlgTest, BandCheckCases) {
    const struct {
        const char* name;
        std::uint32_t precision;
        const char* a;
        const char* b;
        bool clear;
    } cases[] = {
        {"two empty tones", 40, " 0.0", " 0.0", true},
        {"equal tones", 5, "1500.0", "1500.0", false},
        {"empty beside a set tone", 40, "1000.0", "0.5", true},
        // 45 has no row: the kept 4.5% applies.
        {"kept precision, bands apart", 45, "1000.0", "1100.0", true},
        {"kept precision, bands overlapping", 45, "1000.0", "1044.0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written straight into the image, since 45 cannot be chosen in the combo. At 4.5% a tone
        // of 1000.0 reaches up to 1045.0, while 1100.0 reaches down to 1050.5 and 1044.0 to about
        // 997.
        Image()->bytes[192432] = static_cast<std::uint8_t>(c.precision);
        Open([&](C2ToneSettingDlg& d) {
            // SetWindowText skips the focus rules, so the check sees these texts exactly as given.
            // The sixth and tenth edits are used to show that tones need not be neighbours to
            // clash.
            d.GetDlgItem(kTone0 + 5)->SetWindowText(c.a);
            d.GetDlgItem(kTone0 + 9)->SetWindowText(c.b);
            EXPECT_EQ(d.CheckDecodeBands(), c.clear);
            Cancel(d);
        });
    }
}

TEST_F(TwoToneSettingDlgTest, OkOnAnErasedImageLeavesCombosWithoutARowAlone) {
    // With 0xFF in every common byte a combo may have no selected row, and OK must then keep the
    // byte instead of storing a made-up key. For the first call key 255 is itself the key of
    // "Disable", so it comes back the same.
    std::memset(Image()->bytes + 192432, 0xFF, 8);
    const std::vector<std::uint8_t> before = Bytes();
    EXPECT_EQ(Open([](C2ToneSettingDlg& d) { Ok(d); }), IDOK);
    // Offsets 192433 and 192434 are left out because they belong to the two delay edits, not to
    // combos.
    for (int offset : {192432, 192435, 192436, 192437, 192438, 192439})
        EXPECT_EQ(Image()->bytes[offset], before[static_cast<std::size_t>(offset)]) << offset;
}

TEST_F(TwoToneSettingDlgTest, OkActsOnlyForTheOkButton) {
    Open([](C2ToneSettingDlg& d) {
        UserInput::Focus(d.GetDlgItem(kLeadIn));
        // OnOK is called while an edit has the focus, as happens when Enter is pressed there. The
        // dialog must stay open, so the callback still has to cancel it.
        d.OnOK();
        EXPECT_TRUE(d.IsWindowVisible());
        Cancel(d);
    });
}

TEST_F(TwoToneSettingDlgTest, TheChooserStartsOnTheToneAndFillsFromAGroup) {
    Open([&](C2ToneSettingDlg& d) {
        // A tone found among the standard ones selects its row. An empty tone or one that is not
        // standard, such as 1234.5, starts on the [CORVANE-1] header.
        const struct {
            const char* tone;
            const char* startRow;
        } starts[] = {{"832.5", "127 - 832.5"},
                      {"742.5", "DIA - 742.5"}, // the first group that has it
                      {" 0.0", "[CORVANE-1]"},
                      {"1234.5", "[CORVANE-1]"}};
        for (const auto& c : starts) {
            d.GetDlgItem(kTone0)->SetWindowText(c.tone);
            int initial = -1;
            Choose(d, 0, "", &initial);
            EXPECT_EQ(initial, ChooserRow(c.startRow)) << c.tone;
            EXPECT_EQ(Text(d, kTone0), c.tone) << "Cancel changes nothing";
        }
        EXPECT_EQ(TwoToneStandardFrequencies()[static_cast<std::size_t>(ChooserRow("DIA - 742.5")) - 11].key,
                  -10);
        // A tone row fills just the edit the chooser was opened for. A header row, as chosen next,
        // writes its whole group from the first edit on.
        Choose(d, 4, "RA3 -2523.0");
        EXPECT_EQ(Text(d, kTone0 + 4), "2523.0");
        Choose(d, 0, "[REACH 2T-E]");
        EXPECT_EQ(Text(d, kTone0), "588.0");
        EXPECT_EQ(Text(d, kTone0 + 9), "609.0");
        // The group has ten tones, so edits 0 to 9 are filled and the remaining six are emptied
        // rather than left with old values.
        for (int k = 10; k < 16; ++k)
            EXPECT_EQ(Text(d, kTone0 + k), " 0.0") << k;
        Choose(d, 0, "[GE Type 99-A]");
        EXPECT_EQ(Text(d, kTone0 + 10), "742.5");
        EXPECT_EQ(Text(d, kTone0 + 11), " 0.0");
        Cancel(d);
    });
}

TEST_F(TwoToneSettingDlgTest, TheDisplayLanguageRenamesARowAndOkStoresItsKey) {
    ASSERT_TRUE(LoadDisplayLanguage(HS_SIGNALLING_TEST_DIR "/language.xml"));
    // A key other than 255 is stored first, so that the final check proves the choice was written.
    SetTwoToneCommonByte5(Image(), 2);
    Open([](C2ToneSettingDlg& d) {
        // The new name applies to one control: the same row of the second call key keeps its own
        // label.
        EXPECT_EQ(static_cast<CComboBox*>(d.GetDlgItem(kCall1))->GetLBText(0), "Aus");
        EXPECT_EQ(static_cast<CComboBox*>(d.GetDlgItem(kCall2))->GetLBText(0), "Disable");
        UserInput::ChooseComboItem(d.GetDlgItem(kCall1), 0);
        Ok(d);
    });
    // Storing goes by the key of the row, so the translated label "Aus" still gives 255.
    EXPECT_EQ(GetTwoToneCommonByte5(Image()), 255U);
}

TEST_F(TwoToneSettingDlgTest, ThePrintNestsTheCallKeysAndTheToneTable) {
    SetTwoToneCodeTableEntry(Image(), 3, 10924);
    auto* dialog = new C2ToneSettingDlg(Image());
    CreateScreenWindow(dialog);
    std::string html;
    dialog->BuildHtml(html, Image());
    EXPECT_NE(html.find("[2-Tone Setting]"), std::string::npos) << html;
    EXPECT_NE(html.find("Call Key Code"), std::string::npos);
    // The ampersand that marks the shortcut letter in the caption goes into the print unchanged.
    EXPECT_NE(html.find("Ca&ll3 Key Call Code"), std::string::npos);
    EXPECT_EQ(html.find("Call4"), std::string::npos);
    EXPECT_EQ(html.find("Group Tone"), std::string::npos);
    EXPECT_NE(html.find("Frequency (Hz)"), std::string::npos);
    EXPECT_NE(html.find("1092.4"), std::string::npos);
    EXPECT_NE(html.find("&F"), std::string::npos);
    // The window is destroyed before the object is deleted, as the dialog was created on the heap
    // and does not free itself.
    dialog->DestroyWindow();
    delete dialog;
}

TEST_F(TwoToneSettingDlgTest, ScreenshotWithATableFromAStandardGroup) {
    Open([&](C2ToneSettingDlg& d) {
        Choose(d, 0, "[GE Type 99-B]");
        d.ToneEdit(2).SetTextColor(kRed);
        const std::string path = ::testing::TempDir() + "hs730_two_tone_setting.png";
        ASSERT_TRUE(Screenshot::Save(&d, path));
        // Loading the file again proves that a readable picture was written, not just that a file
        // was saved.
        EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
        Cancel(d);
    });
}

} // namespace
