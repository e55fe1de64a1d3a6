/*
 * Runs one modal dialog from start to finish: OnInitDialog fills the combo box, the callback
 * chooses, types and clicks as a user would, and OnOK copies the controls into members that the
 * test reads after DoModal.
 */
#include "platform/win/controls/CButton.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/controls/CEdit.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"

namespace {

class BasicDialog : public CDialog {
public:
    BasicDialog() : CDialog(110) {}
    std::string name;
    // Neither an index nor the -1 for no selection, so a skipped OnOK would show.
    int type = -2;
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        auto* combo = static_cast<CComboBox*>(GetDlgItem(2101));
        combo->AddString("Scan");
        combo->AddString("Vote");
        return TRUE;
    }
    void OnOK() override {
        // The controls are read before the base class ends the dialog, because afterwards their
        // window is gone.
        name = GetDlgItemText(2301);
        type = static_cast<CComboBox*>(GetDlgItem(2101))->GetCurSel();
        CDialog::OnOK();
    }
};

class DialogTest : public WindowTest {
protected:
    void SetUp() override { ResourceLoader::Install(ResourceScript::Load(HS_WIN_TEST_DIR "/sample.rc")); }
};

TEST_F(DialogTest, ModalDriverSetsComboAndEditAndPressesOk) {
    BasicDialog dialog;
    modal.Expect(110, [](CDialog& d) {
        UserInput::ChooseComboItem(d.GetDlgItem(2101), 1);
        UserInput::Type(d.GetDlgItem(2301), "KPR");
        UserInput::Click(d.GetDlgItem(IDOK));
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.name, "KPR");
    EXPECT_EQ(dialog.type, 1);
}

} // namespace
