#include "data/fields/signalling/DtmfTwoToneFields.h"

namespace {

constexpr DirectField kDecodeCodeMask = Word(70, 192462).Rows(16, 16);

} // namespace

int SetTwoToneSysDecodeCode(RadioDataImage* image, int n, int k, std::uint32_t flag) {
    const auto row = static_cast<std::uint32_t>(n);
    const std::uint32_t bit = 1u << (static_cast<std::uint32_t>(k) & 15u);
    const std::uint32_t mask = ReadStoredField(kDecodeCodeMask, image->bytes, row);
    WriteStoredField(kDecodeCodeMask, image->bytes, flag != 0 ? (mask | bit) : (mask & ~bit), row);
    return 1;
}
