#pragma once
// The byte and bit work under every descriptor accessor. A descriptor names
// the bytes of a field (1 to 4, taken as one big-endian number), the field's
// bits within them, and optionally a narrower value mask: bits of the mask
// outside the value mask are owned by the field, cleared by every write and
// ignored by every read.
#include "data/image/RadioDataImage.h"

#include <cstdint>
#include <string>

// A field in a buffer of rows (the image's first 4,096 bytes are such a
// buffer, used with row 0 and stride 0 for single fields).
struct FieldDescriptor {
    std::uint32_t offset;
    std::uint32_t byteCount; // 0 makes the field read 0 and ignore writes
    std::uint32_t mask;
    std::uint32_t valueMask; // 0 stands for the whole mask
};

// A field in the radio-flash area of 512-byte blocks.
struct ImageFieldDescriptor {
    std::uint32_t block;
    std::uint32_t offset;
    std::uint32_t byteCount;
    std::uint32_t mask;
    std::uint32_t valueMask;
};

constexpr std::uint32_t kFlashAreaStart = 4096;
constexpr std::uint32_t kFlashBlockSize = 512;
constexpr std::uint32_t kFlashChannelStride = 64;

std::uint32_t ReadRowField(const FieldDescriptor& field, const std::uint8_t* buffer, std::uint32_t stride,
                           std::uint32_t row);
std::uint32_t WriteRowField(const FieldDescriptor& field, std::uint8_t* buffer, std::uint32_t stride,
                            std::uint32_t row, std::uint32_t value);
std::uint32_t ReadImageField(const ImageFieldDescriptor& field, const std::uint8_t* image,
                             std::uint32_t stride, std::uint32_t row);
std::uint32_t WriteImageField(const ImageFieldDescriptor& field, std::uint8_t* image, std::uint32_t stride,
                              std::uint32_t row, std::uint32_t value);
// A field of channel n's 64-byte record in the flash-area channel table whose
// first block the descriptor names.
std::uint32_t ReadChannelField(const ImageFieldDescriptor& field, const std::uint8_t* image,
                               std::uint32_t channel);
std::uint32_t WriteChannelField(const ImageFieldDescriptor& field, std::uint8_t* image, std::uint32_t channel,
                                std::uint32_t value);

// Image offset of an image field's row, and of a channel record's field.
std::uint32_t ImageFieldOffset(const ImageFieldDescriptor& field, std::uint32_t stride, std::uint32_t row);
std::uint32_t ChannelFieldOffset(const ImageFieldDescriptor& field, std::uint32_t channel);

// One bit a channel at flash block 78, most significant bit first.
std::uint32_t SetFlashChannelFlag(std::uint8_t* image, std::uint32_t channel, std::uint32_t bit);
// One bit a member at byte-area offset 1824, least significant bit first.
std::uint32_t SetLtrGroupZoneBit(std::uint8_t* image, std::uint32_t member, std::uint32_t bit);
std::uint32_t GetLtrGroupZoneBit(const std::uint8_t* image, std::uint32_t member);

// 8-character tag fields: read through the current tag rule, written padded
// and coded to exactly 8 bytes. An erased byte ends the text (the rest reads
// as blanks), and writing the text a field reads leaves its bytes as they
// are, so a tag nobody typed stays erased.
std::string ReadTagBytes(const std::uint8_t* field);
std::uint32_t WriteTagBytes(std::uint8_t* field, const std::string& text);

// The same on an image, as the accessors call them.
inline std::uint32_t ReadImageField(const ImageFieldDescriptor& f, const RadioDataImage* image,
                                    std::uint32_t stride, std::uint32_t row) {
    return ReadImageField(f, image->bytes, stride, row);
}
inline std::uint32_t WriteImageField(const ImageFieldDescriptor& f, RadioDataImage* image,
                                     std::uint32_t stride, std::uint32_t row, std::uint32_t value) {
    return WriteImageField(f, image->bytes, stride, row, value);
}
inline std::uint32_t ReadChannelField(const ImageFieldDescriptor& f, const RadioDataImage* image,
                                      std::uint32_t channel) {
    return ReadChannelField(f, image->bytes, channel);
}
inline std::uint32_t WriteChannelField(const ImageFieldDescriptor& f, RadioDataImage* image,
                                       std::uint32_t channel, std::uint32_t value) {
    return WriteChannelField(f, image->bytes, channel, value);
}
inline std::uint32_t SetFlashChannelFlag(RadioDataImage* image, std::uint32_t channel, std::uint32_t bit) {
    return SetFlashChannelFlag(image->bytes, channel, bit);
}
inline std::uint32_t SetLtrGroupZoneBit(RadioDataImage* image, std::uint32_t member, std::uint32_t bit) {
    return SetLtrGroupZoneBit(image->bytes, member, bit);
}
inline std::uint32_t GetLtrGroupZoneBit(const RadioDataImage* image, std::uint32_t member) {
    return GetLtrGroupZoneBit(image->bytes, member);
}

// Setter of a control with no image field behind it, and the empty item text.
std::uint32_t AcceptFieldValue(RadioDataImage* image, std::uint32_t value);
std::string MakeEmptyText();
