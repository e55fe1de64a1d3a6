#pragma once
// What the user hears when an edit reached settings the data do not hold
// (CommitRadioImage refused them): which settings, why the data do not hold
// them, and what to do. Every way of changing the data that commits a copy
// tells it this way, once for each commit.
#include "data/image/RadioDataImage.h"
#include "data/types/DataTypeSet.h"

// One box naming the refused types, with the reason the image's origin
// gives (the Upload did not get them, or the file lacked them); nothing when
// none was refused.
void TellChangesNotKept(const RadioDataImage* image, const DataTypeSet& refused);
