#pragma once
// The registry's selected flags decide which blocks the next save writes and
// its held flags which blocks the document holds; a file read or a radio job
// changes both. A read whose result is not taken (a refused or a declined
// file, a job that failed) puts them back with a copy taken before it.
#include "data/types/DataTypeSet.h"

#include <array>
#include <cstddef>

class DataTypeSelection {
public:
    // The selected and held flags as they are now.
    DataTypeSelection();
    // Every flag back as it was when the copy was taken.
    void Restore() const;
    // The flags of one type back as they were.
    void Restore(std::size_t id) const;
    // The types held when the copy was taken.
    const DataTypeSet& Held() const { return m_held; }

private:
    static constexpr std::size_t kIds = DataTypeSet::kIds;
    std::array<bool, kIds> m_selected{};
    DataTypeSet m_held;
};
