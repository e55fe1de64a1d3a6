#pragma once
// What the firmware writer puts into the simulated radio: the boot, CPU and
// DSP images, flashed piece by piece between a flash start and a flash end,
// and the display fonts, sent in blocks and then named by a set request. A
// target holds the new image only from its flash end on; pieces of a flash
// that never ended are dropped at the next start. Fonts work alike: blocks
// gather until a set request names the font they belong to.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class FirmwareFlash {
public:
    // The target bytes of the flash start command.
    static constexpr std::uint8_t kCpu = 0x00;
    static constexpr std::uint8_t kDsp = 0x01;
    static constexpr std::uint8_t kBoot = 0x0A;
    // More than any image of the radio: a piece beyond it is refused.
    static constexpr std::size_t kMaxImageSize = 16 * 1024 * 1024;
    static constexpr std::size_t kFontCount = 4;
    static constexpr std::uint16_t kFontKind = 1;

    static bool IsTarget(std::uint8_t target);

    // Starts a flash of the target; false for a byte that names none.
    bool Start(std::uint8_t target);
    // Puts a piece at its address into the running flash; false when no
    // flash runs or the piece would reach beyond kMaxImageSize.
    bool Write(std::uint32_t address, std::span<const std::uint8_t> bytes);
    // Ends the running flash: the target now holds what was written. The
    // target, or nothing when no flash ran.
    std::optional<std::uint8_t> End();

    // The image a target holds; empty until a flash of it ended.
    const std::vector<std::uint8_t>& Image(std::uint8_t target) const;

    // Gathers a font block at its address (a block at 0 starts a new font);
    // false beyond kMaxImageSize.
    bool StageFont(std::uint32_t address, std::span<const std::uint8_t> bytes);
    // Makes the gathered blocks font `number` of the kind; false for another
    // kind or a number the radio does not have.
    bool SetFont(std::uint16_t kind, std::uint16_t number);
    const std::vector<std::uint8_t>& Font(std::size_t number) const;

    // Writes every image and font the radio holds into the folder as
    // boot.bin, cpu.bin, dsp.bin and font0.bin to font3.bin; false with a
    // reason when one cannot be written.
    bool Save(const std::string& folder, std::string& error) const;

private:
    static bool Put(std::vector<std::uint8_t>& buffer, std::uint32_t address,
                    std::span<const std::uint8_t> bytes);
    static std::size_t Slot(std::uint8_t target);

    std::array<std::vector<std::uint8_t>, 3> m_images; // CPU, DSP, boot
    std::optional<std::uint8_t> m_flashing;
    std::vector<std::uint8_t> m_staging;
    std::array<std::vector<std::uint8_t>, kFontCount> m_fonts;
    std::vector<std::uint8_t> m_fontStaging;
};
