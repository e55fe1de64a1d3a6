/*
 * Holds the image as two byte arrays and finds every block through WriterImageLayout, which is the
 * same for all radio variants. Copying and summing go through that lookup too, so block places and
 * lengths are kept in one table.
 */
#include "writer/files/CADJFileInfo.h"

#include "writer/files/WriterDataTypes.h"

#include <algorithm>
#include <cstring>

namespace zu7 {

namespace {

constexpr std::uint16_t kAdjDspSetId = 0x53;

} // namespace

CADJFileInfo::CADJFileInfo() : m_area1(kArea1Size, 0xFF), m_area2(kArea2Size, 0xFF) {}

void CADJFileInfo::Clear() {
    std::fill(m_area1.begin(), m_area1.end(), 0xFF);
    std::fill(m_area2.begin(), m_area2.end(), 0xFF);
}

std::uint8_t* CADJFileInfo::GetDataAddr(std::uint16_t id) {
    return WriterImageLayout().BlockAddress(id, m_area1.data(), m_area2.data());
}

const std::uint8_t* CADJFileInfo::GetDataAddr(std::uint16_t id) const {
    return const_cast<CADJFileInfo*>(this)->GetDataAddr(id);
}

std::uint32_t CADJFileInfo::BlockSize(std::uint16_t id) {
    const DataTypeRow* row = WriterImageLayout().FindRow(id);
    return row != nullptr && row->area != BlockArea::None ? row->record.size : 0;
}

void CopyIntoDataType(std::uint16_t id, CADJFileInfo& image, std::size_t count, const std::uint8_t* source,
                      std::size_t offset) {
    std::uint8_t* block = image.GetDataAddr(id);
    const std::size_t size = CADJFileInfo::BlockSize(id);
    // Offset is checked before it is subtracted, so size - offset cannot wrap: in a block of 256
    // bytes, offset 250 leaves room for 6.
    if (block == nullptr || source == nullptr || offset > size || count > size - offset)
        return;
    std::memcpy(block + offset, source, count);
}

std::uint16_t UpdateBlockSum(CADJFileInfo& image) {
    std::uint8_t* block = image.GetDataAddr(kAdjDspSetId);
    if (block == nullptr)
        return 0;
    unsigned sum = 0;
    // The sum's own two bytes are left out. The other 254 add up to 64770 at most, which still
    // fits in 16 bits.
    for (std::size_t i = 2; i < CADJFileInfo::BlockSize(kAdjDspSetId); ++i)
        sum += block[i];
    block[0] = static_cast<std::uint8_t>(sum & 0xFF);
    block[1] = static_cast<std::uint8_t>((sum >> 8) & 0xFF);
    return static_cast<std::uint16_t>(sum);
}

} // namespace zu7
