#pragma once
// What a write does to the outgoing image after it has read the radio's
// identity and the data the radio keeps into it, and before it is sent: the
// radio's run-time backup state is reset and its start position computed,
// the signalling backup areas are filled from the signalling tables, the ID
// records are cleared, the groups are normalised and given their start
// members, and per area either the radio's value or the user's is kept.
// Every value goes through the field accessors, so it passes their ranges.
// Which blocks the steps build from others, and from which, the write learns
// from BuiltBlockTable.
#include "data/image/RadioDataImage.h"

// reference is the user's data as it was when the write began. The three
// Over Write flags decide whether the radio keeps its identify tag, DMR
// radio ID and SDL1200 primary ID.
void PrepareOutgoingImage(RadioDataImage* outgoing, const RadioDataImage* reference);

// The steps that derive one data type from others, on their own for the
// selective write, which sends them only with the items they belong to:
// the 2-tone system backup (data type 9) from the 2-tone systems' call
// codes; the 5-tone system and encode-code backups (10, 11) from the 5-tone
// systems and encode codes; the DMR emergency fields (102) from the first
// emergency record (23) of the reference.
void FillTwoToneBackup(RadioDataImage* image);
void FillFiveToneBackups(RadioDataImage* image);
void CopyDmrEmergency(RadioDataImage* image, const RadioDataImage* reference);
