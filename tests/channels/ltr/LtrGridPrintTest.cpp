// The LTR grids on paper: tables of at most 52 rows after the caption, the
// header's merged captions around hidden columns, and the RF grid's rows of
// channels that have a slot.
#include "LtrGridFixture.h"

#include "channels/ltr/CChannelSetting_LTRGrp.h"
#include "channels/ltr/CChannelSetting_LTRRF.h"
#include "data/fields/FieldDescriptor.h"

#include "support/HtmlTables.h"

#include <gtest/gtest.h>

namespace {

// The data rows of each table that has header rows.
std::vector<int> PageRows(const std::string& html) {
    std::vector<int> pages;
    for (const std::string& body : FullWidthTableBodies(html)) {
        // Tables without a borderless cell have no grid header, so subtracting the header rows
        // from them would give a meaningless count.
        if (body.find("class=\"borderless\"") == std::string::npos)
            continue;
        int rows = 0;
        for (std::size_t at = body.find("<tr>"); at != std::string::npos; at = body.find("<tr>", at + 1))
            ++rows;
        pages.push_back(rows - kLtrGridFixedRows);
    }
    return pages;
}

// Runs the print from part 0 until GetHtml clears the flag. The limit of 100 calls turns a print
// that does not end into a failed test instead of a hang.
template <class Pane> std::string PrintAll(Pane& pane, RadioDataImage* image) {
    std::string html;
    pane.printPart = 0;
    bool more = true;
    for (int call = 0; more && call < 100; ++call)
        pane.GetHtml(html, image, &more, false);
    return html;
}

using LtrGroupPrintTest = LtrGridFixture<CChannelSetting_LTRGrp>;
using LtrRfPrintTest = LtrGridFixture<CChannelSetting_LTRRF>;

TEST_F(LtrGroupPrintTest, TwoHundredFiftyRowsPrintInFiveTablesUnderTheCaption) {
    Open();
    const std::string html = PrintAll(pane, image);
    // Four full tables hold 208 rows, which leaves 42 of the 250 for the fifth.
    EXPECT_EQ(PageRows(html), (std::vector<int>{52, 52, 52, 52, 42}));
    EXPECT_EQ(
        html.find("<table width=\"100%\"><colgroup span=\"1\"></colgroup>\n<tr><th colspan=\"1\">[LTR Group "
                  "DATA]</th>"),
        0u);
    EXPECT_NE(html.find("<td>250</td>"), std::string::npos);
}

TEST_F(LtrGroupPrintTest, HiddenColumnsShrinkTheHeaderSpans) {
    Open();
    std::string html = PrintAll(pane, image);
    EXPECT_NE(html.find("colspan=\"3\" class=\"borderless\">TX PWR</th>"), std::string::npos);
    EXPECT_NE(html.find("rowspan=\"2\" class=\"borderless\">TOT</th>"), std::string::npos);
    // Hides columns 9 and 2. TX PWR then spans two columns instead of three, and ID is left with
    // one.
    Grid()->SetProperty(172, {GridVariant(9L)}, GridVariant(true));
    Grid()->SetProperty(172, {GridVariant(2L)}, GridVariant(true));
    html = PrintAll(pane, image);
    EXPECT_NE(html.find("colspan=\"2\" class=\"borderless\">TX PWR</th>"), std::string::npos);
    const std::size_t id = html.find("class=\"borderless\">ID</th>");
    ASSERT_NE(id, std::string::npos);
    // Cuts out the text from the last "<" before the match, which is the opening of the ID cell's
    // own tag, so a colspan on another header cell cannot disturb the check.
    EXPECT_EQ(html.substr(html.rfind('<', id), id - html.rfind('<', id)).find("colspan"), std::string::npos)
        << "ID over TX alone";
}

TEST_F(LtrRfPrintTest, OnlyChannelsWithASlotPrint) {
    image->bytes[4096 + 29] = 8; // 64 channels
    // A flag of 1 takes the slot away from these four channels. Of 64 channels 60 remain, printed
    // as 52 and 8.
    for (int channel : {3, 9, 30, 31})
        SetFlashChannelFlag(image, static_cast<std::uint32_t>(channel), 1);
    Open();
    const std::string html = PrintAll(pane, image);
    EXPECT_EQ(PageRows(html), (std::vector<int>{52, 8}));
    // The printed number is the index plus one, so index 3 would appear as 4.
    EXPECT_EQ(html.find("<td>4</td>"), std::string::npos) << "channel 4 (index 3) has no slot";
    EXPECT_NE(html.find("<td>64</td>"), std::string::npos);
}

} // namespace
