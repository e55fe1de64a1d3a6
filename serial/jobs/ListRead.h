#pragma once
// What a read of a list of data types came to. A type the radio refuses is
// asked again; one it still refuses is an answer, not data: its block is as
// it was, and only the caller knows what that means for its job (stop, keep
// an earlier read, leave it blank). The answer must be looked at: a call
// that drops it does not build.
#include "data/types/DataTypeSet.h"

struct [[nodiscard]] ListRead {
    // False when a read failed (the job's result then says so) or the user
    // cancelled: the rest of the list was not read.
    bool complete = true;
    // What the radio would not give, asked again.
    DataTypeSet refused;
};
