#pragma once
// What the user hears when an edit reached settings the data do not hold
// (CommitRadioImage refused them): which settings, why the data do not hold
// them, and what to do. Every way of changing the data that commits a copy
// tells it this way, once for each commit.
#include "data/image/RadioDataImage.h"
#include "data/types/DataTypeSet.h"

#include <string>

// One box naming the refused types, with the reason the image's origin
// gives (the Upload did not get them, or the file lacked them); nothing when
// none was refused. A change a pane named as it stored it (NamedDirectEdit)
// is named in the pane's words; any other by its types' names.
void TellChangesNotKept(const RadioDataImage* image, const DataTypeSet& refused);
// The same box for one setting, in the words the screen shows it with
// ("Group TAG of group 01").
void TellChangesNotKept(const RadioDataImage* image, const std::string& setting);
