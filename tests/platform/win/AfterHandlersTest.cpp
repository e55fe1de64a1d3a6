// The work that waits for the handlers runs once whatever one piece of input
// set off has run in full: after the outermost handler, never inside a
// nested one or a scope that stands for one, and not again for the messages
// it sends itself.
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/messages/MessageDispatch.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/WindowTest.h"

#include <string>
#include <vector>

namespace {

constexpr UINT kOuter = WM_USER + 40;
constexpr UINT kInner = WM_USER + 41;

// The outer message's handler sends the inner one to the same window.
class NestingWindow : public CDialog {
public:
    NestingWindow() : CDialog(110) {
        ON_MESSAGE(kOuter, &NestingWindow::OnOuter);
        ON_MESSAGE(kInner, &NestingWindow::OnInner);
    }
    std::vector<std::string> log;

private:
    LRESULT OnOuter(WPARAM, LPARAM) {
        log.push_back("outer");
        SendMessage(kInner);
        log.push_back("outer ends");
        return 0;
    }
    LRESULT OnInner(WPARAM, LPARAM) {
        log.push_back("inner");
        return 0;
    }
};

class AfterHandlersTest : public WindowTest {
protected:
    void SetUp() override {
        ResourceLoader::Install(ResourceScript::Load(HS_WIN_TEST_DIR "/sample.rc"));
        ASSERT_TRUE(window.Create(110));
        MessageDispatch::SetAfterHandlers([this] {
            window.log.push_back("after");
            window.SendMessage(kInner);
        });
    }
    void TearDown() override {
        MessageDispatch::SetAfterHandlers({});
        window.DestroyWindow();
        WindowTest::TearDown();
    }
    NestingWindow window;
};

TEST_F(AfterHandlersTest, RunsOnceAfterTheOutermostHandler) {
    window.SendMessage(kOuter);
    EXPECT_EQ(window.log, (std::vector<std::string>{"outer", "inner", "outer ends", "after", "inner"}));
}

TEST_F(AfterHandlersTest, AScopeThatStandsForAHandlerHoldsItBack) {
    {
        MessageDispatch::HandlerScope handling;
        window.SendMessage(kInner);
        window.SendMessage(kInner);
        EXPECT_EQ(window.log, (std::vector<std::string>{"inner", "inner"}));
    }
    EXPECT_EQ(window.log, (std::vector<std::string>{"inner", "inner", "after", "inner"}));
}

} // namespace
