// The main information pane in the real main window: the strip shows the
// radio of each file the document opens (a data file holds no firmware
// blocks, so its product type reads "Other"), and a change of the display
// language translates it afresh from its template.
#include "AppFixture.h"

#include "app/document/DocumentDataFile.h"
#include "channels/pane/ChannelList.h"
#include "data/image/RadioImageHolder.h"
#include "groups/CMainInfoDlg.h"
#include "groups/CZoneInfoDlg.h"
#include "platform/win/testing/Screenshot.h"
#include "share/language/DisplayLanguage.h"
#include "ui/language/CFileLanguageDlg.h"

#include <QImage>

#include <cstring>
#include <functional>

namespace {

constexpr UINT kLanguageCommand = 32900;

void SetWord(RadioDataImage* image, std::size_t offset, std::uint16_t value) {
    image->bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
    image->bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

// A KPR-480 serial number and the home market (USA).
void MakeUsaKpr480(RadioDataImage* image) {
    SetWord(image, 119168, 0x4B50); // "KP"
    image->bytes[119170] = 4;
    image->bytes[119171] = 3; // "E"
    image->bytes[119172] = 7;
    SetWord(image, 119174, 0x1234);
    image->bytes[119240] = 0;
}

class MainInformationPaneTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        InstallTestPaneTemplates();
        RegisterMainPane(MainPaneRole::MainInformation, [](const MainPaneArguments& arguments) {
            return std::unique_ptr<HPainBaseDlg>(std::make_unique<CMainInfoDlg>(arguments.image));
        });
        RegisterMainPane(MainPaneRole::ZoneInformation, [](const MainPaneArguments& arguments) {
            return std::unique_ptr<HPainBaseDlg>(std::make_unique<CZoneInfoDlg>(arguments.image));
        });
        RegisterMainPane(MainPaneRole::ChannelList, [](const MainPaneArguments& arguments) {
            return std::unique_ptr<HPainBaseDlg>(std::make_unique<ChannelList>(arguments.image));
        });
    }
    void TearDown() override {
        LoadDisplayLanguage("");
        for (MainPaneRole role :
             {MainPaneRole::MainInformation, MainPaneRole::ZoneInformation, MainPaneRole::ChannelList})
            RegisterMainPane(role, {});
        AppFixture::TearDown();
    }

    // A data file made from a generated default file and changed.
    std::string WriteFile(const char* name, const char* from,
                          const std::function<void(RadioDataImage*)>& change) {
        RadioImageHolder file;
        std::memset(file.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
        EXPECT_EQ(ReadDocumentDataFile(dir.File(from), file.Image()), 1);
        change(file.Image());
        const std::string path = dir.File(name);
        EXPECT_EQ(WriteDocumentDataFile(path, file.Image()), 1);
        return path;
    }
    void StartWith(const std::string& path) {
        ASSERT_TRUE(Start({path}));
        frame->MoveWindow(0, 0, 1400, 820);
        UserInput::ProcessEvents();
    }
    CMainInfoDlg* Strip() { return dynamic_cast<CMainInfoDlg*>(frame->GetCell(kCellMainView)->GetPane()); }
    std::string Text(int id) { return Strip()->GetDlgItemText(id); }
    std::vector<std::string> Values() {
        std::vector<std::string> values;
        for (int id : {kSerialNumberText, kFreqBandText, kProductTypeText, kFirmwareText, kMaxChannelText,
                       kDestinationText})
            values.push_back(Text(id));
        return values;
    }
    // File > Language, with the file chosen (or Default for an empty path), then OK.
    void ChooseLanguage(const std::string& path) {
        if (!path.empty())
            fileDialogs.Answer(path);
        modal.Expect(CFileLanguageDlg::IDD, [&path](CDialog& d) {
            UserInput::Click(d.GetDlgItem(path.empty() ? CFileLanguageDlg::kDefaultButton
                                                       : CFileLanguageDlg::kSelectFileButton));
            UserInput::Click(d.GetDlgItem(IDOK));
        });
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(kLanguageCommand, 0), 0);
        UserInput::ProcessEvents();
    }
};

// The strip of the file HS730 starts with, then of the file opened next,
// without any other action.
TEST_F(MainInformationPaneTest, TheStripShowsTheRadioOfEachFileOpened) {
    const std::string usa = WriteFile("usa.h730", "default_kpr480ua.h730", MakeUsaKpr480);
    const std::string china = WriteFile("china.h730", "default_kpr480v.h730", [](RadioDataImage* image) {
        image->bytes[119240] = 28;
        SetWord(image, 119208, 512);
    });
    StartWith(usa);
    ASSERT_NE(Strip(), nullptr);
    // The file holds no firmware information, which tells the product too:
    // those show blank.
    EXPECT_EQ(Values(),
              (std::vector<std::string>{"KP 4E071234", "UHF-A(G6) 400-470", "", "", "1024", "USA"}));
    EXPECT_FALSE(Doc()->IsModified());
    const std::string shot = ::testing::TempDir() + "hs730_main_window_information_strip.png";
    ASSERT_TRUE(Screenshot::Save(frame, shot));
    EXPECT_FALSE(QImage(QString::fromStdString(shot)).isNull());

    fileDialogs.Answer(china);
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_OPEN, 0), 0);
    UserInput::ProcessEvents();
    ASSERT_EQ(Doc()->GetPathName(), china);
    EXPECT_EQ(Text(kFreqBandText), "VHF(D0) 136-174");
    EXPECT_EQ(Text(kMaxChannelText), "512");
    EXPECT_EQ(Text(kDestinationText), "CHN SP");
}

// The document limits the edge as it opens the file; the strip shows the
// limit and finds nothing left to change.
TEST_F(MainInformationPaneTest, AHomeMarketUhfDFileOpensWithItsEdgeLimitedAndUnmodified) {
    const std::string path = WriteFile("uhfd.h730", "default_kpr480ud.h730", [](RadioDataImage* image) {
        MakeUsaKpr480(image);
        image->bytes[119203] = 4;
        image->bytes[119204] = 3;
        SetWord(image, 119226, 5200);
    });
    StartWith(path);
    EXPECT_EQ(Text(kFreqBandText), "UHF-D(G7) 450-512");
    const RadioDataImage* image = Doc()->GetWorkingImage();
    EXPECT_EQ(image->bytes[119226] | image->bytes[119227] << 8, 5120);
    EXPECT_EQ(Doc()->GetPathName(), path);
    EXPECT_FALSE(Doc()->IsModified());
}

// Whatever the window's width, the strip's values show beside the group
// information pane, never under it: a narrow window takes them in three rows,
// and the group pane keeps the width of its own template.
TEST_F(MainInformationPaneTest, TheValuesShowBesideTheGroupPaneAtEveryWidth) {
    StartWith(WriteFile("usa.h730", "default_kpr480ua.h730", MakeUsaKpr480));
    const struct Case {
        int width;
        int height;
        const char* rows; // "3", "2", or "" where the fonts decide
    } cases[] = {{800, 600, "3"}, {1024, 768, ""}, {1400, 820, "2"}};
    ASSERT_EQ(std::size(cases), 3u);
    const auto onScreen = [](CWnd* window) {
        CRect rect;
        window->GetWindowRect(&rect);
        return rect;
    };
    for (const Case& c : cases) {
        frame->MoveWindow(0, 0, c.width, c.height);
        UserInput::ProcessEvents();
        const std::string where = std::to_string(c.width) + " x " + std::to_string(c.height);
        const CRect cell = onScreen(frame->GetCell(kCellMainView));
        const CRect group = onScreen(frame->GetCell(kCellZoneInfo));
        for (const int id :
             {kSerialNumberText, kFreqBandText, kProductTypeText, kMaxChannelText, kDestinationText}) {
            const CRect value = onScreen(Strip()->GetDlgItem(id));
            EXPECT_TRUE(value.left >= cell.left && value.right <= cell.right && value.right <= group.left &&
                        value.bottom <= cell.bottom)
                << where << ": value " << id << " at " << value.left << "-" << value.right
                << ", the cell ends at " << cell.right;
        }
        const bool threeRows = onScreen(Strip()->GetDlgItem(kProductTypeText)).top >
                               onScreen(Strip()->GetDlgItem(kFirmwareText)).top;
        if (*c.rows) {
            EXPECT_EQ(threeRows ? "3" : "2", std::string(c.rows)) << where;
        }
        CRect groupClient;
        frame->GetCell(kCellZoneInfo)->GetClientRect(&groupClient);
        EXPECT_GE(groupClient.Width(), frame->GetCell(kCellZoneInfo)->GetPane()->GetInitialWidth()) << where;
    }
}

// File > Language makes the strip anew in the chosen language; Default
// brings the template's English back, not the earlier translation.
TEST_F(MainInformationPaneTest, TheLanguageCommandTranslatesTheStripFromItsTemplate) {
    const std::string language = dir.Write(
        "german.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<Language xml:lang=\"de\"><Dialogs>"
                      "<RID_1011000><base> Serial No.</base><string>Seriennummer</string></RID_1011000>"
                      "</Dialogs><Tables>"
                      "<RID_1013903><base>USA</base><string>Vereinigte Staaten</string></RID_1013903>"
                      "</Tables></Language>\n");
    StartWith(WriteFile("usa.h730", "default_kpr480ua.h730", MakeUsaKpr480));
    ChooseLanguage(language);
    ASSERT_NE(Strip(), nullptr);
    EXPECT_EQ(Text(kSerialNumberLabel), "Seriennummer");
    EXPECT_EQ(Text(kDestinationText), "Vereinigte Staaten");
    EXPECT_EQ(Text(kSerialNumberText), "KP 4E071234");

    ChooseLanguage("");
    EXPECT_EQ(Text(kSerialNumberLabel), " Serial No.");
    EXPECT_EQ(Text(kDestinationText), "USA");
}

} // namespace
