// The settings commands of the main menu: a screen registered for its
// command edits a private copy, OK commits it (with or without the tags, with
// or without a pane refresh, as the screen's own description says), Cancel
// leaves the document alone, and a command whose screen nobody registered
// stays disabled.
#include "MainPanesFixture.h"

#include "app/commands/SettingsCommands.h"
#include "app/document/DocumentDataFile.h"
#include "platform/win/framework/CCmdUI.h"
#include "platform/win/testing/UserInput.h"
#include "resources/ResourceIds.h"
#include "settings/SettingsScreens.h"
#include "signalling/SignallingScreens.h"
#include "ui/panes/ViewScreens.h"
#include "ui/screens/ScreenRegistry.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr UINT kHardware = ID_COMMON_HARDWARE;
constexpr UINT kTwoToneSetting = ID_SIGNALING_2_TONE_SETTING;
constexpr UINT kSetupType = ID_VIEW_SETUP_TYPE;
constexpr UINT kMarketing = ID_COMMON_MARKETING;
constexpr UINT kMarketingAlias = ID_COMMON_MARKETING_INFO;
constexpr std::size_t kImageByte = 126432 + 16;
constexpr std::size_t kTagByte = 100;

// Writes a mark into the image and the tags it was given.
class TestSettingsDlg : public CDialog {
public:
    explicit TestSettingsDlg(RadioDataImage* copy, CWnd* parent) : CDialog(9001, parent), m_copy(copy) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        m_copy->bytes[kImageByte] ^= 0xFF;
        m_copy->tagBuffer->bytes[kTagByte] ^= 0xFF;
        return TRUE;
    }

private:
    RadioDataImage* m_copy;
};

class SettingsCommandsTest : public MainPanesFixture {
protected:
    void TearDown() override {
        for (const UINT command : registered)
            UnregisterScreen(command);
        MainPanesFixture::TearDown();
    }
    // The program's description of the command's screen, with a test screen
    // in place of the real one.
    void Register(UINT id) {
        ScreenDescriptor screen = Describe(id);
        screen.makeDialog = [this](const ScreenOpening& opening) {
            givenImage = opening.copy;
            return std::make_unique<TestSettingsDlg>(opening.copy, opening.parent);
        };
        ASSERT_TRUE(RegisterScreen(screen)) << id;
        registered.push_back(id);
    }
    static ScreenDescriptor Describe(UINT id) {
        switch (id) {
        case kHardware:
            return HardwareScreen();
        case kTwoToneSetting:
            return TwoToneSettingScreen();
        case kSetupType:
            return SetupTypeScreen();
        default:
            return MarketingScreen();
        }
    }
    // As the menu updates its item: a command nothing answers is disabled.
    bool Enabled(UINT id) {
        CTestCmdUI state;
        state.m_nID = id;
        state.DoUpdate(frame, TRUE);
        return state.m_bEnabled != FALSE;
    }
    // Runs the command from the menu; the screen ends with the button.
    void Run(UINT id, int button) {
        modal.Expect(9001, [button](CDialog& d) { UserInput::Click(d.GetDlgItem(button)); });
        PaneLog().clear();
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
    }
    std::uint8_t ImageByte() { return Doc()->GetWorkingImage()->bytes[kImageByte]; }
    std::uint8_t TagByte() { return Doc()->GetWorkingTags()->bytes[kTagByte]; }
    bool Refreshed() {
        return std::find(PaneLog().begin(), PaneLog().end(), "zone information refresh") != PaneLog().end();
    }

    RadioDataImage* givenImage = nullptr;
    std::vector<UINT> registered;
};

TEST_F(SettingsCommandsTest, ACommandWithoutItsScreenIsDisabledAndDoesNothing) {
    const UINT commands[] = {kHardware, kTwoToneSetting, kSetupType, kMarketing, kMarketingAlias};
    ASSERT_EQ(std::size(commands), 5u);
    for (const UINT id : commands)
        EXPECT_FALSE(Enabled(id)) << id;
    const std::uint8_t before = ImageByte();
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(kHardware, 0), 0);
    EXPECT_EQ(modal.Handled(), 0);
    EXPECT_EQ(ImageByte(), before);
    Register(kHardware);
    EXPECT_TRUE(Enabled(kHardware));
}

TEST_F(SettingsCommandsTest, OkCommitsTheCopyAsTheCommandSays) {
    struct Case {
        UINT id;
        bool tagsCommitted;
        bool panesRefreshed;
    };
    const Case cases[] = {
        {kHardware, true, true},
        {kTwoToneSetting, true, false}, // the panes show it at their next refresh
        {kSetupType, false, true},
        {kMarketing, true, true},
        {kMarketingAlias, true, true}, // a second command for the same screen
    };
    Register(kHardware);
    Register(kTwoToneSetting);
    Register(kSetupType);
    Register(kMarketing);
    for (const Case& c : cases) {
        const std::uint8_t image = ImageByte();
        const std::uint8_t tag = TagByte();
        Run(c.id, IDOK);
        EXPECT_NE(givenImage, Doc()->GetWorkingImage()) << c.id;
        EXPECT_EQ(ImageByte(), static_cast<std::uint8_t>(image ^ 0xFF)) << c.id;
        EXPECT_EQ(TagByte(), c.tagsCommitted ? static_cast<std::uint8_t>(tag ^ 0xFF) : tag) << c.id;
        EXPECT_EQ(Refreshed(), c.panesRefreshed) << c.id;
        EXPECT_EQ(Doc()->GetWorkingImage()->tagBuffer, Doc()->GetWorkingTags()) << c.id;
    }
}

TEST_F(SettingsCommandsTest, CancelDiscardsTheCopy) {
    Register(kHardware);
    const std::uint8_t image = ImageByte();
    const std::uint8_t tag = TagByte();
    Run(kHardware, IDCANCEL);
    EXPECT_EQ(modal.Handled(), 1);
    EXPECT_EQ(ImageByte(), image);
    EXPECT_EQ(TagByte(), tag);
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_FALSE(Refreshed());
}

// The screen works on its copy while the document is replaced under it (a
// file opened, a radio read, as no window can do while the screen is open):
// its OK says so and writes nothing into the document open now.
TEST_F(SettingsCommandsTest, OkWritesIntoNoDocumentButTheOneItWasOpenedOn) {
    const std::string victim = dir.File("victim.h730");
    std::filesystem::copy_file(dir.File("default_kpr480v.h730"), victim);
    const std::string victimBytes = TempDir::Read(victim);
    RadioImageHolder radio;
    ASSERT_EQ(ReadDocumentDataFile(victim, radio.Image()), 1);
    struct Case {
        const char* what;
        std::function<void()> replace;
    };
    const Case cases[] = {
        {"a file opened", [&] { ASSERT_EQ(Doc()->OpenDataFile(victim, 0), 1); }},
        {"a radio read", [&] { Doc()->TakeUploadedImage(radio); }},
    };
    Register(kHardware);
    int opened = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> replaced;
        messageBoxes.Answer(IDOK);
        modal.Expect(9001, [&](CDialog& d) {
            c.replace();
            const RadioDataImage* image = Doc()->GetWorkingImage();
            replaced.assign(image->bytes, image->bytes + RadioDataImage::kSize);
            UserInput::Click(d.GetDlgItem(IDOK));
        });
        PaneLog().clear();
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(kHardware, 0), 0);
        ASSERT_EQ(modal.Handled(), ++opened);
        EXPECT_EQ(messageBoxes.Last().text,
                  "The document this screen was opened on is no longer open: its changes were not taken "
                  "into the document open now, which stays as it was.");
        const RadioDataImage* image = Doc()->GetWorkingImage();
        EXPECT_TRUE(std::equal(replaced.begin(), replaced.end(), image->bytes))
            << "the screen's copy went in";
        EXPECT_FALSE(Refreshed());
        EXPECT_EQ(TempDir::Read(victim), victimBytes);
    }
}

} // namespace
