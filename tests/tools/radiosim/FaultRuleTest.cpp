/*
 * Checks how the text of a fault becomes a rule, and which requests a schedule then lets that rule
 * strike. The schedule tests build their rules with Parse as well, so a change in the text form
 * shows up in both halves. A schedule keeps count of the skips and strikes already used, so the
 * order and number of calls in those tests is part of what they check.
 */
#include "tools/radiosim/link/FaultRule.h"
#include "tools/radiosim/link/FaultSchedule.h"

#include <gtest/gtest.h>

namespace {

TEST(FaultRuleTest, ParsesEveryKindAndSetting) {
    FaultRule rule;
    std::string error;
    ASSERT_TRUE(FaultRule::Parse("nak:cmd=F3:id=24:skip=2:times=3", rule, error)) << error;
    EXPECT_EQ(rule.kind, FaultKind::Nak);
    EXPECT_EQ(rule.command, 0xF3);
    EXPECT_EQ(rule.id, 24);
    EXPECT_EQ(rule.skip, 2u);
    EXPECT_EQ(rule.times, 3u);

    // The same rule is parsed into again on purpose. It still holds id 24 and times 3 from before,
    // so the missing id and kAlways below show that Parse replaces the whole rule instead of
    // merging into it.
    ASSERT_TRUE(FaultRule::Parse("slow:cmd=0xf4:ms=3000", rule, error)) << error;
    EXPECT_EQ(rule.kind, FaultKind::Slow);
    EXPECT_EQ(rule.command, 0xF4);
    EXPECT_EQ(rule.milliseconds, 3000u);
    EXPECT_FALSE(rule.id.has_value());
    EXPECT_EQ(rule.times, FaultRule::kAlways);

    ASSERT_TRUE(FaultRule::Parse("cut:after=100:times=always", rule, error)) << error;
    EXPECT_EQ(rule.cutAfter, 100u);
    // Position 0 is a real setting, the first byte, and must not be taken for "not set".
    ASSERT_TRUE(FaultRule::Parse("dropbyte:at=0", rule, error)) << error;
    EXPECT_EQ(rule.byteAt, 0u);
    for (const char* kind : {"noanswer", "badsum", "badecho", "nopoweron"}) {
        ASSERT_TRUE(FaultRule::Parse(kind, rule, error)) << kind;
        EXPECT_STREQ(FaultRule::KindName(rule.kind), kind);
    }
}

TEST(FaultRuleTest, RejectsWhatItCannotUseWithAReason) {
    struct Case {
        const char* spec;
        const char* reason;
    };
    // The command is read as hex with or without 0x, so cmd=100 means 256 and no longer fits a
    // byte. The trailing colon in "nak:" counts as one empty setting and is refused.
    const Case cases[] = {
        {"lost", "unknown fault kind 'lost' in 'lost'"},
        {"", "unknown fault kind '' in ''"},
        {"nak:cmd=G1", "bad value 'G1' for cmd in 'nak:cmd=G1'"},
        {"nak:cmd=100", "bad value '100' for cmd in 'nak:cmd=100'"},
        {"nak:times=0", "bad value '0' for times in 'nak:times=0'"},
        {"nak:id=-1", "bad value '-1' for id in 'nak:id=-1'"},
        {"nak:ms=5", "'ms=5' is not a setting of a nak fault in 'nak:ms=5'"},
        {"nak:id", "'id' is not a setting of a nak fault in 'nak:id'"},
        {"nak:", "'' is not a setting of a nak fault in 'nak:'"},
        {"nopoweron:cmd=F3", "'cmd=F3' is not a setting of a nopoweron fault in 'nopoweron:cmd=F3'"},
        {"slow:cmd=F3", "a slow fault needs ms=N in 'slow:cmd=F3'"},
    };
    for (const Case& c : cases) {
        FaultRule rule;
        // A marker that none of the specs sets, so that a half-finished parse writing into the
        // caller's rule would be noticed.
        rule.skip = 7;
        std::string error;
        EXPECT_FALSE(FaultRule::Parse(c.spec, rule, error)) << c.spec;
        EXPECT_EQ(error, c.reason);
        EXPECT_EQ(rule.skip, 7u); // untouched
    }
}

RequestRecord Request(std::uint8_t command, int id) {
    RequestRecord record;
    record.command = command;
    record.id = id;
    return record;
}

TEST(FaultScheduleTest, StrikesMatchingRequestsAfterSkipForTimes) {
    FaultRule rule;
    std::string error;
    ASSERT_TRUE(FaultRule::Parse("nak:cmd=F3:id=3:skip=1:times=2", rule, error));
    FaultSchedule schedule;
    schedule.Add(rule);
    std::vector<std::size_t> struck;
    // Each pass adds two entries, id 4 and then id 3. With skip=1 and times=2 the id 3 request
    // passes in pass 0, is struck in passes 1 and 2 (entries 3 and 5) and passes from then on. If
    // the id 4 requests used up the skip, the first strike would already come at entry 1.
    for (int i = 0; i < 6; ++i) {
        struck.push_back(schedule.Strike(Request(0xF3, 4)).size()); // never matches
        struck.push_back(schedule.Strike(Request(0xF3, 3)).size());
    }
    EXPECT_EQ(struck, (std::vector<std::size_t>{0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(schedule.WithholdPowerOn());
}

TEST(FaultScheduleTest, PowerOnIsWithheldPerSession) {
    FaultRule rule;
    std::string error;
    ASSERT_TRUE(FaultRule::Parse("nopoweron:times=2", rule, error));
    FaultSchedule schedule;
    schedule.Add(rule);
    // A request neither meets a nopoweron rule nor uses up one of its two times, as the next two
    // calls show.
    EXPECT_TRUE(schedule.Strike(Request(0xF3, 3)).empty());
    // Asking is what counts: each call that returns true spends one of the rule's times, so the
    // third gets false.
    EXPECT_TRUE(schedule.WithholdPowerOn());
    EXPECT_TRUE(schedule.WithholdPowerOn());
    EXPECT_FALSE(schedule.WithholdPowerOn());
}

} // namespace
