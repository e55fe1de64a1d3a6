#pragma once
// The radio's tag names and text messages: 83 blocks of 2048 bytes, one data
// type each, held beside the RadioDataImage that refers to it.
#include <cstddef>
#include <cstdint>

struct TagDataBuffer {
    static constexpr std::size_t kBlockSize = 2048;
    static constexpr std::size_t kBlockCount = 83;
    static constexpr std::size_t kSize = kBlockSize * kBlockCount; // 169,984

    std::uint8_t bytes[kSize];
};

static_assert(sizeof(TagDataBuffer) == TagDataBuffer::kSize);
