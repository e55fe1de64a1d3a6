// A settings screen owns the program at a real display. With Common >
// Miscellaneous open over a document with channels and groups, a click on
// the title bar of the Related Items window beside it and Ctrl+O, Ctrl+N, F2
// and Ctrl+S there bring up no window, leave the group shown and write no
// file; OK then goes into the document the screen was opened on, and once
// the screen is closed the same keys work again, from the main window's own
// related-items pane.
#include "display/support/DisplayTest.h"

#include "channels/pane/MixedChannelImage.h"
#include "data/files/ScrambledDataFile.h"
#include "data/image/RadioImageHolder.h"
#include "support/DataFileImage.h"
#include "support/GroupImage.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Dialog 610 (Miscellaneous): its size and OK, in dialog units.
const QSize kMiscTemplate(412, 232);
const QRect kMiscOk(304, 213, 50, 14);
// The windows a main-window key would bring up: the Open and Save dialogs,
// File > New, and a message box (the save question).
struct ForeignWindow {
    const char* title;
    bool exact;
};
const ForeignWindow kForeignWindows[] = {{"Open", false}, {"Save", false}, {"New", true}, {"HS730", true}};

struct FileState {
    std::string bytes;
    std::filesystem::file_time_type written;
    bool operator==(const FileState&) const = default;
};

class ModalScreenWalk : public DisplayTest {
protected:
    // A data file in HS730's folder: the default file's radio with that many
    // channels and the groups given; its path.
    std::string WriteDocument(const std::string& name, int channels, const std::vector<TestGroup>& groups) {
        RadioImageHolder image;
        EXPECT_TRUE(ReadDataFileImage(ProgramFile("default_kpr480ua.h730"), image));
        MakeMixedChannels(image.Image(), static_cast<std::uint32_t>(channels));
        SetGroups(image.Image(), groups);
        const std::string path = ProgramFile(name);
        EXPECT_EQ(WriteScrambledDataFile(path, image.Image(), 0), 1);
        return path;
    }
    static FileState StateOf(const std::string& path) {
        return {ReadFile(path), std::filesystem::last_write_time(path)};
    }
    // The main window's part above the screen and the window beside it:
    // the information strip with the group shown.
    QImage StripAbove(XWindowId main, XWindowId screen, XWindowId beside) {
        const int top = std::min(FrameArea(screen).top(), FrameArea(beside).top()) - Area(main).top();
        EXPECT_GT(top, 100) << "the information strip shows above the screen";
        return Look(main).copy(0, 0, Area(main).width(), top);
    }
    // A window the key brought up is named in the failure and closed with
    // Escape, so that the next key is tried as well.
    void ExpectNoWindowCameUp(const std::string& key, XWindowId focused) {
        for (const ForeignWindow& foreign : kForeignWindows)
            if (const std::optional<XWindowId> window = X().FindWindow(foreign.title, foreign.exact)) {
                ADD_FAILURE() << key << " brought up \"" << Title(*window) << "\"";
                Key("Escape");
                WaitUntilGone(*window);
            }
        EXPECT_EQ(X().ActiveWindow(), std::optional<XWindowId>(focused)) << key << ": the focus stays";
    }
};

TEST_F(ModalScreenWalk, MainWindowKeysDoNothingBesideAScreenAndWorkOnceItIsClosed) {
    const std::string first = WriteDocument("first.h730", 40, {{0, 10}, {0, 5}, {0, 7}});
    const std::string victim = WriteDocument("victim.h730", 5, {{0, 5}});
    const FileState victimBefore = StateOf(victim);
    const XWindowId main = StartMain({first});

    // Common > Miscellaneous by its mnemonics; the Related Items window
    // comes beside it.
    Menus().OpenByKey('c');
    Key("i");
    const XWindowId screen = WaitForWindowTitled("Miscellaneous");
    WaitUntilActive(screen);
    const XWindowId related = WaitForWindowTitled("Related Items");
    Shot("miscellaneous-open");

    // A click on the Related Items window's title bar gives it the keyboard.
    const QImage strip = StripAbove(main, screen, related);
    const FileState firstBefore = StateOf(first);
    for (const char* key : {"ctrl+o", "ctrl+n", "F2", "ctrl+s"}) {
        const QRect frame = FrameArea(related);
        Click(QPoint(frame.center().x(), (frame.top() + Area(related).top()) / 2));
        WaitUntilActive(related);
        Key(key);
        WaitUntilIdle();
        Shot(std::string("related-items-") + key);
        ExpectNoWindowCameUp(key, related);
        EXPECT_TRUE(StripAbove(main, screen, related) == strip) << key << ": the group shown changed";
        EXPECT_TRUE(StateOf(first) == firstBefore) << key << ": first.h730 was written";
    }

    // OK goes into the document it was opened on; Ctrl+S then saves it.
    Click(ControlCentre(screen, kMiscOk, kMiscTemplate));
    WaitUntilGone(screen);
    WaitUntilActive(main);
    Key("ctrl+s");
    WaitFor([&] { return std::filesystem::last_write_time(first) != firstBefore.written; },
            "first.h730 saved");
    Shot("saved");
    RadioImageHolder saved;
    ASSERT_TRUE(ReadDataFileImage(first, saved));
    EXPECT_EQ(ReadStoredField(kField_RadioInfoMaxGroup, saved.Image()->bytes), 3u)
        << "first.h730 holds its own document";
    EXPECT_TRUE(StateOf(victim) == victimBefore) << "victim.h730 was written";

    // The same keys from the main window's related-items pane, now that no
    // screen is open: F2 steps the group, Ctrl+O and Ctrl+N ask.
    Click(Area(main).topLeft() + QPoint(Area(main).width() * 70 / 100, Area(main).height() * 85 / 100));
    WaitUntilIdle();
    KeyAndWait(main, "F2", "the group stepped");
    Shot("F2-steps-the-group");
    for (const auto& [key, title] : {std::pair{"ctrl+o", "Open"}, std::pair{"ctrl+n", "New"}}) {
        Key(key);
        const XWindowId asked = WaitForWindowTitled(title);
        Shot(std::string("main-") + key);
        Key("Escape");
        WaitUntilGone(asked);
    }
}

} // namespace
