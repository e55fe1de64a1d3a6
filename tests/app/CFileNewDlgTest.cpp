// File > New (dialog 603): the band is the one choice, the hidden model
// combos follow the image, and OK loads the variant's default data file.
#include "DocumentFixture.h"

#include "app/CFileNewDlg.h"
#include "app/HestaraRecentFileList.h"
#include "data/RadioImageHolder.h"
#include "data/RadioVariant.h"
#include "platform/win/CComboBox.h"
#include "platform/win/CWinApp.h"
#include "platform/win/testing/Screenshot.h"
#include "platform/win/testing/UserInput.h"

#include <QImage>
#include <cstring>

namespace {

// Runs the New dialog on one radio image and an open document kept apart from it. Model bytes are
// set in the copy, the dialog is opened and driven by a script, and the results are then read from
// the document's path and image. The copy decides what the combos show, while the document is what
// OK replaces.
class CFileNewDlgTest : public DocumentFixture {
protected:
    // The document has to exist before its image is copied. The copy starts out byte for byte
    // equal to it, so a test that sets no model bytes still begins from a complete image.
    void SetUp() override {
        DocumentFixture::SetUp();
        app.m_pRecentFileList = std::make_unique<HestaraRecentFileList>();
        MakeDocument();
        std::memcpy(copy.Image()->bytes, Image()->bytes, RadioDataImage::kSize);
    }
    // The copy's model bytes: product type, keypad and display type.
    void SetModel(std::uint8_t product, std::uint8_t keypad, std::uint8_t display) {
        copy.Image()->bytes[kVariantProductTypeOffset] = product;
        copy.Image()->bytes[kVariantKeypadOffset] = keypad;
        copy.Image()->bytes[kVariantDisplayTypeOffset] = display;
    }
    // The cast is unchecked, so the id must belong to a combo box of the dialog.
    static CComboBox* Combo(CDialog& d, int id) { return static_cast<CComboBox*>(d.GetDlgItem(id)); }
    // A negative selection index means that nothing is chosen and is given as "none", which keeps
    // an unset combo apart from one showing a text.
    static std::string Selected(CDialog& d, int id) {
        CComboBox* combo = Combo(d, id);
        return combo->GetCurSel() < 0 ? "none" : combo->GetLBText(combo->GetCurSel());
    }
    // The script is handed over before DoModal, because DoModal does not return until the dialog
    // has ended. The dialog is local to this call, so anything asked of its controls must be asked
    // inside the work function; afterwards just the result, such as IDOK, is left.
    INT_PTR Run(const std::function<void(CDialog&)>& work) {
        modal.Expect(CFileNewDlg::IDD, work);
        CFileNewDlg dialog(copy.Image(), document.get());
        return dialog.DoModal();
    }

    CWinApp app;
    RadioImageHolder copy;
};

TEST_F(CFileNewDlgTest, UhfDOfAPortableWithoutPanelLoadsItsDefaultFile) {
    const std::string shot = ::testing::TempDir() + "file_new_dialog_603.png";
    SetModel(2, 0, 0);
    EXPECT_EQ(Run([&](CDialog& d) {
                  EXPECT_EQ(d.GetWindowText(), "New");
                  // The selections come from the image before any input: the band as copied from
                  // the document, the rest from the bytes 2, 0, 0.
                  EXPECT_EQ(Selected(d, CFileNewDlg::kBandCombo), "UHF-A(G6)");
                  EXPECT_EQ(Selected(d, CFileNewDlg::kProductCombo), "Portable");
                  EXPECT_EQ(Selected(d, CFileNewDlg::kPanelCombo), "None(KPR-610)");
                  EXPECT_EQ(Selected(d, CFileNewDlg::kKeypadCombo), "No Key");
                  EXPECT_TRUE(d.GetDlgItem(CFileNewDlg::kBandCombo)->IsWindowVisible());
                  for (int id : {2002, 2102, 2003, 2103, 2004, 2104})
                      EXPECT_FALSE(d.GetDlgItem(id)->IsWindowVisible()) << id;
                  UserInput::ChooseComboItem(d.GetDlgItem(CFileNewDlg::kBandCombo), 2);
                  EXPECT_EQ(Selected(d, CFileNewDlg::kBandCombo), "UHF-D(G7)");
                  UserInput::ProcessEvents();
                  // A failed ASSERT returns from this lambda alone, so the click on OK below would
                  // be skipped while the test body went on.
                  ASSERT_TRUE(Screenshot::Save(&d, shot));
                  UserInput::Click(d.GetDlgItem(IDOK));
              }),
              IDOK);
    // Band item 2 with this model leads to the file ending in "ud", and the document's own image,
    // not the copy, now identifies as variant 370.
    EXPECT_EQ(document->GetPathName(), dir.File("default_kpr480ud.h730"));
    EXPECT_EQ(GetRadioVariantId(Image()), 370);
    EXPECT_FALSE(document->IsModified());
    EXPECT_TRUE((*app.m_pRecentFileList)[0].empty()); // not a recent file
    EXPECT_TRUE(messageBoxes.Records().empty());
    EXPECT_FALSE(QImage(QString::fromStdString(shot)).isNull());
}

TEST_F(CFileNewDlgTest, ModelRowsThatNoVariantHasGiveTheFallback) {
    SetModel(2, 0, 2); // a display type no variant row has
    EXPECT_EQ(Run([&](CDialog& d) {
                  // Keypad byte 0 read as "No Key" when the display byte was 0; with display byte
                  // 2 the same value must show "16 Key(KPR-690)", so the keypad text depends on
                  // the panel too.
                  EXPECT_EQ(Selected(d, CFileNewDlg::kPanelCombo), "LCD");
                  EXPECT_EQ(Selected(d, CFileNewDlg::kKeypadCombo), "16 Key(KPR-690)");
                  // The same band item gave default_kpr480ud.h730 for the model without a panel.
                  // Here no variant matches the band and model together, so the choice falls back
                  // to default_kpr480ua.h730.
                  UserInput::ChooseComboItem(d.GetDlgItem(CFileNewDlg::kBandCombo), 2);
                  EXPECT_EQ(static_cast<CFileNewDlg&>(d).ChosenDefaultFile(),
                            dir.File("default_kpr480ua.h730"));
                  UserInput::Click(d.GetDlgItem(IDOK));
              }),
              IDOK);
    EXPECT_EQ(document->GetPathName(), dir.File("default_kpr480ua.h730"));
}

TEST_F(CFileNewDlgTest, AResetImageLeavesTheModelUnchosenAndOkDoesNothing) {
    // This clears the copy alone; the document keeps its content, which the path check at the end
    // relies on.
    ResetRadioImage(copy.Image());
    EXPECT_EQ(Run([&](CDialog& d) {
                  EXPECT_EQ(Selected(d, CFileNewDlg::kBandCombo), "none");
                  EXPECT_EQ(Selected(d, CFileNewDlg::kProductCombo), "none");
                  // With a band picked, the missing model is what remains to hold OK back.
                  UserInput::ChooseComboItem(d.GetDlgItem(CFileNewDlg::kBandCombo), 0);
                  UserInput::Click(d.GetDlgItem(IDOK));
                  // The dialog still being visible shows that OK did not end it, so Cancel is
                  // needed to let DoModal return.
                  EXPECT_TRUE(d.IsWindowVisible());
                  UserInput::Click(d.GetDlgItem(CFileNewDlg::kCancelButton));
              }),
              IDCANCEL);
    // This is the path the document had from MakeDocument, so neither button loaded a file.
    EXPECT_EQ(document->GetPathName(), dir.File("default_kpr480ua.h730"));
}

TEST_F(CFileNewDlgTest, TheModelRulesOfTheHiddenCombos) {
    // The keypad byte is 1, yet the keypad combo must be empty and disabled below: a mobile takes
    // no keypad choice whatever the byte says.
    SetModel(0, 1, 3); // a mobile with the LED panel
    Run([&](CDialog& d) {
        EXPECT_EQ(Selected(d, CFileNewDlg::kProductCombo), "Mobile");
        EXPECT_EQ(Selected(d, CFileNewDlg::kPanelCombo), "LED(KPR-6000)");
        EXPECT_EQ(Combo(d, CFileNewDlg::kPanelCombo)->GetCount(), 2);
        EXPECT_EQ(Selected(d, CFileNewDlg::kKeypadCombo), "none");
        EXPECT_FALSE(d.GetDlgItem(CFileNewDlg::kKeypadCombo)->IsWindowEnabled());
        // A portable: the panel pair changes, the LED panel is not in it.
        Combo(d, CFileNewDlg::kProductCombo)->SetCurSel(1);
        // Setting a combo's selection from code sends no CBN_SELCHANGE, so the notification is
        // sent by hand. Without it the dialog would not learn of the new product and the panel and
        // keypad combos would keep the mobile's state.
        d.SendMessage(WM_COMMAND, MAKEWPARAM(CFileNewDlg::kProductCombo, CBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(d.GetDlgItem(CFileNewDlg::kProductCombo)->m_hWnd));
        EXPECT_EQ(Selected(d, CFileNewDlg::kPanelCombo), "LCD");
        EXPECT_EQ(Selected(d, CFileNewDlg::kKeypadCombo), "16 Key(KPR-690)");
        EXPECT_TRUE(d.GetDlgItem(CFileNewDlg::kKeypadCombo)->IsWindowEnabled());
        UserInput::Click(d.GetDlgItem(CFileNewDlg::kCancelButton));
    });
}

TEST_F(CFileNewDlgTest, TheSaveQuestionCancelKeepsTheDialogNoLoadsWithoutSaving) {
    SetModel(2, 0, 0);
    // Flipping all eight bits changes the byte whatever it held. The write goes straight into the
    // working image, with no call to mark the document modified, and still has to bring up the
    // save question.
    Image()->bytes[126432 + 16] ^= 0xFF; // the document has changes
    // Read before the dialog runs, so that the comparison at the end can show that answering No
    // wrote nothing to the old file.
    const std::string before = TempDir::Read(dir.File("default_kpr480ua.h730"));
    // The answers are used in order, one for each click on OK: Cancel for the first, No for the
    // second. They are queued first because the box opens while the click is being handled.
    messageBoxes.Answer(IDCANCEL);
    messageBoxes.Answer(IDNO);
    EXPECT_EQ(Run([&](CDialog& d) {
                  UserInput::ChooseComboItem(d.GetDlgItem(CFileNewDlg::kBandCombo), 0);
                  UserInput::Click(d.GetDlgItem(IDOK));
                  // Checked between the two clicks, so this is the box that was answered with
                  // Cancel.
                  EXPECT_EQ(messageBoxes.Last().text, "Do you want to save changes ?");
                  EXPECT_EQ(messageBoxes.Last().style,
                            static_cast<unsigned>(MB_YESNOCANCEL | MB_ICONEXCLAMATION));
                  EXPECT_TRUE(d.IsWindowVisible());
                  UserInput::Click(d.GetDlgItem(IDOK));
              }),
              IDOK);
    // Band item 0 leads to the file ending in "v", variant 368. It was loaded on the second OK,
    // once the question had been answered No.
    EXPECT_EQ(document->GetPathName(), dir.File("default_kpr480v.h730"));
    EXPECT_EQ(GetRadioVariantId(Image()), 368);
    EXPECT_EQ(TempDir::Read(dir.File("default_kpr480ua.h730")), before);
}

} // namespace
