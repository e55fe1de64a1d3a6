// A command that is no edit of the document (a radio job, a save, a print,
// an open) reads the data it works on, blanks included, and never ends in
// the box of settings not kept: only an edit the user made is refused.
// Against the simulated radio, on a data file that lacks the radio
// information, opened and not edited; while each box of a command waits,
// the program's idle work runs as in its loop (it reads the radio
// information for the window's limits).
#include "MixedChannelsFile.h"
#include "RadioAtPortFixture.h"
#include "RealMainPanes.h"

#include "platform/html/testing/RecordingHtmlPrintService.h"
#include "share/language/Translation.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr std::uint16_t kRadioInformation = 5;
constexpr UINT kFileOpen = 57601;
constexpr UINT kFileSave = 57603;
constexpr UINT kFilePrint = 57607;

class CommandsOnLackingDataTest : public RadioAtPortFixture {
protected:
    void SetUp() override {
        RadioAtPortFixture::SetUp();
        CVSFlexGrid::RegisterControlClass();
        const std::string full = WriteMixedChannelsFile(dir, "full.h730", {{0, 4}, {0, 4}});
        lacking = WriteMixedChannelsFileLacking(dir, kRadioInformation, {{0, 4}, {0, 4}});
        ASSERT_TRUE(Start({lacking}));
        g_ComPort = kPort;
        ASSERT_NO_FATAL_FAILURE(StartRadioHolding(full));
        messageBoxes.WhenShown([this](const MessageBoxRequest&) { app.OnIdle(0); });
        const std::string notKept = LoadTranslatedString(IDS_CHANGES_NOT_KEPT_FILE);
        notKeptStart = notKept.substr(0, notKept.find('%'));
    }
    std::vector<std::string> BoxesSince(std::size_t first) const {
        std::vector<std::string> texts;
        const std::vector<MessageBoxRequest> records = messageBoxes.Records();
        for (std::size_t k = first; k < records.size(); ++k)
            texts.push_back(records[k].text);
        return texts;
    }

    std::string lacking;
    std::string notKeptStart;
    RecordingHtmlPrintService printed;
    RealMainPanes panes{MainPaneRole::MainInformation, MainPaneRole::ZoneInformation,
                        MainPaneRole::ChannelList, MainPaneRole::ZoneList, MainPaneRole::RelatedItems};
};

TEST_F(CommandsOnLackingDataTest, NoCommandThatIsNoEditEndsInARefusal) {
    const struct {
        const char* command;
        std::function<void()> run;
        const char* ends; // the box the command ends with, if any
    } commands[] = {
        {"Radio > Download", [this] { Download(); }, "Download is Completed!"},
        {"Radio > Select Download", [this] { SelectDownload(1); }, "Download is Completed!"},
        {"File > Save", [this] { Command(kFileSave); }, nullptr},
        {"File > Print", [this] { Command(kFilePrint); }, nullptr},
        {"File > Open",
         [this] {
             fileDialogs.Answer(lacking);
             Command(kFileOpen);
         },
         nullptr},
        {"Radio > Upload", [this] { Upload(); }, "Upload is Completed!"},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.command);
        ASSERT_NO_FATAL_FAILURE(OpenFile(lacking));
        ASSERT_FALSE(Doc()->GetWorkingImage()->Holds(kRadioInformation));
        const std::size_t first = messageBoxes.Records().size();
        c.run();
        UserInput::ProcessEvents();
        const std::vector<std::string> boxes = BoxesSince(first);
        for (const std::string& box : boxes)
            EXPECT_NE(box.rfind(notKeptStart, 0), 0u) << box;
        if (c.ends != nullptr) {
            EXPECT_TRUE(std::ranges::any_of(
                boxes, [&c](const std::string& box) { return box.rfind(c.ends, 0) == 0; }))
                << "no box " << c.ends;
        }
    }
}

} // namespace
