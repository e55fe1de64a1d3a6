#pragma once
// The memory and identity of the simulated radio: a full memory image with
// its tag buffer (every data type, the flash blocks), the internal backup
// copy that the backup commands save and restore, the voice announcements,
// the alignment state and what the firmware writer flashed. Identity,
// destination and password live in the image's blocks, where HS730 reads
// them. The memory loads from and saves to data files or raw images
// (RadioMemoryFile); backup, announcements, alignment state and firmware
// live only as long as the radio.
#include "data/image/RadioImageHolder.h"
#include "tools/radiosim/radio/AlignmentState.h"
#include "tools/radiosim/radio/AnnouncementStore.h"
#include "tools/radiosim/radio/FirmwareFlash.h"
#include "tools/radiosim/radio/RadioIdentity.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

class SimulatedRadio {
public:
    static constexpr std::size_t kPasswordDigits = 6;

    // A blank radio: a reset image, a blank (0xFF) tag buffer, the identity
    // given, destination 0, no password. Its backup holds the same.
    explicit SimulatedRadio(const RadioIdentity& identity = RadioIdentity{});

    void ApplyIdentity(const RadioIdentity& identity);
    // Destination code (PC programming information byte 8).
    void SetDestination(std::uint8_t code);
    std::uint8_t Destination() const;
    // Sets the password flag and the six digits (0-15 each).
    void SetPassword(const std::array<std::uint8_t, kPasswordDigits>& digits);
    void ClearPassword();

    // Loads the memory from a data file or raw image (see RadioMemoryFile);
    // on failure the radio is unchanged and error says why.
    bool LoadMemory(const std::string& path, std::string& error);
    // Saves the memory, whole or not at all.
    bool SaveMemory(const std::string& path, std::string& error) const;

    RadioDataImage* Image() { return m_memory.Image(); }
    const RadioDataImage* Image() const { return m_memory.Image(); }
    TagDataBuffer* Tags() { return m_memory.Tags(); }
    const TagDataBuffer* Tags() const { return m_memory.Tags(); }

    // The block of a data type; empty when the radio has no such block.
    std::span<std::uint8_t> DataBlock(std::uint16_t id);
    std::span<const std::uint8_t> DataBlock(std::uint16_t id) const;
    // `length` bytes of flash from the start of a 512-byte block; empty when
    // they reach beyond the flash.
    std::span<std::uint8_t> FlashBytes(std::uint32_t block, std::size_t length);

    // The backup commands: working memory to backup, backup to working memory.
    void SaveToBackup();
    void RestoreFromBackup();
    const RadioImageHolder& Backup() const { return m_backup; }

    AnnouncementStore& Announcements() { return m_announcements; }
    const AnnouncementStore& Announcements() const { return m_announcements; }
    AlignmentState& Alignment() { return m_alignment; }
    const AlignmentState& Alignment() const { return m_alignment; }
    FirmwareFlash& Firmware() { return m_firmware; }
    const FirmwareFlash& Firmware() const { return m_firmware; }

private:
    RadioImageHolder m_memory;
    RadioImageHolder m_backup;
    AnnouncementStore m_announcements;
    AlignmentState m_alignment;
    FirmwareFlash m_firmware;
};
