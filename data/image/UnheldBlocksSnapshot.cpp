/*
 * Copies the unheld blocks at construction and compares those copies with the image's current
 * bytes in Changed. Only the image's pointer is kept, so the image must outlive the snapshot.
 */
#include "data/image/UnheldBlocksSnapshot.h"

#include "data/types/DataTypeRegistry.h"

#include <cstring>

UnheldBlocksSnapshot::UnheldBlocksSnapshot(const RadioDataImage* image) : m_image(image) {
    // With a null image m_blanks stays empty, so Changed has nothing to look up through the
    // pointer.
    if (m_image == nullptr)
        return;
    for (const DataTypeRow& row : g_DataTypeList) {
        const auto id = static_cast<std::uint16_t>(row.record.id);
        const std::uint8_t* block = m_image->Holds(id) ? nullptr : GetDataAddr(id, m_image);
        if (block != nullptr)
            m_blanks.emplace_back(id, std::vector<std::uint8_t>(block, block + row.record.size));
    }
}

DataTypeSet UnheldBlocksSnapshot::Changed() const {
    DataTypeSet changed;
    for (const auto& [id, before] : m_blanks) {
        const std::uint8_t* block = GetDataAddr(id, m_image);
        if (block != nullptr && std::memcmp(block, before.data(), before.size()) != 0)
            changed.Add(id);
    }
    return changed;
}
