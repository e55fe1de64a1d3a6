// The expert scan grid, built hidden as the print and the column fit build
// it: its rows and cells from the image, the columns a radio has, the
// editable colours, the printed grid with its header spans and check
// marks, and what it leaves in the profile.
#include "ScanFixture.h"

#include "groups/scan/CScanSettingDlg.h"
#include "share/program/XmlProfile.h"
#include "ui/grid/GridCellOperations.h"
#include "ui/print/PrintHost.h"

#include <memory>

namespace {

using Model = ScanGridModel;

class ScanGridTest : public ScanFixture {
protected:
    void SetUp() override {
        ScanFixture::SetUp();
        MakeRadio(1, 2, 1);
        SetUsableGroups(8);
        for (int list = 0; list < 33; ++list) {
            ListByte(list, 0) = 0x08; // PRI-2 Scan off, the rest on
            ListByte(list, 1) = 4;    // Select CH
            ListByte(list, 2) = static_cast<std::uint8_t>(list % 8);
            ListByte(list, 3) = 10;
            ListByte(list, 4) = 1;
            ListByte(list, 5) = 0;
            ListByte(list, 6) = 1;
            ListByte(list, 7) = 255;
        }
    }
    void TearDown() override {
        if (grid) {
            grid->DestroyWindow();
            grid.reset();
        }
        ScanFixture::TearDown();
    }
    void MakeRadio(int productType, int displayType, int keyType) {
        image->bytes[kVariantProductTypeOffset] = static_cast<std::uint8_t>(productType);
        SetDisplayType(static_cast<std::uint8_t>(displayType));
        image->bytes[kVariantKeypadOffset] = static_cast<std::uint8_t>(keyType);
    }
    CScanSettingDlg& Build() {
        grid = std::make_unique<CScanSettingDlg>(image);
        CreateScreenWindow(grid.get());
        return *grid;
    }
    std::string Cell(long row, long column) { return grid->Grid()->GetTextMatrix(row, column); }
    bool White(long row, long column) {
        return IsGridCellEnabled(GridCellPainter{grid->Grid()}, row, column);
    }
    std::string Print() {
        std::string html;
        bool more = true;
        grid->GetHtml(html, image, &more, true);
        EXPECT_FALSE(more);
        return html;
    }

    std::unique_ptr<CScanSettingDlg> grid;
};

TEST_F(ScanGridTest, RowsPerGroupThenTheGroupScanWithTheirCells) {
    CScanSettingDlg& dialog = Build();
    EXPECT_EQ(dialog.RowCount(), 8);
    ASSERT_EQ(dialog.Grid()->GetRows(), 2 + 8 + 1);
    EXPECT_EQ(Cell(2, 0), "No.1");
    EXPECT_EQ(Cell(9, 0), "No.8");
    EXPECT_EQ(Cell(10, 0), "Grp SC");
    EXPECT_EQ(Cell(0, 5), "Select CH");
    EXPECT_EQ(Cell(1, 14), "2");

    EXPECT_EQ(Cell(2, Model::kPriCheckTimeColumn), "1.0 sec");
    EXPECT_EQ(Cell(2, Model::kTalkBackColumn), "");
    EXPECT_EQ(Cell(2, Model::kPri2ScanColumn), " - ");
    EXPECT_EQ(Cell(2, Model::kGroupScanColumn), "") << "list rows always show Group Scan on";
    EXPECT_EQ(Cell(4, Model::kRevertColumn), "Select CH");
    EXPECT_EQ(Cell(4, Model::kGroupColumn).substr(0, 7), "Grp03 :");
    EXPECT_EQ(Cell(4, Model::kChannelColumn).substr(0, 6), "CH002 ");
    EXPECT_TRUE(White(4, Model::kGroupColumn));
    EXPECT_EQ(Cell(2, Model::kDisplayColumn), "- SCAN -");
    EXPECT_EQ(Cell(2, Model::kResumeTime1Column), "0.25 sec");
    EXPECT_EQ(Cell(2, Model::kResumeTime2Column), "63.75 sec");
    // The group scan has no Scan Type, PRI-2 Scan or Group Scan, and its
    // Scan Display offers the group scan's choices.
    EXPECT_EQ(Cell(10, Model::kTypeColumn), "");
    EXPECT_EQ(Cell(10, Model::kPri2ScanColumn), "");
    EXPECT_FALSE(White(10, Model::kPri2ScanColumn));
    EXPECT_EQ(Cell(10, Model::kDisplayColumn), "GRP SCAN");
}

TEST_F(ScanGridTest, UnlabelledValuesAndGreyRows) {
    ListByte(0, 3) = 0; // "Disable" is no choice of the grid
    ListByte(1, 1) = 2; // Current CH: no Select CH
    ListByte(2, 6) = 0;
    SetZoneStatus(image, 3, 1);
    Build();
    EXPECT_EQ(Cell(2, Model::kPriCheckTimeColumn), "");
    EXPECT_EQ(Cell(3, Model::kRevertColumn), "Current CH");
    EXPECT_EQ(Cell(3, Model::kGroupColumn), "");
    EXPECT_FALSE(White(3, Model::kGroupColumn));
    EXPECT_TRUE(White(3, Model::kRevertColumn));
    EXPECT_EQ(Cell(4, Model::kResumeTime1Column), "");
    for (long column = 1; column < Model::kColumns; ++column)
        EXPECT_FALSE(White(5, column)) << column;
    EXPECT_EQ(Cell(5, Model::kRevertColumn), "Select CH") << "a grey row still shows its values";
}

TEST_F(ScanGridTest, ColumnsByDisplayAndVariant) {
    const struct {
        int product, display, key;
        bool pri1, scanDisplay;
    } cases[] = {
        {1, 2, 1, true, true},   // variant 1
        {1, 1, 1, false, true},  // variant 1 without a PRI-1 display
        {1, 0, 1, false, false}, // variant 0
        {0, 3, 0, false, false}, // variant 3
        {0, 6, 0, true, true},   // variant 4
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display);
        MakeRadio(c.product, c.display, c.key);
        CScanSettingDlg& dialog = Build();
        EXPECT_FALSE(dialog.IsColumnVisible(Model::kTypeColumn));
        EXPECT_FALSE(dialog.IsColumnVisible(Model::kGroupScanColumn));
        EXPECT_EQ(dialog.IsColumnVisible(Model::kPri1ScanColumn), c.pri1);
        EXPECT_EQ(dialog.IsColumnVisible(Model::kDisplayColumn), c.scanDisplay);
        EXPECT_TRUE(dialog.IsColumnVisible(Model::kPri2ScanColumn));
        EXPECT_EQ(dialog.Grid()->GetProperty(172, {GridVariant(long(Model::kTypeColumn))}).ToBool(), true);
        grid->DestroyWindow();
        grid.reset();
    }
}

TEST_F(ScanGridTest, OneGroupGreysGroupScanAndOffersNoGroupTag) {
    SetUsableGroups(1);
    Build();
    ASSERT_EQ(grid->Grid()->GetRows(), 4);
    EXPECT_FALSE(White(2, Model::kGroupScanColumn));
    EXPECT_EQ(Cell(3, 0), "Grp SC");
    ListByte(0, 0) = 0x80; // Scan Display 2
    grid->DestroyWindow();
    Build();
    EXPECT_EQ(Cell(2, Model::kDisplayColumn), "") << "no Group TAG with one group";
}

// The print marks check cells "v"/"-", leaves the hidden columns out of the
// header with the other spans unchanged, and gives the group scan's PRI-2
// Scan cell "-": it is no check cell of that row.
TEST_F(ScanGridTest, ThePrintedGrid) {
    Build();
    const std::string html = Print();
    EXPECT_NE(html.find("<th colspan=\"1\">[Scan Setting (Expert)]</th>"), std::string::npos) << html;
    EXPECT_NE(html.find("<th rowspan=\"2\">Group</th>"), std::string::npos) << html;
    EXPECT_EQ(html.find("Scan\nType"), std::string::npos);
    EXPECT_EQ(html.find("Group\nScan"), std::string::npos);
    EXPECT_NE(html.find("<th colspan=\"2\">Select CH</th>"), std::string::npos);
    EXPECT_NE(html.find("<th colspan=\"2\">Resume Time</th>"), std::string::npos);
    EXPECT_NE(html.find("<th>Group</th>\n<th>CH</th>"), std::string::npos);
    EXPECT_NE(html.find("<th>1</th>\n<th>2</th>"), std::string::npos);
    // Row No.1: Talk Back v, PRI-1 v, PRI-2 -, Beep v, Edit v.
    const std::size_t first = html.find("<td>No.1</td>");
    ASSERT_NE(first, std::string::npos);
    const std::size_t groupScan = html.find("<td>Grp SC</td>");
    ASSERT_NE(groupScan, std::string::npos);
    const std::string groupRow = html.substr(groupScan, html.find("</tr>", groupScan) - groupScan);
    EXPECT_NE(groupRow.find("<td>v</td>\n<td>-</td>\n<td>v</td>\n<td>v</td>\n<td>GRP SCAN</td>"),
              std::string::npos)
        << groupRow;
    const std::string row1 = html.substr(first, html.find("</tr>", first) - first);
    EXPECT_NE(row1.find("<td>v</td>\n<td>-</td>\n<td>v</td>\n<td>v</td>\n<td>- SCAN -</td>"),
              std::string::npos)
        << row1;
}

TEST_F(ScanGridTest, WidthsAndPlacementGoToItsProfileSection) {
    Build();
    grid->AutoFitColumns();
    grid->DestroyWindow();
    EXPECT_FALSE(GetProfileString("ScanSetting", "Grid_Width", "").empty());
    EXPECT_FALSE(GetProfileString("ScanSetting", "Size", "").empty());
}

} // namespace
