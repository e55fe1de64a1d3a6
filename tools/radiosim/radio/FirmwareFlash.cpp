/*
 * Holds flashed images and fonts in memory and writes them out on request. Image pieces pass
 * through Start, Write and End, while fonts pass through StageFont and SetFont; each path has its
 * own staging buffer, and both place bytes with Put. Save then writes whatever is not empty.
 */
#include "tools/radiosim/radio/FirmwareFlash.h"

#include <algorithm>
#include <fstream>

namespace {

struct SavedFile {
    const char* name;
    std::uint8_t target;
};
constexpr SavedFile kImageFiles[] = {
    {"boot.bin", FirmwareFlash::kBoot},
    {"cpu.bin", FirmwareFlash::kCpu},
    {"dsp.bin", FirmwareFlash::kDsp},
};

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so the test below also sees errors that appear only
    // then. A failed open leaves the stream in a failed state and is caught there too.
    out.close();
    if (out)
        return true;
    error = "cannot write '" + path + "'";
    return false;
}

} // namespace

bool FirmwareFlash::IsTarget(std::uint8_t target) {
    return target == kCpu || target == kDsp || target == kBoot;
}

// CPU and DSP bytes, 0 and 1, are their own index, while boot's 0x0A maps to 2. The target must
// have passed IsTarget, or the index may lie outside m_images.
std::size_t FirmwareFlash::Slot(std::uint8_t target) {
    return target == kBoot ? 2 : target;
}

// Pieces may come in any order and overwrite what they overlap. 256 bytes at 0x1000 in an empty
// buffer make it 4,352 long, the first 4,096 being 0xFF. A refused piece changes nothing.
bool FirmwareFlash::Put(std::vector<std::uint8_t>& buffer, std::uint32_t address,
                        std::span<const std::uint8_t> bytes) {
    const std::size_t end = std::size_t{address} + bytes.size();
    if (end > kMaxImageSize)
        return false;
    // Flash the writer skipped over reads as erased.
    if (buffer.size() < end)
        buffer.resize(end, 0xFF);
    std::copy(bytes.begin(), bytes.end(), buffer.begin() + address);
    return true;
}

bool FirmwareFlash::Start(std::uint8_t target) {
    if (!IsTarget(target))
        return false;
    m_flashing = target;
    m_staging.clear();
    return true;
}

bool FirmwareFlash::Write(std::uint32_t address, std::span<const std::uint8_t> bytes) {
    return m_flashing.has_value() && Put(m_staging, address, bytes);
}

std::optional<std::uint8_t> FirmwareFlash::End() {
    const std::optional<std::uint8_t> target = m_flashing;
    if (target) {
        m_images[Slot(*target)] = std::move(m_staging);
        m_staging.clear();
        // From here on Write refuses pieces until the next Start.
        m_flashing.reset();
    }
    return target;
}

const std::vector<std::uint8_t>& FirmwareFlash::Image(std::uint8_t target) const {
    // Static because a reference is returned, which must outlive the call.
    static const std::vector<std::uint8_t> none;
    return IsTarget(target) ? m_images[Slot(target)] : none;
}

bool FirmwareFlash::StageFont(std::uint32_t address, std::span<const std::uint8_t> bytes) {
    if (address == 0)
        m_fontStaging.clear();
    return Put(m_fontStaging, address, bytes);
}

bool FirmwareFlash::SetFont(std::uint16_t kind, std::uint16_t number) {
    // A refusal keeps the gathered blocks, so a later request can still name them.
    if (kind != kFontKind || number >= kFontCount)
        return false;
    m_fonts[number] = std::move(m_fontStaging);
    m_fontStaging.clear();
    return true;
}

const std::vector<std::uint8_t>& FirmwareFlash::Font(std::size_t number) const {
    static const std::vector<std::uint8_t> none;
    return number < kFontCount ? m_fonts[number] : none;
}

// Stops at the first failure and leaves the files already written. Empty images and fonts are
// skipped, so an older file of that name stays as it was.
bool FirmwareFlash::Save(const std::string& folder, std::string& error) const {
    for (const SavedFile& file : kImageFiles)
        if (!Image(file.target).empty() && !WriteFile(folder + "/" + file.name, Image(file.target), error))
            return false;
    for (std::size_t i = 0; i < kFontCount; ++i)
        if (!m_fonts[i].empty() &&
            !WriteFile(folder + "/font" + std::to_string(i) + ".bin", m_fonts[i], error))
            return false;
    return true;
}
