// Common > CH Announcement: the remembered files and the buttons they allow,
// Encode of a DAT file into code words, Save of an announcement table, Make
// File with and without the announcement tool, OK and Cancel with the
// profile, the setting itself and the display language.
#include "SettingsFixture.h"

#include "data/files/AnnouncementFiles.h"
#include "platform/win/testing/Screenshot.h"
#include "settings/announcement/CCHAnnouncementDlg.h"
#include "share/program/XmlProfile.h"

#include <sys/stat.h>

#include <ctime>
#include <filesystem>

namespace {

using Dlg = CCHAnnouncementDlg;
// Bit 8 of a word stored low byte first is bit 0 of its second byte, so the tests address byte
// 120153 and look at its lowest bit.
constexpr std::size_t kAnnouncementByte = 120152 + 1; // bit 8 of the word

class CHAnnouncementDlgTest : public SettingsFixture {
protected:
    // Returns what the dialog ended with, so a test can tell IDOK from a cancel. A time of 0
    // leaves the dialog's own clock in place; another value freezes it for the whole run.
    int Open(const std::function<void(Dlg&)>& work, std::time_t now = 0) {
        Dlg dialog(Image());
        if (now != 0)
            dialog.SetClock([now] { return now; });
        return Run<Dlg>(dialog, work);
    }
    static void Ok(Dlg& d) { UserInput::Click(d.GetDlgItem(IDOK)); }
    static void Cancel(Dlg& d) { UserInput::Click(d.GetDlgItem(IDCANCEL)); }
    static bool Enabled(Dlg& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    // Call this before Open, so that the path is in the profile when the dialog starts. The 256
    // bytes of 0xFF are the same content that the Save test expects of an empty table.
    std::string RememberChannelFile() {
        const std::string path = dir.Write("channel.d615", std::string(256, '\xFF'));
        WriteProfileString("CH_Announcement", "Item", path);
        return path;
    }
    // Takes the calendar values as people write them and shifts them to what mktime expects: year
    // 2024 becomes 124 and month 3 becomes 2.
    static std::time_t LocalTime(int year, int month, int day, int hour, int minute) {
        std::tm local{};
        local.tm_year = year - 1900;
        local.tm_mon = month - 1;
        local.tm_mday = day;
        local.tm_hour = hour;
        local.tm_min = minute;
        // A negative value lets mktime find out whether summer time applies. A fixed 0 would move
        // the result by an hour on dates when the local zone has summer time.
        local.tm_isdst = -1;
        return std::mktime(&local);
    }
};

TEST_F(CHAnnouncementDlgTest, TheRememberedFilesDecideTheLabelsAndTheButtons) {
    const std::string existing = dir.Write("voice.d615", "x");
    struct Case {
        const char* name;
        std::string profilePath;
        const char* label;
        bool buttons;
        std::string pathAfterOk;
    };
    const Case cases[] = {
        {"fresh profile", "", "", false, ""},
        {"existing file", existing, "voice.d615", true, existing},
        {"file gone", dir.File("gone.d615"), "", false, ""},
        {"none", "<NONE>", "<none>", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each case, because the OK that ends the previous case stores a path of
        // its own under the same key.
        WriteProfileString("CH_Announcement", "Item", c.profilePath);
        Open([&](Dlg& d) {
            EXPECT_EQ(d.GetDlgItemText(Dlg::kChannelLabel), c.label);
            EXPECT_EQ(Enabled(d, Dlg::kChannelEncode), c.buttons);
            EXPECT_EQ(Enabled(d, Dlg::kChannelSave), c.buttons);
            // The user half has to stay blank and disabled in every case: a remembered channel
            // file must not switch on the buttons of the other half.
            EXPECT_EQ(d.GetDlgItemText(Dlg::kUserLabel), "");
            EXPECT_FALSE(Enabled(d, Dlg::kUserEncode));
            EXPECT_FALSE(Enabled(d, Dlg::kUserSave));
            EXPECT_TRUE(Enabled(d, Dlg::kMakeFile));
            // These controls exist in the dialog but stay hidden. GetDlgItem must still find them,
            // since its result is used at once.
            for (const int never : {2403, 2404, 2406, 2411, 2413, 2414, 2416})
                EXPECT_FALSE(d.GetDlgItem(never)->IsWindowVisible()) << never;
            Ok(d);
        });
        // The "?" is the answer for a missing key, so a profile entry that OK failed to write
        // cannot pass for a stored path.
        EXPECT_EQ(GetProfileString("CH_Announcement", "Item", "?"), c.pathAfterOk);
    }
}

TEST_F(CHAnnouncementDlgTest, EncodeConvertsTheFirstBlockOfADatFileIntoCodeWords) {
    RememberChannelFile();
    struct Case {
        const char* name;
        std::size_t size;
        bool converts;
    };
    // The sizes lie around the block length: one byte too few is refused as a read error, while
    // ten bytes too many are ignored and the output keeps its fixed size.
    const Case cases[] = {
        {"exact", kAnnouncementDatBytes, true},
        {"one byte short", kAnnouncementDatBytes - 1, false},
        {"longer", kAnnouncementDatBytes + 10, true},
    };
    // The output's name carries the minute of the conversion, so the clock is fixed. 15 March
    // 2024, 10:42 gives the ending 202403151042, whatever the machine's time zone.
    const std::time_t now = LocalTime(2024, 3, 15, 10, 42);
    const std::string output = dir.File("voice.s957_202403151042");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The three cases share one output name. Without this, the file left by the first case
        // would make the short one look as if it had been converted.
        std::filesystem::remove(output);
        std::string dat(c.size, '\x00');
        dat[0] = '\xA5';
        dat[kAnnouncementDatBytes - 1] = '\x0F';
        const std::string datPath = dir.Write("voice.dat", dat);
        // Both answers have to be queued before the click, because the file dialog and the message
        // box come up while the click is being handled. Success and failure each show a box, so
        // one answer is needed either way.
        fileDialogs.Answer(datPath);
        messageBoxes.Answer(IDOK);
        Open(
            [](Dlg& d) {
                UserInput::Click(d.GetDlgItem(Dlg::kChannelEncode));
                Cancel(d);
            },
            now);
        const MessageBoxRequest box = messageBoxes.Last();
        if (!c.converts) {
            EXPECT_EQ(box.text, "Read Error.\nFile = " + datPath + "\n");
            EXPECT_FALSE(std::filesystem::exists(output));
            continue;
        }
        EXPECT_EQ(box.text, "Write Complate.\nFile = " + output + "\n");
        const std::string codes = TempDir::Read(output);
        ASSERT_EQ(codes.size(), kAnnouncementCodeBytes);
        // The explicit length keeps the zero bytes in the expected text; without it the string
        // would end after the second byte.
        EXPECT_EQ(codes.substr(0, 4), std::string("\x55\x2A\x00\x00", 4));
        EXPECT_EQ(codes.substr(kAnnouncementCodeBytes - 2), std::string("\x00\x7F", 2));
    }
    EXPECT_EQ(fileDialogs.Records().back().filter, "DAT file(*.dat)|*.dat|");
}

TEST_F(CHAnnouncementDlgTest, SaveWritesTheTableOnlyToAnAnnouncementTableFile) {
    const std::string remembered = RememberChannelFile();
    struct Case {
        const char* name;
        std::string typed;
        std::string written; // empty: nothing written, the problem box
    };
    const Case cases[] = {
        {"with extension", dir.File("table.d615"), dir.File("table.d615")},
        {"no extension", dir.File("plain"), dir.File("plain.d615")},
        {"other extension", dir.File("table.txt"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fileDialogs.Answer(c.typed);
        // An answer is queued just for the refused name. A successful save is expected to show no
        // box.
        if (c.written.empty())
            messageBoxes.Answer(IDOK);
        Open([&](Dlg& d) {
            UserInput::Click(d.GetDlgItem(Dlg::kChannelSave));
            // The dialog takes over the new path as soon as the file is written, while a refused
            // name leaves the remembered one in place.
            EXPECT_EQ(d.FilePath(Dlg::kChannelFile), c.written.empty() ? remembered : c.written);
            Cancel(d);
        });
        if (c.written.empty()) {
            EXPECT_FALSE(std::filesystem::exists(c.typed));
            EXPECT_EQ(messageBoxes.Last().text, "Problem writing to file.\nFile Name = " + c.typed);
            EXPECT_EQ(messageBoxes.Last().caption, "Error");
            continue;
        }
        // An empty table: 64 empty entries and no phrase data.
        EXPECT_EQ(TempDir::Read(c.written), std::string(256, '\xFF'));
        // Cancel keeps the file but not its path.
        EXPECT_EQ(GetProfileString("CH_Announcement", "Item", ""), remembered);
    }
    EXPECT_EQ(fileDialogs.Records().back().filter, "HS730 User Announcement Data file(*.D615)|*.D615||");
}

TEST_F(CHAnnouncementDlgTest, MakeFileStartsTheToolBesideTheProgramOnceOrSaysItCannot) {
    // Nothing has been put beside the program yet, so this first click must end in the message.
    messageBoxes.Answer(IDOK);
    Open([](Dlg& d) {
        UserInput::Click(d.GetDlgItem(Dlg::kMakeFile));
        Cancel(d);
    });
    EXPECT_EQ(messageBoxes.Last().text, "Can not execute");

    // A stand-in tool that notes its start and its end and runs until told
    // to stop (at most as long as the test waits for it, so it never
    // outlives the test, nor ends before the second click on a slow machine).
    const std::string log = dir.File("runs");
    // The script looks for the stop file every 0.05 seconds and gives up after PatienceMs() / 50
    // turns; a patience of 10000 ms, for example, means 200 turns or about 10 seconds.
    const std::string tool = dir.Write(
        "Vellomir", "#!/bin/sh\necho started >> \"" + log + "\"\ni=0\nwhile [ ! -f \"" + dir.File("stop") +
                        "\" ] && [ $i -lt " + std::to_string(PatienceMs() / 50) +
                        " ]; do sleep 0.05; i=$((i+1)); done\n" + "echo ended >> \"" + log + "\"\n");
    ::chmod(tool.c_str(), 0755);
    Open([&](Dlg& d) {
        UserInput::Click(d.GetDlgItem(Dlg::kMakeFile));
        // The second click must meet a tool that is already running, so the test waits for the log
        // that the script creates at its start.
        ASSERT_TRUE(UserInput::WaitUntil([&] { return std::filesystem::exists(log); }));
        // A second instance would add another "started" line, which the exact comparison of the
        // log below would catch.
        UserInput::Click(d.GetDlgItem(Dlg::kMakeFile));
        Cancel(d);
    });
    dir.Write("stop", "");
    // The log is complete only when the script has noticed the stop file and left its loop, which
    // happens some time after the dialog has closed.
    EXPECT_TRUE(UserInput::WaitUntil([&] { return TempDir::Read(log).find("ended") != std::string::npos; }));
    EXPECT_EQ(TempDir::Read(log), "started\nended\n");
}

TEST_F(CHAnnouncementDlgTest, OkStoresTheSettingOnlyFromTheOkButton) {
    struct Case {
        int row; // 0 "Disable", 1 "Enable"
        std::uint8_t bit;
    };
    for (const Case c : {Case{0, 1}, Case{1, 0}}) {
        SCOPED_TRACE(c.row);
        // Presets the opposite of the expected bit, so that doing nothing fails: 0xFE where 1 is
        // expected, 0xFF where 0 is. The seven upper bits are set to show that OK leaves them
        // alone.
        Image()->bytes[kAnnouncementByte] = static_cast<std::uint8_t>(0xFE | (c.bit ^ 1));
        EXPECT_EQ(Open([&](Dlg& d) {
                      UserInput::ChooseComboItem(d.GetDlgItem(Dlg::kAnnouncement), c.row);
                      // OK as a command from elsewhere, with the focus on the list, does nothing.
                      d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                      EXPECT_TRUE(d.IsWindowVisible());
                      Ok(d);
                  }),
                  IDOK);
        // The stored bit is the reverse of the row: "Disable" in row 0 gives 0xFF and "Enable" in
        // row 1 gives 0xFE.
        EXPECT_EQ(Image()->bytes[kAnnouncementByte], 0xFE | c.bit);
    }
}

TEST_F(CHAnnouncementDlgTest, TheDisplayLanguageRenamesTheDialog) {
    // The language has to be loaded before the dialog opens. The path is joined from a macro and a
    // literal when compiling, so the macro must be a string literal too.
    ASSERT_TRUE(LoadDisplayLanguage(HS_SETTINGS_TEST_DIR "/language.xml"));
    Open([](Dlg& d) {
        EXPECT_EQ(d.GetWindowText(), "Kanalansage");
        EXPECT_EQ(d.GetDlgItemText(2001), "&Kanalansage");
        Cancel(d);
    });
}

TEST_F(CHAnnouncementDlgTest, ScreenshotWithARememberedChannelFile) {
    RememberChannelFile();
    Open([](Dlg& d) {
        // The picture is saved for people to look at; the test checks that saving worked, not what
        // the picture shows.
        EXPECT_TRUE(Screenshot::Save(&d, ::testing::TempDir() + "hs730_ch_announcement.png"));
        Cancel(d);
    });
}

} // namespace
