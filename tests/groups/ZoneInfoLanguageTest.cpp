// The group information pane in a display language: its texts, the group
// numbers read back by the label shown, and the kind labels it gives the
// whole program (LTR and Passport keep theirs).
#include "ZoneInfoFixture.h"

#include "groups/MainPaneOptionTables.h"
#include "share/language/DisplayLanguage.h"
#include "share/program/XmlProfile.h"

#include "support/TempDir.h"

namespace {

class ZoneInfoLanguageTest : public ZoneInfoFixture {
protected:
    void SetUp() override {
        SetProfilePath(dir.File("HS730.xml"));
        ZoneInfoFixture::SetUp();
    }
    void TearDown() override {
        LoadDisplayLanguage("");
        ZoneInfoFixture::TearDown();
        SetProfilePath("");
    }
    std::vector<std::string> KindLabels() {
        std::vector<std::string> labels;
        for (const OptionItem& row : ZoneKindOptions())
            if (row.key != kOptionEnd)
                labels.push_back(row.label);
        return labels;
    }

    TempDir dir;
};

TEST_F(ZoneInfoLanguageTest, TheKindLabelsAndTheGroupNumbersComeTranslated) {
    ASSERT_TRUE(LoadDisplayLanguage(HS_GROUPS_TEST_DIR "/language.xml"));
    Open();
    EXPECT_EQ(pane.GetDlgItemText(2001), "Gruppe Nr.");
    EXPECT_EQ(KindLabels(), (std::vector<std::string>{"Konventionell", "LTR", "Passport", "CB", "ZQ-Trunk",
                                                      "Digitalsuche"}));
    EXPECT_EQ(ZoneKindOptions()[0].baseText, "Conventional");
    EXPECT_EQ(pane.KindCombo().GetWindowText(), "Konventionell");
    EXPECT_EQ(Shown(), "G01");
    EXPECT_EQ(pane.GetSelectedZone(), 0);
    pane.SelectNextZone(0);
    pane.SelectPreviousZone(0);
    EXPECT_EQ(pane.GetSelectedZone(), 0) << "stepping reads the group by its translated label";

    SetGroupMemberCount(image, 1, 0);
    messageBoxes.Answer(IDOK);
    pane.SelectZone(1);
    EXPECT_EQ(messageBoxes.Last().text, "Kanalanzahl im Fenster Gruppenzuordnung setzen.");

    // English again: the next pane puts the English labels back.
    LoadDisplayLanguage("");
    pane.DestroyWindow();
    Open();
    EXPECT_EQ(KindLabels(), (std::vector<std::string>{"Conventional", "LTR", "Passport", "CB", "ZQ-Trunk",
                                                      "Digital Search"}));
    EXPECT_EQ(Shown(), "01");
}

} // namespace
