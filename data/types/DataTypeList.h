#pragma once
// A registry of data types: the records copied from one static table, in
// table order, with lookups by id. Lookups take the first record whose id
// matches in its low 16 bits and treat an unknown id as no match, never as an
// error. HS730 keeps two (radio and legacy types); another program's layout
// is another table.
#include "data/types/DataTypeRecord.h"

#include <array>
#include <cstddef>
#include <span>
#include <vector>

class DataTypeList {
public:
    // Empty until built: every lookup finds nothing.
    DataTypeList() { m_byId.fill(kNoRow); }
    explicit DataTypeList(std::span<const DataTypeRow> table) { Build(table); }

    // Empties the list, then appends a copy of every row with a size up to
    // the row whose id ends the table (or the table's end).
    void Build(std::span<const DataTypeRow> table);

    const DataTypeRow* FindRow(std::uint16_t id) const;
    _address_t* Find(std::uint16_t id);
    const _address_t* Find(std::uint16_t id) const;

    // Start of the type's block within the given areas; null when the id is
    // unknown, has no block or its area is missing. Flags are not consulted.
    std::uint8_t* BlockAddress(std::uint16_t id, std::uint8_t* image, std::uint8_t* tags) const;

    // The id of the first row (in table order) whose block in the image
    // holds the byte at the offset; kDataTypeTableEnd for none. The screens
    // ask it for every cell they show, so it is a search, not a walk.
    std::uint16_t TypeAtImageOffset(std::size_t offset) const;

    // The record's selected field (ZU7's table keeps its image's types there).
    void SetSelected(std::uint16_t id, std::uint32_t value);

    std::size_t size() const { return m_rows.size(); }
    auto begin() const { return m_rows.cbegin(); }
    auto end() const { return m_rows.cend(); }

private:
    static constexpr std::int16_t kNoRow = -1;

    std::vector<DataTypeRow> m_rows;
    // Row of each id below 256, the range every table uses, so that block
    // lookups by the screens stay cheap.
    std::array<std::int16_t, 256> m_byId;
    // The image cut at every block's start and end: piece i runs from
    // m_imageCuts[i] to the next cut and lies in m_imagePieceTypes[i].
    std::vector<std::uint32_t> m_imageCuts;
    std::vector<std::uint16_t> m_imagePieceTypes;

    void IndexImagePieces();
};
