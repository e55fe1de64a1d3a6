// The settings-dialog base on small screens of its own: values without a
// row and texts that are no number leave the image alone, no key but the
// buttons ends a dialog, the related-items window beside it, and a tab
// container's pages, Cancel and print.
#include "PatternScreens.h"
#include "SettingsFixture.h"

#include "platform/win/controls/CComboBox.h"
#include "share/language/LanguageTable.h"
#include "ui/help/ContextHelp.h"
#include "ui/print/PrintHost.h"
#include "ui/screens/ScreenFaults.h"

#include <vector>

using namespace pattern;

namespace {

// Sets the four bytes the pattern screens are bound to. The tests compare against these start
// values: 1 for the byte area, 2 for the flash area, 0 for the kept setting and 42 for the count.
class SettingsPatternTest : public SettingsFixture {
protected:
    // The base resets the image first, so these bytes have to be written after it.
    void SetUp() override {
        SettingsFixture::SetUp();
        Image()->bytes[kByteAreaOffset] = 1;
        Image()->bytes[kFlashAreaOffset] = 2;
        Image()->bytes[kKeptOffset] = 0;
        Image()->bytes[kCountOffset] = 42;
    }
    // Returns the index of the selected row, counted from 0, or -1 when none is selected, which is
    // how a combo shows blank.
    static int Selection(CDialog& dialog, int id) {
        return static_cast<int>(dialog.GetDlgItem(id)->SendMessage(CB_GETCURSEL));
    }
};

TEST_F(SettingsPatternTest, AValueWithoutARowShowsBlankAndOkLeavesIt) {
    // The kept combo has no row for 7. It must show nothing, and OK must not write an index or a
    // default over the 7.
    Image()->bytes[kKeptOffset] = 7;
    PatternDlg dialog(Image());
    EXPECT_EQ(Run<PatternDlg>(dialog,
                              [](PatternDlg& d) {
                                  EXPECT_EQ(Selection(d, kKeptCombo), -1);
                                  // The byte-area combo on the same screen still loads its 1, so
                                  // one value without a row does not disturb the others.
                                  EXPECT_EQ(Selection(d, kByteAreaCombo), 1);
                                  EXPECT_EQ(d.BlankedControls(), std::vector<int>{kKeptCombo});
                                  UserInput::Click(d.GetDlgItem(IDOK));
                              }),
              IDOK);
    EXPECT_EQ(Image()->bytes[kKeptOffset], 7);
}

// A rule of the screen enables the kept settings whenever the byte-area
// setting changes.
class PatternDlgWithRule : public PatternDlg {
public:
    explicit PatternDlgWithRule(RadioDataImage* image) : PatternDlg(image) {
        // Registered in the constructor, so the handler is in place before the window exists and
        // the first choice in the combo already reaches it.
        ON_CBN_SELCHANGE(kByteAreaCombo, &PatternDlgWithRule::OnByteAreaChange);
    }
    // Enables both controls without asking whether the image holds their data. The dialog base has
    // to keep them disabled all the same, which is what the next test checks.
    void OnByteAreaChange() {
        GetDlgItem(kKeptCombo)->EnableWindow(TRUE);
        GetDlgItem(kCountEdit)->EnableWindow(TRUE);
    }
};

TEST_F(SettingsPatternTest, ASettingTheDataDoNotHoldShowsBlankStaysDisabledAndOkStoresNothingThroughIt) {
    // Takes away the block that holds both the kept setting and the count, so two controls on the
    // screen lose their data while their bytes in the image stay readable for the checks below.
    Image()->held.Remove(kKeptBlock);
    PatternDlgWithRule dialog(Image());
    // The answer has to be ready before the dialog runs, because the message box opens during the
    // click on OK and the test cannot act until it is closed.
    messageBoxes.Answer(IDOK); // the byte-area setting is not kept
    EXPECT_EQ(Run<PatternDlgWithRule>(
                  dialog,
                  [](PatternDlgWithRule& d) {
                      EXPECT_EQ(d.NotHeldControls(), (std::vector<int>{kKeptCombo, kCountEdit}));
                      EXPECT_EQ(Selection(d, kKeptCombo), -1);
                      EXPECT_EQ(d.GetDlgItemText(kCountEdit), "");
                      // Changing the byte area from 1 to 2 triggers the rule of the screen, which
                      // asks for both controls to be enabled. They must still be disabled
                      // afterwards.
                      UserInput::ChooseComboItem(d.GetDlgItem(kByteAreaCombo), 2);
                      for (const int id : {kKeptCombo, kCountEdit})
                          EXPECT_FALSE(d.GetDlgItem(id)->IsWindowEnabled()) << id;
                      EXPECT_TRUE(d.GetDlgItem(kByteAreaCombo)->IsWindowEnabled());
                      UserInput::Click(d.GetDlgItem(IDOK));
                  }),
              IDOK);
    EXPECT_EQ(Image()->bytes[kByteAreaOffset], 2);
    // The blank controls must not reach the image: the kept byte stays 0 and the count stays 42,
    // while the byte area, which is held, did take the new 2.
    EXPECT_EQ(Image()->bytes[kKeptOffset], 0);
    EXPECT_EQ(Image()->bytes[kCountOffset], 42);
}

// A text that is not wholly a number is refused as a whole: "12x" stores nothing instead of 12,
// and an empty edit is not taken as 0. The values 0 and 255 are the two ends of what a byte can
// hold.
TEST_F(SettingsPatternTest, AnEditStoresOnlyAWholeNumber) {
    const struct {
        const char* typed;
        int stored;
    } cases[] = {{"", 42}, {"12x", 42}, {"0", 0}, {"255", 255}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Set again for each case, because the case before may have stored its number. With 42 as
        // the start, a 42 at the end means the text was refused.
        Image()->bytes[kCountOffset] = 42;
        PatternDlg dialog(Image());
        Run<PatternDlg>(dialog, [&](PatternDlg& d) {
            EXPECT_EQ(d.GetDlgItemText(kCountEdit), "42");
            d.SetDlgItemText(kCountEdit, c.typed);
            UserInput::Click(d.GetDlgItem(IDOK));
        });
        EXPECT_EQ(Image()->bytes[kCountOffset], c.stored);
    }
}

// The edit gets the value 9 first and is never stored, so if Enter worked as OK, both the result
// and the count byte would show it.
TEST_F(SettingsPatternTest, EnterEndsNothingAndOpensAComboAndButton1096Cancels) {
    PatternDlg dialog(Image());
    EXPECT_EQ(Run<PatternDlg>(dialog,
                              [](PatternDlg& d) {
                                  // An OK would store it.
                                  d.GetDlgItem(kCountEdit)->SetWindowText("9");
                                  for (int id : {kCountEdit, kKeptCombo}) {
                                      CWnd* control = d.GetDlgItem(id);
                                      // Keys go to the control with the focus, so the focus change
                                      // has to be handled before Enter is sent.
                                      d.GotoDlgCtrl(control);
                                      UserInput::ProcessEvents();
                                      UserInput::Key(Qt::Key_Return);
                                      UserInput::ProcessEvents();
                                      // For the edit it is enough that the dialog stays open, and
                                      // the steps that follow depend on that. Only the combo has a
                                      // visible reaction to check.
                                      if (id == kCountEdit)
                                          continue;
                                      auto* combo = static_cast<CComboBox*>(control);
                                      EXPECT_NE(combo->GetDroppedState(), 0)
                                          << "Enter on a combo opens its list";
                                      // Closes the list again, so that the click on the cancel
                                      // button is not caught by an open list.
                                      combo->ShowDropDown(FALSE);
                                      UserInput::ProcessEvents();
                                  }
                                  UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
                              }),
              IDCANCEL);
    EXPECT_EQ(Image()->bytes[kCountOffset], 42);
}

// A binding row whose control the template does not have is a fault of the
// screen, reported as it opens; the other rows load as ever.
constexpr int kMissingControl = 2999;
// The first row is an ordinary one and the second names the missing control, so the test can tell
// whether loading goes on for a row that is in order.
constexpr BindingEntry kWithMissing[] = {
    {kByteAreaCombo, BindingKind::Combo, GetByteAt<kByteAreaOffset>, SetByteAt<kByteAreaOffset>},
    {kMissingControl, BindingKind::Edit, GetByteAt<kCountOffset>, SetByteAt<kCountOffset>},
};

// Uses the template of PatternDlg and differs only in its binding rows, which is why the fault
// names screen 940.
class MissingControlDlg : public SettingsDialog {
public:
    static constexpr UINT IDD = PatternDlg::IDD;
    explicit MissingControlDlg(RadioDataImage* image)
        : SettingsDialog(IDD, nullptr, image, {kCombos, kWithMissing, {}, kRestriction}, "Pattern") {}
};

TEST_F(SettingsPatternTest, ABindingRowWithoutItsControlIsReportedNamingScreenAndControl) {
    std::vector<std::string> faults;
    // The handler writes into the local list by reference. The one it replaces is kept, to be put
    // back before that list goes out of scope.
    const ScreenFaultHandler kept =
        SetScreenFaultHandler([&](const std::string& message) { faults.push_back(message); });
    MissingControlDlg dialog(Image());
    Run<MissingControlDlg>(dialog, [](MissingControlDlg& d) {
        EXPECT_EQ(Selection(d, kByteAreaCombo), 1);
        UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
    });
    SetScreenFaultHandler(kept);
    // Comparing the whole list also proves that the fault is reported once, although the dialog
    // was both opened and closed.
    EXPECT_EQ(faults,
              std::vector<std::string>{"screen 940 binds control 2999, which its template does not have"});
}

// The help map knows one control of the dialog.
class RecordingHelp : public HelpProvider {
public:
    // Answers yes for the byte-area combo alone. For the flash-area combo the dialog falls back to
    // its own id, which has 0 as the control part, and it shows that topic although this method
    // answers no for it as well.
    bool HasHelpTopic(int rid) const override { return rid == MakeRid(0, PatternDlg::IDD, kByteAreaCombo); }
    void ShowHelpContext(int rid, CWnd*) override { shown.push_back(rid); }
    std::vector<int> shown;
};

TEST_F(SettingsPatternTest, F1OpensTheFocusedControlsTopicElseTheDialogs) {
    RecordingHelp help;
    // The provider is a local object passed by address, so it has to be taken out again at the end
    // of the test, before it is destroyed.
    SetHelpProvider(&help);
    PatternDlg dialog(Image());
    Run<PatternDlg>(dialog, [](PatternDlg& d) {
        // One control with a topic and one without, in this order, so the recorded list shows the
        // direct topic first and the fallback second.
        for (int id : {kByteAreaCombo, kFlashAreaCombo}) {
            d.GotoDlgCtrl(d.GetDlgItem(id));
            UserInput::ProcessEvents();
            UserInput::Key(Qt::Key_F1);
        }
        UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
    });
    SetHelpProvider(nullptr);
    EXPECT_EQ(help.shown, (std::vector<int>{MakeRid(0, PatternDlg::IDD, kByteAreaCombo),
                                            MakeRid(0, PatternDlg::IDD, 0)}));
}

// The window shows only while View > Related Item is on and the user did not
// close it beside the last dialog.
TEST_F(SettingsPatternTest, TheRelatedWindowFollowsTheMainSwitchAndTheUsersLastChoice) {
    // Goes through all four combinations of the two switches. Only the pane switched on together
    // with the stored "1" shows the window.
    const struct {
        bool paneShown;
        const char* common;
        bool visible;
    } cases[] = {{false, "1", false}, {false, "0", false}, {true, "0", false}, {true, "1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.paneShown ? "pane on, " : "pane off, ") + c.common);
        related.shown = c.paneShown;
        // Written before the dialog opens, since the stored choice decides whether the window
        // comes up with it.
        WriteProfileString("RelatedScreen", "Common", c.common);
        PatternDlg dialog(Image());
        Run<PatternDlg>(dialog, [&](PatternDlg& d) {
            CRelatedDlg* window = d.Related().Window();
            // The pointer is tested first, so a dialog that has no window at all counts as not
            // visible.
            EXPECT_EQ(window && window->IsWindowVisible(), c.visible);
            UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
        });
        EXPECT_EQ(GetProfileString("RelatedScreen", "Common"), c.common)
            << "only the user's action changes it";
    }
}

// Nothing is written to the profile beforehand, and the window is visible at first, so a missing
// entry counts as shown. The button then toggles the window and stores "0" or "1" for the dialogs
// that follow.
TEST_F(SettingsPatternTest, HiddenWithRelationTheWindowStaysHiddenForTheNextDialog) {
    PatternDlg dialog(Image());
    Run<PatternDlg>(dialog, [](PatternDlg& d) {
        ASSERT_TRUE(d.Related().Window() && d.Related().Window()->IsWindowVisible());
        UserInput::Click(d.GetDlgItem(SettingsDialog::kRelationButton));
        EXPECT_FALSE(d.Related().Window()->IsWindowVisible());
        UserInput::Click(d.GetDlgItem(IDOK));
    });
    EXPECT_EQ(GetProfileString("RelatedScreen", "Common"), "0");
    PatternDlg next(Image());
    Run<PatternDlg>(next, [](PatternDlg& d) {
        // In contrast to the test above the pointer is used without a check: a window the user has
        // hidden still exists, and the button only shows it again.
        EXPECT_FALSE(d.Related().Window()->IsWindowVisible());
        UserInput::Click(d.GetDlgItem(SettingsDialog::kRelationButton));
        EXPECT_TRUE(d.Related().Window()->IsWindowVisible());
        UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
    });
    // This dialog was cancelled, yet the choice is kept. It belongs to the profile and not to the
    // settings that Cancel throws away.
    EXPECT_EQ(GetProfileString("RelatedScreen", "Common"), "1");
}

TEST_F(SettingsPatternTest, TheTabsShowTheirPagesAndOkStoresBoth) {
    PatternTabs tabs(Image());
    EXPECT_EQ(Run<PatternTabs>(tabs,
                               [this](PatternTabs& d) {
                                   EXPECT_EQ(d.Tabs().GetItemText(0), "First");
                                   EXPECT_TRUE(d.Page(0)->IsWindowVisible());
                                   EXPECT_FALSE(d.Page(1)->IsWindowVisible());
                                   CRect page;
                                   // GetWindowRect gives screen coordinates, so the rectangle is
                                   // converted to those of the container before its corner is
                                   // compared.
                                   d.Page(0)->GetWindowRect(&page);
                                   d.ScreenToClient(&page);
                                   EXPECT_EQ(page.TopLeft(), CPoint(16, 36));
                                   UserInput::ChooseComboItem(d.Page(0)->GetDlgItem(kByteAreaCombo), 2);
                                   // Changing the tab hides the first page with its new choice not
                                   // yet stored. That choice has to survive until OK is pressed on
                                   // the container.
                                   UserInput::ChooseTab(&d.Tabs(), 1);
                                   EXPECT_FALSE(d.Page(0)->IsWindowVisible());
                                   ASSERT_TRUE(d.Page(1)->IsWindowVisible());
                                   UserInput::ChooseComboItem(d.Page(1)->GetDlgItem(kKeptCombo), 1);
                                   messageBoxes.Answer(IDOK); // the byte-area setting is not kept
                                   // A single OK on the container stores both pages: the byte area
                                   // goes from 1 to 2 and the kept setting from 0 to 1.
                                   UserInput::Click(d.GetDlgItem(IDOK));
                               }),
              IDOK);
    EXPECT_EQ(Image()->bytes[kByteAreaOffset], 2);
    EXPECT_EQ(Image()->bytes[kKeptOffset], 1);
}

TEST_F(SettingsPatternTest, EscapeOrCancelOnAPageCancelsItsContainer) {
    // Two ways in: Escape pressed while a control of the first page has the focus, and the cancel
    // command sent straight to the second page, which is not the one on show. Both reach a page
    // and must end the container, or the modal run would go on with a page closed.
    const std::function<void(PatternTabs&)> ways[] = {
        [](PatternTabs& d) {
            d.Page(0)->GotoDlgCtrl(d.Page(0)->GetDlgItem(kByteAreaCombo));
            UserInput::ProcessEvents();
            UserInput::Key(Qt::Key_Escape);
        },
        [](PatternTabs& d) { d.Page(1)->SendMessage(WM_COMMAND, IDCANCEL); },
    };
    for (const auto& way : ways) {
        PatternTabs tabs(Image());
        EXPECT_EQ(Run<PatternTabs>(tabs,
                                   [&](PatternTabs& d) {
                                       // Makes a change first, so that the byte staying at 1 shows
                                       // that the cancel really threw something away.
                                       UserInput::ChooseComboItem(d.Page(0)->GetDlgItem(kByteAreaCombo), 2);
                                       way(d);
                                       UserInput::ProcessEvents();
                                   }),
                  IDCANCEL);
        EXPECT_EQ(Image()->bytes[kByteAreaOffset], 1);
    }
}

TEST_F(SettingsPatternTest, ATabContainerPrintsTwoTitledPagesThenTheErrorText) {
    auto* tabs = new PatternTabs(Image());
    CreateScreenWindow(tabs);
    ASSERT_TRUE(tabs->GetSafeHwnd());
    std::string pages[3];
    // The container remembers which page comes next, so the same call gives the first tab, then
    // the second, and at the third call, with no tab left, the error text.
    for (std::string& page : pages)
        tabs->BuildHtml(page, Image());
    EXPECT_NE(pages[0].find("Tabs - 1(First)"), std::string::npos) << pages[0];
    EXPECT_NE(pages[0].find("Mid"), std::string::npos) << "page 1 shows the byte-area setting";
    EXPECT_EQ(pages[0].find("Kept"), std::string::npos);
    EXPECT_NE(pages[1].find("Tabs - 2(Second)"), std::string::npos) << pages[1];
    EXPECT_NE(pages[1].find("Kept"), std::string::npos);
    EXPECT_EQ(pages[2], SettingsTabContainer::kInvalidPageText);
    tabs->DestroyWindow();
    delete tabs;
}

} // namespace
