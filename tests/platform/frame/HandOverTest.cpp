// What the first copy does when a later start hands over: the main window
// found by its property is restored and raised; a file reaches it unless a
// modal dialog is open.
#include "SampleFixture.h"

#include "platform/win/dialogs/CDialog.h"
#include "platform/win/framework/DisplayName.h"
#include "platform/win/framework/InstanceHandOver.h"
#include "platform/win/testing/Patience.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/windows/WindowProperties.h"

#include <QApplication>
#include <QWidget>

#include <filesystem>
#include <future>
#include <sys/stat.h>

namespace {

class HandOverTest : public SampleFixture {
protected:
    void SetUp() override {
        SampleFixture::SetUp();
        ASSERT_TRUE(Start());
    }
    std::string Name() const { return app.m_pszExeName; }
};

TEST_F(HandOverTest, TheMainWindowIsFoundByItsPropertyRestoredAndGivenTheFile) {
    EXPECT_EQ(FindTopLevelWindowWithProp(Name()), frame->m_hWnd);
    EXPECT_EQ(GetProp(frame->m_hWnd, Name()), frame); // any case of the name finds it
    frame->ShowWindow(SW_MINIMIZE);
    ASSERT_TRUE(frame->IsIconic());

    std::string file = dir.Write("handed.smp", "handed");
    InstanceHandOver::Deliver(Name(), file);
    EXPECT_FALSE(frame->IsIconic());
    EXPECT_TRUE(UserInput::WaitUntil([&] { return QApplication::activeWindow() == frame->GetWidget(); }));
    EXPECT_TRUE(Logged("handed " + file));
    EXPECT_EQ(Doc()->m_text, "handed");

    // Without a file: only raised.
    frame->ShowWindow(SW_MINIMIZE);
    InstanceHandOver::Deliver(Name(), "");
    EXPECT_FALSE(frame->IsIconic());
    EXPECT_EQ(SampleLog::Lines().back(), "state normal");
}

TEST_F(HandOverTest, AModalDialogOpenDropsTheFileAndComesToTheFront) {
    std::string file = dir.Write("dropped.smp", "dropped");
    CDialog dialog(201, frame); // any template will do as a modal dialog here
    modal.Expect(201, [&](CDialog& d) {
        InstanceHandOver::Deliver(Name(), file);
        EXPECT_TRUE(UserInput::WaitUntil([&] { return QApplication::activeWindow() == d.GetWidget(); }));
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_FALSE(Logged("handed " + file));
    EXPECT_TRUE(Doc()->GetPathName().empty());
}

TEST_F(HandOverTest, TheWindowLosesItsPropertyWithItsLifeAndNothingIsHandedThen) {
    HWND hwnd = frame->m_hWnd;
    frame->DestroyWindow();
    UserInput::ProcessEvents();
    EXPECT_EQ(FindTopLevelWindowWithProp(Name()), nullptr);
    EXPECT_EQ(GetProp(hwnd, Name()), nullptr);
    InstanceHandOver::Deliver(Name(), dir.Write("late.smp", "late")); // must not reach anything
    EXPECT_FALSE(Logged("handed " + dir.File("late.smp")));
}

TEST_F(HandOverTest, ALaterCopyHandsOverThroughTheLockAndSocket) {
    TempDir runtime;
    ::chmod(runtime.Path().c_str(), 0700);
    InstanceHandOver first(Name(), runtime.Path());
    ASSERT_TRUE(first.IsFirst());
    ASSERT_TRUE(first.Listen());
    std::string file = dir.Write("socket.smp", "through the socket");
    {
        InstanceHandOver second(Name(), runtime.Path());
        EXPECT_FALSE(second.IsFirst());
        EXPECT_EQ(second.HandToFirst(file), InstanceHandOver::Outcome::Taken); // this display's
    }
    EXPECT_TRUE(UserInput::WaitUntil([&] { return Doc()->m_text == "through the socket"; }));
}

// The first copy's window thread busy (here: waiting for the later copy,
// without handling events) does not keep it from taking the file: its
// listener answers at once, and the window opens the file once it is free.
TEST_F(HandOverTest, AFirstCopyWhoseWindowThreadIsBusyTakesTheFileAndOpensItLater) {
    TempDir runtime;
    ::chmod(runtime.Path().c_str(), 0700);
    InstanceHandOver first(Name(), runtime.Path());
    ASSERT_TRUE(first.Listen());
    const std::string file = dir.Write("busy.smp", "while busy");
    std::future<InstanceHandOver::Outcome> handed = std::async(std::launch::async, [&] {
        InstanceHandOver second(Name(), runtime.Path());
        return second.HandToFirst(file);
    });
    ASSERT_EQ(handed.wait_for(Patience()), std::future_status::ready);
    EXPECT_EQ(handed.get(), InstanceHandOver::Outcome::Taken);
    EXPECT_TRUE(Doc()->m_text.empty()); // the window has not handled it yet
    EXPECT_TRUE(UserInput::WaitUntil([&] { return Doc()->m_text == "while busy"; }));
}

// The first copy runs in a folder of its own: a name the later copy was
// given relative to its folder arrives as the full path, bytes as they were.
TEST_F(HandOverTest, ARelativeNameArrivesAsTheFullPathOfTheLaterCopysFolder) {
    TempDir runtime;
    ::chmod(runtime.Path().c_str(), 0700);
    InstanceHandOver first(Name(), runtime.Path());
    ASSERT_TRUE(first.Listen());
    dir.Write("Kan\xC3\xA4le.smp", "umlaut");
    const std::filesystem::path own = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    {
        InstanceHandOver second(Name(), runtime.Path());
        EXPECT_EQ(second.HandToFirst("Kan\xC3\xA4le.smp"), InstanceHandOver::Outcome::Taken);
    }
    std::filesystem::current_path(own);
    EXPECT_TRUE(UserInput::WaitUntil([&] { return Doc()->m_text == "umlaut"; }));
    EXPECT_EQ(Doc()->GetPathName(), dir.File("Kan\xC3\xA4le.smp"));
}

// A first copy names its display to a later start; only a name of another
// display makes the later start say where its file went.
TEST(DisplayName, OneDisplayWhateverItsSpelling) {
    const struct {
        const char* one;
        const char* other;
        bool same;
    } cases[] = {
        {":0", ":0", true},
        {":0", ":0.0", true},   // the first screen, named
        {":1.1", ":1.0", true}, // another screen of the display
        {":0", "unix:0", true}, // the local host, named
        {":0", ":1", false},
        {":0", "remote:0", false},
        {"localhost:10.0", "localhost:10", true},
        {"wayland-0", "wayland-1", false},
        {"offscreen", "offscreen", true},
        {":0", "offscreen", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSameDisplay(c.one, c.other), c.same) << c.one << " and " << c.other;
        EXPECT_EQ(IsSameDisplay(c.other, c.one), c.same) << c.other << " and " << c.one;
    }
}

} // namespace
