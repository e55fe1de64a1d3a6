#pragma once
// The blocks a write builds from other blocks of the user's data instead of
// sending them as they stand, and the blocks each is built from. A block
// built from one the data do not hold would carry that block's blank into
// the radio, so a write leaves such a block out and the radio keeps its own.
// The radio information a build also reads is always the radio's own: a
// write that cannot read it stops before it builds anything.
#include "data/image/RadioDataImage.h"
#include "data/types/DataTypeSet.h"

#include <cstdint>
#include <span>

struct BuiltBlockRow {
    std::uint16_t id;
    DataTypeSet sources;
    // Whether the write builds the block for the radio whose identity the
    // image holds; null when it always does.
    bool (*builtFor)(const RadioDataImage* radio);
};

// What the full write's preparation builds (PrepareOutgoingImage): the
// start position, the group starts and the normalised channel list, the
// signalling backups and the DMR emergency block.
std::span<const BuiltBlockRow> PreparedBlockTable();
// What the selective write's copiers build before they copy: the
// signalling backups and the DMR emergency block.
std::span<const BuiltBlockRow> CopiedBlockTable();

// The blocks of the table built for the radio from a block not in held.
DataTypeSet BlocksBuiltWithout(std::span<const BuiltBlockRow> table, const DataTypeSet& held,
                               const RadioDataImage* radio);
