// A dialog opening in the display language: screen font, caption and the
// texts of its controls under the dialog's own screen keys.
#include "ui/controls/DialogHelpers.h"
#include "ui/language/ScreenFont.h"

#include "LanguageFixture.h"

namespace {

class InitDialogControlsTest : public LanguageFixture {
protected:
    InitDialogControlsTest() : LanguageFixture(HS_UI_TEST_DIR "/helpers.rc") {}
    void TearDown() override {
        dialog.DestroyWindow();
        LanguageFixture::TearDown();
    }
    CDialog dialog;
};

TEST_F(InitDialogControlsTest, CaptionAndControlsTranslateUnderTheDialogsKeys) {
    // Sub-screen 3 of screen 400; the Beep entry belongs to sub-screen 0.
    const std::string language = R"(<?xml version="1.0" encoding="UTF-8"?>
<Language xml:lang="de" screenfont="Courier New" printfont="Courier New">
  <Dialogs>
    <RID_34000000><base>Helpers</base><string>Helfer</string></RID_34000000>
    <RID_34002001><base>Mode</base><string>Modus</string></RID_34002001>
    <RID_34000001><base>OK</base><string>Gut</string></RID_34000001>
    <RID_4002201><base>Beep</base><string>Piep</string></RID_4002201>
  </Dialogs>
</Language>
)";
    ASSERT_TRUE(LoadDisplayLanguage(dir.Write("de.xml", language)));
    ASSERT_TRUE(dialog.Create(400));
    InitDialogControls(&dialog, 3, 400);
    EXPECT_EQ(dialog.GetWindowText(), "Helfer");
    EXPECT_EQ(dialog.GetDlgItemText(2001), "Modus");
    EXPECT_EQ(dialog.GetDlgItemText(IDOK), "Gut");
    EXPECT_EQ(dialog.GetDlgItemText(2201), "Beep");
    EXPECT_EQ(dialog.GetDlgItemText(IDCANCEL), "Cancel");
    EXPECT_EQ(dialog.GetDlgItem(2001)->GetFont(), GetScreenFontObject());
    EXPECT_EQ(dialog.GetDlgItem(2301)->GetFont(), GetScreenFontObject());
}

} // namespace
