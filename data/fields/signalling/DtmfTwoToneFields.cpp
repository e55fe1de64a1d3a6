/*
 * Changes one decode-code flag by reading, altering and rewriting the system's whole mask.
 */
#include "data/fields/signalling/DtmfTwoToneFields.h"

int SetTwoToneSysDecodeCode(RadioDataImage* image, int n, int k, std::uint32_t flag) {
    const auto row = static_cast<std::uint32_t>(n);
    // Masking k keeps the shift within 16 bits; 17 wraps to bit 1.
    const std::uint32_t bit = 1u << (static_cast<std::uint32_t>(k) & 15u);
    const std::uint32_t mask = ReadStoredField(kField_TwoToneSysDecodeMask, image->bytes, row);
    WriteStoredField(kField_TwoToneSysDecodeMask, image->bytes, flag != 0 ? (mask | bit) : (mask & ~bit),
                     row);
    return 1;
}
