/*
 * Reads and writes the text messages in a radio data image. Each array function, like
 * ClearTextMessageFlag, asks EntryAddress for the entry and turns a null address into a result of
 * 0. The string functions convert between bytes and 16-bit characters and pass the work on to the
 * array functions. Storing a message leaves its flags word alone, so the flag is cleared by a
 * separate call.
 */
#include "data/digital/TextMessages.h"

#include "data/types/DataTypeRegistry.h"

#include <algorithm>

namespace {

constexpr std::uint16_t kFirstTextMessageType = 173; // 173-185 lie one after another
constexpr int kEntrySize = 512;
constexpr int kFlagsOffset = 2;
constexpr int kCharacterOffset = 16;
constexpr std::uint16_t kEmptySlot = 0xFFFF;
constexpr std::uint16_t kFirstNonAscii = 128;
constexpr std::uint16_t kSpace = 32;

// Entries are reached by plain offset from the first block, which works only because the blocks
// are contiguous: message 5 starts 2560 bytes in.
template <typename Image> auto EntryAddress(Image* image, int m) {
    auto* base = GetDataAddr(kFirstTextMessageType, image);
    return base != nullptr && m >= 0 && m < kTextMessageCount ? base + kEntrySize * m : nullptr;
}

std::uint16_t ReadWord(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

void WriteWord(std::uint8_t* p, std::uint16_t value) {
    p[0] = static_cast<std::uint8_t>(value);
    p[1] = static_cast<std::uint8_t>(value >> 8);
}

const std::uint8_t* Slot(const std::uint8_t* entry, int i) {
    return entry + kCharacterOffset + 2 * i;
}
std::uint8_t* Slot(std::uint8_t* entry, int i) {
    return entry + kCharacterOffset + 2 * i;
}

} // namespace

int GetTextMessage(const RadioDataImage* image, int m, std::uint16_t* characters) {
    const std::uint8_t* entry = EntryAddress(image, m);
    if (entry == nullptr)
        return 0;
    // An entry filled with 0xFF gives length 65535, cut to 32 here; its first slot is then empty,
    // so the copy ends at 0.
    const int length = std::min<int>(ReadWord(entry), kTextMessageLength);
    int copied = 0;
    for (; copied < length; ++copied) {
        const std::uint16_t c = ReadWord(Slot(entry, copied));
        if (c == kEmptySlot)
            break;
        // Replacing instead of skipping keeps positions intact and lets GetTextMessageText narrow
        // each character to a byte.
        characters[copied] = c < kFirstNonAscii ? c : kSpace;
    }
    return copied;
}

int SetTextMessage(RadioDataImage* image, int m, const std::uint16_t* characters, int count) {
    std::uint8_t* entry = EntryAddress(image, m);
    if (entry == nullptr)
        return 0;
    // A null array stores an empty message, whatever the count.
    const int stored = characters != nullptr ? std::clamp(count, 0, kTextMessageLength) : 0;
    // All 32 slots are written, so a shorter message leaves no tail of the previous one.
    for (int i = 0; i < kTextMessageLength; ++i)
        WriteWord(Slot(entry, i), i < stored ? characters[i] : kEmptySlot);
    WriteWord(entry, static_cast<std::uint16_t>(stored));
    return 1;
}

std::string GetTextMessageText(const RadioDataImage* image, int m) {
    std::uint16_t characters[kTextMessageLength] = {};
    const int count = GetTextMessage(image, m, characters);
    std::string text;
    for (int i = 0; i < count; ++i)
        text += static_cast<char>(characters[i]);
    return text;
}

int SetTextMessageText(RadioDataImage* image, int m, const std::string& text) {
    std::uint16_t characters[kTextMessageLength] = {};
    const int count = std::min<int>(static_cast<int>(text.size()), kTextMessageLength);
    // Going through unsigned char prevents sign extension: byte 0xE9 becomes 0x00E9, not 0xFFE9.
    for (int i = 0; i < count; ++i)
        characters[i] = static_cast<unsigned char>(text[static_cast<std::size_t>(i)]);
    return SetTextMessage(image, m, characters, count);
}

int ClearTextMessageFlag(RadioDataImage* image, int m) {
    std::uint8_t* entry = EntryAddress(image, m);
    if (entry == nullptr)
        return 0;
    entry[kFlagsOffset] &= static_cast<std::uint8_t>(~1u);
    return 1;
}
