// Looking changes nothing: every settings screen the program registers
// (every page of it), the main window in each arrangement of its panes and
// Channel Information, walked as a user who only looks (LookWalk.h) and
// then closed with OK, leave the document as the same window shown and
// closed with OK alone leaves it: on a new document, the new document with
// channel 1 in use, and random documents of each radio variant (groups of
// every kind, digital channels, every display type).
#include "looking/DocumentWalkFixture.h"
#include "looking/LookWalk.h"

namespace {

// What OK refuses on a random document, rightly, shown alike with and
// without the walk: the screen is then cancelled.
const char* const kRefusals[] = {
    "Enter 6 digits!",
    "Decode band width are duplicated.\nChange tone freq. or decode band width.",
};

class LookingChangesNothingTest : public DocumentWalkFixture,
                                  public ::testing::WithParamInterface<DocumentCase> {
protected:
    void SetUp() override {
        DocumentWalkFixture::SetUp();
        for (const char* refusal : kRefusals)
            messageBoxes.AnswerEvery(refusal, IDOK);
    }

    // A difference between what OK alone left and what the walk and OK
    // left, as one line of the findings.
    void Compare(const std::string& where, const DocumentState& alone, const DocumentState& walked) {
        if (const std::string line = Differences(alone, walked); !line.empty())
            findings += "\n  " + where + ": " + line;
    }

    // The window open opens, shown and closed with OK alone, then shown,
    // walked and closed with OK, each from the same document; the document
    // is as it was at the end.
    void LookAt(const std::string& what, const std::function<void()>& open) {
        const DocumentState start = State();
        LookWalk walk(modal);
        modal.ExpectAny([&](CDialog& dialog) {
            UserInput::ProcessEvents();
            walk.FindActingCells(dialog.GetWidget(), what);
            if (!dialog.HasEnded())
                dialog.EndDialog(IDCANCEL);
        });
        open();
        UserInput::ProcessEvents();
        Restore(start);
        modal.ExpectAny([](CDialog& dialog) {
            UserInput::ProcessEvents();
            LookWalk::PressOk(dialog);
        });
        open();
        UserInput::ProcessEvents();
        const DocumentState alone = State();
        Restore(start);
        modal.ExpectAny([&](CDialog& dialog) {
            UserInput::ProcessEvents();
            walk.Walk(dialog.GetWidget(), what);
            steps += walk.Steps();
            if (!dialog.HasEnded())
                LookWalk::PressOk(dialog);
        });
        open();
        UserInput::ProcessEvents();
        Compare(what, alone, State());
        Restore(start);
    }

    // The main window in each arrangement, walked: it has no OK, so the
    // document must stay as it shows.
    void LookAtMainWindow() {
        ForEachArrangement([&](const std::string& arrangement) {
            const DocumentState before = State();
            LookWalk walk(modal);
            walk.UndoActingPresses([this] { return [this, state = State()] { Restore(state, false); }; });
            std::string firstChange;
            walk.AfterEachStep([&](const std::string& step) {
                if (firstChange.empty() &&
                    !Differences(before.image, State().image, RadioDataImage::kSize).empty())
                    firstChange = step;
            });
            walk.Walk(frame->GetWidget(), arrangement);
            if (!firstChange.empty())
                findings += "\n  " + arrangement + ": first changed by " + firstChange;
            steps += walk.Steps();
            Compare(arrangement, before, State());
        });
    }

    // Channel Information of channel 1, from the channel grid's CH Info cell.
    void LookAtChannelInformation() { LookAt("Channel Information", [&] { OpenChannelInformation(); }); }

    std::string findings;
    int steps = 0;
};

TEST_P(LookingChangesNothingTest, EveryWindowStoresNothingAUserOnlyLookedAt) {
    StartWith(GetParam());
    for (const UINT command : RegisteredScreenCommands())
        LookAt("(" + std::to_string(command) + ")", [&] { RunSettingsCommand(command, *Doc(), frame); });
    if (GetParam().channel1InUse || GetParam().seed != 0)
        LookAtChannelInformation();
    LookAtMainWindow();
    EXPECT_GE(steps, 8000) << "the walk reached the controls and cells of every window";
    EXPECT_TRUE(findings.empty()) << "windows a look changed:" << findings;
}

// Random documents of each radio variant in turn, one of each display type
// (the seed modulo 7).
INSTANTIATE_TEST_SUITE_P(
    Documents, LookingChangesNothingTest,
    ::testing::Values(DocumentCase{"New", "default_kpr480ua.h730", false, 0},
                      DocumentCase{"NewWithChannel1", "default_kpr480ua.h730", true, 0},
                      DocumentCase{"RandomVHF_Display0", "default_kpr480v.h730", false, 14},
                      DocumentCase{"RandomUHF_A_Display1", "default_kpr480ua.h730", false, 15},
                      DocumentCase{"RandomUHF_D_Display2", "default_kpr480ud.h730", false, 16},
                      DocumentCase{"RandomVHF_Display3", "default_kpr480v.h730", false, 17},
                      DocumentCase{"RandomUHF_A_Display4", "default_kpr480ua.h730", false, 11},
                      DocumentCase{"RandomUHF_D_Display5", "default_kpr480ud.h730", false, 12},
                      DocumentCase{"RandomVHF_Display6", "default_kpr480v.h730", false, 13}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
