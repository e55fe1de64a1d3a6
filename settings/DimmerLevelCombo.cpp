/*
 * Clears the "ON" row's flag between SetTable and Rebuild, so the rebuilt list lacks it; a table
 * too short is left whole.
 */
#include "settings/DimmerLevelCombo.h"

namespace {

constexpr std::size_t kOnRow = 1;

} // namespace

void DimmerLevelCombo::Attach(const OptionItem* table) {
    SetTable(table);
    if (m_enabled.size() > kOnRow)
        m_enabled[kOnRow] = 0;
    Rebuild();
}
