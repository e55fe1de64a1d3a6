// Every screen the program registers, opened on a new document of each radio
// variant and on an erased radio, and the main window in each arrangement of
// its panes: no control or cell shows an erased value (ErasedPatterns) or a
// drop-down list with rows but none chosen, no screen opens a message box,
// and OK without a change leaves the document as it was.
#include "MainWindowFixture.h"

#include "app/commands/SettingsCommands.h"
#include "main/ScreenValueScan.h"

#include <QPushButton>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The document's image and tags, for a check that a screen left them alone.
std::vector<std::uint8_t> Snapshot(CHestaraDoc& document) {
    const RadioDataImage* image = document.GetWorkingImage();
    std::vector<std::uint8_t> bytes(image->bytes, image->bytes + RadioDataImage::kSize);
    std::memset(bytes.data() + RadioDataImage::kTagReferenceOffset, 0, RadioDataImage::kTagReferenceSize);
    bytes.insert(bytes.end(), image->tagBuffer->bytes, image->tagBuffer->bytes + TagDataBuffer::kSize);
    return bytes;
}

// The first byte where two snapshots differ, for the failure's message.
std::size_t FirstDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    return static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin()).first - a.begin());
}

// The screen's OK: its own button, wherever its bar puts it.
void ClickOk(CDialog& dialog) {
    for (QPushButton* button : dialog.GetWidget()->findChildren<QPushButton*>())
        if (button->isVisible() && button->isEnabled() && button->text().remove('&') == "OK") {
            UserInput::Click(CWnd::FromWidget(button));
            return;
        }
    ADD_FAILURE() << dialog.GetWindowText() << ": no OK button";
    dialog.EndDialog(IDCANCEL);
}

// Settings of the flash area: no data file holds them, so every document
// starts them erased, and their lists rightly show no choice.
// A screen is named as the findings name it: a settings screen by its
// command in brackets, the LTR System pane by its place (its Channel Hang
// and Fade Time and Data Rise Time).
struct UnkeptControl {
    const char* screen;
    int control;
};
const UnkeptControl kUnkeptControls[] = {
    {"(32844)", 2101},
    {"(32844)", 2102},
    {"(32844)", 2103},
    {"(32844)", 2104},
    {"(32844)", 2107},
    {"main window, LTR group", 2105},
    {"main window, LTR group", 2106},
    {"main window, LTR group", 2109},
};

// A group without channels says so each time the panes show it: on an
// erased radio, after every screen whose OK rebuilds them.
constexpr const char* kEmptyGroupNotice = "Set CH Count in Group Allocation window.";

// What OK refuses on an erased radio, rightly: the erased password block is
// a password switched on without digits, which would lock the radio.
struct Refusal {
    UINT command;
    const char* text;
};
const Refusal kErasedRefusals[] = {{32838, "Enter 6 digits!"}};

// Answered should it come; any box on an OK without a change fails the test.
constexpr const char* kNotKeptText =
    "These settings are not saved in the data file and are not written to the "
    "radio; they are kept only while this document stays open.";

bool IsUnkeptBlankList(const std::string& finding) {
    for (const UnkeptControl& unkept : kUnkeptControls)
        if (finding.find(unkept.screen) != std::string::npos &&
            finding.find(": combo " + std::to_string(unkept.control) + ": no row chosen") !=
                std::string::npos)
            return true;
    return false;
}

const Refusal* ErasedRefusal(UINT command) {
    for (const Refusal& refusal : kErasedRefusals)
        if (refusal.command == command)
            return &refusal;
    return nullptr;
}

struct DocumentCase {
    const char* what;
    const char* file; // a default data file; null for an erased radio uploaded
};

void PrintTo(const DocumentCase& document, std::ostream* out) {
    *out << document.what;
}

class EveryScreenTest : public MainWindowFixture, public ::testing::WithParamInterface<DocumentCase> {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        messageBoxes.AnswerEvery(kNotKeptText, IDOK);
    }

    void StartWith(const DocumentCase& document) {
        ASSERT_TRUE(document.file ? Start({dir.File(document.file)}) : Start());
        if (document.file != nullptr) {
            SwitchChannel1On();
        } else {
            messageBoxes.AnswerEvery(kEmptyGroupNotice, IDOK);
            RadioImageHolder erased;
            ResetRadioImage(erased.Image());
            std::memset(erased.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
            Doc()->TakeUploadedImage(erased);
            g_MainView->UpdateAllPanes();
            UserInput::ProcessEvents();
        }
    }

    // The boxes shown since the count, but the empty group's notice.
    std::vector<std::string> BoxesSince(std::size_t count) {
        std::vector<std::string> texts;
        const std::vector<MessageBoxRequest> records = messageBoxes.Records();
        for (std::size_t i = count; i < records.size(); ++i)
            if (records[i].text != kEmptyGroupNotice)
                texts.push_back(records[i].text);
        return texts;
    }

    // Opens the screen of the command, scans it and presses OK (on an
    // erased radio, a refused OK is answered and the screen cancelled).
    void OpenAndOk(UINT command, ScreenValueScan& scan, bool erased) {
        const std::vector<std::uint8_t> before = Snapshot(*Doc());
        const std::size_t boxes = messageBoxes.Records().size();
        const Refusal* refusal = erased ? ErasedRefusal(command) : nullptr;
        int opened = 0;
        modal.ExpectAny([&](CDialog& d) {
            ++opened;
            scan.Scan(d.GetWidget(), d.GetWindowText() + " (" + std::to_string(command) + ")");
            if (refusal)
                messageBoxes.Answer(IDOK);
            ClickOk(d);
            if (refusal && d.IsWindowVisible())
                d.EndDialog(IDCANCEL);
        });
        RunSettingsCommand(command, *Doc(), frame);
        UserInput::ProcessEvents();
        EXPECT_EQ(opened, 1) << command;
        const std::vector<std::string> shown = BoxesSince(boxes);
        if (refusal)
            EXPECT_EQ(shown, std::vector<std::string>{refusal->text}) << command;
        else
            EXPECT_TRUE(shown.empty()) << command << ": a message box: " << shown.front();
        const std::vector<std::uint8_t> after = Snapshot(*Doc());
        if (after != before) {
            const std::size_t at = FirstDifference(before, after);
            ADD_FAILURE() << command << ": OK without a change changed byte " << at << " from "
                          << int{before[at]} << " to " << int{after[at]};
        }
    }
};

TEST_P(EveryScreenTest, ShowsNoErasedValueAndOkChangesNothing) {
    StartWith(GetParam());
    ScreenValueScan scan(GetParam().file != nullptr);
    int screens = 0;
    for (const UINT command : RegisteredScreenCommands()) {
        OpenAndOk(command, scan, GetParam().file == nullptr);
        ++screens;
    }
    EXPECT_GE(screens, 35) << "every settings screen is registered";
    ForEachArrangement([&](const std::string& arrangement) { scan.Scan(frame->GetWidget(), arrangement); });
    std::string findings;
    for (const std::string& finding : scan.Findings())
        if (!IsUnkeptBlankList(finding))
            findings += "\n  " + finding;
    EXPECT_TRUE(findings.empty()) << "erased values shown:" << findings;
}

INSTANTIATE_TEST_SUITE_P(NewAndErased, EveryScreenTest,
                         ::testing::Values(DocumentCase{"VHF", "default_kpr480v.h730"},
                                           DocumentCase{"UHF_A", "default_kpr480ua.h730"},
                                           DocumentCase{"UHF_D", "default_kpr480ud.h730"},
                                           DocumentCase{"Erased", nullptr}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
