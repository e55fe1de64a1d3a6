#pragma once
// One memory image of the radio in the firmware writer's own layout: area 1
// (119,744 bytes) holds the data-type blocks packed from byte 12 on, area 2
// (169,984 bytes) the 83 blocks of 2048 bytes that follow them in the radio.
// Blocks are reached only through GetDataAddr.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zu7 {

class CADJFileInfo {
public:
    static constexpr std::size_t kArea1Size = 119744;
    static constexpr std::size_t kArea2Size = 169984;

    // Cleared, as every image is before it is filled.
    CADJFileInfo();

    // Both areas to 0xFF.
    void Clear();

    // The id's block, or null for an id without one (0x5A and every id the
    // layout does not name).
    std::uint8_t* GetDataAddr(std::uint16_t id);
    const std::uint8_t* GetDataAddr(std::uint16_t id) const;
    // The length of the id's block; 0 when it has none.
    static std::uint32_t BlockSize(std::uint16_t id);

    const std::vector<std::uint8_t>& Area1() const { return m_area1; }
    const std::vector<std::uint8_t>& Area2() const { return m_area2; }

private:
    std::vector<std::uint8_t> m_area1;
    std::vector<std::uint8_t> m_area2;
};

// Copies count bytes to the id's block at the offset; nothing when the id
// has no block or the bytes would run past its end.
void CopyIntoDataType(std::uint16_t id, CADJFileInfo& image, std::size_t count, const std::uint8_t* source,
                      std::size_t offset);

// The radio checks its DSP set data (block 0x53, 256 bytes) by the 16-bit
// sum of its bytes 2 to the end, kept low byte first in bytes 0 and 1; every
// change of that block is followed by this. Returns the sum.
std::uint16_t UpdateBlockSum(CADJFileInfo& image);

} // namespace zu7
