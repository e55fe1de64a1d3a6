#pragma once
// The radio's 64 voice announcements. HS730 sends an announcement's bytes in
// chunks at offsets, then names the announcement they belong to; the radio
// keeps the chunks in a staging buffer until that request.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class AnnouncementStore {
public:
    static constexpr std::size_t kCount = 64;
    // The radio reports an announcement's size in 16 bits.
    static constexpr std::size_t kMaxSize = 0xFFFF;

    // Puts bytes into the staging buffer; a chunk at offset 0 starts a new
    // announcement. False when the bytes would reach beyond kMaxSize.
    bool Stage(std::size_t offset, std::span<const std::uint8_t> bytes);
    // Makes the staged bytes announcement `number` and empties the buffer;
    // false for a number the radio does not have.
    bool Commit(std::size_t number);

    // Null for a number the radio does not have.
    const std::vector<std::uint8_t>* Find(std::size_t number) const;
    void Set(std::size_t number, std::vector<std::uint8_t> bytes);

private:
    std::array<std::vector<std::uint8_t>, kCount> m_announcements;
    std::vector<std::uint8_t> m_staging;
};
