/*
 * Keeps one drag state, built on the first call and returned by reference.
 */
#include "channels/pane/ChannelDragState.h"

ChannelDragState& SharedChannelDragState() {
    static ChannelDragState state;
    return state;
}
