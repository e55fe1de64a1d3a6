/*
 * Blanks, compares and copies whole radio images along with their tag buffers. The full copies
 * carry the flags over, then let EditReads::NoteCopy add what was read of the source. The content
 * copy skips both, so a snapshot EditReads takes for comparison does not disturb the reads being
 * judged.
 */
#include "data/image/RadioDataImage.h"

#include "data/image/EditReads.h"
#include "data/types/DataTypeRegistry.h"

#include <cstring>

namespace {

// memcmp promises only the sign of its result, not its size.
int Sign(int difference) {
    return difference > 0 ? 1 : (difference < 0 ? -1 : 0);
}

// memcmp orders by unsigned bytes, which is the order the document expects.
int CompareBytes(const std::uint8_t* a, const std::uint8_t* b, std::size_t count) {
    return Sign(std::memcmp(a, b, count));
}

int CompareTagBuffers(const TagDataBuffer* a, const TagDataBuffer* b) {
    // With a buffer missing, the two tests subtract as 0 or 1: present against missing gives 1,
    // the reverse -1, both missing 0.
    if (a == nullptr || b == nullptr)
        return (a != nullptr) - (b != nullptr);
    return CompareBytes(a->bytes, b->bytes, TagDataBuffer::kSize);
}

} // namespace

void ResetRadioImage(RadioDataImage* image) {
    if (image == nullptr)
        return;
    // This fill must come first, or it would overwrite the zeros the loop may set.
    std::memset(image->bytes, 0xFF, RadioDataImage::kSize);
    for (std::uint16_t id : {0, 1, 2})
        ResetDataBlock(image, id);
}

void ResetDataBlock(RadioDataImage* image, std::uint16_t id) {
    // The records read field by field: a data file is parsed so beside the
    // thread that selects types (FindDataType).
    const _address_t* type = FindDataType(id);
    std::uint8_t* block = GetDataAddr(id, image);
    if (type == nullptr || block == nullptr)
        return;
    const bool firmwareInformation = id <= 2 && type->enabled != 0;
    std::memset(block, firmwareInformation ? 0x00 : 0xFF, type->size);
}

int CompareRadioImages(const RadioDataImage* a, const RadioDataImage* b, int withTags) {
    constexpr std::size_t kHead = RadioDataImage::kTagReferenceOffset;
    constexpr std::size_t kTail = kHead + RadioDataImage::kTagReferenceSize;
    int result = CompareBytes(a->bytes, b->bytes, kHead);
    // Resumes at 119056, past the four reference bytes at 119052.
    if (result == 0)
        result = CompareBytes(a->bytes + kTail, b->bytes + kTail, RadioDataImage::kSize - kTail);
    if (result != 0 || withTags == 0)
        return result;
    return CompareTagBuffers(a->tagBuffer, b->tagBuffer);
}

void CopyRadioImageWithoutTags(RadioDataImage* target, const RadioDataImage* source) {
    if (target == nullptr || source == nullptr || target == source)
        return;
    std::memcpy(target->bytes, source->bytes, RadioDataImage::kSize);
    target->held = source->held;
    target->selected = source->selected;
    target->origin = source->origin;
    target->unheldReads = source->unheldReads;
    target->unheldSourceReads = source->unheldSourceReads;
    // Must stay last: NoteCopy adds to the target's unheldReads and unheldSourceReads, and the
    // assignments above would wipe its additions.
    EditReads::NoteCopy(target, source);
}

void CopyRadioImage(RadioDataImage* target, const RadioDataImage* source) {
    if (target == nullptr || source == nullptr || target == source)
        return;
    CopyRadioImageWithoutTags(target, source);
    // Images sharing one tag buffer need no copy, and memcpy must not be given overlapping ranges.
    if (target->tagBuffer != nullptr && source->tagBuffer != nullptr &&
        target->tagBuffer != source->tagBuffer)
        std::memcpy(target->tagBuffer->bytes, source->tagBuffer->bytes, TagDataBuffer::kSize);
}

void CopyRadioImageContent(RadioDataImage* target, const RadioDataImage* source) {
    // Both images must be non-null and distinct, as nothing here checks.
    std::memcpy(target->bytes, source->bytes, RadioDataImage::kSize);
    if (target->tagBuffer != nullptr && source->tagBuffer != nullptr)
        std::memcpy(target->tagBuffer->bytes, source->tagBuffer->bytes, TagDataBuffer::kSize);
}

bool ContentDiffers(const RadioDataImage* image, const RadioDataImage* copy) {
    // An image with tags differs from a copy without a tag buffer even when their bytes match.
    return CompareRadioImages(image, copy, image->tagBuffer != nullptr ? 1 : 0) != 0;
}
