// A second start of HS730 at a real display. Beside a first copy stopped
// with SIGSTOP it opens no main window of its own: it says that HS730 is
// already running and does not answer, and ends with a failure; the first
// copy, once it continues, never opens the file given up on. A second start
// whose file a first copy on another display took says where it went. A
// first copy that is busy (in the middle of something) opens no file
// handed over, nor one it cannot open (no data file, or a damaged one): the
// later start says so wherever it runs, in a box or, with no display, on
// its error output, and ends with a failure. Later starts that stop before
// they confirm never hold up the first copy's window. A file that changes
// between the first copy's check and its opening is named in its box.
#include "display/support/DisplayTest.h"

#include "data/files/ScrambledDataFile.h"
#include "data/image/RadioImageHolder.h"
#include "support/DataFileImage.h"
#include "support/GroupImage.h"
#include "support/LaterCopyByHand.h"
#include "support/LaterCopyStates.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

constexpr const char* kNoAnswer = "HS730 is already running and does not answer.";
// An answer to the window manager's ping within this long (seconds) is
// at once; one later than kSlow counts as slow.
constexpr double kAtOnce = 1.0;
constexpr auto kSlow = std::chrono::milliseconds(250);
// How long a later start offers its file at most, with a margin.
constexpr auto kLaterStartPatience = std::chrono::seconds(11);

class SecondStartWalk : public DisplayTest {
protected:
    // From the main window's top left: the bar between the middle row and
    // the bottom one; channel 1's CH No. cell and the row height; the LTR
    // Group tab of an LTR group and its grid's TAG and ID RX cells of row 1.
    // From its top right: the group information pane's Status list.
    static constexpr QPoint kMiddleRowBar{300, 770};
    static constexpr QPoint kFirstChNoCell{25, 234};
    static constexpr int kChannelRowHeight = 20;
    static constexpr QPoint kLtrGroupTab{167, 194};
    static constexpr QPoint kFirstLtrTagCell{87, 258};
    static constexpr QPoint kFirstLtrIdRxCell{152, 258};
    static constexpr QPoint kStatusFromTopRight{-120, 120};

    using Clock = std::chrono::steady_clock;
    // How the first copy's window answered the window manager's pings over
    // a while: its longest answer, and the time its slow answers took in
    // all, in seconds.
    struct Freeze {
        double longest = 0;
        double total = 0;
    };

    // What a later start showed in its own message box (empty: none), wrote
    // on its error output, and how it ended (none: it still ran after the wait).
    struct LaterStart {
        std::string box;
        std::string errors;
        std::optional<int> exit;
    };

    std::string DataFile(const std::string& name) const {
        const std::string path = ProgramFile(name);
        std::filesystem::copy_file(ProgramFile("default_kpr480ud.h730"), path);
        return path;
    }
    // A file in HS730's folder holding these bytes, put in place as a save
    // does: written beside it and renamed over it.
    std::string WrittenFile(const std::string& name, const std::string& bytes) const {
        const std::string path = ProgramFile(name);
        const std::string beside = path + ".new";
        std::ofstream(beside, std::ios::binary) << bytes;
        std::filesystem::rename(beside, path);
        return path;
    }
    static std::string RandomBytes(std::size_t count) {
        std::mt19937 random(730);
        std::string bytes(count, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(random());
        return bytes;
    }
    // The socket a later start hands its file over at.
    std::string HandOverSocket() const { return ProgramFile("run") + "/HS730.sock"; }
    int MainWindows() const {
        int count = 0;
        for (const XWindowId window : X().ManagedWindows())
            count += Title(window).find(kMainTitle) != std::string::npos;
        return count;
    }
    // The message boxes that the program of this process shows on the display.
    static std::vector<XWindowId> BoxesOf(const XDisplay& display, pid_t pid) {
        std::vector<XWindowId> boxes;
        for (const XWindowId window : display.ManagedWindows())
            if (display.Title(window) == "HS730" && display.IsShown(window) &&
                display.ProcessOf(window) == static_cast<unsigned long>(pid))
                boxes.push_back(window);
        return boxes;
    }
    // The message box of the later copy: its text, once Enter closed it.
    std::string ReadAndClose() {
        const XWindowId box = WaitForWindowTitled("HS730");
        const std::string text = MessageText(box, "HS730");
        Key("Return");
        WaitUntilGone(box);
        return text;
    }
    // Starts HS730 once more with the file, on the display named as
    // StartAnotherHs730 takes it (or on other, a display of the test's
    // own), and waits for its end; a box it shows is read, where it can be,
    // and closed with Enter.
    LaterStart StartLater(const std::string& file, const std::string& display = "",
                          const XDisplay* other = nullptr) {
        TestProcess later;
        const std::string errors = StartAnotherHs730(later, {file}, display);
        const XDisplay& shown = other ? *other : X();
        std::vector<XWindowId> box;
        LaterStart result;
        Eventually([&] { return !later.IsRunning() || !(box = BoxesOf(shown, later.Pid())).empty(); });
        if (!box.empty() && !other) {
            result.box = MessageText(box.front(), "HS730");
            Key("Return");
        } else if (!box.empty()) {
            result.box = shown.Title(box.front());
            const XInput input(shown);
            Eventually([&] { return shown.ActiveWindow() == box.front(); });
            input.Key("Return");
        }
        result.exit = later.WaitForExit(kWindowTimeoutMs);
        result.errors = ReadFile(errors);
        later.Stop();
        return result;
    }
    // A display of the test's own beside the test's, with its window manager.
    const XDisplay& StartOtherDisplay() {
        std::filesystem::create_directory(folder.File("other"));
        m_otherServer = std::make_unique<DisplayServer>(folder.File("other"), 1024, 768);
        std::string error;
        if (!m_otherServer->Start(error))
            throw std::runtime_error(error);
        m_other = std::make_unique<XDisplay>(m_otherServer->Name());
        if (!m_other->IsOpen())
            throw std::runtime_error("cannot connect to the X server on " + m_otherServer->Name());
        return *m_other;
    }
    static std::string Busy(const std::string& file) {
        return "HS730 is already running and is busy; it did not open " + file + ".";
    }
    // A long name goes shortened: its start and its end around "...".
    static std::string CannotOpen(const std::string& file) {
        const std::string name =
            file.size() > 200 ? file.substr(0, 120) + "..." + file.substr(file.size() - 80) : file;
        return "HS730 is already running and cannot open " + name + ".";
    }
    // A data file in HS730's folder with group 01 conventional and group 02
    // an LTR group.
    std::string LtrFile(const std::string& name) {
        const std::string path = ProgramFile(name);
        RadioImageHolder holder;
        EXPECT_TRUE(ReadDataFileImage(ProgramFile("default_kpr480ua.h730"), holder));
        SetGroups(holder.Image(), {{0, 4}, {1, 4}});
        EXPECT_EQ(WriteScrambledDataFile(path, holder.Image(), 0), 1);
        return path;
    }
    // From channel 1 of group 01, F2 to group 02 and its LTR Group tab.
    void ShowLtrGroupGrid(XWindowId main) {
        const QPoint at = Area(main).topLeft();
        Click(at + kFirstChNoCell);
        KeyAndWait(main, "F2", "group 02");
        const QImage before = Look(main);
        Click(at + kLtrGroupTab);
        WaitForChange(main, before, "the LTR group grid");
        WaitUntilIdle();
    }
    // Until done holds, within the tests' patience.
    Freeze PingsUntil(XWindowId window, const std::function<bool()>& done, const std::string& what) const {
        Freeze freeze;
        const auto end = Clock::now() + std::chrono::milliseconds(kWindowTimeoutMs);
        while (!done()) {
            if (Clock::now() > end)
                throw std::runtime_error("pinged the window " + std::to_string(kWindowTimeoutMs / 1000) +
                                         " s in vain for " + what);
            const auto start = Clock::now();
            X().Ping(window, kWindowTimeoutMs);
            const auto took = Clock::now() - start;
            const double seconds = std::chrono::duration<double>(took).count();
            freeze.longest = std::max(freeze.longest, seconds);
            if (took > kSlow)
                freeze.total += seconds;
        }
        return freeze;
    }
    // Later starts of HS730 without a display, each with its file, that stop
    // between sending the file and confirming the answer, for longer than a
    // later start waits: HS730, stopped while they send, takes them one
    // after another once it continues, with its window watched meanwhile.
    // What each said and how it ended once it continued.
    std::vector<LaterStart> StalledLaterStarts(XWindowId main, const std::vector<std::string>& files,
                                               Freeze* freeze) {
        EXPECT_EQ(::kill(Hs730Pid(), SIGSTOP), 0);
        std::vector<std::unique_ptr<TestProcess>> copies;
        std::vector<std::string> errors;
        for (const std::string& file : files) {
            copies.push_back(std::make_unique<TestProcess>());
            errors.push_back(StartAnotherHs730(*copies.back(), {file}, "offscreen"));
        }
        WaitFor(
            [&] {
                return ConnectionsAt(HandOverSocket()) == static_cast<int>(copies.size()) &&
                       std::all_of(copies.begin(), copies.end(),
                                   [](const auto& copy) { return AwaitsAnAnswer(copy->Pid(), copy->Pid()); });
            },
            "the later starts' files sent to HS730");
        // Each waits for the answer now, its patience counted from before
        // it connected.
        const auto sent = Clock::now();
        for (const auto& copy : copies)
            EXPECT_EQ(::kill(copy->Pid(), SIGSTOP), 0);
        EXPECT_EQ(::kill(Hs730Pid(), SIGCONT), 0);
        // HS730 answers one after another, and closes each connection when
        // its confirmation does not come.
        *freeze = PingsUntil(
            main, [&] { return ConnectionsAt(HandOverSocket()) == 0; }, "HS730 to close the connections");
        // A stopped later start cannot show when its patience ran out: it
        // continues once it surely did.
        std::this_thread::sleep_until(sent + kLaterStartPatience);
        std::vector<LaterStart> results;
        for (std::size_t i = 0; i < copies.size(); ++i) {
            EXPECT_EQ(::kill(copies[i]->Pid(), SIGCONT), 0);
            LaterStart result;
            result.exit = copies[i]->WaitForExit(kWindowTimeoutMs);
            result.errors = ReadFile(errors[i]);
            copies[i]->Stop();
            results.push_back(result);
        }
        return results;
    }

    std::unique_ptr<DisplayServer> m_otherServer;
    std::unique_ptr<XDisplay> m_other;
};

TEST_F(SecondStartWalk, BesideAStoppedFirstCopyALaterStartSaysSoAndEnds) {
    const XWindowId main = StartMain();
    const std::string givenUp = DataFile("given up.h730");
    const std::string later = DataFile("later.h730");
    ASSERT_EQ(::kill(Hs730Pid(), SIGSTOP), 0);

    TestProcess second;
    StartAnotherHs730(second, {givenUp});
    EXPECT_EQ(ReadAndClose(), "HS730\n\nHS730 is already running and does not answer.");
    EXPECT_EQ(second.WaitForExit(kWindowTimeoutMs), 1);
    EXPECT_EQ(MainWindows(), 1);

    ASSERT_EQ(::kill(Hs730Pid(), SIGCONT), 0);
    TestProcess third;
    StartAnotherHs730(third, {later});
    EXPECT_EQ(third.WaitForExit(kWindowTimeoutMs), 0);
    WaitFor([&] { return Title(main).find(later) != std::string::npos; }, "the later file in the title");
    Shot("later-file-taken");
    EXPECT_EQ(MainWindows(), 1);

    // The first copy took its hand-overs in the order they came: had it acted
    // on the one given up, that file would be among the recent files too.
    Key("alt+f");
    Key("x");
    ASSERT_TRUE(Hs730Ends());
    const std::string profile = ReadFile(ProgramFile("HS730.xml"));
    EXPECT_NE(profile.find(later), std::string::npos) << profile;
    EXPECT_EQ(profile.find(givenUp), std::string::npos) << profile;
}

TEST_F(SecondStartWalk, AStartOnAnotherDisplaySaysWhereTheFileWent) {
    const XDisplay& other = StartOtherDisplay();
    TestProcess first;
    StartAnotherHs730(first, {}, m_otherServer->Name());
    WaitFor([&] { return other.FindWindow(kMainTitle).has_value(); }, "HS730 on " + m_otherServer->Name());

    const std::string handed = DataFile("handed.h730");
    TestProcess second;
    StartAnotherHs730(second, {handed});
    EXPECT_EQ(ReadAndClose(), "HS730\n\nHS730 is already running on display " + m_otherServer->Name() +
                                  " and took the file.");
    EXPECT_EQ(second.WaitForExit(kWindowTimeoutMs), 0);
    EXPECT_EQ(MainWindows(), 0);
    WaitFor([&] { return other.FindWindow(handed).has_value(); },
            "the file in HS730's title on the other display");
    first.Stop();
}

// The first copy in each state a person can leave it in, and later starts
// with each kind of file: what the later start says (in a box where it has
// a display, and on its error output), how it ends, and whether the first
// copy opened the file. A first copy in the middle of something (a screen,
// a menu or a list open, a drag under way, an edit not ended) is busy and
// stays as it was; a file it cannot open is not taken, whether no name of a
// readable file or no data file File > Open opens as it stands, and the
// first copy shows nothing; a later start that stops before it confirms
// has its file never opened; a good data file is taken and opens ("free").
// Where the state holds the keyboard or the mouse, the later start runs
// without a display.
TEST_F(SecondStartWalk, EachStateOfTheFirstCopyGivesTheLaterStartItsAnswer) {
    const XDisplay& other = StartOtherDisplay();
    const XWindowId main = StartMain({LtrFile("ltr.h730")});
    const QPoint at = Area(main).topLeft();
    const QPoint right(Area(main).right(), Area(main).top());
    const std::string fifo = ProgramFile("fifo.h730");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The longest argument the system passes to a program.
    const std::string longest = ProgramFile("") + std::string(128 * 1024 - 1 - ProgramFile("").size(), 'x');
    const auto busy = [](const std::string& file) { return Busy(file); };
    const auto cannotOpen = [](const std::string& file) { return CannotOpen(file); };
    const auto free = [](const std::function<LaterStart()>& later) { return later(); };
    // The state entered, the later start made, the state left as a person leaves it.
    const auto held = [](std::function<void()> enter, std::function<void()> leave) {
        return [enter, leave](const std::function<LaterStart()>& later) {
            enter();
            const LaterStart started = later();
            leave();
            return started;
        };
    };
    const auto hardware = held(
        [&] {
            Menus().OpenByKey('c');
            Key("h");
            WaitUntilActive(WaitForWindowTitled("Hardware"));
        },
        [&] {
            const XWindowId screen = WaitForWindowTitled("Hardware");
            WaitUntilActive(screen);
            Key("Escape");
            WaitUntilGone(screen);
            WaitUntilActive(main);
        });
    // A popup stays open through the later start, and Escape closes it.
    const auto popup = [&](std::function<void()> open) {
        return held(open, [&] {
            EXPECT_FALSE(X().OpenMenus().empty()) << "the popup closed under the user";
            Menus().CloseAll();
        });
    };
    // A drag under way: the later start is made while the button is down.
    const auto dragging = [&](QPoint from, QPoint to) {
        return [this, from, to](const std::function<LaterStart()>& later) {
            LaterStart started;
            Drag(from, to, [&] { started = later(); });
            return started;
        };
    };
    // Text typed into a cell of the LTR group grid and left there. A person
    // leaves it as typed: the cell's editor clicked (activating the window
    // puts the focus in the grid), Escape, and F4 back to group 01.
    const auto typedIntoLtrGrid = [&](QPoint cell, std::string text) {
        return held(
            [&, cell, text] {
                ShowLtrGroupGrid(main);
                Click(at + cell);
                TypeAndWait(main, text, "the cell's editor");
            },
            [&, cell] {
                Click(at + cell);
                Key("Escape");
                KeyAndWait(main, "F4", "group 01");
            });
    };
    const auto stalled = [&](const std::string& file) {
        return [this, main, file](const std::function<LaterStart()>&) {
            Freeze freeze;
            const LaterStart started = StalledLaterStarts(main, {file}, &freeze).front();
            EXPECT_LT(freeze.longest, kAtOnce) << "the window waited for the later copy";
            return started;
        };
    };
    struct Row {
        const char* state;
        std::string file;
        std::function<LaterStart(const std::function<LaterStart()>& later)> hold;
        std::string display; // of the later start: this one (empty), another, none ("offscreen")
        std::function<std::string(const std::string& file)> says; // none: nothing
        int exit;
        bool opens;
    };
    const std::string none = "offscreen";
    const std::string missing = ProgramFile("missing.h730");
    const std::string good = ReadFile(ProgramFile("default_kpr480ud.h730"));
    const std::string stalledFile = LtrFile("stalled.h730");
    const Row rows[] = {
        {"free", LtrFile("free.h730"), free, "", {}, 0, true},
        {"a screen open", LtrFile("screen here.h730"), hardware, "", busy, 1, false},
        {"a screen open, a start on another display", LtrFile("screen there.h730"), hardware,
         m_otherServer->Name(), busy, 1, false},
        {"a screen open, a start without a display", LtrFile("screen nowhere.h730"), hardware, none, busy, 1,
         false},
        {"a menu of the menu bar open", LtrFile("menu.h730"), popup([&] { Menus().OpenByKey('f'); }), none,
         busy, 1, false},
        {"a combo box's list open", LtrFile("combo.h730"), popup([&] { Click(right + kStatusFromTopRight); }),
         none, busy, 1, false},
        {"a context menu open", LtrFile("context.h730"), popup([&] {
             Click(at + kFirstChNoCell);
             Key("Menu");
         }),
         none, busy, 1, false},
        {"a splitter bar dragged", LtrFile("splitter.h730"),
         dragging(at + kMiddleRowBar, at + kMiddleRowBar - QPoint(0, 100)), none, busy, 1, false},
        {"rows of the channel grid dragged", LtrFile("rows.h730"),
         dragging(at + kFirstChNoCell, at + kFirstChNoCell + QPoint(0, 3 * kChannelRowHeight)), none, busy, 1,
         false},
        {"a TAG typed into a cell, not ended", LtrFile("typed.h730"),
         typedIntoLtrGrid(kFirstLtrTagCell, "ab"), "", busy, 1, false},
        {"an LTR ID of 300 typed, one its screen refuses", LtrFile("refused.h730"),
         typedIntoLtrGrid(kFirstLtrIdRxCell, "300"), "", busy, 1, false},
        {"free, a missing file", missing, free, "", cannotOpen, 1, false},
        {"free, a FIFO", fifo, free, "", cannotOpen, 1, false},
        {"free, a path of 128 KiB", longest, free, "", cannotOpen, 1, false},
        {"free, an empty file", WrittenFile("empty.h730", ""), free, "", cannotOpen, 1, false},
        {"free, 5,000 random bytes", WrittenFile("random.h730", RandomBytes(5000)), free, "", cannotOpen, 1,
         false},
        {"free, the first 1,000 bytes of a good file", WrittenFile("cut short.h730", good.substr(0, 1000)),
         free, "", cannotOpen, 1, false},
        {"free, a later start stopped before it confirms", stalledFile, stalled(stalledFile), none,
         [](const std::string&) { return std::string(kNoAnswer); }, 1, false},
        {"free again", LtrFile("free again.h730"), free, "", {}, 0, true},
    };
    std::string title = Title(main);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        const LaterStart later = row.hold([&] {
            std::string step = row.state;
            std::replace(step.begin(), step.end(), ' ', '-');
            std::erase(step, ',');
            Shot(step);
            return StartLater(row.file, row.display, row.display == m_otherServer->Name() ? &other : nullptr);
        });
        const std::string says = row.says ? row.says(row.file) : "";
        if (says.empty()) {
            EXPECT_EQ(later.errors.find("already running"), std::string::npos) << later.errors;
        } else {
            EXPECT_NE(later.errors.find(says + "\n"), std::string::npos) << later.errors;
        }
        if (row.display.empty()) {
            EXPECT_EQ(later.box, says.empty() ? "" : "HS730\n\n" + says);
        } else if (row.display != none) {
            EXPECT_EQ(later.box, "HS730"); // its caption: the text is the error output's
        }
        EXPECT_EQ(later.exit, row.exit);
        WaitUntilActive(main);
        if (row.opens) {
            WaitFor([&] { return Title(main).find(row.file) != std::string::npos; }, "the file in the title");
            title = Title(main);
        }
        WaitUntilIdle();
        EXPECT_EQ(Title(main), title);
        EXPECT_TRUE(BoxesOf(X(), Hs730Pid()).empty()) << "the first copy says something";
    }
    Shot("free-again-file-open");
    Key("alt+f");
    Key("x");
    ASSERT_TRUE(Hs730Ends());
    const std::string profile = ReadFile(ProgramFile("HS730.xml"));
    for (const Row& row : rows)
        EXPECT_EQ(profile.find(row.file) != std::string::npos, row.opens) << row.state;
}

// The first copy checks a file before it answers and opens it once the
// later start confirmed: a file removed or replaced by a damaged one in
// that moment cannot open, and the box says which file that was. The later
// start here speaks the hand-over by hand, to change the file in between.
TEST_F(SecondStartWalk, AFileThatChangesBetweenTheCheckAndTheOpeningIsNamedInTheBox) {
    const XWindowId main = StartMain();
    const std::string title = Title(main);
    const struct {
        const char* what;
        std::function<void(const std::string& file)> change;
    } cases[] = {
        {"removed", [](const std::string& file) { std::filesystem::remove(file); }},
        {"replaced", // by 5,000 random bytes
         [this](const std::string& file) {
             WrittenFile(std::filesystem::path(file).filename(), RandomBytes(5000));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = DataFile(std::string(c.what) + ".h730");
        LaterCopyByHand later(HandOverSocket());
        ASSERT_TRUE(later.Send(file));
        ASSERT_EQ(later.Answer(kWindowTimeoutMs), 1); // taken: it opens as it stands
        c.change(file);
        EXPECT_TRUE(later.Confirm());
        const XWindowId box = WaitForWindowTitled("HS730");
        WaitUntilActive(box);
        Shot(c.what);
        EXPECT_EQ(MessageText(box, "HS730"), "HS730\n\nCannot Open File!\n" + file);
        Key("Return");
        WaitUntilGone(box);
        WaitUntilActive(main);
        EXPECT_EQ(Title(main), title);
    }
}

// Later starts that stop before they confirm, five in a row: the first
// copy's window keeps working while it waits for each, and none of their
// files opens.
TEST_F(SecondStartWalk, FiveLaterStartsStoppedInARowNeverHoldUpTheWindow) {
    const XWindowId main = StartMain();
    const std::string title = Title(main);
    std::vector<std::string> files;
    for (int i = 1; i <= 5; ++i)
        files.push_back(DataFile("stalled " + std::to_string(i) + ".h730"));
    Freeze freeze;
    const std::vector<LaterStart> later = StalledLaterStarts(main, files, &freeze);
    EXPECT_LT(freeze.longest, kAtOnce) << "the longest the window took to answer, in seconds";
    EXPECT_LT(freeze.total, kAtOnce) << "the time the window was slow in all, in seconds";
    for (const LaterStart& start : later) {
        EXPECT_NE(start.errors.find(std::string(kNoAnswer) + "\n"), std::string::npos) << start.errors;
        EXPECT_EQ(start.exit, 1);
    }
    WaitUntilIdle();
    EXPECT_EQ(Title(main), title);
    EXPECT_TRUE(BoxesOf(X(), Hs730Pid()).empty());
}

// The first copy holds an unsaved edit in Y. A start with X makes it ask
// whether to save; a start with orig while it asks, and a flood of starts
// without a display, are told that it is busy, and no second question
// opens over the first. Whatever the question is answered (No here), the
// edit ends in Y or nowhere, never in orig, and X opens.
TEST_F(SecondStartWalk, StartsWhileTheFirstCopyAsksToSaveLeaveTheEditOutOfTheirFiles) {
    constexpr int kFlood = 20;
    const std::string y = DataFile("Y.h730");
    const std::string x = DataFile("X.h730");
    const std::string orig = DataFile("orig.h730");
    const std::string bytes = ReadFile(y);
    const XWindowId main = StartMain({y});
    const QImage look = Look(main);
    Key("space");
    WaitForChange(main, look, "channel 1 switched on");

    const LaterStart withX = StartLater(x);
    EXPECT_EQ(withX.box, "");
    EXPECT_EQ(withX.exit, 0);
    WaitFor([&] { return BoxesOf(X(), Hs730Pid()).size() == 1; }, "the question to save Y");
    const XWindowId question = BoxesOf(X(), Hs730Pid()).front();
    EXPECT_EQ(MessageText(question, "HS730"), "HS730\n\nDo you want to save changes ?");

    const LaterStart withOrig = StartLater(orig);
    EXPECT_EQ(withOrig.box, "HS730\n\n" + Busy(orig));
    EXPECT_EQ(withOrig.exit, 1);

    std::vector<std::unique_ptr<TestProcess>> flood;
    std::vector<std::string> floodErrors;
    for (int i = 0; i < kFlood; ++i) {
        flood.push_back(std::make_unique<TestProcess>());
        floodErrors.push_back(StartAnotherHs730(*flood.back(), {orig}, "offscreen"));
    }
    for (int i = 0; i < kFlood; ++i) {
        SCOPED_TRACE("start " + std::to_string(i + 1) + " of the flood");
        EXPECT_EQ(flood[i]->WaitForExit(kWindowTimeoutMs), 1);
        EXPECT_NE(ReadFile(floodErrors[i]).find(Busy(orig) + "\n"), std::string::npos)
            << ReadFile(floodErrors[i]);
        flood[i]->Stop();
    }
    Shot("one-question");
    EXPECT_EQ(BoxesOf(X(), Hs730Pid()).size(), 1u);
    ASSERT_TRUE(Hs730Runs());

    // No to the question on top, and Yes to any under it: where questions
    // stacked, that Yes would save the edit into the file opened by the No.
    for (std::string answer = "alt+n"; !BoxesOf(X(), Hs730Pid()).empty(); answer = "alt+y") {
        const XWindowId top = BoxesOf(X(), Hs730Pid()).back();
        WaitUntilActive(top);
        Key(answer);
        WaitUntilGone(top);
    }
    WaitFor([&] { return Title(main).find(x) != std::string::npos; }, "X in the title");
    Shot("x-open");
    EXPECT_EQ(ReadFile(orig), bytes);
    EXPECT_EQ(ReadFile(y), bytes); // answered No: the edit is nowhere
    EXPECT_EQ(ReadFile(x), bytes);
}

} // namespace
