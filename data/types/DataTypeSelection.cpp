#include "data/types/DataTypeSelection.h"

#include "data/types/DataTypeRegistry.h"

#include <cstdint>

DataTypeSelection::DataTypeSelection() {
    for (std::size_t id = 0; id < kIds; ++id) {
        _address_t info{};
        m_selected[id] = GetDataTypeInfo(static_cast<std::uint16_t>(id), &info, 1) != 0 && info.selected != 0;
    }
}

void DataTypeSelection::Restore() const {
    for (std::size_t id = 0; id < kIds; ++id)
        SetDataTypeSelected(static_cast<std::uint16_t>(id), m_selected[id] ? 1 : 0);
}
