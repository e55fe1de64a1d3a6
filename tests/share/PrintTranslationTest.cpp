// A print translates copies of the shared option tables, never the tables.
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintTranslation, ThePrintGetsAConvertedCopyAndTheSharedTableStays) {
    OptionTable shared = MakeOptionTable({{0, "Low & High"}, {1, "x<y"}, {-1, "&Off"}});
    OptionTable copy;

    g_PrintingHtml = true;
    const OptionItem* printed = TranslateOptionTableForShow(1234, shared.data(), &copy);
    g_PrintingHtml = false;
    ASSERT_EQ(printed, copy.data());
    EXPECT_EQ(copy[0].label, "Low &amp; High");
    EXPECT_EQ(copy[1].label, "x&lt;y");
    EXPECT_EQ(copy[2].key, kOptionEnd);
    EXPECT_EQ(shared[0].label, "Low & High") << "live screens still find their labels";
    EXPECT_EQ(shared[1].label, "x<y");
    EXPECT_EQ(shared[0].baseText, "Low & High") << "the English base is kept in the shared table";

    // On the screen the table itself is translated and shown.
    EXPECT_EQ(TranslateOptionTableForShow(1234, shared.data(), &copy), shared.data());
    EXPECT_EQ(shared[0].label, "Low & High");
}

} // namespace
