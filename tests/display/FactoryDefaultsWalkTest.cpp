// A new document as a technician starts one: File > New, channel 1
// switched on, written untouched into the simulated radio, then read back
// into a fresh document. Export to File prints every screen: the radio
// read back shows what the new document showed, and neither shows an
// erased value (the one table of ErasedPatterns).
#include "display/support/DisplayTest.h"
#include "support/ErasedPatterns.h"

#include <QRegularExpression>
#include <QString>

#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kFileMenu = 0;
constexpr int kExportItem = 9; // File: ..., Page Setup, Export to File
constexpr const char* kUntitled = "<none> - HS730 for KPR-480";
// Dialog 603 (File > New): its size and OK, in dialog units.
const QSize kNewTemplate(196, 62);
const QRect kNewOk(142, 7, 47, 14);

class FactoryDefaultsWalk : public DisplayTest {
protected:
    // File > New with the band it offers; a document never saved is left.
    void FileNew(XWindowId main, bool leavesChanges) {
        WaitUntilActive(main);
        Key("ctrl+n");
        const XWindowId dialog = WaitForWindowTitled("New");
        WaitUntilActive(dialog);
        Click(ControlCentre(dialog, kNewOk, kNewTemplate));
        if (leavesChanges) {
            const XWindowId unsaved = WaitForWindowTitled("HS730");
            WaitUntilActive(unsaved);
            Key("alt+n");
            WaitUntilGone(unsaved);
        }
        WaitUntilGone(dialog);
        WaitFor([&] { return Title(main) == kUntitled; }, "a new document");
        WaitUntilActive(main);
    }

    // File > Export to File: every screen of the document as HTML.
    std::string Export(XWindowId main, const std::string& name) {
        const XWindowId file = Menus().OpenByMouse(main, kFileMenu);
        Menus().ClickItem(file, kExportItem);
        const XWindowId saveAs = WaitForWindow("Save");
        WaitUntilActive(saveAs);
        const std::string path = folder.File(name);
        Type(path);
        Key("Return");
        WaitUntilGone(saveAs);
        WaitFor([&] { return !ReadFile(path).empty(); }, "the exported document");
        WaitUntilActive(main);
        return ReadFile(path);
    }

    // The lines of the print that show an erased value, with their pattern.
    static std::vector<std::string> ErasedLines(const std::string& html) {
        std::vector<std::string> found;
        std::istringstream lines(html);
        for (std::string line; std::getline(lines, line);)
            for (const ErasedPattern& pattern : ErasedPatterns())
                if (QRegularExpression(pattern.expression).match(QString::fromStdString(line)).hasMatch())
                    found.push_back(std::string(pattern.what) + ": " + line);
        return found;
    }
};

TEST_F(FactoryDefaultsWalk, ANewRadioWrittenAndReadBackShowsTheSameValuesAndNoErasedOne) {
    const std::string saved = folder.File("radio.bin");
    const XWindowId main = StartReadyToWrite(saved);
    FileNew(main, true);
    Key("Home");
    KeyAndWait(main, "space", "channel 1 switched on");
    Shot("channel-1-on");
    const std::string written = Export(main, "new.html");

    DownloadToRadio(main);
    FileNew(main, true);
    UploadFromRadio(main);
    WaitFor([&] { return Title(main) == kUntitled; }, "the radio's image in the main window");
    Shot("read-back");
    const std::string readBack = Export(main, "read-back.html");

    EXPECT_TRUE(ErasedLines(written).empty()) << ErasedLines(written).front();
    EXPECT_TRUE(ErasedLines(readBack).empty()) << ErasedLines(readBack).front();
    EXPECT_EQ(readBack, written);
}

} // namespace
