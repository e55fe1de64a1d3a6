/*
 * Checks message boxes from both ends: what a request carries after translation, with a scripted
 * box giving the answer, and which button is returned when nobody can answer. The language tables
 * are shared state, so the first test loads them before the call and clears them afterwards.
 */
#include "share/language/LanguageTable.h"
#include "share/language/MessageBoxWithCaptions.h"

#include "support/ScriptedMessageBox.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageBoxServiceTest, CaptionsFollowTheDisplayLanguage) {
    TempDir dir;
    ASSERT_TRUE(LoadLanguageFile(dir.Write("de.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<Language xml:lang="de"><Common>
  <RID_70000><base>OK</base><string>Gut</string></RID_70000>
  <RID_70063><base>&amp;No</base><string>&amp;Nein</string></RID_70063>
</Common></Language>)")));
    ScriptedMessageBox box;
    box.answers = {IDNO};
    EXPECT_EQ(MessageBoxWithCaptions("Do you start downloading?", MB_YESNO | MB_ICONQUESTION, 7), IDNO);
    // Cleared before the ASSERT below, which could leave the test early and let the German words
    // reach later tests.
    ClearLanguageTables();

    ASSERT_EQ(box.requests.size(), 1u);
    const MessageBoxRequest& shown = box.requests[0];
    EXPECT_EQ(shown.text, "Do you start downloading?");
    EXPECT_EQ(shown.caption, "");
    EXPECT_EQ(shown.style, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(shown.helpId, 7u);
    // Words without a translation keep their English text.
    EXPECT_EQ(
        shown.buttonCaptions,
        (std::map<int, std::string>{{IDOK, "Gut"}, {IDCANCEL, "Cancel"}, {IDYES, "&Yes"}, {IDNO, "&Nein"}}));
}

TEST(MessageBoxServiceTest, WithoutAResponderTheAnswerDeclines) {
    testing::internal::CaptureStderr();
    // The answer depends on the button set: No for yes/no, Cancel where there is one, Abort for
    // abort/retry/ignore, and OK when it is the only button.
    EXPECT_EQ(HSMessageBox("Overwrite?", "HS730", MB_YESNO), IDNO);
    EXPECT_EQ(HSMessageBox("Done", "", MB_OK | MB_ICONINFORMATION), IDOK);
    EXPECT_EQ(HSMessageBox("Save?", "", MB_YESNOCANCEL), IDCANCEL);
    EXPECT_EQ(HSMessageBox("Retry?", "", MB_ABORTRETRYIGNORE), IDABORT);
    std::string shown = testing::internal::GetCapturedStderr();
    EXPECT_NE(shown.find("HS730: Overwrite?"), std::string::npos);
}

} // namespace
