#pragma once
// What the channel-announcement dialog hands the announcement jobs: the
// scratch image the radio's identity is read into, the announcements of one
// set as one byte stream with its offset table, and the set.
//
// Offset table: entry k is where announcement k of the set begins in the
// data, entry k + 1 where it ends; an entry of kEndOfTable ends the table.
// After a read the table has 64 entries: 0, one end offset per announcement
// read, then kEndOfTable.
#include "data/image/RadioDataImage.h"

#include <cstdint>
#include <vector>

struct AnnouncementTransfer {
    static constexpr std::uint32_t kEndOfTable = 0xFFFFFFFF;
    static constexpr std::size_t kReadTableEntries = 64;
    // The two sets: announcements 0-16, or 17-63.
    static constexpr int kFirstSet = 0;
    static constexpr int kSecondSet = 1;

    RadioDataImage* image = nullptr;
    std::vector<std::uint32_t>* offsets = nullptr;
    std::vector<std::uint8_t>* data = nullptr;
    int set = kFirstSet;

    // The set's first announcement number and its announcement count.
    int FirstNumber() const { return set == kSecondSet ? 17 : 0; }
    int Count() const { return set == kSecondSet ? 47 : 17; }
};
