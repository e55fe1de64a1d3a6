// File > New (dialog 603): the band is the one choice and names the variant
// whose default data file OK loads; the model rows stay hidden.
#include "DocumentFixture.h"

#include "app/document/CFileNewDlg.h"
#include "app/document/HestaraRecentFileList.h"
#include "data/image/RadioImageHolder.h"
#include "data/radio/RadioVariant.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/framework/CWinApp.h"
#include "platform/win/testing/Screenshot.h"
#include "platform/win/testing/UserInput.h"

#include <QImage>
#include <cstring>
#include <filesystem>

namespace {

// Two images are in play: the dialog reads the model from copy, and OK loads the chosen default
// file into the document's image. A test sets up the first with SetModel, acts on the dialog
// through Run and then checks the second.
class CFileNewDlgTest : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        app.m_pRecentFileList = std::make_unique<HestaraRecentFileList>();
        // The document has to exist before its image is copied; the copy then starts out equal to
        // it.
        MakeDocument();
        std::memcpy(copy.Image()->bytes, Image()->bytes, RadioDataImage::kSize);
    }
    // The copy's model bytes: product type, keypad and display type.
    void SetModel(std::uint8_t product, std::uint8_t keypad, std::uint8_t display) {
        // Only the copy changes. The variant found in the document's image after OK therefore
        // comes from the loaded file, not from these bytes.
        copy.Image()->bytes[kVariantProductTypeOffset] = product;
        copy.Image()->bytes[kVariantKeypadOffset] = keypad;
        copy.Image()->bytes[kVariantDisplayTypeOffset] = display;
    }
    static CComboBox* Combo(CDialog& d, int id) { return static_cast<CComboBox*>(d.GetDlgItem(id)); }
    static std::string Selected(CDialog& d, int id) {
        CComboBox* combo = Combo(d, id);
        return combo->GetCurSel() < 0 ? "none" : combo->GetLBText(combo->GetCurSel());
    }
    // Builds a new dialog for each call, so one test can run it repeatedly. The work has to end
    // the dialog, by OK or Cancel, for DoModal to return its result.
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
    // This model preselects UHF-A(G6), variant 369. The test then moves to row 2, UHF-D(G7), so
    // the 370 checked at the end can only come from the user's choice.
    SetModel(2, 0, 0);
    EXPECT_EQ(Run([&](CDialog& d) {
                  EXPECT_EQ(d.GetWindowText(), "New");
                  EXPECT_EQ(Selected(d, CFileNewDlg::kBandCombo), "UHF-A(G6)");
                  EXPECT_TRUE(d.GetDlgItem(CFileNewDlg::kBandCombo)->IsWindowVisible());
                  // The controls of the model rows are still in the dialog, since each is looked
                  // up and asked; they are just not visible.
                  for (int id : {2002, 2102, 2003, 2103, 2004, 2104})
                      EXPECT_FALSE(d.GetDlgItem(id)->IsWindowVisible()) << id;
                  UserInput::ChooseComboItem(d.GetDlgItem(CFileNewDlg::kBandCombo), 2);
                  EXPECT_EQ(Selected(d, CFileNewDlg::kBandCombo), "UHF-D(G7)");
                  UserInput::ProcessEvents();
                  ASSERT_TRUE(Screenshot::Save(&d, shot));
                  UserInput::Click(d.GetDlgItem(IDOK));
              }),
              IDOK);
    EXPECT_EQ(GetRadioVariantId(Image()), 370);
    // The default file gives the document its content, not its file.
    EXPECT_TRUE(document->GetPathName().empty());
    EXPECT_EQ(document->GetTitle(), "<none>");
    EXPECT_FALSE(document->IsModified());
    EXPECT_TRUE((*app.m_pRecentFileList)[0].empty()); // not a recent file
    EXPECT_TRUE(messageBoxes.Records().empty());
    EXPECT_FALSE(QImage(QString::fromStdString(shot)).isNull());
}

// Enter confirms the choice where the user made it, in the band's list.
TEST_F(CFileNewDlgTest, EnterOnTheBandConfirmsIt) {
    SetModel(2, 0, 0);
    EXPECT_EQ(Run([&](CDialog& d) {
                  CWnd* band = d.GetDlgItem(CFileNewDlg::kBandCombo);
                  UserInput::ChooseComboItem(band, 2);
                  // The key goes to the control with the focus, so the focus is put on the band
                  // explicitly. Unlike in the Configure dialog's port combo, Return ends the
                  // dialog here.
                  UserInput::Focus(band);
                  UserInput::Key(Qt::Key_Return);
              }),
              IDOK);
    EXPECT_EQ(GetRadioVariantId(Image()), 370);
}

// The band the user chose names the file, whatever model the current image
// holds: erased (an Upload of a blank radio), another product, a panel no
// variant has.
TEST_F(CFileNewDlgTest, TheChosenBandOpensItsFileWhateverTheImagesModel) {
    // The band alone determines the last two columns: rows 0, 1 and 2 give variants 368, 369 and
    // 370, whatever the three model bytes before them are.
    struct Case {
        std::uint8_t product, keypad, display;
        int band;
        const char* file;
        RadioVariantId variant;
    } cases[] = {
        {0, 0xFF, 2, 0, "default_kpr480v.h730", 368},        // the simulated blank radio
        {0xFF, 0xFF, 0xFF, 1, "default_kpr480ua.h730", 369}, // erased
        {2, 0, 2, 2, "default_kpr480ud.h730", 370},          // a display type no variant has
        {0, 1, 3, 0, "default_kpr480v.h730", 368},           // a mobile with the LED panel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        SetModel(c.product, c.keypad, c.display);
        EXPECT_EQ(Run([&](CDialog& d) {
                      UserInput::ChooseComboItem(d.GetDlgItem(CFileNewDlg::kBandCombo), c.band);
                      // Asked while the dialog is open and before OK, so a wrong file name shows
                      // apart from a failed load. The cast holds because Run always builds a
                      // CFileNewDlg.
                      EXPECT_EQ(static_cast<CFileNewDlg&>(d).ChosenDefaultFile(), dir.File(c.file));
                      UserInput::Click(d.GetDlgItem(IDOK));
                  }),
                  IDOK);
        // The document's image carries over from case to case: 369 at the start, then 368, 369,
        // 370 and 368. Each case differs from the one before, so a load that did not happen would
        // show.
        EXPECT_EQ(GetRadioVariantId(Image()), c.variant);
        EXPECT_FALSE(document->IsModified());
    }
    EXPECT_TRUE(messageBoxes.Records().empty());
}

TEST_F(CFileNewDlgTest, WithoutTheChosenBandsFileNothingChanges) {
    SetModel(2, 0, 0);
    // Removed from the test's own folder after SetUp, so the band is still offered but OK finds no
    // file for it.
    std::filesystem::remove(dir.File("default_kpr480v.h730"));
    messageBoxes.Answer(IDOK);
    EXPECT_EQ(Run([&](CDialog& d) {
                  UserInput::ChooseComboItem(d.GetDlgItem(CFileNewDlg::kBandCombo), 0);
                  UserInput::Click(d.GetDlgItem(IDOK));
                  EXPECT_EQ(messageBoxes.Last().text, "There is no corresponding default file.\nIt needs to "
                                                      "update the HS730 programming software.");
                  // The refused OK leaves the dialog open for another choice, which is why the
                  // work has to press Cancel to end it.
                  EXPECT_TRUE(d.IsWindowVisible());
                  UserInput::Click(d.GetDlgItem(CFileNewDlg::kCancelButton));
              }),
              IDCANCEL);
    EXPECT_EQ(GetRadioVariantId(Image()), 369); // the fallback the document started with
}

TEST_F(CFileNewDlgTest, AResetImageShowsNoBandAndOkWaitsForOne) {
    // Resets only the copy the dialog reads its model from. With no band selected, OK neither
    // closes the dialog nor shows a box, and Cancel has to end it.
    ResetRadioImage(copy.Image());
    EXPECT_EQ(Run([&](CDialog& d) {
                  EXPECT_EQ(Selected(d, CFileNewDlg::kBandCombo), "none");
                  UserInput::Click(d.GetDlgItem(IDOK));
                  EXPECT_TRUE(d.IsWindowVisible());
                  UserInput::Click(d.GetDlgItem(CFileNewDlg::kCancelButton));
              }),
              IDCANCEL);
    EXPECT_TRUE(messageBoxes.Records().empty());
}

TEST_F(CFileNewDlgTest, TheSaveQuestionCancelKeepsTheDialogNoLoadsWithoutSaving) {
    SetModel(2, 0, 0);
    // Flipping all bits changes the byte whatever it held, so the document surely differs from its
    // saved state and OK has to ask.
    Image()->bytes[126432 + 16] ^= 0xFF; // the document has changes
    const std::string before = TempDir::Read(dir.File("default_kpr480ua.h730"));
    // The answers are used in order, one for each click on OK: Cancel returns to the dialog with
    // nothing loaded, then No goes on to load the VHF file, variant 368.
    messageBoxes.Answer(IDCANCEL);
    messageBoxes.Answer(IDNO);
    EXPECT_EQ(Run([&](CDialog& d) {
                  UserInput::ChooseComboItem(d.GetDlgItem(CFileNewDlg::kBandCombo), 0);
                  UserInput::Click(d.GetDlgItem(IDOK));
                  EXPECT_EQ(messageBoxes.Last().text, "Do you want to save changes ?");
                  EXPECT_EQ(messageBoxes.Last().style,
                            static_cast<unsigned>(MB_YESNOCANCEL | MB_ICONEXCLAMATION));
                  EXPECT_TRUE(d.IsWindowVisible());
                  UserInput::Click(d.GetDlgItem(IDOK));
              }),
              IDOK);
    EXPECT_TRUE(document->GetPathName().empty());
    EXPECT_EQ(GetRadioVariantId(Image()), 368);
    // Equal to the text read before the dialog ran: answering No did not write the changed image
    // over the default file.
    EXPECT_EQ(TempDir::Read(dir.File("default_kpr480ua.h730")), before);
}

} // namespace
