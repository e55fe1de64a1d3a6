/*
 * Holds one replaceable builder function for the whole program and passes menu rebuilds on to it.
 */
#include "app/frame/RuntimeMenuBuilder.h"

namespace {

RuntimeMenuBuilder& Builder() {
    // Created at first use, so a builder can be installed even while other globals are still being
    // constructed.
    static RuntimeMenuBuilder builder;
    return builder;
}

} // namespace

void InstallRuntimeMenuBuilder(RuntimeMenuBuilder builder) {
    Builder() = std::move(builder);
}

bool RebuildRuntimeMenu(int kind, CMenu* menu, const MainMenuState& state) {
    if (!Builder() || menu == nullptr)
        return false;
    Builder()(kind, menu, state);
    return true;
}
