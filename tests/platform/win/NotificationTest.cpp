/*
 * Records the notifications that controls send to their dialog and compares them, step by step,
 * with the expected order. Run opens a dialog that logs in WindowProc, performs each step's action
 * on it and checks what arrived. The steps of one run share the dialog, so each starts from the
 * focus, texts and selections the previous one left, and moving a step changes what later ones
 * should see. The later tests concentrate on edits: their modify flag decides whether leaving one
 * is told to the parent.
 */
#include "platform/win/controls/CButton.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/controls/CListBox.h"
#include "platform/win/controls/CSpinButtonCtrl.h"
#include "platform/win/controls/CTabCtrl.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"

#include <QApplication>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Button and edit codes do not collide, so one table serves both. A code not listed is written as
// its number, for example "code 5", so that an unexpected notification still shows in the log.
std::string CommandName(UINT code) {
    static const std::map<UINT, std::string> names = {
        {BN_CLICKED, "BN_CLICKED"}, {BN_SETFOCUS, "BN_SETFOCUS"}, {BN_KILLFOCUS, "BN_KILLFOCUS"},
        {EN_CHANGE, "EN_CHANGE"},   {EN_SETFOCUS, "EN_SETFOCUS"}, {EN_KILLFOCUS, "EN_KILLFOCUS"},
        {EN_MAXTEXT, "EN_MAXTEXT"},
    };
    auto it = names.find(code);
    return it == names.end() ? "code " + std::to_string(code) : it->second;
}

// Combo boxes and list boxes reuse the same small numbers, so the sender's class must be known
// first: 4 is CBN_KILLFOCUS from a combo but LBN_SETFOCUS from a list box, and 7 is CBN_DROPDOWN
// from a combo but BN_KILLFOCUS from a button. Other classes, and codes missing from the class's
// table, go on to CommandName.
std::string NameOf(const std::string& kind, UINT code) {
    static const std::map<std::string, std::map<UINT, std::string>> byKind = {
        {"ComboBox",
         {{CBN_SELCHANGE, "CBN_SELCHANGE"},
          {CBN_SETFOCUS, "CBN_SETFOCUS"},
          {CBN_KILLFOCUS, "CBN_KILLFOCUS"},
          {CBN_DROPDOWN, "CBN_DROPDOWN"},
          {CBN_CLOSEUP, "CBN_CLOSEUP"}}},
        {"ListBox",
         {{LBN_SELCHANGE, "LBN_SELCHANGE"},
          {LBN_DBLCLK, "LBN_DBLCLK"},
          {LBN_SETFOCUS, "LBN_SETFOCUS"},
          {LBN_KILLFOCUS, "LBN_KILLFOCUS"}}},
    };
    auto kind_ = byKind.find(kind);
    if (kind_ != byKind.end()) {
        auto it = kind_->second.find(code);
        if (it != kind_->second.end())
            return it->second;
    }
    return CommandName(code);
}

// Writes down, in order of arrival, every notification its controls send.
class RecordingDialog : public CDialog {
public:
    explicit RecordingDialog(UINT id) : CDialog(id) {}
    std::vector<std::string> log;
    // Told an edit was left, the dialog keeps its text as the user's, as a
    // screen does that cannot store it yet.
    bool keepLeftText = false;
    // Told an edit was left, the dialog moves the focus to the second edit,
    // as a box it shows then takes the focus.
    bool takeFocusOnLeave = false;

    // Each message is logged before the base class handles it, so anything sent in the course of
    // that handling lands after it in the log.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // A command from a menu or an accelerator has no window in lParam; the test keeps those
        // out of the log.
        if (message == WM_COMMAND && lParam) {
            CWnd* control = FromHandle(reinterpret_cast<HWND>(lParam));
            std::string kind = control ? control->GetClassName() : "";
            // The high word of wParam is the notification code, the low word the control's id.
            log.push_back(NameOf(kind, HIWORD(wParam)) + " " + std::to_string(LOWORD(wParam)));
            // Done while the edit is still sending the notification, so the flag is set before the
            // edit has finished its leave.
            if (HIWORD(wParam) == EN_KILLFOCUS && keepLeftText && control)
                control->SendMessage(EM_SETMODIFY, TRUE);
            // Moving the focus here nests the second edit's EN_SETFOCUS inside the first one's
            // EN_KILLFOCUS, and it is logged right after it.
            if (HIWORD(wParam) == EN_KILLFOCUS && takeFocusOnLeave)
                GetDlgItem(2302)->SetFocus();
        } else if (message == WM_NOTIFY) {
            // Every WM_NOTIFY structure begins with an NMHDR, so the code can be read first; only
            // UDN_DELTAPOS then allows the cast to NMUPDOWN.
            auto* header = reinterpret_cast<NMHDR*>(lParam);
            std::string name =
                header->code == TCN_SELCHANGE     ? "TCN_SELCHANGE"
                : header->code == TCN_SELCHANGING ? "TCN_SELCHANGING"
                : header->code == UDN_DELTAPOS
                    ? "UDN_DELTAPOS " + std::to_string(reinterpret_cast<NMUPDOWN*>(lParam)->iDelta)
                    : "WM_NOTIFY";
            log.push_back(name + " " + std::to_string(header->idFrom));
        } else if (message == WM_VSCROLL) {
            // The low word is the scroll request and the high word the position. Whatever is not
            // SB_THUMBPOSITION is written as SB_ENDSCROLL.
            log.push_back(
                std::string(LOWORD(wParam) == SB_THUMBPOSITION ? "SB_THUMBPOSITION " : "SB_ENDSCROLL ") +
                std::to_string(HIWORD(wParam)));
        }
        return CDialog::WindowProc(message, wParam, lParam);
    }

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // The controls filled below are those of template 100; a dialog made from another template
        // stops here.
        if (GetTemplateId() != 100)
            return TRUE;
        auto* type = static_cast<CComboBox*>(GetDlgItem(2101));
        type->AddString("Scan");
        type->AddString("Vote");
        auto* list = static_cast<CListBox*>(GetDlgItem(1153));
        for (const char* item : {"CH 1", "CH 2", "CH 3"})
            list->AddString(item);
        auto* tabs = static_cast<CTabCtrl*>(GetDlgItem(1130));
        tabs->InsertItem(0, "Power ON");
        tabs->InsertItem(1, "Programming");
        // The lower bound is 10 and the upper 0. The up arrow moves towards the upper bound, so
        // from 5 it goes to 4 with a delta of -1.
        static_cast<CSpinButtonCtrl*>(GetDlgItem(2701))->SetRange(10, 0);
        static_cast<CSpinButtonCtrl*>(GetDlgItem(2701))->SetPos(5);
        return TRUE;
    }
};

// One action and the exact log it must leave; an empty list means that nothing may be sent. The
// text names the step when it fails.
struct Step {
    const char* what;
    std::function<void(CDialog&)> act;
    std::vector<std::string> expected;
};

class NotificationTest : public WindowTest {
protected:
    void SetUp() override { ResourceLoader::Install(ResourceScript::Load(HS_WIN_TEST_DIR "/sample.rc")); }

    void Run(UINT dialogId, const std::vector<Step>& steps) {
        RecordingDialog dialog(dialogId);
        modal.Expect(dialogId, [&](CDialog&) {
            for (const Step& step : steps) {
                // Events still waiting from the opening or the previous step are handled before
                // the log is cleared, so they are not counted for this step; the second call after
                // the action collects what it left waiting.
                UserInput::ProcessEvents();
                dialog.log.clear();
                step.act(dialog);
                UserInput::ProcessEvents();
                EXPECT_EQ(dialog.log, step.expected) << step.what;
            }
            dialog.EndDialog(IDCANCEL);
        });
        dialog.DoModal();
    }
};

CWnd* Item(CDialog& d, int id) {
    return d.GetDlgItem(id);
}

TEST_F(NotificationTest, EachControlKindNotifiesItsParentInOrder) {
    // Some lists depend on earlier steps. The second edit sends EN_KILLFOCUS when the combo is
    // used because text was typed into it. The double click sends no LBN_SELCHANGE because the
    // click before it already selected that item. The tab control's step begins with LBN_KILLFOCUS
    // because the list box had the focus. Selections made by code stay silent, unlike text set by
    // code.
    Run(100, {
                 {"the first edit has the focus after OnInitDialog", [](CDialog&) {}, {}},
                 {"Tab: leaving an edit the user did not change tells nothing",
                  [](CDialog&) { UserInput::Key(Qt::Key_Tab); },
                  {"EN_SETFOCUS 2302"}},
                 {"setting the text by code also sends EN_CHANGE",
                  [](CDialog& d) { d.SetDlgItemText(2302, "x"); },
                  {"EN_CHANGE 2302"}},
                 {"typing changes the text once a character",
                  [](CDialog&) { UserInput::TypeAtCaret("ab"); },
                  {"EN_CHANGE 2302", "EN_CHANGE 2302"}},
                 {"CB_SETCURSEL sends nothing",
                  [](CDialog& d) { static_cast<CComboBox*>(Item(d, 2101))->SetCurSel(1); },
                  {}},
                 {"choosing from the list: focus, drop-down, selection, close-up",
                  [](CDialog& d) { UserInput::ChooseComboItem(Item(d, 2101), 0); },
                  {"EN_KILLFOCUS 2302", "CBN_SETFOCUS 2101", "CBN_DROPDOWN 2101", "CBN_CLOSEUP 2101",
                   "CBN_SELCHANGE 2101"}},
                 {"BM_SETCHECK sends nothing", [](CDialog& d) { d.CheckDlgButton(2201, BST_CHECKED); }, {}},
                 {"a click on a check box",
                  [](CDialog& d) { UserInput::Click(Item(d, 2201)); },
                  {"CBN_KILLFOCUS 2101", "BN_CLICKED 2201"}},
                 {"BM_CLICK clicks",
                  [](CDialog& d) { Item(d, 2204)->SendMessage(BM_CLICK); },
                  {"BN_CLICKED 2204"}},
                 {"LB_SETCURSEL sends nothing",
                  [](CDialog& d) { static_cast<CListBox*>(Item(d, 1153))->SetCurSel(2); },
                  {}},
                 {"a click on a list item",
                  [](CDialog& d) { UserInput::ChooseListItem(Item(d, 1153), 1); },
                  {"LBN_SETFOCUS 1153", "LBN_SELCHANGE 1153"}},
                 {"a double click on a list item",
                  [](CDialog& d) { UserInput::ChooseListItem(Item(d, 1153), 1, true); },
                  {"LBN_DBLCLK 1153"}},
                 {"TCM_SETCURSEL sends nothing",
                  [](CDialog& d) { static_cast<CTabCtrl*>(Item(d, 1130))->SetCurSel(1); },
                  {}},
                 {"a click on another tab",
                  [](CDialog& d) { UserInput::ChooseTab(Item(d, 1130), 0); },
                  {"LBN_KILLFOCUS 1153", "TCN_SELCHANGING 1130", "TCN_SELCHANGE 1130"}},
                 {"the up arrow of an inverted range counts down",
                  [](CDialog& d) { UserInput::ClickSpin(Item(d, 2701), true); },
                  {"UDN_DELTAPOS -1 2701", "EN_CHANGE 2303", "SB_THUMBPOSITION 4", "SB_ENDSCROLL 4"}},
             });
}

TEST_F(NotificationTest, AutomaticRadioButtonsClearTheirGroupOnly) {
    RecordingDialog dialog(100);
    modal.Expect(100, [&](CDialog& d) {
        // Checks the third id within the range given by the first two, so 2203 starts out as the
        // group's choice.
        d.CheckRadioButton(2203, 2204, 2203);
        d.CheckDlgButton(2201, BST_CHECKED);
        // The click must clear 2203 in the same group, while the check box 2201, set by code
        // beforehand, has to keep its mark.
        UserInput::Click(d.GetDlgItem(2204));
        EXPECT_EQ(d.IsDlgButtonChecked(2203), BST_UNCHECKED);
        EXPECT_EQ(d.IsDlgButtonChecked(2204), BST_CHECKED);
        EXPECT_EQ(d.IsDlgButtonChecked(2201), BST_CHECKED);
        EXPECT_EQ(d.GetCheckedRadioButton(2203, 2204), 2204);
        // The button starts clear, so the first click gives checked and the second indeterminate.
        UserInput::Click(d.GetDlgItem(2202)); // three states: clear, checked, indeterminate
        EXPECT_EQ(d.IsDlgButtonChecked(2202), BST_CHECKED);
        UserInput::Click(d.GetDlgItem(2202));
        EXPECT_EQ(d.IsDlgButtonChecked(2202), BST_INDETERMINATE);
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

TEST_F(NotificationTest, ButtonFocusNotificationsNeedBsNotify) {
    Run(110, {
                 {"tab to the Apply button (BS_NOTIFY) from the check box",
                  [](CDialog& d) {
                      // The click only puts the focus on the check box; its own notifications are
                      // dropped on the next line, so the expected list holds just what Tab causes.
                      UserInput::Click(Item(d, 2201));
                      static_cast<RecordingDialog&>(d).log.clear();
                      UserInput::Key(Qt::Key_Tab);
                  },
                  {"BN_SETFOCUS 2402"}},
                 {"on to OK, which has no BS_NOTIFY",
                  [](CDialog&) { UserInput::Key(Qt::Key_Tab); },
                  {"BN_KILLFOCUS 2402"}},
             });
}

} // namespace

// Leaving an edit tells its parent only of a text the user changed since the
// program showed one: a focus that passes through, a text typed and typed
// back, or a text set by code says nothing, and a change is told once.
TEST_F(NotificationTest, LeavingAnEditTellsOnlyOfAChangedText) {
    const auto tab = [](CDialog&) { UserInput::Key(Qt::Key_Tab); };
    // Moves the focus straight to the first edit, so each return costs one EN_SETFOCUS and, with
    // the second edit unchanged, nothing else.
    const auto backToFirst = [](CDialog& d) { UserInput::Focus(Item(d, 2301)); };
    Run(100, {
                 {"passed through", tab, {"EN_SETFOCUS 2302"}},
                 {"back", backToFirst, {"EN_SETFOCUS 2301"}},
                 {"typed and typed back",
                  [](CDialog&) {
                      // End drops any selection and puts the caret behind the text, so the 7 is
                      // appended and Backspace removes exactly that; typed over a selection, it
                      // would have replaced the old text. Both keys send EN_CHANGE, yet the text
                      // ends as it began and the leave is silent.
                      UserInput::Key(Qt::Key_End);
                      UserInput::TypeAtCaret("7");
                      UserInput::Key(Qt::Key_Backspace);
                      UserInput::Key(Qt::Key_Tab);
                  },
                  {"EN_CHANGE 2301", "EN_CHANGE 2301", "EN_SETFOCUS 2302"}},
                 {"back again", backToFirst, {"EN_SETFOCUS 2301"}},
                 {"set by code while focused",
                  [](CDialog& d) {
                      // Text set by code sends EN_CHANGE but leaves the modify flag clear, and it
                      // is the flag that counts on leaving.
                      d.SetDlgItemText(2301, "shown");
                      EXPECT_FALSE(static_cast<CEdit*>(Item(d, 2301))->GetModify());
                      UserInput::Key(Qt::Key_Tab);
                  },
                  {"EN_CHANGE 2301", "EN_SETFOCUS 2302"}},
                 {"typed, then left",
                  [](CDialog& d) {
                      UserInput::TypeAtCaret("1");
                      EXPECT_TRUE(static_cast<CEdit*>(Item(d, 2302))->GetModify());
                      UserInput::Key(Qt::Key_Tab, Qt::ShiftModifier);
                      // Telling the parent clears the flag, which is why the next step can pass
                      // through the same edit without an EN_KILLFOCUS.
                      EXPECT_FALSE(static_cast<CEdit*>(Item(d, 2302))->GetModify()) << "told once";
                  },
                  {"EN_CHANGE 2302", "EN_KILLFOCUS 2302", "EN_SETFOCUS 2301"}},
                 {"the changed text passed through again",
                  [](CDialog&) {
                      UserInput::Key(Qt::Key_Tab);
                      UserInput::Key(Qt::Key_Tab, Qt::ShiftModifier);
                  },
                  {"EN_SETFOCUS 2302", "EN_SETFOCUS 2301"}},
                 {"marked as the user's",
                  [](CDialog& d) {
                      // The flag alone is enough: no text changes, so there is no EN_CHANGE, but
                      // leaving the edit is told.
                      static_cast<CEdit*>(Item(d, 2301))->SetModify(TRUE);
                      UserInput::Key(Qt::Key_Tab);
                  },
                  {"EN_KILLFOCUS 2301", "EN_SETFOCUS 2302"}},
             });
}

// A text the user typed stays the user's until the parent takes it: a
// parent that keeps it on leaving (EM_SETMODIFY TRUE while it hears
// EN_KILLFOCUS) hears of it at the next leave, and a text an edit replaces
// for the user is the user's change as a typed one is.
TEST_F(NotificationTest, ATextStaysTheUsersUntilTheParentTakesIt) {
    const auto edit = [](CDialog& d, int id) { return static_cast<CEdit*>(Item(d, id)); };
    Run(100, {
                 {"typed, and kept on leaving",
                  [&](CDialog& d) {
                      // Switched on for this one leave and off again right after it, so the next
                      // step's leave is taken in the normal way.
                      static_cast<RecordingDialog&>(d).keepLeftText = true;
                      UserInput::TypeAtCaret("7");
                      UserInput::Key(Qt::Key_Tab);
                      static_cast<RecordingDialog&>(d).keepLeftText = false;
                      // Still set, because the parent marked the edit during EN_KILLFOCUS and the
                      // end of the leave does not clear that mark.
                      EXPECT_TRUE(edit(d, 2301)->GetModify());
                  },
                  {"EN_CHANGE 2301", "EN_KILLFOCUS 2301", "EN_SETFOCUS 2302"}},
                 {"the kept text left again is told again, and taken",
                  [&](CDialog& d) {
                      // Nothing is typed this time: the edit is entered and left again, and the
                      // flag kept from the last step alone brings the second EN_KILLFOCUS.
                      UserInput::Key(Qt::Key_Tab, Qt::ShiftModifier);
                      UserInput::Key(Qt::Key_Tab);
                      EXPECT_FALSE(edit(d, 2301)->GetModify());
                  },
                  {"EN_SETFOCUS 2301", "EN_KILLFOCUS 2301", "EN_SETFOCUS 2302"}},
                 {"replaced for the user",
                  [&](CDialog& d) {
                      // Unlike SetDlgItemText, ReplaceText sets the modify flag, so the leave that
                      // follows is told.
                      edit(d, 2302)->ReplaceText("D-");
                      EXPECT_TRUE(edit(d, 2302)->GetModify());
                      UserInput::Key(Qt::Key_Tab, Qt::ShiftModifier);
                  },
                  {"EN_CHANGE 2302", "EN_KILLFOCUS 2302", "EN_SETFOCUS 2301"}},
                 {"replaced for the user and back to the text shown",
                  [&](CDialog& d) {
                      // This is the text as the parent last took it, with the 7 typed in the first
                      // step. Going to "other" and back sends EN_CHANGE twice but ends at that
                      // text, so the flag is clear and the leave is silent.
                      const std::string shown = edit(d, 2301)->GetWindowText();
                      edit(d, 2301)->ReplaceText("other");
                      edit(d, 2301)->ReplaceText(shown);
                      EXPECT_FALSE(edit(d, 2301)->GetModify());
                      UserInput::Key(Qt::Key_Tab);
                  },
                  {"EN_CHANGE 2301", "EN_CHANGE 2301", "EN_SETFOCUS 2302"}},
             });
}

// An edit left while it keeps the focus (a command ends it as Tab would)
// whose parent then moves the focus away, as a box it shows does: the
// focus lost is the same leave, and the parent hears of it once.
TEST_F(NotificationTest, OneLeaveTellsTheParentOnceWhateverTheFocusDoesMeanwhile) {
    Run(100, {
                 {"typed, left with the focus kept, the focus taken while the parent hears it",
                  [](CDialog& d) {
                      auto& dialog = static_cast<RecordingDialog&>(d);
                      UserInput::TypeAtCaret("7");
                      dialog.takeFocusOnLeave = true;
                      // Sent by hand, so the edit runs its leave while it still has the focus. The
                      // parent answers EN_KILLFOCUS by focusing the second edit, which takes the
                      // focus from the first for real in the middle of that leave; the list must
                      // still hold a single EN_KILLFOCUS 2301.
                      Item(d, 2301)->SendMessage(WM_KILLFOCUS);
                      dialog.takeFocusOnLeave = false;
                      // The nested loss of focus must not leave the flag set either, or the same
                      // text would be told again at the next leave.
                      EXPECT_FALSE(static_cast<CEdit*>(Item(d, 2301))->GetModify()) << "taken";
                  },
                  {"EN_CHANGE 2301", "EN_KILLFOCUS 2301", "EN_SETFOCUS 2302"}},
             });
}
