// A translated text filled in with values is used only when it reads the
// same arguments as the English text; otherwise the English text is.
#include "share/language/TranslatedFormat.h"
#include "share/language/LanguageTable.h"
#include "share/language/StringResources.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(TranslatedFormatTest, ConversionsMustReadTheSameArguments) {
    struct Case {
        const char* format;
        const char* reference;
        bool same;
    } cases[] = {
        {"%d Kanal", "%d channel", true},
        {"%i/%u/%x", "%d/%d/%d", true}, // integers of one size
        {"%5.2f MHz", "%f", true},
        {"100%% %s", "%s", true},
        {"%*d", "%d", false}, // the width is an argument too
        {"%*d", "%*d", true},
        {"%s", "%d", false},
        {"%ld", "%d", false},
        {"%d %d", "%d", false},
        {"", "%d", false},
        {"%n", "%n", false}, // never a format that writes
        {"%1$d", "%d", false},
        {"%", "%d", false},
        {"%q", "%q", false},
        {"plain", "plain", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HaveSameConversions(c.format, c.reference), c.same) << c.format << " / " << c.reference;
}

TEST(TranslatedFormatTest, AMismatchedTranslationFallsBackToEnglish) {
    TempDir dir;
    SetStringResourceLoader([](unsigned id, std::string* text) {
        if (id != 33950)
            return false;
        *text = "%d channel(s) did not fit.";
        return true;
    });
    auto load = [&](const std::string& translation) {
        ClearLanguageTables();
        ASSERT_TRUE(LoadLanguageFile(dir.Write(
            "de.xml",
            "<Language xml:lang=\"de\"><G><RID_33950><base>%d channel(s) did not fit.</base><string>" +
                translation + "</string></RID_33950></G></Language>")));
    };
    load("%d Kanal(e) passten nicht.");
    EXPECT_EQ(FormatTranslatedString(33950, 3), "3 Kanal(e) passten nicht.");
    load("%s Kanaele passten nicht."); // would read a text where a number was passed
    EXPECT_EQ(FormatTranslatedString(33950, 3), "3 channel(s) did not fit.");
    ClearLanguageTables();
    SetStringResourceLoader({});
}

} // namespace
