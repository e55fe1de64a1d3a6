#pragma once
// The static tables a settings screen is described by. A screen lists what
// each option combo shows (ComboEntry) and where each control's value lives
// in the image (BindingEntry); the screen base fills, loads and stores every
// control from these rows, so a screen's own code holds only what no row
// can say. Rows are constexpr arrays handed over as spans.
#include "data/fields/DirectField.h"
#include "data/image/RadioDataImage.h"
#include "share/tables/OptionItem.h"

#include <cstdint>

// A field accessor pair of the data layer: the getter gives the stored value
// (its fallback when out of range), the setter stores a value and answers 1
// when it was in range.
using FieldGetter = std::uint32_t (*)(const RadioDataImage* image);
using FieldSetter = int (*)(RadioDataImage* image, std::uint32_t value);

// The accessors of a control with no field behind it: it shows 0 and OK
// stores nothing.
inline std::uint32_t ZeroFieldValue(const RadioDataImage*) {
    return 0;
}
inline int IgnoreFieldValue(RadioDataImage*, std::uint32_t) {
    return 1;
}

// An option table of the program (a function that builds it once).
using OptionTableSource = OptionTable& (*)();

// One option combo and the table it lists. The combo shows the rows in
// table order, translated under (0, screen, controlId).
struct ComboEntry {
    int controlId;
    OptionTableSource options;
};

// The kinds of bound control.
enum class BindingKind {
    Combo, // selects the row whose key is the stored value
    Edit,  // shows the stored value as a number
    // A check box over a disable flag: ticked unless the stored value is 1;
    // OK stores 0 for a ticked box and 1 for one that is not.
    InvertedCheck,
};

// One control bound to one field. Load walks the rows in order, and so does
// OK. An edit shows value x scale printed with format ("%d", or a
// floating-point format such as "%5.1f" for a decimal edit); OK parses the
// text (a whole number for "%d", else a decimal number) and stores the text
// divided by scale, rounded.
struct BindingEntry {
    int controlId;
    BindingKind kind;
    FieldGetter get;
    FieldSetter set;
    const char* format = "%d";
    double scale = 1;
    // For a getter that converts what it reads (units, a clamp): the
    // accessor of the stored field, so that erased bytes show blank.
    FieldGetter stored = nullptr;
    // For a getter no field table declares (one row of a table, a value
    // worked out of another field): the field it reads. The data hold the
    // setting where they hold the block of the field's first row; without
    // one, where they hold the getter's (or stored's) field.
    const DirectField* field = nullptr;
};
