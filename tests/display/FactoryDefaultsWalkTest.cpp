// A new document as a technician starts one: File > New, channel 1
// switched on, written untouched into the simulated radio, then read back
// into a fresh document. Export to File prints every screen: the radio
// read back shows what the new document showed (but what the radio says of
// itself), and neither shows an erased value (the one table of
// ErasedPatterns).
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
// What the radio itself reports, whatever a document held: its product and
// firmware, and when and with which program it was last written. The
// channel column its firmware decides on goes with them.
const char* const kRadioReports[] = {
    "Product Name:",           "Firmware Version (BOOT):", "Firmware Version (CPU):",
    "Firmware Version (DSP):", "Last Programmed Date:",    "Last Programmed HS Ver.:"};
constexpr const char* kFirmwareColumn = "Allow<BR>Interruption";
constexpr const char* kChannelTable = "[CH DATA]";

class FactoryDefaultsWalk : public DisplayTest {
protected:
    // File > New with the band it offers; a document never saved is left.
    void FileNew(XWindowId main, bool leavesChanges) {
        WaitUntilActive(main);
        const XWindowId dialog = NewDocumentOk();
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
        const std::string path = TypeIntoSaveDialog(name);
        WaitFor([&] { return !ReadFile(path).empty(); }, "the exported document");
        WaitUntilActive(main);
        return ReadFile(path);
    }

    // The print without what the radio reports of itself: each reported
    // row's label and value, and the firmware's channel column (its heading
    // and the cell under it in every channel row).
    static std::string Settings(const std::string& html) {
        std::vector<std::string> lines;
        std::istringstream in(html);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        std::vector<bool> dropped(lines.size(), false);
        for (std::size_t i = 0; i + 1 < lines.size(); ++i)
            for (const char* label : kRadioReports)
                if (lines[i].find(std::string("<td>") + label + "</td>") != std::string::npos)
                    dropped[i] = dropped[i + 1] = true;
        DropFirmwareColumn(lines, dropped);
        std::string kept;
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (!dropped[i])
                kept += lines[i] + "\n";
        return kept;
    }

    // The column's place among the cells of its channel table, counted over
    // the headings before it (a heading over n columns counts n), then its
    // heading and that cell of every channel row.
    static void DropFirmwareColumn(const std::vector<std::string>& lines, std::vector<bool>& dropped) {
        std::size_t i = 0;
        while (i < lines.size() && lines[i].find(kChannelTable) == std::string::npos)
            ++i;
        ++i; // past the table's title
        while (i < lines.size() && lines[i].find("<th") == std::string::npos)
            ++i;
        int place = 0;
        for (; i < lines.size() && lines[i].find(kFirmwareColumn) == std::string::npos; ++i) {
            if (lines[i].find("<table") != std::string::npos)
                place = 0; // the channel table goes on in a table of its own
            if (lines[i].find("<th") != std::string::npos) {
                const std::size_t span = lines[i].find("colspan=\"");
                place += span == std::string::npos ? 1 : std::stoi(lines[i].substr(span + 9));
            }
        }
        if (i == lines.size())
            return;
        dropped[i] = true;
        for (int cell = -1; i < lines.size(); ++i) {
            if (lines[i].rfind("<tr><td>", 0) == 0)
                cell = 0;
            else if (cell >= 0 && lines[i].rfind("<td>", 0) == 0)
                ++cell;
            if (cell == place)
                dropped[i] = true;
        }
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
    EXPECT_EQ(Settings(readBack), Settings(written));
}

} // namespace
