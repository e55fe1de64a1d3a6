// The settings commands of the main menu: a screen registered for its
// command edits a private copy, OK commits it (with or without the tags, with
// or without a pane refresh), Cancel leaves the document alone, and a command
// whose screen nobody registered stays disabled.
#include "MainPanesFixture.h"

#include "app/commands/SettingsCommands.h"
#include "platform/win/framework/CCmdUI.h"
#include "platform/win/testing/UserInput.h"
#include "support/TableRows.h"

#include <algorithm>

namespace {

constexpr UINT kHardware = 32832;
constexpr UINT kTwoToneSetting = 32848;
constexpr UINT kSetupType = 32925;
constexpr UINT kMarketing = 32843;
constexpr UINT kMarketingAlias = 32867;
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
        for (const SettingsCommandRow& row : SettingsCommandTable())
            RegisterSettingsDialog(row.id, {});
        MainPanesFixture::TearDown();
    }
    void Register(UINT id) {
        RegisterSettingsDialog(id, [this](RadioDataImage* copy, CWnd* parent) {
            givenImage = copy;
            return std::make_unique<TestSettingsDlg>(copy, parent);
        });
    }
    bool Enabled(UINT id) {
        CTestCmdUI state;
        state.m_nID = id;
        frame->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &state);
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
};

TEST_F(SettingsCommandsTest, ACommandWithoutItsScreenIsDisabledAndDoesNothing) {
    ASSERT_EQ(SettingsCommandTable().size(), kSettingsCommandRows);
    for (const SettingsCommandRow& row : SettingsCommandTable())
        EXPECT_FALSE(Enabled(row.id)) << row.id;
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
    for (const Case& c : cases) {
        Register(c.id);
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

} // namespace
