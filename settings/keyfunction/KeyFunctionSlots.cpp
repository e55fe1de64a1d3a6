/*
 * Works out which functions each key combo may offer and keeps the function each one holds. Open
 * translates the master rows, copies them into the work table's blocks, clears the assignments and
 * then filters one block into a separate list for each slot. The lists depend on the assignments
 * through the key groups, so after one slot's assignment changes, the other slots of its group
 * need BuildChoices again. BuildChoices reads the work table, which is empty until the first Open.
 */
#include "settings/keyfunction/KeyFunctionSlots.h"

#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"

#include <algorithm>
#include <iterator>

namespace {

// The master table's translations sit under this control of the dialog.
constexpr int kFunctionTableControl = 3901;

// Monitor(Moment), SQL OFF(Moment), EXT ACC 1, Emergency, Option SW 1.
constexpr int kHoldingFunctions[] = {2, 7, 19, 24, 96};
// Speed CH Up and Down.
constexpr int kNotOnPress[] = {36, 37};
// Direct CH Entry, CH Edit, DTMF Code Set.
constexpr int kNotOnRadioKeys[] = {46, 47, 74};
constexpr int kPrxsLogin = 83;
constexpr int kPrivacy = 5;
constexpr int kGroupUp = 32;
constexpr int kLamp = 3;
// Below this group count Group Up steps between two groups.
constexpr int kGroupChangeBelow = 3;

bool Contains(std::span<const int> codes, int code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool IsExpertFunction(int code) {
    return (code >= 128 && code <= 130) || (code >= 133 && code <= 139);
}

const OptionItem kEndRow{kOptionEnd, "", ""};

} // namespace

// The layout and both option tables are kept by reference and must outlive this object. Every list
// starts as end rows, so Choices gives a valid empty list even before Open.
KeyFunctionSlots::KeyFunctionSlots(const KeyFunctionLayout& layout, OptionTable& master,
                                   const OptionTable& variants)
    : m_layout(layout), m_master(master), m_variants(variants),
      m_choices(layout.keys.size() * static_cast<std::size_t>(layout.blockRows), kEndRow),
      m_assignments(layout.keys.size(), OptionItem{0, "NONE", ""}) {}

void KeyFunctionSlots::Open(const KeyChoiceConditions& conditions) {
    m_conditions = conditions;
    SaveOptionBaseTexts(m_master.data());
    TranslateOptionTable(MakeRid(0, m_layout.dialogId, kFunctionTableControl), m_master.data());
    RebuildWorkTable();
    // All slots are cleared before the first list is built: IsOffered looks at the other slots,
    // and a function left from the last opening would drop out of its group's lists.
    for (int slot = 0; slot < SlotCount(); ++slot)
        ResetAssignment(slot);
    for (int slot = 0; slot < SlotCount(); ++slot)
        BuildChoices(slot);
}

// Each block's rows up to its end row take the master's (translated) row
// of the same key; the rows after it stay as the variant table has them.
void KeyFunctionSlots::RebuildWorkTable() {
    m_work = m_variants;
    const auto rows = static_cast<std::size_t>(m_layout.blockRows);
    for (std::size_t start = 0; start + rows <= m_work.size(); start += rows) {
        for (std::size_t row = start; row < start + rows; ++row) {
            const int found = FindOptionRowByKey(m_master.data(), m_work[row].key);
            // A key the master lacks turns into an end row and cuts the block short there.
            m_work[row] = found < 0 ? kEndRow : m_master[static_cast<std::size_t>(found)];
            if (m_work[row].key == kOptionEnd)
                break;
        }
    }
}

void KeyFunctionSlots::BuildChoices(int slot) {
    const auto rows = static_cast<std::size_t>(m_layout.blockRows);
    // Blocks lie one after another, so with 80 rows to a block, block 2 starts at row 160.
    const std::size_t block = static_cast<std::size_t>(m_conditions.block) * rows;
    const auto first = m_choices.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(slot) * rows);
    std::fill(first, first + static_cast<std::ptrdiff_t>(rows), kEndRow);
    auto out = first;
    // The last row of the list stays an end row.
    for (std::size_t row = block; row < block + rows && m_work[row].key != kOptionEnd; ++row) {
        if (IsOffered(slot, m_work[row].key) && out < first + static_cast<std::ptrdiff_t>(rows - 1))
            *out++ = ShownRow(m_work[row]);
    }
}

bool KeyFunctionSlots::IsOffered(int slot, int function) const {
    const KeySlot& key = Key(slot);
    if (function != 0) {
        // The slot's own function is not counted against it, so it stays in its list. If one slot
        // holds 65, the others of its group lose 65, yet all of them may hold 0.
        for (int other = 0; other < SlotCount(); ++other) {
            if (other != slot && Key(other).group == key.group &&
                m_assignments[static_cast<std::size_t>(other)].key == function)
                return false;
        }
    }
    const bool press = slot < m_layout.pressSlots;
    if (press ? Contains(kNotOnPress, function) : IsHoldingFunction(function))
        return false;
    if (key.radioKey && Contains(kNotOnRadioKeys, function))
        return false;
    if (m_conditions.noDisplayKeys && Contains(m_layout.withoutDisplayKeys, function))
        return false;
    if (!m_conditions.displayType2 && function == kPrxsLogin)
        return false;
    return m_conditions.expert || !IsExpertFunction(function);
}

OptionItem KeyFunctionSlots::ShownRow(const OptionItem& row) const {
    OptionItem shown = row;
    // Only the label changes, never the key, so the function keeps its code. With maxGroup 2, code
    // 32 reads "Group Change"; with 3 it keeps the master's label.
    if (row.key == kPrivacy)
        shown.label = GetCommonWordText("Privacy/Encryption");
    else if (row.key == kGroupUp && m_conditions.maxGroup < kGroupChangeBelow)
        shown.label = GetCommonWordText("Group Change");
    else if (row.key == kLamp && m_layout.dimmerLamp && m_conditions.block == 1)
        shown.label = GetCommonWordText("Dimmer");
    return shown;
}

// The pointer stays valid because m_choices is never resized, but BuildChoices for the same slot
// overwrites the rows behind it.
const OptionItem* KeyFunctionSlots::Choices(int slot) const {
    return m_choices.data() + static_cast<std::size_t>(slot) * static_cast<std::size_t>(m_layout.blockRows);
}

OptionItem& KeyFunctionSlots::Assignment(int slot) {
    return m_assignments[static_cast<std::size_t>(slot)];
}

void KeyFunctionSlots::ResetAssignment(int slot) {
    Assignment(slot) = OptionItem{0, "NONE", ""};
}

int KeyFunctionSlots::SlotOfControl(int controlId) const {
    for (int slot = 0; slot < SlotCount(); ++slot)
        if (Key(slot).controlId == controlId)
            return slot;
    return -1;
}

int KeyFunctionSlots::HoldPartner(int slot) const {
    // With 10 press slots, slot 3 gives 13, and slot 13 gives -1.
    return slot < m_layout.pressSlots ? slot + m_layout.pressSlots : -1;
}

bool KeyFunctionSlots::IsHoldingFunction(int function) {
    return Contains(kHoldingFunctions, function);
}
