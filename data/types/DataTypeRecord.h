#pragma once
// One record of a data-type registry, and the static-table row it is copied
// from (the record plus where the type's block lies).
#include <cstdint>

struct CRuntimeClass;

struct _address_t {
    std::uint32_t id; // data-type id in the low 16 bits; 0xFFFF there ends a static table
    std::uint32_t size;
    std::uint32_t group;
    std::uint32_t index;
    std::uint32_t flags;
    // ZU7's table: 1 when the type's block is present in its image at hand.
    // HS730's images carry their own flags; its registry leaves this as the
    // table has it.
    std::uint32_t selected;
    std::uint32_t enabled;  // 1 when the type is in use
    const char* displayName;
    const char* key;
    const CRuntimeClass* dataClass;
};

// Which buffer holds a type's block: the image (or the legacy image for the
// legacy registry), the tag buffer, or none at all.
enum class BlockArea : std::uint8_t { None, Image, Tag };

struct DataTypeRow {
    _address_t record;
    BlockArea area;
    std::uint32_t offset;
};

inline constexpr std::uint16_t kDataTypeTableEnd = 0xFFFF;
