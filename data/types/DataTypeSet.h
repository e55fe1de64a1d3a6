#pragma once
// A set of the radio's data types, by id: what a read gave, what the radio
// would not give, what a job stops on. The radio's ids lie below 256; a
// larger id names no data type and is never in a set.
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

class DataTypeSet {
public:
    static constexpr std::size_t kIds = 256;

    DataTypeSet() = default;
    DataTypeSet(std::initializer_list<std::uint16_t> ids);
    explicit DataTypeSet(std::span<const std::uint16_t> ids);
    explicit DataTypeSet(const std::bitset<kIds>& ids) : m_ids(ids) {}
    // Every id below kIds.
    static DataTypeSet Every() { return DataTypeSet(std::bitset<kIds>().set()); }

    void Add(std::uint16_t id);
    void Remove(std::uint16_t id);
    bool Has(std::uint16_t id) const { return id < kIds && m_ids.test(id); }
    bool Empty() const { return m_ids.none(); }
    std::size_t Count() const { return m_ids.count(); }
    // The ids in ascending order.
    std::vector<std::uint16_t> Ids() const;
    DataTypeSet& operator|=(const DataTypeSet& other);
    bool operator==(const DataTypeSet& other) const = default;

private:
    std::bitset<kIds> m_ids;
};
