// The result-message and status tables of the transfer dialog, and the
// glide of its progress bar.
#include "serial/jobs/ProgressGlide.h"
#include "serial/plans/TransferResultTable.h"
#include "serial/plans/TransferStatusTable.h"
#include "share/language/StringResources.h"

#include "support/ScriptedMessageBox.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <thread>

namespace {

// String resources as the program's script holds them, for the ids used here.
class StringTable {
public:
    // The loader captures this object's address and looks strings up in m_strings at each call, so
    // the object has to stay in place for as long as strings are asked for. An id that is not in
    // the map makes the loader return false and leaves the caller's text untouched.
    explicit StringTable(std::map<unsigned, std::string> strings) : m_strings(std::move(strings)) {
        SetStringResourceLoader([this](unsigned id, std::string* text) {
            auto found = m_strings.find(id);
            if (found == m_strings.end())
                return false;
            *text = found->second;
            return true;
        });
    }
    // Takes the loader out again, since it would otherwise point into a destroyed map when a later
    // test asks for a string.
    ~StringTable() { SetStringResourceLoader({}); }

private:
    std::map<unsigned, std::string> m_strings;
};

TEST(TransferResultTableTest, HoldsFiftyRowsWithTheirStylesAndCaptions) {
    const auto table = TransferResultTable();
    ASSERT_EQ(table.size(), 50u);
    // Searched in order: 5 stands before 4, and the narrowband question
    // between 19 and 20.
    EXPECT_EQ(table[3].code, 5);
    EXPECT_EQ(table[4].code, 4);
    // The extra row at index 19 is why code 20 stands at index 20 and not one lower.
    EXPECT_EQ(table[19].code, 33026);
    EXPECT_EQ(table[20].code, 20);

    struct Case {
        int code;
        // Message box flags: the low digit picks the buttons and the high one the icon, so 0x44 is
        // the information icon (0x40) with Yes and No (4), and 0x31 the exclamation icon (0x30)
        // with OK and Cancel (1).
        int style;
        unsigned caption;
    };
    const Case cases[] = {
        {1, 0x30, 33690},
        {11, 0x40, 33691},
        {13, 0x44, 33691},
        {20, 0x41, 33693},
        {26, 0x41, 33693},
        {28, 0x30, 33693},
        {33026, 0x31, 33692},
        {39, 0x41, 33694},
        {42, 0x40, 33694},
        {47, 0x30, 33691},
        {kResultRadioRefusedKeptData, 0x30, 33690},
        {kResultRadioRefusedData, 0x30, 33690},
    };
    for (const Case& c : cases) {
        const TransferResultRow* row = FindTransferResult(c.code);
        // Ends the test on a missing row, because the row is dereferenced just below.
        ASSERT_NE(row, nullptr) << c.code;
        EXPECT_EQ(GetResultStyle(c.code), c.style) << c.code;
        EXPECT_EQ(row->captionId, c.caption) << c.code;
    }
    EXPECT_EQ(FindTransferResult(0), nullptr);
    EXPECT_EQ(FindTransferResult(48), nullptr);
    // A code without a row gives -1, as 0 would be a valid style: a plain box with an OK button.
    EXPECT_EQ(GetResultStyle(0), -1);
}

TEST(TransferResultTableTest, MessagesComeFromTheStringResources) {
    StringTable strings({{33711, "Upload is Completed!"},
                         {33691, "HS730"},
                         {33025, "FCC Rule Caution!\n"},
                         {33026, "Do you start downloading them?\n"},
                         {33692, "Download"}});
    EXPECT_EQ(GetResultMessage(11), "Upload is Completed!");
    EXPECT_EQ(GetResultCaption(11), "HS730");
    // This message is joined from two strings, 33025 and then 33026; the code happens to equal the
    // id of the second.
    EXPECT_EQ(GetResultMessage(33026), "FCC Rule Caution!\nDo you start downloading them?\n");
    EXPECT_EQ(GetResultCaption(33026), "Download");
    EXPECT_EQ(GetResultMessage(0), "");
    EXPECT_EQ(GetResultCaption(99), "");
}

TEST(TransferResultTableTest, ShowsAMessageOnlyWhenTheCodeHasOne) {
    StringTable strings({{33702, "Time Out Error"}, {33690, "Error"}});
    ScriptedMessageBox boxes;
    // A single answer is scripted, for the one box expected; the codes without a message must
    // return 0 and leave the request count at 1.
    boxes.answers = {IDOK};
    EXPECT_EQ(ShowResultMessage(2), IDOK);
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].text, "Time Out Error");
    EXPECT_EQ(boxes.requests[0].caption, "Error");
    EXPECT_EQ(boxes.requests[0].style, 0x30u);

    EXPECT_EQ(ShowResultMessage(0), 0);
    EXPECT_EQ(ShowResultMessage(12345), 0);
    EXPECT_EQ(boxes.requests.size(), 1u);
}

TEST(TransferStatusTableTest, KnownCodesHaveTheirOwnStringsAndOthersAnEmptyLine) {
    StringTable strings({{33603, "Now, Uploading... Please Wait."},
                         {33607, "Switch Radio ON,\nthen start preparing for Alignment"}});
    EXPECT_EQ(TransferStatusText(3), "Now, Uploading... Please Wait.");
    EXPECT_EQ(TransferStatusText(7), "Switch Radio ON,\nthen start preparing for Alignment");
    // The string id is 33600 plus the code, so code 3 gives 33603; the codes missing from this
    // list have no string and give 0.
    for (int code : {1, 2, 3, 4, 5, 7, 10, 11, 12})
        EXPECT_EQ(TransferStatusStringId(code), 33600u + static_cast<unsigned>(code));
    for (int code : {0, 6, 8, 9, 13, -777})
        EXPECT_EQ(TransferStatusStringId(code), 0u) << code;
    EXPECT_EQ(TransferStatusText(6), "");
}

TEST(TransferStatusTableTest, SharedStatusTextKeepsAtMost255Characters) {
    SetTransferStatusText(std::string(300, 'x'));
    EXPECT_EQ(GetTransferStatusText(), std::string(255, 'x'));
    // Writer and reader run at once, and each read must give one whole text, never a mix of two.
    // The 255 characters set above are still a valid result until the writer's first store.
    std::thread writer([] {
        for (int i = 0; i < 1000; ++i)
            SetTransferStatusText(i % 2 ? "odd" : "even");
    });
    for (int i = 0; i < 1000; ++i) {
        const std::string text = GetTransferStatusText();
        EXPECT_TRUE(text == "odd" || text == "even" || text == std::string(255, 'x'));
    }
    // Joined before the reset below, so that no late write can replace the empty text; the status
    // text is shared and would otherwise stay set for later tests.
    writer.join();
    SetTransferStatusText("");
}

// Ticks until nothing is pending; the units moved at each tick.
std::vector<int> RunOut(ProgressGlide& glide) {
    std::vector<int> moves;
    // The loop ends only because a tick moves at least one unit while something is pending.
    while (glide.Pending() > 0)
        moves.push_back(glide.Tick());
    return moves;
}

TEST(ProgressGlideTest, GlidesTowardsTheReportedStepsAndSpeedsUpOnceFinished) {
    ProgressGlide glide;
    EXPECT_EQ(glide.Tick(), 0);
    glide.Add(128);
    glide.Add(128);
    glide.Add(128);
    // One step is ten units: 3 * 128 = 384 steps make 3840.
    EXPECT_EQ(glide.Pending(), 3840);
    const std::vector<int> moves = RunOut(glide);
    EXPECT_EQ(moves.front(), 3840 / 3 + 4);
    // The moves add up to exactly what was reported, so the capped last tick neither overshoots
    // nor leaves a rest.
    EXPECT_EQ(std::accumulate(moves.begin(), moves.end(), 0), 3840);
    EXPECT_GE(moves.size(), 13u); // some 0.7 to 0.9 s of a 50 ms timer
    EXPECT_LE(moves.size(), 18u);
    EXPECT_EQ(moves.back(), 3); // the last few units four at a time

    glide.Add(100);
    glide.Finish();
    EXPECT_EQ(glide.Tick(), 1000); // 1000 / 3 + 4 + 999 is more than is left
    EXPECT_EQ(glide.Pending(), 0);

    glide.Add(10);
    glide.Reset();
    EXPECT_EQ(glide.Pending(), 0);
    glide.Add(2);
    // Two steps are 20 units. Were the finished state still set, its extra 999 would move all 20
    // in this tick, so a move of 4 shows that Reset clears the state along with the pending units.
    EXPECT_EQ(glide.Tick(), 4); // not finished any more
}

} // namespace
