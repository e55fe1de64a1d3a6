#pragma once
// The fields the channel grid repairs when it first shows an image: the
// emergency systems set up when they never were, and the channel fields that
// contradict each other. Applied when a file is read, they belong to the
// file as opened, so showing it changes nothing.
#include "data/image/RadioDataImage.h"

// Computes every cell text of every channel the image counts, as a grid
// that shows all columns would.
void RepairChannelsAsShown(RadioDataImage* image);
