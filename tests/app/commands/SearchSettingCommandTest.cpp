// Channel > Search Setting in the running program: the screen edits a copy,
// OK puts the copy into the document (modified), and the whole-radio export
// carries the Search Setting table with the new value.
#include "AppFixture.h"

#include "app/commands/PrintHtmlCache.h"
#include "app/commands/SettingsCommands.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "groups/GroupScreens.h"
#include "groups/search/CSearchSettingDlg.h"
#include "platform/html/testing/RecordingHtmlPrintService.h"
#include "platform/win/testing/UserInput.h"
#include "resources/ResourceIds.h"
#include "ui/print/PrintScreenRegistry.h"
#include "ui/screens/ScreenRegistry.h"

#include <filesystem>

namespace {

// Plays one edit from the keyboard to the exported file: the handler queued in modal changes a
// grid cell and clicks OK, then the test reads the same value from the document's image and from
// the HTML table. The command is sent synchronously, so the checks after it see the state left by
// the closed dialog.
constexpr UINT kSearchSetting = ID_CHANNEL_SEARCH_SETTING;
constexpr UINT kExport = 32812;

class SearchSettingCommandTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        CVSFlexGrid::RegisterControlClass();
        ASSERT_TRUE(RegisterScreen(SearchSettingScreen()));
        g_PrintHtmlCache = PrintHtmlCache{};
        ASSERT_TRUE(Start());
    }
    void TearDown() override {
        UnregisterScreen(kSearchSetting);
        AppFixture::TearDown();
    }
    void Command(UINT id) { frame->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); }
    std::uint32_t Group02Rssi() {
        // The index counts from 0, so 1 is the second group, the one edited in the second row
        // below the grid's fixed rows.
        return ReadStoredField(kField_ScanListRssiThreshold, Doc()->GetWorkingImage()->bytes, 1);
    }

    std::unique_ptr<RecordingHtmlPrintService> service = std::make_unique<RecordingHtmlPrintService>();
};

TEST_F(SearchSettingCommandTest, OkPutsGroup02sThresholdIntoTheDocumentAndTheExportShowsIt) {
    ASSERT_FALSE(Doc()->IsModified());
    const std::uint32_t before = Group02Rssi();
    modal.Expect(CSearchSettingDlg::IDD, [this, before](CDialog& d) {
        auto& dialog = dynamic_cast<CSearchSettingDlg&>(d);
        // The keys sent below act on the focused control and its current cell, so focus, row and
        // column have to be set first.
        UserInput::Focus(dialog.Grid());
        dialog.Grid()->SetRow(CSearchSettingDlg::kFixedRows + 1);
        dialog.Grid()->SetCol(CSearchSettingDlg::kRssiColumn);
        // Enter opens the cell's list, Down takes the next value: from the
        // new radio's " 10" on to " 12".
        for (int guard = 0; dialog.Grid()->GetTextMatrix(3, 1) != " 12" && guard < 30; ++guard) {
            // The cell's text is compared before each pair of keys, so the loop stops once it
            // reads " 12". After 30 passes it gives up instead of hanging, and the check for 12
            // after the command fails.
            UserInput::Key(Qt::Key_Return);
            UserInput::Key(Qt::Key_Down);
        }
        EXPECT_EQ(Group02Rssi(), before) << "the document waits for OK";
        UserInput::Click(dialog.GetDlgItem(IDOK));
    });
    Command(kSearchSetting);
    EXPECT_EQ(Group02Rssi(), 12u);
    EXPECT_TRUE(Doc()->IsModified());

    std::filesystem::create_directory(dir.File("exports"));
    fileDialogs.Answer(dir.File("exports/radio"));
    Command(kExport);
    const std::string exported = TempDir::Read(dir.File("exports/radio.html"));
    const std::size_t table = exported.find("[Search Setting]");
    ASSERT_NE(table, std::string::npos);
    // Rows are numbered from 1 here, so stored index 1 appears as No.2, and the value keeps the
    // leading blank it has in the grid. Searching from the heading passes over a matching pair in
    // an earlier table.
    EXPECT_NE(exported.find("<td>No.2</td>\r\n<td> 12</td>", table), std::string::npos);
}

} // namespace
