/*
 * Checks who gets to handle a message: a control reflecting its own notifications, the dialog, or
 * a derived class in place of its base, and that timers reach their handler until killed.
 * Constructors register the handlers, and each handler writes a line to the dialog's log. The
 * combo shares that log through a pointer, so the order of lines shows the route a notification
 * took.
 */
#include "platform/win/controls/CComboBox.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"

#include <string>
#include <vector>

namespace {

// A combo box class that handles its own notifications first: a drop-down
// it claims (TRUE) never reaches the dialog; its selection handler is a
// plain reflection, so the dialog never sees CBN_SELCHANGE.
class OwnCombo : public CComboBox {
public:
    OwnCombo() {
        ON_CONTROL_REFLECT_EX(CBN_DROPDOWN, &OwnCombo::OnDropDown);
        ON_CONTROL_REFLECT(CBN_SELCHANGE, &OwnCombo::OnSelChange);
    }
    BOOL claimDropDown = TRUE;
    // Belongs to the dialog; it must be set before the first notification, since the handlers use
    // it unchecked.
    std::vector<std::string>* log = nullptr;

private:
    // The result decides the route: TRUE ends the notification here, FALSE passes it on to the
    // parent.
    BOOL OnDropDown() {
        log->push_back("combo dropdown");
        return claimDropDown;
    }
    void OnSelChange() { log->push_back("combo selchange"); }
};

class BaseDialog : public CDialog {
public:
    BaseDialog() : CDialog(100) {
        // One handler serves all ids from 2101 to 2114 and is told which one sent the
        // notification.
        ON_CONTROL_RANGE(CBN_DROPDOWN, 2101, 2114, &BaseDialog::OnAnyDropDown);
        ON_CBN_SELCHANGE(2101, &BaseDialog::OnSelChange);
        ON_BN_CLICKED(2201, &BaseDialog::OnTalkBack);
    }
    std::vector<std::string> log;

protected:
    void OnAnyDropDown(UINT id) { log.push_back("dialog dropdown " + std::to_string(id)); }
    void OnSelChange() { log.push_back("dialog selchange"); }
    void OnTalkBack() { log.push_back("base talk back"); }
};

// The derived class's entry for the same command wins over its base's.
class DerivedDialog : public BaseDialog {
public:
    DerivedDialog() {
        // The base constructor has run by now and registered its own handler for 2201, so this is
        // a second entry for that button.
        ON_BN_CLICKED(2201, &DerivedDialog::OnTalkBackHere);
        ON_BN_CLICKED(IDOK, &DerivedDialog::OnOkButton);
    }
    OwnCombo combo;

    BOOL OnInitDialog() override {
        // The base call comes first because the control must exist before the combo object can
        // attach to it; adding a string needs the attached window in turn.
        BaseDialog::OnInitDialog();
        combo.SubclassDlgItem(2101, this);
        combo.log = &log;
        combo.AddString("Scan");
        return TRUE;
    }

private:
    void OnTalkBackHere() { log.push_back("derived talk back"); }
    void OnOkButton() { log.push_back("ok button"); }
};

class MessageMapTest : public WindowTest {
protected:
    void SetUp() override { ResourceLoader::Install(ResourceScript::Load(HS_WIN_TEST_DIR "/sample.rc")); }
};

TEST_F(MessageMapTest, ReflectionDecidesWhetherTheParentSeesTheNotification) {
    DerivedDialog dialog;
    modal.Expect(100, [&](CDialog& d) {
        UserInput::ChooseComboItem(&dialog.combo, 0);
        EXPECT_EQ(dialog.log, (std::vector<std::string>{"combo dropdown", "combo selchange"}));
        dialog.log.clear();
        dialog.combo.claimDropDown = FALSE;
        // Opened and closed again without choosing, so only the drop-down is logged; now that the
        // combo returns FALSE, the dialog's range handler follows it.
        dialog.combo.ShowDropDown(TRUE);
        dialog.combo.ShowDropDown(FALSE);
        EXPECT_EQ(dialog.log, (std::vector<std::string>{"combo dropdown", "dialog dropdown 2101"}));
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

TEST_F(MessageMapTest, DerivedEntriesOverrideBaseEntries) {
    DerivedDialog dialog;
    modal.Expect(100, [&](CDialog& d) {
        UserInput::Click(d.GetDlgItem(2201));
        UserInput::Click(d.GetDlgItem(IDOK)); // the derived handler replaces OnOK: the dialog stays
        EXPECT_EQ(dialog.log, (std::vector<std::string>{"derived talk back", "ok button"}));
        EXPECT_FALSE(d.HasEnded());
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

TEST_F(MessageMapTest, TimersSendWmTimerUntilKilled) {
    class TimerDialog : public CDialog {
    public:
        TimerDialog() : CDialog(110) { ON_WM_TIMER(&TimerDialog::OnTimer); }
        int ticks = 0;

    private:
        void OnTimer(UINT_PTR id) {
            // The id is tested first, so other timers do not count; the third tick kills the timer
            // from inside its own handler.
            if (id == 7 && ++ticks == 3)
                KillTimer(7);
        }
    } dialog;
    modal.Expect(110, [&](CDialog& d) {
        d.SetTimer(7, 10);
        EXPECT_TRUE(UserInput::WaitUntil([&] { return dialog.ticks == 3; }));
        // The condition is never true, so this simply handles events for 50 ms, time enough for
        // several more ticks of 10 ms if the timer still ran.
        UserInput::WaitUntil([] { return false; }, 50);
        EXPECT_EQ(dialog.ticks, 3);
        // FALSE because the handler has already killed timer 7.
        EXPECT_FALSE(d.KillTimer(7));
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

} // namespace
