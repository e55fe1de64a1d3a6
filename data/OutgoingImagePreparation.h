#pragma once
// What a write does to the outgoing image after it has read the radio's
// identity and the data the radio keeps into it, and before it is sent: the
// radio's run-time backup state is reset and its start position computed,
// the signalling backup areas are filled from the signalling tables, the ID
// records are cleared, the groups are normalised and given their start
// members, and per area either the radio's value or the user's is kept.
// Every value goes through the field accessors, so it passes their ranges.
#include "data/RadioDataImage.h"

// reference is the user's data as it was when the write began. The three
// Over Write flags decide whether the radio keeps its identify tag, DMR
// radio ID and SDL1200 primary ID.
void PrepareOutgoingImage(RadioDataImage* outgoing, const RadioDataImage* reference);
