// The SDL1200 ID edit: F is the wildcard digit only flag A lets through,
// flag A turns a leading E into D, flag B widens the range to FFFF.
#include "EditFixture.h"

#include "ui/edits/HEditSDL1200ID.h"

#include "support/UserText.h"

namespace {

class EditSdl1200IdTest : public EditFixture {
protected:
    HEditSDL1200ID& OpenId(bool flagA, bool flagB) {
        auto edit = std::make_unique<HEditSDL1200ID>();
        edit->SetFlagA(flagA);
        edit->SetFlagB(flagB);
        return Open(std::move(edit), Format(kCharModeSdl1200Id, 4, 0, 0xFFF));
    }
};

struct IdCase {
    bool flagA;
    bool flagB;
    const char* text;
    const char* expected;
};

TEST_F(EditSdl1200IdTest, LeavingTheFieldAppliesTheIdRule) {
    const IdCase cases[] = {
        {true, false, "E12", "D12"},    // the leading E of a wildcard ID becomes D
        {true, false, "F12", "F12"},    // F stays where the wildcard is allowed
        {true, false, "1E2", "1E2"},    // only a leading E changes
        {false, false, "1F2", ""},      // no wildcard: an ID holding F is dropped
        {false, false, "e12", "E12"},   // upper-cased
        {false, false, "E000", "0FFF"}, // clamped to the edit's own range
        {false, true, "E000", "E000"},  // flag B: up to FFFF
        {false, true, "FFFF", "FFFF"},  {false, false, "", ""},
    };
    for (const IdCase& c : cases) {
        HEditSDL1200ID& edit = OpenId(c.flagA, c.flagB);
        PutUserText(&edit, c.text);
        LeaveEdit();
        EXPECT_EQ(edit.GetWindowText(), c.expected) << c.text << " A " << c.flagA << " B " << c.flagB;
        // The range and char mode the rule borrows are the edit's own again.
        EXPECT_EQ(edit.GetFormat().max, 0xFFF);
        EXPECT_EQ(edit.GetFormat().charMode, kCharModeSdl1200Id);
    }
}

TEST_F(EditSdl1200IdTest, OnlyFlagALetsFBeTyped) {
    OpenId(true, false);
    EXPECT_EQ(Typed("fA9g"), "fA9");
    OpenId(false, false);
    EXPECT_EQ(Typed("fA9gF"), "A9");
}

} // namespace
