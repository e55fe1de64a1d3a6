#pragma once
// Committing a screen's edited copy back into the image it was taken from.
// A screen's OK is one edit, taken or refused whole: taken when every block
// it changed is one the target holds and no input over the copy read a
// block not held (its unheldReads); the changed blocks then become
// selected, so the next save writes them (after an Upload only the types
// the radio was asked for are selected). Otherwise nothing of the copy is
// taken: a part alone would be a state nobody set (a record pointing to a
// tag that was not written), and what was read there is a blank. The
// caller tells the user which settings were refused. Types the commit
// leaves as they were keep their flags.
#include "data/image/EditCopy.h"
#include "data/image/EditRefusal.h"
#include "data/image/RadioDataImage.h"
#include "data/types/DataTypeSet.h"

// The enabled data types whose blocks differ between the two images; blocks
// in the tag buffer count only with withTags.
DataTypeSet ChangedDataTypes(const RadioDataImage* before, const RadioDataImage* after, bool withTags);

// The copy's bytes over the target's, and with withTags the copy's tags
// over the target's own tag buffer, when the edit is taken; the copy's
// flags are not taken. Returns what refused it: the changed types the
// target does not hold and those read there, apart from those the data an
// input copied from lacked; empty when the edit was taken.
[[nodiscard]] EditRefusal CommitRadioImage(RadioDataImage* target, const EditCopy& copy, bool withTags);
