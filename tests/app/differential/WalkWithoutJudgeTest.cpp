// The walk proves the judge at the main window's door only if it fails
// without it: with the judge taken away there (no input judged by what it
// read, no edit settled after it), RX and TX typed into CH 1's cells on
// data lacking the radio information or the destination are stored as
// worked out from the blank, and the walk finds each.
#include "differential/DifferentialWalkFixture.h"

#include "data/image/EditJudge.h"
#include "platform/win/messages/MessageDispatch.h"

#include <string>

namespace {

constexpr DocumentCase kNewWithChannel1{"NewWithChannel1", "default_kpr480ua.h730", true, 0};

// The channel grid's RX and TX cells of CH 1, as the walk names them.
const char* const kFrequencyCells[] = {"/1063 2,6:", "/1063 2,7:"};

class WalkWithoutJudgeTest : public DifferentialWalkFixture {
protected:
    void TearDown() override {
        MessageDispatch::SetInputHooks(EditJudge::InputBegins, EditJudge::InputEnds);
        DifferentialWalkFixture::TearDown();
    }
};

TEST_F(WalkWithoutJudgeTest, FindsTheMainWindowsDoorWithoutItsJudge) {
    StartWith(kNewWithChannel1);
    ASSERT_NO_FATAL_FAILURE(TakeFullData());
    TakeNewTextsFrom(15, {});
    // Taken away for the main window; the frame made for the next test
    // installs its own settling again.
    MessageDispatch::SetInputHooks({}, {});
    MessageDispatch::SetAfterHandlers({});
    int walked = 0;
    for (const Edit& edit : MainWindowEdits("main window", {{IDD_ZONE_INFO, IDC_ZONE_INFO_GROUP_NO},
                                                            {IDD_ZONE_INFO, IDC_ZONE_INFO_GROUP_NO_SPIN}}))
        for (const char* cell : kFrequencyCells)
            if (edit.name.find(cell) != std::string::npos) {
                Judge(edit);
                ++walked;
            }
    EXPECT_GE(walked, 2) << Summary();
    for (const char* lacking : {", lacking 5:", ", lacking 6:"})
        EXPECT_NE(findings.find(lacking), std::string::npos) << lacking << findings;
}

} // namespace
