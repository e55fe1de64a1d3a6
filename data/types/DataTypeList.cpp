/*
 * Copies a static table into a list and builds two indexes over it: one from small ids to rows,
 * one from image offsets to types. Build makes both anew, and the lookups only read them. Row
 * pointers handed out by FindRow and Find point into m_rows, so another Build makes them invalid.
 */
#include "data/types/DataTypeList.h"

#include <algorithm>

void DataTypeList::Build(std::span<const DataTypeRow> table) {
    m_rows.clear();
    m_byId.fill(kNoRow);
    for (const DataTypeRow& row : table) {
        if ((row.record.id & 0xFFFF) == kDataTypeTableEnd)
            break;
        // A skipped row gets no index entry, so its id counts as unknown afterwards.
        if (row.record.size == 0)
            continue;
        std::uint16_t id = row.record.id & 0xFFFF;
        // The first row keeps the id when a later one repeats it.
        if (id < m_byId.size() && m_byId[id] == kNoRow)
            m_byId[id] = static_cast<std::int16_t>(m_rows.size());
        m_rows.push_back(row);
    }
    IndexImagePieces();
}

// Between two neighbouring cuts the covering rows cannot change, so testing a piece's start
// settles the whole piece. With block A at 0 to 9 and a later row B at 5 to 14, the cuts are 0, 5,
// 10 and 15 and the pieces A, A, B and none.
void DataTypeList::IndexImagePieces() {
    m_imageCuts.clear();
    m_imagePieceTypes.clear();
    for (const DataTypeRow& row : m_rows) {
        if (row.area != BlockArea::Image)
            continue;
        m_imageCuts.push_back(row.offset);
        m_imageCuts.push_back(row.offset + row.record.size);
    }
    std::sort(m_imageCuts.begin(), m_imageCuts.end());
    m_imageCuts.erase(std::unique(m_imageCuts.begin(), m_imageCuts.end()), m_imageCuts.end());
    // Blocks may overlap: a piece takes the first row that covers it.
    for (const std::uint32_t start : m_imageCuts) {
        const auto covering = std::find_if(m_rows.begin(), m_rows.end(), [start](const DataTypeRow& row) {
            // The first comparison keeps the unsigned subtraction from wrapping.
            return row.area == BlockArea::Image && start >= row.offset && start - row.offset < row.record.size;
        });
        m_imagePieceTypes.push_back(covering == m_rows.end() ? kDataTypeTableEnd
                                                             : static_cast<std::uint16_t>(covering->record.id));
    }
}

// The piece is the one before the first cut greater than the offset: with the cuts 0, 5, 10 and
// 15, offset 7 finds cut 10 and takes the piece at 5.
std::uint16_t DataTypeList::TypeAtImageOffset(std::size_t offset) const {
    const auto after = std::upper_bound(m_imageCuts.begin(), m_imageCuts.end(), offset);
    if (after == m_imageCuts.begin())
        return kDataTypeTableEnd;
    return m_imagePieceTypes[static_cast<std::size_t>(after - m_imageCuts.begin()) - 1];
}

const DataTypeRow* DataTypeList::FindRow(std::uint16_t id) const {
    if (id < m_byId.size())
        return m_byId[id] == kNoRow ? nullptr : &m_rows[m_byId[id]];
    auto it = std::find_if(m_rows.begin(), m_rows.end(),
                           [id](const DataTypeRow& row) { return (row.record.id & 0xFFFF) == id; });
    return it == m_rows.end() ? nullptr : &*it;
}

const _address_t* DataTypeList::Find(std::uint16_t id) const {
    const DataTypeRow* row = FindRow(id);
    return row != nullptr ? &row->record : nullptr;
}

_address_t* DataTypeList::Find(std::uint16_t id) {
    return const_cast<_address_t*>(static_cast<const DataTypeList*>(this)->Find(id));
}

std::uint8_t* DataTypeList::BlockAddress(std::uint16_t id, std::uint8_t* image, std::uint8_t* tags) const {
    const DataTypeRow* row = FindRow(id);
    if (row == nullptr)
        return nullptr;
    std::uint8_t* area =
        row->area == BlockArea::Image ? image : (row->area == BlockArea::Tag ? tags : nullptr);
    return area != nullptr ? area + row->offset : nullptr;
}

void DataTypeList::SetSelected(std::uint16_t id, std::uint32_t value) {
    if (_address_t* record = Find(id))
        record->selected = value;
}
