/*
 * Collects announcement chunks in one shared staging buffer through Stage, then moves them into a
 * numbered slot with Commit; Set fills a slot directly.
 */
#include "tools/radiosim/radio/AnnouncementStore.h"

#include <algorithm>

bool AnnouncementStore::Stage(std::size_t offset, std::span<const std::uint8_t> bytes) {
    if (offset + bytes.size() > kMaxSize)
        return false;
    if (offset == 0)
        m_staging.clear();
    // Gaps read as 0xFF: 100 bytes at offset 200 in an empty buffer make it 300 long.
    if (m_staging.size() < offset + bytes.size())
        m_staging.resize(offset + bytes.size(), 0xFF);
    std::copy(bytes.begin(), bytes.end(), m_staging.begin() + static_cast<std::ptrdiff_t>(offset));
    return true;
}

bool AnnouncementStore::Commit(std::size_t number) {
    // A refused number leaves the staged bytes in place for another Commit.
    if (number >= kCount)
        return false;
    m_announcements[number] = std::move(m_staging);
    m_staging.clear();
    return true;
}

const std::vector<std::uint8_t>* AnnouncementStore::Find(std::size_t number) const {
    return number < kCount ? &m_announcements[number] : nullptr;
}

void AnnouncementStore::Set(std::size_t number, std::vector<std::uint8_t> bytes) {
    if (number < kCount)
        m_announcements[number] = std::move(bytes);
}
