// The 2-Tone System screen as the main frame opens it: the floating screen
// with the system list as its first pane, editing the copy it was given,
// storing every list on OK and nothing on Cancel.
#include "TwoToneSystemFixture.h"

#include "ImageRoundTrip.h"
#include "platform/win/testing/Screenshot.h"
#include "ui/floating/C5ToneSystemView4.h"
#include "ui/floating/CHelpFrameWnd.h"
#include "ui/floating/FloatingScreens.h"

namespace {

class TwoToneSystemScreenTest : public TwoToneSystemFixture {
protected:
    void SetUp() override {
        TwoToneSystemFixture::SetUp();
        RegisterFloatingPaneView(kTwoToneSystemScreen, 0, RUNTIME_CLASS(C2ToneSystemView1));
        RegisterFloatingPaneView(kTwoToneSystemScreen, 3, RUNTIME_CLASS(C5ToneSystemView4));
    }
    void TearDown() override {
        RegisterFloatingPaneView(kTwoToneSystemScreen, 0, nullptr);
        RegisterFloatingPaneView(kTwoToneSystemScreen, 3, nullptr);
        TwoToneSystemFixture::TearDown();
    }
    static CWnd* Bar(CDialogDmy& screen) { return screen.Frame().GetPaneView(3); }
    static CWnd* BarButton(CDialogDmy& screen, int id) { return Bar(screen)->GetDlgItem(id); }
    // Opens the screen on the image; work acts on it and its system list and
    // ends it.
    INT_PTR Run(const std::function<void(CDialogDmy&, C2ToneSystemView1&)>& work) {
        modal.Expect(CDialogDmy::IDD, [&](CDialog& dialog) {
            auto& screen = static_cast<CDialogDmy&>(dialog);
            UserInput::ProcessEvents();
            auto* list = dynamic_cast<C2ToneSystemView1*>(screen.Frame().GetPaneView(0));
            ASSERT_NE(list, nullptr);
            view = list;
            work(screen, *list);
            if (!screen.HasEnded())
                screen.OnCancel();
        });
        const INT_PTR result = ShowTwoToneSystemScreen(Image());
        view = nullptr;
        return result;
    }
};

TEST_F(TwoToneSystemScreenTest, TheListEditsTheScreensCopyOkStoresEveryListAndCancelNothing) {
    SetByte(1, 2, 0xFF);
    const INT_PTR cancelled = Run([&](CDialogDmy& screen, C2ToneSystemView1& list) {
        EXPECT_EQ(list.Image(), Image()) << "the list takes the screen's copy";
        EXPECT_EQ(screen.GetWindowText(), "2-Tone System");
        EXPECT_EQ(list.Grid()->GetTextMatrix(kFixed, 3), " ");
        GoTo(1, 3);
        UserInput::Key(Qt::Key_Space);
        EXPECT_TRUE(Bit(1, 17) == false) << "stored in the copy at once";
    });
    EXPECT_EQ(cancelled, IDCANCEL);

    FillSampleImage(Image(), SampleImage::Random, 5);
    const std::vector<ByteChange> changes = RoundTripChanges(Image(), [&](RadioDataImage*) {
        EXPECT_EQ(Run([](CDialogDmy& screen, C2ToneSystemView1&) {
                      UserInput::Click(BarButton(screen, C5ToneSystemView4::kOkButton));
                  }),
                  IDOK);
    });
    for (const ByteChange& change : changes) {
        EXPECT_EQ((change.offset - 192448) % 16, 3U) << "only a channel switch byte, at " << change.offset;
        EXPECT_EQ(change.after & 3, 2) << change.offset;
    }
}

// The bar of the floating screens: no Relation on this screen, and its
// Cancel ends the screen as Cancel.
TEST_F(TwoToneSystemScreenTest, TheBarHasNoRelationAndItsCancelEndsTheScreen) {
    const INT_PTR result = Run([&](CDialogDmy& screen, C2ToneSystemView1&) {
        ASSERT_NE(Bar(screen), nullptr);
        EXPECT_FALSE(BarButton(screen, C5ToneSystemView4::kRelationButton)->IsWindowVisible());
        GoTo(2, 3);
        UserInput::Key(Qt::Key_Space);
        CWnd* focus = CWnd::GetFocus();
        EXPECT_TRUE(focus && focus->GetSafeHwnd() == Grid()->GetSafeHwnd())
            << "the bar leaves the focus alone";
        UserInput::Click(BarButton(screen, C5ToneSystemView4::kCancelButton));
        EXPECT_TRUE(screen.HasEnded());
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(TwoToneSystemScreenTest, Screenshot) {
    SetByte(1, 0, 2);
    Run([&](CDialogDmy& screen, C2ToneSystemView1&) {
        EXPECT_TRUE(Screenshot::Save(&screen, ::testing::TempDir() + "/two-tone-system-screen.png"));
    });
}

} // namespace
