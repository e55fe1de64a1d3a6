/*
 * Records the selected and held flags of the ids below 256 and writes them back on request.
 */
#include "data/types/DataTypeSelection.h"

#include "data/types/DataTypeRegistry.h"

#include <cstdint>

DataTypeSelection::DataTypeSelection() {
    for (std::size_t id = 0; id < kIds; ++id) {
        _address_t info{};
        const auto type = static_cast<std::uint16_t>(id);
        // Force is 1 so that a disabled type's flag is recorded too; an unknown id is stored as
        // not selected.
        m_selected[id] = GetDataTypeInfo(type, &info, 1) != 0 && info.selected != 0;
        if (IsDataTypeHeld(type))
            m_held.Add(type);
    }
}

void DataTypeSelection::Restore() const {
    for (std::size_t id = 0; id < kIds; ++id)
        Restore(id);
}

void DataTypeSelection::Restore(std::size_t id) const {
    if (id >= kIds)
        return;
    const auto type = static_cast<std::uint16_t>(id);
    SetDataTypeSelected(type, m_selected[id] ? 1 : 0);
    SetDataTypeHeld(type, m_held.Has(type));
}
