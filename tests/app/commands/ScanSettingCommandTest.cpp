// Channel > Scan Setting in the running program: the dialog edits a copy,
// OK puts the copy into the document (modified), and the whole-radio export
// carries the scan settings as the dialog's two halves, or as the expert
// grid when the profile's SetupType/Scan says so.
#include "AppFixture.h"

#include "app/commands/PrintHtmlCache.h"
#include "app/commands/SettingsCommands.h"
#include "groups/GroupScreens.h"
#include "groups/scan/CScanSettingBasicDlg.h"
#include "groups/scan/CScanSettingBasicPage1Dlg.h"
#include "groups/scan/CScanSettingDlg.h"
#include "platform/html/testing/RecordingHtmlPrintService.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/testing/UserInput.h"
#include "resources/ResourceIds.h"
#include "share/program/XmlProfile.h"
#include "ui/print/PrintScreenRegistry.h"
#include "ui/screens/ScreenRegistry.h"

#include <filesystem>

namespace {

// Drives the command through the main frame: the fixture registers the screen and starts the
// program, a handler queued in modal plays the user inside the dialog, and the test then reads the
// stored bytes back and exports twice. Commands are sent, not posted, so control comes back only
// when the command has run, dialog included. Handlers and file dialog answers must therefore be
// queued before the command that uses them.
constexpr UINT kScanSetting = ID_CHANNEL_SCAN_SETTING;
constexpr UINT kExport = 32812;
constexpr std::size_t kScanLists = 124864;

class ScanSettingCommandTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        CVSFlexGrid::RegisterControlClass();
        ASSERT_TRUE(RegisterScreen(ScanSettingScreen()));
        // The cache is a global, so without this reset it would carry its contents over from an
        // earlier test in the same process.
        g_PrintHtmlCache = PrintHtmlCache{};
        ASSERT_TRUE(Start());
    }
    void TearDown() override {
        UnregisterScreen(kScanSetting);
        AppFixture::TearDown();
    }
    void Command(UINT id) { frame->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); }
    std::uint8_t ListByte(int list, std::size_t k) {
        // Lists lie 16 bytes apart, so byte 6 of list 31 is read at 124864 + 496 + 6 = 125366.
        return Doc()->GetWorkingImage()->bytes[kScanLists + 16 * static_cast<std::size_t>(list) + k];
    }
    std::string Export(const std::string& name) {
        std::filesystem::create_directories(dir.File("exports"));
        // The answer carries no extension: "exports/basic" is answered, "exports/basic.html" is
        // read back, so the export has to append it.
        fileDialogs.Answer(dir.File("exports/" + name));
        Command(kExport);
        return TempDir::Read(dir.File("exports/" + name + ".html"));
    }

    std::unique_ptr<RecordingHtmlPrintService> service = std::make_unique<RecordingHtmlPrintService>();
};

TEST_F(ScanSettingCommandTest, OkPutsTheResumeTimeIntoEveryListAndTheExportShowsEitherForm) {
    ASSERT_FALSE(Doc()->IsModified());
    modal.Expect(CScanSettingBasicDlg::IDD, [this](CDialog& d) {
        auto& dialog = dynamic_cast<CScanSettingBasicDlg&>(d);
        CWnd* combo = dialog.Page(0)->GetDlgItem(CScanSettingBasicPage1Dlg::kResumeTime1);
        const int item = static_cast<CComboBox*>(combo)->FindStringExact(-1, "3.00 sec");
        // A text missing from the list gives a negative index; the assertion then leaves only this
        // handler, before OK is clicked.
        ASSERT_GE(item, 0);
        UserInput::ChooseComboItem(combo, item);
        EXPECT_NE(ListByte(0, 6), 12) << "the document waits for OK";
        UserInput::Click(dialog.GetDlgItem(IDOK));
    });
    Command(kScanSetting);
    EXPECT_TRUE(Doc()->IsModified());
    for (int list = 0; list < 32; ++list) {
        EXPECT_EQ(ListByte(list, 6), 12) << list;
        // The single choice must reach all 32 lists, and bytes 0 to 7 of each must also equal
        // those of list 0.
        for (std::size_t k = 0; k < 8; ++k)
            EXPECT_EQ(ListByte(list, k), ListByte(0, k)) << list << " byte " << k;
    }

    const std::string halves = Export("basic");
    const std::size_t first = halves.find("[Scan Setting - 1(Scan)]");
    ASSERT_NE(first, std::string::npos) << halves;
    EXPECT_NE(halves.find("3.00 sec", first), std::string::npos);
    EXPECT_NE(halves.find("[Scan Setting - 2(Group Scan)]"), std::string::npos);
    EXPECT_EQ(halves.find("[Scan Setting (Expert)]"), std::string::npos);

    // The program keeps running between the two exports, so the second one has to pick up the
    // changed profile value without a restart.
    WriteProfileInt("SetupType", "Scan", 1);
    const std::string grid = Export("expert");
    const std::size_t expert = grid.find("[Scan Setting (Expert)]");
    ASSERT_NE(expert, std::string::npos);
    EXPECT_NE(grid.find("<td>No.1</td>", expert), std::string::npos);
    EXPECT_NE(grid.find("<td>Grp SC</td>", expert), std::string::npos);
    EXPECT_EQ(grid.find("[Scan Setting - 1(Scan)]"), std::string::npos);
}

} // namespace
