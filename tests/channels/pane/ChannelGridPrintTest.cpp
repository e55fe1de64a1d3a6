// The channel grid in the printed document: pages of the channels in use,
// each in two tables of columns, the columns that print, the cells of a
// row, the header captions, and a print that leaves the grid on screen as it
// was.
#include "ChannelListFixture.h"
#include "MixedChannelImage.h"

#include "ui/print/PrintDocument.h"
#include "ui/print/PrintHost.h"

#include "support/HtmlTables.h"

namespace {

class ChannelGridPrintTest : public ChannelListFixture {
protected:
    void SetUp() override {
        ChannelListFixture::SetUp();
        RegisterPrintScreen(PrintListScreen::ChannelGrid,
                            [](RadioDataImage* image) -> PrintableScreen* { return new ChannelList(image); });
    }
    void TearDown() override {
        RegisterPrintScreen(PrintListScreen::ChannelGrid, {});
        ChannelListFixture::TearDown();
    }
    // The document of a copy of the image, as the main window prints it.
    std::string Document() {
        RadioImageHolder copy(holder);
        return BuildPrintDocument(copy.Image());
    }
    // Only the columns of these groups shown (with CH No., which always is).
    static void ShowOnly(std::initializer_list<int> commands) {
        for (ChannelColumnGroup& group : ChannelColumnVisibility())
            group.visible = std::find(commands.begin(), commands.end(), group.command) != commands.end();
    }
    static void SetInUse(RadioDataImage* image, int channel, bool inUse) {
        ChannelDATA(image, channel, nullptr).SetInUse(inUse ? 1 : 0);
    }
};

// The data rows of each table with header rows (two tables a page).
std::vector<int> PageRows(const std::string& html) {
    std::vector<int> pages;
    for (const std::string& body : FullWidthTableBodies(html)) {
        if (body.find("class=\"borderless\"") == std::string::npos)
            continue;
        int rows = 0;
        for (std::size_t at = body.find("<tr>"); at != std::string::npos; at = body.find("<tr>", at + 1))
            ++rows;
        pages.push_back(rows - kChannelGridHeaderRows);
    }
    return pages;
}

std::string Row(std::initializer_list<const char*> cells) {
    std::string row = "<tr>";
    for (const char* cell : cells)
        row.append("<td>").append(cell).append("</td>\n");
    return row + "</tr>\n";
}

TEST_F(ChannelGridPrintTest, PagesOfTheChannelsInUse) {
    MakeMixedChannels(image, 40);
    for (int channel = 0; channel < 40; ++channel)
        SetInUse(image, channel, channel % 4 != 1); // 30 in use
    const std::string document = Document();
    EXPECT_EQ(PageRows(document), (std::vector<int>{25, 25, 5, 5}));
    // Caption, then a page break between the pages; the document ends with the grid.
    EXPECT_NE(
        document.find("<table width=\"100%\"><colgroup span=\"1\"></colgroup>\n<tr><th colspan=\"1\">[CH "
                      "DATA]</th>\n</tr>\n</table>\n<table width=\"100%\">"),
        std::string::npos);
    EXPECT_NE(document.find("</table>\n</div>\n<div class=\"footer\"></div>\n</div>\n<div "
                            "class=\"container\"><div class=\"full\"><table width=\"100%\">"),
              std::string::npos);
    const std::string end = "</table>\n</div>\n</div>\n</body>\n</html>\n";
    EXPECT_EQ(document.substr(document.size() - end.size()), end);

    for (ChannelColumnGroup& group : ChannelColumnVisibility())
        if (group.command == 33406) // TAG
            group.visible = 0;
    EXPECT_EQ(PageRows(Document()), (std::vector<int>{26, 26, 4, 4}));

    for (int channel = 0; channel < 40; ++channel)
        SetInUse(image, channel, false);
    EXPECT_EQ(PageRows(Document()), (std::vector<int>{0, 0}));
}

TEST_F(ChannelGridPrintTest, CellsOfAPrintedRow) {
    MakeMixedChannels(image, 8);
    // The channels of this image share one tag; '&' is no tag character.
    ChannelDATA(image, 2, nullptr).SetTag("<B>&");
    SetField(kField_ChannelTa, 0, 0); // TA allowed (checked) on a simplex channel
    SetInUse(image, 1, false);
    // TAG, Frequency, Sub Audio, SC and TA.
    ShowOnly({33406, 33407, 33413, 33418, 33426});
    const std::string document = Document();
    // The page's first table holds CH No. and the columns up to Sub Audio,
    // its second CH No. and the columns from Signaling on.
    const std::string number = "<tr><th  rowspan=\"2\" class=\"borderless\">CH<BR>No.</th>\n";
    const std::string firstHeader =
        number + "<th  rowspan=\"2\" class=\"borderless\">TAG</th>\n"
                 "<th  colspan=\"2\" class=\"borderless\">Frequency</th>\n"
                 "<th  colspan=\"2\" class=\"borderless\">Sub Audio</th>\n</tr>\n"
                 "<tr><th  class=\"borderless\">RX</th>\n<th  class=\"borderless\">TX</th>\n"
                 "<th  class=\"borderless\">Dec</th>\n<th  class=\"borderless\">Enc</th>\n</tr>\n";
    const std::string secondHeader = number +
                                     "<th  rowspan=\"2\" class=\"borderless\">SC</th>\n"
                                     "<th  rowspan=\"2\" class=\"borderless\">TA</th>\n</tr>\n<tr></tr>\n";
    const std::string tag = "&lt;B&gt;     ";
    // CH 1: digital (no sub audio), simplex with TA checked; CH 2 not in
    // use; CH 3: analogue duplex; CH 6: digital in direct mode, its TX locked.
    const std::string firstRows = Row({"1", tag.c_str(), "146.00000", "146.00000", "&nbsp;", "&nbsp;"}) +
                                  Row({"3", tag.c_str(), "146.02500", "146.62500", "C-67.0", "C-67.0"});
    const std::string secondRows = Row({"1", "v", "&nbsp;"}) + Row({"3", "v", "v"});
    const std::size_t first = document.find(firstHeader + firstRows);
    ASSERT_NE(first, std::string::npos) << document;
    const std::size_t second = document.find("<p></p>\n<table width=\"100%\">" + secondHeader + secondRows);
    EXPECT_GT(second, first) << document;
    EXPECT_NE(document.find(Row({"6", tag.c_str(), "146.06250", "&nbsp;", "&nbsp;", "&nbsp;"})),
              std::string::npos);
    EXPECT_NE(document.find(Row({"6", "v", "v"})), std::string::npos);
}

TEST_F(ChannelGridPrintTest, ColumnsLeftOutOfEveryPrint) {
    MakeMixedChannels(image, 4);
    const std::string document = Document();
    for (const char* caption : {">CH\nInfo<", ">ANI<", ">TOT<", ">HPF<", ">SPL<"})
        EXPECT_EQ(document.find(caption), std::string::npos) << caption;
    EXPECT_NE(document.find(">Frequency<"), std::string::npos);
}

TEST_F(ChannelGridPrintTest, PrintingLeavesTheGridOnScreenAsItWas) {
    MakeMixedChannels(image, 40);
    Open();
    host.position = {5, 6, 2, 3};
    const std::array<int, kChannelGridColumns + 1> checks = ListCheckBoxColumns();
    auto checkTexts = [&] {
        std::vector<std::string> texts;
        for (int channel = 0; channel < 40; ++channel)
            for (const int* column = checks.data(); *column != -1; ++column)
                texts.push_back(Text(channel, *column));
        return texts;
    };
    const std::vector<std::string> before = checkTexts();
    const std::size_t helpReports = host.help.size();
    EXPECT_NE(Document().find("<td>v</td>"), std::string::npos);
    EXPECT_EQ(checkTexts(), before);
    EXPECT_EQ(g_ChannelGridCellState.Grid(), Grid()) << "the cell state went with the printed grid";
    EXPECT_EQ(host.position, (std::array<int, 4>{5, 6, 2, 3}));
    EXPECT_EQ(host.help.size(), helpReports);
    EXPECT_EQ(g_PrintHostWnd->GetWindow(GW_CHILD), nullptr) << "the printed pane's window stayed";
}

} // namespace
