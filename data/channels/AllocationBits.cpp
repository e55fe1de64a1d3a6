/*
 * Reads and writes single bits in two arrays of 1024 bits that the image stores as bytes. The
 * public functions differ only in the array they name; the shared helpers check the bit number,
 * find its byte and pick the bit out of it.
 */
#include "data/channels/AllocationBits.h"

#include "data/fields/DirectField.h"
#include "data/types/DataTypeRegistry.h"

namespace {

constexpr int kBitCount = 1024;
constexpr DirectField kChannelAllocationByte = Byte(26, 122560).Rows(1, kBitCount / 8);
constexpr DirectField kScanAllocationByte = Byte(28, 124736).Rows(1, kBitCount / 8);

bool IsBit(int n) {
    return n >= 0 && n < kBitCount;
}

int GetBit(const DirectField& array, const RadioDataImage* image, int n) {
    if (!IsBit(n))
        return 0;
    const std::uint32_t byte = ReadStoredField(array, image->bytes, static_cast<std::uint32_t>(n / 8));
    return static_cast<int>((byte >> (n % 8)) & 1u);
}

int SetBit(const DirectField& array, RadioDataImage* image, int n, int flag) {
    if (!IsBit(n))
        return 0;
    const auto row = static_cast<std::uint32_t>(n / 8);
    // Bit 13 lies in byte 13 / 8 = 1 under the mask 1 << 5 = 0x20.
    const std::uint32_t mask = 1u << (n % 8);
    const std::uint32_t byte = ReadStoredField(array, image->bytes, row);
    // The whole byte is written back, so the seven neighbouring bits must come from the value just
    // read.
    WriteStoredField(array, image->bytes, flag != 0 ? byte | mask : byte & ~mask, row);
    return 1;
}

// GetBit gives 0 for a bad number as well as for a clear bit, so ask here first when the two must
// be told apart.
bool HoldsBit(const DirectField& array, const RadioDataImage* image, int n) {
    return IsBit(n) && HoldsFieldRow(image, array, static_cast<std::uint32_t>(n / 8));
}

} // namespace

int GetChAllocBit(const RadioDataImage* image, int n) {
    return GetBit(kChannelAllocationByte, image, n);
}
int GetScanAllocBit(const RadioDataImage* image, int n) {
    return GetBit(kScanAllocationByte, image, n);
}
bool HoldsChAllocBit(const RadioDataImage* image, int n) {
    return HoldsBit(kChannelAllocationByte, image, n);
}
bool HoldsScanAllocBit(const RadioDataImage* image, int n) {
    return HoldsBit(kScanAllocationByte, image, n);
}
int SetChAllocBit(RadioDataImage* image, int n, int flag) {
    return SetBit(kChannelAllocationByte, image, n, flag);
}
int SetScanAllocBit(RadioDataImage* image, int n, int flag) {
    return SetBit(kScanAllocationByte, image, n, flag);
}
