/*
 * Reads and writes the default split in the profile. Both ways a value out of range becomes 0, not
 * the nearest limit.
 */
#include "share/DefaultSplit.h"

#include "share/XmlProfile.h"

namespace {
constexpr int kSplitLimit = 999;
}

int LoadDefaultSplit() {
    const int split = GetProfileInt("Miscellaneous", "DefaultSplit", 0);
    return split < -kSplitLimit || split > kSplitLimit ? 0 : split;
}

void SetDefaultSplit(int split) {
    WriteProfileInt("Miscellaneous", "DefaultSplit", split < -kSplitLimit || split > kSplitLimit ? 0 : split);
}
