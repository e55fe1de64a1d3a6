// Signaling > 5-Tone > 5-Tone Status: an erased block with its default tags,
// the number labels and tabs, typed names as stored, Enter in an edit, two
// statuses sharing a tag, a page that cannot be created, the display
// language, the two print tables and a screenshot.
#include "DtmfFixture.h"

#include "data/image/TagText.h"
#include "data/signalling/FiveToneStatus.h"
#include "platform/win/controls/CTabCtrl.h"
#include "platform/win/testing/Screenshot.h"
#include "share/language/LanguageTable.h"
#include "share/program/HLogPrint.h"
#include "signalling/fivetone/C5ToneStatusDlg.h"
#include "signalling/fivetone/C5ToneStatusPage1Dlg.h"
#include "ui/print/PrintHost.h"

#include <QImage>

namespace {

using D = C5ToneStatusDlg;
using P = C5ToneStatusPage1Dlg;

// Offset in the image of the status tag table: two bytes per status, so status 45 has its tag at
// kBlock + 90 and the hundred statuses fill 200 bytes.
constexpr std::size_t kBlock = 196876;

class FiveToneStatusDlgTest : public DtmfFixture {
protected:
    void SetUp() override {
        DtmfFixture::SetUp();
        // Erases more than the 200 bytes of the table, so a test can also look at the byte just
        // past its end.
        std::memset(Image()->bytes + kBlock, 0xFF, 256);
    }
    // The dialog lives only for this call and works on the fixture's image, so tests check what OK
    // stored after it returns.
    int Open(const std::function<void(D&)>& work) {
        D dialog(Image());
        return Run<D>(dialog, work);
    }
    // Twenty statuses to a page: status 45 gives 45 / 20 = 2, the third page. The result is
    // dereferenced unchecked, so the page must already exist, whether or not its tab was chosen.
    static CDialog& PageOf(D& d, int status) { return *d.Page(status / 20); }
    // The status's page, shown as the user shows it: its tab chosen.
    static CDialog& ShownPageOf(D& d, int status) {
        UserInput::ChooseTab(&d.Tabs(), status / 20);
        return PageOf(d, status);
    }
    // Control IDs repeat from page to page: statuses 5, 25 and 45 all give kFirstEdit + 5. Always
    // pair the ID with the page of the same status, or another status is read.
    static int Edit(int status) { return P::kFirstEdit + status % 20; }
    static int Label(int status) { return P::kFirstLabel + status % 20; }
    // Low byte first; an erased entry, FF FF, reads as 0xFFFF.
    int StoredTag(int status) const {
        return holder.Image()->bytes[kBlock + 2 * status] | holder.Image()->bytes[kBlock + 2 * status + 1]
                                                                << 8;
    }
    void SetStoredTag(int status, int tag) {
        Image()->bytes[kBlock + 2 * status] = static_cast<std::uint8_t>(tag);
        Image()->bytes[kBlock + 2 * status + 1] = static_cast<std::uint8_t>(tag >> 8);
    }
    // Each tag has a 32-byte slot for its text, starting at 4096: tag 500 lies at 4096 + 16000 =
    // 20096.
    const std::uint8_t* TagBytes(int tag) const { return holder.Tags()->bytes + 4096 + 32 * tag; }
};

TEST_F(FiveToneStatusDlgTest, AnErasedBlockShowsBlanksAndOkLeavesItErased) {
    EXPECT_EQ(Open([](D& d) {
                  ASSERT_EQ(d.Tabs().GetItemCount(), 5);
                  EXPECT_EQ(d.Tabs().GetItemText(0), "#0-19");
                  EXPECT_EQ(d.Tabs().GetItemText(4), "#80-99");
                  // The mnemonics must differ within a page of twenty: the first ten labels use
                  // their last digit, the next ten the letters A to J.
                  const struct {
                      int status;
                      const char* label;
                  } labels[] = {{0, "&0"},   {9, "&9"},   {10, "10(&A)"}, {19, "19(&J)"},
                                {20, "2&0"}, {29, "2&9"}, {30, "30(&A)"}, {99, "99(&J)"}};
                  for (const auto& l : labels)
                      EXPECT_EQ(Text(PageOf(d, l.status), Label(l.status)), l.label);
                  for (int status = 0; status < kFiveToneStatusCount; ++status)
                      EXPECT_EQ(Text(PageOf(d, status), Edit(status)), "        ") << status;
                  Ok(d);
              }),
              IDOK);
    for (int status = 0; status < kFiveToneStatusCount; ++status)
        EXPECT_EQ(StoredTag(status), 0xFFFF) << status << ": a blank name takes no tag";
    // The first byte after the table (100 statuses of two bytes) must not be touched by OK.
    EXPECT_EQ(Image()->bytes[kBlock + 200], 0xFF);
}

TEST_F(FiveToneStatusDlgTest, TypedNamesAreUpperCaseEightCharactersAndEnterClosesNothing) {
    std::uint8_t old[kTagTextBytes];
    EncodeTagText("OLDNAME", old);
    // Status 3 gets a tag of its own, unlike 45 and 46, which stay erased and so have to take a
    // default tag when named.
    SetStoredTag(3, 500);
    std::memcpy(holder.Tags()->bytes + 4096 + 32 * 500, old, 7);
    Open([](D& d) {
        EXPECT_EQ(Text(PageOf(d, 3), Edit(3)), "OLDNAME ");
        UserInput::Type(ShownPageOf(d, 45).GetDlgItem(Edit(45)), "ab~c");
        EXPECT_EQ(Text(PageOf(d, 45), Edit(45)), "ABC") << "upper case, '~' refused";
        UserInput::Key(Qt::Key_Return);
        EXPECT_TRUE(d.IsWindowVisible()) << "Enter in an edit";
        // Leaving the edit is what pads the name: "ABC" while typing becomes "ABC" and five
        // blanks.
        UserInput::Key(Qt::Key_Tab);
        EXPECT_EQ(Text(PageOf(d, 45), Edit(45)), "ABC     ");
        // Status 46 is on the same page as 45, so its tab is already chosen. The last two of the
        // ten letters are dropped.
        UserInput::Type(PageOf(d, 45).GetDlgItem(Edit(46)), "ABCDEFGHIJ");
        EXPECT_EQ(Text(PageOf(d, 46), Edit(46)), "ABCDEFGH");
        Enter(ShownPageOf(d, 3), Edit(3), "");
        Ok(d);
    });
    // Status 3 keeps tag 500, and clearing its name stores eight blanks there. Statuses 45 and 46
    // had no tag, so their names go to 1803 + status, that is 1848 and 1849.
    const struct {
        int tag;
        const char* name;
    } stored[] = {{500, "        "}, {1803 + 45, "ABC     "}, {1803 + 46, "ABCDEFGH"}};
    for (const auto& s : stored) {
        std::uint8_t coded[kTagTextBytes];
        EncodeTagText(s.name, coded);
        EXPECT_EQ(std::memcmp(TagBytes(s.tag), coded, 8), 0) << s.name;
        // Only the eight characters are written; the rest of the text stays erased.
        for (int i = 8; i < kTagTextBytes; ++i)
            EXPECT_EQ(TagBytes(s.tag)[i], 0xFF) << s.name << " byte " << i;
    }
}

TEST_F(FiveToneStatusDlgTest, OfTwoStatusesSharingATagTheLaterPageDecides) {
    SetStoredTag(7, 16);
    SetStoredTag(60, 16);
    // Status 60 (page 3) is typed before status 7 (page 0). If the last edit won, the name would
    // be "FIRST"; "LATER" shows that the pages are stored in page order.
    Open([](D& d) {
        Enter(ShownPageOf(d, 60), Edit(60), "LATER");
        Enter(ShownPageOf(d, 7), Edit(7), "FIRST");
        Ok(d);
    });
    EXPECT_EQ(GetFiveToneStatusName(Image(), 7), "LATER   ");
    EXPECT_EQ(StoredTag(7), 16);
}

TEST_F(FiveToneStatusDlgTest, APageThatCannotBeCreatedEndsTheDialogAsCancelled) {
    class BrokenPage5 : public D {
    public:
        using D::D;

    protected:
        std::unique_ptr<SettingsPage> MakePage(int index) override {
            if (index < 4)
                return D::MakePage(index);
            // Four real pages are made first, so the failure comes with the dialog partly built.
            return std::make_unique<SettingsPage>(49999, this, m_image, SettingsScreenTables{});
        }
    };
    // Logging must be running before the dialog starts, as the failure has to leave an [ER] entry
    // as well as return IDCANCEL.
    dir.Write("HS_LOG.ini", "[LOG_INFO]\r\nDEF_LOG_NAME=hs.log\r\nLOG_LEVEL0=6\r\n");
    ASSERT_TRUE(HLogPrint::InitLog());
    BrokenPage5 dialog(Image());
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    HLogPrint::ResetLog();
    EXPECT_NE(TempDir::Read(dir.File("hs.log")).find("[ER]"), std::string::npos);
}

TEST_F(FiveToneStatusDlgTest, LabelsAreTranslatedAndTheTabsStayAsTheyAre) {
    ASSERT_TRUE(LoadDisplayLanguage(HS_SIGNALLING_TEST_DIR "/language.xml"));
    Open([](D& d) {
        EXPECT_EQ(d.Tabs().GetItemText(0), "#0-19");
        EXPECT_EQ(Text(*d.Page(0), 3203), "Name");
        // The last page is checked too, so the translation must reach pages behind the first tab.
        EXPECT_EQ(Text(*d.Page(4), 3205), "Name");
        Cancel(d);
    });
}

TEST_F(FiveToneStatusDlgTest, ThePrintIsTwoTablesOfFiftyStatuses) {
    SetStoredTag(49, 600);
    SetStoredTag(50, 601);
    // Statuses 49 and 50 lie on either side of the split between the tables. The angle brackets
    // check the HTML escaping, and the seven characters still get one blank as padding.
    SetFiveToneStatusName(Image(), 49, "LAST<1>");
    SetFiveToneStatusName(Image(), 50, "FIRST2");
    // As in a print, the labels are converted for HTML as the page loads.
    g_PrintingHtml = true;
    auto* dialog = new D(Image());
    CreateScreenWindow(dialog);
    std::string first, second, third;
    // Each call on the same dialog yields the next table, so the order matters; the third finds
    // none left and returns the error text.
    dialog->BuildHtml(first, Image());
    dialog->BuildHtml(second, Image());
    dialog->BuildHtml(third, Image());
    const std::string title = dialog->GetWindowText();
    dialog->DestroyWindow();
    delete dialog;
    // The flag is global and would otherwise change the labels in later tests.
    g_PrintingHtml = false;
    EXPECT_EQ(title, "5-Tone Status");
    const auto rows = [](const std::string& html) {
        int count = 0;
        for (std::size_t at = html.find("<tr><td>"); at != std::string::npos;
             at = html.find("<tr><td>", at + 1))
            ++count;
        return count;
    };
    EXPECT_EQ(first.rfind("<table width=\"100%\">", 0), 0u) << first;
    EXPECT_NE(first.find("[5-Tone Status (#0-49)]"), std::string::npos) << first;
    EXPECT_NE(second.find("[5-Tone Status (#50-99)]"), std::string::npos) << second;
    EXPECT_EQ(rows(first), 50) << first;
    EXPECT_EQ(rows(second), 50) << second;
    // The labels without their mnemonics ("4&9", "50(&A)").
    EXPECT_NE(first.find("<tr><td>49:</td>\n<td>LAST&lt;1&gt; </td>"), std::string::npos) << first;
    EXPECT_EQ(first.find("<tr><td>50:"), std::string::npos) << first;
    EXPECT_NE(second.find("<tr><td>50:</td>\n<td>FIRST2  </td>"), std::string::npos) << second;
    EXPECT_NE(second.find("<tr><td>99:"), std::string::npos) << second;
    EXPECT_EQ(second.find("<tr><td>49:"), std::string::npos) << second;
    EXPECT_EQ(third, "!!! ERROR[invalid page] !!!");
}

TEST_F(FiveToneStatusDlgTest, Screenshot) {
    SetFiveToneStatusName(Image(), 5, "DONE");
    Open([&](D& d) {
        const std::string path = ::testing::TempDir() + "hs730_5tone_status.png";
        // The picture is not compared with a reference; it only has to load again as an image.
        ASSERT_TRUE(Screenshot::Save(&d, path));
        EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
        Cancel(d);
    });
}

} // namespace
