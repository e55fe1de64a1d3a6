#pragma once
// The working tables behind one Key Function dialog class: one slot per
// key combo (a key's press or its press-and-hold), the list each slot
// offers and the function each slot holds. They are shared by every dialog
// of the class (one is open at a time), rebuilt each time one opens, and
// kept as they were when it closes.
//
// A slot offers the functions of the radio variant's block, in master
// order, except
//   - a function another slot of its key group holds (None excepted);
//   - Speed CH Up/Down on a press slot, and on a hold slot the functions
//     that already act while the key is held (kHoldingFunctions);
//   - the direct channel entry, CH edit and DTMF code set on a mobile
//     radio key;
//   - PRI-1 (and on the portable keys SQL Set) on a radio without display
//     keys, PRXS Login on a radio without the 13-segment display;
//   - the measurement functions outside expert mode.
#include "share/tables/OptionItem.h"

#include <span>
#include <string>
#include <vector>

struct KeySlot {
    int controlId;
    int offset;    // from the key set's first image byte
    int group;     // the keys of one group never share a function
    bool radioKey; // a key of the mobile radio itself (not its microphone)
};

struct KeyFunctionLayout {
    int dialogId;
    int blockRows;  // rows of a variant block and of a slot's list
    int pressSlots; // slots 0 .. pressSlots - 1 are presses; slot n + pressSlots holds key n
    std::span<const KeySlot> keys;
    std::span<const int> withoutDisplayKeys; // not offered on a radio without display keys
    bool dimmerLamp;                         // Lamp reads "Dimmer" in variant block 1
};

// What the image and the user's setup say about the lists.
struct KeyChoiceConditions {
    int block = 0; // the variant block in use
    bool noDisplayKeys = false;
    bool displayType2 = false;
    bool expert = false;
    int maxGroup = 32;
};

class KeyFunctionSlots {
public:
    KeyFunctionSlots(const KeyFunctionLayout& layout, OptionTable& master, const OptionTable& variants);

    // The opening steps: translates the master table under the dialog's
    // screen, rebuilds the work table from the variant table with those
    // labels, sets every slot to {0, "NONE"} and builds every slot's list.
    void Open(const KeyChoiceConditions& conditions);
    // The slot's list anew, from the functions the slots hold now.
    void BuildChoices(int slot);

    // The slot's list, ended by an end row.
    const OptionItem* Choices(int slot) const;
    // The row the slot holds; key -1 for a stored code the list lacks.
    OptionItem& Assignment(int slot);
    // Back to {0, "NONE"}: what a cleared hold slot holds.
    void ResetAssignment(int slot);

    const KeyFunctionLayout& Layout() const { return m_layout; }
    int SlotCount() const { return static_cast<int>(m_layout.keys.size()); }
    const KeySlot& Key(int slot) const { return m_layout.keys[static_cast<std::size_t>(slot)]; }
    // The slot of a combo; -1 for another control.
    int SlotOfControl(int controlId) const;
    // The hold slot of a press slot's key; -1 for a hold slot.
    int HoldPartner(int slot) const;
    // A function that acts while its key is held, so the key's hold slot stays empty.
    static bool IsHoldingFunction(int function);

private:
    bool IsOffered(int slot, int function) const;
    OptionItem ShownRow(const OptionItem& row) const;
    void RebuildWorkTable();

    const KeyFunctionLayout& m_layout;
    OptionTable& m_master;
    const OptionTable& m_variants;
    KeyChoiceConditions m_conditions;
    OptionTable m_work;
    OptionTable m_choices; // blockRows rows per slot
    std::vector<OptionItem> m_assignments;
};
