#pragma once
// The fixed-data modules a write applies after the firmware, and the boot
// image that suits the radio, are their own part of the writer. The write
// sequence reaches them only through this interface; while none is
// installed, no boot image is found and no module gives blocks to write.
#include "writer/write/VersionRecord.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zu7 {

struct WriteJob;

inline constexpr std::size_t kProductDataSize = 64;
using ProductData = std::array<std::uint8_t, kProductDataSize>;

class FixedDataModuleHost {
public:
    virtual ~FixedDataModuleHost() = default;

    // A boot image newer than the radio's boot version that fits its product
    // data; true with its bytes in bootImage.
    virtual bool FindBootFileForRadio(const VersionRecord& bootVersion, const ProductData& productData,
                                      std::vector<std::uint8_t>& bootImage) = 0;
    // Chooses the modules for the radio whose settings blocks are in the
    // job's read-back image and fills the job's block lists; true when they
    // give blocks to write.
    virtual bool ApplyFixedDataModules(WriteJob& job) = 0;
    // After the blocks were read back: the radio's own fixed data, then the
    // blocks to keep copied into the write image.
    virtual void ApplyFixedDataFile(WriteJob& job) = 0;
    virtual void RestorePreservedBlocks(WriteJob& job) = 0;
};

} // namespace zu7
