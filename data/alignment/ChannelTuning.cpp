/*
 * Keeps one callback for the whole program in a function-local static, which is constructed on
 * first use and so is ready even during static initialisation.
 */
#include "data/alignment/ChannelTuning.h"

namespace {
ChannelTuningRecompute& Recompute() {
    static ChannelTuningRecompute recompute;
    return recompute;
}
} // namespace

void SetChannelTuningRecompute(ChannelTuningRecompute recompute) {
    Recompute() = std::move(recompute);
}

bool CalcChannelTuningAll(RadioDataImage* image) {
    if (!Recompute())
        return true;
    return Recompute()(image);
}
