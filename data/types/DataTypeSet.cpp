/*
 * A bitset indexed by type id; both list constructors go through Add, so repeated ids count once
 * and large ones are dropped.
 */
#include "data/types/DataTypeSet.h"

DataTypeSet::DataTypeSet(std::initializer_list<std::uint16_t> ids) {
    for (std::uint16_t id : ids)
        Add(id);
}

DataTypeSet::DataTypeSet(std::span<const std::uint16_t> ids) {
    for (std::uint16_t id : ids)
        Add(id);
}

void DataTypeSet::Add(std::uint16_t id) {
    // bitset::set throws for a position outside its range, so larger ids have to stop here.
    if (id < kIds)
        m_ids.set(id);
}

void DataTypeSet::Remove(std::uint16_t id) {
    if (id < kIds)
        m_ids.reset(id);
}

std::vector<std::uint16_t> DataTypeSet::Ids() const {
    std::vector<std::uint16_t> ids;
    for (std::size_t id = 0; id < kIds; ++id) {
        if (m_ids.test(id))
            ids.push_back(static_cast<std::uint16_t>(id));
    }
    return ids;
}

DataTypeSet& DataTypeSet::operator|=(const DataTypeSet& other) {
    m_ids |= other.m_ids;
    return *this;
}
