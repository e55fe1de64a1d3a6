// DMR text messages of 16-bit characters in the tag buffer.
#include "data/digital/TextMessages.h"
#include "data/image/RadioImageHolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Message m starts at 131072 + 512 * m in the tag buffer: the length word at byte 0, the flag word
// at byte 2 and 32 character slots from byte 16, each word low byte first.
constexpr std::size_t kMessages = 131072;

class TextMessages : public ::testing::Test {
protected:
    // Erased bytes give each message the length 0xFFFF and empty slots, and a write that goes too
    // far shows up as a changed 0xFF.
    void SetUp() override { std::memset(tags(), 0xFF, TagDataBuffer::kSize); }
    std::uint8_t* tags() { return holder.Tags()->bytes; }
    void PutWord(std::size_t offset, std::uint16_t value) {
        tags()[offset] = static_cast<std::uint8_t>(value);
        tags()[offset + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    std::uint16_t Word(std::size_t offset) {
        return static_cast<std::uint16_t>(tags()[offset] | tags()[offset + 1] << 8);
    }
    // The returned count cuts the buffer, so a message number out of range and an empty text both
    // come back as an empty vector.
    std::vector<std::uint16_t> Read(int m) {
        std::uint16_t out[32] = {};
        const int n = GetTextMessage(holder.Image(), m, out);
        return {out, out + n};
    }
    RadioImageHolder holder;
};

TEST_F(TextMessages, ReadingStopsAtLengthOrEmptySlotAndBlanksWideCharacters) {
    EXPECT_EQ(Read(0), std::vector<std::uint16_t>{}); // erased: length 0xFFFF, first slot empty

    const std::size_t entry = kMessages + 512 * 51;
    PutWord(entry, 5);
    for (std::uint16_t i = 0; i < 5; ++i)
        PutWord(entry + 16 + 2 * i, static_cast<std::uint16_t>('a' + i));
    PutWord(entry + 16 + 2 * 1, 0x00E9);
    EXPECT_EQ(Read(51), (std::vector<std::uint16_t>{'a', ' ', 'c', 'd', 'e'}));
    // The length still says 5, but the empty slot 2 ends the text after two characters.
    PutWord(entry + 16 + 2 * 2, 0xFFFF);
    EXPECT_EQ(Read(51), (std::vector<std::uint16_t>{'a', ' '}));
    // Slot 0 still holds 'a', so here the length alone makes the text empty.
    PutWord(entry, 0);
    EXPECT_EQ(Read(51), std::vector<std::uint16_t>{});

    EXPECT_EQ(Read(52), std::vector<std::uint16_t>{});
    EXPECT_EQ(Read(-1), std::vector<std::uint16_t>{});
}

TEST_F(TextMessages, StoringKeepsAtMost32CharactersAndEmptiesTheRest) {
    std::vector<std::uint16_t> text(40);
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<std::uint16_t>('A' + i % 26);
    // The cut from 40 to 32 characters is not reported: the call still returns 1.
    EXPECT_EQ(SetTextMessage(holder.Image(), 1, text.data(), 40), 1);
    EXPECT_EQ(Word(kMessages + 512), 32);
    EXPECT_EQ(Read(1), std::vector<std::uint16_t>(text.begin(), text.begin() + 32));

    EXPECT_EQ(SetTextMessage(holder.Image(), 1, text.data(), 3), 1);
    EXPECT_EQ(Word(kMessages + 512), 3);
    // These slots held the longer text from the store above, so a shorter store has to empty them
    // itself.
    for (int slot = 3; slot < 32; ++slot)
        EXPECT_EQ(Word(kMessages + 512 + 16 + 2 * slot), 0xFFFF) << slot;
    EXPECT_EQ(tags()[kMessages + 512 + 2], 0xFF); // bytes 2-15 are not the message's
    // The slots end at 16 + 2 * 32 = 80, which makes byte 80 the first one behind them.
    EXPECT_EQ(tags()[kMessages + 512 + 80], 0xFF);

    // A negative count is taken as an empty text, not as an error.
    EXPECT_EQ(SetTextMessage(holder.Image(), 1, text.data(), -4), 1);
    EXPECT_EQ(Word(kMessages + 512), 0);
    EXPECT_EQ(Word(kMessages + 512 + 16), 0xFFFF);

    EXPECT_EQ(SetTextMessage(holder.Image(), 52, text.data(), 3), 0);
    EXPECT_EQ(Word(kMessages + 512 * 52), 0xFFFF); // past the last message
}

TEST_F(TextMessages, ClearingTheFlagTouchesBitZeroOfThatMessageOnly) {
    EXPECT_EQ(ClearTextMessageFlag(holder.Image(), 7), 1);
    // The flag counts as set in erased memory; clearing bit 0 turns 0xFFFF into 0xFFFE.
    EXPECT_EQ(Word(kMessages + 512 * 7 + 2), 0xFFFE);
    EXPECT_EQ(Word(kMessages + 512 * 7), 0xFFFF) << "the length stays";
    EXPECT_EQ(Word(kMessages + 512 * 6 + 2), 0xFFFF);
    EXPECT_EQ(Word(kMessages + 512 * 8 + 2), 0xFFFF);
    EXPECT_EQ(ClearTextMessageFlag(holder.Image(), 52), 0);
    EXPECT_EQ(Word(kMessages + 512 * 52 + 2), 0xFFFF);
}

} // namespace
