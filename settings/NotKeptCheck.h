#pragma once
// The byte area (image bytes 0-4095) and the flash area (bytes 4096-119039)
// live only in the open document: no data file holds them and no write sends
// them to the radio. A screen that shows settings of those areas takes a
// snapshot of both when it opens; when its OK leaves any byte of them
// different, the user is told once that those settings are not kept, and OK
// goes on. Every settings dialog (SettingsDialog) does this by itself; a
// screen built otherwise keeps a NotKeptCheck of its own.
//
// Nothing the program derives from kept settings is written into the two
// areas at OK (the tone timer tables and the five-tone common values are
// computed whenever a write needs them), so every difference is the user's.
#include "data/image/RadioDataImage.h"
#include "resources/ResourceIds.h"

#include <cstdint>
#include <vector>

class NotKeptCheck {
public:
    // The string resource of the message.
    static constexpr unsigned kMessageId = IDS_SETTINGS_NOT_KEPT;
    // The first byte after the two areas: the flash area ends where the
    // announcement parameters begin.
    static constexpr std::size_t kAreasEnd = RadioDataImage::kAnnouncementParamOffset;

    // Remembers both areas of the image as they are now.
    void Snapshot(const RadioDataImage* image);
    // True when a byte of either area differs from the snapshot (false before any).
    bool Changed(const RadioDataImage* image) const;
    // Shows the message, in the display language, when Changed; true when it did.
    bool ReportChanges(const RadioDataImage* image) const;

private:
    std::vector<std::uint8_t> m_snapshot;
};
