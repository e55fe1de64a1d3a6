#pragma once
// Why an edit was refused, in two parts the user is told apart: the blocks
// the edited data do not hold that the edit changed or read, and the blocks
// the data it copied from lacked (the channel clipboard's snapshot, text
// copied from rows of such data). Empty when the edit was taken.
#include "data/types/DataTypeSet.h"

struct EditRefusal {
    // Not held by the data edited: the file lacked them or the radio did
    // not give them to the Upload.
    DataTypeSet notHeld = {};
    // Lacked by the data the pasted channels or text were copied from.
    DataTypeSet copiedFrom = {};

    bool Empty() const { return notHeld.Empty() && copiedFrom.Empty(); }
    bool operator==(const EditRefusal& other) const = default;
};
