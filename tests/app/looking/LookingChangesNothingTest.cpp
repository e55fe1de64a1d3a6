// Looking changes nothing: every settings screen the program registers
// (every page of it), the main window in each arrangement of its panes and
// Channel Information, walked as a user who only looks (LookWalk.h) and
// then closed with OK, leave the document as the same window shown and
// closed with OK alone leaves it: on a new document, the new document with
// channel 1 in use, and random documents of each radio variant (groups of
// every kind, digital channels, every display type). Showing writes
// nothing: a random document's channels as made, settings that contradict
// each other and all, stay as they are in every arrangement of the panes.
#include "looking/DocumentWalkFixture.h"
#include "looking/LookWalk.h"

namespace {

// What OK refuses on a random document, rightly, shown alike with and
// without the walk: the screen is then cancelled.
// The emergency systems, then the channel records of channels 1-1,024.
constexpr std::uint16_t kShownAsMade[] = {23, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48,
                                          49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64};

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

    // Taking the data puts their channels right; those of the random
    // document as made are put back, and every arrangement of the main
    // window shows them: their records and the emergency systems (which the
    // channels' set-up fills) stay as they are. The document taken is put
    // back afterwards.
    void ShowTheChannelsAsMade(unsigned seed) {
        const DocumentState taken = State();
        const Bytes putRight = ShownAsMade();
        RadioImageHolder made = Doc()->MakeWorkingCopy();
        MakeRandomDocument(made, seed);
        RadioImageHolder shown = Doc()->MakeWorkingCopy();
        for (const std::uint16_t id : kShownAsMade)
            std::memcpy(GetDataAddr(id, shown.Image()), GetDataAddr(id, made.Image()), FindDataType(id)->size);
        Doc()->PutBackWorkingCopy(shown);
        const Bytes asMade = ShownAsMade();
        EXPECT_NE(asMade, putRight) << "the channels as made hold settings that taking them puts right";
        ForEachArrangement([&](const std::string& arrangement) {
            g_MainView->UpdateAllPanes();
            UserInput::ProcessEvents();
            if (const std::string line = Differences(asMade, ShownAsMade(), asMade.size()); !line.empty())
                findings += "\n  showing " + arrangement + " wrote " + line;
        });
        Restore(taken);
    }
    Bytes ShownAsMade() const {
        Bytes bytes;
        for (const std::uint16_t id : kShownAsMade) {
            const std::uint8_t* block = GetDataAddr(id, Doc()->GetWorkingImage());
            bytes.insert(bytes.end(), block, block + FindDataType(id)->size);
        }
        return bytes;
    }

    std::string findings;
    int steps = 0;
};

TEST_P(LookingChangesNothingTest, EveryWindowStoresNothingAUserOnlyLookedAt) {
    StartWith(GetParam());
    if (GetParam().seed != 0)
        ShowTheChannelsAsMade(GetParam().seed);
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
