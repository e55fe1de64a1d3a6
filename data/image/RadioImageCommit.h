#pragma once
// Committing an edited copy of an image back into the image it was taken
// from. An edit reaches only the blocks the target holds: a changed block it
// holds is taken and becomes selected, so the next save writes it (after an
// Upload only the types the radio was asked for are selected). A changed
// block it does not hold (the radio did not give it, the file lacked it)
// is refused: the target keeps its blank, which no write sends and no save
// keeps, and the caller tells the user. Types the commit leaves as they were
// keep their flags.
#include "data/image/RadioDataImage.h"
#include "data/types/DataTypeSet.h"

// The enabled data types whose blocks differ between the two images; blocks
// in the tag buffer count only with withTags.
DataTypeSet ChangedDataTypes(const RadioDataImage* before, const RadioDataImage* after, bool withTags);

// The source's bytes over the target's, and with withTags the source's tags
// over the target's own tag buffer, except the blocks of the changed types
// the target does not hold, which keep the target's bytes. Every changed type
// the target holds becomes selected in it; the source's flags are not taken.
// An edit of the source that read a block not held (its unheldReads) is
// refused whole: the target keeps every byte and flag. Returns the types
// refused: the changed ones the target does not hold and those read.
[[nodiscard]] DataTypeSet CommitRadioImage(RadioDataImage* target, const RadioDataImage* source,
                                           bool withTags);
