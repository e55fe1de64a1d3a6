// The 5-Tone System screen as the main frame opens it: the floating screen
// with the system list as its first pane and the button bar, editing the
// copy it was given, storing the list on OK and nothing on Cancel.
#include "FiveToneSystemFixture.h"

#include "ImageRoundTrip.h"
#include "platform/win/testing/Screenshot.h"
#include "share/language/DisplayLanguage.h"
#include "signalling/fivetone/C5ToneSystemView3.h"
#include "ui/floating/C5ToneSystemView4.h"
#include "ui/floating/CHelpFrameWnd.h"
#include "ui/floating/FloatingScreens.h"

namespace {

class FiveToneSystemScreenTest : public FiveToneSystemFixture {
protected:
    void SetUp() override {
        FiveToneSystemFixture::SetUp();
        RegisterFloatingPaneView(kFiveToneSystemScreen, 0, RUNTIME_CLASS(C5ToneSystemView1));
        RegisterFloatingPaneView(kFiveToneSystemScreen, 3, RUNTIME_CLASS(C5ToneSystemView4));
    }
    void TearDown() override {
        RegisterFloatingPaneView(kFiveToneSystemScreen, 0, nullptr);
        RegisterFloatingPaneView(kFiveToneSystemScreen, 3, nullptr);
        FiveToneSystemFixture::TearDown();
    }
    static CWnd* BarButton(CDialogDmy& screen, int id) {
        return screen.Frame().GetPaneView(3)->GetDlgItem(id);
    }
    // Opens the screen on the image; work acts on it and its system list and
    // ends it.
    INT_PTR Run(const std::function<void(CDialogDmy&, C5ToneSystemView1&)>& work) {
        modal.Expect(CDialogDmy::IDD, [&](CDialog& dialog) {
            auto& screen = static_cast<CDialogDmy&>(dialog);
            UserInput::ProcessEvents();
            auto* list = dynamic_cast<C5ToneSystemView1*>(screen.Frame().GetPaneView(0));
            ASSERT_NE(list, nullptr);
            view = list;
            work(screen, *list);
            if (!screen.HasEnded())
                screen.OnCancel();
        });
        const INT_PTR result = ShowFiveToneSystemScreen(Image());
        view = nullptr;
        return result;
    }
};

// The decode list's group row reads the system list's label in the
// language, whichever of the two lists is set up first.
TEST_F(FiveToneSystemScreenTest, TheDecodeListsGroupRowSpeaksTheLanguage) {
    RegisterFloatingPaneView(kFiveToneSystemScreen, 2, RUNTIME_CLASS(C5ToneSystemView3));
    ASSERT_TRUE(LoadDisplayLanguage(HS_SIGNALLING_TEST_DIR "/language.xml"));
    Run([&](CDialogDmy& screen, C5ToneSystemView1&) {
        auto* decode = dynamic_cast<C5ToneSystemView3*>(screen.Frame().GetPaneView(2));
        ASSERT_NE(decode, nullptr);
        CVSFlexGrid* grid = decode->Grid();
        EXPECT_EQ(grid->GetTextMatrix(grid->GetRows() - 1, 0), "Gruppe");
    });
    LoadDisplayLanguage("");
    RegisterFloatingPaneView(kFiveToneSystemScreen, 2, nullptr);
}

TEST_F(FiveToneSystemScreenTest, TheListEditsTheScreensCopyOkStoresItAndCancelNothing) {
    SetByte(1, 20, 0x00);
    const INT_PTR cancelled = Run([&](CDialogDmy& screen, C5ToneSystemView1& list) {
        EXPECT_EQ(list.Image(), Image()) << "the list takes the screen's copy";
        EXPECT_EQ(screen.GetWindowText(), "5-Tone System");
        EXPECT_FALSE(BarButton(screen, C5ToneSystemView4::kRelationButton)->IsWindowVisible());
        GoTo(1, 8);
        UserInput::Key(Qt::Key_Space);
        EXPECT_TRUE(Bit(1, 8 * 20 + 4)) << "PTT SW stored in the copy at once";
    });
    EXPECT_EQ(cancelled, IDCANCEL);

    SetByte(3, 12, 0);
    EXPECT_EQ(Run([&](CDialogDmy& screen, C5ToneSystemView1&) {
                  // A cell whose text was set without its store: OK stores
                  // every cell from the text it shows.
                  Grid()->SetTextMatrix(Row(3), C5ToneSystemView1::kLeadInDelayColumn, "200");
                  UserInput::Click(BarButton(screen, C5ToneSystemView4::kOkButton));
              }),
              IDOK);
    EXPECT_EQ(Byte(3, 12), 20);
}

TEST_F(FiveToneSystemScreenTest, ScreenshotsWithTheSimpleAndTheAdvancedSetup) {
    SetByte(1, 28, 0);
    SetByte(1, 24, 6);
    SetByte(1, 29, 2);
    SetByte(1, 25, 1);
    for (int setupType : {0, 1}) {
        SetSetupType(setupType);
        Run([&](CDialogDmy& screen, C5ToneSystemView1& list) {
            EXPECT_EQ(list.ShowsExpertColumns(), setupType == 1);
            // Scrolled to where the two setups differ: the expert columns
            // follow Auto Reset.
            list.Grid()->SetLeftCol(C5ToneSystemView1::kAutoResetTimeColumn);
            UserInput::ProcessEvents();
            EXPECT_TRUE(Screenshot::Save(&screen, ::testing::TempDir() +
                                                      (setupType ? "/five-tone-system-screen-advanced.png"
                                                                 : "/five-tone-system-screen-simple.png")));
        });
    }
}

} // namespace
