// Common > Key Function: the lists each key offers on each radio, the
// rules between keys while the user chooses, what OK stores, which dialog
// a radio opens, help, the print, the display language and screenshots.
#include "SettingsFixture.h"

#include "data/fields/settings/CommonFields.h"
#include "data/radio/RadioVariant.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/testing/Screenshot.h"
#include "settings/keyfunction/CKeyFunctionDlg.h"
#include "settings/keyfunction/CKeyFunctionDlgM.h"
#include "settings/keyfunction/KeyFunctionDialogMaker.h"
#include "settings/keyfunction/KeyFunctionTables.h"
#include "share/language/LanguageTable.h"
#include "ui/help/ContextHelp.h"
#include "ui/print/PrintHost.h"

#include <QImage>

#include <algorithm>
#include <vector>

namespace {

// Dialog 358's combos.
constexpr int kTopSelPress = 2101, kSide1Press = 2102, kSide2Press = 2103, kAPress = 2108;
// A hold combo has the id of its press combo plus 16: 2102 and 2118 are the two for Side1.
constexpr int kTopSelHold = 2117, kSide1Hold = 2118, kSide2Hold = 2119;
// An index into the dialog's key slots, not a control id.
constexpr int kExtMicSlot = 3;
// Dialog 606's combos.
constexpr int kUpPress = 2101, kMicAPress = 2107, kMicHashHold = 2128;

// 32 bytes, one function code each: the presses come first and each hold lies 16 bytes after its
// press. Side1 has its press at +2 and its hold at +18.
constexpr std::size_t kPortableKeys = 120208;
// The mobile keys follow directly after the 32 portable bytes and are laid out the same way, up to
// byte 120271.
constexpr std::size_t kMobileKeys = 120240;
// The limit decides which group functions are offered: "Group Change" with two groups, "Group Up"
// with three or more in the cases below.
constexpr std::size_t kMaxGroup = 119206;

// Returns the entries as they stand at the moment of the call. It does not refresh them, which is
// why ListOf moves the focus first.
std::vector<std::string> Items(CWnd* combo) {
    std::vector<std::string> items;
    const int count = static_cast<int>(combo->SendMessage(CB_GETCOUNT));
    for (int i = 0; i < count; ++i)
        items.push_back(static_cast<CComboBox*>(combo)->GetLBText(i));
    return items;
}

// Compares whole entries, so "Monitor" is not found in a list that has only "Monitor(Moment)".
bool Has(const std::vector<std::string>& items, const std::string& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

// The focus moved as Tab moves it: a click would open the list.
void FocusOn(CDialog& d, int id) {
    d.GotoDlgCtrl(d.GetDlgItem(id));
    // Lets the work triggered by the focus change finish before the caller reads the list.
    UserInput::ProcessEvents();
}

// The list as the user sees it on reaching the combo: made anew on focus.
std::vector<std::string> ListOf(CDialog& d, int id) {
    FocusOn(d, id);
    return Items(d.GetDlgItem(id));
}

// Chooses by label, because the row of a function shifts as other keys take or release theirs. The
// index comes from the list as rebuilt on focus, which is the list the choice is then made in.
void Choose(CDialog& d, int id, const std::string& label) {
    const std::vector<std::string> items = ListOf(d, id);
    const auto at = std::find(items.begin(), items.end(), label);
    // ASSERT_NE returns from this function alone, so a missing label is reported and no choice is
    // made with an invalid index.
    ASSERT_NE(at, items.end()) << label << " is not offered on " << id;
    UserInput::ChooseComboItem(d.GetDlgItem(id), static_cast<int>(at - items.begin()));
}

// The text is empty when the stored code has no entry for this radio, which several tests rely on.
std::string Text(CDialog& d, int id) {
    return d.GetDlgItem(id)->GetWindowText();
}

bool Enabled(CDialog& d, int id) {
    return d.GetDlgItem(id)->IsWindowEnabled() != FALSE;
}

void Ok(CDialog& d) {
    UserInput::Click(d.GetDlgItem(IDOK));
}

// The three values MakeRadio writes to the image. Product type 0 leads to the mobile dialog, other
// values to the portable one.
struct Radio {
    int productType, displayType, keypad;
};
constexpr Radio kPortable16Key{1, 2, 2}; // variant 2, block 2
constexpr Radio kMobileDotMatrix{0, 6, 0};

// A test stores function codes as bytes, opens the dialog the image calls for, makes choices by
// label and checks the bytes again after OK or Cancel. Both key sets use the same helpers, as
// these work on plain CDialog.
class KeyFunctionDlgTest : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        MakeRadio(kPortable16Key);
        Image()->bytes[kMaxGroup] = 32;
        // Code 0 is None. Both key sets start empty, so a function is taken only where the test
        // itself stored it.
        for (std::size_t i = 0; i < 32; ++i)
            Image()->bytes[kPortableKeys + i] = Image()->bytes[kMobileKeys + i] = 0;
    }
    // Changes the type bytes alone; the stored key codes stay, so a test can view the same codes
    // on different radios.
    void MakeRadio(const Radio& radio) {
        Image()->bytes[kVariantProductTypeOffset] = static_cast<std::uint8_t>(radio.productType);
        Image()->bytes[kVariantDisplayTypeOffset] = static_cast<std::uint8_t>(radio.displayType);
        Image()->bytes[kVariantKeypadOffset] = static_cast<std::uint8_t>(radio.keypad);
    }
    // The mode is a profile setting, not part of the image, so it stays in force for later dialogs
    // until it is written again.
    static void SetExpert(bool expert) { WriteProfileInt("SetupType", "KeyFunc", expert ? 1 : 0); }
    // Opens the dialog the radio takes, as Common > Key Function does.
    int Open(const std::function<void(CDialog&)>& work) {
        std::unique_ptr<CDialog> dialog = MakeKeyFunctionDialog(Image(), nullptr);
        // The expectation has to be registered before DoModal, which returns only when the dialog
        // has closed. The template is chosen by the same rule the product-type test checks: 0 is
        // mobile, anything else portable.
        modal.Expect(static_cast<UINT>(Image()->bytes[kVariantProductTypeOffset] == 0 ? CKeyFunctionDlgM::IDD
                                                                                      : CKeyFunctionDlg::IDD),
                     work);
        return static_cast<int>(dialog->DoModal());
    }
};

// A list depends on the radio, the group count, expert mode, and whether the key is pressed or
// held. Each case names entries that must be there and entries that must not, instead of the full
// list.
TEST_F(KeyFunctionDlgTest, EachListOffersWhatTheRadioAndTheKeyAllow) {
    const struct {
        const char* what;
        Radio radio;
        int maxGroup;
        bool expert;
        int control;
        std::vector<std::string> offered, absent;
    } cases[] = {
        {"16-key press",
         kPortable16Key,
         32,
         false,
         kSide1Press,
         {"None", "Monitor(Moment)", "DTMF Code Set", "PRXS Login", "PRI-1", "SQL Set", "Privacy/Encryption",
          "Group Up"},
         {"Speed CH Up", "Privacy", "Group Change", "Clear Voice", "Horn Alert", "!!RESERVED!!",
          "BER Measurement 1", "Tx Type Change", "Tx Type Std-C1 Pattern ON/OFF"}},
        {"16-key hold",
         kPortable16Key,
         32,
         false,
         kSide1Hold,
         {"None", "Monitor", "Speed CH Up", "Speed CH Down"},
         {"Monitor(Moment)", "SQL OFF(Moment)", "Emergency", "Option SW 1"}},
        {"two groups", kPortable16Key, 2, false, kSide1Press, {"Group Change", "Group Down"}, {"Group Up"}},
        {"three groups", kPortable16Key, 3, false, kSide1Press, {"Group Up"}, {"Group Change"}},
        {"expert",
         kPortable16Key,
         32,
         true,
         kSide2Press,
         {"BER Measurement 1", "BER Measurement 2", "Data Packet(PN9)", "Tx Type Change",
          "Tx Type Std-C1 Pattern ON/OFF"},
         {"!!RESERVED!!"}},
        {"dot-matrix 16-key", {1, 5, 2}, 32, false, kSide1Press, {"DTMF Code Set", "PRI-1"}, {"PRXS Login"}},
        {"4-key", {1, 2, 1}, 32, false, kSide1Press, {"PRXS Login", "Lamp"}, {"DTMF Code Set"}},
        {"no display",
         {1, 0, 2},
         32,
         false,
         kSide1Press,
         {"Monitor", "Scan"},
         {"PRI-1", "SQL Set", "Lamp", "DTMF Code Set"}},
        {"mobile radio key",
         kMobileDotMatrix,
         32,
         false,
         kUpPress,
         {"Dimmer", "Horn Alert", "EXT ACC 1", "Speed Dial"},
         {"Lamp", "Direct CH Entry", "DTMF Code Set"}},
        {"mobile microphone key",
         kMobileDotMatrix,
         32,
         false,
         kMicAPress,
         {"Dimmer", "Direct CH Entry", "DTMF Code Set"},
         {"CH Edit", "PRXS Login"}},
        {"mobile without display keys",
         {0, 3, 0},
         32,
         true,
         kUpPress,
         {"Lamp", "Horn Alert", "Tx Type Change"},
         {"Dimmer", "PRI-1", "SET", "Group Up"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MakeRadio(c.radio);
        Image()->bytes[kMaxGroup] = static_cast<std::uint8_t>(c.maxGroup);
        // Written in every pass, since the "expert" case would otherwise leave its mode to the
        // cases after it.
        SetExpert(c.expert);
        Open([&](CDialog& d) {
            // The list is taken through the focus, as it is made for the key at that moment.
            const std::vector<std::string> items = ListOf(d, c.control);
            for (const std::string& item : c.offered)
                EXPECT_TRUE(Has(items, item)) << item;
            for (const std::string& item : c.absent)
                EXPECT_FALSE(Has(items, item)) << item;
            // The window title also tells which mode the dialog has taken.
            EXPECT_EQ(d.GetWindowText(), c.expert ? "Key Function(Expert)" : "Key Function");
            UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
        });
    }
}

// Functions that act while the key is held down leave no room for a separate hold function, so
// choosing one sets the hold of the same key to None and disables it.
TEST_F(KeyFunctionDlgTest, AMonitorMomentPressEmptiesAndLocksItsHold) {
    Image()->bytes[kPortableKeys + 18] = 3; // Side1 hold: Lamp
    Open([](CDialog& d) {
        EXPECT_EQ(Text(d, kSide1Hold), "Lamp");
        Choose(d, kSide1Press, "Monitor(Moment)");
        EXPECT_EQ(Text(d, kSide1Hold), "None");
        EXPECT_FALSE(Enabled(d, kSide1Hold));
        Choose(d, kSide1Press, "SQL OFF(Moment)"); // from one held function to another
        EXPECT_FALSE(Enabled(d, kSide1Hold));
        // An ordinary function enables the hold again, but the Lamp it had before does not come
        // back.
        Choose(d, kSide1Press, "Monitor");
        EXPECT_TRUE(Enabled(d, kSide1Hold));
        EXPECT_EQ(Text(d, kSide1Hold), "None");
        Ok(d);
    });
    // Code 1 is Monitor, the last choice. The hold below ends as 0, None, although it began as 3.
    EXPECT_EQ(Image()->bytes[kPortableKeys + 2], 1);
    EXPECT_EQ(Image()->bytes[kPortableKeys + 18], 0);
}

// Within a group a function belongs to one key at a time: the lists of the other keys drop it, for
// press and hold alike, until the key lets it go.
TEST_F(KeyFunctionDlgTest, AKeysFunctionLeavesTheListsOfItsGroupOnly) {
    Open([](CDialog& d) {
        Choose(d, kSide1Press, "Scan");
        EXPECT_FALSE(Has(ListOf(d, kAPress), "Scan"));
        EXPECT_FALSE(Has(ListOf(d, kSide2Hold), "Scan"));
        // The cast holds because SetUp makes a portable radio, for which Open builds this class.
        KeyFunctionSlots& keys = static_cast<CKeyFunctionDlg&>(d).Slots();
        // The choices of a slot have to be built before they are read, as focusing the combo would
        // otherwise do.
        keys.BuildChoices(kExtMicSlot); // EXT MIC press, of the microphone group
        // Code 48 is Scan. A row of 0 or more means that it is still offered, although Side1 has
        // taken it.
        EXPECT_GE(FindOptionRowByKey(keys.Choices(kExtMicSlot), 48), 0);
        // None stays on every list, and the key's own function on its own.
        EXPECT_TRUE(Has(ListOf(d, kAPress), "None"));
        EXPECT_TRUE(Has(ListOf(d, kSide1Press), "Scan"));
        // Side1 gives up Scan, which has to return to the lists of its group.
        Choose(d, kSide1Press, "Monitor");
        EXPECT_TRUE(Has(ListOf(d, kAPress), "Scan"));
        Ok(d);
    });
}

// Each case stores codes, works in the dialog, clicks OK and checks the bytes. Keys the radio does
// not show become None, while a code its lists do not offer stays as it was unless the user
// changes it.
TEST_F(KeyFunctionDlgTest, OkStoresEveryShownKeyAndKeepsWhatTheListsLack) {
    const struct {
        const char* what;
        Radio radio;
        // Pairs of absolute image offset and function code; 120210, for example, is the portable
        // block's +2, the press of Side1.
        std::vector<std::pair<std::size_t, int>> stored; // image byte, code
        std::function<void(CDialog&)> work;
        std::vector<std::pair<std::size_t, int>> after;
    } cases[] = {
        {"hidden Top SEL is stored as None",
         kPortable16Key,
         {{120208, 5}, {120224, 3}, {120210, 48}},
         [](CDialog& d) { EXPECT_FALSE(d.GetDlgItem(kTopSelPress)->IsWindowVisible()); },
         {{120208, 0}, {120224, 0}, {120210, 48}}},
        {"a reserved code shows nothing and stays",
         kPortable16Key,
         {{120210, 26}},
         [](CDialog& d) { EXPECT_EQ(Text(d, kSide1Press), ""); },
         {{120210, 26}}},
        {"DTMF Code Set on a 4-key radio stays",
         {1, 2, 1},
         {{120211, 74}},
         [](CDialog& d) {
             // The 4-key radio does not offer code 74, so the text is empty. OK has to keep the
             // byte all the same.
             EXPECT_EQ(Text(d, kSide2Press), "");
             EXPECT_FALSE(Has(ListOf(d, kSide2Press), "DTMF Code Set"));
         },
         {{120211, 74}}},
        {"a changed Side2 hold",
         kPortable16Key,
         {{120227, 0}},
         [](CDialog& d) { Choose(d, kSide2Hold, "Scan"); },
         {{120227, 48}}},
        {"the hold of a Monitor(Moment) key is stored as None",
         kPortable16Key,
         {{120210, 2}, {120226, 3}},
         [](CDialog& d) { EXPECT_FALSE(Enabled(d, kSide1Hold)); },
         {{120210, 2}, {120226, 0}}},
        {"MIC # hold of a mobile radio",
         kMobileDotMatrix,
         {{120271, 1}, {120240, 4}, {120255, 10}},
         [](CDialog& d) {
             // The hold of MIC # is the last byte of the mobile block, 120240 + 31. Its press, 16
             // bytes lower at 120255, has to stay 10 when the hold changes.
             EXPECT_EQ(Text(d, kMicHashHold), "Monitor");
             EXPECT_EQ(Text(d, kUpPress), "Low Power");
             Choose(d, kMicHashHold, "Scan");
         },
         {{120271, 48}, {120240, 4}, {120255, 10}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MakeRadio(c.radio);
        // Only the listed bytes are written; others keep what earlier cases left. The 48 at 120210
        // from the first case is replaced by 26 in the second, so Scan is free when the fourth
        // chooses it.
        for (const auto& [at, code] : c.stored)
            Image()->bytes[at] = static_cast<std::uint8_t>(code);
        // The result is checked too, as it shows that OK closed the dialog.
        EXPECT_EQ(Open([&](CDialog& d) {
                      c.work(d);
                      Ok(d);
                  }),
                  IDOK);
        for (const auto& [at, code] : c.after)
            EXPECT_EQ(Image()->bytes[at], code) << at;
    }
}

// Putting VOX Anti-Trip on a key clears the separate backup setting when OK stores. Plain VOX, the
// second case, leaves the setting at 1.
TEST_F(KeyFunctionDlgTest, VoxAntiTripOnAPortableKeySwitchesTheBackupSettingOff) {
    const struct {
        int control;
        const char* function;
        std::uint32_t bit;
    } cases[] = {{kSide2Hold, "VOX Anti-Trip", 0}, {kSide2Hold, "VOX", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        // Set again in each pass, because the first case clears it.
        SetBackupVoxAntiTrip(Image(), 1);
        Open([&](CDialog& d) {
            Choose(d, c.control, c.function);
            Ok(d);
        });
        EXPECT_EQ(GetBackupVoxAntiTrip(Image()), c.bit);
    }
}

// The two choices would change key bytes, and VOX Anti-Trip would also clear its backup setting,
// so the comparison takes in the whole image.
TEST_F(KeyFunctionDlgTest, CancelStoresNothing) {
    Image()->bytes[kPortableKeys + 2] = 48;
    // Copied after the test's own byte is set, so any difference comes from the dialog.
    const std::vector<std::uint8_t> before(Image()->bytes, Image()->bytes + RadioDataImage::kSize);
    EXPECT_EQ(Open([](CDialog& d) {
                  Choose(d, kSide1Press, "Monitor(Moment)");
                  Choose(d, kSide2Hold, "VOX Anti-Trip");
                  UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
              }),
              IDCANCEL);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), Image()->bytes));
}

// Only product type 0 gets the mobile dialog. Every other value tried here, including 7, gets the
// portable one.
TEST_F(KeyFunctionDlgTest, TheProductTypeChoosesTheKeySet) {
    const struct {
        int productType;
        UINT dialog;
    } cases[] = {{0, CKeyFunctionDlgM::IDD},
                 {1, CKeyFunctionDlg::IDD},
                 {2, CKeyFunctionDlg::IDD},
                 {3, CKeyFunctionDlg::IDD},
                 {7, CKeyFunctionDlg::IDD}};
    for (const auto& c : cases) {
        Image()->bytes[kVariantProductTypeOffset] = static_cast<std::uint8_t>(c.productType);
        // The dialog is created but never opened: its template id is enough, and the temporary is
        // destroyed at the end of the statement.
        EXPECT_EQ(MakeKeyFunctionDialog(Image(), nullptr)->GetTemplateId(), c.dialog) << c.productType;
    }
}

// The help map knows Side1's press of a portable radio without display keys.
class RecordingHelp : public HelpProvider {
public:
    // A single topic is known for one control. For other controls F1 has to fall back to the topic
    // of the page, whose control part is 0.
    bool HasHelpTopic(int rid) const override { return rid == MakeRid(0, 358, kSide1Press); }
    // Keeps the topics in the order they were opened, which lets the test tell F1 from the Help
    // button.
    void ShowHelpContext(int rid, CWnd*) override { shown.push_back(rid); }
    std::vector<int> shown;
};

// The first part of the topic id depends on the radio: it is 1 for the portable dot-matrix radio
// with a 4-key pad and for the mobile dot-matrix one, and 0 in the other cases.
TEST_F(KeyFunctionDlgTest, F1AndHelpOpenTheTopicsOfTheRadiosPages) {
    const struct {
        const char* what;
        Radio radio;
        int control, dialog;
        int f1Rid, helpRid;
    } cases[] = {
        {"portable without display keys",
         {1, 0, 2},
         kSide1Press,
         358,
         MakeRid(0, 358, kSide1Press),
         MakeRid(0, 358, 0)},
        {"portable dot-matrix 4-key", {1, 5, 1}, kSide1Press, 358, MakeRid(1, 358, 0), MakeRid(1, 358, 0)},
        {"portable dot-matrix without keypad",
         {1, 5, 0},
         kSide2Hold,
         358,
         MakeRid(0, 358, 0),
         MakeRid(0, 358, 0)},
        {"mobile dot-matrix", {0, 5, 0}, kUpPress, 606, MakeRid(1, 606, 0), MakeRid(1, 606, 0)},
        {"mobile 7-segment", {0, 3, 0}, kMicAPress, 606, MakeRid(0, 606, 0), MakeRid(0, 606, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MakeRadio(c.radio);
        RecordingHelp help;
        // The provider is a local object, so it is taken out again below before it goes out of
        // scope.
        SetHelpProvider(&help);
        Open([&](CDialog& d) {
            // F1 asks about the control that has the focus; the Help button asks about the page.
            FocusOn(d, c.control);
            UserInput::Key(Qt::Key_F1);
            UserInput::Click(d.GetDlgItem(kHelpButtonId));
            UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
        });
        SetHelpProvider(nullptr);
        // The exact comparison also shows that each of the two actions opened one topic and no
        // more.
        EXPECT_EQ(help.shown, (std::vector<int>{c.f1Rid, c.helpRid}));
    }
}

// Takes ownership of the dialog, which has to be made with new: the window is destroyed here and
// then the object deleted.
std::string PrintOf(KeyFunctionDialog* dialog, RadioDataImage* image) {
    // The flag is global. It is set before the window is created and cleared once the HTML is
    // built, so dialogs made later do not find it set.
    g_PrintingHtml = true;
    CreateScreenWindow(dialog);
    std::string html;
    dialog->BuildHtml(html, image);
    g_PrintingHtml = false;
    dialog->DestroyWindow();
    delete dialog;
    return html;
}

// Counts opening row tags by their first characters, so a tag with attributes counts as well.
// Going on from at + 1 keeps the search from finding the same tag twice.
std::size_t Rows(const std::string& html) {
    std::size_t rows = 0;
    for (std::size_t at = html.find("<tr"); at != std::string::npos; at = html.find("<tr", at + 1))
        ++rows;
    return rows;
}

// The printed table has two rows besides the keys, so the 16-key radio with its 8 keys gives 10
// rows and the radio without a keypad or display keys gives 4.
TEST_F(KeyFunctionDlgTest, ThePrintShowsAHeadAndTheKeysOfTheVariant) {
    Image()->bytes[kPortableKeys + 2] = 48;  // Side1: Scan
    Image()->bytes[kPortableKeys + 31] = 10; // # hold: Beep OFF
    const struct {
        Radio radio;
        std::size_t keyRows;
        bool hash;
    } cases[] = {
        {{1, 0, 0}, 2, false}, {{1, 2, 1}, 6, false}, {kPortable16Key, 8, true}, {{0, 3, 0}, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyRows);
        MakeRadio(c.radio);
        // Built directly instead of through the maker, so the portable dialog is also printed for
        // an image with product type 0.
        const std::string html = PrintOf(new CKeyFunctionDlg(Image()), Image());
        EXPECT_NE(html.find("[Key Function]"), std::string::npos) << html;
        EXPECT_NE(html.find("<th>Key Name</th>\n<th>Press</th>\n<th>Press &amp; Hold</th>"),
                  std::string::npos)
            << html;
        EXPECT_NE(html.find("<td>Side1:</td>\n<td>Scan</td>\n<td>None</td>"), std::string::npos) << html;
        EXPECT_EQ(html.find("Top SEL"), std::string::npos);
        EXPECT_EQ(html.find("Option"), std::string::npos);
        // The # hold is stored for every radio, but its text is printed only where the radio has
        // that key.
        EXPECT_EQ(html.find("Beep OFF") != std::string::npos, c.hash);
        EXPECT_EQ(Rows(html), 2 + c.keyRows);
    }
    MakeRadio(kMobileDotMatrix);
    const std::string mobile = PrintOf(new CKeyFunctionDlgM(Image()), Image());
    EXPECT_NE(mobile.find("<th>Key Name</th>"), std::string::npos);
    // Twelve key rows and the same two others, 14 in all.
    EXPECT_EQ(Rows(mobile), 2 + 12U);
}

// The two dialogs have separate function tables. The test language renames entries in the portable
// one, and the mobile one keeps its own names.
TEST_F(KeyFunctionDlgTest, TheDisplayLanguageRenamesTheFunctionsOfItsDialogOnly) {
    ASSERT_TRUE(LoadDisplayLanguage(HS_SETTINGS_TEST_DIR "/language.xml"));
    Open([](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Tastenfunktion");
        const std::vector<std::string> items = ListOf(d, kSide1Press);
        EXPECT_TRUE(Has(items, "Mithoeren"));
        EXPECT_FALSE(Has(items, "Monitor"));
        EXPECT_TRUE(Has(items, "Vertraulich")) << "Privacy/Encryption is a common word";
        // Chosen by its translated label. The stored code is still 48, as the language changes the
        // text and not the value.
        Choose(d, kSide1Press, "Suchlauf");
        Ok(d);
    });
    EXPECT_EQ(Image()->bytes[kPortableKeys + 2], 48);
    // Code 1 is looked up in both tables: the portable one gives the translated name, the mobile
    // one still "Monitor".
    EXPECT_EQ(GetOptionLabel(KeyFunctionTable().data(), 1), "Mithoeren");
    EXPECT_EQ(GetOptionLabel(KeyFunctionTableM().data(), 1), "Monitor");
    // The same loaded language is now tried on an open mobile dialog, to show that its lists agree
    // with the table.
    MakeRadio(kMobileDotMatrix);
    Open([](CDialog& d) {
        EXPECT_TRUE(Has(ListOf(d, kUpPress), "Monitor"));
        UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
    });
}

// Besides the dialog, this test covers the window of related settings that goes with the focused
// key.
TEST_F(KeyFunctionDlgTest, ScreenshotsOfBothKeySetsInExpertMode) {
    SetExpert(true);
    const struct {
        const char* name;
        Radio radio;
        int control;
    } cases[] = {{"portable_16key", kPortable16Key, kSide1Press},
                 {"mobile_dot_matrix", kMobileDotMatrix, kUpPress}};
    for (const auto& c : cases) {
        MakeRadio(c.radio);
        Open([&](CDialog& d) {
            Choose(d, c.control, "Monitor(Moment)");
            // The key is focused again after the choice, so the related window is looked up for
            // the function just chosen.
            FocusOn(d, c.control);
            auto& dialog = static_cast<KeyFunctionDialog&>(d);
            CRelatedDlg* window = dialog.Related().Window();
            // The pointer is tested before the grid inside the window is read.
            ASSERT_TRUE(window && window->IsWindowVisible());
            EXPECT_FALSE(window->Pane().Grid().GetTextMatrix(1, 0).empty());
            const std::string prefix = ::testing::TempDir() + "hs730_key_function_" + c.name;
            ASSERT_TRUE(Screenshot::Save(&d, prefix + ".png"));
            // The related window is a window of its own and does not appear in the dialog's
            // picture, so it gets a second file.
            ASSERT_TRUE(Screenshot::Save(window, prefix + "_related.png"));
            EXPECT_FALSE(QImage(QString::fromStdString(prefix + ".png")).isNull());
            UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
        });
    }
}

} // namespace
