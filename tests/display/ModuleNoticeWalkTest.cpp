// A write that passes a fixed-data module over says so at the display, in
// HS730's Download and in ZU7's firmware write. The module's file is
// rewritten as soon as the program has read it to choose the modules, while
// the radio is slow to give its next blocks: the end message names it, says
// the next write tries it again, and names the modules left to the next
// write with it; the next write applies them. A module numbered beyond what
// a radio keeps is refused, and every write's end message says so, as ZU7's
// says that it applied no module beside a radio that does not give the
// module number it keeps.
#include "display/support/DisplayTest.h"

#include "support/FirmwareContainerFile.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sys/inotify.h>
#include <thread>
#include <unistd.h>

namespace {

const std::string kRefused =
    "Module xxx16777215.f482 was not applied: its number is above 16777214, the highest a radio keeps.";

std::string ModuleText(const char* revision) {
    return std::string("[OVERWRITE]\r\nENTRY_NUM=1\r\nPRD_NAME=*\r\n") + revision +
           "[ENTRY1]\r\nDTID=51\r\nCOPY_OFFSET=0\r\nOFFSET=1\r\nSIZE=7\r\n[Fixed Data]\r\n";
}

// Rewrites the file once a program has read it and closed it.
class RewriteAfterFirstRead {
public:
    RewriteAfterFirstRead(const std::string& path, std::string text)
        : m_fd(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
        EXPECT_GE(inotify_add_watch(m_fd, path.c_str(), IN_CLOSE_NOWRITE), 0) << path;
        m_thread = std::thread([this, path, text] {
            pollfd ready{m_fd, POLLIN, 0};
            while (!m_stop && ::poll(&ready, 1, 50) <= 0) {
            }
            if (m_stop)
                return;
            std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
            m_done = true;
        });
    }
    ~RewriteAfterFirstRead() {
        m_stop = true;
        m_thread.join();
        ::close(m_fd);
    }
    bool Done() const { return m_done; }

private:
    int m_fd;
    std::atomic<bool> m_stop = false;
    std::atomic<bool> m_done = false;
    std::thread m_thread;
};

class ModuleNoticeWalk : public DisplayTest {
protected:
    // F12 and the question answered; the end message's text, a shot taken,
    // closed with Enter, back at the main window.
    std::string Download(XWindowId main, const std::string& step) {
        Key("F12");
        XWindowId writing = 0;
        const XWindowId box = AnswerWriteQuestion(&writing);
        const std::string text = MessageText(box, "HS730");
        Shot(step);
        Key("Return");
        WaitUntilGone(box);
        WaitUntilGone(writing);
        WaitUntilActive(main);
        return text;
    }
    // The firmware beside ZU7 and the modules in its Modules folder.
    void ShipModules(std::initializer_list<const char*> names) {
        using namespace firmware_test;
        WriteContainerFile(ProgramFile("KPR-480_V0102.zu7"), Image(5000, Version(1, 2)),
                           Image(3000, Version(1, 2), 9), 6);
        std::filesystem::create_directories(ProgramFile("Modules"));
        for (const char* name : names)
            folder.Write("hs730/Modules/" + std::string(name), ModuleText(""));
    }
    // ZU7 at its window, beside a radio of the kind it gives fixed data,
    // with the faults given.
    XWindowId StartWriter(std::vector<std::string> faults) {
        std::vector<std::string> options = {"--power-on-after",  "1000",    "--versions",
                                            "01.00/01.00/01.00", "--image", ModuleRadioMemory()};
        options.insert(options.end(), faults.begin(), faults.end());
        WritePorts(1, StartRadioSim(options));
        folder.Write("hs730/ZU7.ini", "[Initialize]\r\nCOM_PORT=1\r\nBAUDRATE=115200\r\n");
        StartZu7();
        const XWindowId writer = WaitForWindow("ZU7");
        WaitUntilActive(writer);
        return writer;
    }
    // WRITE; the completion message's text, a shot taken, closed with Enter.
    std::string Write(XWindowId writer, const std::string& step) {
        Key("alt+w");
        const XWindowId done = WaitForWindowTitled("Complete", 120000);
        WaitUntilActive(done);
        const std::string text = MessageText(done, "Complete");
        Shot(step);
        Key("Return");
        WaitUntilGone(done);
        WaitUntilActive(writer);
        return text;
    }
    // The shipped data as a raw radio memory, made a radio of the kind ZU7
    // gives fixed data (a mobile, band 4, frequency type a), keeping module
    // number 0.
    std::string ModuleRadioMemory() {
        constexpr std::size_t kRadioInformation = 119200;
        constexpr std::size_t kModuleNumber = 119232 + 9;
        const std::string raw = folder.File("shipped.bin");
        StartRadioSim({"--image", ProgramFile("default_kpr480ua.h730"), "--save", raw});
        StopRadioSim();
        std::string memory = ReadFile(raw);
        EXPECT_GT(memory.size(), kModuleNumber + 3);
        memory[kRadioInformation] = 0;
        memory.replace(kModuleNumber, 3, 3, '\0');
        const std::string path = folder.File("radio.bin");
        std::ofstream(path, std::ios::binary) << memory;
        return path;
    }
};

TEST_F(ModuleNoticeWalk, ADownloadThatPassesAModuleOverNamesTheModulesLeftToTheNextOne) {
    std::filesystem::create_directories(ProgramFile("Modules"));
    for (const char* name : {"xxx1.f482", "xxx3.f482", "xxx4.f482", "xxx16777215.f482"})
        folder.Write("hs730/Modules/" + std::string(name), ModuleText(""));
    // The first two blocks past the identity come half a second late, once:
    // time for the rewrite, well within the time HS730 waits for an answer.
    WritePorts(1, StartRadioSim({"--in-clone-mode", "--image", ProgramFile("default_kpr480ua.h730"),
                                 "--fault", "slow:cmd=F3:id=78:ms=500:times=1", "--fault",
                                 "slow:cmd=F3:id=82:ms=500:times=1"}));
    const XWindowId main = StartMain();
    Key("Home");
    KeyAndWait(main, "space", "channel 1 switched on");

    {
        RewriteAfterFirstRead rewrite(ProgramFile("Modules/xxx3.f482"), ModuleText("REVISION=2\r\n"));
        EXPECT_EQ(
            Download(main, "modules-not-applied"),
            "HS730\n\nDownload is Completed!\nModule xxx3.f482 was not applied: its file changed during "
            "the Download.\nThe next Download tries it again.\nNot applied after it, and left to the next "
            "Download: xxx4.f482\n" +
                kRefused);
        EXPECT_TRUE(rewrite.Done());
    }
    EXPECT_EQ(Download(main, "download-completed"), "HS730\n\nDownload is Completed!\n" + kRefused);
}

TEST_F(ModuleNoticeWalk, AFirmwareWriteThatPassesAModuleOverNamesTheModulesLeftToTheNextOne) {
    ShipModules({"xxxx1.f482", "xxxx3.f482", "xxxx4.f482", "xxxx16777215.f482"});
    // After the firmware the writer reads the radio's PC programming
    // information to choose the modules, then again with the blocks they
    // need; those two come half a second late, once.
    const XWindowId writer = StartWriter(
        {"--fault", "slow:cmd=F3:id=6:skip=1:ms=500:times=1", "--fault", "slow:cmd=F3:id=81:ms=500:times=1"});
    {
        RewriteAfterFirstRead rewrite(ProgramFile("Modules/xxxx3.f482"), ModuleText("REVISION=2\r\n"));
        const std::string text = Write(writer, "modules-not-applied");
        EXPECT_NE(
            text.find("\nModule xxxx3.f482 was not applied: its file changed during the write.\nThe next "
                      "write tries it again.\nNot applied after it, and left to the next write: "
                      "xxxx4.f482\nModule xxxx16777215.f482 was not applied: its number is above "
                      "16777214, the highest a radio keeps."),
            std::string::npos)
            << text;
        EXPECT_TRUE(rewrite.Done());
    }
    const std::string text = Write(writer, "completed");
    EXPECT_EQ(text.find("Module xxxx3"), std::string::npos) << text;
    EXPECT_NE(text.find("\nModule xxxx16777215.f482 was not applied"), std::string::npos) << text;
    Key("alt+l"); // Close
    WaitUntilGone(writer);
}

// Without the module number the radio keeps, every module would count as
// new at every write: the writer applies none and says so.
TEST_F(ModuleNoticeWalk, AFirmwareWriteBesideARadioThatDoesNotGiveItsModuleNumberAppliesNoModule) {
    ShipModules({"xxxx1.f482"});
    const XWindowId writer = StartWriter({"--fault", "nak:cmd=F3:id=6"});
    const std::string text = Write(writer, "modules-without-number");
    EXPECT_NE(text.find("\nThe fixed-data modules were not applied: the radio did not give the module number "
                        "it keeps."),
              std::string::npos)
        << text;
    Key("alt+l"); // Close
    WaitUntilGone(writer);
}

} // namespace
