#pragma once
// What a write of the radio's data came to. Only an answer tells whether the
// radio took the bytes: a write whose answer was lost may have been taken
// or not, and the caller says so where it matters. A call that drops the
// result does not build.
enum class [[nodiscard]] RadioWrite {
    Taken,      // the radio acknowledged the bytes
    Refused,    // the radio answered NAK: it did not take them
    Unanswered, // no sound answer: the radio may hold the bytes or not
};
