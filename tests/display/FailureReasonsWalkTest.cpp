// Failures at the display say why: Ctrl+S over a data file the user marked
// read-only tells the system's reason and leaves the file as it was; a
// Download whose firmware update then fails (the container beside the
// program is damaged, or the writer crashes) reports the Download's own
// result first and then that the firmware was not updated, and why.
#include "display/support/DisplayTest.h"

#include <gtest/gtest-spi.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

class FailureReasonsWalk : public DisplayTest {
protected:
    // The message box now on top: its text read, a shot taken, closed with Enter.
    std::string ReadAndClose(const std::string& step) {
        const XWindowId box = WaitForWindowTitled("HS730");
        const std::string text = MessageText(box, "HS730");
        Shot(step);
        Key("Return");
        WaitUntilGone(box);
        return text;
    }

    // F12 writes the document, the newer firmware offered then (a container
    // beside the program whose CPU image is damaged) is accepted, and the
    // Download's result is closed; the note on the firmware that follows it,
    // read and closed, back at the main window.
    std::string FirmwareNoteAfterDownload(XWindowId main) {
        folder.Write("hs730/KB482_V0200_0200.ZU7",
                     "KPR-480\nno version\n0x1A2B\nx\nx\nx\nx\n\n\n[CPU Data]\n:02GG\n");
        Key("F12");
        XWindowId writing = 0;
        const XWindowId offer = AnswerWriteQuestion(&writing);
        Shot("firmware-offered");
        Key("Return");
        WaitUntilGone(offer);
        EXPECT_EQ(ReadAndClose("download-completed"), "HS730\n\nDownload is Completed!");
        const std::string note = ReadAndClose("firmware-not-updated");
        WaitUntilGone(writing);
        WaitUntilActive(main);
        return note;
    }
};

TEST_F(FailureReasonsWalk, SavingOverAReadOnlyFileTellsWhyAndKeepsTheFile) {
    const std::string path = ProgramFile("shop.h730");
    fs::copy_file(ProgramFile("default_kpr480ua.h730"), path);
    ::chmod(path.c_str(), 0444);
    const std::string before = ReadFile(path);
    const XWindowId main = StartMain({path});
    Shot("opened");

    Key("ctrl+s");
    const std::string text = ReadAndClose("save-refused");
    EXPECT_EQ(text, "HS730\n\nCannot Save File!\n" + path + "\nPermission denied");
    WaitUntilActive(main);
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::owner_write, fs::perms::none);
}

TEST_F(FailureReasonsWalk, ADownloadWhoseFirmwareUpdateFailsSaysTheFirmwareWasNotUpdated) {
    const XWindowId main = StartReadyToWrite(folder.File("radio.bin"));
    // Newer firmware by its name, but its CPU image damaged; the writer beside the program.
    fs::copy_file(ZU7_PROGRAM, ProgramFile("ZU7"));
    const std::string note = FirmwareNoteAfterDownload(main);
    EXPECT_EQ(
        note.rfind("HS730\n\nThe firmware was not updated.\nIt found a mistake by the internal format of the "
                   "file.",
                   0),
        0u)
        << note;
}

// A writer that a signal ends updated nothing, whatever it reported first:
// HS730 says so after the Download's result and names the signal on its
// error output, which fails the walk that led to it.
TEST_F(FailureReasonsWalk, ADownloadWhoseFirmwareWriterCrashesSaysItStoppedUnexpectedly) {
    const XWindowId main = StartReadyToWrite(folder.File("radio.bin"));
    ::chmod(folder
                .Write("hs730/ZU7", "#!/bin/sh\nprintf '[RETURN_CODE]\\nLAST_WRITE=1\\n' > "
                                    "\"$(dirname \"$0\")/ZU7.ini\"\nkill -SEGV $$\n")
                .c_str(),
            0755);
    EXPECT_EQ(FirmwareNoteAfterDownload(main),
              "HS730\n\nThe firmware was not updated.\nThe firmware writer stopped unexpectedly.");
    EXPECT_NONFATAL_FAILURE(
        ExpectNoFaultReports(),
        "HS730: the firmware writer stopped unexpectedly: signal 11 (SIGSEGV, Segmentation fault)");
}

} // namespace
