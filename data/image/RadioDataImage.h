#pragma once
// The whole state of one radio as one flat block of bytes. Screens, jobs and
// files reach its data types through GetDataAddr; the areas before the data
// types are reached by fixed offsets.
//
// The image refers to its own TagDataBuffer. In the radio's layout that
// reference occupies the four bytes at kTagReferenceOffset, which cannot hold
// a pointer here, so the pointer lives beside the bytes; the four bytes stay
// part of the image but carry nothing, never count in a comparison and belong
// to no data type, so they never reach a file or the radio.
#include "data/image/TagDataBuffer.h"

#include <cstddef>
#include <cstdint>

struct RadioDataImage {
    static constexpr std::size_t kSize = 251064;

    // Regions by byte offset.
    static constexpr std::size_t kByteAreaOffset = 0; // 4096 bytes of byte-addressed memory
    static constexpr std::size_t kByteAreaSize = 4096;
    static constexpr std::size_t kFlashOffset = 4096; // flash block b at kFlashOffset + 512 * b
    static constexpr std::size_t kFlashBlockSize = 512;
    static constexpr std::size_t kFlashBlockCount = 224;
    static constexpr std::size_t kFlashBlock224Offset = 118784;     // its first 256 bytes only
    static constexpr std::size_t kAnnouncementParamOffset = 119040; // three 32-bit words
    static constexpr std::size_t kTagReferenceOffset = 119052;
    static constexpr std::size_t kTagReferenceSize = 4;
    static constexpr std::size_t kDataTypesOffset = 119056;
    static constexpr std::size_t kUnusedOffset = 215936; // 26,624 bytes no data type uses
    static constexpr std::size_t kUnusedSize = 26624;

    std::uint8_t bytes[kSize];
    TagDataBuffer* tagBuffer;
};

// Prepares an image for new content: every byte 0xFF, then the firmware
// information blocks (ids 0-2) 0x00 when enabled. The tag buffer and the
// reference to it are left as they are.
void ResetRadioImage(RadioDataImage* image);

// 0 when equal, else 1 or -1 by the first differing byte compared unsigned
// (1 when a's byte is the greater). The tag reference never counts. With
// withTags set, equal images go on to compare their tag buffers; a missing
// tag buffer is below any present one.
int CompareRadioImages(const RadioDataImage* a, const RadioDataImage* b, int withTags);

// Copies the image bytes and the tag buffer's bytes into the target's own
// tag buffer; the target keeps its reference.
void CopyRadioImage(RadioDataImage* target, const RadioDataImage* source);
