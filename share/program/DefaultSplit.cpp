/*
 * Reads and writes the default split in the profile; both ways a value outside -999..999 becomes
 * 0, not the nearest limit.
 */
#include "share/program/DefaultSplit.h"

#include "share/program/XmlProfile.h"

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
