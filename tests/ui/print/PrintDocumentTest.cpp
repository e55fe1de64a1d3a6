// The whole radio as one document: its head, its title and end, and the
// layout of the print list's entries in columns, full-width blocks and
// pages, shown with screens that print their name and part.
#include "ui/print/PrintDocument.h"

#include "data/image/RadioImageHolder.h"
#include "platform/sys/core/CodePage.h"
#include "platform/win/frames/CView.h"
#include "platform/win/testing/WindowTest.h"
#include "share/language/DisplayLanguage.h"
#include "share/language/LanguageTable.h"
#include "share/program/XmlProfile.h"
#include "ui/print/Header.h"
#include "ui/print/PrintHost.h"

#include "support/TempDir.h"

#include <vector>

namespace {

// The tests write the display type to this byte of the radio image. SetUp stores 1, and
// LayoutOfTheEntries changes it for each case to switch print list entries on and off.
constexpr std::size_t kDisplayTypeOffset = 119213;

// Number of fake screens and views alive. Their constructors count up and their destructors down,
// so 0 after a build proves that the document released each one it had the factories make.
int& LiveScreens() {
    static int live = 0;
    return live;
}

// A screen that prints "<name><part>"; one of more than one page reports
// that another page follows.
class FakeScreen : public ClassHtmlCache<FakeScreen> {
public:
    // The id 0 and the missing table do not matter here, because GetHtml is replaced and neither
    // the cache nor a control table is used.
    FakeScreen(std::string name, int pages)
        : ClassHtmlCache(0, nullptr), name(std::move(name)), pages(pages) {
        ++LiveScreens();
    }
    ~FakeScreen() override { --LiveScreens(); }
    // With pages = 2 the first call prints part 0 and reports more, as 1 < 2, and the second
    // prints part 1 and reports the end. The flag is written without a null check, so callers must
    // pass one.
    void GetHtml(std::string& out, RadioDataImage*, bool* more, bool) override {
        out += name + std::to_string(printPart++);
        *more = printPart < pages;
    }
    std::string name;
    int pages;
};

// A view that frees itself when the document destroys its window.
class FakeView : public CView, public ClassHtmlCache<FakeView> {
public:
    explicit FakeView(std::string name) : ClassHtmlCache(167, nullptr), name(std::move(name)) {
        ++LiveScreens();
    }
    ~FakeView() override { --LiveScreens(); }
    // Creates the window only when asked to, and marks its text if there is none. The expected
    // "V0W0X0" therefore also proves that each view had its window when it was printed.
    void GetHtml(std::string& out, RadioDataImage*, bool*, bool createWindow) override {
        if (createWindow)
            CreateScreenWindow(this);
        out += name + std::to_string(printPart++) + (GetSafeHwnd() ? "" : "(no window)");
    }
    std::string name;
};

// One registration. The defaults make it a plain screen of a single page, so most cases give just
// the entry and its name.
struct Fake {
    PrintListScreen screen;
    std::string name;
    int pages = 1;
    bool view = false;
};

const std::string kContainer = "<div class=\"container\">";
// Closes a container and each of the blocks alike, so the expected strings show the nesting by
// order alone.
const std::string kEnd = "</div>\n";
const std::string kP = "<p></p>\n";
const std::string kFooter = "<div class=\"footer\"></div>\n";
const std::string kEmpty = "<div class=\"container\"></div>\n";
const std::string kFirst = "<div class=\"first\">";
const std::string kSecond = "<div class=\"second\">";
const std::string kFull = "<div class=\"full\">";

std::string Empty(int count) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += kEmpty;
    return out;
}

// The list's first footer ends a container of its own; each later footer
// before the screens gives an empty container.
std::string FootersBefore(int count) {
    // FootersBefore(3) is one container holding a footer, followed by two empty ones. The first
    // container is there whatever the count, so counts start at 1.
    return kContainer + kFooter + kEnd + Empty(count - 1);
}

// Gives each test its own profile and image and a head that has to be built anew. The print list's
// factories are global, so they are cleared again afterwards.
class PrintDocumentTest : public WindowTest {
protected:
    void SetUp() override {
        SetProfilePath(dir.File("HS730.xml"));
        image->bytes[kDisplayTypeOffset] = 1;
        // Makes the first build of each test produce its own head instead of reusing one left by
        // an earlier test.
        g_LanguageChanged = 1;
    }
    void TearDown() override {
        // Goes through the whole list, so a test need not undo its own registrations, even when it
        // ends early at a failed assertion.
        for (int screen = 0; screen < static_cast<int>(PrintListScreen::Count); ++screen)
            RegisterPrintScreen(static_cast<PrintListScreen>(screen), {});
        // TheHeadIsBuiltOnceUntilTheLanguageChanges sets code page 874, which would otherwise stay
        // for the tests that follow.
        SetSystemCodePage(kDefaultCodePage);
        SetProfilePath("");
        WindowTest::TearDown();
    }
    void Register(const std::vector<Fake>& fakes) {
        // The lambda holds its own copy of the fake. The tests pass a temporary list that is gone
        // by the time the document calls the factory.
        for (const Fake& fake : fakes)
            RegisterPrintScreen(fake.screen, [fake](RadioDataImage*) -> PrintableScreen* {
                if (fake.view)
                    return new FakeView(fake.name);
                // Returned as a bare pointer: the document takes over the object and has to free
                // it. A view is different in that it goes with its window.
                return new FakeScreen(fake.name, fake.pages);
            });
    }

    TempDir dir;
    RadioImageHolder holder;
    // Must stay declared after holder, since members are initialized in the order of their
    // declaration and this one is taken from it.
    RadioDataImage* image = holder.Image();
};

TEST_F(PrintDocumentTest, HeadTitleAndEnd) {
    // With only the channel grid registered, the body is the footers of the entries before it and
    // one full-width block, which keeps the expected text short.
    Register({{PrintListScreen::ChannelGrid, "CG"}});
    const std::string document = BuildPrintDocument(image);
    const std::string start =
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
        "\"http://www.w3.org/TR/html4/loose.dtd\"><html><head><title>Corvane KPR-480 Programming "
        "Information</title>\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=Windows-1252\">\n"
        "<meta http-equiv=\"Content-Style-Type\" content=\"text/css\">\n"
        "<style type=\"text/css\"><!--\n"
        "div.container {  width: 100%; margin-left:auto; margin-right:auto; text-align:left; }\n"
        "div.first  { float: left; width: 49%; }\n"
        "div.second { float: right; width: 49%; }\n"
        "div.full   { clear: both; width: 100%; }\n"
        "div.footer { clear: both; width: 100%; page-break-after: always; }\n"
        "p       { font-family: \"Courier New\"; font-size: 6pt; word-break: break-all; "
        "mso-number-format:\"\\@\"; \n"
        "          margin-bottom: 3px ; margin-top: 3px ; padding-bottom:0px ; padding-top:0px }\n"
        "p.title { font-size: 9pt; text-align: center; }\n"
        "table   { font-family: \"Courier New\"; font-size: 6pt; text-align: left; word-break: break-all; "
        "mso-number-format:\"\\@\";  border: 1px #000000 solid; }\n"
        "caption { text-align: left; }\n"
        "th      { font-weight: normal; mso-number-format:\"\\@\"; border: 2px #999999 solid; "
        "text-align:center; }\n"
        "th.borderless { border: 0px; }\n"
        "td      { font-weight: normal; mso-number-format:\"\\@\"; border: 1px #aaaaaa solid; }\n"
        "td.borderless { font-weight: normal; mso-number-format:\"\\@\"; border: 0px;}\n"
        "-->\n</style>\n</head>\n"
        "<body><p class=\"title\">Corvane KPR-480 Programming Information</p>\n";
    // Head and body are compared separately, so a failure shows which of the two differs. The
    // substr below is reached with a long enough document if this check holds.
    EXPECT_EQ(document.substr(0, start.size()), start);
    EXPECT_EQ(document.substr(start.size()),
              FootersBefore(17) + kContainer + kFull + "CG0" + kEnd + kEnd + "</body>\n</html>\n");
    // The flag must be down again once the build returns.
    EXPECT_FALSE(g_PrintingHtml);
}

TEST_F(PrintDocumentTest, TheHeadIsBuiltOnceUntilTheLanguageChanges) {
    const std::string first = BuildPrintDocument(image);
    // From here on the head may be reused. The changes below to the language file and code page
    // must then have no effect on the document.
    g_LanguageChanged = 0;
    // Another language's code page, unseen until the language-changed flag is set.
    WriteProfileString("LanguageFilePath", "Language", dir.File("thai.xml"));
    SetSystemCodePage(874);
    EXPECT_EQ(BuildPrintDocument(image), first);
    // Raising the flag is enough: the next build reads the new code page into the charset and
    // takes another font.
    g_LanguageChanged = 1;
    const std::string rebuilt = BuildPrintDocument(image);
    EXPECT_NE(rebuilt.find("charset=Windows-874\">"), std::string::npos);
    EXPECT_NE(rebuilt.find("font-family: \"Tahoma\";"), std::string::npos);
}

TEST_F(PrintDocumentTest, LayoutOfTheEntries) {
    using enum PrintListScreen;
    // One case gives the screens to register, the settings that choose among them and the whole
    // expected body. With no channel grid, the footers in each body add up to 17, for example 2
    // before the entry, 1 after it and 14 in empty containers.
    struct Case {
        const char* what;
        // The layout asks for the parts of a split screen by itself: Emergency prints "EM0EM1"
        // though its fake has a single page and reports no more. The channel grid is the one that
        // goes on for as long as more is reported.
        std::vector<Fake> screens;
        int displayType;
        // Chooses between two registered screens: 0 expects Scan Setting in its two halves, 1
        // expects the expert screen in their place.
        int scanSetupType;
        std::string body;
    };
    // The paragraph stands inside the first block, before its end, and nothing separates the two
    // floating blocks.
    const std::string firstSecond = kFirst + "PS0" + kP + kEnd + kSecond + "KF0" + kEnd;
    const Case cases[] = {
        {"first then second: a paragraph inside the first block, none between",
         {{PowerSaving, "PS"}, {KeyFunction, "KF"}},
         1,
         0,
         kContainer + firstSecond + kFooter + kEnd + Empty(16)},
        {"two pages of one screen, then the next after a paragraph",
         {{Hardware, "HW"}, {PowerSaving, "PS"}},
         1,
         0,
         kContainer + kFirst + "HW0HW1" + kP + "PS0" + kEnd + kFooter + kEnd + Empty(16)},
        {"full then second: a paragraph inside the full block and one between",
         {{Emergency, "EM"}, {DirectCh, "DC"}},
         1,
         0,
         FootersBefore(2) + kContainer + kFull + "EM0EM1" + kP + kEnd + kP + kSecond + "DC0" + kEnd +
             kFooter + kEnd + Empty(14)},
        {"display type 0: no Direct CH",
         {{Emergency, "EM"}, {DirectCh, "DC"}},
         0,
         0,
         FootersBefore(2) + kContainer + kFull + "EM0EM1" + kEnd + kFooter + kEnd + Empty(14)},
        {"after a footer a first block follows a paragraph outside the containers",
         {{Marketing, "MK"}},
         1,
         0,
         FootersBefore(3) + kP + kContainer + kFirst + "MK0" + kEnd + kFooter + kEnd + Empty(13)},
        {"DTMF Page for group A displays",
         {{DtmfPage, "DP"}},
         1,
         0,
         FootersBefore(3) + kP + kContainer + kFirst + "DP0" + kEnd + kFooter + kEnd + Empty(13)},
        {"no DTMF Page for display type 2", {{DtmfPage, "DP"}}, 2, 0, FootersBefore(17)},
        {"three views share one full block",
         {{TwoToneSystem1, "V", 1, true}, {TwoToneSystem2, "W", 1, true}, {TwoToneSystem3, "X", 1, true}},
         1,
         0,
         FootersBefore(4) + kContainer + kFull + "V0W0X0" + kEnd + kFooter + kEnd + Empty(12)},
        {"Scan Setting in two halves",
         {{ScanSetting, "SB"}, {ScanSettingExpert, "SX"}},
         1,
         0,
         FootersBefore(12) + kP + kContainer + kFirst + "SB0" + kP + kEnd + kSecond + "SB1" + kEnd + kFooter +
             kEnd + Empty(4)},
        {"Scan Setting (Expert) in their place",
         {{ScanSetting, "SB"}, {ScanSettingExpert, "SX"}},
         1,
         1,
         FootersBefore(12) + kContainer + kFull + "SX0" + kEnd + kFooter + kEnd + Empty(4)},
        {"four parts over full, first and second blocks",
         {{DigitalCommon, "DG"}},
         1,
         0,
         FootersBefore(14) + kContainer + kFull + "DG0" + kP + kEnd + kP + kFirst + "DG1" + kP + "DG2" + kP +
             kEnd + kSecond + "DG3" + kEnd + kFooter + kEnd + Empty(2)},
        {"pages end with a footer block each; none after the last",
         {{ChannelGrid, "CG", 3}},
         1,
         0,
         FootersBefore(17) + kContainer + kFull + "CG0" + kEnd + kFooter + kEnd + kContainer + kFull + "CG1" +
             kEnd + kFooter + kEnd + kContainer + kFull + "CG2" + kEnd + kEnd},
    };
    for (const Case& c : cases) {
        Register(c.screens);
        // Display type and scan setup are written for each case, so none depends on what the one
        // before it left behind.
        image->bytes[kDisplayTypeOffset] = static_cast<std::uint8_t>(c.displayType);
        WriteProfileInt("SetupType", "Scan", c.scanSetupType);
        EXPECT_EQ(BuildPrintBody(image), c.body) << c.what;
        EXPECT_EQ(LiveScreens(), 0) << c.what << ": every screen is freed";
        // Takes the case's entries off the list again. They would otherwise be printed in the next
        // case too, as TearDown comes only after the last one.
        for (const Fake& fake : c.screens)
            RegisterPrintScreen(fake.screen, {});
    }
}

} // namespace
