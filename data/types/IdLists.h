#pragma once
// Lists of data-type ids kept in an order of their own (the order a plan
// moves them in, the order the modules were collected in): whether one
// holds an id, whatever the integer type the list or the caller uses. A set
// with no order of its own is a DataTypeSet.
#include <algorithm>
#include <cstdint>
#include <vector>

template <typename Id> bool ListHoldsId(const std::vector<Id>& ids, std::int64_t id) {
    return std::any_of(ids.begin(), ids.end(), [id](Id held) { return static_cast<std::int64_t>(held) == id; });
}
