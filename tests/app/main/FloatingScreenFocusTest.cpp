// The floating screens (2-Tone System, 5-Tone System, Contact List) at the
// size they first open in, on the test platform's 800 pixel wide screen:
// every control Tab and Shift+Tab reach, through all their panes, shows
// whole in its pane.
#include "ProgramScreensFixture.h"

#include "resources/ResourceIds.h"

#include "support/FocusWalk.h"

#include <iterator>

namespace {

class FloatingScreenFocusTest : public ProgramScreensFixture {};

TEST_F(FloatingScreenFocusTest, EveryControlTheKeyboardReachesShowsWhole) {
    const UINT commands[] = {ID_SIGNALING_2_TONE_SYSTEM, ID_SIGNALING_5_TONE_SYSTEM, ID_DIGITAL_CONTACT_LIST};
    ASSERT_EQ(std::size(commands), 3u);
    for (const UINT command : commands) {
        RadioImageHolder copy;
        CopyRadioImage(copy.Image(), holder.Image());
        std::unique_ptr<CDialog> screen = MakeSettingsDialog(command, copy.Image(), nullptr);
        ASSERT_NE(screen, nullptr) << command;
        modal.Expect(screen->GetTemplateId(), [](CDialog& d) {
            ASSERT_TRUE(UserInput::WaitUntil([] { return CWnd::GetFocus() != nullptr; }));
            for (const bool back : {false, true}) {
                const std::string what = d.GetWindowText() + (back ? ", Shift+Tab" : ", Tab");
                const int stops =
                    WalkFocus(&d, back, [&what](CWnd* focus) { ExpectShowsWhole(focus, what); });
                EXPECT_GE(stops, 4) << what << ": the lists and the buttons";
                EXPECT_LT(stops, 100) << what << ": the walk comes back to where it began";
            }
            d.EndDialog(IDCANCEL);
        });
        screen->DoModal();
        UserInput::ProcessEvents();
    }
}

} // namespace
