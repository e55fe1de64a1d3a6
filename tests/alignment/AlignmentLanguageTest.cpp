// The alignment menu and the point screen in a display language: their
// texts under their own screen ids (the point screen's by kind), the
// transmit state in the language's common words; and their help topics
// under the same ids.
#include "AlignmentFixture.h"

#include "alignment/screens/CCHBaseFrequency.h"
#include "alignment/screens/CCHBaseMaxDev.h"
#include "alignment/screens/CCHBaseSubAudioDialog.h"
#include "alignment/screens/CCHBaseTxPower.h"
#include "alignment/screens/CCHBaseVOX.h"
#include "alignment/screens/CCHBaselineADJ.h"
#include "share/language/DisplayLanguage.h"
#include "share/program/XmlProfile.h"
#include "share/tables/StaticTables.h"
#include "ui/help/ContextHelp.h"

#include <utility>
#include <vector>

namespace {

// Runs the simulated-radio session with a small German language file loaded. The file translates
// just the texts the tests look at, and gives screens 276 and 277 different words for the same
// control, so that a lookup under the wrong screen id shows up as a wrong text.
class AlignmentLanguageTest : public AlignmentFixture {
protected:
    void SetUp() override {
        AlignmentFixture::SetUp();
        SetProfilePath(dir.File("HS730.xml"));
        // Common words are keyed by their number in CommonWordTable, with no screen id in front.
        // Looking the number up by its English label keeps the XML in step with the table.
        const auto word = [](const char* english) {
            return std::to_string(FindOptionKeyByLabel(CommonWordTable().data(), english));
        };
        // An element's number is the screen id times 10000 plus the control id, with 0 for the
        // title: 4502409 is control 2409 of screen 450, and 4500000 is that screen's title. A
        // failed load is fatal here, so the test body does not run against English texts.
        ASSERT_TRUE(LoadDisplayLanguage(dir.Write("de.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<Language xml:lang="de" screenfont="A" printfont="B">
  <Alignment>
    <RID_4500000><base>Alignment</base><string>Abgleich</string></RID_4500000>
    <RID_4502409><base>Max Dev(W)</base><string>Max. Hub (B)</string></RID_4502409>
    <RID_2760000><base>Max Deviation (Narrow) Alignment</base><string>Max. Hub (S) Abgleich</string></RID_2760000>
    <RID_2761070><base>Basic</base><string>Basis</string></RID_2761070>
    <RID_2771070><base>Basic</base><string>Grund</string></RID_2771070>
    <RID_2350000><base>Frequency Alignment</base><string>Frequenzabgleich</string></RID_2350000>
    <RID_3090000><base>TX Low Power Alignment</base><string>Sendeleistung (niedrig)</string></RID_3090000>
    <RID_3430000><base>DTMF Deviation Alignment</base><string>DTMF-Hub</string></RID_3430000>
    <RID_2870000><base>Sequential Tone Deviation Alignment</base><string>Folgeton-Hub</string></RID_2870000>
    <RID_2353205><base>Frequency</base><string>Frequenz</string></RID_2353205>
    <RID_3093201><base>ADJ Type</base><string>Abgleichart</string></RID_3093201>
    <RID_3093206><base>Value</base><string>Wert</string></RID_3093206>
    <RID_2873202><base>-&gt;</base><string>=&gt;</string></RID_2873202>
    <RID_)" + word("RX") + R"(><base>RX</base><string>EMPF</string></RID_)" +
                                                                word("RX") + R"(>
    <RID_)" + word("TX") + R"(><base>TX</base><string>SEND</string></RID_)" +
                                                                word("TX") + R"(>
  </Alignment>
</Language>
)")));
    }
    // Language and profile path are set through free functions and outlive the fixture object.
    // Without this reset a later test in the same process could start with German texts, or with a
    // profile path in this test's temporary folder.
    void TearDown() override {
        LoadDisplayLanguage("");
        SetProfilePath("");
        AlignmentFixture::TearDown();
    }
};

TEST_F(AlignmentLanguageTest, TextsComeFromTheScreensOwnIds) {
    StartRadio();
    CCHBaselineADJ menu(image(), "");
    menu.SetLegacyImage(&legacy);
    // The script is registered before DoModal, which returns only when the dialog has ended; the
    // checks run inside that call.
    modal.Expect(CCHBaselineADJ::IDD, [&](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Abgleich");
        EXPECT_EQ(d.GetDlgItemText(2409), "Max. Hub (B)");
        EXPECT_EQ(d.GetDlgItemText(2410), "Max Dev(N)"); // no translation: the English text
        // Registered before the click on 2410 below, because that click opens the screen modally
        // and returns once the script has cancelled it.
        modal.Expect(CCHBaseMaxDev::IDD, [&](CDialog& screen) {
            EXPECT_EQ(screen.GetWindowText(), "Max. Hub (S) Abgleich");
            EXPECT_EQ(screen.GetDlgItemText(1070), "Basis"); // screen 276, not 277's "Grund"
            EXPECT_EQ(screen.GetDlgItemText(1134), "EMPF");
            // Button 2401 toggles transmission. The second click checks that the label is
            // translated on the way back to receive as well, and leaves the radio receiving.
            UserInput::Click(screen.GetDlgItem(2401));
            EXPECT_EQ(screen.GetDlgItemText(1134), "SEND");
            UserInput::Click(screen.GetDlgItem(2401));
            EXPECT_EQ(screen.GetDlgItemText(1134), "EMPF");
            UserInput::Click(screen.GetDlgItem(IDCANCEL));
        });
        UserInput::Click(d.GetDlgItem(2410));
        d.EndDialog(IDCANCEL);
    });
    menu.DoModal();
}

// Records the topic ids asked for instead of opening help. It claims a topic for one control only,
// so both the control's own topic and the fallback to the screen's can be observed.
class RecordingHelp : public HelpProvider {
public:
    bool HasHelpTopic(int rid) const override { return rid == 2781311; }
    void ShowHelpContext(int rid, CWnd*) override { shown.push_back(rid); }
    std::vector<int> shown;
};

// With kSymbolDev the screen id is 278. F1 on control 1311 gives 278 * 10000 + 1311 = 2781311,
// which has a topic; control 1500 would give 2781500, which has none, so 2780000 is shown. Button
// 2450 asks for 2780000 directly, hence the third entry.
TEST_F(AlignmentLanguageTest, HelpOpensTheTopicsOfTheScreenId) {
    StartRadio();
    RecordingHelp help;
    SetHelpProvider(&help);
    CCHBaseMaxDev screen(image(), CCHBaseMaxDev::kSymbolDev);
    screen.SetLegacyImage(&legacy);
    modal.Expect(CCHBaseMaxDev::IDD, [&](CDialog& d) {
        UserInput::Focus(d.GetDlgItem(1311)); // a setting with its own topic
        UserInput::Key(Qt::Key_F1);
        UserInput::Focus(d.GetDlgItem(1500)); // one without: the screen's
        UserInput::Key(Qt::Key_F1);
        UserInput::Click(d.GetDlgItem(2450));
        UserInput::Click(d.GetDlgItem(IDCANCEL));
    });
    screen.DoModal();
    // The provider is a local object, so the registered pointer is cleared before it goes out of
    // scope.
    SetHelpProvider(nullptr);
    EXPECT_EQ(help.shown, (std::vector<int>{2781311, 2780000, 2780000}));
}

// Each screen of the menu under its own id: its title, its help topic, and
// its transmit state in the language's common words where it shows them.
TEST_F(AlignmentLanguageTest, EachScreenTakesItsTitleAndHelpFromItsOwnId) {
    StartRadio();
    RecordingHelp help;
    SetHelpProvider(&help);
    // Besides the title and the state, a label each screen shows.
    const auto check = [&](CDialog& screen, const char* title, const char* state,
                           std::vector<std::pair<int, const char*>> labels) {
        EXPECT_EQ(screen.GetWindowText(), title);
        // A null state means that label 1134 is not checked on this screen.
        if (state != nullptr) {
            EXPECT_EQ(screen.GetDlgItemText(1134), state) << title;
        }
        for (const auto& [id, text] : labels)
            EXPECT_EQ(screen.GetDlgItemText(id), text) << title;
        // Help comes before Cancel, as the button is reachable only while the screen is open; each
        // call of check thus adds one topic to the record.
        UserInput::Click(screen.GetDlgItem(2450));
        UserInput::Click(screen.GetDlgItem(IDCANCEL));
    };
    RunMenu([&](CCHBaselineADJ& menu) {
        OpenScreen<CCHBaseFrequency>(menu, 2404, [&](CDialog& d) {
            check(d, "Frequenzabgleich", "EMPF", {{3205, "Frequenz"}});
        });
        OpenScreen<CCHBaseTxPower>(menu, 2407, [&](CDialog& d) {
            check(d, "Sendeleistung (niedrig)", "EMPF", {{3201, "Abgleichart"}, {3206, "Wert"}});
        });
        // This screen's state is expected as the English "RX", although the loaded language has
        // "EMPF" for that common word.
        OpenScreen<CCHBaseSubAudioDialog>(menu, 2418, [&](CDialog& d) { check(d, "DTMF-Hub", "RX", {}); });
        OpenScreen<CCHBaseVOX>(menu, 2420, [&](CDialog& d) {
            // The file's "=&gt;" is an XML escape, so the label reads "=>".
            check(d, "Folgeton-Hub", nullptr, {{3202, "=>"}});
        });
        menu.EndDialog(IDCANCEL);
    });
    SetHelpProvider(nullptr);
    // The topics appear in the order the screens were opened: 235, 309, 343, 287. HasHelpTopic
    // denies all four, yet the help button still shows them.
    EXPECT_EQ(help.shown, (std::vector<int>{2350000, 3090000, 3430000, 2870000}));
}

} // namespace
