#pragma once
// The fixed-data modules a write applies after the firmware, and the boot
// image that suits the radio, are their own part of the writer
// (FixedDataModules, which the program installs). The write sequence reaches
// them only through this interface; while none is installed, no boot image
// is found and no module gives blocks to write.
#include "writer/write/VersionRecord.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zu7 {

struct WriteJob;
enum class ModulesWithheld;

inline constexpr std::size_t kProductDataSize = 64;
using ProductData = std::array<std::uint8_t, kProductDataSize>;

class FixedDataModuleHost {
public:
    virtual ~FixedDataModuleHost() = default;

    // A boot image in the program folder newer than the radio's boot version
    // that fits its product data; true with its bytes in bootImage.
    virtual bool FindBootFileForRadio(const std::string& programFolder, const VersionRecord& bootVersion,
                                      const ProductData& productData,
                                      std::vector<std::uint8_t>& bootImage) = 0;
    // Chooses the modules of the program folder for the radio whose settings
    // blocks are in the job's read-back image and fills the job's block
    // lists; true when it chose any (the module number is then to be read
    // back and stored, whether or not they give other blocks to write).
    // None when the radio refused its radio information, which names the
    // files meant for it: the job's modulesWithheld then says so when the
    // folder holds module files.
    virtual bool ApplyFixedDataModules(const std::string& programFolder, WriteJob& job) = 0;
    // No module can be chosen, for the reason given: the job's
    // modulesWithheld says it when the folder holds module files.
    virtual void WithholdModules(const std::string& programFolder, WriteJob& job, ModulesWithheld why) = 0;
    // After the blocks were read back: the modules' data into the read-back
    // image, then the blocks to write copied into the write image (the job's
    // write list then names exactly those).
    virtual void ApplyFixedDataFile(WriteJob& job) = 0;
    virtual void RestorePreservedBlocks(WriteJob& job) = 0;
};

} // namespace zu7
