// Looking changes nothing: every settings screen the program registers
// (every page of it), the main window in each arrangement of its panes and
// Channel Information, walked as a user who only looks (LookWalk.h) and
// then closed with OK, leave the document as the same window shown and
// closed with OK alone leaves it: on a new document, the new document with
// channel 1 in use, and random documents of each radio variant (groups of
// every kind, digital channels, every display type).
#include "MainWindowFixture.h"

#include "app/commands/SettingsCommands.h"
#include "app/frame/CHestaraView.h"
#include "channels/cells/ChannelCellColumns.h"
#include "looking/LookWalk.h"
#include "looking/RandomDocument.h"

#include <cstring>
#include <sstream>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct DocumentState {
    Bytes image;
    Bytes tags;
    bool modified = false;
};

// Answered should they come: the notice of an OK that changed settings no
// file keeps, and that of a group without channels.
constexpr const char* kNotKeptText =
    "These settings are not saved in the data file and are not written to the "
    "radio; they are kept only while this document stays open.";
constexpr const char* kEmptyGroupNotice = "Set CH Count in Group Allocation window.";
// What OK refuses on a random document, rightly, shown alike with and
// without the walk: the screen is then cancelled.
const char* const kRefusals[] = {
    "Enter 6 digits!",
    "Decode band width are duplicated.\nChange tone freq. or decode band width.",
};

struct DocumentCase {
    const char* what;
    const char* file;
    bool channel1InUse;
    unsigned seed; // 0: the file as it is; else a random document of its radio
};

void PrintTo(const DocumentCase& document, std::ostream* out) {
    *out << document.what;
}

// Where two images differ: how many bytes, and the first few of them.
std::string Differences(const Bytes& expected, const Bytes& found, std::size_t tagStart) {
    std::ostringstream text;
    int count = 0;
    for (std::size_t i = 0; i < expected.size() && i < found.size(); ++i)
        if (expected[i] != found[i] && ++count <= 4)
            text << (i >= tagStart ? " tag byte " : " byte ") << (i >= tagStart ? i - tagStart : i) << " "
                 << int{expected[i]} << "->" << int{found[i]};
    return count == 0 ? std::string() : std::to_string(count) + " bytes:" + text.str();
}

class LookingChangesNothingTest : public MainWindowFixture,
                                  public ::testing::WithParamInterface<DocumentCase> {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        messageBoxes.AnswerEvery(kNotKeptText, IDOK);
        messageBoxes.AnswerEvery(kEmptyGroupNotice, IDOK);
        for (const char* refusal : kRefusals)
            messageBoxes.AnswerEvery(refusal, IDOK);
    }

    void StartWith(const DocumentCase& document) {
        ASSERT_TRUE(Start({dir.File(document.file)}));
        if (document.channel1InUse)
            SwitchChannel1On();
        if (document.seed != 0) {
            RadioImageHolder copy = Doc()->MakeWorkingCopy();
            MakeRandomDocument(copy, document.seed);
            Doc()->TakeUploadedImage(copy);
            g_MainView->UpdateAllPanes();
            UserInput::ProcessEvents();
        }
    }

    DocumentState State() {
        const RadioDataImage* image = Doc()->GetWorkingImage();
        DocumentState state;
        state.image.assign(image->bytes, image->bytes + RadioDataImage::kSize);
        // The tag numbers screens hand out while they show are no setting.
        std::memset(state.image.data() + RadioDataImage::kTagReferenceOffset, 0,
                    RadioDataImage::kTagReferenceSize);
        state.tags.assign(Doc()->GetWorkingTags()->bytes,
                          Doc()->GetWorkingTags()->bytes + TagDataBuffer::kSize);
        state.modified = Doc()->IsModified() != FALSE;
        return state;
    }

    // With refresh false the panes go on showing what they show: a walk
    // goes on over them.
    void Restore(const DocumentState& state, bool refresh = true) {
        RadioDataImage* image = Doc()->GetWorkingImage();
        const std::size_t references = RadioDataImage::kTagReferenceOffset;
        std::memcpy(image->bytes, state.image.data(), references);
        std::memcpy(image->bytes + references + RadioDataImage::kTagReferenceSize,
                    state.image.data() + references + RadioDataImage::kTagReferenceSize,
                    RadioDataImage::kSize - references - RadioDataImage::kTagReferenceSize);
        std::memcpy(Doc()->GetWorkingTags()->bytes, state.tags.data(), TagDataBuffer::kSize);
        if (!refresh)
            return;
        g_MainView->UpdateAllPanes();
        UserInput::ProcessEvents();
    }

    // A difference between what OK alone left and what the walk and OK
    // left, as one line of the findings.
    void Compare(const std::string& where, const DocumentState& alone, const DocumentState& walked) {
        Bytes expected = alone.image, found = walked.image;
        expected.insert(expected.end(), alone.tags.begin(), alone.tags.end());
        found.insert(found.end(), walked.tags.begin(), walked.tags.end());
        std::string line = Differences(expected, found, RadioDataImage::kSize);
        if (alone.modified != walked.modified)
            line += std::string(line.empty() ? "" : "; ") + "modified " + (walked.modified ? "yes" : "no") +
                    " where OK alone leaves " + (alone.modified ? "yes" : "no");
        if (!line.empty())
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
    void LookAtChannelInformation() {
        LookAt("Channel Information", [&] {
            // The panes are made anew whenever the document is put back, in
            // the arrangement of the group they show.
            ShowChannelListArrangement();
            ChannelList* channels = Channels();
            if (channels == nullptr)
                return;
            CVSFlexGrid* grid = channels->Grid();
            UserInput::Focus(grid);
            grid->SetRow(grid->GetFixedRows());
            grid->SetCol(ChannelColumn::kInfo);
            UserInput::ProcessEvents();
            UserInput::Key(Qt::Key_Space);
        });
    }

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
