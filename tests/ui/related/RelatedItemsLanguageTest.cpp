// The related-items table in the display language: names under the table's
// name key, the words of values under its value key, option labels under
// the related setting's own key, the caption and header under their screens.
#include "LanguageFixture.h"
#include "RelatedTestImage.h"

#include "ui/related/CRelatedDlg.h"
#include "ui/related/RelatedItemFill.h"

namespace {

class RelatedItemsLanguageTest : public LanguageFixture {
protected:
    RelatedItemsLanguageTest() : LanguageFixture(ProgramScript()) {}
};

TEST_F(RelatedItemsLanguageTest, NamesValuesLabelsCaptionAndHeaderTranslate) {
    const std::string language = R"(<?xml version="1.0" encoding="UTF-8"?>
<Language xml:lang="de" screenfont="Courier New" printfont="Courier New">
  <Related>
    <RID_1330011><base>Lighting</base><string>Beleuchtung</string></RID_1330011>
    <RID_1330011><base>Monitor Key</base><string>Monitortaste</string></RID_1330011>
    <RID_1330001><base>None</base><string>Keine</string></RID_1330001>
    <RID_1330001><base>Side1</base><string>Seite1</string></RID_1330001>
    <RID_1330001><base>Press</base><string>Druck</string></RID_1330001>
    <RID_3542110><base>Enable</base><string>Ein</string></RID_3542110>
    <RID_1320000><base>Related Items</base><string>Verwandte Punkte</string></RID_1320000>
    <RID_1331013><base>Name</base><string>Bezeichnung</string></RID_1331013>
  </Related>
</Language>
)";
    ASSERT_TRUE(LoadDisplayLanguage(dir.Write("de.xml", language)));
    RelatedTestImage image;
    image.SetVariant(1);
    image.SetByte(119318, 0xFE);  // Lighting on
    image.SetByte(120208 + 2, 1); // Side1 press: Monitor
    RelatedItemContext context;
    const RelatedItemRows lighting = ComputeRelatedItems(image.Image(), context, 3572104); // list 63
    ASSERT_EQ(lighting.rows.size(), 3u);
    EXPECT_EQ(lighting.rows[0], (std::pair<std::string, std::string>{"Beleuchtung", "Ein"}));
    EXPECT_EQ(lighting.rows[1], (std::pair<std::string, std::string>{"Monitortaste", "Seite1(Druck)"}));
    EXPECT_EQ(lighting.rows[2].second, "Keine");

    CRelatedDlg window(nullptr);
    ASSERT_TRUE(window.Create());
    EXPECT_EQ(window.GetWindowText(), "Verwandte Punkte");
    EXPECT_EQ(window.Pane().Grid().GetTextMatrix(0, 0), "Bezeichnung");
    EXPECT_EQ(window.Pane().Grid().GetTextMatrix(0, 1), "Value");
    window.DestroyWindow();
}

} // namespace
