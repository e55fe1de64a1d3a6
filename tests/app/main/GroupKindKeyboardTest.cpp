// HS730 started with every screen and pane the program registers: a group
// kind chosen from the keyboard in the group information pane makes the
// panes of that kind and leaves the keyboard on the kind's list, so that
// the next key (Enter) acts on the list, not on a cell of a pane just made.
#include "AppFixture.h"
#include "MixedChannelsFile.h"
#include "ProgramScreensFixture.h"

#include "data/groups/ZoneQueries.h"
#include "groups/CZoneInfoDlg.h"
#include "resources/ResourceIds.h"

namespace {

using GroupKindKeyboardTest = AppFixture;

TEST_F(GroupKindKeyboardTest, AKindChosenWithTheKeysKeepsTheKeyboardOnItsList) {
    RegisterProgramScreensOnce();
    ASSERT_TRUE(Start({WriteMixedChannelsFile(dir, "kinds.h730", {{0, 12}})}));
    frame->MoveWindow(0, 0, 1400, 820);
    UserInput::ProcessEvents();
    CWnd* kinds = frame->GetCell(kCellZoneInfo)->GetPane()->GetDlgItem(IDC_ZONE_INFO_STATUS);
    ASSERT_NE(kinds, nullptr);
    ASSERT_TRUE(kinds->IsWindowVisible());
    kinds->SetFocus();
    UserInput::ProcessEvents();
    const struct {
        Qt::Key key;
        int kind; // LTR, then conventional again
    } steps[] = {{Qt::Key_Down, 1}, {Qt::Key_Up, 0}};
    for (const auto& step : steps) {
        UserInput::Key(step.key);
        EXPECT_EQ(GetZoneKind(0, Doc()->GetWorkingImage()), step.kind);
        EXPECT_EQ(CWnd::GetFocus(), kinds) << "kind " << step.kind;
    }
}

} // namespace
