#pragma once
// The program's static vocabulary: window title, common words and units,
// code pages and fonts of language files, the fixed texts of HTML printing,
// and the small key tables that several screens read. Each table is built
// once, on first use, and lives until the program ends; option tables keep
// their terminating row and are translated in place by the display language.
#include "share/tables/OptionItem.h"

#include <array>
#include <string>
#include <vector>

OptionTable& WindowTitleTable();
// Keys 70000-70067 and the terminator.
OptionTable& CommonWordTable();
constexpr int kCommonWordFirstKey = 70000;
constexpr int kCommonWordLastKey = 70067;
// Receiver-level units of the alignment screens and their number formats.
OptionTable& LevelUnitTable();
OptionTable& LevelFormatTable();
// Six empty rows the alignment screens fill at run time (plus the terminator).
OptionTable& LevelWorkTable();

struct CodePageFont {
    int codePage;        // -1 for the row that stands for any other code page
    std::string charset; // the language file's character-set name
    std::string font;    // default font name, bytes in that code page
};
const std::vector<CodePageFont>& CodePageFontTable();
// The row of the code page, or the fallback row for a code page not listed.
const CodePageFont& FindCodePageFont(int codePage);

// Fixed texts of the HTML print.
struct HtmlPrintTexts {
    std::string pageTitle;
    std::string lessThan, greaterThan, ampersand, lineBreak;
    std::string notImplementedHtml;
    std::string enableText, disableText;
    std::string emptyText;
};
const HtmlPrintTexts& PrintTexts();

// Profile section names of the floating screens, and the four pane names.
OptionTable& FloatingScreenNameTable();
const std::array<std::string, 4>& FloatingPaneNames();

// Item-visibility dialog: rows keyed by main-item column command ids.
OptionTable& VisibleItemTable();

// Setup Type dialog: profile key of section SetupType and the id of the
// "Basic" radio button (the "Expert" button is that id + 1).
struct SetupTypeKey {
    std::string profileKey;
    int controlId;
};
const std::vector<SetupTypeKey>& SetupTypeKeyTable();

// Captions of the transfer progress dialog by job kind.
OptionTable& TransferCaptionTable();

// Default data file of each radio variant.
struct DefaultDataFile {
    int variantId;
    std::string fileName;
};
const std::vector<DefaultDataFile>& DefaultDataFileTable();
