#pragma once
// Committing an edited copy of an image back into the image it was taken
// from. The target's selected flags say which blocks a save writes; after
// an Upload only the types the radio was asked for are selected, so a commit
// marks every type whose block it changes, or the next save would drop the
// edit. A block the user changed is the user's data, so it is held too
// (even one the radio did not give: the user took it on). Types the commit
// leaves as they were keep their flags.
#include "data/image/RadioDataImage.h"
#include "data/types/DataTypeSet.h"

// The enabled data types whose blocks differ between the two images; blocks
// in the tag buffer count only with withTags.
DataTypeSet ChangedDataTypes(const RadioDataImage* before, const RadioDataImage* after, bool withTags);

// The source's bytes over the target's, and with withTags the source's tags
// over the target's own tag buffer. Every enabled data type whose block
// changes becomes selected and held in the target (ChangedDataTypes); the
// source's flags are not taken.
void CommitRadioImage(RadioDataImage* target, const RadioDataImage* source, bool withTags);
