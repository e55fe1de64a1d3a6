/*
 * Checks how a language file is loaded into the translation table and how texts are then looked up
 * in it. A test writes an XML file to a temporary folder, loads it with LoadDisplayLanguage and
 * asks for translations by number and English base text. Loading also changes process-wide state:
 * fonts, language id, tag character rule, code page and the profile entry with the file's path.
 * The fixture therefore sets profile, program folder and string resources before a test and puts
 * them back afterwards. The last test covers the caption helpers, which need no language file.
 */
#include "share/language/LanguageTable.h"
#include "platform/sys/core/CodePage.h"
#include "platform/sys/files/ProgramFolder.h"
#include "share/language/DisplayLanguage.h"
#include "share/language/StringResources.h"
#include "share/language/Translation.h"
#include "share/program/XmlProfile.h"
#include "share/tables/StaticTables.h"
#include "share/text/CyrillicTagCharRule.h"

#include "support/SparseFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

// Besides plain entries it holds the odd ones the loader must cope with: an empty translation, two
// strings in one entry, a separate print text, a namespace prefix, an entry without base and a
// number too large for a 32-bit int. RID_1013 occurs three times, twice with the base "Hz", to
// show that base texts are kept apart and that the later of two equal ones wins.
const char* const kSampleLanguage = R"(<?xml version="1.0" encoding="UTF-8"?>
<Language xml:lang="de" screenfont="Screen Face" printfont="Print Face" xmlns:x="urn:x">
  <Common>
    <RID_1002001><base>OK</base><string>Gut</string></RID_1002001>
    <RID_1002003><base>Empty</base><string></string></RID_1002003>
    <RID_1013><base>Hz</base><string>Hertz</string></RID_1013>
    <RID_70009><base>sec</base><string>Sek</string></RID_70009>
    <RID_6390001><base>Vote</base><string>Abstimmung</string></RID_6390001>
    <RID_1002004><base>Two</base><string>Eins</string><string>Zwei</string></RID_1002004>
    <RID_1002005><base>Both</base><string>Bildschirm</string><print>Druck</print></RID_1002005>
    <RID_1002006><base>Ns</base><x:string>Namensraum</x:string></RID_1002006>
    <RID_1002007><string>Ohne Basis</string></RID_1002007>
    <RID_33203><base>Product Type Error !</base><string>Produktfehler !</string></RID_33203>
    <RID_99999999999><base>Big</base><string>too large</string></RID_99999999999>
  </Common>
  <Other>
    <RID_1013><base>kHz</base><string>Kilohertz</string></RID_1013>
    <RID_1013><base>Hz</base><string>Hertz 2</string></RID_1013>
  </Other>
</Language>
)";

class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetProfilePath(dir.File("HS730.xml"));
        SetModulePathOverride(dir.File("HS730"));
        // Supplies two English resource strings. For other numbers it returns false, which is how
        // the tests get a string that does not exist.
        SetStringResourceLoader([](unsigned id, std::string* text) {
            if (id == 33203)
                *text = "Product Type Error !";
            else if (id == 109)
                *text = "Out of Frequency Range!";
            else
                return false;
            return true;
        });
    }
    // The language goes first, while the profile still points into the test's folder, because
    // loading a language can write the profile. The print flag is a global that
    // StringsAndCommonWords leaves set.
    void TearDown() override {
        LoadDisplayLanguage("");
        g_PrintingHtml = false;
        SetStringResourceLoader({});
        SetModulePathOverride("");
        SetProfilePath("");
    }
    std::string Lookup(int rid, const std::string& base) {
        std::string out;
        return LookupTranslation(rid, base, &out) ? out : "<none>";
    }
    TempDir dir;
};

TEST_F(LanguageTest, LookupsFollowTheEntryRules) {
    ASSERT_TRUE(LoadDisplayLanguage(dir.Write("de.xml", kSampleLanguage)));
    // Blanks around the text asked for are ignored, but its case is not. An entry with several
    // strings gives them joined by CR LF.
    const struct {
        int rid;
        const char* base;
        const char* expected;
    } cases[] = {
        {1002001, "OK", "Gut"},           {1002001, "  OK ", "Gut"},     {1002001, "ok", "<none>"},
        {1002002, "OK", "<none>"},        {1002003, "Empty", "<none>"}, // empty string: English stays
        {1013, "Hz", "Hertz 2"},          {1013, "kHz", "Kilohertz"},   // plural node, later entry replaces
        {6390001, "Vote", "Vote"},                                      // screens that always show English
        {1002004, "Two", "Eins\r\nZwei"}, {1002006, "Ns", "Namensraum"}, {1002007, "", "Ohne Basis"},
        {1002007, "   ", "Ohne Basis"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lookup(c.rid, c.base), c.expected) << c.rid << " " << c.base;

    // While printing, the <print> text takes precedence, and an entry without one falls back to
    // its <string>. The choice is made at lookup, so switching the flag needs no reload.
    g_PrintingHtml = true;
    EXPECT_EQ(Lookup(1002005, "Both"), "Druck");
    EXPECT_EQ(Lookup(1002001, "OK"), "Gut");
    g_PrintingHtml = false;
    EXPECT_EQ(Lookup(1002005, "Both"), "Bildschirm");

    EXPECT_EQ(g_ScreenFontName, "Screen Face");
    EXPECT_EQ(g_ScreenFont.faceName, "Screen Face");
    EXPECT_EQ(g_PrintFont.faceName, "Print Face");
    // The parts are decimal fields: 621 * 10000 gives 6210000, and 1 * 10000000 + 600 * 10000 +
    // 1013 gives 16001013.
    EXPECT_EQ(MakeRid(0, 621, 0), 6210000);
    EXPECT_EQ(MakeRid(1, 600, 1013), 16001013);
    EXPECT_EQ(MakeRid(99, 99999, 9999), -1); // does not fit a key
}

// The reader drops the white space around every value, so an entry written
// for a text that begins or ends with a line break (string 33068) must still
// be found, its translation keeping the program's line breaks.
TEST_F(LanguageTest, TextsWithLineBreaksAtTheirEndsAreTranslated) {
    const char* const file = "<?xml version=\"1.0\"?>\n<Language xml:lang=\"de\"><Strings>\n"
                             "<RID_33068><base>File not found\nFile path : \n</base>"
                             "<string>Datei fehlt\nPfad : \n</string></RID_33068>\n"
                             "<RID_33069><base>\r\n  Line</base><string>Zeile</string></RID_33069>\n"
                             "<RID_33069><base>Other</base><string>Andere</string></RID_33069>\n"
                             "<RID_33070><string>Ohne Basis</string></RID_33070>\n"
                             "<RID_33071><base>Kept</base><string></string></RID_33071>\n"
                             "</Strings></Language>\n";
    ASSERT_TRUE(LoadDisplayLanguage(dir.Write("de.xml", file)));
    // The white space around the text is set aside, the rest is looked up, and the same white
    // space is put around the translation: "Line\n\n" finds "Line" and returns "Zeile\n\n". Line
    // breaks inside the text still have to match. An entry without base is met by spaces, as in
    // the test above, but not by a line break.
    const struct {
        int rid;
        const char* text;
        const char* expected;
    } cases[] = {
        {33068, "File not found\nFile path : \n", "Datei fehlt\nPfad : \n"},
        {33068, "File not found\nFile path :", "Datei fehlt\nPfad :"},
        {33068, "File not found\nFile path", "<none>"},
        {33069, "\r\nLine", "\r\nZeile"}, // a plural node
        {33069, "Line\n\n", "Zeile\n\n"},
        {33069, "Other", "Andere"},
        {33070, "\n", "<none>"},     // only blanks meet an entry without base
        {33071, "Kept\n", "<none>"}, // an empty translation still leaves English
    };
    ASSERT_EQ(std::size(cases), 8u);
    for (const auto& c : cases)
        EXPECT_EQ(Lookup(c.rid, c.text), c.expected) << c.rid << " [" << c.text << "]";
}

TEST_F(LanguageTest, LoadStateProfileAndFallback) {
    // Successful loading stores the path in the profile, from where GetLanguageFilePath and the
    // next start take it.
    std::string path = dir.Write("de.xml", kSampleLanguage);
    ASSERT_TRUE(LoadDisplayLanguage(path));
    EXPECT_EQ(g_LanguageChanged, 1);
    EXPECT_EQ(GetProfileString("LanguageFilePath", "Language", "?"), path);
    EXPECT_EQ(GetLanguageFilePath(), path);

    // A relative path lies in the program folder.
    WriteProfileString("LanguageFilePath", "Language", "de.xml");
    EXPECT_EQ(GetLanguageFilePath(), dir.File("de.xml"));

    // A broken file: false, tables empty, profile kept.
    EXPECT_FALSE(LoadDisplayLanguage(dir.Write("bad.xml", "<Language><oops></Language>")));
    EXPECT_TRUE(g_RidTable.empty());
    EXPECT_EQ(GetProfileString("LanguageFilePath", "Language", "?"), "de.xml");

    // Start-up with a missing file falls back to English and clears the path.
    WriteProfileString("LanguageFilePath", "Language", "missing.xml");
    // Unlike the failed load above, start-up also clears the entry, so a file that has gone
    // missing is not tried again at the next start.
    InitDisplayLanguage();
    EXPECT_EQ(GetProfileString("LanguageFilePath", "Language", "?"), "");
    EXPECT_EQ(g_LanguageId, kLanguageIdEnglish);
    EXPECT_EQ(g_ScreenFontName, "Courier New");
    EXPECT_EQ(GetPrintCharset(), "Windows-1252");
}

// Neither a folder nor a FIFO by the file's name stops the program, nor a
// file far larger than any language file: each is a file that cannot be
// read, and the language stays English.
TEST_F(LanguageTest, AFolderAFifoOrAHugeFileIsALanguageFileThatCannotBeRead) {
    std::filesystem::create_directory(dir.File("folder.xml"));
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here. A
    // loader that opened it that way would hang the test rather than fail it.
    ASSERT_EQ(::mkfifo(dir.File("fifo.xml").c_str(), 0600), 0);
    MakeSparseFile(dir.File("huge.xml"));
    for (const char* name : {"folder.xml", "fifo.xml", "huge.xml"}) {
        EXPECT_FALSE(LoadDisplayLanguage(dir.File(name))) << name;
        // The function that fetches just the language code has to cope with the same files, and
        // answers with an empty code.
        EXPECT_EQ(GetLanguageFileLang(dir.File(name)), "") << name;
        EXPECT_TRUE(g_RidTable.empty()) << name;
    }
}

TEST_F(LanguageTest, RussianSwitchesTagRuleAndCodePage) {
    // A file saved in Windows-1251 and declared so.
    std::string russian = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n"
                          "<L xml:lang=\"RU\"><G><RID_1002001><base>OK</base><string>\xC4\xE0</string>"
                          "</RID_1002001></G></L>";
    // The code "RU" is accepted in capitals. Loading a Russian file switches the id, the tag rule
    // and the system code page together.
    ASSERT_TRUE(LoadDisplayLanguage(dir.Write("ru.xml", russian)));
    EXPECT_EQ(g_LanguageId, kLanguageIdRussian);
    EXPECT_EQ(g_TagCharRule, &g_CyrillicTagCharRule);
    EXPECT_EQ(GetSystemCodePage(), 1251);
    // The text comes back as the same two code page 1251 bytes that stood in the file, not as
    // UTF-8.
    EXPECT_EQ(Lookup(1002001, "OK"), "\xC4\xE0"); // Да, in code page 1251
    EXPECT_EQ(GetPrintCharset(), "Windows-1251");

    // Only the plain code counts as Russian. With a region added, the file still loads, but id and
    // tag rule return to their defaults, which also shows that nothing of the Russian state is
    // left over.
    std::string regional = "<L xml:lang=\"ru-RU\"><G/></L>";
    ASSERT_TRUE(LoadDisplayLanguage(dir.Write("ru-RU.xml", regional)));
    EXPECT_EQ(g_LanguageId, kLanguageIdEnglish);
    EXPECT_EQ(g_TagCharRule, &g_DefaultTagCharRule);
}

TEST_F(LanguageTest, LongTextsAndFaceNamesLoad) {
    // Long enough to show a fixed-size buffer on the way. The face name of 64 characters is twice
    // what a Windows LOGFONT has room for, so cutting it to that size would be noticed.
    std::string longText(5000, 'x');
    std::string face(64, 'F');
    std::string file = "<L xml:lang=\"de\" screenfont=\"" + face + "\"><G><RID_1><base>A</base><string>" +
                       longText + "</string></RID_1></G></L>";
    ASSERT_TRUE(LoadDisplayLanguage(dir.Write("long.xml", file)));
    EXPECT_EQ(Lookup(1, "A"), longText);
    EXPECT_EQ(g_ScreenFont.faceName, face);
}

TEST_F(LanguageTest, OptionTablesKeepTheirEnglishBase) {
    ASSERT_TRUE(LoadDisplayLanguage(dir.Write("de.xml", kSampleLanguage)));
    // The rows hold a value, the label to show and the English base, which is still empty here and
    // is filled by the first translation. The last row carries a text that has a translation, to
    // prove that the terminator is left alone.
    OptionTable table = {{0, "Hz", ""}, {1, "10 sec", ""}, {2, "Direct CH", ""}, {kOptionEnd, "Hz", ""}};
    TranslateOptionTableWithBase(table.data(), 1013);
    EXPECT_EQ(table[0].label, "Hertz 2");
    // "10 sec" has no entry under 1013, so the common word "sec" inside it is replaced by its own
    // translation "Sek".
    EXPECT_EQ(table[1].label, "10 Sek"); // embedded common word
    EXPECT_EQ(table[2].label, "Direct CH");
    EXPECT_EQ(table[3].label, "Hz"); // the terminator is never translated
    EXPECT_EQ(table[0].baseText, "Hz");

    LoadDisplayLanguage("");
    // The lookup starts from the stored base text, not from the label. Otherwise "Hertz 2" would
    // be taken for the English text and could not return to "Hz".
    TranslateOptionTableWithBase(table.data(), 1013); // starts from English again
    EXPECT_EQ(table[0].label, "Hz");
    EXPECT_EQ(table[1].label, "10 sec");
}

TEST_F(LanguageTest, StringsAndCommonWords) {
    // Without a language file the resource text is returned as it is.
    EXPECT_EQ(LoadTranslatedString(33203), "Product Type Error !");
    EXPECT_FALSE(HasStringTranslation(33203));
    ASSERT_TRUE(LoadDisplayLanguage(dir.Write("de.xml", kSampleLanguage)));
    EXPECT_EQ(LoadTranslatedString(33203), "Produktfehler !");
    EXPECT_TRUE(HasStringTranslation(33203));
    // String 109 exists as a resource but has no entry in the language file, so its English text
    // is used.
    EXPECT_FALSE(HasStringTranslation(109));
    EXPECT_EQ(LoadTranslatedString(109), "Out of Frequency Range!");
    // Known neither to the loader nor to the language file, hence empty.
    EXPECT_EQ(LoadTranslatedString(4242), "");
    EXPECT_EQ(TranslateCommonWord("sec"), "Sek");
    // "Hz" is translated in the file, but under 1013, which is not searched for common words. A
    // word without a translation comes back unchanged.
    EXPECT_EQ(TranslateCommonWord("Hz"), "Hz");
    EXPECT_EQ(TranslateCommonWord("Unknown"), "Unknown");
    g_PrintingHtml = true;
    EXPECT_EQ(GetCommonWordText("&Yes"), "Yes");
}

TEST(CaptionToHtml, Cases) {
    // A single "&" marks the mnemonic and is dropped once: "A&B&C" becomes "AB&C", where HTML
    // writes the remaining one as "&amp;". A tab and what follows it are cut off, as is a mnemonic
    // in brackets such as "(&x)". For "&&", HTML shows one ampersand while RemoveMnemonic keeps
    // both. An empty or blank caption becomes "&nbsp;" in HTML.
    const struct {
        const char* in;
        const char* html;
        const char* noMnemonic;
    } cases[] = {
        {"&Save", "Save", "Save"},
        {"CH Cut(&x)\tCtrl+X", "CH Cut", "CH Cut"},
        {"Cut(&xy", "Cut(xy", "Cut"}, // only RemoveMnemonic cuts without ")"
        {"A&&B", "A&amp;B", "A&&B"},
        {"A&B&C", "AB&amp;C", "AB&C"},
        {"A & B & C", "A &amp; B & C", "A & B & C"},
        {"x<y>", "x&lt;y&gt;", "x<y>"},
        {"a\nb", "a<BR>b", "a\nb"},
        {" ", "&nbsp;", " "},
        {"", "&nbsp;", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CaptionToHtml(c.in), c.html) << c.in;
        EXPECT_EQ(RemoveMnemonic(c.in), c.noMnemonic) << c.in;
    }
    // The inserted text contains the character that is being replaced. It must not be searched
    // again, or the replacement would never end.
    EXPECT_EQ(ReplaceCharWithText("a-b-", '-', "--"), "a--b--");
}

} // namespace
