#pragma once
// The bytes of every block an image does not hold, kept as a change begins,
// so that its end can tell which of them the change wrote into: a store
// that reaches such a block is refused, and the window names the setting
// that reached it.
#include "data/image/RadioDataImage.h"
#include "data/types/DataTypeSet.h"

#include <cstdint>
#include <utility>
#include <vector>

class UnheldBlocksSnapshot {
public:
    explicit UnheldBlocksSnapshot(const RadioDataImage* image);
    // The blocks not held whose bytes differ from the snapshot's.
    DataTypeSet Changed() const;

private:
    const RadioDataImage* m_image;
    std::vector<std::pair<std::uint16_t, std::vector<std::uint8_t>>> m_blanks;
};
