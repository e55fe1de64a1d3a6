#pragma once
// What a read of the radio's data came to. A refusal is an answer, not
// data: the radio said it will not give the bytes, and the destination was
// left as it was. The type cannot stand for a truth value and a call that
// drops it does not build, so every caller decides what a refusal means
// for its own job.
#include <string_view>

enum class [[nodiscard]] RadioRead {
    Given,   // the bytes are at the destination
    Refused, // the radio answered NAK; nothing was written
    Failed,  // no sound answer; nothing to rely on at the destination
};

constexpr std::string_view RadioReadName(RadioRead read) {
    switch (read) {
    case RadioRead::Given:
        return "given";
    case RadioRead::Refused:
        return "refused";
    case RadioRead::Failed:
        break;
    }
    return "failed";
}
