// The LTR system information pane: what a stored system shows, what each
// change stores into the record, the controls one setting switches, and
// that showing a system changes nothing.
#include "LtrPaneFixture.h"

#include "data/image/RadioImageHolder.h"
#include "groups/ltr/LtrSystemBindingTable.h"
#include "platform/win/testing/Screenshot.h"
#include "share/language/LanguageTable.h"
#include "support/TableRows.h"
#include "support/UserText.h"

#include <QApplication>
#include <QWidget>

#include <cstring>

namespace {

constexpr int kSystem = 2;

// Systems 0-3 start with every field 0.
class LtrSystemInfoTest : public LtrPaneFixture {
protected:
    void SetUp() override {
        LtrPaneFixture::SetUp();
        std::memset(&Record(0, 0), 0, 4 * 32);
    }
};

// A copy of the image to compare with after the pane has run.
RadioImageHolder CopyOf(const RadioDataImage* image) {
    RadioImageHolder copy;
    std::memcpy(copy.Image()->bytes, image->bytes, sizeof(image->bytes));
    return copy;
}

bool Same(const RadioDataImage* a, const RadioDataImage* b) {
    return std::memcmp(a->bytes, b->bytes, sizeof(a->bytes)) == 0;
}

TEST_F(LtrSystemInfoTest, AStoredSystemShowsItsValuesAndShowingItChangesNothing) {
    Record(kSystem, 0) = 0x00;  // interconnect Enable, power-high flag clear
    Record(kSystem, 3) = 0x80;  // power high 2 (hidden by the flag), low 0
    Record(kSystem, 4) = 200;   // hang time
    Record(kSystem, 5) = 254;   // fade time
    Record(kSystem, 6) = 0xC0;  // deviation wide 3
    Record(kSystem, 16) = 0x20; // data rise 2, scan words 0
    Record(kSystem, 17) = 0xE5; // disconnect code 14, speed 5
    Record(kSystem, 18) = 25;   // revert CH without a row
    Record(kSystem, 19) = 255;  // universal ID list
    Record(kSystem, 20) = 0x20; // decode LED mode 2, colour 0
    const RadioImageHolder before = CopyOf(image);
    OpenSystem(kSystem);

    const std::pair<int, std::string> shown[] = {
        {2310, "3"},         {2301, "5"},         {2309, "*"},    {2103, "-"},       {2104, "High"},
        {2105, "10.00 sec"}, {2106, "127.0 sec"}, {2110, "High"}, {2109, "10 msec"}, {2116, "500 msec"},
        {2117, ""},          {2118, "Disable"},   {2119, "OFF"},  {2120, "------"},  {2107, "Enable"},
    };
    for (const auto& [id, text] : shown)
        EXPECT_EQ(TextOf(id), text) << id;
    EXPECT_FALSE(Enabled(2120));
    EXPECT_FALSE(Enabled(2310));
    EXPECT_TRUE(Same(image, before.Image())) << "showing a system stores nothing";

    // Decode LED Mode "------" (0) is shown without writing a colour.
    Record(kSystem, 20) = 0x00;
    const RadioImageHolder modeNone = CopyOf(image);
    OpenSystem(kSystem);
    EXPECT_EQ(TextOf(2119), "------");
    EXPECT_EQ(TextOf(2120), "------");
    EXPECT_TRUE(Same(image, modeNone.Image()));
    ASSERT_TRUE(Screenshot::Save(system.get(), ::testing::TempDir() + "hs730_ltr_system_pane.png"));
}

// A system nobody set up (its record erased, as on every new document):
// the values of whole erased bytes show blank, or as their list's word for
// none, its ID ranges are off, and they stay erased until the user sets
// them; the values of a few bits show as they read.
TEST_F(LtrSystemInfoTest, AnErasedSystemShowsNoErasedByteAndKeepsItsBytesUntilSet) {
    std::memset(&Record(kSystem, 0), 0xFF, 32);
    const RadioImageHolder before = CopyOf(image);
    OpenSystem(kSystem);
    const std::pair<int, std::string> shown[] = {
        {2105, ""}, {2106, ""},        {2302, ""},   {2303, ""},   {2305, ""},        {2306, ""},
        {2308, ""}, {2118, "Disable"}, {2301, "20"}, {2304, "15"}, {2107, "Disable"},
    };
    for (const auto& [id, text] : shown)
        EXPECT_EQ(TextOf(id), text) << id;
    for (int check : {2204, 2206})
        EXPECT_EQ(system->IsDlgButtonChecked(check), BST_UNCHECKED) << check;
    for (int id : {2302, 2303, 2304, 2305, 2306, 2307})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Same(image, before.Image())) << "showing a system stores nothing";

    // Another setting stored, and an erased edit left without a number.
    Choose(2101, "0");
    Choose(2107, "Enable");
    UserInput::Focus(Control(2308));
    UserInput::Key(Qt::Key_Tab);
    EXPECT_EQ(TextOf(2308), "");
    EXPECT_EQ(Record(kSystem, 9) >> 7, 0);
    for (int byte : {4, 5, 10, 11, 12, 13, 14, 19})
        EXPECT_EQ(Record(kSystem, byte), 0xFF) << "byte " << byte << " stays erased";

    TypeAndLeave(2308, "7");
    EXPECT_EQ(Record(kSystem, 10), 7);
    Choose(2105, "12.75 sec");
    EXPECT_EQ(TextOf(2105), "12.75 sec") << "the longest time chosen shows";
    EXPECT_EQ(Record(kSystem, 4), 255);
    UserInput::Click(Control(2204));
    UserInput::ProcessEvents();
    EXPECT_EQ((std::vector<int>{Record(kSystem, 11), Record(kSystem, 12)}), (std::vector<int>{1, 1}));
    EXPECT_EQ(TextOf(2302), "1");
}

TEST_F(LtrSystemInfoTest, EditsAreClampedAndStoredAsTheRecordHoldsThem) {
    OpenSystem(kSystem);
    TypeAndLeave(2301, "25");
    EXPECT_EQ(TextOf(2301), "20");
    EXPECT_EQ(Record(kSystem, 16) & 0x0F, 15);

    // An emptied edit takes its minimum; a text that is no digit label stores 0.
    UserInput::Type(Control(2308), "");
    UserInput::Key(Qt::Key_Backspace);
    UserInput::Key(Qt::Key_Tab);
    EXPECT_EQ(TextOf(2308), "1");
    EXPECT_EQ(Record(kSystem, 10), 1);
    Record(kSystem, 17) = 0x70;
    OpenSystem(kSystem);
    EXPECT_EQ(TextOf(2309), "7");
    PutUserText(Control(2309), "Z");
    system->StoreToImage();
    EXPECT_EQ(Record(kSystem, 17) >> 4, 0);
}

TEST_F(LtrSystemInfoTest, IdRangesFollowTheirCheckBoxesAndTheStopFollowsTheStart) {
    Record(kSystem, 11) = 100;
    Record(kSystem, 12) = 50;
    Record(kSystem, 15) = 0x30;
    OpenSystem(kSystem);
    EXPECT_EQ(system->IsDlgButtonChecked(2204), BST_CHECKED);
    UserInput::Focus(Control(2302));
    UserInput::Key(Qt::Key_Tab);
    EXPECT_EQ(Record(kSystem, 12), 50) << "a focus passing through stores nothing";
    TypeAndLeave(2302, "90");
    EXPECT_EQ(TextOf(2303), "90");
    EXPECT_EQ((std::vector<int>{Record(kSystem, 11), Record(kSystem, 12)}), (std::vector<int>{90, 90}));

    UserInput::Click(Control(2204));
    UserInput::ProcessEvents();
    EXPECT_EQ((std::vector<int>{Record(kSystem, 11), Record(kSystem, 12), Record(kSystem, 15) >> 4}),
              (std::vector<int>{0, 0, 0}));
    for (int id : {2302, 2303, 2304})
        EXPECT_FALSE(Enabled(id)) << id;

    UserInput::Click(Control(2204));
    UserInput::ProcessEvents();
    EXPECT_EQ((std::vector<int>{Record(kSystem, 11), Record(kSystem, 12)}), (std::vector<int>{1, 1}));
    for (int id : {2302, 2303, 2304})
        EXPECT_TRUE(Enabled(id)) << id;
}

TEST_F(LtrSystemInfoTest, DecodeLedModeAndColourAreStoredTogether) {
    Record(kSystem, 20) = 0x12; // mode 1, colour 2
    OpenSystem(kSystem);
    EXPECT_EQ(TextOf(2120), "Green");
    Choose(2119, "OFF");
    EXPECT_EQ(Record(kSystem, 20) & 0x73, 0x10) << "OFF is mode 1 with colour 0";
    EXPECT_EQ(TextOf(2120), "------");
    EXPECT_FALSE(Enabled(2120));

    // A mode chosen after "------" lights yellow, and shows it, so the
    // system reads back as the mode chosen rather than as OFF.
    Choose(2119, "------");
    EXPECT_EQ(Record(kSystem, 20) & 0x73, 0x00);
    Choose(2119, "Flash(S)");
    EXPECT_EQ(Record(kSystem, 20) & 0x73, 0x23);
    EXPECT_EQ(TextOf(2120), "Yellow");
    EXPECT_TRUE(Enabled(2120));
    Choose(2120, "Red");
    EXPECT_EQ(Record(kSystem, 20) & 0x73, 0x21);
    OpenSystem(kSystem);
    EXPECT_EQ(TextOf(2119), "Flash(S)");
    EXPECT_EQ(TextOf(2120), "Red");
}

TEST_F(LtrSystemInfoTest, InterconnectDisableSwitchesOffItsElevenControls) {
    Record(kSystem, 20) = 0x13;
    OpenSystem(kSystem);
    Choose(2107, "Disable");
    EXPECT_EQ(Record(kSystem, 0) >> 6, 3);
    ASSERT_EQ(LtrInterconnectControls().size(), kLtrInterconnectControls);
    for (int id : LtrInterconnectControls())
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(2301));
    Choose(2107, "RX Only");
    for (int id : LtrInterconnectControls())
        EXPECT_TRUE(Enabled(id)) << id;

    // The colour stays off while the mode has none.
    Choose(2119, "OFF");
    Choose(2107, "Disable");
    Choose(2107, "Enable");
    EXPECT_FALSE(Enabled(2120));
}

TEST_F(LtrSystemInfoTest, AValueWithoutARowIsKeptUntilTheUserChoosesOne) {
    Record(kSystem, 18) = 0xE0 | 25; // revert CH 25, with the byte's other bits
    Record(kSystem, 19) = 40;        // universal ID list without a row
    Record(kSystem, 20) = 0x62;      // decode LED mode 6 (no row), colour 2
    OpenSystem(kSystem);
    EXPECT_EQ(TextOf(2117), "");
    EXPECT_EQ(TextOf(2118), "");
    EXPECT_EQ(TextOf(2119), "");
    UserInput::Click(Control(2209)); // Call Alert stores at once
    UserInput::ProcessEvents();
    EXPECT_EQ(Record(kSystem, 20), 0x80 | 0x62) << "Call Alert stored, the LED mode and colour kept";
    Choose(2102, "2.5 min");
    EXPECT_EQ(Record(kSystem, 1) >> 4, 5);
    EXPECT_EQ(Record(kSystem, 18), 0xE0 | 25);
    EXPECT_EQ(Record(kSystem, 19), 40);
    Choose(2117, "CH-03");
    EXPECT_EQ(Record(kSystem, 18), 0xE0 | 2);
    Choose(2103, "L2");
    EXPECT_EQ(Record(kSystem, 0) & 0x04, 0x04) << "a power is chosen: the flag is set";
    EXPECT_EQ(Record(kSystem, 3) >> 6, 2);
}

TEST_F(LtrSystemInfoTest, WithoutASystemEveryControlIsEmptyAndNothingIsStored) {
    Record(0, 16) = 0x05;
    const RadioImageHolder before = CopyOf(image);
    OpenSystem(-1);
    ASSERT_GT(LtrSystemBindingTable().size(), kLtrInterconnectControls)
        << "the interconnect controls and more";
    for (const LtrSystemBinding& row : LtrSystemBindingTable()) {
        EXPECT_FALSE(Enabled(row.controlId)) << row.controlId;
        if (row.kind != LtrSystemControlKind::Check) {
            EXPECT_EQ(TextOf(row.controlId), "") << row.controlId;
        }
    }
    system->StoreToImage();
    EXPECT_TRUE(Same(image, before.Image()));
}

TEST_F(LtrSystemInfoTest, F2AndF4StepTheGroupAndHelpFollowsTheFocus) {
    OpenSystem(kSystem);
    UserInput::Focus(Control(2308));
    UserInput::Key(Qt::Key_F2);
    UserInput::Key(Qt::Key_F4);
    EXPECT_EQ(chosen.steps, (std::vector<std::pair<int, int>>{{+1, 1}, {-1, 0}}));
    ASSERT_FALSE(host.help.empty());
    EXPECT_EQ(host.help.back(), MakeRid(0, 638, 2308));

    // Enter in a combo opens its list, as F4 does elsewhere, and steps nothing.
    Control(2105)->SetFocus();
    UserInput::ProcessEvents();
    UserInput::Key(Qt::Key_Return);
    EXPECT_TRUE(UserInput::WaitUntil([] { return QApplication::activePopupWidget() != nullptr; }));
    EXPECT_EQ(chosen.steps.size(), 2u);
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

} // namespace
