#pragma once
// A random document of a radio as a user could have set it up: every named
// field of the base image (a new document's) set to a random value within
// its range, the byte and flash areas random, the radio's own identity and
// band kept, a display type of its own, and groups of every kind whose
// members are channels in use at frequencies within the band, with tags
// that show otherwise than the radio would (lower case, other characters).
#include "data/image/RadioImageHolder.h"

void MakeRandomDocument(RadioImageHolder& document, unsigned seed);
