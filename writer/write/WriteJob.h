#pragma once
// What one firmware write works on: the images to flash, the memory images
// the data blocks are read into and written from, the display fonts, the
// firmware's header record and the block lists of the fixed-data modules.
// The main dialog owns it and its preparation fills it; during the write
// only the write thread touches it.
#include "data/files/FirmwareHeaderRecord.h"
#include "data/radio/ModuleNotice.h"
#include "data/types/DataTypeSet.h"
#include "writer/files/CADJFileInfo.h"
#include "writer/write/VersionRecord.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zu7 {

struct TargetImage {
    int present = 0;
    std::vector<std::uint8_t> bytes;
};

// The targets, by index.
inline constexpr std::size_t kCpuTarget = 0;
inline constexpr std::size_t kDspTarget = 1;
inline constexpr std::size_t kBootTarget = 2;
inline constexpr std::size_t kTargetCount = 4; // the fourth, the display, is never written
inline constexpr std::size_t kFontArrayCount = 4;

// Why a write applied no module at all though its folder held modules: the
// radio did not give what the choice of files rests on.
enum class ModulesWithheld {
    No,
    WithoutNumber,          // the module number it keeps, which says which modules it has taken
    RadioRefused,           // its radio information, which says which files are meant for it
    SettingsNotRead,        // its settings came broken or not at all (a line fault)
    BootWithoutProductData, // it gave no product data, and took the boot image found for such a radio
};

struct WriteJob {
    std::array<TargetImage, kTargetCount> targets;
    CADJFileInfo writeImage;    // blocks go into the radio from here
    CADJFileInfo readBackImage; // and are read back from it into here
    std::array<std::vector<std::uint8_t>, kFontArrayCount> fonts;
    std::vector<std::string> fontNames; // the font files loaded, by name
    std::string bootFile;               // the boot image's path, for the flash tool
    FirmwareHeaderRecord header = EmptyFirmwareHeader();
    // The radio's records as the last write read them (kept from run to run).
    VersionRecord cpuVersion{};
    VersionRecord dspVersion{};
    VersionRecord productRecord{};
    // The blocks the fixed-data modules write, write whole, check, the ones
    // the radio refused to give (its settings types and the read-back, and
    // those of the modules the write does not exchange with it; a module
    // that reads one is passed over) and the ones it did give back.
    std::vector<std::uint16_t> writeIds;
    std::vector<std::uint16_t> wholeBlockIds;
    std::vector<std::uint16_t> checkIds;
    DataTypeSet refusedIds;
    std::vector<std::uint16_t> readIds;
    // What the write tells of the module files it chose and did not apply,
    // and why it applied none when the radio did not give what the choice
    // rests on.
    std::vector<ModuleNotice> moduleNotices;
    ModulesWithheld modulesWithheld = ModulesWithheld::No;
};

inline constexpr std::size_t kFlashPieceSize = 2048;

// A length in 2048-byte flash pieces, the last one maybe short.
inline int BlocksOf2048(std::size_t length) {
    return static_cast<int>((length + kFlashPieceSize - 1) / kFlashPieceSize);
}

} // namespace zu7
