// DMR contacts and RX group lists, and the option tables of contacts and
// text messages.
#include "data/digital/ContactQueries.h"

#include "data/digital/TextMessages.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/image/RadioImageHolder.h"
#include "data/image/TagNames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Checks the contact queries, the removal of a contact from the RX group lists, and the option
// tables built from contacts and messages. The helpers write contact records, list entries and tag
// texts straight into the image, and the tests compare what the queries make of them. SetUp
// empties the tags and lists, since a zeroed entry would name the first contact. Contact records
// and option keys count from 0, while labels and the removal call count from 1.
class ContactQueries : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(holder.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
        for (int g = 0; g < 32; ++g)
            for (int k = 0; k < 16; ++k)
                SetEntry(g, k, 0xFFFF);
    }
    // Contact n: call ID, TX ID type and custom tag number.
    void SetContact(int n, std::uint32_t id, std::uint8_t type, std::uint16_t tag) {
        std::uint8_t* record = image->bytes + 125408 + 8 * n;
        std::memcpy(record, &id, 4);
        record[4] = type;
        record[6] = static_cast<std::uint8_t>(tag);
        record[7] = static_cast<std::uint8_t>(tag >> 8);
    }
    void SetEntry(int g, int k, std::uint16_t value) {
        std::uint8_t* entry = image->bytes + 214912 + 32 * g + 2 * k;
        entry[0] = static_cast<std::uint8_t>(value);
        entry[1] = static_cast<std::uint8_t>(value >> 8);
    }
    std::uint16_t Entry(int g, int k) const {
        const std::uint8_t* entry = image->bytes + 214912 + 32 * g + 2 * k;
        return static_cast<std::uint16_t>(entry[0] | entry[1] << 8);
    }
    void SetTag(int tag, const std::string& text) {
        SetCustomTagText(image, tag, reinterpret_cast<const std::uint8_t*>(text.data()),
                         static_cast<int>(text.size()));
    }

    RadioImageHolder holder;
    RadioDataImage* image = holder.Image();
};

TEST_F(ContactQueries, GroupCallNeedsAContactOfTypeZeroWithAnId) {
    struct Case {
        std::uint16_t contact;
        std::uint32_t id;
        std::uint8_t type;
        bool groupCall;
        bool inUse;
    };
    // A contact is in use when its ID is neither 0 nor 0xFFFFFFFF and its type is valid: type 1
    // counts, type 3 does not. A group call needs type 0 as well.
    for (const Case& c : {Case{5, 1234, 0, true, true}, Case{5, 1234, 1, false, true},
                          Case{5, 1234, 3, false, false}, Case{5, 0, 0, false, false},
                          Case{5, 0xFFFFFFFF, 0, false, false}, Case{128, 1234, 0, false, false}}) {
        // There are 128 contacts: 125408 + 8 * 128 = 126432 is where the channel records begin, so
        // writing contact 128 would overwrite channel 0.
        if (c.contact < 128)
            SetContact(c.contact, c.id, c.type, 0xFFFF);
        SetChannelContactNo(image, 9, c.contact);
        EXPECT_EQ(IsChannelContactGroupCall(9, image), c.groupCall)
            << c.contact << " " << c.id << " " << int(c.type);
        EXPECT_EQ(IsContactInUse(image, c.contact), c.inUse)
            << c.contact << " " << c.id << " " << int(c.type);
    }
    EXPECT_FALSE(IsChannelContactGroupCall(9, nullptr));
}

// The entries are emptied in place and nothing moves up, so a list may have gaps. Unlike the
// look-up in the next test, removal also covers entry 15.
TEST_F(ContactQueries, RemovingAContactEmptiesItsEntries) {
    SetEntry(0, 0, 6);
    SetEntry(0, 15, 6);
    SetEntry(31, 3, 6);
    SetEntry(4, 2, 7);
    RemoveContactFromRxGroups(7, image); // contact 7 is entry value 6
    EXPECT_EQ(Entry(0, 0), 0xFFFF);
    EXPECT_EQ(Entry(0, 15), 0xFFFF);
    EXPECT_EQ(Entry(31, 3), 0xFFFF);
    EXPECT_EQ(Entry(4, 2), 7);
}

TEST_F(ContactQueries, ListExistsWithALowEntryAmongTheFirstFifteen) {
    EXPECT_FALSE(HasLowEntry(3, image));
    SetEntry(3, 15, 1);
    EXPECT_FALSE(HasLowEntry(3, image)) << "entry 15 is not looked at";
    // Low means up to and including 32: 33 does not count, 32 does. List 32 is past the last one
    // and gives false.
    SetEntry(3, 14, 33);
    EXPECT_FALSE(HasLowEntry(3, image));
    SetEntry(3, 14, 32);
    EXPECT_TRUE(HasLowEntry(3, image));
    EXPECT_FALSE(HasLowEntry(32, image));
}

// The number is the contact index plus 1, left-aligned in three columns, and the tag is cut or
// padded to 8. Tag number 3968 selects no text and leaves the tag blank.
TEST_F(ContactQueries, ContactLabelShowsTheTagInEightCharacters) {
    SetContact(0, 100, 0, 40);
    SetTag(40, "ALPHA");
    SetContact(1, 101, 0, 41);
    SetTag(41, "BRAVOCHARLIE");
    SetContact(11, 102, 0, 3968);
    std::string text;
    FormatContactLabel(image, &text, 0);
    EXPECT_EQ(text, "1  :ALPHA   ");
    FormatContactLabel(image, &text, 1);
    EXPECT_EQ(text, "2  :BRAVOCHA");
    FormatContactLabel(image, &text, 11);
    EXPECT_EQ(text, "12 :        ");
}

TEST_F(ContactQueries, DisableRowThenContactRowsUpToTheLimit) {
    SetContact(0, 100, 0, 40);
    SetTag(40, "ALPHA");
    SetContact(2, 100, 0, 3968);
    const OptionTable source = {{0, "a", "base0"}, {2, "b", "base2"}, {5, "c", "base5"}, {-1, "", ""}};
    OptionTable table;
    // The limit and the return value count contact rows only, so two rows make a table of four
    // with the Disable row and the end row. Disable borrows the base text of the first source row.
    EXPECT_EQ(BuildOptionTableWithDisable(&table, source.data(), 2, image), 2);
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[0].key, 0xFFFF);
    EXPECT_EQ(table[0].label, "Disable");
    EXPECT_EQ(table[0].baseText, "base0");
    EXPECT_EQ(table[1].label, "1  :ALPHA   ");
    EXPECT_EQ(table[1].baseText, "base0");
    EXPECT_EQ(table[2].key, 2);
    // The label follows the key and not the row position: key 2 is the second contact row but
    // shows as 3.
    EXPECT_EQ(table[2].label, "3  :        ");
    EXPECT_EQ(table[3].key, -1);
    // With a high limit the row with key -1 ends the source after three rows. A size of 5 shows
    // that the table is rebuilt, not appended to.
    EXPECT_EQ(BuildOptionTableWithDisable(&table, source.data(), 100, image), 3);
    EXPECT_EQ(table.size(), 5u);
}

// Here the message is chosen by row position and the key is only carried along: row 1 keeps key
// 101 but shows message 1 as number 2. Texts are padded to 32 characters, so Hello gets 27 blanks.
// The end row comes on top of the 25.
TEST_F(ContactQueries, TextMessageTableStopsAtTwentyFiveRows) {
    const std::uint16_t hello[] = {'H', 'e', 'l', 'l', 'o'};
    SetTextMessage(image, 1, hello, 5);
    OptionTable source;
    for (int k = 0; k < 40; ++k)
        source.push_back({100 + k, "x", "base"});
    source.push_back({-1, "", ""});
    OptionTable table;
    EXPECT_EQ(BuildTextMessageOptionTable(source.data(), image, &table), 25);
    ASSERT_EQ(table.size(), 26u);
    EXPECT_EQ(table[1].key, 101);
    EXPECT_EQ(table[1].label, "2  :Hello" + std::string(27, ' '));
    EXPECT_EQ(table[0].label, "1  :" + std::string(32, ' '));
    EXPECT_EQ(table[25].key, -1);

    const OptionTable shortSource = {{7, "x", ""}, {-1, "", ""}};
    EXPECT_EQ(BuildTextMessageOptionTable(shortSource.data(), image, &table), 1);
    EXPECT_EQ(table.size(), 2u);
}

} // namespace
