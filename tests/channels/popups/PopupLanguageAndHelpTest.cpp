// The popups in a display language (their tables translated under the
// combo's or list's screen key, the choice still stored by key) and F1 (the
// focused setting's topic, else the screen's).
#include "PopupFixture.h"

#include "channels/popups/CCHSetupANI.h"
#include "channels/popups/CCHSetupTOT.h"
#include "channels/popups/CChSetupPopup.h"
#include "platform/sys/files/ProgramFolder.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "share/program/XmlProfile.h"
#include "support/TempDir.h"
#include "ui/help/ContextHelp.h"

namespace {

// Has topics for just two ids, so F1 on another control exercises the fallback to the screen's
// topic.
class RecordingHelp : public HelpProvider {
public:
    bool HasHelpTopic(int rid) const override { return rid == 2232101 || rid == 22271153; }
    void ShowHelpContext(int rid, CWnd*) override { shown.push_back(rid); }
    std::vector<int> shown;
};

class PopupLanguageAndHelpTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        // Both paths point into the temporary folder, which keeps the test apart from the files of
        // an installed program.
        SetProfilePath(dir.File("HS730.xml"));
        SetModulePathOverride(dir.File("HS730"));
    }
    void TearDown() override {
        // The language tables outlive a single test, so they are emptied here; otherwise the
        // German labels would carry over into the next one.
        ClearLanguageTables();
        SetModulePathOverride("");
        SetProfilePath("");
        PopupFixture::TearDown();
    }
    TempDir dir;
};

TEST_F(PopupLanguageAndHelpTest, TranslatedLabelsShowAndTheChoiceIsStoredByKey) {
    // Each entry pairs an English base text with its translation under a numbered tag. 2232101 and
    // 2230000 belong to the same popup: the first translates a row of its combo, the second its
    // caption.
    const std::string path = dir.Write("de.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<Language xml:lang="de" screenfont="A" printfont="B">
  <Popups>
    <RID_2232101><base>Disable</base><string>Aus</string></RID_2232101>
    <RID_2230000><base>ANI</base><string>Kennung</string></RID_2230000>
    <RID_2222102><base>60 sec</base><string>60 s</string></RID_2222102>
    <RID_12271153><base>3:ON</base><string>3:EIN</string></RID_12271153>
  </Popups>
</Language>
)");
    ASSERT_TRUE(LoadLanguageFile(path));
    // Starts from a value other than 0, so that the 0 read back below proves that OK stored the
    // choice.
    Set(kField_ChannelAniType, 2);
    CCHSetupANI ani(image, kChannel);
    modal.Expect(CCHSetupANI::IDD, [&](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Kennung");
        EXPECT_EQ(Combo(d, CCHSetupANI::kAniTypeCombo)->GetLBText(0), "Aus");
        Choose(d, CCHSetupANI::kAniTypeCombo, "Aus");
        PressOk(d);
    });
    EXPECT_EQ(ani.DoModal(), IDOK);
    EXPECT_EQ(Get(kField_ChannelAniType), 0u);

    CCHSetupTOT tot(image, kChannel);
    modal.Expect(CCHSetupTOT::IDD, [&](CDialog& d) {
        // The language file has no entry for "1.0 min", so this row keeps its English text, while
        // "60 sec" in the next combo has to be chosen as "60 s". The stored values are the row
        // numbers 2 and 3, whatever the labels say.
        Choose(d, CCHSetupTOT::kTimeOutCombo, "1.0 min");
        Choose(d, CCHSetupTOT::kPenaltyCombo, "60 s");
        PressOk(d);
    });
    EXPECT_EQ(tot.DoModal(), IDOK);
    EXPECT_EQ(Get(kField_ChannelTot), 2u);
    EXPECT_EQ(Get(kField_ChannelPenaltyTimer), 3u);

    CChSetupPopup vox(image, kChannel, CChSetupPopup::kVox);
    modal.Expect(CChSetupPopup::IDD, [&](CDialog& d) {
        // Row 3 shows the translated text, and double-clicking it stores 3 and ends the popup as
        // OK without a press of the button.
        EXPECT_EQ(List(d)->GetText(3), "3:EIN");
        DoubleClickRow(d, 3);
    });
    EXPECT_EQ(vox.DoModal(), IDOK);
    EXPECT_EQ(Get(kField_ChannelVox), 3u);

    // Back in English the shared tables show their English labels again.
    ClearLanguageTables();
    CCHSetupTOT english(image, kChannel);
    modal.Expect(CCHSetupTOT::IDD, [&](CDialog& d) {
        // The penalty timer still holds the 3 stored under the German labels, so the same row is
        // selected and now reads "60 sec".
        EXPECT_EQ(Shown(d, CCHSetupTOT::kPenaltyCombo), "60 sec");
        UserInput::Click(d.GetDlgItem(IDCANCEL));
    });
    EXPECT_EQ(english.DoModal(), IDCANCEL);
}

// A list popup's caption is translated once, from its English text: the
// screen's own entry when the language has one, else the common word.
TEST_F(PopupLanguageAndHelpTest, AListPopupsCaptionIsTranslatedOnce) {
    const char* const common =
        R"(<RID_70059><base>Scan Group Select</base><string>Gruppenwahl</string></RID_70059>)";
    const char* const own =
        R"(<RID_2270000><base>Scan Group Select</base><string>Suchgruppe</string></RID_2270000>)";
    // The cases go from both entries to the common one to none: the screen's own word wins, then
    // the common word serves, and with neither the English caption stays.
    struct Case {
        std::string entries;
        const char* caption;
    } cases[] = {
        {std::string(common) + own, "Suchgruppe"}, {common, "Gruppenwahl"}, {"", "Scan Group Select"}};
    for (const Case& c : cases) {
        // Drops the entries of the previous case, so that "Suchgruppe" cannot answer for a case
        // that lacks it.
        ClearLanguageTables();
        ASSERT_TRUE(LoadLanguageFile(
            dir.Write("de.xml", "<Language xml:lang=\"de\"><Popups>" + c.entries + "</Popups></Language>")));
        BuildCommonWordMap(); // as a language load does
        CChSetupPopup scanGroups(image, kChannel, CChSetupPopup::kScanGroup);
        modal.Expect(CChSetupPopup::IDD, [&](CDialog& d) {
            EXPECT_EQ(d.GetWindowText(), c.caption);
            UserInput::Click(d.GetDlgItem(IDCANCEL));
        });
        scanGroups.DoModal();
    }
}

TEST_F(PopupLanguageAndHelpTest, F1OpensTheFocusedSettingsTopicElseTheScreens) {
    RecordingHelp help;
    // The provider is a local object, so it is unregistered again below, before it goes out of
    // scope.
    SetHelpProvider(&help);
    // The events are processed between the focus change and the key, so that F1 reaches the
    // control that was just focused. Cancel then ends the dialog, without which DoModal would not
    // return.
    auto pressF1On = [](CDialog& d, int id) {
        d.GetDlgItem(id)->SetFocus();
        UserInput::ProcessEvents();
        UserInput::Key(Qt::Key_F1);
        UserInput::Click(d.GetDlgItem(IDCANCEL));
    };
    Set(kField_ChannelAniType, 2);
    // The first combo has a topic of its own, 2232101; the second has none and falls back to the
    // screen's 2230000.
    for (int id : {CCHSetupANI::kAniTypeCombo, CCHSetupANI::kSdl1200AniCombo}) {
        CCHSetupANI ani(image, kChannel);
        modal.Expect(CCHSetupANI::IDD, [&](CDialog& d) { pressF1On(d, id); });
        ani.DoModal();
    }
    // Both kinds use the same dialog and list control but report different ids. The privacy list
    // finds its topic 22271153, while the VOX list has none and falls back to 12270000.
    for (int kind : {CChSetupPopup::kPrivacyEncryption, CChSetupPopup::kVox}) {
        CChSetupPopup list(image, kChannel, kind);
        modal.Expect(CChSetupPopup::IDD, [&](CDialog& d) { pressF1On(d, CChSetupPopup::kListId); });
        list.DoModal();
    }
    CCHSetupTOT tot(image, kChannel);
    modal.Expect(CCHSetupTOT::IDD, [&](CDialog& d) { pressF1On(d, CCHSetupTOT::kReleaseCombo); });
    tot.DoModal();
    SetHelpProvider(nullptr);
    // The order is that of the popups opened above: two ANI combos, two lists, then the release
    // combo, which falls back to 2220000.
    EXPECT_EQ(help.shown, (std::vector<int>{2232101, 2230000, 22271153, 12270000, 2220000}));
}

} // namespace
